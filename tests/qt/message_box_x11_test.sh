#!/usr/bin/env bash
# Message boxes of a real one-shot `wrenly` run on a private X server, found by their caption,
# checked to have taken the focus, and answered with xdotool keys; under jwm and on bare Xvfb.
# Usage: message_box_x11_test.sh BIN_DIR   (BIN_DIR holds wrenly and libwrenly_qt.so)
set -euo pipefail

bin=$(cd "$1" && pwd)
caption='Wrenly V0.74a'
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -z "${KEEP_WORK:-}" ] || import -window root "$work/fail.png" 2>/dev/null || true
  exit 1
}

export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Xvfb picks a free display and names it on a descriptor.
start_x_server() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
}

start_window_manager() {
  cat >"$work/jwmrc" <<'JWM'
<?xml version="1.0"?>
<JWM><Tray x="0" y="-1" height="28" autohide="off"><Dock/></Tray><FocusModel>click</FocusModel></JWM>
JWM
  jwm -f "$work/jwmrc" >"$work/jwm.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.05
  done
  fail "jwm did not start"
}

# The id of the one visible box with the caption, waiting for it up to 10 s; a box already
# answered may take a moment to go and is not the one sought.
box_answered=
find_box() {
  local ids
  for _ in $(seq 200); do
    ids=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | grep -vx "${box_answered:-x}" || true)
    if [ -n "$ids" ]; then
      [ "$(wc -l <<<"$ids")" -eq 1 ] || fail "more than one box: $ids"
      echo "$ids"
      return
    fi
    sleep 0.05
  done
  fail "no box \"$caption\" appeared"
}

# The window with the keyboard focus: the active window under a window manager, else X's focus.
focused_window() {
  if [ "$wm" = jwm ]; then
    xdotool getactivewindow 2>/dev/null || true
  else
    xdotool getwindowfocus -f 2>/dev/null || true
  fi
}

# The box asks for the focus itself (MB_SETFOREGROUND); keys go to whatever has it.
answer_box() {
  local key=$1 box
  box=$(find_box)
  for _ in $(seq 60); do
    [ "$(focused_window)" = "$box" ] && break
    sleep 0.05
  done
  [ "$(focused_window)" = "$box" ] || fail "box $box did not take the focus ($(focused_window) has it)"
  if [ "$wm" = jwm ]; then
    xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "box $box is not kept on top"
  fi
  # shellcheck disable=SC2086  # a key list such as "Tab Return"
  xdotool key --delay 30 $key
  box_answered=$box
}

# Escape on a Yes/No box does nothing, as on Windows: the same box stays.
escape_is_refused() {
  local box
  box=$(find_box)
  answer_box Escape
  sleep 0.3
  [ "$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null || true)" = "$box" ] ||
    fail "Escape closed a Yes/No box"
  box_answered=
}

wait_exit() {
  local pid=$1 expected=$2 status=0
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "wrenly still runs (a box nobody expected?)"
  fi
  wait "$pid" || status=$?
  [ "$status" -eq "$expected" ] || fail "exit code $status, expected $expected"
}

# An unknown command gives the "Err：" box and the Yes/No question; MESSAGE asks Yes/No/Cancel and
# the macro ends quietly only on CANCEL. Escape answers boxes here, so it is not the break key.
printf 'SETBREAKKEY "[F12]"\r\nFOO bar\r\nMESSAGE %%0 "テストです"\r\nIF (= %%0 "CANCEL") THEN\r\n  END\r\nENDIF\r\nBAR\r\n' |
  iconv -f UTF-8 -t CP932 >"$work/boxes.mac"

run_wrenly() {
  "$bin/wrenly" -FILE="$work/boxes.mac" >"$work/wrenly.log" 2>&1 &
  wrenly_pid=$!
}

check_desktop() {
  # Continue, refuse Escape on the question, then cancel the MESSAGE box: exit code 0.
  run_wrenly
  answer_box Return
  escape_is_refused
  answer_box Return
  answer_box Escape
  wait_exit "$wrenly_pid" 0

  # Decline to continue (Tab moves to No): exit code 1 and no MESSAGE box.
  run_wrenly
  answer_box Return
  answer_box "Tab Return"
  wait_exit "$wrenly_pid" 1
}

[ -n "$(fc-list ':lang=ja' family)" ] || fail "no font with Japanese glyphs (fonts-ipafont-gothic)"

start_x_server
wm=none
check_desktop
echo "ok: message boxes on bare Xvfb"

start_window_manager
wm=jwm
check_desktop
echo "ok: message boxes under jwm"
