// Schedule SE, Form 2441 and Form 6251 of 1992, worked out from the return (see other_forms.h)
// with the amounts and rates of the law table. Amounts are worked in double and rounded to whole
// dollars where the forms round: the tax of each self-employed filer, the credit, the tentative
// minimum tax.
#include "calc/other_forms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "calc/amount.h"
#include "calc/law.h"
#include "record/taxrec.h"

namespace {

// Whole dollars, halves up.
double whole_dollars(double v) {
  return std::floor(v + 0.5);
}
// A figure of the computation as the return shows it: whole dollars.
double shown(double v) {
  return static_cast<double>(amount_round(v));
}

// One filer's Schedule SE before its rounding to whole dollars: 92.35% of the net earnings,
// nothing below $400; the social security part up to the wage base less the wages, the Medicare
// part up to its base less the wages.
double se_tax_unrounded(double earnings, double wages) {
  if (earnings < law.se_floor.value) return 0;
  const double ss =
      std::min(earnings, std::max(0.0, law.ss_wage_base.value - wages)) * law.ss_rate.value;
  const double medicare = std::min(earnings, std::max(0.0, law.medicare_wage_base.value - wages)) *
                          law.medicare_rate.value;
  return ss + medicare;
}

void put(char* text, double v) {
  amount_put(text, static_cast<double>(v));
}

}  // namespace

double half_self_employment_tax(double se_tax) {
  return static_cast<double>(amount_round(se_tax * law.half_se_tax_share.value));
}

double eic_self_employment_income(double se_net_earnings, double se_tax) {
  return se_net_earnings - half_self_employment_tax(se_tax);
}

double wage_payroll_tax(double wages) {
  return std::min(wages, law.ss_wage_base.value) * law.ss_rate.value +
         std::min(wages, law.medicare_wage_base.value) * law.medicare_rate.value;
}

void compute_payroll_taxes(double wages_you, double wages_spouse, const other_forms_state& f,
                           calc_state& c) {
  const double wages = wage_payroll_tax(wages_you) + wage_payroll_tax(wages_spouse);
  // The filers' own share: half the tax on wages (the employee's), all of the self-employment
  // tax.
  c.payroll_tax = whole_dollars(wages + f.se_tax_you + f.se_tax_spouse);
  c.payroll_tax_own_share = whole_dollars(wages / 2 + f.se_tax_you + f.se_tax_spouse);
  c.payroll_tax_unrounded = wages + f.se_tax_unrounded_you + f.se_tax_unrounded_spouse;
}

bool elderly(double age) {
  return age >= law.elderly_age.value;
}
bool child_care_qualifying_age(double age) {
  return age < law.child_care_age_under.value;
}
bool eic_qualifying_age(double age, bool full_time_student) {
  return age < law.eic_child_age_under.value ||
         (full_time_student && age < law.eic_student_age_under.value);
}

double form_2441_earned_income(double wages, double se_net_earnings, double se_tax) {
  return wages + se_net_earnings - half_self_employment_tax(se_tax);
}

void compute_schedule_se(const return_amounts& a, other_forms_state& f, const filing_status& fs) {
  using namespace slots;
  // Lines 12 and 19 together are the net earnings; on a joint return the spouse's part is what
  // the schedule says, the rest is yours.
  const double net = a[f1040_business_income] + a[f1040_farm_income];
  const bool two_filers = fs.joint && !fs.separate;
  f.joint = two_filers;
  f.se_net_spouse = two_filers ? a[sse_spouse_net_earnings] : 0;
  f.se_net_you = net - f.se_net_spouse;
  f.se_earnings_you = f.se_net_you * law.se_earnings_share.value;
  f.se_earnings_spouse = f.se_net_spouse * law.se_earnings_share.value;
  f.se_tax_unrounded_you = se_tax_unrounded(f.se_earnings_you, a[sse_wages_you]);
  f.se_tax_unrounded_spouse =
      two_filers ? se_tax_unrounded(f.se_earnings_spouse, a[sse_wages_spouse]) : 0;
  f.se_tax_you = whole_dollars(f.se_tax_unrounded_you);
  f.se_tax_spouse = whole_dollars(f.se_tax_unrounded_spouse);
  f.se_tax = f.se_tax_you + f.se_tax_spouse;
}

void compute_form_2441(const return_amounts& a, other_forms_state& f, const calc_state& c,
                       const filing_status& fs) {
  using namespace slots;
  const double persons = a[f2441_qualifying_persons];
  f.care_limit = persons >= 2   ? law.child_care_limit_more.value
                 : persons >= 1 ? law.child_care_limit_one.value
                                : 0;
  // The smaller earned income of the two on a joint return, else yours; without a qualifying
  // person nothing counts.
  f.care_earned = 0;
  f.care_expenses = 0;
  f.care_spouse_earned_missing = false;
  if (f.care_limit > 0) {
    const double you = a[f2441_earned_income_you];
    f.care_earned = fs.joint ? std::min(you, a[f2441_earned_income_spouse]) : you;
    f.care_spouse_earned_missing = fs.joint && !fs.separate && !(a[f2441_earned_income_spouse] > 0);
    if (f.care_earned < 0) f.care_earned = 0;
    f.care_expenses = std::max(0.0, std::min({a[f2441_expenses], f.care_limit, f.care_earned}));
  }
  const double agi = shown(c.agi);
  const double threshold = law.child_care_rate_threshold.value;
  // A point less for each step (or part of one) above the threshold, worked out in double and
  // held at the lowest rate before it is made a whole number, whatever the income.
  const double steps =
      agi > threshold ? std::ceil((agi - threshold) / law.child_care_rate_step.value) : 0;
  f.care_rate = static_cast<int>(
      std::max(law.child_care_top_rate.value - steps, law.child_care_lowest_rate.value));
  // Married filing separately takes no credit.
  if (fs.separate) f.care_expenses = 0;
  f.care_credit_before_limit = whole_dollars(f.care_expenses * f.care_rate / 100);
  f.care_tax = shown(c.tax_before_credits);
  f.care_credit = std::max(0.0, std::min(f.care_credit_before_limit, f.care_tax));
}

void compute_form_6251(const return_amounts& a, other_forms_state& f, const calc_state& c,
                       const filing_status& fs) {
  using namespace slots;
  // Line 35 as it stands, below 0 too: deductions above the income are partly added back.
  f.amt_line35 = shown(c.agi) - shown(c.deduction);
  f.itemizing = !(c.standard_deduction >= c.itm_total);
  // Added back: the standard deduction; or what the minimum tax does not allow of Schedule A:
  // the medical deduction up to 2.5% of the adjusted gross income (the part between 7.5% and
  // 10%), the taxes, and the deductions above the 2% floor, less the whole 3% reduction of
  // itemized deductions. A refund of state and local income tax counted on line 10 is taken
  // off.
  f.amt_standard_deduction = f.itemizing ? 0 : shown(c.standard_deduction);
  f.amt_medical = f.itemizing ? std::min(shown(c.itm_medical),
                                         whole_dollars(std::max(0.0, shown(c.agi)) *
                                                       law.amt_medical_add_back_rate.value))
                              : 0;
  f.amt_taxes = f.itemizing ? shown(c.itm_taxes) : 0;
  f.amt_misc = f.itemizing ? shown(c.itm_job) : 0;
  f.amt_reduction = f.itemizing ? -shown(c.itm_reduction) : 0;
  f.amt_tax_refund = -std::max(0.0, whole_dollars(a[f1040_state_refunds]));
  f.amt_added_back = f.amt_standard_deduction + f.amt_medical + f.amt_taxes + f.amt_misc +
                     f.amt_reduction + f.amt_tax_refund;
  f.amt_other = a[f6251_other_adjustments];
  double income = f.amt_line35 + f.amt_added_back + whole_dollars(f.amt_other);
  // The exemption and its threshold by filing status: joint and qualifying widow(er), separate,
  // and the single filer's for the others.
  const std::initializer_list<filing> order = {filing::joint, filing::widow, filing::separate};
  const double exemption = status_amount(law.amt_exemption.value, fs, order);
  const double threshold = status_amount(law.amt_exemption_threshold.value, fs, order);
  const double quarter = law.amt_exemption_phase_out_rate.value;
  f.amt_separate_addition = 0;
  if (fs.separate) {
    f.amt_separate_addition = whole_dollars(
        std::min(law.amt_separate_add_back_most.value,
                 std::max(0.0, (income - law.amt_separate_add_back_from.value) * quarter)));
    income += f.amt_separate_addition;
  }
  // Every line of the form is whole dollars, rounded.
  f.amt_exemption =
      whole_dollars(std::max(0.0, exemption - std::max(0.0, income - threshold) * quarter));
  f.amt_tentative = whole_dollars(std::max(0.0, income - f.amt_exemption) * law.amt_rate.value);
  f.amt_income = std::max(0.0, income);
  // The regular tax it is compared with is the tax less the foreign tax credit.
  f.amt_regular_tax = std::max(
      0.0, shown(c.income_tax) - std::max(0.0, whole_dollars(a[f1040_foreign_tax_credit])));
  f.amt = std::max(0.0, f.amt_tentative - f.amt_regular_tax);
}

void other_forms_texts(other_forms_state& f) {
  put(f.se_net_you_text, f.se_net_you);
  put(f.se_net_spouse_text, f.se_net_spouse);
  put(f.se_earnings_you_text, whole_dollars(std::max(0.0, f.se_earnings_you)));
  put(f.se_earnings_spouse_text, whole_dollars(std::max(0.0, f.se_earnings_spouse)));
  put(f.se_tax_you_text, f.se_tax_you);
  put(f.se_tax_spouse_text, f.se_tax_spouse);
  put(f.se_tax_text, f.se_tax);
  put(f.se_half_text, half_self_employment_tax(f.se_tax));
  put(f.care_limit_text, f.care_limit);
  put(f.care_earned_text, f.care_earned);
  put(f.care_expenses_text, f.care_expenses);
  put(f.care_rate_text, f.care_rate);
  put(f.care_credit_before_limit_text, f.care_credit_before_limit);
  put(f.care_tax_text, f.care_tax);
  put(f.care_credit_text, f.care_credit);
  put(f.amt_line35_text, f.amt_line35);
  put(f.amt_standard_deduction_text, f.amt_standard_deduction);
  put(f.amt_medical_text, f.amt_medical);
  put(f.amt_taxes_text, f.amt_taxes);
  put(f.amt_misc_text, f.amt_misc);
  put(f.amt_reduction_text, f.amt_reduction);
  put(f.amt_tax_refund_text, f.amt_tax_refund);
  put(f.amt_added_back_text, f.amt_added_back);
  put(f.amt_separate_addition_text, f.amt_separate_addition);
  put(f.amt_income_text, f.amt_income);
  put(f.amt_exemption_text, f.amt_exemption);
  put(f.amt_tentative_text, f.amt_tentative);
  put(f.amt_regular_tax_text, f.amt_regular_tax);
  put(f.amt_text, f.amt);
  const auto note = [](char(&text)[71], const char* words) {
    std::snprintf(text, sizeof text, "%s", words);
  };
  note(f.se_note, f.joint ? "Joint return: line 7 holds both, so type each person's own wages."
                          : "Your wages follow line 7 until you type over them.");
  if (f.care_spouse_earned_missing)
    note(f.care_note, "Credit 0: type your spouse's earned income on line 4.");
  else if (f.joint)
    note(f.care_note, "Joint return: line 7 holds both, so type each person's earned income.");
  else
    note(f.care_note, "Line 3 follows line 7 and self-employment until you type over it.");
}
