#!/usr/bin/env bash
# Makes the Wine prefix that WINEPREFIX names for the tests, with the other Wine settings of the
# caller: Wine's own, and one known font for the faces the window and its failure report ask
# for, whatever fonts the machine has. (With fonts-liberation2, say, Wine would take the
# window's font from Liberation Sans, 12 pixels high instead of 13, and all places would follow.)
set -euo pipefail
wineboot -i >/dev/null 2>&1
wineserver -w
for face in "MS Sans Serif" Tahoma; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$face" /t REG_SZ /d "DejaVu Sans" /f >/dev/null 2>&1
done
wineserver -w
