#!/usr/bin/env bash
# A terminal smaller than the screen shows a short message until it is made large enough; then
# the start screen appears and works. A larger terminal shows the screen in its top-left corner.
NAME=start_small
source "$(dirname "$0")/e2e_lib.bash"

start_orvex 70 20
wait_for_text "Please enlarge the terminal to 80x25"
# Keys typed meanwhile act on nothing.
tmx send-keys -t orvex Enter
sleep 0.3
[ ! -f "$WORK/status" ] || fail "a key closed the start screen while it could not be seen"
screen_text | grep -qF "Please enlarge the terminal to 80x25" || fail "the message went away"

tmx resize-window -t orvex -x 80 -y 25
wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
expect_at 1 1 "┌"
expect_at 80 25 "┘"
expect_at 6 4 "│  Thank you for trying ORVEX."
screen_text | grep -qF "enlarge" && fail "the enlarge message is still on the screen"

tmx resize-window -t orvex -x 100 -y 30
sleep 0.3
expect_at 6 21 "│                 << PRESS ANY KEY TO CONTINUE >>"
# Beyond the screen the terminal stays blank (capture-pane drops trailing blanks).
expect_at 80 1 "┐"
[ -z "$(screen_at 81 1 20 | tr -d ' ')" ] || fail "text right of the screen"
[ -z "$(screen_at 1 27 100 | tr -d ' ')" ] || fail "text below the screen"

tmx send-keys -t orvex Enter
wait_for_gone "PRESS ANY KEY"
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"

# The message says how large the terminal is and that Esc quits; Esc, q and Ctrl-C end orvex
# with status 1 and the terminal given back.
for k in Escape q C-c; do
  start_orvex 80 24
  wait_for_text "Please enlarge the terminal to 80x25 (it is 80x24)."
  wait_for_text "Press Esc to quit."
  tmx send-keys -t orvex "$k"
  for i in $(seq 50); do [ -f "$WORK/status" ] && break; sleep 0.1; done
  [ "$(cat "$WORK/status" 2>/dev/null)" = 1 ] || fail "$k: exit status $(cat "$WORK/status")"
  expect_normal_modes "$(cat "$WORK/modes")" "$k on the enlarge message"
  [ "$(tmx display -p -t orvex '#{alternate_on}')" = 0 ] || fail "$k: still on the alternate screen"
done
echo "ok: small terminal"
