#!/usr/bin/env bash
# On a real terminal (tmux, 80x25): in the report, Down moves the highlight to a figure and Enter
# opens its explanation in a framed window; Down and Enter open a term's own explanation over it,
# Esc goes back one step at a time, and any other key then leaves the report as before.
NAME=report_explain
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
mark_single_and_turn_to_income
send 5 0 0 0 0 Enter
wait_for_text "     50000"
send F1
wait_for_text "1992 FEDERAL INCOME TAX REPORT"

# The sixth figure: taxable income, 50,000 less the standard deduction of 3,600 (no exemption
# box was marked).
for _ in $(seq 6); do send Down; done
send Enter
wait_at 3 3 "Taxable Income"
expect_at 73 3 "46,400"
wait_for_text "Up/Down: a figure  Enter: its explanation  Esc: back"
screen_text | grep -qF "  + Adjusted Gross Income" || fail "no term Adjusted Gross Income: $(screen_text)"
screen_text | grep -qF "  - Deductions" || fail "no term Deductions: $(screen_text)"

# Its first figure term, the adjusted gross income, explained in turn.
send Down Enter
wait_at 3 3 "Adjusted Gross Income"
screen_text | grep -qF "  + Total Income" || fail "no term Total Income: $(screen_text)"

send Escape
wait_at 3 3 "Taxable Income"
send Escape
wait_for_gone "Up/Down: a figure"
expect_at 2 9 "Taxable Income............      46400"
send b
wait_for_gone "1992 FEDERAL INCOME TAX REPORT"
expect_at 1 3 "7   Wages, salaries, tips"

send Escape
wait_for_text "EXIT TO DOS?"
send y
sleep 0.3
send Enter
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "PASS ($NAME)"
