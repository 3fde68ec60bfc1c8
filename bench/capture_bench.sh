#!/usr/bin/env bash
# Captures on X11 beside scrot and xwd, and beside the floor of one read plus the encoding
# (bench/capture_bench.py says which), on an X server of their own. Installs the peers (scrot,
# x11-apps for xwd) when they are missing. Not part of the tests.
# Usage: bench/capture_bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-15}
missing=()
command -v scrot >/dev/null || missing+=(scrot)
command -v xwd >/dev/null || missing+=(x11-apps)
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
if [ ! -x "$build/bin/wrenly" ] || [ ! -x "$build/bin/capture_floor" ] ||
  [ ! -x "$build/bin/x11_picture" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_BENCH=ON >/dev/null
fi
cmake --build "$build" --target wrenly wrenly-input-guard capture_floor x11_picture >/dev/null
python3 "$root/bench/capture_bench.py" "$build/bin" "$runs"
