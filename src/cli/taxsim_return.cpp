// Putting a row onto a return: the filing status, the lines its columns add to, the capital
// gain, Schedule SE and Schedule EIC's children; then the return computed as the screens compute
// it, with the child care credit and the minimum tax.
#include <algorithm>
#include <cmath>
#include <string>

#include "cli/taxsim_batch.h"

namespace taxsim_batch {

namespace {

void put_amount(slot_ref s, double v) {
  if (v != 0) amount_store(slot_ptr(s), static_cast<float>(v));
}

void put_whole(slot_ref s, int64_t n) {
  std::string text;
  append_int(text, n);
  slot_set(s, text);
}

// Social security and Medicare tax on one filer's wages, employee and employer together.
double wage_payroll_tax(double wages) {
  return std::min(wages, ss_wage_base) * ss_rate +
         std::min(wages, medicare_wage_base) * medicare_rate;
}

}  // namespace

double batch::business(const std::array<double, column_count>& v, whose w) const {
  return w == whose::you ? v[c_psemp] + v[c_pbusinc] + v[c_pprofinc]
                         : v[c_ssemp] + v[c_sbusinc] + v[c_sprofinc];
}

// Schedule SE of one filer, whole dollars: 92.35% of the net profit, when that is at least $400,
// taxed for social security up to the wage base less the filer's wages and for Medicare up to
// its own base less the wages.
double batch::self_employment_tax(const std::array<double, column_count>& v, whose w) const {
  const double earnings = business(v, w) * se_earnings_share;
  if (earnings < se_floor) return 0;
  const double wages = w == whose::you ? v[c_pwages] : v[c_swages];
  const double ss = std::min(earnings, std::max(0.0, ss_wage_base - wages)) * ss_rate;
  const double medicare =
      std::min(earnings, std::max(0.0, medicare_wage_base - wages)) * medicare_rate;
  return static_cast<double>(whole_dollars(ss + medicare));
}

// Writes the row's case into a new return in the record.
void batch::fill_return(const std::array<double, column_count>& v) const {
  using namespace slots;
  record_reset();
  const auto mstat = static_cast<mstat_code>(v[c_mstat]);
  const int depx = static_cast<int>(v[c_depx]);

  switch (mstat) {
    case mstat_code::single:
      slot_set(depx > 0 ? f1040_status_head : f1040_status_single, "X");
      break;
    case mstat_code::head:
      slot_set(f1040_status_head, "X");
      break;
    case mstat_code::joint:
      slot_set(f1040_status_joint, "X");
      slot_set(f1040_exempt_spouse, "X");
      break;
    case mstat_code::separate:
      slot_set(f1040_status_separate, "X");
      // Taken as having lived with the spouse at some time in the year.
      slot_set(wks_ss_lived_with_spouse_yes, "X");
      break;
    case mstat_code::dependent:
      slot_set(f1040_status_single, "X");
      slot_set(f1040_claimed_as_dependent, "X");
      break;
  }
  if (mstat != mstat_code::dependent) slot_set(f1040_exempt_self, "X");
  if (v[c_page] >= 65) slot_set(f1040_age65_you, "X");
  if (v[c_sage] >= 65) slot_set(f1040_age65_spouse, "X");
  if (depx > 0) put_whole(f1040_children_home, depx);

  // The straight sums: each column given is added to its line.
  for (const line_sum& l : line_sums_) {
    double sum = 0;
    for (column c : l.cols) sum += v[c];
    put_amount(l.line, sum);
  }
  // Line 16a holds the pensions that line 16b counts.
  put_amount(f1040_pensions, v[c_pensions]);
  double gain = v[c_stcg] + v[c_ltcg];
  const double loss_limit = mstat == mstat_code::separate ? law.capital_loss_limit.value.separate
                                                          : law.capital_loss_limit.value.single;
  if (gain < -loss_limit) gain = -loss_limit;
  put_amount(f1040_capital_gain, gain);
  if (v[c_ltcg] > 0) put_amount(wks_cg_net_long_term_gain, v[c_ltcg]);
  const double se_tax = self_employment_tax(v, whose::you) + self_employment_tax(v, whose::spouse);
  put_amount(f1040_se_tax, se_tax);

  // Schedule EIC lists the two youngest credit children.
  const int children = credit_children_;
  const slot_ref names[2] = {eic_child1_name1, eic_child2_name1};
  const slot_ref births[2] = {eic_child1_birth_year, eic_child2_birth_year};
  for (int i = 0; i < std::min(children, 2); ++i) {
    slot_set(names[i], i == 0 ? "CHILD 1" : "CHILD 2");
    if (has_ages_ && field_at_[c_dep18] < 0 && field_at_[c_dep19] < 0) {
      put_whole(births[i],
                tax_year - static_cast<int64_t>(std::floor(credit_ages_[static_cast<size_t>(i)])));
    }
  }
  // Earned income from self-employment is net of the deduction for half the tax on it.
  const double business_total = business(v, whose::you) + business(v, whose::spouse);
  if (children > 0) put_amount(eic_se_earned_income, business_total - std::floor(se_tax / 2 + 0.5));
}

// Form 2441: the credit for child care expenses, limited to the tax.
int64_t batch::child_care_credit(const std::array<double, column_count>& v, double se_you,
                                 double se_spouse) const {
  const auto mstat = static_cast<mstat_code>(v[c_mstat]);
  if (under13_ == 0 || v[c_childcare] <= 0 || mstat == mstat_code::separate) return 0;
  // Earned income of each filer: wages and self-employment earnings less half the tax on them.
  const double you = v[c_pwages] + business(v, whose::you) - std::floor(se_you / 2 + 0.5);
  const double spouse = v[c_swages] + business(v, whose::spouse) - std::floor(se_spouse / 2 + 0.5);
  double earned = mstat == mstat_code::joint ? std::min(you, spouse) : you;
  if (earned < 0) earned = 0;
  const double expenses = std::min(
      {v[c_childcare],
       under13_ == 1 ? law.child_care_limit_one.value : law.child_care_limit_more.value, earned});
  const double agi = static_cast<double>(whole(calc.agi));
  const double threshold = law.child_care_rate_threshold.value;
  auto rate = static_cast<int>(law.child_care_top_rate.value);
  if (agi > threshold)
    rate -= static_cast<int>(std::ceil((agi - threshold) / law.child_care_rate_step.value));
  rate = std::max(rate, static_cast<int>(law.child_care_lowest_rate.value));
  const int64_t credit = whole_dollars(expenses * rate / 100);
  return std::min(credit, whole(calc.tax_before_credits));
}

// Form 6251: the 1040's income before exemptions with the standard deduction (or the taxes of
// Schedule A, less their share of the reduction of itemized deductions) added back; the
// exemption by filing status, reduced by a quarter of the income above its threshold; 24% of
// the rest, less the regular tax.
void batch::alternative_minimum_tax(row_taxes& t) const {
  const calc_state& c = calc;
  const auto mstat = static_cast<mstat_code>(v_[c_mstat]);
  const bool itemizing = !(c.standard_deduction >= c.itm_total);
  // Line 35 as it stands, below 0 too: deductions above the income are partly added back.
  double income = static_cast<double>(whole(c.agi) - whole(c.deduction));
  if (itemizing) {
    income += whole(c.itm_taxes) - whole(c.itm_reduction);
  } else {
    income += whole(c.standard_deduction);
  }
  const by_status& exemptions = law.amt_exemption.value;
  const by_status& thresholds = law.amt_exemption_threshold.value;
  const double quarter = law.amt_exemption_phase_out_rate.value;
  double exemption = exemptions.single, threshold = thresholds.single;
  if (mstat == mstat_code::joint) exemption = exemptions.joint, threshold = thresholds.joint;
  if (mstat == mstat_code::separate) {
    exemption = exemptions.separate, threshold = thresholds.separate;
    income += std::min(law.amt_separate_add_back_most.value,
                       std::max(0.0, (income - law.amt_separate_add_back_from.value) * quarter));
  }
  exemption = std::max(0.0, exemption - std::max(0.0, income - threshold) * quarter);
  const double tentative =
      static_cast<double>(whole_dollars(std::max(0.0, income - exemption) * law.amt_rate.value));
  t.amt_income = static_cast<int64_t>(std::max(0.0, income));
  t.amt = std::max<int64_t>(0, static_cast<int64_t>(tentative) - whole(c.income_tax));
}

// Computes the case v as the screens do, with the taxes the batch works out itself: Schedule
// SE, Form 2441 and Form 6251.
row_taxes batch::compute(const std::array<double, column_count>& v, bool whole_return) {
  row_taxes t{};
  fill_return(v);
  // The return brought up to date as the report does it; the second pass, which only carries
  // Schedule B's totals and the credit's line to the totals after it, is left out where only
  // the figures for the marginal rates are wanted.
  if (whole_return) {
    update_return();
  } else {
    compute_eic();
  }
  const double se_you = self_employment_tax(v, whose::you);
  const double se_spouse = self_employment_tax(v, whose::spouse);
  t.child_care_credit = child_care_credit(v, se_you, se_spouse);
  alternative_minimum_tax(t);
  if (t.child_care_credit > 0 || t.amt > 0) {
    put_amount(slots::f1040_child_care_credit, static_cast<double>(t.child_care_credit));
    put_amount(slots::f1040_amt, static_cast<double>(t.amt));
    compute_return();
  }
  const calc_state& c = calc;
  t.fiitax = whole(c.tax_after_credits) + t.amt - whole(c.eic_line20);
  const double wages = wage_payroll_tax(v[c_pwages]) + wage_payroll_tax(v[c_swages]);
  t.fica = wages + se_you + se_spouse;
  t.tfica = wages / 2 + se_you + se_spouse;
  return t;
}

}  // namespace taxsim_batch
