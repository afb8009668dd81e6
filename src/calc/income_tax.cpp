// Regular income tax on taxable income: below the tax table's top the income is replaced by the
// midpoint of its tax-table bracket (narrow brackets, the first rows narrower still, then wide
// ones) and the rate schedule of the filing status is applied to that midpoint.
#include <cstdint>
#include <iterator>

#include "calc/calc.h"
#include "calc/filing_status.h"
#include "calc/law.h"

namespace {

// The midpoint of the bracket of the given width holding x (rounded to whole dollars).
double bracket_midpoint(double x, const law_amount& bracket) {
  const auto width = static_cast<int64_t>(bracket.value);
  const int64_t n = amount_round(x);
  return (static_cast<double>(n - n % width) + bracket.value / 2);
}

}  // namespace

// Each of the first rows stands for one income. A row takes over from a dollar below the previous
// row's end, so that an income between two whole dollars falls in the later row.
double table_income_small(double x) {
  double y = x;
  const tax_table_row* previous = nullptr;
  for (const tax_table_row& row : law.tax_table_first_rows) {
    const bool from = previous == nullptr || x > static_cast<double>(previous->below) - 1;
    if (from && x < static_cast<double>(row.below)) y = static_cast<double>(row.taxed_as);
    previous = &row;
  }
  return y;
}

double table_income_25(double x) {
  return bracket_midpoint(x, law.tax_table_narrow_bracket);
}

double table_income_50(double x) {
  return bracket_midpoint(x, law.tax_table_wide_bracket);
}

rate_schedule_steps rate_schedule_parts(double y, const filing_status& fs) {
  bracket_tops b = status_bracket_tops(fs);
  double a = static_cast<double>((static_cast<double>(y) - b.top28) * law.rate31.value);
  if (a <= 0) a = 0;
  double u = (static_cast<double>(y) - b.top15);
  if (u <= 0) u = 0;
  double v = (static_cast<double>(y) - b.top28);
  if (v <= 0) v = 0;
  double bb = static_cast<double>((static_cast<double>(u) - v) * law.rate28.value);
  if (bb <= 0) bb = 0;
  double c = static_cast<double>((static_cast<double>(y) - u) * law.rate15.value);
  return {c, bb, a};
}

double rate_schedule_tax(double y, const filing_status& fs) {
  const rate_schedule_steps s = rate_schedule_parts(y, fs);
  return (static_cast<double>(s.at31) + s.at28 + s.at15);
}

double tax_table_income(double x) {
  double y = x;
  const double rows_top = static_cast<double>(std::end(law.tax_table_first_rows)[-1].below);
  const double narrow_top = static_cast<double>(law.tax_table_narrow_top.value);
  const double table_top = static_cast<double>(law.tax_table_top.value);
  if (x < rows_top) y = table_income_small(x);
  if (x > rows_top - 1 && x < narrow_top) y = table_income_25(x);
  if (x > narrow_top - 1 && x < table_top) y = table_income_50(x);
  if (x >= table_top) y = x;
  return y;
}

int64_t compute_income_tax(double x, const filing_status& fs) {
  return amount_round(rate_schedule_tax(tax_table_income(x), fs));
}
