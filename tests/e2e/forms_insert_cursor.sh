#!/usr/bin/env bash
# Insert mode shows a block cursor on a terminal that can set the cursor's shape, overwrite
# mode the terminal's own cursor again, and the program never leaves the block behind.
NAME=forms_insert_cursor
source "$(dirname "$0")/e2e_lib.bash"

# The cursor-shape sequences orvex wrote so far, one per line (2 block, 0 the terminal's own).
shapes() { grep -ao $'\e\\[[0-9] q' "$WORK/raw" | tr -dc '0-9\n'; }

ENV_PREFIX="TERM=xterm-256color" start_on_first_page
tmx pipe-pane -t orvex -o "cat >> '$WORK/raw'"
tmx send-keys -t orvex a Insert
wait_for_raw() {
  local i
  for i in $(seq 100); do
    [ "$(shapes | tail -n 1)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2 (cursor shapes sent: $(shapes | tr '\n' ' '))"
}
wait_for_raw 2 "Ins did not show the block cursor"
tmx send-keys -t orvex Insert
wait_for_raw 0 "leaving insert mode did not give the cursor back"
tmx send-keys -t orvex Insert
wait_for_raw 2 "Ins did not show the block cursor a second time"
tmx send-keys -t orvex Escape y
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
wait_for_raw 0 "the block cursor stayed after the program ended"
echo "ok: forms insert cursor"
