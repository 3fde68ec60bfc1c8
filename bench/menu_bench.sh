#!/usr/bin/env bash
# The menu window's start on X11 beside a Qt program that only shows a QMenu (menu_bench.py).
# Usage: bench/menu_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-20}
if [ ! -x "$build/bin/wrenly" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_BENCH=ON >/dev/null
fi
cmake --build "$build" --target wrenly qmenu_floor >/dev/null
python3 "$root/bench/menu_bench.py" "$build/bin" "$runs"
