#!/bin/sh
# Makes the Wine prefix the Windows tests run in, when it is missing, and keeps its server
# running so that the programs after it start fast; copies it for the desktop tests:
# make_prefix.sh PREFIX DESKTOP_PREFIX.
set -e
export WINEPREFIX="$1" WINEDEBUG=-all
desktop_prefix="$2"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  /usr/lib/wine/wine64 wineboot -i
fi
# Japanese glyphs in the text that Wine draws.
/usr/lib/wine/wine64 reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
  /v Tahoma /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic' /f >/dev/null
/usr/lib/wine/wineserver -k || true
/usr/lib/wine/wineserver -w
# The desktop tests need a prefix of their own: the desktop process of a prefix's server binds
# to the X display that was there when it started (here: none), and each desktop test starts
# its own X server and its own Wine server.
WINEPREFIX="$desktop_prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
rm -rf "$desktop_prefix"
cp -a "$WINEPREFIX" "$desktop_prefix"
# The server the steps above started ended with them; one that stays takes its place, away from
# this script's output, which ctest reads to its end.
/usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
# The system's services start with the first program and outlive it; started here, they hold
# none of the output of the tests after it.
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
