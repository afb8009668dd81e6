// Regular income tax on taxable income: below 50,000 the income is replaced by the midpoint of
// its tax-table bracket ($25 brackets below 3,000, $50 brackets below 50,000) and the rate
// schedule of the filing status is applied to that midpoint.
#include <cstdint>

#include "calc/calc.h"
#include "calc/filing_status.h"
#include "calc/law.h"

float table_income_small(float x) {
  float y = x;
  if (x < 5) y = 1;
  if (x > 4 && x < 15) y = 13;
  if (x > 14 && x < 25) y = 20;
  return y;
}

float table_income_25(float x) {
  int64_t n = amount_round(x);
  int64_t r = n % 100;
  double d = 87.5;
  if (r < 25) {
    d = 12.5;
  } else if (r < 50) {
    d = 37.5;
  } else if (r < 75) {
    d = 62.5;
  }
  return static_cast<float>(static_cast<double>(n - r) + d);
}

float table_income_50(float x) {
  int64_t n = amount_round(x);
  int64_t r = n % 100;
  return static_cast<float>((n - r) + (r < 50 ? 25 : 75));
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
  if (x < 25) y = table_income_small(x);
  const float table_25_top = static_cast<float>(law.tax_table_25_top.value);
  const float table_top = static_cast<float>(law.tax_table_top.value);
  if (x > 24 && x < table_25_top) y = table_income_25(x);
  if (x > table_25_top - 1 && x < table_top) y = table_income_50(x);
  if (x >= table_top) y = x;
  return y;
}

int32_t compute_income_tax(float x, const filing_status& fs) {
  return amount_round(rate_schedule_tax(tax_table_income(x), fs));
}
