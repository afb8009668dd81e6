// Largest deductible IRA contributions for the IRA deduction worksheet. Uses the adjusted gross
// income without the IRA deductions of the last run of compute_return.
#include <cstdint>

#include "calc/calc.h"
#include "calc/filing_status.h"
#include "record/taxrec.h"

namespace {

double value_of(slot_ref s) {
  return amount_value(slot_text(s));
}
double positive(slot_ref s) {
  double v = value_of(s);
  return v > 0 ? v : 0;
}

// A yes/no answer is read by its first character: 1 yes, 0 no, -1 neither.
int answer(slot_ref s) {
  std::string_view t = slot_text(s);
  if (t.empty()) return -1;
  if (t[0] == 'Y' || t[0] == 'y') return 1;
  if (t[0] == 'N' || t[0] == 'n') return 0;
  return -1;
}

}  // namespace

void compute_ira_limits() {
  using namespace slots;
  calc_state& c = calc;
  c.ira_compensation =
      static_cast<float>(value_of(f1040_wages) + positive(f1040_business_income) +
                         positive(f1040_farm_income) + positive(wks_ira_other_compensation));
  // Past 70 1/2 no contribution is deductible; the worksheet keeps what it showed.
  if (answer(wks_ira_under_70) != 1) return;

  // A loss is no earned income: the maxima are never below 0.
  double you = positive(wks_ira_earned_income);
  double spouse = positive(wks_ira_spouse_earned_income);
  const filing_status fs = read_filing_status();
  int covered = answer(wks_ira_covered_by_plan);
  bool spousal_rule = true;
  if (covered == 0) {
    c.ira_max_you = static_cast<float>(you < 2000 ? you : 2000);
    c.ira_max_spouse = static_cast<float>(spouse < 2000 ? spouse : 2000);
  } else if (covered == 1) {
    // Covered by a plan at work: the 2,000 limit shrinks with income above the limit for the
    // filing status, in steps of 10 and never below 200, and is 0 from the limit on.
    float limit = 35000;
    if (fs.joint || fs.widow) limit = 50000;
    if (fs.separate) limit = 10000;
    // Measured against the income figured without the IRA deductions: the limit does not
    // move when a deduction is entered.
    const float m = c.agi_without_ira;
    if (m >= limit) {
      c.ira_max_you = c.ira_max_spouse = c.ira_max_spousal = 0;
      spousal_rule = false;
    } else {
      float room = static_cast<float>(static_cast<double>(limit) - m);
      if (room > 10000) room = 10000;
      float q = static_cast<float>(room / 10000.0);
      int32_t a = amount_round(static_cast<float>(q * 2000.0));
      if (a % 10 != 0) a += 10 - a % 10;
      if (a < 200) a = 200;
      c.ira_max_you = static_cast<float>(you < a ? you : a);
      c.ira_max_spouse = static_cast<float>(spouse < a ? spouse : a);
    }
  }
  // Neither answer: the maxima keep their values and are shown again.
  if (spousal_rule && covered != -1) {
    c.ira_max_spousal = 0;
    if (is_marked(slot_text(f1040_status_joint))) {
      if (spouse < 250 && c.ira_max_you > 0) c.ira_max_spousal = c.ira_max_you + 250;
      if (you < 250 && c.ira_max_spouse > 0) c.ira_max_spousal = c.ira_max_spouse + 250;
    }
  }
  amount_put(c.calc_ira_compensation, c.ira_compensation);
  amount_put(c.calc_ira_max_you, c.ira_max_you);
  amount_put(c.calc_ira_max_spouse, c.ira_max_spouse);
  amount_put(c.calc_ira_max_spousal, c.ira_max_spousal);
}
