#!/bin/bash
# Ctrl+C ends the Windows player's endless loop through the one shutdown path, which releases
# what the macro holds, with the exit code of SIGINT on Linux (130). Wine turns a SIGINT sent to
# the Wine process into the console's CTRL_C_EVENT.
#   ctrl_c_ends_the_player.sh WRAPPER PREFIX PLAYER
set -u
wrapper=$1 prefix=$2 player=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'KEY [SHIFT]++\r\n:loop\r\nGOTO :loop\r\n' >"$work/loop.mac"
"$wrapper" "$prefix" "$player" --headless "-FILE=Z:${work//\//\\}\\loop.mac" 2>"$work/trace" &
pid=$!
for _ in $(seq 600); do
  grep -q "key down 0x10" "$work/trace" && break
  sleep 0.1
done
kill -INT "$pid"
wait "$pid"
code=$?
cat "$work/trace"
fail=0
[ "$code" -eq 130 ] || { echo "FAIL: exit code $code, expected 130"; fail=1; }
grep -q "key up 0x10" "$work/trace" || { echo "FAIL: the held Shift was not released"; fail=1; }
exit $fail
