# Shared by the real-terminal scripts: runs the built orvex in a tmux pane on a server of the
# script's own, reads the screen back and cleans up after itself. Source it after setting NAME;
# the script's first argument is the orvex program.

export LC_ALL=C.UTF-8 LANG=C.UTF-8
ORVEX=$(readlink -f "${1:?usage: $0 path/to/orvex}")
[ -x "$ORVEX" ] || { echo "FAIL ($NAME): $ORVEX is not an executable" >&2; exit 1; }
WORK=$(mktemp -d)
# Each start gets a tmux server of its own, so a server still shutting down is never reused.
RUNS=0
SOCK="orvex_${NAME}_$$_0"

tmx() { tmux -L "$SOCK" -f /dev/null "$@"; }

# Stops a server and removes its socket, which tmux leaves behind.
stop_server() {
  tmux -L "$1" -f /dev/null kill-server >/dev/null 2>&1
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$1"
}

cleanup() {
  local n
  for n in $(seq 0 "$RUNS"); do stop_server "orvex_${NAME}_$$_$n"; done
  rm -rf "$WORK"
}
trap cleanup EXIT

screen_text() { tmx capture-pane -p -t orvex; }

fail() {
  echo "FAIL ($NAME): $*" >&2
  if tmx has-session -t orvex 2>/dev/null; then
    echo "--- screen ---" >&2
    screen_text >&2
  fi
  exit 1
}

# Starts a detached session of exactly WIDTH x HEIGHT whose pane runs orvex with the further
# arguments in $WORK, then records orvex's exit status in $WORK/status, its standard error in
# $WORK/stderr, the terminal modes after it in $WORK/modes and any input it left unread in
# $WORK/leftover; then, within 3 seconds, whatever is typed or pasted next goes in hex to
# $WORK/after (see expect_input_modes_off). The pane stays open afterwards so
# its terminal can still be looked at. ENV_PREFIX (e.g. "TERM=dumb") goes before the program.
start_orvex() {
  local width=$1 height=$2
  shift 2
  stop_server "$SOCK"
  RUNS=$((RUNS + 1))
  SOCK="orvex_${NAME}_$$_$RUNS"
  rm -f "$WORK/status" "$WORK/modes" "$WORK/leftover" "$WORK/stderr" "$WORK/after"
  {
    echo "cd '$WORK'"
    echo "${ENV_PREFIX:-} '$ORVEX' $* 2>stderr"
    echo 'echo $? > status.tmp'
    echo 'stty -a > modes'
    # Whatever orvex left unread in the terminal (half a key), in hex.
    echo 'stty -icanon -echo min 0 time 2; dd bs=64 count=1 2>/dev/null | od -An -tx1 > leftover'
    echo 'mv status.tmp status'
    echo 'stty -icanon -echo min 0 time 30; dd bs=64 count=1 2>/dev/null | od -An -tx1 > after.tmp'
    echo 'mv after.tmp after'
    echo 'exec sleep 600'
  } >"$WORK/run.sh"
  tmx start-server \; set -g escape-time 0 \; set -g default-terminal "${TMUX_TERM:-screen}" \
    \; new-session -d -s orvex -x "$width" -y "$height" \
    "env LANG=C.UTF-8 LC_ALL=C.UTF-8 sh '$WORK/run.sh'" || fail "tmux did not start"
}

# Starts orvex at 80x25 with the given arguments and closes the start screen: the first page of
# the 1040 is up.
start_on_first_page() {
  start_orvex 80 25 "$@"
  wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
  tmx send-keys -t orvex Enter
  wait_for_text "1992 ESTIMATED TAX CALCULATOR"
}

# Sends keys (tmux key names) to orvex.
send() { tmx send-keys -t orvex "$@"; }

# From the first page of the 1040: marks Single and turns to the income page, line 7.
mark_single_and_turn_to_income() {
  for _ in $(seq 12); do send Enter; done # page 1: on to the Single box
  send x
  send NPage NPage
  wait_for_text "7   Wages, salaries, tips"
}

# Waits up to 15 seconds for TEXT to be on the screen (a loaded machine or the sanitizer build
# can be slow to start).
wait_for_text() {
  local i
  for i in $(seq 150); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "did not see \"$1\""
}

# Waits up to 15 seconds for either of two texts to be on the screen.
wait_for_either() {
  local i
  for i in $(seq 150); do
    screen_text | grep -qF -e "$1" -e "$2" && return 0
    sleep 0.1
  done
  fail "saw neither \"$1\" nor \"$2\""
}

# Waits up to 15 seconds for TEXT to be gone from the screen.
wait_for_gone() {
  local i
  for i in $(seq 150); do
    screen_text | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "\"$1\" stayed on the screen"
}

# LEN characters of row ROW from column COL (both from 1).
screen_at() {
  local line
  line=$(screen_text | sed -n "${2}p")
  printf '%s' "${line:$(($1 - 1)):$3}"
}

expect_at() {
  local got
  got=$(screen_at "$1" "$2" "${#3}")
  [ "$got" = "$3" ] || fail "at column $1, row $2: expected \"$3\", found \"$got\""
}

# Waits up to 15 seconds for TEXT to show at column COL, row ROW.
wait_at() {
  local i
  for i in $(seq 150); do
    [ "$(screen_at "$1" "$2" "${#3}")" = "$3" ] && return 0
    sleep 0.1
  done
  expect_at "$@"
}

# Waits for orvex to end and prints its exit status. When a page of the 1040 is up, orvex will not
# end by itself, so it is asked to leave as a user would: Esc, then Y once "EXIT TO DOS?" shows
# (and Y again when it asks about unsaved changes), then a key once the closing screen shows.
# Every step waits for the screen, never for a time.
orvex_status() {
  local i
  for i in $(seq 150); do
    [ -f "$WORK/status" ] && { cat "$WORK/status"; return 0; }
    if screen_text | grep -qF -- "<F1>Report" && ! screen_text | grep -qF -- "EXIT TO DOS?"; then
      tmx send-keys -t orvex Escape
      wait_for_text "EXIT TO DOS?"
      tmx send-keys -t orvex y
      wait_for_either "Copy it freely" "LEAVE ANYWAY?"
      if screen_text | grep -qF -- "LEAVE ANYWAY?"; then
        tmx send-keys -t orvex y
        wait_for_text "Copy it freely"
      fi
      tmx send-keys -t orvex Enter
    fi
    sleep 0.1
  done
  fail "orvex did not end"
}

# orvex started from an interactive shell with job control and without line editing (so the
# terminal modes seen while orvex is stopped are the ones orvex gave back), on its first page
# with Q typed in the first SS# box.
start_in_shell_with_q() {
  tmx start-server \; set -g escape-time 0 \; set -g default-terminal screen \
    \; new-session -d -s orvex -x 80 -y 25 \
    "env LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='shell> ' bash --norc --noprofile --noediting -i" ||
    fail "tmux did not start"
  wait_for_text "shell>"
  tmx send-keys -t orvex "cd '$WORK' && '$ORVEX'" Enter
  wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
  tmx send-keys -t orvex Enter
  wait_for_text "1992 ESTIMATED TAX CALCULATOR"
  tmx send-keys -t orvex Enter Enter Q
  wait_at 69 4 "Q"
}

# Leaves orvex with changes unsaved: Esc, yes to "EXIT TO DOS?", yes to the second question, and
# a key on the closing screen.
leave_unsaved() {
  tmx send-keys -t orvex Escape
  wait_for_text "EXIT TO DOS?"
  tmx send-keys -t orvex y
  wait_for_text "CHANGES NOT SAVED - LEAVE ANYWAY? (Y/N)"
  tmx send-keys -t orvex y
  wait_for_text "Copy it freely"
  tmx send-keys -t orvex Enter
}

# Where orvex ran under the pane's shell: waits for the shell and fails unless orvex's exit
# status was $1.
expect_shell_status() {
  local i
  for i in $(seq 150); do
    [ "$(tmx display -p -t orvex '#{pane_current_command}')" = bash ] && break
    sleep 0.1
  done
  tmx send-keys -t orvex "echo \"status=\$?\"" Enter
  wait_for_text "status=$1"
}

# The pane's terminal device, to read its modes while orvex runs.
pane_tty() { tmx display -p -t orvex '#{pane_tty}'; }

# Fails unless orvex's input modes are off in the terminal it left (a label in $1): tmux's mouse
# flags are clear, and a paste reaches what runs after orvex without the marks of a bracketed
# paste. For a pane that runs orvex through start_orvex, once orvex has ended.
expect_input_modes_off() {
  local f i
  for f in mouse_any_flag mouse_button_flag mouse_standard_flag mouse_sgr_flag mouse_all_flag; do
    [ "$(tmx display -p -t orvex "#{$f}")" = 0 ] || fail "$1: $f still set"
  done
  tmx set-buffer -b after "ok"
  tmx paste-buffer -p -b after -t orvex
  for i in $(seq 50); do [ -f "$WORK/after" ] && break; sleep 0.1; done
  [ -f "$WORK/after" ] || fail "$1: nothing read after orvex"
  grep -q "6f 6b" "$WORK/after" || fail "$1: the paste after orvex did not arrive: $(cat "$WORK/after")"
  grep -q "1b" "$WORK/after" && fail "$1: bracketed paste left on: $(cat "$WORK/after")"
  return 0
}

# Fails unless the stty -a text shows the normal line mode with echo.
expect_normal_modes() {
  grep -qE '(^| )icanon( |;|$)' <<<"$1" || fail "$2: line mode (icanon) not restored"
  grep -qE '(^| )echo( |;|$)' <<<"$1" || fail "$2: echo not restored"
}
