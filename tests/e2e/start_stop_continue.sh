#!/usr/bin/env bash
# Stopped from outside (kill -STOP, which orvex cannot catch) and brought back with fg: the shell
# has the terminal in line mode with echo meanwhile, and orvex, when continued, sets its own
# modes again and draws its whole page over the shell's text; keys work at once.
NAME=start_stop_continue
source "$(dirname "$0")/e2e_lib.bash"

flag() { tmx display -p -t orvex "#{$1}"; }
orvex_pid() {
  ps -o pid=,comm= --ppid "$(flag pane_pid)" | awk '$2 ~ /orvex/ { print $1 }'
}

start_in_shell_with_q

pid=$(orvex_pid)
[ -n "$pid" ] || fail "orvex process not found"
kill -STOP "$pid"
wait_for_text "Stopped"
expect_normal_modes "$(stty -a -F "$(pane_tty)")" "while stopped"

tmx send-keys -t orvex "fg" Enter
wait_for_gone "Stopped"
wait_for_text "1992 ESTIMATED TAX CALCULATOR"
expect_at 69 4 "Q"
running=$(stty -a -F "$(pane_tty)")
grep -qE '(^| )-icanon( |;|$)' <<<"$running" || fail "line mode on after fg"
grep -qE '(^| )-echo( |;|$)' <<<"$running" || fail "echo on after fg"
tmx send-keys -t orvex R
wait_at 70 4 "R"

leave_unsaved
expect_shell_status 0

# Where no shell does job control, kill -CONT alone continues orvex in the foreground: the modes
# changed behind its back and text written over its page are both mended.
start_on_first_page
tmx send-keys -t orvex Enter Enter Q
wait_at 69 4 "Q"
pid=$(orvex_pid)
[ -n "$pid" ] || fail "orvex process not found (no job control)"
kill -STOP "$pid"
stty -F "$(pane_tty)" icanon echo
printf '\r\nSTRAY TEXT' >"$(pane_tty)"
wait_for_text "STRAY TEXT"
kill -CONT "$pid"
wait_for_gone "STRAY TEXT"
expect_at 69 4 "Q"
running=$(stty -a -F "$(pane_tty)")
grep -qE '(^| )-icanon( |;|$)' <<<"$running" || fail "line mode on after kill -CONT"
grep -qE '(^| )-echo( |;|$)' <<<"$running" || fail "echo on after kill -CONT"
tmx send-keys -t orvex R
wait_at 70 4 "R"
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: stop and continue"
