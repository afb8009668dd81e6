// Random returns for the properties that hold for every return: every filing status (none, and
// two at once), the boxes, children for the earned income credit, and amounts from small to beyond
// the 32-bit range on every amount the computation reads.
#pragma once
#include <random>
#include <string>

#include "record/taxrec.h"
#include "support/test_session.h"

namespace generated {

using namespace slots;

// put_text stores any text, and put_mark stores an uppercase X as the mark.
inline void put_text(slot_ref s, const std::string& text) {
  slot_set(s, text);
}
inline void put_mark(slot_ref s) {
  slot_set(s, "X");
}

// Every amount the computation reads, with whether a loss (a negative entry) makes sense there.
struct amount_input {
  // The slot the amount goes into.
  slot_ref slot;
  // Only when this is true can amount() negate an ordinary value.
  bool may_be_negative;
};

// fill() draws a chance for each entry in this order, so adding or reordering entries changes the
// return a given seed produces.
inline const amount_input amount_inputs[] = {
    {f1040_wages, false},
    {f1040_taxable_interest, false},
    {f1040_exempt_interest, false},
    {f1040_dividends, false},
    {f1040_state_refunds, false},
    {f1040_alimony_received, false},
    {f1040_business_income, true},
    {f1040_capital_gain, true},
    {f1040_cap_gain_distributions, false},
    {f1040_other_gains, true},
    {f1040_ira_taxable, false},
    {f1040_pensions_taxable, false},
    {f1040_rents_royalties, true},
    {f1040_farm_income, true},
    {f1040_unemployment, false},
    {f1040_ss_benefits, false},
    {f1040_other_income, true},
    {f1040_ira_deduction, false},
    {f1040_spouse_ira_deduction, false},
    {f1040_keogh_sep, false},
    {f1040_early_withdrawal_penalty, false},
    {f1040_alimony_paid, false},
    {f1040_se_tax, false},
    {f1040_amt, false},
    {f1040_recapture_4255, false},
    {f1040_tip_ss_tax, false},
    {f1040_advance_eic, false},
    {f1040_tax_4970, false},
    {f1040_child_care_credit, false},
    {f1040_foreign_tax_credit, false},
    {f1040_other_credit, false},
    {f1040_withheld, false},
    {f1040_estimated_payments, false},
    {f1040_excess_ss, false},
    {f1040_refund_applied, false},
    {wks_dep_disability_income, false},
    {wks_ss_sec911_exclusion, false},
    {wks_sehi_premiums, false},
    {wks_ira_other_compensation, false},
    {wks_ira_earned_income, true},
    {wks_ira_spouse_earned_income, false},
    {wks_cg_net_long_term_gain, false},
    {scha_medical, false},
    {scha_state_local_tax, false},
    {scha_mortgage_interest, false},
    {scha_investment_interest, false},
    {scha_gifts_cash, false},
    {scha_casualty_loss, false},
    {scha_employee_expenses, false},
    {scha_misc2_amount, false},
    {scha_gambling_losses, false},
    {schb_interest1_amount, false},
    {schb_interest3_amount, false},
    {schb_excludable_bond_interest, false},
    {schb_dividend2_amount, false},
    {schb_capital_gain_distributions, false},
    {eic_nontaxable_amount, false},
    {eic_insurance_paid, false},
    {eic_se_earned_income, true},
};

// Both the yes and the no box for living with a spouse are here, so a return can mark both or
// neither.
inline const slot_ref generated_boxes[] = {
    f1040_exempt_self,
    f1040_exempt_spouse,
    f1040_age65_you,
    f1040_blind_you,
    f1040_age65_spouse,
    f1040_blind_spouse,
    f1040_claimed_as_dependent,
    f1040_separate_itemizes,
    wks_ss_lived_with_spouse_yes,
    wks_ss_lived_with_spouse_no,
    eic_child_care_box,
};

inline const slot_ref generated_statuses[] = {f1040_status_single, f1040_status_joint,
                                              f1040_status_separate, f1040_status_head,
                                              f1040_status_widow};

class return_generator {
 public:
  explicit return_generator(unsigned seed) : rng_(seed) {}

  // Fills an empty record with a random return.
  void fill() {
    // 0 to 4 marks one status, 5 marks none, and 6 marks two picks, which can land on the same
    // status and leave a single mark.
    int status = pick(7);  // 5 statuses, none, or two at once
    if (status < 5) put_mark(generated_statuses[status]);
    if (status == 6) {
      put_mark(generated_statuses[pick(5)]);
      put_mark(generated_statuses[pick(5)]);
    }
    for (slot_ref b : generated_boxes) {
      // Boxes are compared by their offset alone.
      bool rare = b.offset == f1040_separate_itemizes.offset ||
                  b.offset == f1040_claimed_as_dependent.offset;
      // The two rare boxes are marked 10% of the time, the others 40%.
      if (chance(rare ? 10 : 40)) put_mark(b);
    }
    // Children at home is always filled, from 0 to 3; other dependents from 0 to 2, on 20% of
    // returns.
    put_text(f1040_children_home, std::to_string(pick(4)));
    if (chance(20)) put_text(f1040_other_dependents, std::to_string(pick(3)));
    if (chance(50)) put_text(eic_child1_name1, "Ann");
    // Of the second child names, 20% are the single letter "B".
    if (chance(30)) put_text(eic_child2_name1, chance(80) ? "Bob" : "B");
    put_text(wks_ira_under_70, chance(80) ? "y" : "n");
    put_text(wks_ira_covered_by_plan, chance(50) ? "y" : "n");
    for (const amount_input& in : amount_inputs) {
      if (chance(35)) put_text(in.slot, amount(in.may_be_negative));
    }
  }

  // Draws from 0 to n - 1 inclusive, so n must be at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return pick(100) < percent; }

 private:
  std::string amount(bool may_be_negative) {
    // 0 and 1 give ten nines, beyond the 32-bit range; 2 and 3 a negative nine-digit value even
    // where losses make no sense; 4 and 5 a value ending in .5; the rest an integer below 30000,
    // 150000 or 2000000.
    int kind = pick(100);
    if (kind < 2) return "9999999999";
    if (kind < 4) return "-999999999";
    if (kind < 6) return std::to_string(pick(100000)) + ".5";
    long long v = kind < 60 ? pick(30000) : kind < 90 ? pick(150000) : pick(2000000);
    // A sign flip happens only on amounts allowed to be negative, a quarter of the time.
    if (may_be_negative && chance(25)) v = -v;
    return std::to_string(v);
  }

  // Seeded in the constructor, so the same seed with the same standard library gives the same
  // returns.
  std::mt19937 rng_;
};

}  // namespace generated

using generated::return_generator;
