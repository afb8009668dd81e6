#!/usr/bin/env bash
# Ctrl-Z suspends orvex from an interactive shell: the terminal is given back in its normal
# mode and screen; fg brings the page back whole, with what was typed, and keys work again.
NAME=start_suspend
source "$(dirname "$0")/e2e_lib.bash"

flag() { tmx display -p -t orvex "#{$1}"; }

start_in_shell_with_q

tmx send-keys -t orvex C-z
wait_for_text "Stopped"
[ "$(flag alternate_on)" = 0 ] || fail "still on the alternate screen while stopped"
[ "$(flag cursor_flag)" = 1 ] || fail "cursor left hidden while stopped"
expect_normal_modes "$(stty -a -F "$(pane_tty)")" "while stopped"
# Mouse reports and the paste marks are off for the shell: a pasted command runs as typed.
[ "$(flag mouse_any_flag)$(flag mouse_standard_flag)$(flag mouse_sgr_flag)" = 000 ] ||
  fail "mouse reports left on while stopped"
tmx set-buffer -b cmd "echo pasted-\$((6*7))"
tmx paste-buffer -p -b cmd -t orvex
tmx send-keys -t orvex Enter
wait_for_text "pasted-42"
screen_text | grep -qF "200~" && fail "bracketed paste left on while stopped"

tmx send-keys -t orvex "fg" Enter
wait_for_text "1992 ESTIMATED TAX CALCULATOR"
expect_at 69 4 "Q"
screen_text | grep -qF "Stopped" && fail "the shell's text shows through after fg"
[ "$(flag alternate_on)" = 1 ] || fail "not back on the alternate screen after fg"
[ "$(flag mouse_sgr_flag)" = 1 ] || fail "mouse reports not asked for again after fg"
grep -qE '(^| )-icanon( |;|$)' <<<"$(stty -a -F "$(pane_tty)")" || fail "line mode on after fg"
tmx send-keys -t orvex R
wait_at 70 4 "R"

leave_unsaved
expect_shell_status 0
echo "ok: suspend and resume"
