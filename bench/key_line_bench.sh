#!/usr/bin/env bash
# The trace's cost: one KEY line of a million keys on the headless desktop, the trace to /dev/null
# (two trace lines a key), whole process. The floor is the same run with a KEY line of one key:
# the start and end of the player.
# Usage: bench/key_line_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-5}
source "$root/bench/release_player.sh"
source "$root/bench/median.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys=1000000
{ printf 'KEY '; head -c "$keys" /dev/zero | tr '\0' a; printf '\r\n'; } >"$work/keys.mac"
printf 'KEY a\r\n' >"$work/one.mac"
# Alternated: each round runs both, so that a busy machine weighs on both alike.
many=() one=()
for ((r = 0; r < runs; r++)); do
  many+=("$(runs=1 median "$build/bin/wrenly" --headless --trace=/dev/null -FILE="$work/keys.mac")")
  one+=("$(runs=1 median "$build/bin/wrenly" --headless --trace=/dev/null -FILE="$work/one.mac")")
done
mid() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
t=$(mid "${many[@]}")
floor=$(mid "${one[@]}")
printf '%-34s %8s s  %6.0f ns a key  goal 0.5 s: %.2fx of it\n' "KEY of $keys keys" "$t" \
  "$(awk -v t="$t" -v k=$keys 'BEGIN {print t / k * 1e9}')" "$(awk -v t="$t" 'BEGIN {print t / 0.5}')"
printf '%-34s %8s s  (floor: start and end)\n' "KEY of one key" "$floor"
