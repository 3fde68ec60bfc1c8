#!/bin/bash
# The terminal's questions read standard input so that a stop ends a read that waits for a line:
# Ctrl+C (a SIGINT that Wine turns into the console's CTRL_C_EVENT) ends the read of a standard
# input whose writer sends nothing, with the exit code of SIGINT (130). The input is a Windows
# pipe, whose waiting read Wine can cancel, as Windows cancels that of a console.
#   a_stop_ends_a_terminal_read.sh WRAPPER PREFIX PROBE
set -u
wrapper=$1 prefix=$2 probe=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

# Waits until the file holds the word, at most a minute.
wait_for_word() {
  for _ in $(seq 600); do
    grep -q "$2" "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: no \"$2\" in $1"
  exit 1
}

# The pipe's writer stays until its standard input ends, which is when this script ends.
pipe=wrenly-terminal-$$
mkfifo "$work/hold"
"$wrapper" "$prefix" "$probe" serve-pipe "$pipe" <"$work/hold" >"$work/serving" &
exec 3>"$work/hold"
wait_for_word "$work/serving" serving

"$wrapper" "$prefix" "$probe" read-input "$pipe" 2>"$work/said" &
pid=$!
wait_for_word "$work/said" reading
kill -INT "$pid"
# A read that the request does not reach would wait for ever.
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still reading 30 s after Ctrl+C"
  kill -KILL "$pid"
  exit 1
fi
wait "$pid"
code=$?
[ "$code" -eq 130 ] || { echo "FAIL: exit code $code, expected 130"; exit 1; }
