# A large batch split among 4 processes by GNU parallel, in both ways the manual shows (parallel
# reading the file in parts, and a pipe): every piece gets the header row, the outputs come back in order and only the first output header is kept. The
# joined output must equal one plain run over the whole file byte for byte.
# Arguments: the orvex program, the build directory, the source directory.
# Status 77 (skipped) when GNU parallel is not installed.
command -v parallel >/dev/null || {
  echo "parallel: GNU parallel is not installed; skipped"
  exit 77
}
NAME=parallel
source "$(dirname "$0")/cli_lib.bash"

# 20,000 rows of single and joint returns with children, wages, interest, dividends, gains,
# pensions, social security and Schedule A entries, and the detail columns.
awk 'BEGIN {
  print "taxsimid,year,mstat,page,sage,depx,age1,pwages,swages,intrec,dividends,ltcg,pensions,gssi,proptax,mortgage,idtl"
  for (i = 1; i <= 20000; i++) {
    m = i % 3 == 0 ? 2 : 1
    printf "%d,1992,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,2\n", i, m, 25 + i % 50,
      m == 2 ? 30 + i % 40 : 0, i % 3, i % 3 ? 1 + i % 17 : 0, (i * 7919) % 150000,
      m == 2 ? (i * 104729) % 60000 : 0, i % 900, (i * 31) % 2000, (i * 13) % 5000,
      i % 11 == 0 ? 8000 : 0, i % 7 == 0 ? 12000 : 0, (i * 17) % 4000, (i * 23) % 9000
  }
}' >cases.csv

"$ORVEX" --batch cases.csv >plain.csv 2>plain.err || fail "the plain run: status $?: $(head -3 plain.err)"
[ "$(wc -l <plain.csv)" = 20001 ] || fail "the plain run wrote $(wc -l <plain.csv) lines"
# The rows are not all alike: refunds, taxes owed and zeros all occur.
[ "$(cut -d, -f4 plain.csv | sort -u | wc -l)" -gt 1000 ] || fail "the rows' taxes hardly differ"

parallel --pipe --keep-order --header : -j4 -N 5000 --joblog jobs.log "$ORVEX" --batch \
  <cases.csv 2>parallel.err | awk 'NR == 1 || !/^taxsimid,/' >joined.csv
[ "${PIPESTATUS[0]}" = 0 ] || fail "parallel: status ${PIPESTATUS[0]}: $(head -3 parallel.err)"
[ "$(tail -n +2 jobs.log | wc -l)" = 4 ] || fail "not 4 jobs: $(cat jobs.log)"
[ "$(grep -c '^taxsimid,' joined.csv)" = 1 ] || fail "the joined output has not one header row"
cmp -s plain.csv joined.csv || fail "the joined output differs from the plain run: $(cmp plain.csv joined.csv)"

# The file read by parallel itself in 4 parts (--pipe-part, one block per job with --block -1),
# as the manual shows it first.
rm -f jobs.log
parallel --pipe-part -a cases.csv --block -1 --keep-order --header : -j4 --joblog jobs.log \
  "$ORVEX" --batch 2>parallel.err | awk 'NR == 1 || !/^taxsimid,/' >parts.csv
[ "${PIPESTATUS[0]}" = 0 ] || fail "parallel --pipe-part: status ${PIPESTATUS[0]}: $(head -3 parallel.err)"
[ "$(tail -n +2 jobs.log | wc -l)" = 4 ] || fail "--pipe-part: not 4 jobs: $(cat jobs.log)"
cmp -s plain.csv parts.csv || fail "the --pipe-part output differs from the plain run: $(cmp plain.csv parts.csv)"

finish "4 jobs joined equal one plain run, with --pipe and with --pipe-part"
