#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop needs of it, then builds
# the Debian package and checks its contents and computed dependencies.
# Usage: check-install.sh BUILD_DIR [--hardened]   (--hardened: built with Debian's hardening
# flags, which sanitizer builds leave out)
set -euo pipefail
. "$(dirname "$0")/../utf8-locale.sh"
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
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
    share/doc/auslosung/copyright share/doc/auslosung/changelog.gz share/man/man1/Auslosung.1.gz \
    share/man/de/man1/Auslosung.1.gz; do
    [ -e "$root/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$root/share/applications/$id.desktop"
grep -qx 'StartupWMClass=Auslosung' "$root/share/applications/$id.desktop"
grep -qx 'StartupNotify=true' "$root/share/applications/$id.desktop"
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$id.metainfo.xml"
grep -qx 'License: Expat' "$root/share/doc/auslosung/copyright"
# The publisher and home page the build names, if any.
publisher=$(sed -n 's/^AUSLOSUNG_PACKAGE_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
homepage=$(sed -n 's/^AUSLOSUNG_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")

# What appstreamcli finds in an installed tree (the metainfo file, with the desktop entry and
# icons it names, as lintian has it checked), one "SEVERITY tag detail" a line, beyond what it
# may find: the component ID's uppercase letter, kept since the ID names the installed files
# and the desktop file Wayland pairs the windows with; AppStream 0.16's not knowing the
# developer element of 1.0, which 1.0 asks for; and the further findings given.
unexpected_appstream_findings() {
    local tree=$1 report finding allowed=(-e "P cid-contains-uppercase-letter $id" -e 'I unknown-tag developer')
    shift
    for finding in "$@"; do
        allowed+=(-e "$finding")
    done
    report=$(appstreamcli validate-tree --pedantic --no-net --no-color "$tree" 2>&1 || true)
    grep -q 'Validation \(was successful\|failed\)' <<<"$report" || { echo "$report"; return; }
    sed -n 's/^ *\([EWIP]\): [^ ]* /\1 /p' <<<"$report" | grep -vxF "${allowed[@]}" || true
}
# As built here; without a home page AppStream 1.0 warns that there is none.
if [ -n "$homepage" ]; then
    findings=$(unexpected_appstream_findings "$stage")
else
    findings=$(unexpected_appstream_findings "$stage" 'W url-homepage-missing')
    if grep -q '<url' "$root/share/metainfo/$id.metainfo.xml"; then
        echo "the metadata names a home page, though the build has none"
        exit 1
    fi
fi
[ -z "$findings" ] || { echo "$findings"; echo "appstreamcli finds more in the installed metadata"; exit 1; }
# As a publisher builds it, with a home page: nothing more.
published=$stage/published
mkdir "$published"
cp -a "$root" "$published/"
cmake -DTEMPLATE="$source/resources/$id.metainfo.xml.in" -DOUTPUT="$published/usr/share/metainfo/$id.metainfo.xml" \
    -DHOMEPAGE='https://example.org/auslosung/?lang=de&page=1' -P "$source/cmake/AppStreamMetainfo.cmake"
findings=$(unexpected_appstream_findings "$published")
[ -z "$findings" ] || { echo "$findings"; echo "appstreamcli finds more in the published metadata"; exit 1; }
rm -rf "$published"

# A desktop in English shows the entry and the AppStream texts in English, one in German in
# German. (AppStream 0.16 looks translated keywords up by the whole locale, de_DE, not by its
# language, and so gives the English ones there.)
expect_shown() {
    local locale=$1 shown line
    shift
    shown=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" PATH="$root/bin:$PATH" \
        /usr/bin/python3 "$source/tests/install/read_metadata.py" \
        "$root/share/applications/$id.desktop" "$root/share/metainfo/$id.metainfo.xml")
    for line in "$@"; do
        [[ $'\n'$shown == *$'\n'"$line"* ]] ||
            { echo "$shown"; echo "with LANG=$locale the metadata shows no line starting: $line"; exit 1; }
    done
}
expect_shown en_US.UTF-8 'Name: Auslosung' 'GenericName: Prize Draw' \
    'Comment: Draws the winners of a prize draw' 'Keywords: raffle;prize draw;lottery;' \
    'Summary: Draws the winners of a prize draw' 'Description: The operator enters' \
    'AppStream keywords: raffle;prize draw;lottery;'
expect_shown de_DE.UTF-8 'Name: Auslosung' 'GenericName: Gewinnspiel-Auslosung' \
    'Comment: Zieht die Gewinner eines Gewinnspiels' 'Keywords: Gewinnspiel;Auslosung;' \
    'Summary: Zieht die Gewinner eines Gewinnspiels' 'Description: Die Bedienerin gibt'

# Without a display the program writes first the line its manual pages show, in English and
# in German.
status=0
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "$root/bin/Auslosung" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || { echo "$errors"; echo "without a display the program exits with $status, not 1"; exit 1; }
for manual in man/man1 man/de/man1; do
    zcat "$root/share/$manual/Auslosung.1.gz" | grep -qxF -- "$(head -1 <<<"$errors")" ||
        { echo "$errors"; echo "share/$manual/Auslosung.1.gz does not show the program's line"; exit 1; }
done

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
# Its maintainer is whoever the build names as publisher; without one it says that it was
# built locally. So does its changelog; it names a home page only where the build has one.
maintainer=$(dpkg-deb -f "$package" Maintainer)
echo "Maintainer: $maintainer"
[ "$maintainer" = "${publisher:-Unpublished local build <nobody@local-build.invalid>}" ] ||
    { echo "the package's maintainer is not the publisher the build names"; exit 1; }
dpkg-deb --fsys-tarfile "$package" | tar -xOf - ./usr/share/doc/auslosung/changelog.gz | zcat |
    grep -qF -- " -- $maintainer  " || { echo "the changelog is not signed by $maintainer"; exit 1; }
[ "$(dpkg-deb -f "$package" Homepage)" = "$homepage" ] ||
    { echo "the package's home page is not the one the build names"; exit 1; }
# Its description, in English.
description=$(dpkg-deb -f "$package" Description)
echo "Description: $description"
grep -qx 'draws the winners of a prize draw' <<<"$(head -1 <<<"$description")" ||
    { echo "the package's synopsis is not the English one"; exit 1; }
# No error, warning or pedantic hint from lintian, nor, where hardened, its informational
# hardening tags, nor a misspelling, which is what English lintian makes of German texts; its
# whole output for the log. Without a home page, lintian of Debian 13 passes on AppStream 1.0's
# warning as its own: the same validation is made above, with only that warning allowed.
allowed=
[ -n "$homepage" ] ||
    allowed='W: auslosung: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
cp "$package" "$lint/"
report=$(TMPDIR=$lint lintian --pedantic --display-info --fail-on error --tag-display-limit 0 \
    "$lint/$(basename "$package")" 2>&1) \
    || { echo "$report"; echo "lintian finds errors in the package"; exit 1; }
echo "$report"
unexpected=$(grep -E '^[WP]: | (spelling-error-in-|typo-in-)' <<<"$report" | grep -vxF -e "$allowed" || true)
[ -z "$unexpected" ] || { echo "lintian finds warnings, pedantic hints or misspellings in the package"; exit 1; }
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
