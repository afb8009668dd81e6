#!/usr/bin/env bash
# Where no shell does job control (orvex is the tmux session's own command, or runs under a shell
# script that is), a stop could never be continued: Ctrl-Z does nothing at all. The terminal
# keeps orvex's modes and screen throughout, so a Ctrl-C that follows is a key (it asks the exit
# question), not a signal.
NAME=start_no_job_control
source "$(dirname "$0")/e2e_lib.bash"

flag() { tmx display -p -t orvex "#{$1}"; }

# On the first page with Q typed in the first SS# box: Ctrl-Z, Ctrl-C and more keys.
ctrl_z_does_nothing() {
  tmx send-keys -t orvex Enter Enter Q
  wait_at 69 4 "Q"
  # Everything orvex sends from here on: leaving its screen or modes would show in it.
  tmx pipe-pane -o -t orvex "cat > '$WORK/sent'"
  tmx send-keys -t orvex C-z C-c
  # Ctrl-C reached orvex as a key: it asks the exit question, and N goes back to the page.
  wait_for_text "EXIT TO DOS?"
  tmx send-keys -t orvex n
  wait_for_gone "EXIT TO DOS?"
  # Back on the box, typing starts it afresh.
  tmx send-keys -t orvex R
  wait_at 69 4 "R"
  tmx send-keys -t orvex C-z
  tmx send-keys -t orvex S
  wait_at 69 4 "RS"
  tmx pipe-pane -t orvex
  [ "$(flag pane_dead)" = 0 ] || fail "$1: orvex ended"
  [ ! -f "$WORK/status" ] || fail "$1: orvex ended (status $(cat "$WORK/status"))"
  [ "$(flag alternate_on)" = 1 ] || fail "$1: not on the alternate screen after Ctrl-Z"
  local running
  running=$(stty -a -F "$(pane_tty)")
  grep -qE '(^| )-icanon( |;|$)' <<<"$running" || fail "$1: line mode on after Ctrl-Z"
  grep -qE '(^| )-isig( |;|$)' <<<"$running" || fail "$1: Ctrl-C would be a signal after Ctrl-Z"
  # No way out of the alternate screen (rmcup) was ever sent.
  grep -qF $'\e[?1049l' "$WORK/sent" && fail "$1: orvex gave the terminal back on Ctrl-Z"
  return 0
}

# orvex itself is the session's command, so it leads its session. The pane stays after it ends.
tmx start-server \; set -g escape-time 0 \; set -g default-terminal screen \
  \; set -g remain-on-exit on \
  \; new-session -d -s orvex -x 80 -y 25 -c "$WORK" \
  "exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 '$ORVEX'" || fail "tmux did not start"
wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
tmx send-keys -t orvex Enter
wait_for_text "1992 ESTIMATED TAX CALCULATOR"
ctrl_z_does_nothing "session leader"
leader=$(flag pane_pid)
leave_unsaved
# Ended: its terminal closed and the process gone (or a zombie: tmux does not always collect its
# status at once, so the exit status is checked in the case below).
for i in $(seq 150); do
  [ "$(flag pane_dead)" = 1 ] && ! ps -o stat= -p "$leader" | grep -qv Z && break
  sleep 0.1
done
[ "$(flag pane_dead)" = 1 ] || fail "session leader: orvex did not end"
ps -o stat= -p "$leader" | grep -qv Z && fail "session leader: orvex still runs"
[ -z "$(flag pane_dead_status)" ] || [ "$(flag pane_dead_status)" = 0 ] ||
  fail "session leader: exit status $(flag pane_dead_status)"

# Under the session's shell script, in the script's process group.
start_on_first_page
ctrl_z_does_nothing "under a script"
[ "$(orvex_status)" = 0 ] || fail "under a script: exit status $(cat "$WORK/status")"
echo "ok: Ctrl-Z without job control"
