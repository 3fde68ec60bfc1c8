#!/usr/bin/env bash
# INI values, whole process: 100,000 readini calls on one unchanged INI file of 1,000 keys, in a
# macro loop on the headless desktop. The loop alone is timed too, so that the calls' own rate
# can be told apart from the loop around them.
# Usage: bench/readini_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-5}
source "$root/bench/release_player.sh"
source "$root/bench/median.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

calls=100000
awk 'BEGIN { printf "[Settings]\r\n"; for (i = 1; i <= 1000; i++) printf "key%d=value number %d\r\n", i, i }' >big.ini
printf 'DIM %%i %%v\r\nFOR %%i = 1 TO %d\r\nSET %%v (readini big.ini settings key777)\r\nNEXT\r\n' $calls >readini.mac
printf 'DIM %%i %%v\r\nFOR %%i = 1 TO %d\r\nSET %%v key777\r\nNEXT\r\n' $calls >loop.mac
# The file is older than the file system's clock is coarse, as an unchanged file is.
sleep 2.5


with=$(median "$build/bin/wrenly" --headless -FILE=readini.mac)
without=$(median "$build/bin/wrenly" --headless -FILE=loop.mac)
printf '%-34s %8s s  %8.0f calls/s with the loop\n' "100,000 readini in a macro loop" "$with" \
  "$(awk -v c=$calls -v t="$with" 'BEGIN {print c / t}')"
printf '%-34s %8s s\n' "the same loop without readini" "$without"
printf '%-34s %8s s  %8.0f calls/s\n' "readini alone" \
  "$(awk -v a="$with" -v b="$without" 'BEGIN {printf "%.3f", a - b}')" \
  "$(awk -v c=$calls -v a="$with" -v b="$without" 'BEGIN {print c / (a - b)}')"
