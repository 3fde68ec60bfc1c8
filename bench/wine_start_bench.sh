#!/usr/bin/env bash
# The start of a one-shot run of the Windows player under Wine, beside the Linux player's: the
# mean wall time of runs of a macro holding one KEY line. Not part of the tests.
# Usage: WINEPREFIX=... DISPLAY=:N bench/wine_start_bench.sh WINDOWS_BIN LINUX_BIN [runs]
# WINDOWS_BIN holds wrenly.exe and its files, LINUX_BIN the Linux wrenly; DISPLAY names an X server
# with a window manager for Wine. The Wine server is kept running meanwhile (wineserver -p), as a
# session's would be.
set -euo pipefail
windows_bin=$1
linux_bin=$2
runs=${3:-20}
: "${WINEPREFIX:?the Wine prefix to run in}" "${DISPLAY:?an X display for Wine}"
export WINEDEBUG=-all
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf 'KEY a\r\n' >"$folder/key.mac"
/usr/lib/wine/wineserver -p 2>/dev/null || true  # one already running is kept
/usr/lib/wine/wine64 "$windows_bin/wrenly.exe" "-FILE=Z:$folder/key.mac" >/dev/null 2>&1  # warm-up

# Prints the mean milliseconds of `runs` runs of a command.
mean_ms() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000000))
}

echo "runs of KEY a: $runs each, mean ms per run"
echo "Linux, headless desktop:   $(mean_ms env -u DISPLAY "$linux_bin/wrenly" "-FILE=$folder/key.mac")"
echo "Wine, headless desktop:    $(mean_ms /usr/lib/wine/wine64 "$windows_bin/wrenly.exe" --headless "-FILE=Z:$folder/key.mac")"
echo "Wine, Win32 desktop:       $(mean_ms /usr/lib/wine/wine64 "$windows_bin/wrenly.exe" "-FILE=Z:$folder/key.mac")"
