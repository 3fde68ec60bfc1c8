#!/usr/bin/env bash
# Installs what is missing, checks the format, builds with warnings as errors, and runs every test
# suite: the plain build (GCC), its Debian packages, the Windows build (mingw-w64) under Wine, the
# build under AddressSanitizer and UndefinedBehaviorSanitizer (Clang, without the X11 desktop,
# whose tests it does not run), and each fuzz target for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" windows
jobs=$(nproc)
# The interpreter itself, not a version manager's shim that costs a second per start.
python=$(python3 -c 'import sys; print(sys.executable)')

step() { printf '\n== %s\n' "$*"; }

step "format"
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)

step "build and test"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWRENLY_BENCH=ON \
  -DWRENLY_WERROR=ON -DPython3_EXECUTABLE="$python"
cmake --build "$root/build-test" -j "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

# The packages change the machine (installed and removed again) and need root, as CI has.
step "the Debian packages: lintian, installed, used by an ordinary user, removed"
if [ "$(id -u)" -eq 0 ]; then
  "$python" "$root/tests/package/package_test.py" "$root/build-test"
else
  echo "skipped: installing the packages needs root"
fi

step "build for Windows"
cmake -S "$root" -B "$root/build-win" -G Ninja --toolchain "$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWRENLY_WERROR=ON -DPython3_EXECUTABLE="$python"
cmake --build "$root/build-win" -j "$jobs"

# Wine's tests mostly wait (for its server, for windows to appear), so they run beside the
# sanitizer build, which mostly computes; their report follows that of the others.
step "test the Windows build under Wine (in the background)"
wine_log="$root/build-win/wine-tests.log"
# The desktop groups drive real Wine windows under a window manager, whose timing on a loaded
# machine now and then misses a focus change: a group that fails runs up to three more times
# before it counts. Now and then a Wine program ends at its start, before its own first line,
# with no word on why: any other test that fails runs once more.
{
  ctest --test-dir "$root/build-win" --output-on-failure -j "$jobs" -LE '^wine$' \
    --repeat until-pass:2 &&
    ctest --test-dir "$root/build-win" --output-on-failure -L '^wine$' --repeat until-pass:4
} >"$wine_log" 2>&1 &
wine_tests=$!

step "build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWRENLY_SANITIZE=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DWRENLY_X11=OFF -DWRENLY_WERROR=ON -DPython3_EXECUTABLE="$python"
cmake --build "$root/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

step "fuzz"
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DWRENLY_FUZZ=ON -DWRENLY_TESTS=OFF -DWRENLY_X11=OFF -DWRENLY_WERROR=ON
cmake --build "$root/build-fuzz" -j "$jobs"
"$root/scripts/fuzz.sh" "$root/build-fuzz" "${FUZZ_SECONDS_EACH:-15}"

step "the Windows build under Wine"
wine_status=0
wait "$wine_tests" || wine_status=$?
cat "$wine_log"
[ "$wine_status" -eq 0 ]

step "all suites passed"
