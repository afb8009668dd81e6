// Largest deductible IRA contributions for the IRA deduction worksheet. Uses the adjusted gross
// income without the IRA deductions of the last run of compute_return.
#include <cstdint>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/filing_status.h"
#include "calc/law.h"
#include "record/taxrec.h"

namespace {

double value_of(const tax_return& r, slot_ref s) {
  return amount_value(slot_text(r, s));
}
double positive(const tax_return& r, slot_ref s) {
  double v = value_of(r, s);
  return v > 0 ? v : 0;
}

// A yes/no answer is read by its first character: 1 yes, 0 no, -1 neither.
int answer(const tax_return& r, slot_ref s) {
  std::string_view t = slot_text(r, s);
  if (t.empty()) return -1;
  if (t[0] == 'Y' || t[0] == 'y') return 1;
  if (t[0] == 'N' || t[0] == 'n') return 0;
  return -1;
}

}  // namespace

void carry_wages_to_ira_worksheet(const tax_return& r, return_carries& carries) {
  using namespace slots;
  // Only a worksheet in use (its first question answered) takes the copy, so a return that
  // never opens it keeps the line empty.
  if (slot_text(r, wks_ira_under_70).find_first_not_of(' ') == std::string_view::npos) return;
  if (!follows_source(r, wks_ira_earned_income)) return;
  // Wages that are no number yet are not copied; the line keeps its last copy until they are.
  const std::string_view wages = slot_text(r, f1040_wages);
  if (amount_has_bad_char(wages) != 0) return;
  if (wages.find_first_not_of(' ') == std::string_view::npos) {
    carries.add(wks_ira_earned_income, "");
    return;
  }
  char copy[amount_field_size] = {};
  amount_store(copy, static_cast<double>(amount_value(wages)));
  carries.add(wks_ira_earned_income, bounded_text(copy, amount_field_size));
}

void compute_ira_limits(const tax_return& r, calc_state& c) {
  using namespace slots;
  c.ira_compensation =
      static_cast<double>(value_of(r, f1040_wages) + positive(r, f1040_business_income) +
                          positive(r, f1040_farm_income) + positive(r, wks_ira_other_compensation));
  // Past 70 1/2 no contribution is deductible; the worksheet keeps what it showed.
  if (answer(r, wks_ira_under_70) != 1) return;

  // A loss is no earned income: the maxima are never below 0.
  double you = positive(r, wks_ira_earned_income);
  double spouse = positive(r, wks_ira_spouse_earned_income);
  const filing_status fs = read_filing_status(r);
  int covered = answer(r, wks_ira_covered_by_plan);
  bool spousal_rule = true;
  const double limit_full = law.ira_limit.value;
  if (covered == 0) {
    c.ira_max_you = static_cast<double>(you < limit_full ? you : limit_full);
    c.ira_max_spouse = static_cast<double>(spouse < limit_full ? spouse : limit_full);
  } else if (covered == 1) {
    // Covered by a plan at work: the limit shrinks with income above the threshold for the
    // filing status, in steps of 10 and never below a floor, and is 0 from the threshold plus
    // the range on.
    const double limit = static_cast<double>(status_amount(
        law.ira_phase_out_threshold.value, fs, {filing::joint, filing::widow, filing::separate}));
    // Measured against the income figured without the IRA deductions: the limit does not
    // move when a deduction is entered.
    const double m = c.agi_without_ira;
    if (m >= limit) {
      c.ira_max_you = c.ira_max_spouse = c.ira_max_spousal = 0;
      spousal_rule = false;
    } else {
      const double range = law.ira_phase_out_range.value;
      double room = (static_cast<double>(limit) - m);
      if (room > range) room = static_cast<double>(range);
      double q = static_cast<double>(room / range);
      int64_t a = amount_round(static_cast<double>(q * limit_full));
      const auto rounding = static_cast<int64_t>(law.ira_phase_out_rounding.value);
      const auto floor = static_cast<int64_t>(law.ira_reduced_limit_floor.value);
      if (a % rounding != 0) a += rounding - a % rounding;
      if (a < floor) a = floor;
      c.ira_max_you = static_cast<double>(you < a ? you : a);
      c.ira_max_spouse = static_cast<double>(spouse < a ? spouse : a);
    }
  }
  // Neither answer: the maxima keep their values and are shown again.
  if (spousal_rule && covered != -1) {
    c.ira_max_spousal = 0;
    if (is_marked(slot_text(r, f1040_status_joint))) {
      const double addition = law.ira_spousal_addition.value;
      if (spouse < addition && c.ira_max_you > 0)
        c.ira_max_spousal = static_cast<double>(c.ira_max_you + addition);
      if (you < addition && c.ira_max_spouse > 0)
        c.ira_max_spousal = static_cast<double>(c.ira_max_spouse + addition);
    }
  }
  amount_put(c.calc_ira_compensation, c.ira_compensation);
  amount_put(c.calc_ira_max_you, c.ira_max_you);
  amount_put(c.calc_ira_max_spouse, c.ira_max_spouse);
  amount_put(c.calc_ira_max_spousal, c.ira_max_spousal);
}
