#!/usr/bin/env bash
# Leaving on a real terminal: Esc asks "EXIT TO DOS?", N goes back to the same line, Esc Esc ends
# the program with status 0, the terminal is given back, and the exit screen stays in it as it
# looked, its title bar included.
NAME=forms_exit
source "$(dirname "$0")/e2e_lib.bash"

start_on_first_page
tmx send-keys -t orvex Enter Enter Escape
wait_for_text "EXIT TO DOS?"
expect_at 3 4 "EXIT TO DOS?"
expect_at 1 2 "┌"
tmx send-keys -t orvex N
wait_for_gone "EXIT TO DOS?"
# Still running, on the same line: what is typed lands in the social security number's box.
tmx send-keys -t orvex Z
wait_at 69 4 "Z"
[ -f "$WORK/status" ] && fail "the program ended after N"

tmx send-keys -t orvex Escape
wait_for_text "EXIT TO DOS?"
tmx send-keys -t orvex Escape
# The Z typed is not saved: a second question, answered yes.
wait_for_text "CHANGES NOT SAVED - LEAVE ANYWAY? (Y/N)"
tmx send-keys -t orvex y
wait_for_text "ORVEX desk-tools group"
tmx send-keys -t orvex Escape
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
expect_normal_modes "$(cat "$WORK/modes")" "after the exit screen"
# The exit screen's text is still readable in the terminal after the program has ended.
sleep 0.3
screen_text | grep -qF "ORVEX desk-tools group" || fail "the exit screen is gone from the terminal"
screen_text | grep -qF "└" || fail "the exit screen's box is gone from the terminal"
screen_text | grep -qF "EXIT TO DOS?" && fail "the exit question stayed on the terminal"

# The title bar stays as it looked: the full width of the top row, in the attribute (tmux's own
# sequence for it) the bar was drawn with.
expect_title_bar() {
  local bar plain
  bar=$(tmx capture-pane -p -e -N -t orvex | sed -n 1p)
  [[ "$bar" == *"$1"*"A program of the ORVEX desk-tools group"* ]] ||
    fail "$2: the title bar lost its attribute: $(printf '%q' "$bar")"
  plain=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$bar")
  [ "${#plain}" -ge 80 ] || fail "$2: the title bar is ${#plain} columns wide, not 80"
}
expect_title_bar $'\e[47m' "colour"

# In black and white the bar is reverse video.
start_on_first_page B
tmx send-keys -t orvex Escape
wait_for_text "EXIT TO DOS?"
tmx send-keys -t orvex y
wait_for_text "Copy it freely"
tmx send-keys -t orvex Enter
[ "$(orvex_status)" = 0 ] || fail "black and white: exit status $(cat "$WORK/status")"
expect_title_bar $'\e[7m' "black and white"
echo "ok: forms exit"
