#!/usr/bin/env bash
# Builds the Debian packages of the player (wrenly) and of its Qt windows and recorder
# (wrenly-desktop) into dist/:   scripts/package.sh [build folder]   (default: build-package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" package
build=${1:-$root/build-package}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_TESTS=OFF >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
mkdir -p "$root/dist"
for deb in "$build"/wrenly*.deb; do
  cp "$deb" "$root/dist/"
  echo "$root/dist/$(basename "$deb")"
done
