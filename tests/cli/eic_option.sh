# The --eic option of the built program: the earned income credit of 1992 law for the report and
# the batch, the schedule's by default, and the command lines it refuses.
# Arguments: the orvex program, the build directory, the source directory.
NAME=eic_option
source "$(dirname "$0")/cli_lib.bash"

# One child of 5, wages 20,000: head of household, taxable 10,150, tax 1,526. The schedule's
# credit is 146 (no extra credit: the child was born in 1987); 1992 law's is 1,324 - 12.57% x
# 8,160 = 298.29, 298.
printf 'taxsimid,year,mstat,depx,age1,pwages\n7,1992,1,1,5,20000\n' >in.csv
mkdir saved
"$ORVEX" --batch --save-returns saved in.csv >schedule.txt 2>err.txt || fail "batch: $(cat err.txt)"
[ "$(tail -1 schedule.txt | cut -d, -f4)" = 1380.00 ] || fail "schedule batch: $(cat schedule.txt)"
for args in "--eic 1992 --batch in.csv" "--batch --eic=1992 in.csv"; do
  out=$("$ORVEX" $args 2>err.txt) || fail "$args: $(cat err.txt)"
  [ "$(echo "$out" | tail -1 | cut -d, -f4)" = 1228.00 ] || fail "$args: $out"
done

report_eic() { "$ORVEX" --report "$@" | sed -n 's/^ Earned Income Credit\.* *\([0-9]*\).*/\1/p'; }
[ "$(report_eic saved/7.tax)" = 146 ] || fail "report: $(report_eic saved/7.tax)"
[ "$(report_eic --eic 1992 saved/7.tax)" = 298 ] || fail "report --eic 1992"
[ "$(report_eic --eic schedule saved/7.tax)" = 146 ] || fail "report --eic schedule"

# Wrong command lines: status 2 and one line.
for args in "--eic 1993 --batch in.csv" "--batch in.csv --eic" "--export saved/7.tax --eic 1992" \
  "--eic 1993" "--eic"; do
  "$ORVEX" $args >/dev/null 2>err.txt </dev/null
  status=$?
  [ "$status" = 2 ] || fail "orvex $args: status $status"
  [ "$(wc -l <err.txt)" = 1 ] || fail "orvex $args: $(cat err.txt)"
done

# Alone, --eic 1992 starts the forms: without a terminal they say so with status 1.
"$ORVEX" --eic 1992 </dev/null >out.txt 2>err.txt
status=$?
[ "$status" = 1 ] || fail "orvex --eic 1992 without a terminal: status $status"
grep -q "terminal" err.txt || fail "orvex --eic 1992 without a terminal: $(cat err.txt)"

finish
