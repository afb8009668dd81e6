# Shared by the command-line scripts, sourced after NAME is set. The first argument is the orvex
# program (ORVEX); the script runs in a temporary directory of its own (WORK), removed at the end;
# fail counts a failure and goes on, and finish ends the script with the outcome.
set -u
ORVEX=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
FAILS=0
fail() { echo "FAIL ($NAME): $*" >&2; FAILS=$((FAILS + 1)); }
# finish [WHAT]: prints "NAME: WHAT" (by default "all checks passed") when nothing failed.
finish() {
  [ "$FAILS" = 0 ] && echo "$NAME: ${1:-all checks passed}"
  exit $((FAILS > 0))
}
