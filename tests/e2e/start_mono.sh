#!/usr/bin/env bash
# Colours on a real terminal: the start screen is drawn in colour on a colour terminal; the
# option B (either case), NO_COLOR set to something, or a terminal without colours leaves the
# terminal without any colour.
NAME=start_mono
source "$(dirname "$0")/e2e_lib.bash"

# The colour parameters (foreground or background) of the escape sequences on the screen.
colour_params() {
  tmx capture-pane -e -p -t orvex | grep -oE $'\e\\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' |
    grep -E '^(3[0-8]|4[0-8]|9[0-7]|10[0-7])$'
}

# ENV_PREFIX, arguments, whether colours are expected.
check() {
  local env=$1 args=$2 want=$3 what="${1:-no environment} ${2:-no arguments}"
  ENV_PREFIX=$env start_orvex 80 25 "$args"
  wait_for_text "<< PRESS ANY KEY TO CONTINUE >>"
  if [ "$want" = colour ]; then
    [ -n "$(colour_params)" ] || fail "$what: no colours on the screen"
  else
    [ -z "$(colour_params)" ] || fail "$what: colours on the screen: $(colour_params | sort -u | xargs)"
  fi
  tmx send-keys -t orvex Enter
  [ "$(orvex_status)" = 0 ] || fail "$what: exit status $(cat "$WORK/status")"
}

check "" "" colour
check "" "B" none
check "" "b" none
check "NO_COLOR=1" "" none
check "NO_COLOR=" "" colour
TMUX_TERM=tmux-256color check "" "" colour
TMUX_TERM=tmux-256color check "" "B" none
TMUX_TERM=vt100 check "" "" none # a terminal without colours
echo "ok: colours and black and white"
