#!/usr/bin/env bash
# Resident mode on X11: hotkey latency beside a minimal XGrabKey peer, and the idle player's CPU
# time (resident_bench.py).
# Usage: bench/resident_bench.sh [build folder] [presses]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
presses=${2:-40}
if [ ! -x "$build/bin/wrenly" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_BENCH=ON >/dev/null
fi
cmake --build "$build" --target wrenly wrenly-input-guard wrenly_qt hotkey_latency \
  x11_key_grabber >/dev/null
python3 "$root/bench/resident_bench.py" "$build/bin" "$presses"
