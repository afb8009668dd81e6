#!/usr/bin/env bash
# A yes-and-no pair marked both ways on a real terminal: the notice names the question, the page
# keys still work from the pair's own boxes, and leaving a field elsewhere brings the cursor back
# to the pair's first box, where clearing it lets the user go on.
NAME=forms_pair
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
# Page 1: eight lines down to the taxpayer's election YES box.
tmx send-keys -t orvex Enter Enter Enter Enter Enter Enter Enter Enter x Enter x Enter
wait_for_text "You entered yes AND no"
screen_text | grep -qF "Presidential Election Campaign: you" || fail "the notice names no question"
tmx send-keys -t orvex k
wait_for_gone "You entered yes AND no"
# From the NO box, PgDn: the notice, then page 2.
tmx send-keys -t orvex PageDown
wait_for_text "You entered yes AND no"
tmx send-keys -t orvex k
wait_for_text "EXEMPTIONS"
# Leaving a field on page 2: the notice, then back on page 1 at the YES box.
tmx send-keys -t orvex Enter
wait_for_text "You entered yes AND no"
tmx send-keys -t orvex k
wait_for_text "1992 ESTIMATED TAX CALCULATOR"
# Cleared there, the cursor moves on; the pages turn again.
tmx send-keys -t orvex Space Enter PageDown
wait_for_text "EXEMPTIONS"
screen_text | grep -qF "You entered yes AND no" && fail "the notice came again"
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: yes-and-no pair"
