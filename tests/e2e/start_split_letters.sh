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

# Sends a letter in two writes followed by a key, and waits for the field to read WHOLE. On a
# loaded machine starting the second write can itself outlast the wait for the rest of a letter:
# the letter is then dropped as one cut short for good, and only the key after it shows
# (DROPPED); that key is taken back and the letter sent again, three times at most. A reader
# that never puts a letter together fails every time.
# The first name as typed so far, without the blanks after it.
field_text() {
  local t
  t=$(screen_at 69 4 12)
  printf '%s' "${t%"${t##*[! ]}"}"
}

split_letter() {
  local first=$1 rest=$2 whole=$3 dropped=$4 before=$5 attempt i got
  for attempt in 1 2 3; do
    split_send "$first" "$rest"
    for i in $(seq 150); do
      got=$(screen_at 69 4 "${#whole}")
      [ "$got" = "$whole" ] && return 0
      [ "$(field_text)" = "$dropped" ] && break
      sleep 0.1
    done
    send BSpace
    for i in $(seq 150); do
      [ "$(field_text)" = "$before" ] && break
      sleep 0.1
    done
  done
  fail "a letter split across two writes was not put together: \"$(field_text)\""
}

start_on_first_page
send Enter Enter
wait_at 1 25 " "
split_letter c3 "a9 35" "é5" "5" ""
split_letter e2 "94 80 36" "é5─6" "é56" "é5"
split_letter "e2 94" "80 37" "é5─6─7" "é5─67" "é5─6"
# The first byte of a letter never completed: dropped, and the key after it typed.
tmx send-keys -t orvex -H c3
sleep 0.1
send 8
wait_at 69 4 "é5─6─78"
[ "$(orvex_status)" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok: letters split across reads"
