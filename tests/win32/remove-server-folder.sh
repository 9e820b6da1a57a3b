#!/usr/bin/env bash
# Removes the folder in /tmp where Debian's Wine keeps the server of the prefix given (the one
# the prefix's file "wineserver" names, wine-XXXXXX), once that server has ended, so that the
# tests leave nothing in /tmp. Wine runs without TMPDIR, which Debian 13's Wine cannot take.
set -euo pipefail
prefix=$1
[ -f "$prefix/wineserver" ] || exit 0
WINEPREFIX=$prefix wineserver -w
name=$(cat "$prefix/wineserver")
if [[ $name =~ ^wine-[A-Za-z0-9]{6}$ ]] && [ -d "/tmp/$name" ] && [ -O "/tmp/$name" ]; then
    rm -rf "/tmp/${name:?}"
fi
