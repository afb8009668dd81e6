#!/usr/bin/env bash
# Leaving on a real terminal: Esc asks "EXIT TO DOS?", N goes back to the same line, Esc Esc ends
# the program with status 0, the terminal is given back, and the exit screen's text stays in it.
NAME=forms_exit
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
tmx send-keys -t orvex Enter Enter Escape
wait_for_text "EXIT TO DOS?"
expect_at 3 4 "EXIT TO DOS?"
expect_at 1 2 "┌"
tmx send-keys -t orvex N
wait_for_gone "EXIT TO DOS?"
# Still running, on the same line: what is typed lands in the social security number's box.
tmx send-keys -t orvex Z
wait_at 69 4 "Z"
[ -f "$WORK/status" ] && fail "the program ended after N"

tmx send-keys -t orvex Escape
wait_for_text "EXIT TO DOS?"
tmx send-keys -t orvex Escape
wait_for_text "ORVEX desk-tools group"
tmx send-keys -t orvex Escape
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
expect_normal_modes "$(cat "$WORK/modes")" "after the exit screen"
# The exit screen's text is still readable in the terminal after the program has ended.
sleep 0.3
screen_text | grep -qF "ORVEX desk-tools group" || fail "the exit screen is gone from the terminal"
screen_text | grep -qF "└" || fail "the exit screen's box is gone from the terminal"
screen_text | grep -qF "EXIT TO DOS?" && fail "the exit question stayed on the terminal"
echo "ok: forms exit"
