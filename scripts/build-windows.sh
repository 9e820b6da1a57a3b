#!/usr/bin/env bash
# Cross-builds the 32-bit Windows program with mingw-w64 into the folder given (default:
# build-windows), passing on any CMake options; prints the path of Auslosung.exe last.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-windows}
shift || true
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-i686.cmake" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" >&2
echo "$(cd "$build_dir" && pwd)/app/Auslosung.exe"
