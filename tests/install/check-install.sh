#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop needs of it, then builds
# the Debian package and checks its contents and computed dependencies.
# Usage: check-install.sh BUILD_DIR [--hardened]   (--hardened: built with Debian's hardening
# flags, which sanitizer builds leave out)
set -euo pipefail
. "$(dirname "$0")/../utf8-locale.sh"
build=$(cd "$1" && pwd)
hardened=${2:-}
stage=$(mktemp -d)
# Lintian cannot read a path with an umlaut, which the build's may hold: it checks a copy of the
# package, and keeps its own files, in a folder of the system's, which goes with the stage.
lint=$(mktemp -d -p /tmp)
trap 'rm -rf "$stage" "$lint"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"
id=de.auslosung.Auslosung
for file in bin/Auslosung share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/32x32/apps/$id.xpm share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/auslosung/copyright share/doc/auslosung/changelog.gz share/man/man1/Auslosung.1.gz; do
    [ -e "$root/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"
grep -qx 'StartupWMClass=Auslosung' "$root/share/applications/$id.desktop"
grep -qx 'StartupNotify=true' "$root/share/applications/$id.desktop"
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$id.metainfo.xml"
grep -qx 'License: Expat' "$root/share/doc/auslosung/copyright"

# The installed program starts, shows its window and is still running then.
deadline=$(/usr/bin/python3 -m desktop deadline)
/usr/bin/python3 -m desktop run --x -- bash -c '
    QT_QPA_PLATFORM=xcb "$1" &
    program=$!
    timeout "$2" xdotool search --sync --onlyvisible --name "^Auslosung Gewinnspiel\$" >/dev/null \
        || { echo "the installed program showed no window within $2 s"; exit 1; }
    kill -0 "$program" || { echo "the installed program did not keep running"; exit 1; }
    kill "$program"
    wait "$program" || true' check-install "$root/bin/Auslosung" "$deadline"

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
package=$(ls "$stage"/package/auslosung_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-dejavu-core qt6-translations-l10n; do
    grep -q "$library" <<<"$depends" || { echo "the package does not depend on $library"; exit 1; }
done
# A Wayland session without XWayland needs Qt's Wayland plugin.
recommends=$(dpkg-deb -f "$package" Recommends)
echo "Recommends: $recommends"
grep -qw qt6-wayland <<<"$recommends" || { echo "the package does not recommend qt6-wayland"; exit 1; }
# No error and no warning from lintian, nor, where hardened, its informational hardening
# tags; its whole output for the log.
cp "$package" "$lint/"
report=$(TMPDIR=$lint lintian --display-info --fail-on error,warning --tag-display-limit 0 \
    "$lint/$(basename "$package")" 2>&1) \
    || { echo "$report"; echo "lintian finds errors or warnings in the package"; exit 1; }
echo "$report"
if [ "$hardened" = --hardened ] && grep -q ' hardening-' <<<"$report"; then
    echo "the program lacks Debian's hardening flags"
    exit 1
fi
contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/Auslosung ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/doc/auslosung/copyright; do
    grep -q " $file\$" <<<"$contents" || { echo "not in the package: $file"; exit 1; }
done
echo "installed tree and package are complete"
