#!/usr/bin/env bash
# The recorder's cost on X11 (bench/recorder_bench.py says what), on an X server of its own under
# jwm. Not part of the tests.
# Usage: bench/recorder_bench.sh [build folder] [seconds of each measure] [Interval]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
if [ ! -x "$build/bin/scribbet" ] || [ ! -x "$build/bin/key_poll_floor" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_BENCH=ON >/dev/null
fi
cmake --build "$build" --target scribbet wrenly x11_receiver key_poll_floor >/dev/null
python3 "$root/bench/recorder_bench.py" "$build/bin" "$build/bin" ${2:+"$2"} ${3:+"$3"}
