#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless: the runtime's and
# the Qt Test suites (also under three locales) with the end-to-end suites, the draw command's
# and the form's suites on the headless backend, the same as the first once more
# with AddressSanitizer and UndefinedBehaviorSanitizer, a short fuzzing run of the integer
# conversion, and the Windows exe, cross-built and tested under Wine.
# The five trees are the presets of CMakePresets.json. They build side by side, and each runs its
# tests once it is built; each writes to test-command.log in its build folder, printed whole
# when that tree is done.
# AUSLOSUNG_TEST_TIME_SCALE (default 1) lengthens every deadline of the tests on a slow machine.
set -euo pipefail
cd "$(dirname "$0")/.."

start=$SECONDS
scripts/install-dependencies.sh test
install_time=$((SECONDS - start))
export QT_QPA_PLATFORM=offscreen

# The cores shared out. The Windows tree's tests take longest, so its build has every core but
# the fuzzer's at normal priority; the other builds have a third of the cores each at a lower
# priority, so that they take what the Windows build and the tests already running leave. Each
# tree's tests run half the cores' worth at once, since most of them wait on a display or on Wine
# more than they compute. A test that hangs is ended by its timeout (300 s unless it sets a
# longer one), and ctest names it as timed out.
cores=$(nproc)
windows_jobs=$((cores > 1 ? cores - 1 : 1))
build_jobs=$(((cores + 2) / 3))
test_jobs=$(((cores + 1) / 2))
[ "$test_jobs" -ge 2 ] || test_jobs=2

# Configures, builds (at the niceness and with the jobs given) and tests one tree by its preset,
# in the background; the step times and ctest's exit code go to test-command.times in its build
# folder.
run_tree() {
    local preset=$1 dir=$2 niceness=$3 jobs=$4 begin=$SECONDS built tested=none
    shift 4
    mkdir -p "$dir"
    rm -f "$dir/ctest-summary.txt" "$dir/test-command.times"
    exec >"$dir/test-command.log" 2>&1
    if cmake --preset "$preset" "$@" && nice -n "$niceness" cmake --build --preset "$preset" --parallel "$jobs"; then
        built=$SECONDS
        tested=0
        ctest --preset "$preset" --parallel "$test_jobs" | tee "$dir/ctest-summary.txt" || tested=$?
    else
        built=$SECONDS
    fi
    echo "$((built - begin)) $((SECONDS - built)) $((SECONDS - start)) $tested" >"$dir/test-command.times"
}

declare -A title dir step
title=([qt]="Build and test" [headless]="Build and test the headless backend"
    [sanitize]="Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
    [fuzz]="Fuzz StrToInt (${FUZZ_SECONDS:-60} s)" [windows]="Cross-build the Windows exe and test it under Wine")
dir=([qt]=build [headless]=build-headless [sanitize]=build-sanitize [fuzz]=build-fuzz [windows]=build-windows)
# The names of each tree's two steps in the closing lines.
step=([qt]="build tests" [headless]="headless-build headless-tests" [sanitize]="sanitizer-build sanitizer-tests"
    [fuzz]="fuzz-build fuzz" [windows]="windows-build windows-tests")

declare -A running
echo "=== The five trees build and test side by side; each one's output follows when it is done"
run_tree windows "${dir[windows]}" 0 "$windows_jobs" &
running[$!]=windows
for tree in sanitize qt headless; do
    run_tree "$tree" "${dir[$tree]}" 10 "$build_jobs" &
    running[$!]=$tree
done
run_tree fuzz "${dir[fuzz]}" 10 "$build_jobs" -DFUZZ_SECONDS="${FUZZ_SECONDS:-60}" &
running[$!]=fuzz

status=0
passed=0
failed=0
timings=("install $install_time s")
while [ ${#running[@]} -gt 0 ]; do
    wait -n -p ended "${!running[@]}" || true
    tree=${running[$ended]}
    unset "running[$ended]"
    folder=${dir[$tree]}
    echo "=== ${title[$tree]}"
    cat "$folder/test-command.log"
    if ! read -r build_time test_time done_at tested <"$folder/test-command.times"; then
        echo "=== $tree: ended before its last step"
        status=1
        continue
    fi
    read -r build_step test_step <<<"${step[$tree]}"
    if [ "$tested" = none ]; then
        echo "=== $tree: the build failed"
        status=1
        timings+=("$build_step $build_time s (failed), done at $done_at s")
        continue
    fi
    timings+=("$build_step $build_time s, $test_step $test_time s, done at $done_at s")
    [ "$tested" -eq 0 ] || status=1
    counts=$(sed -n 's/.* \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2/p' "$folder/ctest-summary.txt")
    if [ -z "$counts" ]; then
        echo "=== $tree: no summary from ctest"
        status=1
        continue
    fi
    read -r failures total <<<"$counts"
    passed=$((passed + total - failures))
    failed=$((failed + failures))
done

echo "wall time on $cores cores: $(IFS=';'; echo "${timings[*]}" | sed 's/;/; /g'); all $SECONDS s"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || status=1
exit $status
