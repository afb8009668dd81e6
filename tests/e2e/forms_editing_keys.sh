#!/usr/bin/env bash
# Home and End inside a field on a terminal whose description names other sequences for them
# than the ones the terminal (here tmux, which sends ESC [ 1 ~ and ESC [ 4 ~) really sends.
NAME=forms_editing_keys
source "$(dirname "$0")/e2e_lib.bash"

for term in xterm-256color screen; do
  ENV_PREFIX="TERM=$term" start_on_first_page
  tmx send-keys -t orvex a b c Home X End Z
  wait_at 22 4 "XbcZ" || fail "$term: Home and End did not move the cursor"
  tmx send-keys -t orvex Home Delete End BSpace
  wait_at 22 4 "bc  " || fail "$term: Delete after Home or Backspace after End went astray"
  tmx send-keys -t orvex Escape y
  [ "$(orvex_status)" = 0 ] || fail "$term: exit status $(cat "$WORK/status")"
done
echo "ok: forms editing keys"
