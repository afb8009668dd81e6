// Putting a row onto a return: the filing status, the lines its columns add to, the capital
// gain, the entries of Schedule SE and Form 2441, and Schedule EIC's children; then the return
// computed as the screens compute it, Schedule SE, the child care credit and the minimum tax
// included.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "calc/filing_status.h"
#include "calc/other_forms.h"
#include "cli/taxsim_batch.h"

namespace taxsim_batch {

void row_return::empty() {
  if (all_written) {
    std::memset(&ret, 0, sizeof ret);  // in place: a temporary would be zeroed and then copied
  } else {
    for (int i = 0; i < written_count; ++i) {
      const slot_ref s = written[static_cast<size_t>(i)];
      std::memset(slot_ptr(ret, s), 0, s.size);
    }
    for (copied_mark& m : ret.copied) m = copied_mark{};
  }
  written_count = 0;
  all_written = false;
  amounts.clear();
}

void row_return::set_text(slot_ref s, std::string_view text) {
  note(s);
  slot_set(ret, s, text);
}

void row_return::put_amount(slot_ref s, double v) {
  if (v == 0) return;
  if (!amount_text) {
    amounts.set(s, amount_stored(v));
    return;
  }
  note(s);
  amounts.set(s, amount_store(slot_ptr(ret, s), v));
}

void row_return::put_whole(slot_ref s, int64_t n) {
  char text[24];
  const auto res = std::to_chars(text, text + sizeof text, n);
  set_text(s, std::string_view(text, static_cast<size_t>(res.ptr - text)));
  amounts.set(s, static_cast<double>(n));
}

// Each filer's business income; without a spouse, the spouse's columns are the filer's own.
double batch::business(const std::array<double, column_count>& v, whose w) const {
  const double you = v[c_psemp] + v[c_pbusinc] + v[c_pprofinc];
  const double spouse = v[c_ssemp] + v[c_sbusinc] + v[c_sprofinc];
  if (v[c_mstat] != static_cast<double>(mstat_code::joint))
    return w == whose::you ? you + spouse : 0;
  return w == whose::you ? you : spouse;
}

// The year of birth Schedule EIC is given for a credit child of the row. Where the row gives no
// age, the child is taken as born in 1990: a child, but no young child for either credit. Under
// 1992 law an age of 1 or less is a child under 1 at the end of 1992 (clients write an infant as
// 1); the schedule's extra credit is for a child born in 1991, which an age of 1 gives.
int64_t batch::birth_year(int child) const {
  if (!has_ages_ || field_at_[c_dep18] >= 0 || field_at_[c_dep19] >= 0) return tax_year - 2;
  const double age = credit_ages_[static_cast<size_t>(child)];
  if (opts_.eic == eic_law::year_1992 && age <= 1) return tax_year;
  return tax_year - static_cast<int64_t>(std::floor(age));
}

// Whether a child listed on Schedule EIC may take the young child credit: born in 1992 under
// 1992 law, in 1991 under the schedule.
bool batch::young_child_listed() const {
  const auto young = static_cast<int64_t>(
      opts_.eic == eic_law::year_1992 ? law.tax_year.value : law.schedule_eic_year.value);
  for (int i = 0; i < std::min(credit_children_, 2); ++i) {
    if (birth_year(i) == young) return true;
  }
  return false;
}

void batch::fill_return(const std::array<double, column_count>& v, bool amount_text) {
  using namespace slots;
  // A new return: empty, and lines 28, 29 and 36 follow their forms.
  row_return& r = row_;
  r.empty();
  r.amount_text = amount_text;
  const auto mstat = static_cast<mstat_code>(v[c_mstat]);
  const int depx = static_cast<int>(v[c_depx]);

  switch (mstat) {
    case mstat_code::single:
      r.set_text(depx > 0 ? f1040_status_head : f1040_status_single, "X");
      break;
    case mstat_code::head:
      r.set_text(f1040_status_head, "X");
      break;
    case mstat_code::joint:
      r.set_text(f1040_status_joint, "X");
      r.set_text(f1040_exempt_spouse, "X");
      break;
    case mstat_code::separate:
      r.set_text(f1040_status_separate, "X");
      // Taken as having lived with the spouse at some time in the year.
      r.set_text(wks_ss_lived_with_spouse_yes, "X");
      break;
    case mstat_code::dependent:
      r.set_text(f1040_status_single, "X");
      r.set_text(f1040_claimed_as_dependent, "X");
      break;
  }
  if (mstat != mstat_code::dependent) r.set_text(f1040_exempt_self, "X");
  if (elderly(v[c_page])) r.set_text(f1040_age65_you, "X");
  if (elderly(v[c_sage])) r.set_text(f1040_age65_spouse, "X");
  if (depx > 0) r.put_whole(f1040_children_home, depx);

  // The straight sums: each column given is added to its line.
  for (const line_sum& l : line_sums_) {
    double sum = 0;
    for (column c : l.cols) sum += v[c];
    r.put_amount(l.line, sum);
  }
  // Line 16a holds the pensions that line 16b counts.
  r.put_amount(f1040_pensions, v[c_pensions]);
  double gain = v[c_stcg] + v[c_ltcg];
  const double loss_limit = mstat == mstat_code::separate ? law.capital_loss_limit.value.separate
                                                          : law.capital_loss_limit.value.single;
  if (gain < -loss_limit) gain = -loss_limit;
  r.put_amount(f1040_capital_gain, gain);
  if (v[c_ltcg] > 0) r.put_amount(wks_cg_net_long_term_gain, v[c_ltcg]);
  // Schedule SE: the spouse's part of line 12 and each filer's wages; the computation carries
  // the tax to line 28. A filer without business income needs no wages there.
  other_forms_state se{};
  const double business_you = business(v, whose::you), business_spouse = business(v, whose::spouse);
  if (business_you != 0 || business_spouse != 0) {
    r.put_amount(sse_spouse_net_earnings, business_spouse);
    if (business_you != 0) r.put_amount(sse_wages_you, v[c_pwages]);
    if (business_spouse != 0) r.put_amount(sse_wages_spouse, v[c_swages]);
    compute_schedule_se(r.amounts, se, read_filing_status(r.ret));
  }
  const double se_tax = se.se_tax;

  // Form 2441, where there are children under 13 and expenses: their count, the expenses, and
  // each filer's earned income: wages and self-employment earnings less half the tax on them.
  if (under13_ > 0 && v[c_childcare] > 0) {
    r.put_whole(f2441_qualifying_persons, under13_);
    r.put_amount(f2441_expenses, v[c_childcare]);
    r.put_amount(f2441_earned_income_you,
                 form_2441_earned_income(v[c_pwages], business_you, se.se_tax_you));
    r.put_amount(f2441_earned_income_spouse,
                 form_2441_earned_income(v[c_swages], business_spouse, se.se_tax_spouse));
  }

  // Schedule EIC lists the two youngest credit children.
  const int children = credit_children_;
  const slot_ref names[2] = {eic_child1_name1, eic_child2_name1};
  const slot_ref births[2] = {eic_child1_birth_year, eic_child2_birth_year};
  for (int i = 0; i < std::min(children, 2); ++i) {
    r.set_text(names[i], i == 0 ? "CHILD 1" : "CHILD 2");
    r.put_whole(births[i], birth_year(i));
  }
  // Earned income from self-employment is net of the deduction for half the tax on it.
  const double business_total = business(v, whose::you) + business(v, whose::spouse);
  if (children > 0)
    r.put_amount(eic_se_earned_income, eic_self_employment_income(business_total, se_tax));
}

// Computes the case v as the screens do, Schedule SE, Form 2441 and Form 6251 included.
row_taxes batch::compute(const std::array<double, column_count>& v, bool whole_return) {
  row_taxes t{};
  // Only a return that is saved needs its amounts as text.
  const bool saved = whole_return && !opts_.save_dir.empty();
  fill_return(v, saved);
  compute_options o;
  o.eic = opts_.eic;
  o.schedule_eic = true;
  o.carries = saved;
  o.amounts_only = !saved;
  // The figures the columns show are all there after one pass with Schedule EIC. The report's
  // second pass only carries Schedule B's totals, which a row never has, and the credit on to
  // the payments and the refund, which no column shows: it is run only for a return that is
  // saved, so that the file holds the return up to date.
  const auto bring_up_to_date = [&] {
    compute_figures(ret_, amounts_, o, calc_, forms_, carries_);
    if (!saved) return;
    apply_carries(ret_, carries_);
    row_.all_written = true;
    return_amounts again(ret_);
    compute_options second = o;
    second.schedule_eic = false;
    compute_figures(ret_, again, second, calc_, forms_, carries_);
    apply_carries(ret_, carries_);
  };
  bring_up_to_date();
  // A young child for whom the child care credit is taken gets no young child credit: the box
  // of Schedule EIC that says so is marked, and the credit worked out again.
  if (forms_.care_credit > 0 && young_child_listed()) {
    row_.set_text(slots::eic_child_care_box, "X");
    bring_up_to_date();
  }
  compute_payroll_taxes(v[c_pwages], v[c_swages], forms_, calc_);
  t.federal_income_tax = calc_.federal_income_tax;
  // ficar from the self-employment tax before its whole-dollar rounding, which would move it by
  // a point.
  t.payroll_tax_unrounded = calc_.payroll_tax_unrounded;
  return t;
}

}  // namespace taxsim_batch
