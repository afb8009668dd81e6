#!/usr/bin/env bash
# A letter typed as UTF-8 whose bytes reach orvex in two reads, with a pause between them, is
# put together and typed whole: é (two bytes) cut after its first byte, ─ (three bytes, code
# page 437's C4h) cut after its first and after its second. The key sent after each letter in
# the same write as its last byte is typed too, and a letter cut short for good still costs
# nothing but itself.
NAME=start_split_letters
source "$(dirname "$0")/e2e_lib.bash"

# Two writes to the pane's terminal with a pause between them.
split_send() {
  tmx send-keys -t orvex -H $1
  sleep 0.01
  tmx send-keys -t orvex -H $2
}

start_on_first_page
send Enter Enter
wait_at 1 25 " "
split_send c3 "a9 35"
wait_at 69 4 "é5"
split_send e2 "94 80 36"
wait_at 69 4 "é5─6"
split_send "e2 94" "80 37"
wait_at 69 4 "é5─6─7"
# The first byte of a letter never completed: dropped, and the key after it typed.
tmx send-keys -t orvex -H c3
sleep 0.1
send 8
wait_at 69 4 "é5─6─78"
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: letters split across reads"
