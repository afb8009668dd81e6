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
float bracket_midpoint(float x, const law_amount& bracket) {
  const auto width = static_cast<int64_t>(bracket.value);
  const int64_t n = amount_round(x);
  return static_cast<float>(static_cast<double>(n - n % width) + bracket.value / 2);
}

}  // namespace

// Each of the first rows stands for one income. A row takes over from a dollar below the previous
// row's end, so that an income between two whole dollars falls in the later row.
float table_income_small(float x) {
  float y = x;
  const tax_table_row* previous = nullptr;
  for (const tax_table_row& row : law.tax_table_first_rows) {
    const bool from = previous == nullptr || x > static_cast<float>(previous->below) - 1;
    if (from && x < static_cast<float>(row.below)) y = static_cast<float>(row.taxed_as);
    previous = &row;
  }
  return y;
}

float table_income_25(float x) {
  return bracket_midpoint(x, law.tax_table_narrow_bracket);
}

float table_income_50(float x) {
  return bracket_midpoint(x, law.tax_table_wide_bracket);
}

rate_schedule_steps rate_schedule_parts(float y, const filing_status& fs) {
  bracket_tops b = status_bracket_tops(fs);
  float a = static_cast<float>((static_cast<double>(y) - b.top28) * law.rate31.value);
  if (a <= 0) a = 0;
  float u = static_cast<float>(static_cast<double>(y) - b.top15);
  if (u <= 0) u = 0;
  float v = static_cast<float>(static_cast<double>(y) - b.top28);
  if (v <= 0) v = 0;
  float bb = static_cast<float>((static_cast<double>(u) - v) * law.rate28.value);
  if (bb <= 0) bb = 0;
  float c = static_cast<float>((static_cast<double>(y) - u) * law.rate15.value);
  return {c, bb, a};
}

float rate_schedule_tax(float y, const filing_status& fs) {
  const rate_schedule_steps s = rate_schedule_parts(y, fs);
  return static_cast<float>(static_cast<double>(s.at31) + s.at28 + s.at15);
}

float tax_table_income(float x) {
  float y = x;
  const float rows_top = static_cast<float>(std::end(law.tax_table_first_rows)[-1].below);
  const float narrow_top = static_cast<float>(law.tax_table_narrow_top.value);
  const float table_top = static_cast<float>(law.tax_table_top.value);
  if (x < rows_top) y = table_income_small(x);
  if (x > rows_top - 1 && x < narrow_top) y = table_income_25(x);
  if (x > narrow_top - 1 && x < table_top) y = table_income_50(x);
  if (x >= table_top) y = x;
  return y;
}

int32_t compute_income_tax(float x, const filing_status& fs) {
  return amount_round(rate_schedule_tax(tax_table_income(x), fs));
}
