#!/usr/bin/env bash
# The start screen on a real 80x25 terminal: the box and its texts at their places, Ctrl-L
# repaints it, and one key (Enter, an arrow, a function key, Alt+1) closes it without leaving
# anything behind.
NAME=start_screen
source "$(dirname "$0")/e2e_lib.bash"

h66=$(printf '─%.0s' $(seq 66))
blank66=$(printf ' %.0s' $(seq 66))

start_orvex 80 25
wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"

# The window's border on the screen edges, the box at window column 5 from window row 2.
expect_at 1 1 "┌"
expect_at 80 1 "┐"
expect_at 1 25 "└"
expect_at 80 25 "┘"
expect_at 6 3 "┌${h66}┐"
expect_at 6 4 "│  Thank you for trying ORVEX.  This program will allow you to     │"
expect_at 6 5 "│${blank66}│"
expect_at 6 6 "│  calculate an estimate of your 1040 federal tax return for 1992  │"
expect_at 6 8 "│  to assist you in tax planning and estimating quarterly payments.│"
expect_at 6 10 "├${h66}┤"
for row in 11 12 13 14 15 16 17; do expect_at 6 "$row" "│${blank66}│"; done
expect_at 6 18 "│"
expect_at 73 18 "│"
screen_at 7 18 66 | grep -q '[A-Za-z]' || fail "the maker's line is empty"
expect_at 6 19 "├${h66}┤"
expect_at 6 20 "│${blank66}│"
expect_at 6 21 "│                 << PRESS ANY KEY TO CONTINUE >>                  │"
expect_at 6 22 "└${h66}┘"
expect_at 2 23 "                                                                              "

# Ctrl-L repaints the terminal (here after something else wrote over the screen) and does not
# reach the program: the start screen stays.
printf '\033[5;10HSCRIBBLE' >"$(pane_tty)"
wait_for_text "SCRIBBLE"
tmx send-keys -t orvex C-l
wait_for_gone "SCRIBBLE"
expect_at 6 5 "│${blank66}│"
[ ! -f "$WORK/status" ] || fail "Ctrl-L ended the start screen"
screen_text | grep -qF "<< PRESS ANY KEY TO CONTINUE >>" || fail "Ctrl-L closed the start screen"

tmx send-keys -t orvex Enter
wait_for_gone "PRESS ANY KEY"
[ "$(orvex_status)" = 0 ] || fail "Enter: exit status $(cat "$WORK/status")"

# Each closing key is consumed whole: nothing of it is left for whatever reads next.
for k in Enter Up F1 M-1 PPage; do
  start_orvex 80 25
  wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
  tmx send-keys -t orvex "$k"
  wait_for_gone "PRESS ANY KEY"
  [ "$(orvex_status)" = 0 ] || fail "$k: exit status $(cat "$WORK/status")"
  [ -z "$(tr -d ' \n' <"$WORK/leftover")" ] || fail "$k left input behind: $(cat "$WORK/leftover")"
done
# Esc answers at once, not after the terminal library's usual second of waiting for the rest
# of an escape sequence.
start_orvex 80 25
wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
t0=$(date +%s%N)
tmx send-keys -t orvex Escape
wait_for_gone "PRESS ANY KEY"
ms=$((($(date +%s%N) - t0) / 1000000))
[ "$ms" -lt 700 ] || fail "Esc took $ms ms to close the start screen"
[ "$(orvex_status)" = 0 ] || fail "Esc: exit status $(cat "$WORK/status")"
[ -z "$(tr -d ' \n' <"$WORK/leftover")" ] || fail "Esc left input behind: $(cat "$WORK/leftover")"

# Without a UTF-8 locale the lines come from the terminal's own line-drawing set (which
# capture-pane shows by its selector letters: l k m j corners, q horizontal, x vertical).
q66=$(printf 'q%.0s' $(seq 66))
ENV_PREFIX="LC_ALL=C LANG=C" start_orvex 80 25
wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
expect_at 6 3 "l${q66}k"
expect_at 6 4 "x  Thank you for trying ORVEX."
expect_at 6 10 "t${q66}u"
expect_at 6 22 "m${q66}j"
tmx send-keys -t orvex Enter
[ "$(orvex_status)" = 0 ] || fail "C locale: exit status $(cat "$WORK/status")"
echo "ok: start screen"
