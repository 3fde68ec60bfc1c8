#!/usr/bin/env bash
# Text files, whole process: a file of one million lines copied line by line by a macro loop
# (OPEN, eof, READ, WRITE) on the headless desktop, and by the same loop in Tcl (gets/puts),
# bash (while read) and python3 (readline/write).
# Usage: bench/file_copy_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-5}
source "$root/bench/release_player.sh"
source "$root/bench/median.sh"
if ! command -v tclsh >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends tcl >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

lines=1000000
awk -v n=$lines 'BEGIN { for (i = 1; i <= n; i++) printf "line %d of the file to copy, with some text\r\n", i }' >in.txt

printf 'DIM %%line\r\nOPEN in.txt INPUT 1\r\nOPEN out.txt OUTPUT 2\r\n:loop\r\nIF (eof 1) GOTO :done\r\nREAD 1 %%line\r\nWRITE 2 %%line\r\nGOTO :loop\r\n:done\r\nCLOSE 2\r\n' >copy.mac
cat >copy.tcl <<'TCL'
set in [open in.txt r]
set out [open out.txt w]
fconfigure $in -translation binary
fconfigure $out -translation binary
while {[gets $in line] >= 0} { puts $out $line }
close $out
TCL
cat >copy.sh <<'SH'
while IFS= read -r line; do printf '%s\n' "$line"; done <in.txt >out.txt
SH
cat >copy.py <<'PY'
with open("in.txt", "rb") as src, open("out.txt", "wb") as dst:
    for line in src:
        dst.write(line)
PY

# Each run writes a fresh copy.
before_each_run() { rm -f out.txt; }

wrenly=$(median "$build/bin/wrenly" --headless -FILE=copy.mac)
cmp -s in.txt out.txt || { echo "wrenly: the copy differs from the file"; exit 1; }
printf '%-22s %8s s  %6.2f M lines/s\n' "wrenly (headless)" "$wrenly" \
  "$(awk -v l=$lines -v t="$wrenly" 'BEGIN {print l / t / 1e6}')"
python=$(python3 -c "import sys; print(sys.executable)")
for peer in "tclsh copy.tcl" "bash copy.sh" "$python copy.py"; do
  set -- $peer
  command -v "$1" >/dev/null || { echo "$1: not installed"; continue; }
  t=$(median "$@")
  printf '%-22s %8s s  wrenly is %.1fx as fast\n' "$(basename "$1")" "$t" \
    "$(awk -v a="$t" -v b="$wrenly" 'BEGIN {print a / b}')"
done
