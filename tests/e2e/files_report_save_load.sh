#!/usr/bin/env bash
# On a real terminal (tmux, 80x25): F1 on page 3 after entering wages shows the report with the
# right figures; F5, S, a name and Enter write NAME.tax of 2915 bytes and "FILE:" shows it; a
# second run loads the return from the list and shows the same entries.
NAME=files_report_save_load
source "$(dirname "$0")/e2e_lib.bash"

on_screen() { screen_text | grep -qF -- "$1"; }


# Leaves through the exit question and the exit screen; the program must end with status 0.
leave_program() {
  send Escape
  wait_for_text "EXIT TO DOS?"
  send y
  sleep 0.3
  send Enter
  [ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
}

# ---- first run: Single, wages of 50,000, the report, then save -----------------------------
start_on_first_page
mark_single_and_turn_to_income
send 5 0 0 0 0 Enter
wait_for_text "     50000"
send F1
wait_for_text "1992 FEDERAL INCOME TAX REPORT"
# 50,000 less the standard deduction of 3,600 leaves 46,400; the tax on its bracket midpoint
# 46,425 is 21,450 x 15% + 24,975 x 28% = 10,210.50, shown as 10,211.
expect_at 2 4 "Total Income..............      50000"
expect_at 2 6 "Adjusted Gross Income.....      50000"
expect_at 2 7 "Deductions................       3600"
expect_at 2 9 "Taxable Income............      46400"
expect_at 2 13 "INCOME TAX................      10211"
expect_at 42 15 "Your Standard Deduction..       3600"
expect_at 11 24 "<< PRESS ANY KEY TO EXIT (Press B for Business Report) >>"
send b
wait_for_gone "1992 FEDERAL INCOME TAX REPORT"
expect_at 1 3 "7   Wages, salaries, tips"
expect_at 68 3 "     50000"

send F5
wait_for_text "Load a file"
send S
wait_for_text "Name of file to save:"
send M Y R E T Enter
wait_for_text "FILE: MYRET.tax"
size=$(stat -c %s "$WORK/MYRET.tax" 2>/dev/null || echo none)
[ "$size" = 2915 ] || fail "MYRET.tax holds $size bytes, not 2915"
send NPage
wait_for_text "18  Rents, royalties"
expect_at 60 25 "FILE: MYRET.tax"
leave_program

# ---- second run: load it from the list -----------------------------------------------------
start_on_first_page
on_screen "MYRET" && fail "a new run already shows a file name"
send F5
wait_for_text "Load a file"
send L
wait_for_text "MYRET.tax"
send Enter
wait_for_text "FILE: MYRET.tax"
expect_at 1 15 "FILING STATUS"
expect_at 2 16 "[ x ] Single"
send NPage NPage
wait_for_text "7   Wages, salaries, tips"
expect_at 68 3 "     50000"
expect_at 60 25 "FILE: MYRET.tax"
leave_program
echo "PASS ($NAME)"
