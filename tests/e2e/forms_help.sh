#!/usr/bin/env bash
# F3 on a real terminal: on page 3 line 7, with half an amount typed, F3 opens the line's help in
# a box drawn over the page; Esc closes it and the page is back as it was, the typed digits
# still there to be finished. Alt+3 opens it too, and F3 closes it again.
NAME=forms_help
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
expect_at 3 25 "<F1>Report   <F2>Form   <F3>Help   <F5>Menu   <ESC>Exit"
tmx send-keys -t orvex NPage NPage
wait_for_text "7   Wages, salaries, tips, etc"
tmx send-keys -t orvex 4 5
wait_at 68 3 "45"
before=$(screen_text)

tmx send-keys -t orvex F3
wait_for_text "7  Wages, salaries, tips, etc."
wait_for_text "<ESC> or <F3> closes this window"
screen_text | grep -qF "Form W-2" || fail "no W-2 in the help"
screen_text | grep -qF "┌" || fail "no box drawn around the help"
tmx send-keys -t orvex Escape
wait_for_gone "closes this window"
[ "$(screen_text)" = "$before" ] || fail "the page changed under the help window"

tmx send-keys -t orvex M-3
wait_for_text "<ESC> or <F3> closes this window"
tmx send-keys -t orvex F3
wait_for_gone "closes this window"
tmx send-keys -t orvex 0 0 0 Enter
wait_for_text "     45000"
expect_at 68 3 "     45000"

[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: forms help"
