#!/usr/bin/env bash
# Writes N (default 200,000) TAXSIM 35 rows of mixed households for timing the batch: every
# filing status, children with and without ages, wages, interest, dividends, gains and losses,
# pensions, social security, unemployment, Schedule A entries, child care and self-employment,
# most amounts with cents, the detail columns (idtl 2) and the marginal rate on wages.
# Usage: bench/mixed_rows.sh [N] > rows.csv
awk -v n="${1:-200000}" 'BEGIN {
  srand(1992)
  print "taxsimid,year,mstat,page,sage,depx,age1,age2,age3,pwages,swages,intrec,dividends,stcg,ltcg,pensions,gssi,pui,psemp,ssemp,proptax,otheritem,mortgage,childcare,idtl"
  split("1 1 1 2 2 2 3 6 8", statuses, " ")
  for (i = 1; i <= n; i++) {
    m = statuses[1 + int(rand() * 9)]
    joint = m == 2
    depx = m == 8 ? 0 : int(rand() * 4)
    aged = rand() < 0.7
    a1 = depx > 0 && aged ? 1 + int(rand() * 18) : 0
    a2 = depx > 1 && aged ? 1 + int(rand() * 18) : 0
    a3 = depx > 2 && aged ? 1 + int(rand() * 22) : 0
    age = 18 + int(rand() * 70)
    sage = joint ? 18 + int(rand() * 70) : 0
    # Amounts: most with cents, some whole; zeros are common.
    pw = rand() < 0.85 ? rand() * rand() * 250000 : 0
    sw = joint && rand() < 0.6 ? rand() * rand() * 150000 : 0
    intr = rand() < 0.5 ? rand() * rand() * 20000 : 0
    div = rand() < 0.3 ? rand() * rand() * 30000 : 0
    st = rand() < 0.1 ? (rand() - 0.6) * 20000 : 0
    lt = rand() < 0.15 ? (rand() - 0.3) * 80000 : 0
    pen = age > 55 && rand() < 0.5 ? rand() * 40000 : 0
    ss = age > 62 && rand() < 0.7 ? rand() * 25000 : 0
    ui = rand() < 0.05 ? rand() * 8000 : 0
    pse = rand() < 0.12 ? (rand() - 0.1) * 90000 : 0
    sse = joint && rand() < 0.08 ? rand() * 60000 : 0
    pt = rand() < 0.4 ? rand() * 8000 : 0
    oi = rand() < 0.4 ? rand() * 12000 : 0
    mo = rand() < 0.35 ? rand() * 20000 : 0
    cc = depx > 0 && rand() < 0.3 ? rand() * 6000 : 0
    printf "%d,1992,%d,%d,%d,%d,%d,%d,%d,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,2\n",
      i, m, age, sage, depx, a1, a2, a3, amt(pw), amt(sw), amt(intr), amt(div), amt(st), amt(lt),
      amt(pen), amt(ss), amt(ui), amt(pse), amt(sse), amt(pt), amt(oi), amt(mo), amt(cc)
  }
}
function amt(x) {
  if (x == 0) return "0"
  return rand() < 0.7 ? sprintf("%.2f", x) : sprintf("%d", x)
}'
