#!/usr/bin/env bash
# searchgraph's search beside the plain scan and OpenCV's matchTemplate (bench/image_search_bench.py
# says on which pictures). Installs the peer, python3-opencv, when it is missing. Not part of the
# tests.
# Usage: bench/image_search_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-11}
# Debian's OpenCV is a module of Debian's own Python, whatever else "python3" may name here.
python=/usr/bin/python3
if ! "$python" -c 'import cv2' 2>/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    python3-opencv >/dev/null
fi
if [ ! -x "$build/bin/image_search_bench" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_BENCH=ON >/dev/null
fi
cmake --build "$build" --target image_search_bench >/dev/null
"$python" "$root/bench/image_search_bench.py" "$build/bin" "$runs"
