#!/usr/bin/env bash
# Builds the Windows ZIP and checks it: Auslosung.exe and the licence, a 32-bit GUI exe that
# imports nothing but the system's own DLLs.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

(cd "$build" && cpack -G ZIP -B "$stage" >/dev/null)
package=$(ls "$stage"/Auslosung-*-win32.zip)
contents=$(unzip -Z1 "$package")
for file in Auslosung.exe LICENSE; do
    grep -qx "Auslosung-[0-9.]*-win32/$file" <<<"$contents" || { echo "not in the package: $file"; exit 1; }
done
unzip -q "$package" -d "$stage/unpacked"
exe=$(ls "$stage"/unpacked/*/Auslosung.exe)
headers=$(i686-w64-mingw32-objdump -p "$exe")
grep -q "^Magic.*010b" <<<"$headers" || { echo "not a 32-bit exe"; exit 1; }
grep -q "^Subsystem.*Windows GUI" <<<"$headers" || { echo "not a GUI exe"; exit 1; }
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')
echo "imports: $imports"
[ "$imports" = "gdi32.dll kernel32.dll msvcrt.dll user32.dll " ] || { echo "unexpected imports"; exit 1; }
echo "size: $(stat -c %s "$exe") bytes"
echo "the Windows package is complete"
