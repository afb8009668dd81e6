// Properties that hold for every return, checked over many generated returns.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "calc_fixture.h"

namespace {

using namespace slots;

// Every amount the computation reads, with whether a loss (a negative entry) makes sense there.
struct amount_input {
  slot_ref slot;
  bool may_be_negative;
};

const amount_input amount_inputs[] = {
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

const slot_ref boxes[] = {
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

const slot_ref statuses[] = {f1040_status_single, f1040_status_joint, f1040_status_separate,
                             f1040_status_head, f1040_status_widow};

class return_generator {
 public:
  explicit return_generator(unsigned seed) : rng_(seed) {}

  // Fills an empty record with a random return.
  void fill() {
    int status = pick(7);  // 5 statuses, none, or two at once
    if (status < 5) mark(statuses[status]);
    if (status == 6) {
      mark(statuses[pick(5)]);
      mark(statuses[pick(5)]);
    }
    for (slot_ref b : boxes) {
      bool rare = b.offset == f1040_separate_itemizes.offset ||
                  b.offset == f1040_claimed_as_dependent.offset;
      if (chance(rare ? 10 : 40)) mark(b);
    }
    set(f1040_children_home, std::to_string(pick(4)));
    if (chance(20)) set(f1040_other_dependents, std::to_string(pick(3)));
    if (chance(50)) set(eic_child1_name1, "Ann");
    if (chance(30)) set(eic_child2_name1, chance(80) ? "Bob" : "B");
    set(wks_ira_under_70, chance(80) ? "y" : "n");
    set(wks_ira_covered_by_plan, chance(50) ? "y" : "n");
    for (const amount_input& in : amount_inputs) {
      if (chance(35)) set(in.slot, amount(in.may_be_negative));
    }
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return pick(100) < percent; }

 private:
  std::string amount(bool may_be_negative) {
    int kind = pick(100);
    if (kind < 2) return "9999999999";
    if (kind < 4) return "-999999999";
    if (kind < 6) return std::to_string(pick(100000)) + ".5";
    long long v = kind < 60 ? pick(30000) : kind < 90 ? pick(150000) : pick(2000000);
    if (may_be_negative && chance(25)) v = -v;
    return std::to_string(v);
  }

  std::mt19937 rng_;
};

bool fits_a_slot(const char* text) {
  return std::memchr(text, 0, amount_field_size) != nullptr;
}

void expect_display_texts_fit() {
  const char* const ira_and_eic_texts[] = {
      calc.calc_ira_compensation, calc.calc_ira_max_you, calc.calc_ira_max_spouse,
      calc.calc_ira_max_spousal,  calc.calc_eic_line7,   calc.calc_eic_line8,
      calc.calc_eic_line10,       calc.calc_eic_line11,  calc.calc_eic_line13,
      calc.calc_eic_line14,       calc.calc_eic_line15,  calc.calc_eic_line16,
      calc.calc_eic_line17,       calc.calc_eic_line18,  calc.calc_eic_line19,
      calc.calc_eic_line20,
  };
  using texts_of = std::span<const char* const>;
  for (texts_of texts : {texts_of(return_display_texts), texts_of(ira_and_eic_texts)}) {
    for (const char* t : texts) {
      ASSERT_TRUE(fits_a_slot(t));
      EXPECT_LE(std::strlen(t), 10u);
    }
  }
}

bool inside(int offset, slot_ref s) {
  return offset >= s.offset && offset < s.offset + s.size;
}

TEST(GeneratedReturns, TotalsStayConsistent) {
  return_generator gen(19920415);
  for (int n = 0; n < 3000; ++n) {
    record_reset();
    calc_reset();
    gen.fill();
    SCOPED_TRACE("return " + std::to_string(n));
    std::vector<uint8_t> before(rec.taxrec, rec.taxrec + taxrec_size);

    compute_eic();
    compute_ira_limits();
    compute_return();

    EXPECT_GE(calc.taxable_income, 0);
    EXPECT_GE(calc.agi, 0);
    EXPECT_GE(calc.income_tax, 0);
    EXPECT_FALSE(calc.refund > 0 && calc.amount_owed > 0);
    EXPECT_FALSE(calc.overpaid > 0 && calc.amount_owed > 0);
    EXPECT_GE(calc.eic_line20, 0);
    EXPECT_LE(calc.eic_line20, 1235 + 428 + 357);
    expect_display_texts_fit();

    // Only lines 8a, 9, 28, 29, 36 and 45, line 4 of Schedule EIC and the IRA worksheet's earned
    // income are written, each inside its slot.
    const slot_ref written[] = {
        f1040_taxable_interest,  f1040_dividends, f1040_se_tax, f1040_amt,
        f1040_child_care_credit, f1040_eic,       eic_wages,    wks_ira_earned_income};
    for (slot_ref s : written) ASSERT_TRUE(fits_a_slot(slot_ptr(s)));
    for (int i = 0; i < taxrec_size; ++i) {
      bool may_change = false;
      for (slot_ref s : written) may_change = may_change || inside(i, s);
      if (!may_change) {
        ASSERT_EQ(rec.taxrec[i], before[i]) << "record byte " << i;
      }
    }
  }
}

TEST(GeneratedReturns, TaxNeverFallsAsWagesRise) {
  return_generator gen(1040);
  for (int n = 0; n < 3000; ++n) {
    record_reset();
    calc_reset();
    gen.fill();
    SCOPED_TRACE("return " + std::to_string(n));
    // The minimum tax makes up what credits take below the tentative minimum tax, so with it the
    // total may fall where the regular tax rises: line 29 is held as typed here.
    if (slot_text(f1040_amt).empty()) set(f1040_amt, "0");
    compute_return();  // settles lines 8a and 9 from Schedule B
    int wages = gen.pick(200000);
    int raise = 1 + gen.pick(gen.chance(50) ? 100 : 50000);
    set(f1040_wages, std::to_string(wages));
    compute_return();
    float tax = calc.income_tax, total = calc.total_tax;
    bool limited = calc.cg28_amount > 0;
    set(f1040_wages, std::to_string(wages + raise));
    compute_return();
    // Where the 28% limit on capital gain starts, the part of the income taxed at regular rates
    // goes through the tax table, whose bracket midpoint may lie up to 25 dollars below it.
    float allowed_drop = !limited && calc.cg28_amount > 0 ? 25 * 0.28f + 1 : 0;
    EXPECT_GE(calc.income_tax, tax - allowed_drop) << "wages " << wages << " raised by " << raise;
    EXPECT_GE(calc.total_tax, total - allowed_drop) << "wages " << wages << " raised by " << raise;
  }
}

}  // namespace
