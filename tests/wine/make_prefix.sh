#!/bin/sh
# Makes the Wine prefix the Windows tests run in, when it is missing, and keeps its server
# running so that the programs after it start fast: make_prefix.sh PREFIX.
set -e
export WINEPREFIX="$1" WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  /usr/lib/wine/wine64 wineboot -i
fi
# Japanese glyphs in the text that Wine draws.
/usr/lib/wine/wine64 reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
  /v Tahoma /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic' /f >/dev/null
# The server the steps above started ends a few seconds after its last program; one that stays
# takes its place, away from this script's output, which ctest reads to its end.
/usr/lib/wine/wineserver -k || true
/usr/lib/wine/wineserver -w
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
# The system's services start with the first program and outlive it; started here, they hold
# none of the output of the tests after it.
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
