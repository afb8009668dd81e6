#!/usr/bin/env bash
# Typing on a real terminal: an amount on page 3 line 7 comes back as whole dollars, right-
# justified, and the cursor moves on; a comma is refused with the notice; F2 on a line whose form
# is missing shows the not-included notice.
NAME=forms_entry
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
tmx send-keys -t orvex PPage NPage NPage
wait_for_text "7   Wages, salaries, tips, etc"
tmx send-keys -t orvex 1 5 0 0 . 6 Enter
wait_for_text "      1501"
expect_at 68 3 "      1501"
expect_at 1 25 " "
expect_at 60 25 "FILE:"

# Line 8a is current now: a comma that does not separate thousands is not a number.
tmx send-keys -t orvex 1 5 , 0 0 Enter
wait_for_text "Not a valid number."
expect_at 11 11 "Not a valid number."
tmx send-keys -t orvex Down
wait_for_gone "Not a valid number."
expect_at 68 5 "15,00"

# Line 13 (Schedule D) carries F2 to the not-included notice.
tmx send-keys -t orvex DC DC DC DC DC Down Down Down Down Down Down F2
wait_for_text "<  PRESS ANY KEY  >"
tmx send-keys -t orvex Enter
wait_for_gone "PRESS ANY KEY"
tmx send-keys -t orvex 9 Enter
wait_for_text "         9"
expect_at 68 16 "         9"

tmx send-keys -t orvex Escape Y
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: forms entry"
