# Sourced by the benchmarks: builds the Release player in "$build" unless it is there already.
if [ ! -x "$build/bin/wrenly" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWRENLY_TESTS=OFF >/dev/null
  cmake --build "$build" --target wrenly >/dev/null
fi
