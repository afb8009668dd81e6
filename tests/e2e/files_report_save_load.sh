#!/usr/bin/env bash
# On a real terminal (tmux, 80x25): F1 on page 3 after entering wages shows the report with the
# right figures; F5, S, a name and Enter write NAME.tax of 2915 bytes and "FILE:" shows it; a
# second run loads the return from the list and shows the same entries.
set -euo pipefail

bin=$(realpath "$1")
work=$(mktemp -d)
sock="orvex-files-$$"
cleanup() {
  tmux -L "$sock" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "----- screen -----"
  screen || true
  exit 1
}
screen() { tmux -L "$sock" capture-pane -p -t orvex; }
send() { tmux -L "$sock" send-keys -t orvex "$@"; }
# Waits until the screen shows the text (fixed string), at most about five seconds.
wait_for() {
  for _ in $(seq 1 100); do
    if screen 2>/dev/null | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  fail "the screen never showed: $1"
}
running() { tmux -L "$sock" has-session -t orvex 2>/dev/null; }
start() {
  tmux -L "$sock" -f /dev/null new-session -d -s orvex -x 80 -y 25 -c "$work" "$bin" \; \
    set-option -s escape-time 0
  # The start screen: any key closes it and page 1 comes up.
  sleep 0.3
  send Space
  wait_for "1992 ESTIMATED TAX CALCULATOR"
}
leave() {
  send Escape
  wait_for "EXIT TO DOS?"
  send y
  sleep 0.3
  send Space
  for _ in $(seq 1 100); do
    running || return 0
    sleep 0.05
  done
  fail "the program did not end"
}

# ---- first run: Single, wages 50,000, the report, then save -------------------------------
start
for _ in $(seq 1 12); do send Enter; done # to the Single box (field 15 of page 1)
send x
send PageDown PageDown
wait_for "7   Wages, salaries, tips"
send 50000 Enter
wait_for "     50000"
send F1
wait_for "1992 FEDERAL INCOME TAX REPORT"
# Single: 50,000 less the standard deduction of 3,600 is 46,400; the tax on the bracket
# midpoint 46,425 is 3,217.50 + 24,975 x 28% = 10,210.50, shown as 10,211.
screen | grep -qF "Total Income..............      50000" || fail "total income"
screen | grep -qF "Adjusted Gross Income.....      50000" || fail "adjusted gross income"
screen | grep -qF "Deductions................       3600" || fail "deductions"
screen | grep -qF "Taxable Income............      46400" || fail "taxable income"
screen | grep -qF "INCOME TAX................      10211" || fail "income tax"
screen | grep -qF "<< PRESS ANY KEY TO EXIT (Press B for Business Report) >>" || fail "bottom bar"
send b
wait_for "7   Wages, salaries, tips"
screen | grep -qF "1992 FEDERAL INCOME TAX REPORT" && fail "the report stayed up"

send F5
wait_for "Load a file"
send S
wait_for "Name of file to save:"
send MYRET Enter
wait_for "FILE: MYRET.tax"
size=$(stat -c %s "$work/MYRET.tax" 2>/dev/null || echo none)
[ "$size" = 2915 ] || fail "MYRET.tax holds $size bytes, not 2915"
leave

# ---- second run: load it from the list ----------------------------------------------------
start
screen | grep -qF "MYRET" && fail "a new run already names the file"
send F5
wait_for "Load a file"
send L
wait_for "MYRET.tax"
send Enter
wait_for "FILE: MYRET.tax"
send PageDown PageDown
wait_for "7   Wages, salaries, tips"
screen | grep -E "^7   Wages, salaries, tips, etc\.+ +50000" >/dev/null || fail "wages after loading"
send PageUp PageUp
wait_for "1992 ESTIMATED TAX CALCULATOR"
screen | grep -qE "\[ x \] Single" || fail "the Single box after loading"
leave
echo "PASS"
