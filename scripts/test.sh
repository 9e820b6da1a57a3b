#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless: the runtime's and
# the Qt Test suites (also under three locales) with the end-to-end suites, the draw command's
# and the form's suites on the headless backend, the same as the first once more
# with AddressSanitizer and UndefinedBehaviorSanitizer, a short fuzzing run of the integer
# conversion, and the Windows exe, cross-built and tested under Wine.
# AUSLOSUNG_TEST_TIME_SCALE (default 1) lengthens every deadline of the tests on a slow machine.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
passed=0
failed=0
timings=()

# Runs one step and notes its wall time for the closing lines.
timed() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    timings+=("$name $((SECONDS - start)) s")
}

# As many tests at once as the machine has cores; a test that hangs is ended by its timeout
# (300 s unless it sets a longer one), and ctest names it as timed out.
run_ctest() {
    local summary=$1/ctest-summary.txt
    ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" --timeout 300 | tee "$summary" || status=1
    local counts
    counts=$(sed -n 's/.* \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2/p' "$summary")
    [ -n "$counts" ] || { status=1; return; }
    read -r failures total <<<"$counts"
    passed=$((passed + total - failures))
    failed=$((failed + failures))
}

timed install scripts/install-dependencies.sh test
export QT_QPA_PLATFORM=offscreen

echo "=== Build and test"
timed build scripts/build.sh build -DAUSLOSUNG_WERROR=ON
timed tests run_ctest build

echo "=== Build and test the headless backend"
timed headless-build scripts/build.sh build-headless -DAUSLOSUNG_WERROR=ON -DAUSLOSUNG_BACKEND=headless
timed headless-tests run_ctest build-headless

echo "=== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
timed sanitizer-build scripts/build.sh build-sanitize -DAUSLOSUNG_WERROR=ON -DAUSLOSUNG_SANITIZE=ON -DAUSLOSUNG_BENCHMARKS=OFF
timed sanitizer-tests run_ctest build-sanitize

echo "=== Fuzz StrToInt (${FUZZ_SECONDS:-60} s)"
timed fuzz-build env CC=clang CXX=clang++ scripts/build.sh build-fuzz -DAUSLOSUNG_WERROR=ON -DAUSLOSUNG_FUZZ=ON \
    -DAUSLOSUNG_BENCHMARKS=OFF -DFUZZ_SECONDS="${FUZZ_SECONDS:-60}"
timed fuzz run_ctest build-fuzz

echo "=== Cross-build the Windows exe and test it under Wine"
timed windows-build scripts/build-windows.sh build-windows -DAUSLOSUNG_WERROR=ON >/dev/null
timed windows-tests run_ctest build-windows

echo "wall time on $(nproc) cores: $(IFS=,; echo "${timings[*]}" | sed 's/,/, /g'); all $SECONDS s"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || status=1
exit $status
