#!/usr/bin/env bash
# The terminal is given back in its normal state however orvex ends: normally after the start
# screen, and on every signal that ends it (then with the status of the signal).
NAME=start_restore
source "$(dirname "$0")/e2e_lib.bash"

flag() { tmx display -p -t orvex "#{$1}"; }

# The process id of orvex: the child of the pane's shell.
orvex_pid() {
  ps -o pid=,comm= --ppid "$(flag pane_pid)" | awk '$2 ~ /orvex/ { print $1 }'
}

# While it runs the terminal is in raw mode on the alternate screen, with mouse reports (SGR).
start_orvex 80 25
wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
running=$(stty -a -F "$(pane_tty)")
grep -qE '(^| )-icanon( |;|$)' <<<"$running" || fail "line mode still on while orvex runs"
grep -qE '(^| )-echo( |;|$)' <<<"$running" || fail "echo still on while orvex runs"
[ "$(flag alternate_on)" = 1 ] || fail "orvex does not use the alternate screen"
[ "$(flag mouse_sgr_flag)" = 1 ] || fail "no SGR mouse reports while orvex runs"
[ "$(flag mouse_standard_flag)" = 1 ] || fail "no mouse press reports while orvex runs"
tmx send-keys -t orvex Enter
[ "$(orvex_status)" = 0 ] || fail "normal end: exit status $(cat "$WORK/status")"
expect_normal_modes "$(cat "$WORK/modes")" "normal end"
[ "$(flag alternate_on)" = 0 ] || fail "normal end: still on the alternate screen"
expect_input_modes_off "normal end"

# Signals, one of them while the cursor is hidden (terminal too small for the screen).
ulimit -c 0  # the signals that dump core must not leave one behind
for case in "TERM 143 80 25" "INT 130 80 25" "HUP 129 80 25" "TERM 143 60 20" "QUIT 131 80 25" \
  "ABRT 134 80 25" "SEGV 139 80 25" "BUS 135 80 25" "FPE 136 80 25" "USR1 138 80 25" \
  "USR2 140 80 25" "ALRM 142 80 25" "PIPE 141 80 25"; do
  read -r sig want width height <<<"$case"
  start_orvex "$width" "$height"
  if [ "$width" = 80 ]; then
    wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
  else
    wait_for_text "Please enlarge the terminal"
    [ "$(flag cursor_flag)" = 0 ] || fail "the cursor shows over the enlarge message"
  fi
  pid=$(orvex_pid)
  [ -n "$pid" ] || fail "SIG$sig: orvex process not found"
  kill -"$sig" "$pid"
  for i in $(seq 50); do [ -f "$WORK/status" ] && break; sleep 0.1; done
  [ -f "$WORK/status" ] || fail "SIG$sig: orvex did not end"
  [ "$(cat "$WORK/status")" = "$want" ] || fail "SIG$sig: exit status $(cat "$WORK/status")"
  expect_normal_modes "$(cat "$WORK/modes")" "SIG$sig"
  [ "$(flag alternate_on)" = 0 ] || fail "SIG$sig: still on the alternate screen"
  [ "$(flag cursor_flag)" = 1 ] || fail "SIG$sig: cursor left hidden"
  expect_input_modes_off "SIG$sig"
done

# --no-mouse, and ORVEX_NO_MOUSE set, leave the mouse to the terminal; the paste marks stay on.
for how in "--no-mouse" "ORVEX_NO_MOUSE=1"; do
  if [ "$how" = --no-mouse ]; then start_orvex 80 25 --no-mouse; else ENV_PREFIX=$how start_orvex 80 25; fi
  wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
  [ "$(flag mouse_any_flag)$(flag mouse_standard_flag)$(flag mouse_sgr_flag)" = 000 ] ||
    fail "$how: mouse reports asked for"
  tmx send-keys -t orvex Enter
  [ "$(orvex_status)" = 0 ] || fail "$how: exit status $(cat "$WORK/status")"
  expect_input_modes_off "$how"
done
echo "ok: terminal restored"
