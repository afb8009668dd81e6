// Field checks: run when a field is left with any key but Esc. They know the field only by the
// text it edits. They rewrite amounts as whole dollars, refuse text that is not a number and
// contradictory boxes, warn about limits, recompute what an entry affects and ask for the
// worksheets some entries need, answering a check code the page editor acts on.
#include <algorithm>
#include <string_view>

#include "calc/amount.h"
#include "calc/calc.h"
#include "calc/law.h"
#include "forms/forms.h"
#include "record/taxrec.h"
#include "screen/scr.h"

namespace {

// Every slot whose text is an amount, in record order.
constexpr slot_ref amount_slots[] = {
    slots::f1040_wages,
    slots::f1040_taxable_interest,
    slots::f1040_exempt_interest,
    slots::f1040_dividends,
    slots::f1040_state_refunds,
    slots::f1040_alimony_received,
    slots::f1040_business_income,
    slots::f1040_capital_gain,
    slots::f1040_cap_gain_distributions,
    slots::f1040_other_gains,
    slots::f1040_ira_distributions,
    slots::f1040_ira_taxable,
    slots::f1040_pensions,
    slots::f1040_pensions_taxable,
    slots::f1040_rents_royalties,
    slots::f1040_farm_income,
    slots::f1040_unemployment,
    slots::f1040_ss_benefits,
    slots::f1040_other_income,
    slots::f1040_ira_deduction,
    slots::f1040_spouse_ira_deduction,
    slots::f1040_keogh_sep,
    slots::f1040_early_withdrawal_penalty,
    slots::f1040_alimony_paid,
    slots::f1040_se_tax,
    slots::f1040_amt,
    slots::f1040_recapture_4255,
    slots::f1040_recapture_8611,
    slots::f1040_recapture_8828,
    slots::f1040_tip_ss_tax,
    slots::f1040_ira_tax,
    slots::f1040_advance_eic,
    slots::f1040_tax_4970,
    slots::f1040_tax_4972,
    slots::f1040_child_care_credit,
    slots::f1040_elderly_credit,
    slots::f1040_foreign_tax_credit,
    slots::f1040_credit_3800,
    slots::f1040_credit_8396,
    slots::f1040_credit_8801,
    slots::f1040_other_credit,
    slots::f1040_withheld,
    slots::f1040_estimated_payments,
    slots::f1040_eic,
    slots::f1040_extension_payment,
    slots::f1040_excess_ss,
    slots::f1040_other_payments,
    slots::sse_spouse_net_earnings,
    slots::sse_wages_you,
    slots::sse_wages_spouse,
    slots::f2441_expenses,
    slots::f2441_earned_income_you,
    slots::f2441_earned_income_spouse,
    slots::f6251_other_adjustments,
    slots::wks_dep_disability_income,
    slots::wks_dep_parsonage,
    slots::wks_dep_meals_lodging,
    slots::wks_dep_military_allowances,
    slots::wks_ss_sec135_exclusion,
    slots::wks_ss_sec911_exclusion,
    slots::wks_ss_sec931_exclusion,
    slots::wks_ss_sec933_exclusion,
    slots::wks_sehi_premiums,
    slots::wks_ira_earned_income,
    slots::wks_ira_spouse_earned_income,
    slots::wks_cg_net_long_term_gain,
    slots::scha_medical,
    slots::scha_state_local_tax,
    slots::scha_real_estate_tax,
    slots::scha_other_tax_amount,
    slots::scha_mortgage_interest,
    slots::scha_other_mortgage_interest,
    slots::scha_points,
    slots::scha_investment_interest,
    slots::scha_gifts_cash,
    slots::scha_gifts_other,
    slots::scha_gifts_carryover,
    slots::scha_casualty_loss,
    slots::scha_moving_expenses,
    slots::scha_employee_expenses,
    slots::scha_misc2_amount,
    slots::scha_gambling_losses,
    slots::scha_other_misc_amount,
    slots::schb_seller_mortgage_amount,
    slots::schb_interest1_amount,
    slots::schb_interest2_amount,
    slots::schb_interest3_amount,
    slots::schb_interest4_amount,
    slots::schb_interest5_amount,
    slots::schb_excludable_bond_interest,
    slots::schb_dividend1_amount,
    slots::schb_dividend2_amount,
    slots::schb_dividend3_amount,
    slots::schb_dividend4_amount,
    slots::schb_dividend5_amount,
    slots::schb_capital_gain_distributions,
    slots::schb_nontaxable_distributions,
    slots::eic_nontaxable_amount,
    slots::eic_insurance_paid,
    slots::eic_wages,
    slots::eic_se_earned_income,
};
static_assert(std::size(amount_slots) == 101);
static_assert(std::all_of(std::begin(amount_slots), std::end(amount_slots),
                          [](slot_ref s) { return s.size == amount_field_size; }),
              "amount slots hold 10 characters and the NUL");

// Slots the computation reads as numbers besides the amounts: the part of the refund applied to
// next year, the counts of children and dependants, other compensation on the IRA worksheet
// and the count of qualifying persons on Form 2441. They are refused when they are not numbers
// and otherwise kept as typed.
constexpr slot_ref number_slots[] = {
    slots::f1040_children_home,  slots::f1040_children_away,        slots::f1040_other_dependents,
    slots::f1040_refund_applied, slots::wks_ira_other_compensation, slots::f2441_qualifying_persons,
};

// The entries of Schedule SE and Forms 2441 and 6251: the result on their screen (and the 1040
// line it goes to) is worked out again as soon as one is left.
constexpr slot_ref other_form_entries[] = {
    slots::sse_spouse_net_earnings,
    slots::sse_wages_you,
    slots::sse_wages_spouse,
    slots::f2441_qualifying_persons,
    slots::f2441_expenses,
    slots::f2441_earned_income_you,
    slots::f2441_earned_income_spouse,
    slots::f6251_other_adjustments,
};

// Every check box of the record: marked with an X, or blank.
constexpr slot_ref box_slots[] = {
    slots::f1040_pec_you_yes,
    slots::f1040_pec_you_no,
    slots::f1040_pec_spouse_yes,
    slots::f1040_pec_spouse_no,
    slots::f1040_status_single,
    slots::f1040_status_joint,
    slots::f1040_status_separate,
    slots::f1040_status_head,
    slots::f1040_status_widow,
    slots::f1040_exempt_self,
    slots::f1040_exempt_spouse,
    slots::f1040_dep1_under1,
    slots::f1040_dep2_under1,
    slots::f1040_dep3_under1,
    slots::f1040_dep4_under1,
    slots::f1040_dep5_under1,
    slots::f1040_dep6_under1,
    slots::f1040_pre85_agreement,
    slots::f1040_age65_you,
    slots::f1040_blind_you,
    slots::f1040_age65_spouse,
    slots::f1040_blind_spouse,
    slots::f1040_claimed_as_dependent,
    slots::f1040_separate_itemizes,
    slots::f1040_withheld_1099,
    slots::wks_ss_lived_with_spouse_yes,
    slots::wks_ss_lived_with_spouse_no,
    slots::schb_foreign_account_yes,
    slots::schb_foreign_account_no,
    slots::schb_foreign_trust_yes,
    slots::schb_foreign_trust_no,
    slots::eic_child1_student,
    slots::eic_child1_disabled,
    slots::eic_child2_student,
    slots::eic_child2_disabled,
    slots::eic_child_care_box,
};

constexpr float eic_income_limit = static_cast<float>(law.eic_income_limit.value);

bool is(const char* slot, slot_ref s) {
  return slot == slot_ptr(s);
}
double value(slot_ref s) {
  return amount_value(slot_text(s));
}
bool marked(slot_ref s) {
  return is_marked(slot_text(s)) != 0;
}
bool bad_char(slot_ref s) {
  return amount_has_bad_char(slot_text(s)) != 0;
}
bool marked_text(const char* text) {
  return is_marked(bounded_text(text, 3)) != 0;
}

// The worksheet suppression marks live outside the record.
bool skip_marked(const char (&mark)[3]) {
  return marked_text(mark);
}

// A check box holds an X (either case) or blanks; anything else is refused. The boxes are the
// record's own and the worksheets' suppression marks.
bool is_unsound_box(const char* slot) {
  std::string_view text;
  bool box = false;
  for (slot_ref s : box_slots) {
    if (is(slot, s)) box = true, text = slot_text(s);
  }
  for (const char* mark :
       {forms.skip_dep_worksheet, forms.skip_ss_worksheet, forms.skip_sehi_worksheet}) {
    if (slot == mark) box = true, text = bounded_text(mark, sizeof forms.skip_dep_worksheet);
  }
  return box && text.find_first_not_of("Xx ") != std::string_view::npos;
}

// Rewrites an amount that holds only good characters as whole dollars and answers `code`;
// answers check_not_a_number for one that does not.
check_result normalised_or_refused(slot_ref s, check_result code) {
  if (bad_char(s)) return check_not_a_number;
  amount_normalise(slot_ptr(s));
  return code;
}

}  // namespace

int16_t is_amount_field(const char* slot) {
  for (slot_ref s : amount_slots)
    if (is(slot, s)) return 1;
  return 0;
}

const yes_no_pair yes_no_pairs[yes_no_pair_count] = {
    {slots::f1040_pec_you_yes, slots::f1040_pec_you_no, "Presidential Election Campaign: you"},
    {slots::f1040_pec_spouse_yes, slots::f1040_pec_spouse_no,
     "Presidential Election Campaign: spouse"},
    {slots::schb_foreign_account_yes, slots::schb_foreign_account_no,
     "Schedule B: the foreign account question"},
    {slots::schb_foreign_trust_yes, slots::schb_foreign_trust_no,
     "Schedule B: the foreign trust question"},
};

const yes_no_pair* contradictory_pair() {
  for (const yes_no_pair& p : yes_no_pairs)
    if (marked(p.yes) && marked(p.no)) return &p;
  return nullptr;
}

check_result check_field(char* slot) {
  using namespace slots;

  // Schedule EIC lines 3b and 6 change the credit.
  if (is(slot, eic_insurance_paid) || is(slot, eic_se_earned_income)) compute_eic();

  if (is(slot, eic_child1_name1) && marked(f1040_status_separate)) return check_eic_separate;

  if (is(slot, wks_ira_under_70) || is(slot, wks_ira_covered_by_plan) ||
      is(slot, wks_ira_earned_income) || is(slot, wks_ira_spouse_earned_income))
    compute_ira_limits();

  // Line 45 left at 0 with low income and a qualifying child or dependant: point at Sch EIC.
  if (is(slot, f1040_eic) && value(f1040_eic) == 0 && calc.total_income <= eic_income_limit &&
      calc.agi <= eic_income_limit &&
      (value(f1040_children_home) > 0 || value(f1040_children_away) > 0 ||
       (value(f1040_other_dependents) > 0 && !marked(f1040_status_separate))))
    return check_eic_eligible;

  // Payments change the balance: the page shows the refund and the amount owed at once.
  if (is(slot, f1040_withheld) || is(slot, f1040_estimated_payments) || is(slot, f1040_eic) ||
      is(slot, f1040_extension_payment) || is(slot, f1040_excess_ss) ||
      is(slot, f1040_other_payments))
    compute_return();

  if (is_unsound_box(slot)) return check_not_a_box_mark;

  // A yes/no pair with both boxes marked blocks every field until one is cleared.
  if (contradictory_pair() != nullptr) return check_yes_and_no;

  constexpr slot_ref statuses[] = {f1040_status_single, f1040_status_joint, f1040_status_separate,
                                   f1040_status_head, f1040_status_widow};
  for (slot_ref s : statuses) {
    if (!is(slot, s) || !marked(s)) continue;
    for (slot_ref other : statuses)
      if (other.offset != s.offset && marked(other)) return check_two_statuses;
  }

  if (is(slot, f1040_exempt_spouse) && marked(f1040_exempt_spouse) &&
      (marked(f1040_status_single) || marked(f1040_status_separate)))
    return check_spouse_exemption;

  // Capital losses beyond the yearly limit.
  if ((is(slot, f1040_capital_gain) && value(f1040_capital_gain) < 0) ||
      (is(slot, f1040_cap_gain_distributions) && value(f1040_cap_gain_distributions) < 0)) {
    if (bad_char(f1040_capital_gain)) return check_not_a_number;
    amount_normalise(slot_ptr(f1040_capital_gain));
    const by_status& loss_limit = law.capital_loss_limit.value;
    const double limit = -(marked(f1040_status_separate) ? loss_limit.separate : loss_limit.single);
    if (value(f1040_capital_gain) + value(f1040_cap_gain_distributions) < limit)
      return check_capital_loss;
  }

  // A gain taxed above the 28% bracket: the capital gain worksheet.
  if (is(slot, f1040_capital_gain)) {
    compute_return();
    if (calc.taxable_income > calc.bracket28_top && value(f1040_capital_gain) > 0)
      return normalised_or_refused(f1040_capital_gain, check_cg_worksheet);
  }

  if (is(slot, scha_medical) && value(scha_medical) > 0)
    return normalised_or_refused(scha_medical, check_medical);

  if (is(slot, scha_misc2_amount) && value(scha_misc2_amount) + value(scha_employee_expenses) > 0)
    return normalised_or_refused(scha_misc2_amount, check_job_expenses);

  if (is(slot, f1040_claimed_as_dependent) && marked(f1040_claimed_as_dependent)) {
    if (marked(f1040_exempt_self)) return check_own_exemption;
    if (!skip_marked(forms.skip_dep_worksheet)) return check_dep_worksheet;
  }

  if (is(slot, f1040_business_income) && value(f1040_business_income) > 0 &&
      !skip_marked(forms.skip_sehi_worksheet))
    return normalised_or_refused(f1040_business_income, check_sehi_worksheet);

  if (is(slot, f1040_ss_benefits) && value(f1040_ss_benefits) > 0 &&
      !skip_marked(forms.skip_ss_worksheet))
    return normalised_or_refused(f1040_ss_benefits, check_ss_worksheet);

  for (slot_ref s : other_form_entries) {
    if (!is(slot, s)) continue;
    if (bad_char(s)) return check_not_a_number;
    const bool amount = is_amount_field(slot) != 0 && !slot_text(s).empty();
    if (amount) amount_normalise(slot_ptr(s));
    compute_return();
    return amount ? check_rewritten : check_none;
  }

  for (slot_ref s : number_slots)
    if (is(slot, s)) return bad_char(s) ? check_not_a_number : check_none;

  for (slot_ref s : amount_slots) {
    if (!is(slot, s)) continue;
    if (bad_char(s)) return check_not_a_number;
    if (slot_text(s).empty()) return check_none;
    amount_normalise(slot_ptr(s));
    return check_rewritten;
  }
  return check_none;
}
