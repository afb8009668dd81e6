#!/usr/bin/env bash
# On a real terminal (tmux, 80x25): F2 on lines 8a, 9, 23a, the deductions heading and line 45
# opens Schedule B Part I, Part II, the IRA worksheet, Schedule A and Schedule EIC; an entry
# there changes the 1040 line it feeds and the report; Esc comes back to the same 1040 line.
NAME=schedules_f2
source "$(dirname "$0")/e2e_lib.bash"

cursor_at() { tmx display -p -t orvex '#{cursor_x} #{cursor_y}'; }
# Fails unless the cursor is at column COL, row ROW (from 1).
expect_cursor() {
  local want="$(($1 - 1)) $(($2 - 1))" i
  for i in $(seq 50); do
    [ "$(cursor_at)" = "$want" ] && return 0
    sleep 0.1
  done
  fail "cursor at $(cursor_at) (from 0), not at column $1, row $2"
}

start_on_first_page
mark_single_and_turn_to_income
send 9 0 0 0 Enter
wait_at 68 3 "      9000"

# Line 8a: Schedule B Part I. A payer of 500 interest.
send F2
wait_for_text "SCHEDULE B (FORM 1040) INTEREST AND DIVIDEND INCOME"
send B a n k Enter 5 0 0 Enter
send Escape
wait_for_text "8a  Taxable interest income"
wait_at 68 5 "       500"
expect_cursor 68 5

# Line 9: Schedule B Part II. 300 of dividends.
send Down Down
expect_cursor 68 8
send F2
wait_for_text "_______PART II DIVIDEND INCOME"
send F u n d Enter 3 0 0 Enter
send Escape
wait_at 68 8 "       300"
expect_cursor 68 8

send F1
wait_for_text "1992 FEDERAL INCOME TAX REPORT"
expect_at 42 21 "Taxable Interest Income..        500"
expect_at 42 22 "Taxable Dividend Income..        300"
expect_at 2 4 "Total Income..............       9800"
send k
wait_for_gone "1992 FEDERAL INCOME TAX REPORT"

# Line 23a: the IRA worksheet. A deduction of 1,000 typed on its second screen.
send NPage
wait_for_text "18  Rents, royalties"
for _ in $(seq 6); do send Enter; done
expect_cursor 54 15
send F2
wait_for_text "You can set up and make contributions to an IRA"
send NPage
wait_for_text "If you are covered by a retirement plan at work"
for _ in $(seq 6); do send Enter; done
send 1 0 0 0 Enter
send Escape
wait_for_text "23a Your IRA deduction"
wait_at 54 15 "      1000"
expect_cursor 54 15

# The deductions heading: Schedule A. Medical expenses of 5,000 less 7.5% of 8,800 (660).
send NPage
wait_for_text "DEDUCTIONS (Press F2"
send F2
wait_for_text "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS"
send 5 0 0 0 Enter
wait_for_text "ALLOWABLE DEDUCTION for medical"
expect_at 26 6 "      4340"
send k
wait_for_gone "ALLOWABLE DEDUCTION for medical"
send Escape
wait_for_text "DEDUCTIONS (Press F2"
expect_cursor 65 1

# Line 45: Schedule EIC. One child; wages 9,000 and AGI 8,800 give 17.6% of 9,000 held at 1,324
# (1992 law; no child born in 1992).
send NPage NPage
wait_for_text "45  Earned income credit"
send Enter Enter Enter
expect_cursor 68 7
send F2
wait_for_text "SCHEDULE EIC"
send NPage
wait_for_text "PART II Information About Your Two Youngest Qualifying Children"
send A n n Enter
send Escape
wait_for_text "45  Earned income credit"
wait_at 68 7 "      1324"
expect_cursor 68 7

send F1
wait_for_text "1992 FEDERAL INCOME TAX REPORT"
expect_at 2 6 "Adjusted Gross Income.....       8800"
expect_at 2 7 "Deductions................       4340"
expect_at 2 18 "Earned Income Credit......       1324"
expect_at 42 18 "Earned income credit: 1992 law"
expect_at 42 13 "Total Itemized Deductions       4340"
send k
wait_for_gone "1992 FEDERAL INCOME TAX REPORT"
send Escape
wait_for_text "EXIT TO DOS?"
send y
sleep 0.3
send Enter
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "PASS ($NAME)"
