#!/usr/bin/env bash
# The interpreter's hot path, whole process: one million turns of a small loop in a macro on the
# headless desktop, and the same loop in Tcl (top level, uncompiled), bash and python3.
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


wrenly=$(median "$build/bin/wrenly" --headless -FILE="$work/loop.mac")
printf '%-22s %8s s  %6.2f M macro lines/s\n' "wrenly (headless)" "$wrenly" \
  "$(awk -v l=$macro_lines -v t="$wrenly" 'BEGIN {print l / t / 1e6}')"
python=$(python3 -c "import sys; print(sys.executable)")
for peer in "tclsh $work/loop.tcl" "bash $work/loop.sh" "$python $work/loop.py"; do
  set -- $peer
  command -v "$1" >/dev/null || { echo "$1: not installed"; continue; }
  t=$(median "$@")
  printf '%-22s %8s s  wrenly is %.1fx as fast\n' "$1" "$t" "$(awk -v a="$t" -v b="$wrenly" 'BEGIN {print a / b}')"
done
