#!/usr/bin/env bash
# Builds the Windows player and recorder with mingw-w64 and packs them, ready to unpack and run:
#   scripts/build-windows.sh [build folder]   (default: build-win)
# The zip lands in dist/: the two programs, their options files, the starter menu and hotkeys,
# the examples and the docs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" windows
build=${1:-$root/build-win}
cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWRENLY_TESTS=OFF >/dev/null
cmake --build "$build" --target windows_zip

version=$(sed -n 's/^project(wrenly VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name="wrenly-$version-windows"
mkdir -p "$root/dist"
cp "$build/$name.zip" "$root/dist/$name.zip"
echo "$root/dist/$name.zip"
