#!/usr/bin/env bash
# getpixel and the clipboard on an X server of their own (bench/x11_reads_bench.py says how),
# beside ImageMagick's import and xwd as peers when they are installed. Not part of the tests.
# Usage: bench/x11_reads_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-5}
if [ ! -x "$build/bin/wrenly" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target wrenly wrenly-clipboard wrenly-input-guard x11_receiver >/dev/null
python3 "$root/bench/x11_reads_bench.py" "$build/bin" "$runs"
