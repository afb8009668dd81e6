#!/usr/bin/env bash
# A byte the locale cannot decode never holds back the keys typed after it: under LANG=C a lone
# high byte, under a UTF-8 locale a lone high byte or the first byte of a letter cut short. The
# keys behind them show at once, Ctrl-L among them. A UTF-8 letter that code page 437 has is
# taken in any locale (under LANG=C the é shows as its nearest ASCII, e); one it lacks, such as
# ā, is dropped.
NAME=start_bad_bytes
source "$(dirname "$0")/e2e_lib.bash"

ENV_PREFIX="LC_ALL=C LANG=C" start_on_first_page
tmx send-keys -t orvex Enter Enter
wait_at 1 25 " "
tmx send-keys -t orvex -l 'é'
tmx send-keys -t orvex Q R
wait_at 69 4 "eQR"
tmx send-keys -t orvex -H 80 ff
tmx send-keys -t orvex S C-l T
wait_at 69 4 "eQRST"
[ "$(orvex_status)" = 0 ] || fail "LANG=C: exit status $(cat "$WORK/status")"

start_on_first_page
tmx send-keys -t orvex Enter Enter
tmx send-keys -t orvex -H 80
tmx send-keys -t orvex Q R
wait_at 69 4 "QR"
tmx send-keys -t orvex -H c3
tmx send-keys -t orvex S C-l
tmx send-keys -t orvex -l 'ā'
tmx send-keys -t orvex T
wait_at 69 4 "QRST"
[ "$(orvex_status)" = 0 ] || fail "UTF-8: exit status $(cat "$WORK/status")"
echo "ok: undecodable bytes"
