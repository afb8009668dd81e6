#!/usr/bin/env bash
# Unsaved changes on a real terminal: the asterisk after "FILE:", the second exit question, Ctrl-C
# asking the exit question, and a terminal shrunk below the screen that waits instead of quitting
# and gives the page back as it was once enlarged.
NAME=forms_unsaved
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
expect_at 60 25 "FILE:"
screen_text | sed -n 25p | grep -qF '*' && fail "an asterisk with nothing typed"
tmx send-keys -t orvex A Enter
wait_at 60 25 "FILE: *"

# Esc, yes: the second question; no goes back to the page as it was.
tmx send-keys -t orvex Escape
wait_for_text "EXIT TO DOS?"
tmx send-keys -t orvex y
wait_for_text "CHANGES NOT SAVED - LEAVE ANYWAY? (Y/N)"
expect_at 3 4 "CHANGES NOT SAVED - LEAVE ANYWAY? (Y/N)"
tmx send-keys -t orvex n
wait_for_gone "LEAVE ANYWAY?"
[ -f "$WORK/status" ] && fail "the program ended after N"
expect_at 22 4 "A"
# Still on the line where Esc was pressed: the last name's box.
tmx send-keys -t orvex Z
wait_at 46 4 "Z"

# Ctrl-C asks the exit question too; yes twice leaves.
tmx send-keys -t orvex C-c
wait_for_text "EXIT TO DOS?"
tmx send-keys -t orvex y
wait_for_text "LEAVE ANYWAY?"
tmx send-keys -t orvex y
wait_for_text "Copy it freely"
tmx send-keys -t orvex Enter
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"

# Shrunk with unsaved changes: the message says so, and Esc, q and Ctrl-C do not end orvex.
start_on_first_page
tmx send-keys -t orvex A Enter
wait_at 60 25 "FILE: *"
before=$(screen_text)
tmx resize-window -t orvex -x 70 -y 20
wait_for_text "Please enlarge the terminal to 80x25 (it is 70x20)."
wait_for_text "The return has unsaved changes."
screen_text | grep -qF "Press Esc to quit." && fail "the message offers to quit"
tmx send-keys -t orvex Escape q C-c
sleep 0.5
[ -f "$WORK/status" ] && fail "a key ended the program with unsaved changes"
tmx resize-window -t orvex -x 80 -y 25
wait_for_gone "enlarge"
[ "$(screen_text)" = "$before" ] || fail "the page did not come back as it was"
# And it goes on working where it was.
tmx send-keys -t orvex Z
wait_at 46 4 "Z"
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: unsaved changes"
