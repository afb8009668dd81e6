#!/usr/bin/env bash
# Ways orvex refuses to start, each with one clear line on stderr: no terminal, an unusable
# TERM, a screen size the terminal layer cannot hold; and --help and --version.
NAME=start_errors
source "$(dirname "$0")/e2e_lib.bash"

# Runs orvex with standard input from /dev/null; checks status and the one line on stderr.
expect_refusal() {
  local want=$1 pattern=$2
  shift 2
  "$ORVEX" "$@" </dev/null >"$WORK/out" 2>"$WORK/err"
  local rc=$?
  [ "$rc" = "$want" ] || fail "orvex $*: exit status $rc, expected $want"
  [ "$(wc -l <"$WORK/err")" = 1 ] || fail "orvex $*: stderr is not one line: $(cat "$WORK/err")"
  grep -qE "$pattern" "$WORK/err" || fail "orvex $*: unexpected message: $(cat "$WORK/err")"
  [ ! -s "$WORK/out" ] || fail "orvex $*: wrote to standard output"
}

expect_refusal 1 "^orvex: standard input is not a terminal"
expect_refusal 1 "^orvex: standard input is not a terminal" R:0 X:99 B
# The size is checked before the terminal: status 2 even without one.
expect_refusal 2 "^orvex: .*250 columns.*at most 199" C:250
expect_refusal 2 "^orvex: .*80 columns and 410 rows has 32800 cells; at most 32767" R:410
expect_refusal 1 "^orvex: standard input is not a terminal" R:409 C:80 C:0
expect_refusal 1 "^orvex: standard input is not a terminal" C:199 R:164
expect_refusal 2 "^orvex: .*80 columns and 10 rows is too small" r:10
expect_refusal 2 "^orvex: .*too small" C:-80
expect_refusal 2 "^orvex: .*199 columns and 200 rows has 39800 cells" C:199 R:200

# A damaged description of the terminal type (here cut short in its string table) is refused
# before the terminal library reads it.
mkdir -p "$WORK/ti/s"
for dir in /etc/terminfo /lib/terminfo /usr/share/terminfo; do
  [ -f "$dir/s/screen" ] && { head -c 700 "$dir/s/screen" >"$WORK/ti/s/screen"; break; }
done
[ -s "$WORK/ti/s/screen" ] || fail "no description of the terminal type screen to damage"

# Standard output not a terminal, and TERM values the program cannot work with, on a real one.
for case in "|> out|standard output is not a terminal" \
  "TERMINFO=$WORK/ti||the description of terminal type 'screen' in '$WORK/ti/s/screen' is damaged" \
  "TERM=no-such-terminal||unknown terminal type 'no-such-terminal'" \
  "TERM=dumb||terminal type 'dumb' cannot place the cursor" \
  "env -u TERM||TERM is not set"; do
  IFS='|' read -r env args pattern <<<"$case"
  ENV_PREFIX=$env start_orvex 80 25 "$args"
  for i in $(seq 50); do [ -f "$WORK/status" ] && break; sleep 0.1; done
  [ "$(cat "$WORK/status" 2>/dev/null)" = 1 ] || fail "$env $args: exit status $(cat "$WORK/status")"
  [ "$(wc -l <"$WORK/stderr")" = 1 ] || fail "$env $args: stderr: $(cat "$WORK/stderr")"
  grep -qF "$pattern" "$WORK/stderr" || fail "$env $args: unexpected message: $(cat "$WORK/stderr")"
done

"$ORVEX" --help </dev/null >"$WORK/out" 2>&1 || fail "--help: exit status $?"
for text in "Usage: orvex" "R:n" "C:n" "32,767" "exit status 2" "NO_COLOR" "Alt+1" "Ctrl-L" \
  "NAME.tax" "--version"; do
  grep -qF -- "$text" "$WORK/out" || fail "--help does not mention $text"
done
"$ORVEX" B --version </dev/null >"$WORK/out" 2>&1 || fail "--version: exit status $?"
grep -qE '^orvex [0-9]+\.[0-9]+\.[0-9]+$' "$WORK/out" || fail "--version printed: $(cat "$WORK/out")"
echo "ok: refusals, --help and --version"
