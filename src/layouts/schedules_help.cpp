// Help on every field of the schedules and worksheets (F3), one table for each form beside its
// page tables: what the line is, what belongs there for 1992 and how ORVEX uses it.
#include <string>

#include "calc/calc.h"
#include "calc/explain.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "record/taxrec.h"

namespace {

// The texts that state amounts of the law, made from the law table.
const std::string job_expenses_floor = percent_text(law.job_expenses_floor_rate.value);
const std::string eic_agi_test_from = dollars_text(law.eic_agi_test_from.value);
// Fills three IRA entries: the first value of the plan-coverage text, the first value of your own
// maximum and the last value of the spousal maximum.
const std::string ira_limit = dollars_text(law.ira_limit.value);
// Used three times: once in the spouse's earned income entry and twice in the spousal maximum,
// where the same amount is both the earnings test and the addition.
const std::string ira_spousal_addition = dollars_text(law.ira_spousal_addition.value);
const std::string se_earnings_share = percent_text(law.se_earnings_share.value);
const std::string se_floor = dollars_text(law.se_floor.value);
const std::string ss_wage_base = dollars_text(law.ss_wage_base.value);
const std::string medicare_wage_base = dollars_text(law.medicare_wage_base.value);
// Fills the capital gain worksheet's title as well as its first value, so that title is a built
// string rather than a literal.
const std::string capital_gain_rate = percent_text(law.capital_gain_rate.value);
const std::string itemized_reduction_rate = percent_text(law.itemized_reduction_rate.value);
const std::string child_care_limit_one = dollars_text(law.child_care_limit_one.value);
const std::string child_care_limit_more = dollars_text(law.child_care_limit_more.value);

// One text shared by all four value entries of the dependant's worksheet. It is built once, so
// each entry holds the same pointer. Its single value fills the floor amount of the standard
// deduction.
const char* const dependant_earned_income_uses = lasting_text(
    "Counts as earned income for the standard deduction of someone claimed as\n"
    "a dependant (the larger of {} and earned income, up to the usual\n"
    "amount).\n",
    {dollars_text(law.dependant_standard_deduction_floor.value)});

// The child care credit's rate falls to its lowest above this income.
double child_care_lowest_rate_above() {
  // The rate falls one point for each step "or part above" the threshold, so the first dollar
  // above it already costs a point. The lowest rate is therefore reached one step before (top −
  // lowest) whole steps, hence the − 1. With a top rate of 30, a lowest of 20, a threshold of
  // 10,000 and steps of 2,000: 10,000 + (30 − 20 − 1) × 2,000 = 28,000. Income past that lies in
  // the tenth step, and 30 − 10 = 20. The rates are whole points, as the Form 2441 entry's
  // division by 100 shows.
  return law.child_care_rate_threshold.value +
         (law.child_care_top_rate.value - law.child_care_lowest_rate.value - 1) *
             law.child_care_rate_step.value;
}

}  // namespace

// Each entry lists the field it explains, a title, what to type and how the figure is used, in
// that order. Both texts break their own lines with "\n" and end with one, and a new text should
// do the same. Law figures enter through lasting_text, whose {} marks are filled from the list in
// order, so a template and its list must keep the same count and order. Entries for a kind or a
// name all close with the same "no figure uses it" line.
const help_table schedule_a_help = {
    {record_text(slots::scha_medical), "Schedule A line 1: medical and dental expenses",
     "What you paid in 1992 for doctors, dentists, hospitals, prescribed\n"
     "medicine and medical insurance, less what insurance or anyone else paid\n"
     "back.\n",
     lasting_text("Deductible above {} of your adjusted gross income: leaving the line\n"
                  "shows the amount allowed. Self-employed health insurance not deducted on\n"
                  "the 1040 is added here.\n",
                  {percent_text(law.medical_floor_rate.value)})},
    {record_text(slots::scha_state_local_tax), "Schedule A line 5: state and local income taxes",
     "State and local income tax withheld in 1992 (state boxes of Forms W-2),\n"
     "estimated payments, and tax paid in 1992 for earlier years.\n",
     "Part of the taxes paid, one of the itemized deductions (and added back\n"
     "for the minimum tax).\n"},
    {record_text(slots::scha_real_estate_tax), "Schedule A line 6: real estate taxes",
     "Real estate taxes paid in 1992 on property you own (your mortgage\n"
     "lender's year-end statement).\n",
     "Part of the taxes paid, one of the itemized deductions.\n"},
    {record_text(slots::scha_other_tax_name), "Schedule A line 7: other taxes, kind",
     "What the other deductible tax is, such as personal property tax on a\n"
     "car.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::scha_other_tax_amount), "Schedule A line 7: other taxes, amount",
     "The amount of the other deductible taxes.\n", "Part of the taxes paid.\n"},
    {record_text(slots::scha_mortgage_interest),
     "Schedule A line 9a: home mortgage interest on Form 1098",
     "Home mortgage interest reported to you on Form 1098 (box 1).\n",
     "Part of the interest paid, one of the itemized deductions.\n"},
    {record_text(slots::scha_other_mortgage_payee),
     "Schedule A line 9b: interest paid to a person: name",
     "The name and address of the person you paid home mortgage interest to,\n"
     "when it was not on a Form 1098.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::scha_other_mortgage_interest),
     "Schedule A line 9b: interest paid to a person",
     "Home mortgage interest not reported on Form 1098.\n", "Part of the interest paid.\n"},
    {record_text(slots::scha_points), "Schedule A line 10: points",
     "Deductible points paid on a loan not reported on Form 1098.\n",
     "Part of the interest paid.\n"},
    {record_text(slots::scha_investment_interest), "Schedule A line 11: investment interest",
     "Interest on money borrowed to buy investments, up to your net investment\n"
     "income (Form 4952).\n",
     "Part of the interest paid.\n"},
    {record_text(slots::scha_gifts_cash), "Schedule A line 13: gifts by cash or check",
     "Gifts to churches, charities and other qualified organizations by cash\n"
     "or check.\n",
     "Part of the gifts to charity, one of the itemized deductions.\n"},
    {record_text(slots::scha_gifts_other), "Schedule A line 14: gifts other than cash",
     lasting_text("The fair market value of property you gave (Form 8283 if over ${}).\n",
                  {plain_dollars_text(law.noncash_gift_form_from.value)}),
     "Part of the gifts to charity.\n"},
    {record_text(slots::scha_gifts_carryover), "Schedule A line 15: carryover from prior year",
     "Gifts of earlier years that were over the limit then and are carried to\n"
     "1992.\n",
     "Part of the gifts to charity.\n"},
    {record_text(slots::scha_casualty_loss), "Schedule A line 17: casualty or theft losses",
     lasting_text("The loss from Form 4684: each loss less ${}, then less {} of adjusted\n"
                  "gross income.\n",
                  {plain_dollars_text(law.casualty_loss_floor.value),
                   percent_text(law.casualty_loss_agi_rate.value)}),
     "One of the itemized deductions.\n"},
    {record_text(slots::scha_moving_expenses), "Schedule A line 18: moving expenses",
     lasting_text("Moving expenses from Form 3903 (or 3903F) for a new job at least {}\n"
                  "miles farther away.\n",
                  {plain_dollars_text(law.moving_distance_miles.value)}),
     "One of the itemized deductions.\n"},
    {record_text(slots::scha_employee_expenses),
     "Schedule A line 19: unreimbursed employee expenses",
     "Job expenses your employer did not pay back: travel, union dues, work\n"
     "clothes (Form 2106).\n",
     lasting_text("Together with line 20, deductible above {} of your adjusted gross\n"
                  "income.\n",
                  {job_expenses_floor})},
    {record_text(slots::scha_misc2_type), "Schedule A line 20: other expenses, kind",
     "What the other expenses are: tax preparation fees, safe deposit box,\n"
     "investment expenses.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::scha_misc2_amount), "Schedule A line 20: other expenses, amount",
     lasting_text("The total of the other expenses subject to the {} limit.\n",
                  {job_expenses_floor}),
     lasting_text("With line 19, deductible above {} of your adjusted gross income: leaving\n"
                  "the line shows the amount allowed.\n",
                  {job_expenses_floor})},
    {record_text(slots::scha_gambling_losses), "Schedule A line 25: gambling losses",
     "Gambling losses, up to the gambling winnings reported as other income.\n",
     lasting_text("One of the other miscellaneous deductions (no {} limit).\n",
                  {job_expenses_floor})},
    {record_text(slots::scha_other_misc_type), "Schedule A line 25: other deductions, kind",
     "What the other miscellaneous deductions are.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::scha_other_misc_amount), "Schedule A line 25: other deductions, amount",
     lasting_text("Other miscellaneous deductions not subject to the {} limit.\n",
                  {job_expenses_floor}),
     "One of the other miscellaneous deductions.\n"},
};

// Holds one entry for each of the thirty value fields of the Schedule B pages, in page order. The
// five interest payers and the five dividend payers repeat the same texts, and only the number in
// the title changes. The YES and NO entries of both foreign questions share the text saying the
// two may not both be marked.
const help_table schedule_b_help = {
    {record_text(slots::schb_seller_mortgage_payer),
     "Schedule B line 1: seller-financed mortgage: payer",
     "The name (and social security number) of the buyer who pays you interest\n"
     "on a mortgage you gave when you sold your home.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_seller_mortgage_amount),
     "Schedule B line 1: seller-financed mortgage interest",
     "The interest the buyer paid you in 1992.\n",
     "Part of the interest added up on Schedule B and carried to line 8a.\n"},
    {record_text(slots::schb_interest1_name), "Schedule B line 1: interest payer 1",
     "The name of a bank, savings and loan, company or other payer of interest\n"
     "(Form 1099-INT).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_interest1_amount), "Schedule B line 1: interest from payer 1",
     "The interest from that payer (box 1 of Form 1099-INT).\n",
     "Part of the interest added up on Schedule B and carried to line 8a.\n"},
    {record_text(slots::schb_interest2_name), "Schedule B line 1: interest payer 2",
     "The name of a bank, savings and loan, company or other payer of interest\n"
     "(Form 1099-INT).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_interest2_amount), "Schedule B line 1: interest from payer 2",
     "The interest from that payer (box 1 of Form 1099-INT).\n",
     "Part of the interest added up on Schedule B and carried to line 8a.\n"},
    {record_text(slots::schb_interest3_name), "Schedule B line 1: interest payer 3",
     "The name of a bank, savings and loan, company or other payer of interest\n"
     "(Form 1099-INT).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_interest3_amount), "Schedule B line 1: interest from payer 3",
     "The interest from that payer (box 1 of Form 1099-INT).\n",
     "Part of the interest added up on Schedule B and carried to line 8a.\n"},
    {record_text(slots::schb_interest4_name), "Schedule B line 1: interest payer 4",
     "The name of a bank, savings and loan, company or other payer of interest\n"
     "(Form 1099-INT).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_interest4_amount), "Schedule B line 1: interest from payer 4",
     "The interest from that payer (box 1 of Form 1099-INT).\n",
     "Part of the interest added up on Schedule B and carried to line 8a.\n"},
    {record_text(slots::schb_interest5_name), "Schedule B line 1: interest payer 5",
     "The name of a bank, savings and loan, company or other payer of interest\n"
     "(Form 1099-INT).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_interest5_amount), "Schedule B line 1: interest from payer 5",
     "The interest from that payer (box 1 of Form 1099-INT).\n",
     "Part of the interest added up on Schedule B and carried to line 8a.\n"},
    {record_text(slots::schb_excludable_bond_interest),
     "Schedule B line 3: excludable savings bond interest",
     "Interest on series EE bonds used for higher education, from Form 8815\n"
     "line 14.\n",
     "Subtracted from the interest carried to line 8a.\n"},
    {record_text(slots::schb_dividend1_name), "Schedule B line 5: dividend payer 1",
     "The name of a company or fund that paid you dividends (Form 1099-DIV).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_dividend1_amount), "Schedule B line 5: dividends from payer 1",
     "The gross dividends from that payer (box 1a of Form 1099-DIV).\n",
     "Part of the dividends added up on Schedule B and carried to line 9.\n"},
    {record_text(slots::schb_dividend2_name), "Schedule B line 5: dividend payer 2",
     "The name of a company or fund that paid you dividends (Form 1099-DIV).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_dividend2_amount), "Schedule B line 5: dividends from payer 2",
     "The gross dividends from that payer (box 1a of Form 1099-DIV).\n",
     "Part of the dividends added up on Schedule B and carried to line 9.\n"},
    {record_text(slots::schb_dividend3_name), "Schedule B line 5: dividend payer 3",
     "The name of a company or fund that paid you dividends (Form 1099-DIV).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_dividend3_amount), "Schedule B line 5: dividends from payer 3",
     "The gross dividends from that payer (box 1a of Form 1099-DIV).\n",
     "Part of the dividends added up on Schedule B and carried to line 9.\n"},
    {record_text(slots::schb_dividend4_name), "Schedule B line 5: dividend payer 4",
     "The name of a company or fund that paid you dividends (Form 1099-DIV).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_dividend4_amount), "Schedule B line 5: dividends from payer 4",
     "The gross dividends from that payer (box 1a of Form 1099-DIV).\n",
     "Part of the dividends added up on Schedule B and carried to line 9.\n"},
    {record_text(slots::schb_dividend5_name), "Schedule B line 5: dividend payer 5",
     "The name of a company or fund that paid you dividends (Form 1099-DIV).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_dividend5_amount), "Schedule B line 5: dividends from payer 5",
     "The gross dividends from that payer (box 1a of Form 1099-DIV).\n",
     "Part of the dividends added up on Schedule B and carried to line 9.\n"},
    {record_text(slots::schb_capital_gain_distributions),
     "Schedule B line 7: capital gain distributions",
     "Capital gain distributions included above (box 1c of Form 1099-DIV);\n"
     "they belong on Schedule D or line 14.\n",
     "Subtracted from the dividends carried to line 9.\n"},
    {record_text(slots::schb_nontaxable_distributions),
     "Schedule B line 8: nontaxable distributions",
     "Nontaxable distributions included above (box 1d of Form 1099-DIV).\n",
     "Subtracted from the dividends carried to line 9.\n"},
    {record_text(slots::schb_foreign_account_yes), "Schedule B line 11: foreign account, YES",
     "X if at any time in 1992 you had an interest in or authority over a\n"
     "bank, securities or other financial account in a foreign country.\n",
     "Answered for the record; no figure uses it. YES and NO of the same\n"
     "question may not both be marked.\n"},
    {record_text(slots::schb_foreign_account_no), "Schedule B line 11: foreign account, NO",
     "X if you had no such foreign account.\n",
     "Answered for the record; no figure uses it. YES and NO of the same\n"
     "question may not both be marked.\n"},
    {record_text(slots::schb_foreign_country), "Schedule B line 11: name of the foreign country",
     "If you answered YES, the country where the account is.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::schb_foreign_trust_yes), "Schedule B line 12: foreign trust, YES",
     "X if you were the grantor of, or transferor to, a foreign trust that\n"
     "existed in 1992.\n",
     "Answered for the record; no figure uses it. YES and NO of the same\n"
     "question may not both be marked.\n"},
    {record_text(slots::schb_foreign_trust_no), "Schedule B line 12: foreign trust, NO",
     "X if you were not.\n",
     "Answered for the record; no figure uses it. YES and NO of the same\n"
     "question may not both be marked.\n"},
};

const help_table schedule_eic_help = {
    {record_text(slots::eic_name), "Schedule EIC: name as on the 1040",
     "Your name as it appears on page 1 of the 1040.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_ssn), "Schedule EIC: social security number",
     "Your social security number as on the 1040.\n", "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child1_name1), "Schedule EIC line 1a: child 1, first name and initial",
     "The first name and initial of one of your two youngest qualifying\n"
     "children: a child, grandchild, stepchild or foster child under 19 (under\n"
     "24 and a student, or disabled) who lived with you over half of 1992.\n",
     "A child named here lets ORVEX work out the credit; a second child gives\n"
     "the larger credit. Not for married filing separately.\n"},
    {record_text(slots::eic_child1_name2), "Schedule EIC line 1a: child 1, last name",
     "The child's last name.\n", "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child1_birth_year), "Schedule EIC line 1b: child 1, year of birth",
     "The year the child was born, such as 1989.\n",
     "A child born in the year whose credit is in force (or with no year\n"
     "typed) can bring the extra credit for a child under one.\n"},
    {record_text(slots::eic_child1_student), "Schedule EIC line 1c: child 1, student under 24",
     "X if the child was born before 1974 and was a full-time student under\n"
     "24.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child1_disabled), "Schedule EIC line 1d: child 1, disabled",
     "X if the child was born before 1974 and was permanently and totally\n"
     "disabled.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child1_ssn), "Schedule EIC line 1e: child 1, social security number",
     "The child's social security number (needed for a child born before\n"
     "1992).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child1_relationship), "Schedule EIC line 1f: child 1, relationship",
     "The child's relationship to you: son, daughter, grandchild, foster\n"
     "child.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child1_months), "Schedule EIC line 1g: child 1, months lived with you",
     "How many months of 1992 the child lived with you in the United States\n"
     "(12 for a child born in 1992).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child2_name1), "Schedule EIC line 1a: child 2, first name and initial",
     "The first name and initial of one of your two youngest qualifying\n"
     "children: a child, grandchild, stepchild or foster child under 19 (under\n"
     "24 and a student, or disabled) who lived with you over half of 1992.\n",
     "A child named here lets ORVEX work out the credit; a second child gives\n"
     "the larger credit. Not for married filing separately.\n"},
    {record_text(slots::eic_child2_name2), "Schedule EIC line 1a: child 2, last name",
     "The child's last name.\n", "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child2_birth_year), "Schedule EIC line 1b: child 2, year of birth",
     "The year the child was born, such as 1989.\n",
     "A child born in the year whose credit is in force (or with no year\n"
     "typed) can bring the extra credit for a child under one.\n"},
    {record_text(slots::eic_child2_student), "Schedule EIC line 1c: child 2, student under 24",
     "X if the child was born before 1974 and was a full-time student under\n"
     "24.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child2_disabled), "Schedule EIC line 1d: child 2, disabled",
     "X if the child was born before 1974 and was permanently and totally\n"
     "disabled.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child2_ssn), "Schedule EIC line 1e: child 2, social security number",
     "The child's social security number (needed for a child born before\n"
     "1992).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child2_relationship), "Schedule EIC line 1f: child 2, relationship",
     "The child's relationship to you: son, daughter, grandchild, foster\n"
     "child.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child2_months), "Schedule EIC line 1g: child 2, months lived with you",
     "How many months of 1992 the child lived with you in the United States\n"
     "(12 for a child born in 1992).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_child_care_box), "Schedule EIC: child care credit taken for the baby",
     "X if a child born in the year also gave you the child and dependent care\n"
     "credit (Form 2441).\n",
     "The extra credit for a child under one is then not given.\n"},
    {record_text(slots::eic_nontaxable_type),
     "Schedule EIC line 2 (and 5): nontaxable earned income, kind",
     "What the nontaxable earned income is, such as military housing and\n"
     "subsistence allowances.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_nontaxable_amount),
     "Schedule EIC line 2 (and 5): nontaxable earned income",
     "Earned income that is not taxed: military quarters and subsistence,\n"
     "combat pay, and the like.\n",
     "Part of the earned income of line 7 of this schedule.\n"},
    {record_text(slots::eic_insurer_name),
     "Schedule EIC line 3a (and 12a): health insurance company",
     "The name of the company of a health insurance that covered at least one\n"
     "qualifying child.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::eic_insurance_paid),
     "Schedule EIC line 3b (and 12b): health insurance premiums",
     "What you paid in 1992 for health insurance that covered at least one\n"
     "qualifying child.\n",
     "Limits the health insurance credit (line 14) to what you paid.\n"},
    {record_text(slots::eic_wages), "Schedule EIC line 4: wages",
     "The wages of 1040 line 7, and any taxable scholarship or fellowship\n"
     "grant not on a W-2.\n",
     "ORVEX copies line 7 here and follows it until you type over the line; a\n"
     "line reading 0 takes the wages again. Part of the earned income of line\n"
     "7.\n"},
    {record_text(slots::eic_se_earned_income), "Schedule EIC line 6: self-employment earnings",
     "Your net earnings from self-employment (Schedule C or F profit less half\n"
     "the self-employment tax).\n",
     "Part of the earned income of line 7 of this schedule.\n"},
    {calc_text(&calc_state::calc_eic_line7), "Schedule EIC line 7: earned income",
     "Nothing to type: ORVEX works it out.\n", "Lines 4, 5 and 6 added up.\n"},
    {calc_text(&calc_state::calc_eic_line8), "Schedule EIC line 8: basic credit on earned income",
     "Nothing to type: ORVEX works it out.\n",
     "Table A (one child or two) for the earned income of line 7.\n"},
    {calc_text(&calc_state::calc_agi), "Schedule EIC line 9: adjusted gross income",
     "Nothing to type: ORVEX works it out.\n",
     "The adjusted gross income of the 1040 (the report's figure).\n"},
    {calc_text(&calc_state::calc_eic_line10), "Schedule EIC line 10: basic credit on income",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("Table A for the adjusted gross income, when it is {} or more.\n",
                  {eic_agi_test_from})},
    {calc_text(&calc_state::calc_eic_line11), "Schedule EIC line 11: basic credit",
     "Nothing to type: ORVEX works it out.\n", "The smaller of lines 8 and 10.\n"},
    {calc_text(&calc_state::calc_eic_line13), "Schedule EIC line 13: health insurance credit",
     "Nothing to type: ORVEX works it out.\n", "Table B for the earned income of line 7.\n"},
    {calc_text(&calc_state::calc_eic_line14), "Schedule EIC line 14",
     "Nothing to type: ORVEX works it out.\n", "The smaller of lines 12b and 13.\n"},
    {calc_text(&calc_state::calc_eic_line15), "Schedule EIC line 15",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("Table B for the adjusted gross income, when it is {} or more.\n",
                  {eic_agi_test_from})},
    {calc_text(&calc_state::calc_eic_line16), "Schedule EIC line 16: health insurance credit",
     "Nothing to type: ORVEX works it out.\n", "The smaller of lines 14 and 15.\n"},
    {calc_text(&calc_state::calc_eic_line17),
     "Schedule EIC line 17: extra credit for a child under one",
     "Nothing to type: ORVEX works it out.\n",
     "Table C for the earned income, when a listed child was born in the year.\n"},
    {calc_text(&calc_state::calc_eic_line18), "Schedule EIC line 18",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("Table C for the adjusted gross income, when it is {} or more.\n",
                  {eic_agi_test_from})},
    {calc_text(&calc_state::calc_eic_line19), "Schedule EIC line 19: extra credit",
     "Nothing to type: ORVEX works it out.\n", "The smaller of lines 17 and 18.\n"},
    {calc_text(&calc_state::calc_eic_line20), "Schedule EIC line 20: earned income credit",
     "Nothing to type: ORVEX works it out.\n",
     "Lines 11, 16 and 19 added up; carried to 1040 line 45.\n"},
};

// Mixes the worksheet's own slots, the computed maxima keyed by calc_text and the two 1040
// deduction slots that the worksheet shows. The plan-coverage entry fills five values in order:
// the limit, the phase-out start for single, joint and separate filers (members of one law value),
// then the range. The entry for your maximum takes the limit, the rounding step and the reduced
// floor. The spousal maximum takes the addition twice, then the limit.
const help_table ira_worksheet_help = {
    {record_text(slots::wks_ira_under_70),
     "IRA worksheet: under 70 1/2 at the end of the year (y/n)",
     "Y if you were under 70 1/2 on December 31, 1992 (born after June 30,\n"
     "1922); N if not.\n",
     "With N no IRA deduction is allowed and no maximum is worked out.\n"
     "Answered, the worksheet's earned income starts from line 7.\n"},
    {calc_text(&calc_state::calc_ira_compensation),
     "IRA worksheet: your compensation from the 1040", "Nothing to type: ORVEX works it out.\n",
     "The wages of line 7 plus the profits of lines 12 and 19 (a loss counts\n"
     "as 0) plus the other compensation typed below.\n"},
    {record_text(slots::wks_ira_other_compensation), "IRA worksheet: other compensation",
     "Compensation not on lines 7, 12 or 19, such as taxable alimony.\n",
     "Added to the compensation shown above.\n"},
    {record_text(slots::wks_ira_covered_by_plan),
     "IRA worksheet: covered by a retirement plan at work (y/n)",
     "Y if you or your spouse were covered by a pension, profit-sharing,\n"
     "401(k) or other plan at work (box 15 of Form W-2).\n",
     lasting_text("Covered, the {} limit shrinks with adjusted gross income above {}\n"
                  "({} joint, {} separate) and is gone {} above.\n",
                  {ira_limit, dollars_text(law.ira_phase_out_threshold.value.single),
                   dollars_text(law.ira_phase_out_threshold.value.joint),
                   dollars_text(law.ira_phase_out_threshold.value.separate),
                   dollars_text(law.ira_phase_out_range.value)})},
    {record_text(slots::wks_ira_earned_income), "IRA worksheet: your earned income",
     "Your own wages and self-employment earnings (not your spouse's).\n",
     "ORVEX starts it from line 7 and follows line 7 until you type over it.\n"
     "Your maximum is at most this amount.\n"},
    {record_text(slots::wks_ira_spouse_earned_income), "IRA worksheet: your spouse's earned income",
     "Your spouse's own wages and self-employment earnings.\n",
     lasting_text("Your spouse's maximum is at most this amount; under {} on a joint\n"
                  "return allows a spousal IRA.\n",
                  {ira_spousal_addition})},
    {calc_text(&calc_state::calc_ira_max_you),
     "IRA worksheet: your maximum deductible contribution",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("{} or your earned income if smaller; covered by a plan, reduced in\n"
                  "steps of {} with income (never below {} until it is gone).\n",
                  {ira_limit, dollars_text(law.ira_phase_out_rounding.value),
                   dollars_text(law.ira_reduced_limit_floor.value)})},
    {calc_text(&calc_state::calc_ira_max_spouse),
     "IRA worksheet: spouse's maximum deductible contribution",
     "Nothing to type: ORVEX works it out.\n",
     "As your maximum, from your spouse's earned income.\n"},
    {calc_text(&calc_state::calc_ira_max_spousal), "IRA worksheet: spousal IRA maximum",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("On a joint return where one spouse earned under {}: the other's maximum\n"
                  "plus {}, to divide between the two IRAs (at most {} to either).\n",
                  {ira_spousal_addition, ira_spousal_addition, ira_limit})},
    {record_text(slots::f1040_ira_deduction), "IRA worksheet: your IRA deduction (1040 line 23a)",
     "The deduction you take for your own IRA, at most your maximum above.\n",
     "Carried to 1040 line 23a: an adjustment to income.\n"},
    {record_text(slots::f1040_spouse_ira_deduction),
     "IRA worksheet: spouse's IRA deduction (1040 line 23b)",
     "The deduction for your spouse's IRA, at most the spouse's maximum.\n",
     "Carried to 1040 line 23b: an adjustment to income.\n"},
};

// Four record slots share one how-used text. A fifth entry is keyed by engine_text on a form_marks
// member rather than by a record slot, the same pattern the next two tables follow for their
// do-not-show marks.
const help_table dep_worksheet_help = {
    {record_text(slots::wks_dep_disability_income), "Dependant's worksheet: disability income",
     "Disability income you received that is not on the 1040.\n", dependant_earned_income_uses},
    {record_text(slots::wks_dep_parsonage), "Dependant's worksheet: rental value of a parsonage",
     "The rental value of a home furnished to you as a minister.\n", dependant_earned_income_uses},
    {record_text(slots::wks_dep_meals_lodging), "Dependant's worksheet: meals and lodging",
     "The value of meals and lodging your employer furnished for its\n"
     "convenience.\n",
     dependant_earned_income_uses},
    {record_text(slots::wks_dep_military_allowances), "Dependant's worksheet: military allowances",
     "Nontaxable quarters, allowances and subsistence of military personnel.\n",
     dependant_earned_income_uses},
    {engine_text(&form_marks::skip_dep_worksheet), "Dependant's worksheet: do not show again",
     "X if you do not need this screen again.\n",
     "X keeps this worksheet from opening again while ORVEX runs.\n"},
};

// The two lived-with-spouse answers name different base amounts: the separate member of ss_base
// for YES and a value of its own for NO. The four exclusion entries repeat one how-used text,
// written out in each.
const help_table ss_worksheet_help = {
    {record_text(slots::wks_ss_lived_with_spouse_yes), "Benefits worksheet: lived with spouse, YES",
     "Married filing separately: X if you lived with your spouse at any time\n"
     "in 1992.\n",
     lasting_text("Then the base amount is {} and up to half your benefits are taxable.\n",
                  {dollars_text(law.ss_base.value.separate)})},
    {record_text(slots::wks_ss_lived_with_spouse_no), "Benefits worksheet: lived with spouse, NO",
     "Married filing separately: X if you lived apart from your spouse all\n"
     "year.\n",
     lasting_text("Then the base amount is {}, as for a single person.\n",
                  {dollars_text(law.ss_base_separate_apart.value)})},
    {record_text(slots::wks_ss_sec135_exclusion),
     "Benefits worksheet: savings bond interest excluded",
     "Series EE bond interest excluded for higher education (Form 8815).\n",
     "Added back to your income when ORVEX works out how much of your social\n"
     "security benefits is taxable.\n"},
    {record_text(slots::wks_ss_sec911_exclusion),
     "Benefits worksheet: foreign earned income excluded",
     "Foreign earned income and housing excluded on Form 2555.\n",
     "Added back to your income when ORVEX works out how much of your social\n"
     "security benefits is taxable.\n"},
    {record_text(slots::wks_ss_sec931_exclusion),
     "Benefits worksheet: Guam, Samoa, Marianas income",
     "Income from American Samoa, Guam or the Northern Mariana Islands\n"
     "excluded from the 1040.\n",
     "Added back to your income when ORVEX works out how much of your social\n"
     "security benefits is taxable.\n"},
    {record_text(slots::wks_ss_sec933_exclusion), "Benefits worksheet: Puerto Rico income",
     "Income from sources in Puerto Rico excluded from the 1040.\n",
     "Added back to your income when ORVEX works out how much of your social\n"
     "security benefits is taxable.\n"},
    {engine_text(&form_marks::skip_ss_worksheet), "Benefits worksheet: do not show again",
     "X if you do not need this screen again.\n",
     "X keeps this worksheet from opening again while ORVEX runs.\n"},
};

// One entry for the premium slot, whose share comes from the law as a percent, and one for the
// do-not-show mark.
const help_table sehi_worksheet_help = {
    {record_text(slots::wks_sehi_premiums), "Health insurance of the self-employed: premiums",
     "Health insurance premiums you paid in 1992 for yourself and your family\n"
     "while self-employed.\n",
     lasting_text("{} of them, up to the business income, is an adjustment on the 1040;\n"
                  "the rest is added to the medical expenses of Schedule A.\n",
                  {percent_text(law.sehi_share.value)})},
    {engine_text(&form_marks::skip_sehi_worksheet),
     "Health insurance of the self-employed: do not show again",
     "X if you do not need this screen again.\n",
     "X keeps this worksheet from opening again while ORVEX runs.\n"},
};

// One entry. Its title and its how-used text are both built from law figures, the second from two
// values: the capital gain rate, then law.rate31 as a percent.
const help_table cg_worksheet_help = {
    {record_text(slots::wks_cg_net_long_term_gain),
     lasting_text("{} worksheet: net long-term capital gain", {capital_gain_rate}),
     "The net gain on assets held over one year included in line 13 (Schedule\n"
     "D line 16 or 17).\n",
     lasting_text("That gain is taxed at no more than {} when taxable income reaches the\n"
                  "{} bracket; the tax report shows the result.\n",
                  {capital_gain_rate, percent_text(law.rate31.value)})},
};

const help_table schedule_se_help = {
    {record_text(slots::sse_spouse_net_earnings), "Schedule SE: spouse's part of lines 12 and 19",
     "On a joint return, the part of the business and farm income of lines 12\n"
     "and 19 that is your spouse's (from the spouse's own Schedule C or F).\n",
     "Each spouse is taxed on his or her own part; what is not entered here is\n"
     "yours.\n"},
    {form_text(&other_forms_state::se_net_you_text), "Schedule SE line 1: your net earnings",
     "Nothing to type: ORVEX works it out.\n", "Your part of lines 12 and 19 of the 1040.\n"},
    {form_text(&other_forms_state::se_net_spouse_text), "Schedule SE line 1: spouse's net earnings",
     "Nothing to type: ORVEX works it out.\n",
     "Your spouse's part of lines 12 and 19, as entered above.\n"},
    {form_text(&other_forms_state::se_earnings_you_text),
     "Schedule SE line 2: your earnings subject to the tax",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("{} of line 1; under ${} there is no self-employment tax.\n",
                  {se_earnings_share, se_floor})},
    {form_text(&other_forms_state::se_earnings_spouse_text),
     "Schedule SE line 2: spouse's earnings subject to the tax",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("{} of the spouse's line 1; under ${} no tax.\n", {se_earnings_share, se_floor})},
    {record_text(slots::sse_wages_you), "Schedule SE line 3: your wages taxed for social security",
     "Your own social security wages (box 12 of your Forms W-2) and Medicare\n"
     "wages if they differ. Without a spouse ORVEX copies line 7 here until\n"
     "you type over it (emptied, it follows line 7 again); on a joint return\n"
     "line 7 holds both spouses' wages, so type each person's own.\n",
     lasting_text("They use up the {} (social security) and {} (Medicare) limits\n"
                  "before your self-employment earnings.\n",
                  {ss_wage_base, medicare_wage_base})},
    {record_text(slots::sse_wages_spouse),
     "Schedule SE line 3: spouse's wages taxed for social security",
     "Your spouse's own social security wages (box 12 of the spouse's Forms\n"
     "W-2).\n",
     "They use up the spouse's limits before the spouse's self-employment\n"
     "earnings.\n"},
    {form_text(&other_forms_state::se_tax_you_text), "Schedule SE line 4: your self-employment tax",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("{} of line 2 up to {} less your wages, plus {} up to {}\n"
                  "less your wages.\n",
                  {percent_text(law.ss_rate.value), ss_wage_base,
                   percent_text(law.medicare_rate.value), medicare_wage_base})},
    {form_text(&other_forms_state::se_tax_spouse_text),
     "Schedule SE line 4: spouse's self-employment tax", "Nothing to type: ORVEX works it out.\n",
     "The same for your spouse's earnings and wages.\n"},
    {form_text(&other_forms_state::se_tax_text), "Schedule SE line 5: self-employment tax",
     "Nothing to type: ORVEX works it out.\n",
     "Both taxes of line 4 added up; carried to 1040 line 28 while that line\n"
     "follows it.\n"},
    {form_text(&other_forms_state::se_half_text), "Schedule SE line 6: half of the tax",
     "Nothing to type: ORVEX works it out.\n",
     "Half of line 5: deducted with the adjustments, so it lowers the adjusted\n"
     "gross income.\n"},
};

const help_table form_6251_help = {
    {form_text(&other_forms_state::amt_line35_text), "Form 6251 line 1: income after deductions",
     "Nothing to type: ORVEX works it out.\n",
     "The adjusted gross income less the deductions (the standard or itemized\n"
     "deduction), even below 0.\n"},
    {form_text(&other_forms_state::amt_standard_deduction_text),
     "Form 6251 line 2a: the standard deduction", "Nothing to type: ORVEX works it out.\n",
     "The standard deduction of line 34 when you did not itemize: the minimum\n"
     "tax allows none.\n"},
    {form_text(&other_forms_state::amt_medical_text), "Form 6251 line 2b: medical and dental",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("For an itemizer, Schedule A's medical deduction up to {} of the\n"
                  "adjusted gross income: the minimum tax allows medical expenses only\n"
                  "above 10% of it, where Schedule A allows them above {}.\n",
                  {percent_text(law.amt_medical_add_back_rate.value),
                   percent_text(law.medical_floor_rate.value)})},
    {form_text(&other_forms_state::amt_taxes_text), "Form 6251 line 2c: taxes",
     "Nothing to type: ORVEX works it out.\n",
     "For an itemizer, all the taxes of Schedule A: the minimum tax allows\n"
     "none of them.\n"},
    {form_text(&other_forms_state::amt_misc_text),
     "Form 6251 line 2d: miscellaneous itemized deductions",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("For an itemizer, Schedule A's job and miscellaneous expenses above the\n"
                  "{} floor: the minimum tax allows none.\n",
                  {percent_text(law.job_expenses_floor_rate.value)})},
    {form_text(&other_forms_state::amt_reduction_text),
     "Form 6251 line 2e: the limit on itemized deductions",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("The whole {} reduction of itemized deductions, taken off (shown\n"
                  "below 0): the deductions added back are counted before it.\n",
                  {itemized_reduction_rate})},
    {form_text(&other_forms_state::amt_tax_refund_text), "Form 6251 line 2f: tax refund",
     "Nothing to type: ORVEX works it out.\n",
     "A refund of state and local income tax counted on line 10, taken off\n"
     "(shown below 0): the minimum tax never allowed the tax it refunds.\n"},
    {form_text(&other_forms_state::amt_added_back_text), "Form 6251 line 2g: adjustments",
     "Nothing to type: ORVEX works it out.\n", "Lines 2a to 2f added up.\n"},
    {record_text(slots::f6251_other_adjustments),
     "Form 6251 line 3: other adjustments and preferences",
     "Other minimum tax adjustments and tax preference items: accelerated\n"
     "depreciation, incentive stock options exercised, private activity bond\n"
     "interest, and the like.\n",
     "Added to the minimum tax income.\n"},
    {form_text(&other_forms_state::amt_separate_addition_text),
     "Form 6251 line 4: married filing separately", "Nothing to type: ORVEX works it out.\n",
     lasting_text("Filing separately, a quarter of the income above {}, at most\n"
                  "{}, is added.\n",
                  {dollars_text(law.amt_separate_add_back_from.value),
                   dollars_text(law.amt_separate_add_back_most.value)})},
    {form_text(&other_forms_state::amt_income_text),
     "Form 6251 line 5: alternative minimum taxable income",
     "Nothing to type: ORVEX works it out.\n", "Lines 1 to 4 added up.\n"},
    {form_text(&other_forms_state::amt_exemption_text), "Form 6251 line 6: exemption",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text(
         "{} joint or widow(er), {} single or head of household, {}\n"
         "separate, less a quarter of line 5 above {}, {} or {}.\n",
         {dollars_text(law.amt_exemption.value.joint), dollars_text(law.amt_exemption.value.single),
          dollars_text(law.amt_exemption.value.separate),
          dollars_text(law.amt_exemption_threshold.value.joint),
          dollars_text(law.amt_exemption_threshold.value.single),
          dollars_text(law.amt_exemption_threshold.value.separate)})},
    {form_text(&other_forms_state::amt_tentative_text), "Form 6251 line 7: tentative minimum tax",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("{} of line 5 less the exemption.\n", {percent_text(law.amt_rate.value)})},
    {form_text(&other_forms_state::amt_regular_tax_text), "Form 6251 line 8: regular tax",
     "Nothing to type: ORVEX works it out.\n",
     "The income tax on taxable income, before credits, less the foreign tax\n"
     "credit of the 1040.\n"},
    {form_text(&other_forms_state::amt_text), "Form 6251 line 9: alternative minimum tax",
     "Nothing to type: ORVEX works it out.\n",
     "Line 7 less line 8 when it is more; carried to 1040 line 29 while that\n"
     "line follows it.\n"},
};

const help_table form_2441_help = {
    {record_text(slots::f2441_qualifying_persons), "Form 2441 line 1: qualifying persons",
     "How many children under 13, and dependants or a spouse unable to care\n"
     "for themselves, you paid care for so that you could work.\n",
     lasting_text("One person allows up to {} of expenses, two or more up to {}.\n",
                  {child_care_limit_one, child_care_limit_more})},
    {record_text(slots::f2441_expenses), "Form 2441 line 2: care expenses paid",
     "What you paid in 1992 to a day care center, a sitter or another care\n"
     "provider for them (not to your own dependant).\n",
     "The expenses that count are limited by line 5 and by the earned income.\n"},
    {record_text(slots::f2441_earned_income_you), "Form 2441 line 3: your earned income",
     "Your wages and net earnings from self-employment (less half the self-\n"
     "employment tax). Without a spouse ORVEX fills it from line 7 and\n"
     "Schedule SE until you type over it (emptied, it follows them again); on\n"
     "a joint return line 7 holds both spouses' wages, so type each person's\n"
     "own.\n",
     "The expenses that count are at most this amount (on a joint return, the\n"
     "smaller spouse's).\n"},
    {record_text(slots::f2441_earned_income_spouse), "Form 2441 line 4: spouse's earned income",
     "On a joint return, your spouse's own wages and net self-employment\n"
     "earnings (line 7 holds both spouses' wages: type the spouse's part).\n",
     "On a joint return the expenses that count are at most the smaller of\n"
     "lines 3 and 4: while this line is empty or 0 the credit is 0.\n"},
    {form_text(&other_forms_state::care_limit_text), "Form 2441 line 5: expense limit",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("{} for one qualifying person, {} for two or more.\n",
                  {child_care_limit_one, child_care_limit_more})},
    {form_text(&other_forms_state::care_expenses_text), "Form 2441 line 6: expenses that count",
     "Nothing to type: ORVEX works it out.\n",
     "The least of lines 2 and 5 and the earned income.\n"},
    {form_text(&other_forms_state::care_rate_text), "Form 2441 line 7: credit rate",
     "Nothing to type: ORVEX works it out.\n",
     lasting_text("{} at an adjusted gross income up to {}, one point less for each\n"
                  "{} or part above, {} above {}.\n",
                  {percent_text(law.child_care_top_rate.value / 100),
                   dollars_text(law.child_care_rate_threshold.value),
                   dollars_text(law.child_care_rate_step.value),
                   percent_text(law.child_care_lowest_rate.value / 100),
                   dollars_text(child_care_lowest_rate_above())})},
    {form_text(&other_forms_state::care_credit_before_limit_text),
     "Form 2441 line 8: credit before the limit", "Nothing to type: ORVEX works it out.\n",
     "Line 6 times line 7.\n"},
    {form_text(&other_forms_state::care_tax_text), "Form 2441 line 9: tax before credits",
     "Nothing to type: ORVEX works it out.\n", "The tax the credit may not exceed.\n"},
    {form_text(&other_forms_state::care_credit_text),
     "Form 2441 line 10: child and dependent care credit", "Nothing to type: ORVEX works it out.\n",
     "The smaller of lines 8 and 9 (none married filing separately); carried\n"
     "to 1040 line 36 while that line follows it.\n"},
};
