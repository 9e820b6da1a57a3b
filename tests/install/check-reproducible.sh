#!/usr/bin/env bash
# Packs the build given, then builds the program and its package once more from a copy of the
# sources in another folder (with a blank and an umlaut in its path), later, in another time
# zone, locale and umask, and compares the two sets of packages byte for byte (with the Windows
# ZIP comes the installer).
# Usage: check-reproducible.sh BUILD_DIR GENERATOR CMAKE_OPTION...   (the options the build was
#        configured with, so that the second build is configured alike)
set -euo pipefail
build=$(cd "$1" && pwd)
generator=$2
shift 2
source=$(cd "$(dirname "$0")/../.." && pwd)
. "$source/tests/utf8-locale.sh"
work="$build/reproduce"
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"

# The first package takes its date as a release build does: SOURCE_DATE_EPOCH if set, else the
# last commit's; the copy has no history of its own, so it is told that date.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
(cd "$build" && cpack -G "$generator" -B "$work/first") | grep 'SHA-256' || { echo "no SHA-256 sum printed"; exit 1; }

# The files git tracks, as the work tree has them: nothing of git's own, of the build folders
# or of anything else a contributor keeps in the clone.
copy="$work/Zweite Prüfung/auslosung"
mkdir -p "$copy"
git -C "$source" ls-files -z | tar -C "$source" --null -T - -cf - | tar -C "$copy" -xf -

(
    umask 077
    export TZ=Pacific/Kiritimati LC_ALL=tr_TR.UTF-8 SOURCE_DATE_EPOCH=$epoch
    cmake -S "$copy" -B "$copy/build" "$@" -DBUILD_TESTING=OFF -DAUSLOSUNG_BENCHMARKS=OFF
    cmake --build "$copy/build" --parallel "$(nproc)"
    cd "$copy/build" && cpack -G "$generator" -B "$work/second"
) >"$work/second.log" 2>&1 || { tail -40 "$work/second.log"; echo "the second build failed"; exit 1; }

packages=$(find "$work/first" -maxdepth 1 -type f -printf '%f\n')
[ -n "$packages" ] || { echo "no package made"; exit 1; }
for package in $packages; do
    first="$work/first/$package" second="$work/second/$package"
    if ! cmp "$first" "$second"; then
        # Where they differ, as far as the members' lists (an installer's summary) show it.
        case "$package" in
        *.deb) list=(dpkg-deb --contents) ;;
        *.zip) list=(unzip -Zv) ;;
        *.msi) list=(msiinfo suminfo) ;;
        esac
        diff <("${list[@]}" "$first") <("${list[@]}" "$second") | head -40
        exit 1
    fi
    echo "the same bytes from $build and from $copy/build: $(sha256sum "$first")"
done
