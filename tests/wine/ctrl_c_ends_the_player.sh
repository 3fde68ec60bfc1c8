#!/bin/bash
# Ctrl+C ends the Windows player through the one shutdown path, which releases what the macro
# holds, with the exit code of SIGINT on Linux (130): in an endless loop, and in a READ that waits
# on a pipe whose writer sends nothing. Wine turns a SIGINT sent to the Wine process into the
# console's CTRL_C_EVENT.
#   ctrl_c_ends_the_player.sh WRAPPER PREFIX PLAYER PROBE
set -u
wrapper=$1 prefix=$2 player=$3 probe=$4
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
fail=0

# Whether the player's thread waits in a read: Wine's threads wait for the Wine server in a read of
# a pipe, so a thread that two looks in a row find in the same read, without having switched out
# in between, is blocked there.
waits_in_a_read() {
  local first second
  first=$(cat "/proc/$1/syscall" && grep ^voluntary_ctxt_switches "/proc/$1/status") || return 1
  second=$(cat "/proc/$1/syscall" && grep ^voluntary_ctxt_switches "/proc/$1/status") || return 1
  [ "${first%% *}" = 0 ] && [ "$first" = "$second" ]
}

# Runs the macro, presses Ctrl+C once it holds Shift (and, with `in_read` set, once it waits in
# the read that follows), and checks the player's end.
expect_ctrl_c_ends() {
  local case=$1 in_read=$2 macro=$3
  printf '%s' "$macro" >"$work/$case.mac"
  "$wrapper" "$prefix" "$player" --headless "-FILE=Z:${work//\//\\}\\$case.mac" \
    2>"$work/$case.trace" &
  local pid=$!
  for _ in $(seq 600); do
    grep -q "key down 0x10" "$work/$case.trace" && break
    sleep 0.1
  done
  if [ "$in_read" = 1 ]; then
    local seen=0
    for _ in $(seq 600); do
      waits_in_a_read "$pid" && { seen=1; break; }
      sleep 0.1
    done
    [ "$seen" = 1 ] || { echo "FAIL ($case): the player was never seen waiting in the read"; fail=1; }
  fi
  kill -INT "$pid"
  # A player that the request does not reach would wait for ever.
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL ($case): still running 30 s after Ctrl+C"
    kill -KILL "$pid"
    fail=1
  fi
  wait "$pid"
  local code=$?
  cat "$work/$case.trace"
  [ "$code" -eq 130 ] || { echo "FAIL ($case): exit code $code, expected 130"; fail=1; }
  grep -q "key up 0x10" "$work/$case.trace" ||
    { echo "FAIL ($case): the held Shift was not released"; fail=1; }
}

expect_ctrl_c_ends loop 0 $'KEY [SHIFT]++\r\n:loop\r\nGOTO :loop\r\n'

# The pipe's writer stays until its standard input ends, which is when this script ends.
pipe=wrenly-read-$$
mkfifo "$work/hold"
"$wrapper" "$prefix" "$probe" serve-pipe "$pipe" <"$work/hold" >"$work/serving" &
exec 3>"$work/hold"
for _ in $(seq 600); do
  grep -q serving "$work/serving" && break
  sleep 0.1
done
expect_ctrl_c_ends read_on_a_pipe 1 \
  $'DIM %s\r\nKEY [SHIFT]++\r\nOPEN \\\\.\\pipe\\'"$pipe"$' INPUT 1\r\nREAD 1 %s\r\n'
exit $fail
