#!/usr/bin/env bash
# On a real terminal (tmux, 80x25): F2 on line 28 opens Schedule SE with the business income of
# line 12; wages typed there change the tax, which Esc carries back to line 28 on the same line,
# and the report's AGI takes half of it. Under the default credit (1992 law) Schedule EIC names
# 1992 and 1992's limits; started with --eic 1991 it keeps the original schedule's 1991.
NAME=schedules_line_forms
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
mark_single_and_turn_to_income
for _ in $(seq 6); do send Enter; done # line 12
send 4 0 0 0 0 Enter
wait_for_text "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS"
send Escape
wait_for_text "12  Business income"
send NPage NPage
wait_for_text "28  Self-employment tax"
# 40,000 x 92.35% = 36,940 x 15.3% = 5,652 before the schedule is opened.
wait_at 68 9 "      5652"
for _ in $(seq 7); do send Down; done
send F2
wait_for_text "SCHEDULE SE (FORM 1040)"
expect_at 2 20 "5  Self-employment tax, to line 28................       5652"
# Wages of 50,000 leave 5,500 for social security: 682 + 1,071 = 1,753.
for _ in $(seq 5); do send Enter; done
send 5 0 0 0 0 Enter
wait_at 53 20 "      1753"
send Escape
wait_for_text "28  Self-employment tax"
wait_at 68 9 "      1753"
# AGI 40,000 - 877 (half of 1,753, rounded up).
send F1
wait_for_text "1992 FEDERAL INCOME TAX REPORT"
expect_at 2 6 "Adjusted Gross Income.....      39123"
send k
wait_for_gone "1992 FEDERAL INCOME TAX REPORT"
send Escape
wait_for_text "EXIT TO DOS?"
send y
wait_for_text "CHANGES NOT SAVED"
send y
sleep 0.3
send Enter
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"

# The default, 1992 law: Schedule EIC names 1992 and its limits, 22,370 and 11,840.
start_on_first_page
send NPage NPage NPage NPage NPage NPage
wait_for_text "45  Earned income credit"
send Enter Enter Enter
send F2
wait_for_text "SCHEDULE EIC"
expect_at 1 1 " SCHEDULE EIC                EARNED INCOME CREDIT                  1992 * 43"
expect_at 1 8 " * You MUST have worked and earned LESS than \$22,370,AND"
for _ in $(seq 3); do send NPage; done
wait_for_text "PART IV FIGURE YOUR EARNED INCOME CREDIT"
expect_at 1 19 " 10 Is line 9 \$11,840 or more?"
for _ in $(seq 2); do send NPage; done
wait_for_text "EXTRA CREDIT FOR CHILD BORN IN 1992"
send Escape
wait_for_text "45  Earned income credit"
send Escape
wait_for_text "EXIT TO DOS?"
send y
sleep 0.3
send Enter
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"

# With --eic 1991 the schedule keeps its own year and limits.
start_on_first_page --eic 1991
send NPage NPage NPage NPage NPage NPage
wait_for_text "45  Earned income credit"
send Enter Enter Enter
send F2
wait_for_text "EARNED INCOME CREDIT                  1991 * 43"
expect_at 1 8 " * You MUST have worked and earned LESS than \$21,250,AND"
echo "PASS ($NAME)"
