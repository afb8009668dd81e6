# What a run loads, from the dynamic loader's own report (LD_DEBUG=libs): the command-line tools
# other than --pdf load neither the PDF libraries nor the terminal library, --pdf loads the PDF
# part and its libraries and still writes the PDF, and the screens load the terminal library.
# Arguments: the orvex program, the build directory, the source directory.
NAME=loaded_libraries
source "$(dirname "$0")/cli_lib.bash"

# The libraries a run opened, one file name a line.
loaded() {
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$WORK/ld" "$@" >/dev/null 2>&1 </dev/null
  cat "$WORK"/ld.* 2>/dev/null | sed -n 's/.*calling init: //p' | sed 's|.*/||' | sort -u
  rm -f "$WORK"/ld.*
}
pdf_or_terminal='^(libcairo|libpango|libpangocairo|libpangoft2|libglib|libgobject|libgio|libfontconfig|libfreetype|libharfbuzz|libncurses|libtinfo|orvex_pdf|orvex_screen)'

printf '{"f1040_status_single": "X", "f1040_exempt_self": "X", "f1040_wages": "     30010"}' >pat.json
"$ORVEX" --import pat.json pat.tax || fail "import of pat.json"
printf 'taxsimid,year,mstat,pwages\n1,1992,1,30010\n' >rows.csv

# The loader's report must be read at all: libc is in every run's.
loaded "$ORVEX" --report pat.tax | grep -q '^libc\.so' || fail "LD_DEBUG=libs reported nothing"

for run in "--report pat.tax" "--report --json pat.tax" "--explain pat.tax" "--explain --json pat.tax" \
           "--export pat.tax" "--import pat.json again.tax" "--batch rows.csv"; do
  # shellcheck disable=SC2086
  libs=$(loaded "$ORVEX" $run)
  bad=$(printf '%s\n' "$libs" | grep -E "$pdf_or_terminal")
  [ -z "$bad" ] || fail "orvex $run loaded: $(echo $bad)"
done

libs=$(loaded "$ORVEX" --pdf pat.tax pat.pdf)
for lib in orvex_pdf.so libcairo.so libpango-1.0.so libfontconfig.so; do
  printf '%s\n' "$libs" | grep -q "^$lib" || fail "--pdf did not load $lib"
done
printf '%s\n' "$libs" | grep -qE '^(libncurses|orvex_screen)' && fail "--pdf loaded the terminal library"
[ "$(head -c 5 pat.pdf)" = "%PDF-" ] || fail "--pdf wrote no PDF"

# The screens: refused without a terminal, but only after the terminal library was loaded.
libs=$(loaded "$ORVEX")
printf '%s\n' "$libs" | grep -q '^libncursesw\.so' || fail "the screens did not load ncursesw"
printf '%s\n' "$libs" | grep -qE '^(libcairo|orvex_pdf)' && fail "the screens loaded the PDF libraries at start"

finish
