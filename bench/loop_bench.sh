#!/usr/bin/env bash
# The interpreter's hot path, whole process: one million turns of a small loop in a macro on the
# headless desktop, and the same loop in Debian's python3 (the peer), Lua 5.4 (the yardstick of a
# bytecode loop), Tcl (top level, uncompiled) and bash. Runs alternate, one of each per round,
# so that a busy machine weighs on all alike; each figure is the median of its rounds.
# Usage: bench/loop_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-5}
source "$root/bench/release_player.sh"
source "$root/bench/median.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'DIM %%i %%n\r\nFOR %%i = 1 TO 1000000\r\nINC %%n\r\nIF (= %%n 0) THEN\r\nENDIF\r\nNEXT\r\n' >"$work/loop.mac"
# FOR once, then INC, IF, ENDIF and NEXT a million times each.
macro_lines=4000001
cat >"$work/loop.tcl" <<'TCL'
set n 0
for {set i 1} {$i <= 1000000} {incr i} { incr n; if {$n == 0} {} }
TCL
cat >"$work/loop.sh" <<'SH'
n=0
for ((i = 1; i <= 1000000; i++)); do ((n++)); if ((n == 0)); then :; fi; done
SH
cat >"$work/loop.py" <<'PY'
n = 0
for i in range(1, 1000001):
    n += 1
    if n == 0:
        pass
PY
cat >"$work/loop.lua" <<'LUA'
local n = 0
for i = 1, 1000000 do
  n = n + 1
  if n == 0 then end
end
LUA

# name and command line of each contestant; those not installed are left out.
names=("wrenly (headless)" "python3 (Debian)" "lua5.4" "tclsh" "bash")
commands=("$build/bin/wrenly --headless -FILE=$work/loop.mac" "/usr/bin/python3 $work/loop.py"
          "lua5.4 $work/loop.lua" "tclsh $work/loop.tcl" "bash $work/loop.sh")
declare -A times
for ((r = 0; r < runs; r++)); do
  for i in "${!names[@]}"; do
    read -r -a cmd <<<"${commands[$i]}"
    command -v "${cmd[0]}" >/dev/null || continue
    times[$i]+="$(runs=1 median "${cmd[@]}") "
  done
done
mid() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
wrenly=$(mid "${times[0]}")
printf '%-20s %8s s  %6.2f M macro lines/s\n' "${names[0]}" "$wrenly" \
  "$(awk -v l=$macro_lines -v t="$wrenly" 'BEGIN {print l / t / 1e6}')"
for i in "${!names[@]}"; do
  [ "$i" -eq 0 ] && continue
  if [ -z "${times[$i]:-}" ]; then echo "${names[$i]}: not installed"; continue; fi
  t=$(mid "${times[$i]}")
  printf '%-20s %8s s  wrenly takes %.2fx its time\n' "${names[$i]}" "$t" \
    "$(awk -v a="$t" -v b="$wrenly" 'BEGIN {print b / a}')"
done
