#!/usr/bin/env bash
# Long lines and long texts, whole process on the headless desktop: each shape at two sizes, with
# the wall time and the peak memory of the run. Cost should grow linearly with the size (the call
# cache's memory not at all); a shape that grows faster shows it here.
# Usage: bench/long_lines_bench.sh [build folder] [seconds allowed per run]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
limit=${2:-120}
if [ ! -x "$build/bin/wrenly" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_TESTS=OFF >/dev/null
  cmake --build "$build" --target wrenly >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the macro of one shape and size to the named file (CRLF lines).
python3 - "$work" <<'PY'
import sys, os
work = sys.argv[1]

def macro(name, *lines):
    with open(os.path.join(work, name + ".mac"), "wb") as f:
        f.write(b"".join(line.encode("ascii") + b"\r\n" for line in lines))

for n in (2000, 8000):
    macro("if_prefixes_%d" % n, "IF (= 1 1) " * n + "SET %0 x")
for n in (250000, 1000000):
    macro("key_one_argument_%d" % n, "KEY " + "a" * n)
for n in (250000, 1000000):
    macro("set_escaped_semicolons_%d" % n, "DIM %s", 'SET %s "' + "a;;" * (n // 3) + '"')
for n in (250000, 1000000):
    macro("dim_blanks_%d" % n, "DIM %a" + " " * n + "%b")
for n in (50000, 200000):
    macro("dim_names_%d" % n, "DIM " + " ".join("%%v%d" % i for i in range(n)))
for n in (64000, 250000):
    macro("nested_calls_400_%d" % n, "SET %0 " + "(& " * 400 + '"' + "x" * n + '"' + ")" * 400)
for n in (250, 1000):
    macro("call_cache_100k_texts_%d" % n,
          "DIM %i %pad %c %r",
          'SET %pad "' + "x" * 100000 + '"',
          "FOR %%i = 1 TO %d" % n,
          'SET %c (& "(len " %i %pad ")")',
          "SET %r (& %c)",
          "NEXT")
PY

printf '%-32s %9s %10s\n' shape seconds "peak MB"
for macro in $(ls "$work"/*.mac | sort -V); do
  name=$(basename "$macro" .mac)
  status=0
  timeout "$limit" /usr/bin/time -f '%e %M' -o "$work/time.txt" \
    "$build/bin/wrenly" --headless --trace=/dev/null -FILE="$macro" >/dev/null 2>&1 || status=$?
  if [ "$status" -eq 124 ]; then
    printf '%-32s %9s %10s\n' "$name" ">$limit" "(stopped)"
    continue
  fi
  read -r seconds kilobytes < <(tail -n 1 "$work/time.txt")
  note=""
  [ "$status" -eq 0 ] || note="  (exit code $status)"
  printf '%-32s %9s %10.1f%s\n' "$name" "$seconds" \
    "$(awk -v k="$kilobytes" 'BEGIN {print k / 1024}')" "$note"
done
