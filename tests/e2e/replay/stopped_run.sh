#!/usr/bin/env bash
# usage: stopped_run.sh GAME WORK SCRIPT
# A headless run stopped by SIGTERM or Ctrl-C (SIGINT) still writes its recording and its last
# line, and exits as the shell counts a stop (128 + the signal); the recording plays back to the
# state the run was stopped in. Both a run without an end and a script's long wait are stopped.
set -uo pipefail
game=$1 work=$2 script=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

stop() {  # NAME SIGNAL CODE ARGS...
  local name=$1 signal=$2 code=$3
  shift 3
  "$game" --headless --data-dir "$work/$name-data" --record "$work/$name.replay" --log "$work/$name.log" "$@" \
    > "$work/$name.out" 2> "$work/$name.err" &
  local pid=$!
  # The log opens once the handlers are in place; half a second later the run is under way.
  for _ in $(seq 600); do [ -e "$work/$name.log" ] && break; sleep 0.1; done
  sleep 0.5
  kill "-$signal" "$pid"
  wait "$pid"
  local got=$?
  [ "$got" = "$code" ] || fail "$name: exit $got, expected $code; $(cat "$work/$name.err")"
  grep -q "^grimhaul: [0-9]* frames, .* at the end; " "$work/$name.out" || fail "$name: no last line: $(cat "$work/$name.out")"
  grep -q "stopped by signal" "$work/$name.err" || fail "$name: the stop is not said: $(cat "$work/$name.err")"
  "$game" --headless --replay "$work/$name.replay" > "$work/$name.played" 2>&1 ||
    fail "$name: the recording does not play to its end: $(cat "$work/$name.played")"
  frames=$(sed -n 's/^grimhaul: \([0-9]*\) frames.*/\1/p' "$work/$name.out")
  grep -q "^grimhaul: $frames frames" "$work/$name.played" || fail "$name: played $(cat "$work/$name.played"), ran $frames"
  echo "$name: stopped after $frames frames, exit $got, recording played back"
}

stop until_stopped TERM 143
stop script_wait INT 130 --script "$script"
