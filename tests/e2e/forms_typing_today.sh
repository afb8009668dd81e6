#!/usr/bin/env bash
# Habits of today's terminal programs in a real terminal: mouse clicks (SGR reports as the
# terminal sends them) on a field, on a key of the status row and on a menu item, the wheel, a
# bracketed paste of a column of amounts and of a paste holding an Esc, Tab, Shift-Tab, Ctrl-U
# and Alt+U; under a terminal description that knows the SGR mouse and under one that does not.
NAME=forms_typing_today
source "$(dirname "$0")/e2e_lib.bash"

# A press and release of the first button on column $1, row $2; the wheel turned down.
click() { send -l $'\e[<0;'"$1;$2"'M' $'\e[<0;'"$1;$2"'m'; }
wheel_down() { send -l $'\e[<65;40;12M'; }
paste_text() {
  tmx set-buffer -b p "$1"
  tmx paste-buffer -p -b p -t orvex
}

for term in xterm-256color screen; do
  ENV_PREFIX="TERM=$term" start_on_first_page

  # A click on the Single box goes there.
  click 4 16
  send x
  wait_at 3 16 " x " || fail "$term: the click on the Single box did not go there"

  # A click on <F5>Menu opens the file menu; one on "Save a file" chooses it.
  click 40 25
  wait_for_text "Load a file"
  click 4 3
  wait_for_text "Name of file to save:"
  send Escape
  wait_for_gone "Name of file to save:"
  send Escape
  wait_for_gone "Load a file"

  # The wheel turns the pages: the income page, two pages on.
  wheel_down
  wait_for_text "EXEMPTIONS"
  wheel_down
  wait_for_text "7   Wages, salaries, tips"

  # A column of three amounts pasted fills lines 7, 8a and 8b.
  paste_text $'1234\n5000\n77\n'
  wait_at 68 3 "      1234"
  wait_at 68 5 "      5000"
  screen_at 1 7 80 | grep -qE "b  Tax-exempt interest income\.+ +77" ||
    fail "$term: line 8b does not hold 77: $(screen_at 1 7 80)"

  # Line 9 is current: an Esc inside a paste does nothing (no exit question), the rest is typed.
  paste_text $'12\e34\n'
  wait_at 68 8 "      1234"
  screen_text | grep -qF "EXIT TO DOS?" && fail "$term: a pasted Esc acted as the Esc key"

  # Line 10: Tab leaves it as Enter does, Shift-Tab comes back; Ctrl-U empties it; Alt+U gives
  # back what it held before that.
  send 5 Tab
  wait_at 68 10 "         5"
  send BTab C-u Tab 1
  wait_at 68 12 "1"  # on line 11 now: line 10 was left empty
  [ -z "$(screen_at 68 10 10 | tr -d ' ')" ] || fail "$term: Ctrl-U left $(screen_at 68 10 10)"
  send BSpace
  send BTab M-u
  wait_at 68 10 "         5"
  send Tab 9 Enter
  wait_at 68 12 "         9" || fail "$term: Tab did not move on to line 11"

  # A click on a field of this page, from line 13: line 8a, typed over.
  click 70 5
  send 6 0 0 Enter
  wait_at 68 5 "       600"

  [ "$(orvex_status)" = 0 ] || fail "$term: exit status $(cat "$WORK/status")"
  expect_input_modes_off "$term"
done
echo "ok: typing as today"
