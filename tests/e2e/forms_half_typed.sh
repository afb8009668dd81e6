#!/usr/bin/env bash
# Text typed into a box and not yet left is an unsaved change on a real terminal: shrunk below
# the screen, the message says so first (before anything else on a narrow terminal), Esc, q and
# Ctrl-C do not end orvex, and once enlarged the box holds the text and editing goes on. Typed
# and rubbed out, it is no change, and Esc quits from the message.
NAME=forms_half_typed
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
tmx send-keys -t orvex J O H N
wait_at 22 4 "JOHN"
# Not yet a change of the return: no asterisk while the box is being typed in.
screen_text | sed -n 25p | grep -qF '*' && fail "an asterisk before the box was left"
tmx resize-window -t orvex -x 70 -y 20
wait_for_text "The return has unsaved changes."
wait_for_text "Please enlarge the terminal to 80x25 (it is 70x20)."
screen_text | grep -qF "Press Esc to quit." && fail "the message offers to quit"
tmx send-keys -t orvex Escape
tmx send-keys -t orvex q
tmx send-keys -t orvex C-c
sleep 0.5
[ -f "$WORK/status" ] && fail "a key ended the program with typed text pending"

# Narrow and low: the unsaved changes come first, whatever is cut off.
tmx resize-window -t orvex -x 20 -y 10
wait_for_text "(it is 20x10)."
first=$(screen_text | grep -v '^ *$' | head -2 | sed 's/^ *//' | tr '\n' ' ')
[ "$first" = "The return has unsaved changes. " ] || fail "the narrow message begins \"$first\""
tmx resize-window -t orvex -x 40 -y 2
wait_for_text "The return has unsaved changes."
tmx send-keys -t orvex Escape
sleep 0.3
[ -f "$WORK/status" ] && fail "Esc on the low terminal ended the program"

tmx resize-window -t orvex -x 80 -y 25
wait_for_gone "enlarge"
expect_at 22 4 "JOHN"
# Still in the box, with the cursor after the text: the keys pressed meanwhile did nothing.
tmx send-keys -t orvex X Enter
wait_at 22 4 "JOHNX"
wait_at 60 25 "FILE: *"
leave_unsaved
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"

# Typed and rubbed out: nothing pending, and Esc quits from the message.
start_on_first_page
tmx send-keys -t orvex J O BSpace BSpace
sleep 0.3
tmx resize-window -t orvex -x 70 -y 20
wait_for_text "Press Esc to quit."
screen_text | grep -qF "unsaved" && fail "rubbed-out text counted as a change"
tmx send-keys -t orvex Escape
for i in $(seq 50); do [ -f "$WORK/status" ] && break; sleep 0.1; done
[ "$(cat "$WORK/status" 2>/dev/null)" = 1 ] || fail "Esc: exit status $(cat "$WORK/status")"
echo "ok: half-typed text"
