#!/usr/bin/env bash
# PgDn and PgUp on a real terminal turn the 1040 around its ring of seven pages, and a page is
# always entered at its first line.
NAME=forms_ring
source "$(dirname "$0")/e2e_lib.bash"

titles=("1992 ESTIMATED TAX CALCULATOR" "EXEMPTIONS" "INCOME" "18  Rents, royalties"
  "DEDUCTIONS (Press F2" "ADDITIONAL TAXES" "PAYMENTS")

start_orvex 80 25
wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
tmx send-keys -t orvex Enter
wait_for_text "${titles[0]}"
for i in 1 2 3 4 5 6 0; do
  tmx send-keys -t orvex NPage
  wait_for_text "${titles[$i]}"
done
# Back on page 1; PgUp there stays on page 1.
tmx send-keys -t orvex PPage
sleep 0.3
screen_text | grep -qF "${titles[0]}" || fail "PgUp on page 1 left page 1"
# Backwards from page 7 to page 3: each page at its first line.
for i in 1 2 3 4 5 6; do tmx send-keys -t orvex NPage; done
wait_for_text "${titles[6]}"
for i in 5 4 3 2; do
  tmx send-keys -t orvex PPage
  wait_for_text "${titles[$i]}"
done
tmx send-keys -t orvex 4 2 Enter
wait_for_text "        42"
expect_at 68 3 "        42"

tmx send-keys -t orvex Escape Y
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: forms ring"
