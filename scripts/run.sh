#!/usr/bin/env bash
# Builds the player if needed and runs one macro: scripts/run.sh [macro file] [player options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_TESTS=OFF >/dev/null
cmake --build "$build" --target wrenly >/dev/null
macro=${1:-$root/examples/hello.mac}
shift || true
case "$macro" in /*) ;; *) macro="$PWD/$macro" ;; esac
exec "$build/bin/wrenly" -FILE="$macro" "$@"
