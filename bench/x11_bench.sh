#!/usr/bin/env bash
# The X11 desktop's benchmarks (bench/x11_bench.py says which), on an X server of their own.
# Installs the peer xte (xautomation) when it is missing. Not part of the tests.
# Usage: bench/x11_bench.sh [build folder] [runs] [program folder of an earlier build, to compare]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-rel}
runs=${2:-30}
if ! command -v xte >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    xautomation >/dev/null
fi
if [ ! -x "$build/bin/wrenly" ] || [ ! -x "$build/bin/x11_receiver" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target wrenly x11_receiver >/dev/null
python3 "$root/bench/x11_bench.py" "$build/bin" "$runs" ${3:+"$3"}
