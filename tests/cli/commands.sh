# The command-line tools of the built program, without a terminal: what they print, their exit
# statuses, and the files they write or leave alone.
# Arguments: the orvex program, the build directory, the source directory.
NAME=commands
source "$(dirname "$0")/cli_lib.bash"

# Runs orvex with the arguments; $OUT, $ERR and $STATUS hold what came of it.
run() {
  "$ORVEX" "$@" >out.txt 2>err.txt
  STATUS=$?
  OUT=$(cat out.txt)
  ERR=$(cat err.txt)
}
expect_status() { [ "$STATUS" = "$1" ] || fail "$2: status $STATUS, expected $1 (stderr: $ERR)"; }
one_line() { [ "$(wc -l <err.txt)" = 1 ] || fail "$1: stderr is not one line: $ERR"; }

# Wrong command lines: status 2 and one line.
for args in "--report" "--report a.tax b.tax" "--json --export a.tax" "--batch --bogus" \
            "--batch --save-returns" "--report --export a.tax" "--import a.json" \
            "--explain" "--explain --report a.tax" "--explain a.tax b.tax"; do
  run $args </dev/null
  expect_status 2 "orvex $args"
  one_line "orvex $args"
done

# A batch from standard input saves its returns; the same rows from a file print the same.
# Single, wages 30,010: taxable 30,010 - 3,600 - 2,300 = 24,110; tax on the midpoint 24,125 is
# 3,217.5 + 2,675 x 28% = 3,966.5, 3,967.
printf 'taxsimid,year,mstat,pwages\n5,1992,1,30010\n' >in.csv
mkdir saved
run --batch --save-returns saved <in.csv
expect_status 0 "batch from standard input"
BATCH_HEADER=taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica
[ "$OUT" = "$(printf '%s\n5,1992,0,3967.00,0.00,4592.00,28.00,0.00,15.30,2296.00' "$BATCH_HEADER")" ] || fail "batch output: $OUT"
[ "$(stat -c %s saved/5.tax 2>/dev/null)" = 2915 ] || fail "saved/5.tax is not a 2915-byte return"
ls saved | grep -qv '^5.tax$' && fail "something besides 5.tax was left in saved/: $(ls saved)"
run --batch in.csv
[ "$OUT" = "$(printf '%s\n5,1992,0,3967.00,0.00,4592.00,28.00,0.00,15.30,2296.00' "$BATCH_HEADER")" ] || fail "batch from a file: $OUT"
run --batch --save-returns no-such-dir in.csv
expect_status 1 "a missing --save-returns directory"

# A refused row: its line on stderr, the other rows computed, status 1.
printf 'taxsimid,year,mstat,pwages\n1,1992,4,100\n2,1992,1,100\n' >mixed.csv
run --batch mixed.csv
expect_status 1 "a batch with a refused row"
[ "$ERR" = "orvex: mixed.csv:2: column 3 (mstat): mstat must be 1, 2, 3, 6 or 8" ] || fail "refusal: $ERR"
[ "$(tail -1 out.txt)" = "2,1992,0,0.00,0.00,15.00,0.00,0.00,15.30,8.00" ] || fail "the good row after a refused one: $OUT"

# The report: 80 columns of plain text, or JSON.
run --report saved/5.tax
expect_status 0 "report"
grep -q '^ Taxable Income............      24110 ' out.txt || fail "report text: $OUT"
[ "$(awk '{ if (length($0) > 80) n++ } END { print n + 0 }' out.txt)" = 0 ] || fail "a report row is wider than 80"
LC_ALL=C grep -q "$(printf '\033')" out.txt && fail "the report holds an escape character"
run --report --json saved/5.tax
expect_status 0 "report --json"
grep -q '"file": "saved/5.tax"' out.txt || fail "report JSON has no file: $OUT"
grep -q '"income_tax": 3967,' out.txt || fail "report JSON income tax: $OUT"

# The explanation of a batch row's saved return: every figure within 80 columns, the taxable
# income as the adjusted gross income less the standard deduction and one exemption; as JSON,
# the same figures in the report's order.
run --explain saved/5.tax
expect_status 0 "explain"
[ "$(awk '{ if (length($0) > 80) n++ } END { print n + 0 }' out.txt)" = 0 ] || fail "an explanation line is wider than 80"
grep -A5 '^Taxable Income  ' out.txt >taxable.txt
[ "$(sed -n '1p;4,6p' taxable.txt)" = "$(printf '%s\n' \
  'Taxable Income                                                            24,110' \
  '  + Adjusted Gross Income                                                 30,010' \
  '  - Deductions                                                             3,600' \
  '  - Exemption Amount                                                       2,300')" ] || fail "explain text: $(cat taxable.txt)"
run --explain --json saved/5.tax
expect_status 0 "explain --json"
grep -q '"file": "saved/5.tax"' out.txt || fail "explain JSON has no file: $OUT"
[ "$(grep -c '"kind":' out.txt)" = 31 ] || fail "explain JSON does not hold 31 figures: $OUT"
run --explain no-such.tax
expect_status 1 "explain of a missing file"

# Billions, exact: wages 3,000,000,000 and state taxes 2,500,000,000 less 3% of the income above
# 105,250 (89,996,842.50, rounded up): deductions 2,410,003,157, taxable income 589,996,843, tax
# 3,217.50 + 8,526 + 31% of 589,944,943 = 182,894,675.83; the minimum tax on 3,000,000,000 (the
# taxes added back, less the reduction) at 24% makes the total 720,000,000.
printf '{"f1040_status_single": "X", "f1040_wages": "3000000000", "scha_state_local_tax": "2500000000"}' >big.json
"$ORVEX" --import big.json big.tax || fail "import of big.json"
run --report big.tax
grep -q '^ Taxable Income............  589996843 ' out.txt || fail "report text: $OUT"
grep -q '^ TOTAL TAX.................  720000000 ' out.txt || fail "report text: $OUT"
run --report --json big.tax
expect_status 0 "report --json of billions"
grep -q '"income_tax": 182894676,' out.txt || fail "report JSON income tax: $OUT"
[ -z "$ERR" ] || fail "report JSON of billions: $ERR"

# Figures whose text needs more than 10 characters: asterisks in the text, null in the JSON
# with one line on standard error naming them, status 0.
printf '{"f1040_status_single": "X", "f1040_wages": "9999999999", "f1040_taxable_interest": "9999999999"}' >bigger.json
"$ORVEX" --import bigger.json bigger.tax || fail "import of bigger.json"
run --report bigger.tax
grep -q '^ Taxable Income............ \*\*\*\*\*\*\*\*\*\* ' out.txt || fail "report text: $OUT"
grep -q '^ INCOME TAX................ 6199994538 ' out.txt || fail "report text: $OUT"
run --report --json bigger.tax
expect_status 0 "report --json with unknown amounts"
grep -q '"taxable_income": null,' out.txt || fail "report JSON taxable income: $OUT"
grep -q '"standard_deduction": 3600,' out.txt || fail "report JSON standard deduction: $OUT"
[ "$ERR" = "orvex: bigger.tax: null where the report shows asterisks, amounts too long for the \
report or worked out from one: total_income, agi, taxable_income" ] || fail "report JSON message: $ERR"

# Refused return files, and a report that cannot be written.
head -c 100 saved/5.tax >short.tax
run --report short.tax
expect_status 1 "a 100-byte file"
one_line "a 100-byte file"
[ -z "$OUT" ] || fail "a refused file printed: $OUT"
case "$ERR" in *"not a return file"*) ;; *) fail "short file message: $ERR" ;; esac
run --export missing.tax
expect_status 1 "a missing file"
"$ORVEX" --report saved/5.tax >/dev/full 2>err.txt
[ $? = 1 ] || fail "a report to a full disk did not fail"

# Export, then import: the same return byte for byte.
run --export saved/5.tax
expect_status 0 "export"
cp out.txt five.json
run --import five.json copy.tax
expect_status 0 "import"
cmp -s saved/5.tax copy.tax || fail "export then import changed the return"
"$ORVEX" --import - piped.tax <five.json && cmp -s saved/5.tax piped.tax || fail "import from standard input"

# A refused import writes nothing and leaves an existing file as it was.
printf '{"f1040_wages": "1", "f1040_wage": "2"}' >bad.json
run --import bad.json new.tax
expect_status 1 "import of an unknown slot"
[ "$ERR" = 'orvex: bad.json: "f1040_wage" is not the name of a slot of the return' ] || fail "import message: $ERR"
[ -e new.tax ] && fail "a refused import created new.tax"
run --import bad.json copy.tax
cmp -s saved/5.tax copy.tax || fail "a refused import changed copy.tax"
ls | grep -q tmp && fail "a temporary file was left: $(ls)"
run --import five.json plain
expect_status 1 "import to a name without .tax"

finish
