# orvex --pdf: the return as a PDF file or on standard output, the same bytes every time, the
# paper size, and each refusal with its message, its status and no PDF left behind.
# Arguments: the orvex program, the build directory, the source directory.
NAME=pdf
source "$(dirname "$0")/cli_lib.bash"

for tool in pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || { echo "$NAME: $tool is missing (poppler-utils)" >&2; exit 1; }
done

# A single return: wages 30,010, taxable 24,110, tax 3,967.
printf '{"f1040_status_single": "X", "f1040_exempt_self": "X", "f1040_first_name": "Pat", "f1040_last_name": "Example", "f1040_wages": "     30010"}' >pat.json
"$ORVEX" --import pat.json pat.tax || fail "import of pat.json"

"$ORVEX" --pdf pat.tax pat.pdf 2>err.txt
[ $? = 0 ] || fail "--pdf: $(cat err.txt)"
pdftotext -layout pat.pdf pat.txt
grep -q '^ *7 *Wages, salaries, tips, etc.* 7 *30,010 00$' pat.txt || fail "line 7 is not on its line: $(grep Wages pat.txt)"
grep -q 'Taxable Income *24,110 00' pat.txt || fail "the report's taxable income: $(grep 'Taxable Income' pat.txt)"
[ "$(pdfinfo pat.pdf | grep '^Page size:')" = "Page size:       612 x 792 pts (letter)" ] || fail "not US Letter"
[ "$(pdfinfo pat.pdf | grep '^CreationDate:')" = "CreationDate:    Thu Apr 15 00:00:00 1993 UTC" ] || fail "the fixed date: $(pdfinfo pat.pdf | grep Date)"

# Standard output gives the same bytes; so does another run. SOURCE_DATE_EPOCH dates the PDF.
"$ORVEX" --pdf pat.tax - >stdout.pdf || fail "--pdf to standard output"
cmp -s pat.pdf stdout.pdf || fail "standard output and the file differ"
"$ORVEX" --pdf pat.tax again.pdf && cmp -s pat.pdf again.pdf || fail "two runs differ"
SOURCE_DATE_EPOCH=1700000000 "$ORVEX" --pdf pat.tax dated.pdf
[ "$(pdfinfo dated.pdf | grep '^CreationDate:')" = "CreationDate:    Tue Nov 14 22:13:20 2023 UTC" ] || fail "SOURCE_DATE_EPOCH: $(pdfinfo dated.pdf | grep Date)"
"$ORVEX" --paper a4 --pdf pat.tax a4.pdf && "$ORVEX" --pdf --paper=a4 pat.tax a4b.pdf && cmp -s a4.pdf a4b.pdf || fail "--paper a4"
[ "$(pdfinfo a4.pdf | grep '^Page size:')" = "Page size:       595.276 x 841.89 pts (A4)" ] || fail "not A4: $(pdfinfo a4.pdf | grep size)"

# Refusals: what is set up, the command, the status and the one line on standard error. The
# PDF that stood under the target before is kept as it was, and no temporary file is left.
head -c 100 pat.tax >short.tax
mkdir adir
printf 'old' >kept.pdf
refusal() {  # ARGS... ; then checks STATUS and MESSAGE set by the caller
  "$ORVEX" "$@" >out.txt 2>err.txt
  local status=$?
  [ "$status" = "$WANT_STATUS" ] || fail "orvex $*: status $status, expected $WANT_STATUS"
  [ "$(cat err.txt)" = "$WANT_MESSAGE" ] || fail "orvex $*: message $(cat err.txt)"
  [ "$(wc -l <err.txt)" = 1 ] || fail "orvex $*: not one line"
  [ "$(cat kept.pdf)" = old ] || fail "orvex $*: kept.pdf changed"
}
while IFS='|' read -r status message args; do
  WANT_STATUS=$status WANT_MESSAGE=$message
  # shellcheck disable=SC2086
  refusal $args
done <<'EOF'
1|orvex: missing.tax: No such file or directory|--pdf missing.tax kept.pdf
1|orvex: short.tax: not a return file (a return file holds exactly 2915 bytes)|--pdf short.tax kept.pdf
1|orvex: adir: not a file that can be read|--pdf adir kept.pdf
1|orvex: nodir/out.pdf: cannot be written: No such file or directory|--pdf pat.tax nodir/out.pdf
1|orvex: adir: cannot be written: a directory of that name is there|--pdf pat.tax adir
1|orvex: pat.tax: is a return file's name (.tax); the PDF is not written over it|--pdf pat.tax pat.tax
1|orvex: copy.TAX: is a return file's name (.tax); the PDF is not written over it|--pdf pat.tax copy.TAX
2|orvex: --pdf needs a return file and the PDF to write: orvex --pdf NAME.tax OUT.pdf (see orvex --help)|--pdf pat.tax
2|orvex: --paper takes letter or a4 (see orvex --help)|--pdf --paper b5 pat.tax kept.pdf
2|orvex: --paper goes with --pdf (see orvex --help)|--report --paper a4 pat.tax
EOF
[ "$(stat -c %s pat.tax)" = 2915 ] || fail "the return was changed"
[ -e copy.TAX ] && fail "copy.TAX was written"

# Targets that are a link, the return itself or a return: each refused with its one line and
# status 1 before anything is written; the return, the other return and the file a link points
# to keep their bytes, and no file appears (a link to a missing file creates none).
cp pat.tax other.tax
head -c 2915 /dev/urandom >random.pdf
cp pat.tax pat.bak && cp other.tax other.bak && cp random.pdf random.bak
cp pat.tax ret
ln -s pat.tax link-pat.pdf
ln -s other.tax link-other.pdf
ln -s gone.tax link-gone.pdf
ln -s random.pdf link-random.pdf
ln pat.tax hard.pdf
mkdir sub && ln -s .. sub/up
while IFS='|' read -r message args; do
  before=$(ls -A | sort)
  # shellcheck disable=SC2086
  "$ORVEX" --pdf $args >out.txt 2>err.txt
  status=$?
  [ "$status" = 1 ] || fail "orvex --pdf $args: status $status"
  [ "$(cat err.txt)" = "$message" ] || fail "orvex --pdf $args: message $(cat err.txt)"
  [ "$(ls -A | sort)" = "$before" ] || fail "orvex --pdf $args: the folder changed"
  cmp -s pat.tax pat.bak || fail "orvex --pdf $args: pat.tax changed"
  cmp -s other.tax other.bak || fail "orvex --pdf $args: other.tax changed"
  cmp -s random.pdf random.bak || fail "orvex --pdf $args: random.pdf changed"
  cmp -s ret pat.bak || fail "orvex --pdf $args: ret changed"
  [ -L link-gone.pdf ] && [ ! -e gone.tax ] || fail "orvex --pdf $args: the missing file was made"
done <<'EOF'
orvex: link-pat.pdf: is a symbolic link; the PDF is not written through it|pat.tax link-pat.pdf
orvex: link-other.pdf: is a symbolic link; the PDF is not written through it|pat.tax link-other.pdf
orvex: link-gone.pdf: is a symbolic link; the PDF is not written through it|pat.tax link-gone.pdf
orvex: link-random.pdf: is a symbolic link; the PDF is not written through it|pat.tax link-random.pdf
orvex: ret: is the return's own file; the PDF is not written over it|ret ret
orvex: ./ret: is the return's own file; the PDF is not written over it|ret ./ret
orvex: sub/up/ret: is the return's own file; the PDF is not written over it|ret sub/up/ret
orvex: hard.pdf: is the return's own file; the PDF is not written over it|pat.tax hard.pdf
orvex: hard.pdf: is the return's own file; the PDF is not written over it|link-pat.pdf hard.pdf
orvex: random.pdf: holds a return (a file of exactly 2915 bytes); the PDF is not written over it|pat.tax random.pdf
orvex: other.tax: is a return file's name (.tax); the PDF is not written over it|pat.tax other.tax
EOF
# A link among the folders of the path is followed as ever: the PDF lands in the folder it names.
"$ORVEX" --pdf pat.tax sub/up/new.pdf 2>err.txt || fail "through a linked folder: $(cat err.txt)"
[ "$(head -c 5 new.pdf)" = "%PDF-" ] || fail "through a linked folder: no PDF in new.pdf"
rm -f new.pdf link-*.pdf hard.pdf random.pdf random.bak ret sub/up other.tax other.bak pat.bak
rmdir sub

# Standard output that cannot take the PDF.
"$ORVEX" --pdf pat.tax - >/dev/full 2>err.txt
[ $? = 1 ] || fail "a PDF to a full standard output did not fail"
[ "$(cat err.txt)" = "orvex: standard output: No space left on device" ] || fail "full standard output: $(cat err.txt)"

# A file system that fills up while the PDF is written: refused, and nothing is left in it.
# Needs a mount namespace of its own for a small tmpfs; where there is none this part is skipped.
mkdir small
if unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs small' 2>/dev/null; then
  unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs small && printf old >small/kept.pdf &&
    "$1" --pdf pat.tax small/kept.pdf 2>err.txt; echo $? >status.txt; ls -A small >left.txt;
    cat small/kept.pdf >kept_after.txt' sh "$ORVEX"
  [ "$(cat status.txt)" = 1 ] || fail "a full file system: status $(cat status.txt)"
  [ "$(cat err.txt)" = "orvex: small/kept.pdf: cannot be written: the file system is full" ] || fail "full file system: $(cat err.txt)"
  [ "$(cat left.txt)" = kept.pdf ] || fail "left in the full file system: $(cat left.txt)"
  [ "$(cat kept_after.txt)" = old ] || fail "the PDF on the full file system was changed"
else
  echo "$NAME: no mount namespace here; the full file system case is skipped"
fi


# Many returns at once: --out-dir writes DIR/NAME.pdf for each, the same bytes as one --pdf
# each; a PDF already there is left alone and reported unless --replace; a return that cannot
# be read is reported by name and the others are printed.
mkdir out other
cp pat.tax other/pat.tax
printf 'old' >out/kept.pdf
cp pat.tax kept.tax
"$ORVEX" --pdf --out-dir out pat.tax short.tax kept.tax other/pat.tax >out.txt 2>err.txt
[ $? = 1 ] || fail "--out-dir with a bad return: status"
cmp -s out/pat.pdf pat.pdf || fail "--out-dir: out/pat.pdf differs from the single PDF"
[ "$(cat out/kept.pdf)" = old ] || fail "--out-dir replaced out/kept.pdf without --replace"
[ "$(sed -n 1p err.txt)" = "orvex: short.tax: not a return file (a return file holds exactly 2915 bytes)" ] || fail "--out-dir, bad return: $(cat err.txt)"
[ "$(sed -n 2p err.txt)" = "orvex: out/kept.pdf: a file of that name is there, left alone (--replace replaces it)" ] || fail "--out-dir, kept: $(cat err.txt)"
[ "$(sed -n 3p err.txt)" = "orvex: other/pat.tax: its PDF out/pat.pdf was written for another return of this command; not printed" ] || fail "--out-dir, same name: $(cat err.txt)"
[ -e out/short.pdf ] && fail "--out-dir wrote a PDF for an unreadable return"
"$ORVEX" --pdf --out-dir=out --replace kept.tax || fail "--out-dir --replace"
cmp -s out/kept.pdf pat.pdf || fail "--replace did not write out/kept.pdf"
ln -s ../pat.pdf out/link.pdf
cp pat.tax link.tax
"$ORVEX" --pdf --out-dir out --replace link.tax 2>err.txt && fail "--replace followed a symbolic link"
[ "$(cat err.txt)" = "orvex: out/link.pdf: is a symbolic link; the PDF is not written through it" ] || fail "link: $(cat err.txt)"
"$ORVEX" --pdf --out-dir nodir pat.tax 2>err.txt && fail "--out-dir into a missing folder"
"$ORVEX" --pdf --replace pat.tax x.pdf 2>err.txt; [ $? = 2 ] || fail "--replace without --out-dir"
ls | grep -q -i tmp && fail "a temporary file was left: $(ls)"
finish
