// Properties that hold for every return, checked over many generated returns.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "support/return_generator.h"
#include "support/test_session.h"

namespace {

using namespace slots;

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
    record_reset(ses);
    calc_reset(ses);
    gen.fill();
    SCOPED_TRACE("return " + std::to_string(n));
    std::vector<uint8_t> before(rec.taxrec, rec.taxrec + taxrec_size);

    compute_eic(ses);
    compute_ira_limits(ses);
    compute_return(ses);

    EXPECT_GE(calc.taxable_income, 0);
    EXPECT_GE(calc.agi, 0);
    EXPECT_GE(calc.income_tax, 0);
    EXPECT_FALSE(calc.refund > 0 && calc.amount_owed > 0);
    EXPECT_FALSE(calc.overpaid > 0 && calc.amount_owed > 0);
    EXPECT_GE(calc.eic_line20, 0);
    EXPECT_LE(calc.eic_line20, 1384 + 451 + 376);  // the ceilings of 1992 law
    expect_display_texts_fit();

    // Only lines 8a, 9, 28, 29, 36 and 45, line 4 of Schedule EIC, the IRA worksheet's earned
    // income, Schedule SE's wages and Form 2441's earned income are written, each inside its
    // slot.
    const slot_ref written[] = {f1040_taxable_interest,
                                f1040_dividends,
                                f1040_se_tax,
                                f1040_amt,
                                f1040_child_care_credit,
                                f1040_eic,
                                eic_wages,
                                wks_ira_earned_income,
                                sse_wages_you,
                                f2441_earned_income_you};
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
    record_reset(ses);
    calc_reset(ses);
    gen.fill();
    SCOPED_TRACE("return " + std::to_string(n));
    // The minimum tax makes up what credits take below the tentative minimum tax, so with it the
    // total may fall where the regular tax rises: line 29 is held as typed here.
    if (slot_text(f1040_amt).empty()) set(f1040_amt, "0");
    // Wages count against the self-employment tax's wage base and for the child care credit's
    // earned income, so where Schedule SE and Form 2441 follow line 7 the total rightly falls as
    // wages rise: their lines are held as they stand here.
    for (slot_ref follows_wages : {sse_wages_you, f2441_earned_income_you})
      if (slot_text(follows_wages).empty()) set(follows_wages, "0");
    compute_return(ses);  // settles lines 8a and 9 from Schedule B
    int wages = gen.pick(200000);
    int raise = 1 + gen.pick(gen.chance(50) ? 100 : 50000);
    set(f1040_wages, std::to_string(wages));
    compute_return(ses);
    double tax = calc.income_tax, total = calc.total_tax;
    bool limited = calc.cg28_amount > 0;
    set(f1040_wages, std::to_string(wages + raise));
    compute_return(ses);
    // Where the 28% limit on capital gain starts, the part of the income taxed at regular rates
    // goes through the tax table, whose bracket midpoint may lie up to 25 dollars below it.
    double allowed_drop = !limited && calc.cg28_amount > 0 ? 25 * 0.28 + 1 : 0;
    EXPECT_GE(calc.income_tax, tax - allowed_drop) << "wages " << wages << " raised by " << raise;
    EXPECT_GE(calc.total_tax, total - allowed_drop) << "wages " << wages << " raised by " << raise;
  }
}

}  // namespace
