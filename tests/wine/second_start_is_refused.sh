#!/bin/bash
# While a resident player holds the instance mutex, every other start of the player is refused
# with its box and exit code 0, a one-shot run included. A probe holds the mutex for the test.
#   second_start_is_refused.sh WRAPPER PREFIX PLAYER PROBE
set -u
wrapper=$1 prefix=$2 player=$3 probe=$4
work=$(mktemp -d)
exec 3> >(exec "$wrapper" "$prefix" "$probe" hold-lock "wrenly /tsr" >"$work/probe")
trap 'exec 3>&-; wait; rm -rf "$work"' EXIT
for _ in $(seq 600); do
  grep -q held "$work/probe" && break
  sleep 0.1
done
printf 'KEY a\r\n' >"$work/a.mac"
# The player gets no copy of the probe's pipe: a Wine service it starts would outlive it holding
# that pipe open, and the probe would never see its end.
"$wrapper" "$prefix" "$player" --headless --answers=ok "-FILE=Z:${work//\//\\}\\a.mac" \
  2>"$work/trace" 3>&-
code=$?
cat "$work/trace"
fail=0
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code, expected 0"; fail=1; }
grep -q '^box "wrenly" 0x10000 "既に常駐しています" -> ok$' "$work/trace" ||
  { echo "FAIL: no refusal box"; fail=1; }
grep -q '^key ' "$work/trace" && { echo "FAIL: the refused player ran the macro"; fail=1; }
exit $fail
