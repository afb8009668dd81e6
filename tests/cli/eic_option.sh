# The --eic option of the built program: the earned income credit of 1992 law by default for the
# report, the explanations, the PDF and the batch, --eic 1991 for the original schedule's tables
# with every one of them, and the command lines it refuses.
# Arguments: the orvex program, the build directory, the source directory.
NAME=eic_option
source "$(dirname "$0")/cli_lib.bash"

# One child of 5, wages 20,000: head of household, taxable 10,150, tax 1,526. 1992 law's credit
# is 1,324 - 12.57% x 8,160 = 298.29, 298; the 1991 schedule's is 146 (no extra credit: the
# child was born in 1987).
printf 'taxsimid,year,mstat,depx,age1,pwages\n7,1992,1,1,5,20000\n' >in.csv
mkdir saved
"$ORVEX" --batch --save-returns saved in.csv >default.txt 2>err.txt || fail "batch: $(cat err.txt)"
[ "$(tail -1 default.txt | cut -d, -f4)" = 1228.00 ] || fail "default batch: $(cat default.txt)"
for args in "--eic 1991 --batch in.csv" "--batch --eic=1991 in.csv" "--batch --eic schedule in.csv"; do
  out=$("$ORVEX" $args 2>err.txt) || fail "$args: $(cat err.txt)"
  [ "$(echo "$out" | tail -1 | cut -d, -f4)" = 1380.00 ] || fail "$args: $out"
done
out=$("$ORVEX" --eic 1992 --batch in.csv 2>err.txt) || fail "--eic 1992: $(cat err.txt)"
[ "$(echo "$out" | tail -1 | cut -d, -f4)" = 1228.00 ] || fail "--eic 1992 --batch: $out"

# The report, the explanations and the PDF name the credit they used.
report_eic() { "$ORVEX" --report "$@" | sed -n 's/^ Earned Income Credit\.* *\([0-9]*\).*/\1/p'; }
[ "$(report_eic saved/7.tax)" = 298 ] || fail "report: $(report_eic saved/7.tax)"
[ "$(report_eic --eic 1992 saved/7.tax)" = 298 ] || fail "report --eic 1992"
[ "$(report_eic --eic 1991 saved/7.tax)" = 146 ] || fail "report --eic 1991"
"$ORVEX" --report saved/7.tax | grep -q "Earned income credit: 1992 law" ||
  fail "the report does not name 1992 law"
"$ORVEX" --report --eic 1991 saved/7.tax | grep -q "Earned income credit: 1991 schedule" ||
  fail "the report does not name the 1991 schedule"
"$ORVEX" --report --json --eic 1991 saved/7.tax | grep -q '"earned_income_credit_law": "1991 schedule"' ||
  fail "the JSON report does not name the credit"
"$ORVEX" --explain saved/7.tax | grep -q "earned income credit: 1992 law" ||
  fail "the explanations do not name 1992 law"
"$ORVEX" --explain --json --eic 1991 saved/7.tax | grep -q '"earned_income_credit_law": "1991 schedule"' ||
  fail "the JSON explanations do not name the credit"
"$ORVEX" --export --eic 1991 saved/7.tax >/dev/null 2>err.txt || fail "--export --eic 1991: $(cat err.txt)"

# The PDF: the same refund as the report, under each credit, and the credit's words on Schedule
# EIC whatever the screens did before.
pdf_refund() { pdftotext -layout "$1" - | sed -n 's/.*Earned Income Credit *\([0-9,]*\) 00.*/\1/p' | tail -1; }
"$ORVEX" --pdf saved/7.tax default.pdf 2>err.txt || fail "--pdf: $(cat err.txt)"
"$ORVEX" --pdf --eic 1991 saved/7.tax schedule.pdf 2>err.txt || fail "--pdf --eic 1991: $(cat err.txt)"
if command -v pdftotext >/dev/null; then
  [ "$(pdf_refund default.pdf)" = 298 ] || fail "PDF credit: $(pdf_refund default.pdf)"
  [ "$(pdf_refund schedule.pdf)" = 146 ] || fail "PDF credit --eic 1991: $(pdf_refund schedule.pdf)"
  pdftotext -layout default.pdf - | grep -q "Earned income credit: 1992 law" || fail "PDF: no law named"
  pdftotext -layout default.pdf - | grep -q 'Is line 9 \$11,840 or more' || fail "PDF: not 1992's words"
  pdftotext -layout schedule.pdf - | grep -q 'Is line 9 \$11,250 or more' || fail "PDF: not 1991's words"
fi

# Wrong command lines: status 2 and one line.
for args in "--eic 1993 --batch in.csv" "--batch in.csv --eic" "--eic 1990 --report saved/7.tax" \
  "--eic 1993" "--eic"; do
  "$ORVEX" $args >/dev/null 2>err.txt </dev/null
  status=$?
  [ "$status" = 2 ] || fail "orvex $args: status $status"
  [ "$(wc -l <err.txt)" = 1 ] || fail "orvex $args: $(cat err.txt)"
done

# Alone, --eic 1991 starts the forms: without a terminal they say so with status 1.
"$ORVEX" --eic 1991 </dev/null >out.txt 2>err.txt
status=$?
[ "$status" = 1 ] || fail "orvex --eic 1991 without a terminal: status $status"
grep -q "terminal" err.txt || fail "orvex --eic 1991 without a terminal: $(cat err.txt)"

finish
