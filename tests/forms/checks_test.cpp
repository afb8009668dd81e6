// Field checks: which slots are amounts, the rules and their order, what they rewrite, and what
// they recompute.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "screen/scr.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

using namespace slots;

TEST(Checks, AmountFieldsAreExactlyTheAmountSlots) {
  // Offsets of the 101 amount slots of the record.
  const std::set<int> amounts = {
      598,  609,  620,  631,  642,  653,  664,  675,  686,  697,  708,  719,  730,  741,  752,
      763,  774,  785,  806,  817,  828,  839,  850,  873,  896,  907,  918,  929,  940,  951,
      962,  973,  984,  995,  1006, 1017, 1028, 1039, 1050, 1061, 1072, 1089, 1102, 1113, 1124,
      1135, 1146, 1217, 1228, 1239, 1253, 1264, 1275, 1286, 1323, 1334, 1345, 1356, 1373, 1384,
      1395, 1406, 1417, 1443, 1454, 1465, 1476, 1487, 1498, 1549, 1560, 1609, 1620, 1631, 1642,
      1653, 1664, 1675, 1686, 1697, 1745, 1756, 1806, 1836, 1898, 1960, 2022, 2084, 2146, 2157,
      2219, 2281, 2343, 2405, 2467, 2478, 2489, 2812, 2882, 2893, 2904};
  ASSERT_EQ(amounts.size(), 101u);
  // Every test here starts its own headless session first, because the checks read the shared
  // record and `calc` state and each test writes into that state.
  headless_start(3);
  for (int i = 0; i < slot_count; ++i) {
    const slot_info& s = slot_table[i];
    // The expected value comes from the list, not from `slot_table`: a slot whose `ref.offset` is
    // in the set must give 1, any other gives 0. For example, the slot at offset 598 expects 1.
    // The slot name is streamed so that a failure says which slot disagreed.
    EXPECT_EQ(is_amount_field(ses, slot_ptr(s.ref)), amounts.count(s.ref.offset) ? 1 : 0) << s.name;
  }
  // Texts outside the record, and a pointer inside an amount slot, are not amount fields.
  EXPECT_EQ(is_amount_field(ses, calc.calc_refund), 0);
  // Neither `calc.calc_refund` nor `forms.label_only_text` lies inside the record, so a pointer to
  // either must answer 0.
  EXPECT_EQ(is_amount_field(ses, forms.label_only_text), 0);
  // One byte past the start of the wages slot must answer 0. The lookup therefore matches a slot's
  // starting address exactly, not any address within its span.
  EXPECT_EQ(is_amount_field(ses, slot_ptr(f1040_wages) + 1), 0);
}

// One row of the rules table. `record` is written with `slot_set` before the check, `left` is the
// slot handed to `check_field`, and `code` is the expected return value.
struct check_case {
  const char* name;
  std::vector<std::pair<slot_ref, const char*>> record;
  slot_ref left;
  int code;
  const char* left_after;  // text of the slot left after the check
};

TEST(Checks, RulesTable) {
  // The rows show how amounts are rewritten. "1500.6" rounds to 1501 and is right-aligned in ten
  // columns ("      1501"). "-12.5" becomes "-13", so a half rounds away from zero. Text the check
  // refuses is left exactly as it was typed.
  const check_case cases[] = {
      // amounts
      {"amount with cents", {{f1040_wages, "1500.6"}}, f1040_wages, 2, "      1501"},
      {"negative amount", {{f1040_alimony_paid, "-12.5"}}, f1040_alimony_paid, 2, "       -13"},
      {"amount with a stray comma", {{f1040_wages, "15,00"}}, f1040_wages, 13, "15,00"},
      {"empty amount stays empty", {}, f1040_wages, 0, ""},
      {"schedule amount", {{scha_points, "12.49"}}, scha_points, 2, "        12"},
      {"the penalty is stored only", {{f1040_penalty, "1,5"}}, f1040_penalty, 0, "1,5"},
      {"text field", {{f1040_first_name, "1,5"}}, f1040_first_name, 0, "1,5"},
      // yes and no
      {"both PEC boxes block amounts",
       {{f1040_pec_you_yes, "x"}, {f1040_pec_you_no, "X"}, {f1040_wages, "100"}},
       f1040_wages,
       10,
       "100"},
      {"spouse PEC boxes",
       {{f1040_pec_spouse_yes, "x"}, {f1040_pec_spouse_no, "x"}},
       f1040_first_name,
       10,
       ""},
      {"foreign account boxes",
       {{schb_foreign_account_yes, "X"}, {schb_foreign_account_no, "x"}},
       f1040_ssn,
       10,
       ""},
      {"foreign trust boxes",
       {{schb_foreign_trust_yes, "X"}, {schb_foreign_trust_no, "x"}},
       scha_medical,
       10,
       ""},
      {"one box of each pair",
       {{f1040_pec_you_yes, "x"}, {f1040_pec_spouse_no, "x"}},
       f1040_pec_you_yes,
       0,
       "x"},
      {"a box holding Y is not marked",
       {{f1040_pec_you_yes, "x"}, {f1040_pec_you_no, "Y"}},
       f1040_first_name,
       0,
       ""},
      {"a box holding Y is refused when it is left",
       {{f1040_pec_you_yes, "x"}, {f1040_pec_you_no, "Y"}},
       f1040_pec_you_no,
       22,
       "Y"},
      // filing status
      {"two statuses, leaving one",
       {{f1040_status_single, "x"}, {f1040_status_head, "x"}},
       f1040_status_single,
       11,
       "x"},
      {"two statuses, leaving the other",
       {{f1040_status_single, "x"}, {f1040_status_head, "x"}},
       f1040_status_head,
       11,
       "x"},
      {"two statuses, leaving an empty box",
       {{f1040_status_single, "x"}, {f1040_status_head, "x"}},
       f1040_status_joint,
       0,
       ""},
      {"one status", {{f1040_status_widow, "x"}}, f1040_status_widow, 0, "x"},
      // spouse exemption
      {"spouse exemption when single",
       {{f1040_status_single, "x"}, {f1040_exempt_spouse, "x"}},
       f1040_exempt_spouse,
       12,
       "x"},
      {"spouse exemption when separate",
       {{f1040_status_separate, "x"}, {f1040_exempt_spouse, "x"}},
       f1040_exempt_spouse,
       12,
       "x"},
      {"spouse exemption when joint",
       {{f1040_status_joint, "x"}, {f1040_exempt_spouse, "x"}},
       f1040_exempt_spouse,
       0,
       "x"},
      // capital loss
      {"loss within the limit",
       {{f1040_capital_gain, "-2000"}, {f1040_cap_gain_distributions, "0"}},
       f1040_capital_gain,
       2,
       "     -2000"},
      {"loss beyond the separate limit",
       {{f1040_capital_gain, "-2000"}, {f1040_status_separate, "x"}},
       f1040_capital_gain,
       17,
       "     -2000"},
      {"loss with distributions beyond the limit",
       {{f1040_capital_gain, "-2500"}, {f1040_cap_gain_distributions, "-600"}},
       f1040_cap_gain_distributions,
       17,
       "-600"},
      {"line 13 unreadable when line 14 is left",
       {{f1040_capital_gain, "1,0"}, {f1040_cap_gain_distributions, "-600"}},
       f1040_cap_gain_distributions,
       13,
       "-600"},
      {"negative line 13 unreadable",
       {{f1040_capital_gain, "-2,50"}},
       f1040_capital_gain,
       13,
       "-2,50"},
      // 28% capital gain
      {"gain above the 28% bracket",
       {{f1040_wages, "200000"}, {f1040_status_single, "x"}, {f1040_capital_gain, "5000.4"}},
       f1040_capital_gain,
       18,
       "      5000"},
      {"gain within the brackets",
       {{f1040_wages, "20000"}, {f1040_capital_gain, "5000"}},
       f1040_capital_gain,
       2,
       "      5000"},
      // Schedule A
      {"medical expenses", {{scha_medical, "300.2"}}, scha_medical, 15, "       300"},
      {"medical expenses unreadable", {{scha_medical, "3x"}}, scha_medical, 13, "3x"},
      {"no medical expenses", {{scha_medical, "0"}}, scha_medical, 2, "         0"},
      {"job expenses", {{scha_misc2_amount, "100"}}, scha_misc2_amount, 16, "       100"},
      {"job expenses on line 20 only",
       {{scha_misc2_amount, "0"}, {scha_employee_expenses, "50"}},
       scha_misc2_amount,
       16,
       "         0"},
      // dependant
      {"claimed as dependent with own exemption",
       {{f1040_claimed_as_dependent, "x"}, {f1040_exempt_self, "x"}},
       f1040_claimed_as_dependent,
       14,
       "x"},
      {"claimed as dependent",
       {{f1040_claimed_as_dependent, "x"}},
       f1040_claimed_as_dependent,
       check_dep_worksheet,
       "x"},
      {"not claimed", {{f1040_exempt_self, "x"}}, f1040_claimed_as_dependent, 0, ""},
      // worksheets
      {"business income",
       {{f1040_business_income, "500"}},
       f1040_business_income,
       check_sehi_worksheet,
       "       500"},
      {"business income unreadable",
       {{f1040_business_income, "5o0"}},
       f1040_business_income,
       13,
       "5o0"},
      {"business loss", {{f1040_business_income, "-500"}}, f1040_business_income, 2, "      -500"},
      {"social security benefits",
       {{f1040_ss_benefits, "700"}},
       f1040_ss_benefits,
       check_ss_worksheet,
       "       700"},
      // earned income credit
      {"child table while separate",
       {{f1040_status_separate, "x"}, {eic_child1_name1, "Al"}},
       eic_child1_name1,
       21,
       "Al"},
      {"child table", {{eic_child1_name1, "Al"}}, eic_child1_name1, 0, "Al"},
  };
  // Each row runs alone. `SCOPED_TRACE` adds the row name to any failure inside the loop, so a
  // failing row can be found among the many.
  for (const check_case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh session per row keeps slots written by an earlier row from feeding the rules of a
    // later one, such as a filing status left set.
    headless_start(3);
    // All of the row's slots are written before the check, because several rules read fields other
    // than the one being left, such as the PEC pairs or the filing status.
    for (const auto& [slot, text] : c.record) slot_set(slot, text);
    EXPECT_EQ(check_field(ses, slot_ptr(c.left)), c.code);
    // Comparing the text afterwards shows whether the check rewrote the slot, like a rounded
    // amount, or kept it as typed.
    EXPECT_EQ(slot_str(c.left), c.left_after);
  }
}

// Numbers the computation reads that are not amounts: refused when they are not numbers, kept as
// typed otherwise (a count box has no room for amount text).
TEST(Checks, NumbersOutsideTheAmountListAreCheckedAsAmounts) {
  // A number that is not in the amount set. `after` records that "1,000" comes back as "1000"
  // while "500.4" keeps its cents.
  struct number_case {
    slot_ref slot;
    const char* text;
    int code;
    const char* after;  // the text afterwards: written amounts become plain ones
  } cases[] = {
      {f1040_refund_applied, "1,000", 0, "1000"},
      {f1040_refund_applied, "$500", 0, "500"},
      {f1040_refund_applied, "10,00", 13, "10,00"},
      {f1040_refund_applied, "500.4", 0, "500.4"},
      {f1040_refund_applied, "", 0, ""},
      {f1040_children_home, "a", 13, "a"},
      {f1040_children_home, "2", 0, "2"},
      {f1040_children_home, "+2", 0, "2"},
      {f1040_children_away, "?", 13, "?"},
      {f1040_other_dependents, "x", 13, "x"},
      {f1040_other_dependents, "1", 0, "1"},
      {wks_ira_other_compensation, "1,000", 0, "1000"},
      {wks_ira_other_compensation, "1,00", 13, "1,00"},
      {wks_ira_other_compensation, "1000", 0, "1000"},
  };
  for (const number_case& c : cases) {
    headless_start(3);
    // Only the slot under test is written, so the result depends on its text alone and not on
    // other entries.
    slot_set(c.slot, c.text);
    // For example, "10,00" has a comma in the wrong place and must give 13 while staying "10,00".
    // "+2" in a count box gives 0 and becomes "2".
    EXPECT_EQ(check_field(ses, slot_ptr(c.slot)), c.code) << c.text;
    EXPECT_EQ(slot_str(c.slot), c.after);
  }
}

// A check box takes an X in either case, or blanks; anything else is refused and stays as typed.
// The worksheets' own marks are check boxes too.
TEST(Checks, CheckBoxesTakeAnXOrBlank) {
  // The boxes come from the 1040, schedule B, the worksheets and the credit table, so the rule is
  // checked on every kind of form.
  const slot_ref boxes[] = {
      f1040_pec_you_yes,      f1040_status_joint,  f1040_exempt_self,   f1040_dep3_under1,
      f1040_pre85_agreement,  f1040_blind_spouse,  f1040_withheld_1099, wks_ss_lived_with_spouse_no,
      schb_foreign_trust_yes, eic_child2_disabled, eic_child_care_box};
  struct box_case {
    const char* text;
    // Every text is tried in every box, 11 boxes times 7 texts. Only "X", "x", an empty text and a
    // single blank expect 0.
    int code;
  } texts[] = {{"X", 0}, {"x", 0}, {"", 0}, {" ", 0}, {"y", 22}, {"1", 22}, {"-", 22}};
  for (slot_ref box : boxes) {
    for (const box_case& t : texts) {
      headless_start(3);
      slot_set(box, t.text);
      EXPECT_EQ(check_field(ses, slot_ptr(box)), t.code) << box.offset << " '" << t.text << "'";
      // Whether the box is accepted or refused, its text must stay as it was typed, so the check
      // never rewrites a box.
      EXPECT_EQ(slot_str(box), t.text);
    }
  }
  // Two-cell boxes: an X with a blank either side is sound, "ox" is not.
  for (const auto& [text, code] : {std::pair{" X", 0}, {"X ", 0}, {"ox", 22}}) {
    headless_start(3);
    // This box spans two cells. A blank on either side of the X is accepted, while "ox" gets the
    // same refusal as the one-cell boxes.
    slot_set(wks_ss_lived_with_spouse_yes, text);
    EXPECT_EQ(check_field(ses, slot_ptr(wks_ss_lived_with_spouse_yes)), code) << text;
  }
  // These marks are character buffers in `forms`, not record slots. They are passed to
  // `check_field` directly, and `strcpy` writes into them, so each needs room for one letter and
  // its terminator.
  for (char* mark :
       {forms.skip_dep_worksheet, forms.skip_ss_worksheet, forms.skip_sehi_worksheet}) {
    headless_start(3);
    std::strcpy(mark, "Y");
    EXPECT_EQ(check_field(ses, mark), 22);
    std::strcpy(mark, "X");
    EXPECT_EQ(check_field(ses, mark), 0);
  }
  // Text fields and yes/no answers are no boxes.
  headless_start(3);
  slot_set(f1040_first_name, "Y");
  slot_set(wks_ira_under_70, "y");
  // A "Y" is refused in a box but gives 0 here. The box rule therefore depends on which field is
  // left, not on the letter typed.
  EXPECT_EQ(check_field(ses, slot_ptr(f1040_first_name)), 0);
  EXPECT_EQ(check_field(ses, slot_ptr(wks_ira_under_70)), 0);
}

// While a worksheet's mark holds "X", leaving its trigger field gives 0 or 2 instead of the
// worksheet's code.
TEST(Checks, WorksheetsAreNotOfferedWhileTheirMarkIsSet) {
  struct mark_case {
    char* mark;
    slot_ref left;
    const char* text;
    int code;
  } cases[] = {
      {forms.skip_dep_worksheet, f1040_claimed_as_dependent, "x", 0},
      {forms.skip_sehi_worksheet, f1040_business_income, "500", 2},
      {forms.skip_ss_worksheet, f1040_ss_benefits, "700", 2},
  };
  for (const mark_case& c : cases) {
    headless_start(3);
    std::strcpy(c.mark, "X");
    slot_set(c.left, c.text);
    EXPECT_EQ(check_field(ses, slot_ptr(c.left)), c.code);
    // With "-" in the mark, `EXPECT_NE` only requires a result different from the skipped one; it
    // does not pin down which code comes back.
    std::strcpy(c.mark, "-");  // anything but an x does not count
    EXPECT_NE(check_field(ses, slot_ptr(c.left)), c.code);
  }
}

// The figures are set directly on `calc`, so the credit notice is judged on stored results rather
// than on the record. With one child at home, an agi of 21250 gives 20 but 21251 gives 0. A total
// income of 21251 gives 0 even with an agi of 100, so both figures are compared.
TEST(Checks, EarnedIncomeCreditNoticeUsesTheLastComputation) {
  struct eic_case {
    const char* name;
    float total_income, agi;
    std::vector<std::pair<slot_ref, const char*>> record;
    slot_ref left;
    int code;
  } cases[] = {
      {"child at home", 21250, 21250, {{f1040_children_home, "1"}}, f1040_eic, 20},
      {"child away", 100, 100, {{f1040_children_away, "2"}}, f1040_eic, 20},
      {"other dependant", 100, 100, {{f1040_other_dependents, "1"}}, f1040_eic, 20},
      {"other dependant while separate",
       100,
       100,
       {{f1040_other_dependents, "1"}, {f1040_status_separate, "x"}},
       f1040_eic,
       0},
      {"income one dollar too high", 21250, 21251, {{f1040_children_home, "1"}}, f1040_eic, 0},
      {"total income too high", 21251, 100, {{f1040_children_home, "1"}}, f1040_eic, 0},
      {"credit already there",
       100,
       100,
       {{f1040_children_home, "1"}, {f1040_eic, "       300"}},
       f1040_eic,
       2},
      {"no children", 100, 100, {}, f1040_eic, 0},
      {"another field", 100, 100, {{f1040_children_home, "1"}}, f1040_withheld, 0},
  };
  for (const eic_case& c : cases) {
    SCOPED_TRACE(c.name);
    headless_start(3);
    for (const auto& [slot, text] : c.record) slot_set(slot, text);
    // These are written after the slots and just before the check, so the stored figures are the
    // ones the check reads for this row.
    calc.total_income = c.total_income;
    calc.agi = c.agi;
    EXPECT_EQ(check_field(ses, slot_ptr(c.left)), c.code);
  }
}

TEST(Checks, PaymentLinesShowTheBalanceAtOnce) {
  // Line 43 of page 7 left with 500: the refund line shows it before any page change.
  headless_start(3);
  // The page is started at field index 1, and "500<Enter>" is typed there before `run_page` is
  // called with the seventh 1040 page.
  forms.resume_field = 1;
  type("500<Enter>");
  run_page(form1040_pages[6], 1);
  EXPECT_TRUE(screen_shows(45, 17, "       500"));
  // The owed line is read as ten columns: `calc_amount_owed`'s text padded with blanks. The screen
  // must show exactly the text the computation produced.
  EXPECT_EQ(screen_text(45, 20, 10), std::string(calc.calc_amount_owed) +
                                         std::string(10 - std::strlen(calc.calc_amount_owed), ' '));
  EXPECT_EQ(cell_attr(45, 17), 0x70);
  EXPECT_EQ(cell_attr(54, 20), 0x70);
  // Other fields leave the balance alone.
  headless_start(3);
  slot_set(f1040_withheld, "500");
  // The withheld amount is set, but the field left is wages. `calc_refund` stays empty, so only
  // the payment lines refresh the balance.
  EXPECT_EQ(check_field(ses, slot_ptr(f1040_wages)), 0);
  EXPECT_EQ(std::string(calc.calc_refund), "");
}

TEST(Checks, EntriesThatChangeTheCreditOrIraLimitsRecomputeThem) {
  headless_start(3);
  check_field(ses, slot_ptr(eic_insurance_paid));
  EXPECT_FALSE(slot_str(f1040_eic).empty());  // line 45 written by the credit computation
  headless_start(3);
  slot_set(f1040_wages, "3000");
  slot_set(wks_ira_under_70, "Y");
  slot_set(wks_ira_covered_by_plan, "N");
  slot_set(wks_ira_earned_income, "3000");
  // With wages and earned income of 3000, "Y" for under 70 and "N" for covered by a plan, the
  // check returns 2. The IRA limit it recomputes is 2000, right-aligned in ten columns.
  EXPECT_EQ(check_field(ses, slot_ptr(wks_ira_earned_income)), 2);
  EXPECT_STREQ(calc.calc_ira_max_you, "      2000");
}

}  // namespace
