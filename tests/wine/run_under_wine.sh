#!/bin/sh
# Runs a Windows program under Wine in the given prefix: run_under_wine.sh PREFIX PROGRAM [ARG...].
# ctest's emulator for the Windows build; the prefix is the one the fixture test wine.prefix makes.
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all
exec /usr/lib/wine/wine64 "$@"
