#!/usr/bin/env bash
# Makes the Wine prefix that WINEPREFIX names for the tests, with the other Wine settings of the
# caller: Wine's own, and one known font for the faces that the window ("MS Sans Serif") and its
# failure report (the message font, "MS Shell Dlg") ask for, whatever fonts the machine has.
# (With fonts-liberation2, say, Wine would take both from Liberation Sans, 12 pixels high
# instead of 13, and every place would follow.)
set -euo pipefail
wineboot -i >/dev/null 2>&1
wineserver -w
for face in "MS Sans Serif" "MS Shell Dlg"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$face" /t REG_SZ /d "DejaVu Sans" /f >/dev/null 2>&1
done
wineserver -w
