#!/usr/bin/env bash
# Installs what building and running need, builds the program alone, and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh run
scripts/build.sh build-run -DBUILD_TESTING=OFF -DAUSLOSUNG_BENCHMARKS=OFF
exec build-run/app/Auslosung
