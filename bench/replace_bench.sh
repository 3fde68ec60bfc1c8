#!/usr/bin/env bash
# Files replaced whole, whole process on the headless desktop: 1,000 WRITEINI calls to one INI
# file of 1,000 keys, and 50 captures of the whole screen (1024 x 768, a 2.3 MB bitmap each), in
# macro loops, in a folder on the disk the benchmark runs from (not /tmp, which may be memory).
# Each file is forced to the disk before it takes the old one's place; given a second build
# (one that does not, say), the two run alternately, so that both see the same disk and load.
# Usage: bench/replace_bench.sh [build folder] [runs] [second build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-11}
other=${3:-}
source "$root/bench/release_player.sh"
build=$(cd "$build" && pwd)
if [ -n "$other" ]; then other=$(cd "$other" && pwd); fi
work=$(mktemp -d "$PWD/replace-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

writes=1000
captures=50
awk 'BEGIN { printf "[Settings]\r\n"; for (i = 1; i <= 1000; i++) printf "key%d=value number %d\r\n", i, i }' >big.ini
printf 'DIM %%i\r\nFOR %%i = 1 TO %d\r\nWRITEINI big.ini settings key777 %%i\r\nNEXT\r\n' $writes >writeini.mac
printf 'DIM %%i\r\nFOR %%i = 1 TO %d\r\nCAPTURESCREEN shot.bmp\r\nNEXT\r\n' $captures >capture.mac

# Milliseconds of one run.
run_ms() {
  local start end
  start=$(date +%s%N)
  "$1/bin/wrenly" --headless -FILE="$2" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median_of() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for macro in writeini capture; do
  count=$([ $macro = writeini ] && echo $writes || echo $captures)
  mine=() others=()
  for ((r = 0; r < runs; r++)); do
    mine+=("$(run_ms "$build" $macro.mac)")
    if [ -n "$other" ]; then others+=("$(run_ms "$other" $macro.mac)"); fi
  done
  m=$(median_of "${mine[@]}")
  printf '%-10s %6d files  %7d ms  %7.2f ms a file   %s\n' $macro "$count" "$m" \
    "$(awk -v t="$m" -v c="$count" 'BEGIN {print t / c}')" "$build"
  if [ -n "$other" ]; then
    o=$(median_of "${others[@]}")
    printf '%-10s %6d files  %7d ms  %7.2f ms a file   %s\n' $macro "$count" "$o" \
      "$(awk -v t="$o" -v c="$count" 'BEGIN {print t / c}')" "$other"
  fi
done
