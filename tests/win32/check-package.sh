#!/usr/bin/env bash
# Builds the Windows ZIP and checks it: Auslosung.exe, the licence and the readme as texts for
# Notepad, a 32-bit GUI exe marked terminal-server aware that imports nothing but the system's own
# DLLs, with the manifest and version Windows reads and the icon in the large and the small size;
# and the installer made beside it, German and holding the same three files.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

(cd "$build" && cpack -G ZIP -B "$stage" >/dev/null)
package=$(ls "$stage"/Auslosung-*-win32.zip)
contents=$(unzip -Z1 "$package")
for file in Auslosung.exe LICENSE.txt LIESMICH.txt; do
    grep -qx "Auslosung-[0-9.]*-win32/$file" <<<"$contents" || { echo "not in the package: $file"; exit 1; }
done
unzip -q "$package" -d "$stage/unpacked"
# The texts as every Notepad reads them: the sources' text, UTF-8 with a byte-order mark, every
# line ended by CR LF.
source=$(cd "$(dirname "$0")/../.." && pwd)
for text in LICENSE.txt=LICENSE LIESMICH.txt=resources/LIESMICH.txt; do
    file=$(ls "$stage"/unpacked/*/"${text%%=*}")
    [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] || { echo "$file has no byte-order mark"; exit 1; }
    [ "$(grep -c $'\r$' "$file")" = "$(wc -l <"$file")" ] || { echo "$file has lines not ended by CR LF"; exit 1; }
    tail -c +4 "$file" | tr -d '\r' | cmp -s - "$source/${text#*=}" || { echo "$file is not ${text#*=}"; exit 1; }
done
exe=$(ls "$stage"/unpacked/*/Auslosung.exe)
headers=$(i686-w64-mingw32-objdump -p "$exe")
grep -q "^Magic.*010b" <<<"$headers" || { echo "not a 32-bit exe"; exit 1; }
grep -q "^Subsystem.*Windows GUI" <<<"$headers" || { echo "not a GUI exe"; exit 1; }
grep -qx $'\t*TERMINAL_SERVICE_AWARE' <<<"$headers" || { echo "not marked terminal-server aware"; exit 1; }
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')
echo "imports: $imports"
[ "$imports" = "comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll " ] || { echo "unexpected imports"; exit 1; }
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe")
for setting in '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>' \
    '>system</dpiAwareness>' \
    'level="asInvoker"' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'; do
    grep -qF "$setting" <<<"$manifest" || { echo "not in the manifest: $setting"; exit 1; }
done
version=$(wrestool -x --raw --type=16 "$exe" | strings -el | tr '\n' '|')
project_version=$(basename "$package" | sed 's/^Auslosung-\(.*\)-win32\.zip$/\1/')
copyright=$(grep -m1 '^Copyright' "$source/LICENSE")
for entry in "FileDescription|Auslosung" "ProductName|Auslosung" "FileVersion|$project_version" \
    "ProductVersion|$project_version" "OriginalFilename|Auslosung.exe" "LegalCopyright|$copyright"; do
    grep -qF "|$entry|" <<<"|$version" || { echo "not in the version resource: $entry"; exit 1; }
done
wrestool -x --type=14 --name=MAINICON "$exe" -o "$stage/MAINICON.ico"
icon_sizes=$(identify -format '%wx%h ' "$stage/MAINICON.ico")
[ "$icon_sizes" = "32x32 16x16 " ] || { echo "MAINICON has the sizes $icon_sizes, not 32x32 16x16"; exit 1; }
# The installer beside it: German, by the publisher, and holding the very files of the ZIP.
installer=$(ls "$stage"/Auslosung-*-win32.msi)
summary=$(msiinfo suminfo "$installer")
for entry in "Template: Intel;1031" "Author: Auslosung maintainers" "Subject: Auslosung $project_version"; do
    grep -qxF "$entry" <<<"$summary" || { echo "not in the installer's summary: $entry"; exit 1; }
done
properties=$(msiinfo export "$installer" Property | tr -d '\r')
grep -qxF "$(printf 'ProductLanguage\t1031')" <<<"$properties" || { echo "the product is not German"; exit 1; }
msiextract -C "$stage/installed" "$installer" >/dev/null
installed=$(cd "$stage/installed" && find . -type f | sort | tr '\n' ' ')
[ "$installed" = "./Program Files/Auslosung/Auslosung.exe ./Program Files/Auslosung/LICENSE.txt ./Program Files/Auslosung/LIESMICH.txt " ] ||
    { echo "the installer holds $installed"; exit 1; }
for file in Auslosung.exe LICENSE.txt LIESMICH.txt; do
    cmp "$stage/installed/Program Files/Auslosung/$file" "$(ls "$stage"/unpacked/*/"$file")" || { echo "the installer's $file is not the ZIP's"; exit 1; }
done
echo "size: $(stat -c %s "$exe") bytes, the installer $(stat -c %s "$installer") bytes"
echo "the Windows package is complete"
