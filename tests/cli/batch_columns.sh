# The batch's output as a client's CSV reader takes it: every amount and rate written with two
# decimals, so that a reader that guesses each column's type (R's read.csv, pandas) takes them
# for decimals, never for 32-bit integers whose sum overflows; taxsimid, year and state stay
# whole numbers.
# Arguments: the orvex program, the build directory, the source directory.
NAME=batch_columns
source "$(dirname "$0")/cli_lib.bash"

command -v python3 >/dev/null || { echo "batch_columns: python3 is missing"; exit 77; }

# 500 single filers with wages of 16,000,000: the exemption is phased out, taxable 15,996,400,
# tax 11,743.50 + 31% of 15,944,500 = 4,954,538.50, 4,954,539 each and 2,477,269,500 together,
# past 2,147,483,647; a refund (the credit of a child of 5, wages 9,000: -1,324 under 1992 law) and a
# self-employed filer.
{
  echo "taxsimid,year,mstat,depx,age1,pwages,psemp,idtl"
  for id in $(seq 1 500); do echo "$((id + 10)),1992,1,0,0,16000000,0,2"; done
  echo "9,1992,1,1,5,9000,0,2"
  echo "10,1992,1,0,0,0,40000,2"
} >in.csv
"$ORVEX" --batch in.csv >out.csv 2>err.txt || fail "the batch failed: $(cat err.txt)"

python3 - out.csv <<'PY' || fail "the columns are not read as a client reads them"
import csv, re, sys

with open(sys.argv[1], newline="") as f:
    rows = list(csv.reader(f))
header, body = rows[0], rows[1:]
failures = []

# The type a guessing reader gives a column: integer when every value is a whole number
# (R's read.csv makes that a 32-bit integer column), double when every value is a number.
def guessed_type(values):
    if all(re.fullmatch(r"-?[0-9]+", v) for v in values):
        return "integer"
    if all(re.fullmatch(r"-?[0-9]*\.?[0-9]+(e[-+]?[0-9]+)?", v) for v in values):
        return "double"
    return "character"

for i, name in enumerate(header):
    values = [r[i] for r in body]
    want = "integer" if name in ("taxsimid", "year", "state") else "double"
    if guessed_type(values) != want:
        failures.append(f"{name}: read as {guessed_type(values)}, not {want}: {values[:3]}...")
    if want == "double":
        for v in values:
            if not re.fullmatch(r"-?[0-9]+\.[0-9]{2}", v):
                failures.append(f"{name}: {v} is not written with two decimals")

col = {name: i for i, name in enumerate(header)}
fiitax = [float(r[col["fiitax"]]) for r in body]
if fiitax[:500] != [4954539.0] * 500 or fiitax[500:] != [-1324.0, 5969.0]:
    failures.append(f"fiitax {fiitax[498:]}")
if sum(fiitax[:500]) != 2477269500.0:
    failures.append(f"the sum of fiitax is {sum(fiitax[:500])}")
for f in failures:
    print(f, file=sys.stderr)
sys.exit(1 if failures else 0)
PY

# pandas, where the machine has it, guesses the same types.
if python3 -c "import pandas" 2>/dev/null; then
  python3 - out.csv <<'PY' || fail "pandas reads other column types"
import sys, pandas
t = pandas.read_csv(sys.argv[1]).dtypes
bad = [f"{n}: {t[n]}" for n in t.index
       if str(t[n]) != ("int64" if n in ("taxsimid", "year", "state") else "float64")]
print("\n".join(bad), file=sys.stderr)
sys.exit(1 if bad else 0)
PY
fi
finish
