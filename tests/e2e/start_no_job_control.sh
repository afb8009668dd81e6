#!/usr/bin/env bash
# Where no shell does job control (orvex runs in the session's own command, as under
# `tmux new orvex`), a stop could never be continued: Ctrl-Z does nothing at all. The terminal
# keeps orvex's modes and screen throughout, so a Ctrl-C that follows is a key, not a signal.
NAME=start_no_job_control
source "$(dirname "$0")/e2e_lib.bash"

flag() { tmx display -p -t orvex "#{$1}"; }

start_on_first_page
tmx send-keys -t orvex Enter Enter Q
wait_at 69 4 "Q"
# Everything orvex sends from here on: leaving its screen or modes would show in it.
tmx pipe-pane -o -t orvex "cat > '$WORK/sent'"
tmx send-keys -t orvex C-z C-c R
wait_at 70 4 "R"
tmx send-keys -t orvex C-z
tmx send-keys -t orvex S
wait_at 71 4 "S"
tmx pipe-pane -t orvex
[ ! -f "$WORK/status" ] || fail "orvex ended (status $(cat "$WORK/status"))"
screen_text | grep -qF "Stopped" && fail "orvex was stopped"
[ "$(flag alternate_on)" = 1 ] || fail "not on the alternate screen after Ctrl-Z"
running=$(stty -a -F "$(pane_tty)")
grep -qE '(^| )-icanon( |;|$)' <<<"$running" || fail "line mode on after Ctrl-Z"
grep -qE '(^| )-isig( |;|$)' <<<"$running" || fail "Ctrl-C would be a signal after Ctrl-Z"
# No way out of the alternate screen (rmcup) was ever sent.
grep -qF $'\e[?1049l' "$WORK/sent" && fail "orvex gave the terminal back on Ctrl-Z"
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: Ctrl-Z without job control"
