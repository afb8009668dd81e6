# Installing: the program in bin/ and the manual page in share/man/man1/ under the prefix, the
# installed program runs, and the manual page formats without a warning.
# Arguments: the orvex program, the build directory, the source directory.
set -u
BUILD=$2
SRC=$3
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
FAILS=0
fail() { echo "FAIL (install): $*" >&2; FAILS=$((FAILS + 1)); }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null || fail "cmake --install failed"
[ -x "$PREFIX/bin/orvex" ] || fail "no $PREFIX/bin/orvex"
[ -f "$PREFIX/share/man/man1/orvex.1" ] || fail "no $PREFIX/share/man/man1/orvex.1"
version=$("$PREFIX/bin/orvex" --version) || fail "the installed orvex --version failed"
case "$version" in "orvex "[0-9]*) ;; *) fail "--version printed: $version" ;; esac
# The parts the one command loads when needed are found from where it was installed: the
# screens' part (--help comes from it) and the PDF part.
"$PREFIX/bin/orvex" --help | grep -q '^Usage: orvex' || fail "the installed orvex --help"
printf '{"f1040_status_single": "X", "f1040_wages": "     30010"}' >"$PREFIX/pat.json"
"$PREFIX/bin/orvex" --import "$PREFIX/pat.json" "$PREFIX/pat.tax" || fail "the installed --import"
"$PREFIX/bin/orvex" --pdf "$PREFIX/pat.tax" "$PREFIX/pat.pdf" || fail "the installed --pdf"
[ "$(head -c 5 "$PREFIX/pat.pdf")" = "%PDF-" ] || fail "the installed --pdf wrote no PDF"

warnings=$(MANWIDTH=80 man --warnings -l "$SRC/orvex.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
page=$(MANWIDTH=80 man -l "$SRC/orvex.1" 2>/dev/null)
for heading in "SYNOPSIS" "SCREEN OPTIONS" "KEYS" "COMMAND-LINE TOOLS" "BATCH INPUT" \
                "BATCH OUTPUT" "FILES" "EXIT STATUS" "ENVIRONMENT"; do
  printf '%s\n' "$page" | grep -q "^$heading" || fail "the manual page has no $heading"
done

[ "$FAILS" = 0 ] && echo "install: all checks passed"
exit $((FAILS > 0))
