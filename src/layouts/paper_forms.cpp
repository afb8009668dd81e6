// The rows of the 1992 paper forms: Form 1040, Schedules A, B and SE. The words are the forms'
// own, shortened where the form explains at length; amounts of the law come from the law table.
#include "layouts/paper_forms.h"

#include <cctype>
#include <initializer_list>

#include "calc/amount.h"
#include "calc/explain.h"
#include "calc/law.h"

namespace {

using unknown_figures = calc_state::unknown_figures;

// ---- Building rows -----------------------------------------------------------------------------

paper_amount from_slot(slot_ref s) {
  // A slot read alone: paper_amount_text prints its text as typed, without summing or reformatting
  // it.
  paper_amount a;
  a.slots = {s};
  return a;
}
// The slots are added up, and the amount prints blank only when every one of them holds nothing
// but spaces.
paper_amount from_slots(std::initializer_list<slot_ref> s) {
  paper_amount a;
  a.slots = s;
  return a;
}
// A calc_state figure is printed as it stands, ahead of any other source the amount could hold.
paper_amount from_figure(display_text calc_state::*t) {
  paper_amount a;
  a.figure = t;
  return a;
}
// An other-forms figure is printed as it stands; paper_amount_text checks it only after a
// calc_state figure.
paper_amount from_form_figure(display_text other_forms_state::*t) {
  paper_amount a;
  a.form_figure = t;
  return a;
}
// calc_state values plus any slots, summed and formatted. While the calc_state flag that `unknown`
// names is set, the box shows ten asterisks instead. A non-empty value list means the box is never
// left blank, so a zero total is still formatted. With `unknown` nullptr no flag is consulted.
paper_amount from_values(std::initializer_list<double calc_state::*> v,
                         bool unknown_figures::*unknown, std::initializer_list<slot_ref> s = {}) {
  paper_amount a;
  a.values = v;
  a.unknown = unknown;
  a.slots = s;
  return a;
}

// A section band: words only, with no number or amount.
paper_row band(const char* words) {
  paper_row r;
  r.kind = paper_row_kind::band;
  r.label = words;
  return r;
}
paper_row note(const char* words) {
  paper_row r;
  r.kind = paper_row_kind::note;
  r.label = words;
  return r;
}
// A row that stands for a whole area (the label, the dependants' table, the signature) and carries
// nothing but its kind.
paper_row block(paper_row_kind kind) {
  paper_row r;
  r.kind = kind;
  return r;
}
// A line whose amount stands in the right-hand column, its box headed by `box` (the line's
// number unless given).
paper_row main_line(const char* number, const char* label, paper_amount amount,
                    std::vector<paper_entry> entries = {}, const char* box = nullptr) {
  // Example: main_line("8a", …) heads its box "8a"; Schedule B's payer rows pass an empty number
  // and box "1", so each amount box is headed "1" beside no line number.
  paper_row r;
  r.number = number;
  r.label = label;
  r.entries = std::move(entries);
  r.main_number = box ? box : number;
  r.main = std::move(amount);
  return r;
}
// A line whose amount stands in the inner column.
paper_row inner_line(const char* number, const char* label, paper_amount amount,
                     std::vector<paper_entry> entries = {}, const char* box = nullptr) {
  // The printed number and the box heading can differ: inner_line("b", …, "8b") prints "b" at the
  // start of the line and heads the box "8b".
  paper_row r;
  r.number = number;
  r.label = label;
  r.entries = std::move(entries);
  r.inner_number = box ? box : number;
  r.inner = std::move(amount);
  return r;
}
// Two lines on one row: "16a Total IRA distributions [16a] b Taxable amount [16b]".
paper_row pair_line(const char* number, const char* label, paper_amount inner,
                    const char* second_label, const char* second_box, paper_amount main) {
  // The first amount goes in the inner column under the row's own number, and the second in the
  // right-hand column under second_box, with second_label printed between them.
  paper_row r;
  r.number = number;
  r.label = label;
  r.inner_number = number;
  r.inner = std::move(inner);
  r.second_label = second_label;
  r.main_number = second_box;
  r.main = std::move(main);
  return r;
}
// A line of words and entries, without an amount.
paper_row entry_line(const char* number, const char* label, std::vector<paper_entry> entries) {
  // No amount: main and inner stay empty, so only the words and the entries are drawn.
  paper_row r;
  r.number = number;
  r.label = label;
  r.entries = std::move(entries);
  return r;
}

// A check box shown marked when its slot's text counts as marked.
paper_entry box(const char* label, slot_ref s) {
  return {paper_entry_kind::box, label, s};
}
// The box's state comes from `marked`; paper_entry_text calls the function first, whatever slot
// the entry holds.
paper_entry marked_box(const char* label, bool (*marked)(const paper_source&)) {
  paper_entry e{paper_entry_kind::box, label};
  e.marked = marked;
  return e;
}
// A slot's text, trimmed of leading and trailing spaces when printed; width stays 0 when the call
// gives none.
paper_entry text(const char* label, slot_ref s, int width = 0) {
  paper_entry e{paper_entry_kind::text, label, s};
  e.width = width;
  return e;
}
// A number typed in a slot. It prints as its trimmed text, because only counted entries are
// formatted as amounts.
paper_entry count(const char* label, slot_ref s) {
  return {paper_entry_kind::count, label, s};
}
// A number the function works out from the source, formatted like an amount and stripped of its
// leading spaces.
paper_entry counted(const char* label, double (*n)(const paper_source&)) {
  paper_entry e{paper_entry_kind::count, label};
  e.count = n;
  return e;
}

// Returns true as soon as one slot's amount is non-zero, so blank or zero slots leave a form's box
// unmarked.
bool any_amount(const paper_source& s, std::initializer_list<slot_ref> slots) {
  for (slot_ref slot : slots)
    if (amount_value(slot_text(s.r, slot)) != 0) return true;
  return false;
}

// ---- Form 1040 ---------------------------------------------------------------------------------

// Which way line 38's tax was found: the tax table below its top, the rate schedules from it,
// and Schedule D's worksheet when it taxed a gain at the capital gain rate.
bool tax_by_table(const paper_source& s) {
  // For real values exactly one of these three tests holds. A gain taxed at the capital gain rate
  // picks Schedule D. Otherwise taxable income one dollar under the table's top picks the table,
  // and income equal to the top picks the schedules.
  return s.c.cg28_amount <= 0 && s.c.taxable_income < law.tax_table_top.value;
}
bool tax_by_schedules(const paper_source& s) {
  // Written as the negation of the table's test, so the boundary value itself goes to the
  // schedules.
  return s.c.cg28_amount <= 0 && !(s.c.taxable_income < law.tax_table_top.value);
}
// A positive capital-gain-rate amount outranks the income test, so box c excludes a and b.
bool tax_by_schedule_d(const paper_source& s) {
  return s.c.cg28_amount > 0;
}

const char* const line31_words =
    "Subtract line 30 from line 23. This is your adjusted gross income. If a child lived\n"
    "with you, see Schedule EIC for the earned income credit on line 56";
// Each {} is filled from the list in order: the separate filers' phase-out threshold, the
// exemption amount, then the threshold again. The words therefore follow the law table rather than
// fixed numbers.
const char* const line36_words = lasting_text(
    "If line 32 is ${} or less, multiply ${} by the total number of exemptions\n"
    "claimed on line 6e. If line 32 is over ${}, see the worksheet",
    {dollars_text(law.exemption_phase_out_threshold.value.separate),
     dollars_text(law.exemption_amount.value),
     dollars_text(law.exemption_phase_out_threshold.value.separate)});
const char* const standard_deductions = lasting_text(
    "Standard deduction: Single ${}  Head of household ${}  Married filing jointly or "
    "Qualifying widow(er) ${}  Married filing separately ${}",
    {dollars_text(law.standard_deduction.value.single),
     dollars_text(law.standard_deduction.value.head),
     dollars_text(law.standard_deduction.value.joint),
     dollars_text(law.standard_deduction.value.separate)});
// Interest and dividends quote the same Schedule B threshold that Schedule B's own note names.
const char* const interest_words =
    lasting_text("Taxable interest income (also attach Schedule B if over ${})",
                 {dollars_text(law.schedule_b_from.value)});
const char* const dividend_words =
    lasting_text("Dividend income (also attach Schedule B if over ${})",
                 {dollars_text(law.schedule_b_from.value)});

std::vector<paper_row> form1040_page1() {
  using namespace slots;
  return {
      block(paper_row_kind::label_area),
      band("Filing Status"),
      entry_line("1", "", {box("Single", f1040_status_single)}),
      entry_line(
          "2", "",
          {box("Married filing joint return (even if only one had income)", f1040_status_joint)}),
      entry_line("3", "",
                 {box("Married filing separate return. Enter spouse's SSN above and full name "
                      "here",
                      f1040_status_separate),
                  text("", f1040_separate_spouse_name, 16)}),
      entry_line("4", "",
                 {box("Head of household (with qualifying person). Child's name if not your "
                      "dependent",
                      f1040_status_head),
                  text("", f1040_head_child_name, 14)}),
      entry_line("5", "",
                 {box("Qualifying widow(er) with dependent child (year spouse died 19",
                      f1040_status_widow),
                  text("", f1040_widow_year, 3), text(")", slot_ref{0, 0, slot_id_count})}),
      band("Exemptions"),
      entry_line(
          "6a", "",
          {box("Yourself. If your parent (or someone else) can claim you as a dependent, "
               "do not check box 6a",
               f1040_exempt_self),
           counted("No. of boxes checked on 6a and 6b",
                   [](const paper_source& s) { return static_cast<double>(s.c.exempt_boxes); })}),
      entry_line("b", "", {box("Spouse", f1040_exempt_spouse)}),
      entry_line("c", "Dependents:", {}),
      block(paper_row_kind::dependants),
      entry_line("", "No. of your children on 6c who:",
                 {count("lived with you", f1040_children_home),
                  count("didn't live with you due to divorce or separation", f1040_children_away),
                  count("No. of other dependents on 6c", f1040_other_dependents)}),
      entry_line("d",
                 "If your child didn't live with you but is claimed as your dependent under a "
                 "pre-1985 agreement, check here",
                 {box("", f1040_pre85_agreement)}),
      entry_line("e", "Total number of exemptions claimed",
                 {counted("Add numbers entered on lines above",
                          [](const paper_source& s) {
                            return static_cast<double>(s.c.exemption_count);
                          })}),
      band("Income"),
      main_line("7", "Wages, salaries, tips, etc. (attach Form(s) W-2)", from_slot(f1040_wages)),
      main_line("8a", interest_words, from_slot(f1040_taxable_interest)),
      inner_line("b", "Tax-exempt interest income. DON'T include on line 8a",
                 from_slot(f1040_exempt_interest), {}, "8b"),
      main_line("9", dividend_words, from_slot(f1040_dividends)),
      main_line("10", "Taxable refunds of state and local income taxes, if any",
                from_slot(f1040_state_refunds)),
      main_line("11", "Alimony received", from_slot(f1040_alimony_received)),
      main_line("12", "Business income or (loss) (attach Schedule C)",
                from_slot(f1040_business_income)),
      main_line("13", "Capital gain or (loss) (attach Schedule D)", from_slot(f1040_capital_gain)),
      main_line("14", "Capital gain distributions not reported on line 13",
                from_slot(f1040_cap_gain_distributions)),
      main_line("15", "Other gains or (losses) (attach Form 4797)", from_slot(f1040_other_gains)),
      pair_line("16a", "Total IRA distributions", from_slot(f1040_ira_distributions),
                "b Taxable amount", "16b", from_slot(f1040_ira_taxable)),
      pair_line("17a", "Total pensions and annuities", from_slot(f1040_pensions),
                "b Taxable amount", "17b", from_slot(f1040_pensions_taxable)),
      main_line("18", "Rents, royalties, partnerships, estates, trusts, etc. (attach Schedule E)",
                from_slot(f1040_rents_royalties)),
      main_line("19", "Farm income or (loss) (attach Schedule F)", from_slot(f1040_farm_income)),
      main_line("20", "Unemployment compensation", from_slot(f1040_unemployment)),
      pair_line("21a", "Social security benefits", from_slot(f1040_ss_benefits), "b Taxable amount",
                "21b", from_figure(&calc_state::calc_taxable_ss)),
      main_line("22", "Other income. List type and amount", from_slot(f1040_other_income),
                {text("", f1040_other_income_type, 10)}),
      main_line("23",
                "Add the amounts in the far right column for lines 7 through 22. This is your "
                "total income",
                from_figure(&calc_state::calc_total_income)),
      band("Adjustments to Income"),
      inner_line("24a", "Your IRA deduction", from_slot(f1040_ira_deduction)),
      inner_line("b", "Spouse's IRA deduction", from_slot(f1040_spouse_ira_deduction), {}, "24b"),
      inner_line("25", "One-half of self-employment tax",
                 from_values({&calc_state::half_se_tax}, &unknown_figures::adjustments)),
      inner_line("26", "Self-employed health insurance deduction",
                 from_values({&calc_state::sehi_deduction}, &unknown_figures::sehi_excess)),
      inner_line("27", "Keogh retirement plan and self-employed SEP deduction",
                 from_slot(f1040_keogh_sep)),
      inner_line("28", "Penalty on early withdrawal of savings",
                 from_slot(f1040_early_withdrawal_penalty)),
      inner_line("29", "Alimony paid. Recipient's SSN", from_slot(f1040_alimony_paid),
                 {text("", f1040_alimony_recipient_ssn, 11)}),
      main_line("30", "Add lines 24a through 29. These are your total adjustments",
                from_figure(&calc_state::calc_total_adjustments)),
      band("Adjusted Gross Income"),
      main_line("31", line31_words, from_figure(&calc_state::calc_agi)),
  };
}

std::vector<paper_row> form1040_page2() {
  using namespace slots;
  return {
      band("Tax Computation"),
      main_line("32", "Amount from line 31 (adjusted gross income)",
                from_figure(&calc_state::calc_agi)),
      entry_line(
          "33a", "Check if:",
          {box("You were 65 or older", f1040_age65_you), box("Blind", f1040_blind_you),
           box("Spouse was 65 or older", f1040_age65_spouse), box("Blind", f1040_blind_spouse),
           counted(
               "Number of boxes checked",
               [](const paper_source& s) { return static_cast<double>(s.c.age_blind_count); })}),
      entry_line("b", "If your parent (or someone else) can claim you as a dependent, check here",
                 {box("", f1040_claimed_as_dependent)}),
      entry_line("c",
                 "If you are married filing separately and your spouse itemizes deductions or\n"
                 "you are a dual-status alien, check here",
                 {box("", f1040_separate_itemizes)}),
      main_line("34",
                "Enter the larger of your itemized deductions from Schedule A, line 26, OR your\n"
                "standard deduction",
                from_figure(&calc_state::calc_deductions)),
      note(standard_deductions),
      main_line("35", "Subtract line 34 from line 32",
                from_values({&calc_state::agi_less_deduction}, &unknown_figures::taxable_income)),
      main_line("36", line36_words, from_figure(&calc_state::calc_exemption_amount)),
      main_line("37",
                "Taxable income. Subtract line 36 from line 35. If line 36 is more than line 35, "
                "enter -0-",
                from_figure(&calc_state::calc_taxable_income)),
      main_line("38", "Enter tax. Check if from", from_figure(&calc_state::calc_income_tax),
                {marked_box("a Tax Table", tax_by_table),
                 marked_box("b Tax Rate Schedules", tax_by_schedules),
                 marked_box("c Schedule D", tax_by_schedule_d),
                 marked_box("d Form 8615", [](const paper_source&) { return false; })}),
      main_line(
          "39", "Additional taxes. Check if from", from_slots({f1040_tax_4970, f1040_tax_4972}),
          {marked_box("a Form 4970",
                      [](const paper_source& s) { return any_amount(s, {f1040_tax_4970}); }),
           marked_box("b Form 4972",
                      [](const paper_source& s) { return any_amount(s, {f1040_tax_4972}); })}),
      main_line("40", "Add lines 38 and 39", from_figure(&calc_state::calc_tax_before_credits)),
      band("Credits"),
      inner_line("41", "Credit for child and dependent care expenses (attach Form 2441)",
                 from_slot(f1040_child_care_credit)),
      inner_line("42", "Credit for the elderly or the disabled (attach Schedule R)",
                 from_slot(f1040_elderly_credit)),
      inner_line("43", "Foreign tax credit (attach Form 1116)",
                 from_slot(f1040_foreign_tax_credit)),
      inner_line(
          "44", "Other credits. Check if from",
          from_slots({f1040_credit_3800, f1040_credit_8396, f1040_credit_8801, f1040_other_credit}),
          {marked_box("a Form 3800",
                      [](const paper_source& s) { return any_amount(s, {f1040_credit_3800}); }),
           marked_box("b Form 8396",
                      [](const paper_source& s) { return any_amount(s, {f1040_credit_8396}); }),
           marked_box("c Form 8801",
                      [](const paper_source& s) { return any_amount(s, {f1040_credit_8801}); }),
           marked_box("d Form",
                      [](const paper_source& s) { return any_amount(s, {f1040_other_credit}); }),
           text("", f1040_other_credit_form, 6)}),
      main_line("45", "Add lines 41 through 44",
                from_figure(&calc_state::calc_nonrefundable_credits)),
      main_line("46", "Subtract line 45 from line 40. If line 45 is more than line 40, enter -0-",
                from_values({&calc_state::tax_after_credits}, &unknown_figures::income_tax)),
      band("Other Taxes"),
      main_line("47", "Self-employment tax (attach Schedule SE)", from_slot(f1040_se_tax)),
      main_line("48", "Alternative minimum tax (attach Form 6251)", from_slot(f1040_amt)),
      main_line(
          "49", "Recapture taxes. Check if from",
          from_slots({f1040_recapture_4255, f1040_recapture_8611, f1040_recapture_8828}),
          {marked_box("a Form 4255",
                      [](const paper_source& s) { return any_amount(s, {f1040_recapture_4255}); }),
           marked_box("b Form 8611",
                      [](const paper_source& s) { return any_amount(s, {f1040_recapture_8611}); }),
           marked_box(
               "c Form 8828",
               [](const paper_source& s) { return any_amount(s, {f1040_recapture_8828}); })}),
      main_line("50",
                "Social security and Medicare tax on tip income not reported to employer (attach "
                "Form 4137)",
                from_slot(f1040_tip_ss_tax)),
      main_line("51", "Tax on qualified retirement plans, including IRAs (attach Form 5329)",
                from_slot(f1040_ira_tax)),
      main_line("52", "Advance earned income credit payments from Form W-2",
                from_slot(f1040_advance_eic)),
      main_line("53", "Add lines 46 through 52. This is your total tax",
                from_figure(&calc_state::calc_total_tax)),
      band("Payments"),
      inner_line("54", "Federal income tax withheld. If any is from Form(s) 1099, check",
                 from_slot(f1040_withheld), {box("", f1040_withheld_1099)}),
      inner_line("55", "1992 estimated tax payments and amount applied from 1991 return",
                 from_slot(f1040_estimated_payments)),
      inner_line("56", "Earned income credit (attach Schedule EIC)", from_slot(f1040_eic)),
      inner_line("57", "Amount paid with Form 4868 (extension request)",
                 from_slot(f1040_extension_payment)),
      inner_line("58", "Excess social security, Medicare, and RRTA tax withheld",
                 from_slot(f1040_excess_ss)),
      inner_line("59", "Other payments. From Form", from_slot(f1040_other_payments),
                 {text("", f1040_other_payments_form, 6)}),
      main_line("60", "Add lines 54 through 59. These are your total payments",
                from_values({&calc_state::payments, &calc_state::eic}, &unknown_figures::eic)),
      band("Refund or Amount You Owe"),
      main_line("61",
                "If line 60 is more than line 53, subtract line 53 from line 60. This is the "
                "amount you OVERPAID",
                from_figure(&calc_state::calc_overpaid)),
      main_line("62", "Amount of line 61 you want REFUNDED TO YOU",
                from_figure(&calc_state::calc_refund)),
      inner_line("63", "Amount of line 61 you want APPLIED TO YOUR 1993 ESTIMATED TAX",
                 from_slot(f1040_refund_applied)),
      main_line("64",
                "If line 53 is more than line 60, subtract line 60 from line 53. This is the\n"
                "AMOUNT YOU OWE. Attach check or money order payable to \"Internal Revenue "
                "Service\"",
                from_figure(&calc_state::calc_amount_owed)),
      inner_line("65", "Estimated tax penalty (Form 2210)", from_slot(f1040_penalty)),
      block(paper_row_kind::signature),
  };
}

// ---- Schedule A --------------------------------------------------------------------------------

const char* const schedule_a_line3 = lasting_text("Multiply line 2 above by {} (.075)",
                                                  {percent_text(law.medical_floor_rate.value)});
// The floor rate is printed as a percentage, and the paper's own decimal is kept beside it in the
// words.
const char* const schedule_a_line22 = lasting_text(
    "Multiply line 32 of Form 1040 by {} (.02)", {percent_text(law.job_expenses_floor_rate.value)});
// The two thresholds, the rate and the largest share fill the four {} in that order.
const char* const schedule_a_line25 = lasting_text(
    "Limit on itemized deductions: when Form 1040, line 32, is over ${} (${} married filing\n"
    "separately), the smaller of {} of the excess and {} of the deductions other than medical,\n"
    "investment interest and casualty or theft (and gambling) losses",
    {dollars_text(law.itemized_reduction_threshold.value.single),
     dollars_text(law.itemized_reduction_threshold.value.separate),
     percent_text(law.itemized_reduction_rate.value),
     percent_text(law.itemized_reduction_most.value)});

std::vector<paper_row> schedule_a_page() {
  using namespace slots;
  return {
      band("Medical and Dental Expenses"),
      inner_line(
          "1",
          "Medical and dental expenses (with self-employed health insurance not deducted "
          "on Form 1040)",
          from_values({&calc_state::sehi_excess}, &unknown_figures::sehi_excess, {scha_medical})),
      inner_line("2", "Enter amount from Form 1040, line 32", from_figure(&calc_state::calc_agi)),
      inner_line("3", schedule_a_line3,
                 from_values({&calc_state::itm_medical_floor}, &unknown_figures::itm_medical)),
      main_line("4", "Subtract line 3 from line 1. If zero or less, enter -0-",
                from_figure(&calc_state::calc_scha_medical_allowed)),
      band("Taxes You Paid"),
      inner_line("5", "State and local income taxes", from_slot(scha_state_local_tax)),
      inner_line("6", "Real estate taxes", from_slot(scha_real_estate_tax)),
      inner_line("7", "Other taxes. List", from_slot(scha_other_tax_amount),
                 {text("", scha_other_tax_name, 30)}),
      main_line("8", "Add lines 5 through 7", from_figure(&calc_state::calc_scha_taxes)),
      band("Interest You Paid"),
      inner_line("9a", "Home mortgage interest and points reported to you on Form 1098",
                 from_slot(scha_mortgage_interest)),
      inner_line("b", "Home mortgage interest not reported to you on Form 1098. Paid to",
                 from_slot(scha_other_mortgage_interest), {text("", scha_other_mortgage_payee, 30)},
                 "9b"),
      inner_line("10", "Points not reported to you on Form 1098", from_slot(scha_points)),
      inner_line("11", "Investment interest (attach Form 4952 if required)",
                 from_slot(scha_investment_interest)),
      main_line("12", "Add lines 9a through 11", from_figure(&calc_state::calc_scha_interest)),
      band("Gifts to Charity"),
      inner_line("13", "Gifts by cash or check", from_slot(scha_gifts_cash)),
      inner_line("14", "Other than by cash or check (attach Form 8283 if over $500)",
                 from_slot(scha_gifts_other)),
      inner_line("15", "Carryover from prior year", from_slot(scha_gifts_carryover)),
      main_line("16", "Add lines 13 through 15", from_figure(&calc_state::calc_scha_charity)),
      band("Casualty and Theft Losses"),
      main_line("17", "Casualty or theft loss(es) (attach Form 4684)",
                from_slot(scha_casualty_loss)),
      band("Moving Expenses"),
      main_line("18", "Moving expenses (attach Form 3903 or 3903F)",
                from_slot(scha_moving_expenses)),
      band("Job Expenses and Most Other Miscellaneous Deductions"),
      inner_line("19", "Unreimbursed employee expenses (attach Form 2106 if required)",
                 from_slot(scha_employee_expenses)),
      inner_line("20", "Other expenses. List type", from_slot(scha_misc2_amount),
                 {text("", scha_misc2_type, 30)}),
      inner_line("21", "Add lines 19 and 20",
                 from_slots({scha_employee_expenses, scha_misc2_amount})),
      inner_line("22", schedule_a_line22,
                 from_values({&calc_state::itm_job_floor}, &unknown_figures::itm_job)),
      main_line("23", "Subtract line 22 from line 21. If zero or less, enter -0-",
                from_figure(&calc_state::calc_scha_job_allowed)),
      band("Other Miscellaneous Deductions"),
      main_line("24", "Other (gambling losses, and other miscellaneous deductions). List type",
                from_figure(&calc_state::calc_scha_misc), {text("", scha_other_misc_type, 30)}),
      band("Total Itemized Deductions"),
      main_line("25", schedule_a_line25, from_figure(&calc_state::calc_itemized_reduction)),
      main_line("26",
                "Add the amounts in the far right column for lines 4 through 24, less line 25.\n"
                "Enter the total here and the larger of it and your standard deduction on Form "
                "1040, line 34",
                from_figure(&calc_state::calc_scha_total)),
  };
}

// ---- Schedule B --------------------------------------------------------------------------------

const char* const schedule_b_note =
    lasting_text("If you had over ${} in taxable interest or dividend income, list each payer",
                 {dollars_text(law.schedule_b_from.value)});

// Both parts of Schedule B list five payers. Every payer row has no line number of its own and
// heads its amount box with its part's line, 1 or 5.
std::vector<paper_row> schedule_b_page() {
  using namespace slots;
  // A payer's name is a 46-cell text entry beside its amount.
  auto payer = [](slot_ref name, slot_ref amount) {
    return main_line("", "", from_slot(amount), {text("", name, 46)}, "1");
  };
  auto dividend_payer = [](slot_ref name, slot_ref amount) {
    return main_line("", "", from_slot(amount), {text("", name, 46)}, "5");
  };
  return {
      note(schedule_b_note),
      band("Part I Interest Income"),
      entry_line("1",
                 "List name of payer. Interest from a seller-financed mortgage the buyer used as\n"
                 "a personal residence comes first",
                 {}),
      main_line("", "Seller-financed mortgage:", from_slot(schb_seller_mortgage_amount),
                {text("", schb_seller_mortgage_payer, 20)}, "1"),
      payer(schb_interest1_name, schb_interest1_amount),
      payer(schb_interest2_name, schb_interest2_amount),
      payer(schb_interest3_name, schb_interest3_amount),
      payer(schb_interest4_name, schb_interest4_amount),
      payer(schb_interest5_name, schb_interest5_amount),
      main_line("2", "Add the amounts on line 1",
                from_figure(&calc_state::calc_schb_interest_total)),
      main_line("3",
                "Excludable interest on series EE U.S. savings bonds issued after 1989 from\n"
                "Form 8815, line 14 (attach Form 8815)",
                from_slot(schb_excludable_bond_interest)),
      main_line("4", "Subtract line 3 from line 2. Enter the result here and on Form 1040, line 8a",
                from_values({&calc_state::int_net}, nullptr)),
      band("Part II Dividend Income"),
      entry_line("5", "List name of payer", {}),
      dividend_payer(schb_dividend1_name, schb_dividend1_amount),
      dividend_payer(schb_dividend2_name, schb_dividend2_amount),
      dividend_payer(schb_dividend3_name, schb_dividend3_amount),
      dividend_payer(schb_dividend4_name, schb_dividend4_amount),
      dividend_payer(schb_dividend5_name, schb_dividend5_amount),
      main_line("6", "Add the amounts on line 5",
                from_figure(&calc_state::calc_schb_dividend_total)),
      inner_line("7", "Capital gain distributions. Enter here and on Schedule D",
                 from_slot(schb_capital_gain_distributions)),
      inner_line("8", "Nontaxable distributions", from_slot(schb_nontaxable_distributions)),
      main_line("9", "Add lines 7 and 8",
                from_slots({schb_capital_gain_distributions, schb_nontaxable_distributions})),
      main_line("10", "Subtract line 9 from line 6. Enter the result here and on Form 1040, line 9",
                from_values({&calc_state::div_net}, nullptr)),
      band("Part III Foreign Accounts and Foreign Trusts"),
      entry_line("11a",
                 "At any time during 1992, did you have an interest in or a signature or other\n"
                 "authority over a financial account in a foreign country?",
                 {box("Yes", schb_foreign_account_yes), box("No", schb_foreign_account_no)}),
      entry_line("b", "If \"Yes,\" enter the name of the foreign country",
                 {text("", schb_foreign_country, 40)}),
      entry_line("12",
                 "Were you the grantor of, or transferor to, a foreign trust that existed during\n"
                 "1992, whether or not you have any beneficial interest in it?",
                 {box("Yes", schb_foreign_trust_yes), box("No", schb_foreign_trust_no)}),
  };
}

// ---- Schedule SE -------------------------------------------------------------------------------

const char* const se_line2 = lasting_text(
    "Multiply line 1 by {} (.9235). If less than {}, you do not owe self-employment tax",
    {percent_text(law.se_earnings_share.value), dollars_text(law.se_floor.value)});
// Four values fill the {} in order: the social security rate and wage base, then the Medicare rate
// and wage base.
const char* const se_line4 = lasting_text(
    "Self-employment tax: {} of line 2 up to {} less line 3, and {} of line 2 up to\n"
    "{} less line 3. The filers' tax together goes on Form 1040, line 47",
    {percent_text(law.ss_rate.value), dollars_text(law.ss_wage_base.value),
     percent_text(law.medicare_rate.value), dollars_text(law.medicare_wage_base.value)});

// One filer's Schedule SE inputs: slots for the person's name, SSN and wages, and member pointers
// into other_forms_state for their net earnings, earnings subject to the tax, and the tax. `whose`
// heads the page.
struct se_person {
  slot_ref first, last, ssn, wages;
  display_text other_forms_state::*net, other_forms_state::*earnings, other_forms_state::*tax;
  const char* whose;
};

std::vector<paper_row> schedule_se_page(const se_person& p) {
  return {
      entry_line("", p.whose,
                 {text("Name", p.first, 20), text("", p.last, 20),
                  text("Social security number", p.ssn, 11)}),
      band("Section A: Short Schedule SE"),
      main_line("1",
                "Net earnings from self-employment: this person's part of the net profit of\n"
                "Schedule C (Form 1040, line 12) and Schedule F (line 19)",
                from_form_figure(p.net)),
      main_line("2", se_line2, from_form_figure(p.earnings)),
      main_line("3", "Wages subject to social security or railroad retirement tax (Form W-2)",
                from_slot(p.wages)),
      main_line("4", se_line4, from_form_figure(p.tax)),
  };
}

}  // namespace

// Sources are tried in a fixed order: a calc_state figure, then an other-forms figure, each
// bounded to amount_field_size bytes, then a lone slot's text as typed. Anything else is a sum of
// slots and values.
std::string paper_amount_text(const paper_amount& a, const paper_source& s) {
  if (a.figure) return std::string(bounded_text(s.c.*a.figure, amount_field_size));
  if (a.form_figure) return std::string(bounded_text(s.f.*a.form_figure, amount_field_size));
  // Only a bare single slot takes this path; a single slot that comes with values goes on to be
  // summed.
  if (a.values.empty() && a.slots.size() == 1) return std::string(slot_text(s.r, a.slots[0]));
  if (a.values.empty()) {
    // Slots added up: empty while every one of them is.
    bool any = false;
    for (slot_ref slot : a.slots)
      any |= slot_text(s.r, slot).find_first_not_of(' ') != std::string_view::npos;
    if (!any) return "";
  }
  // Tested before summing, so an unknown figure never prints a partial total.
  if (a.unknown && s.c.unknown.*a.unknown) return "**********";
  double sum = 0;
  for (slot_ref slot : a.slots) sum += amount_value(slot_text(s.r, slot));
  // Example: from_values({payments, eic}) with payments of 1,200 and eic of 300 sums to 1,500,
  // which amount_put then formats into the buffer.
  for (double calc_state::*v : a.values) sum += s.c.*v;
  char text[amount_field_size] = {};
  amount_put(text, static_cast<double>(sum));
  return text;
}

std::string paper_entry_text(const paper_entry& e, const paper_source& s) {
  if (e.kind == paper_entry_kind::box) {
    // A marked_box's function decides on its own. Without a function, a box whose slot index is
    // slot_id_count is never marked.
    const bool marked =
        e.marked ? e.marked(s) : e.slot.index != slot_id_count && is_marked(slot_text(s.r, e.slot));
    return marked ? "X" : "";
  }
  if (e.count) {
    // Only counted entries reach here; entries made by count() carry a slot and no function, so
    // they take the text path below.
    const double n = e.count(s);
    char text[amount_field_size] = {};
    amount_put(text, static_cast<double>(n));
    std::string t(bounded_text(text, amount_field_size));
    // amount_put's text loses its leading spaces; a text of only spaces becomes empty, because
    // substr at the end yields "".
    return t.substr(t.find_first_not_of(' ') == std::string::npos ? t.size()
                                                                  : t.find_first_not_of(' '));
  }
  if (e.slot.index == slot_id_count) return "";
  // Trailing spaces are dropped first and then leading ones, so "  Smith   " prints as "Smith".
  std::string t(slot_text(s.r, e.slot));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  const size_t first = t.find_first_not_of(' ');
  return first == std::string::npos ? "" : t.substr(first);
}

// Lower-cases the words, then reports whether any of the marks appears in them. Example: "Press
// <F2> for the form" is caught by "press " and "<f". Because of the trailing spaces in some marks,
// "F1" at the very end is not caught, while "screen" also matches inside longer words.
bool is_screen_instruction(std::string_view words) {
  std::string lower(words);
  // The cast to unsigned char keeps tolower defined for bytes above 127.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (std::string_view mark :
       {"press ", "screen", "<<", ">>", "<f", "<esc", "<enter", "f1 ", "f2 ", "f3 ", "f5 ", "esc "})
    if (lower.find(mark) != std::string::npos) return true;
  return false;
}

// Rows of other kinds, and rows whose number is empty, such as Schedule B's payer rows, are left
// out. Page order and repeats such as the several "b" rows are kept. A line row's number is read
// without a null check, so every line row must carry one.
std::vector<std::string> paper_line_numbers(const std::vector<paper_row>& page) {
  std::vector<std::string> numbers;
  for (const paper_row& r : page)
    if (r.kind == paper_row_kind::line && *r.number != '\0') numbers.emplace_back(r.number);
  return numbers;
}

// Built during static initialisation from the page builders, so the law amounts quoted in the
// words are read at that time.
const paper_form form1040_paper{
    "Form 1040", "U.S. Individual Income Tax Return", {form1040_page1(), form1040_page2()}};
const paper_form schedule_a_paper{
    "Schedule A (Form 1040)", "Itemized Deductions", {schedule_a_page()}};
const paper_form schedule_b_paper{
    "Schedule B (Form 1040)", "Interest and Dividend Income", {schedule_b_page()}};
// Index 0 is the filer and index 1 the spouse. Both share the title and layout, and differ only in
// the slots and figures passed in.
const paper_form schedule_se_paper[2] = {
    {"Schedule SE (Form 1040)",
     "Self-Employment Tax",
     {schedule_se_page(
         {slots::f1040_first_name, slots::f1040_last_name, slots::f1040_ssn, slots::sse_wages_you,
          &other_forms_state::se_net_you_text, &other_forms_state::se_earnings_you_text,
          &other_forms_state::se_tax_you_text, "Person with self-employment income: you"})}},
    {"Schedule SE (Form 1040)",
     "Self-Employment Tax",
     {schedule_se_page(
         {slots::f1040_spouse_first_name, slots::f1040_spouse_last_name, slots::f1040_spouse_ssn,
          slots::sse_wages_spouse, &other_forms_state::se_net_spouse_text,
          &other_forms_state::se_earnings_spouse_text, &other_forms_state::se_tax_spouse_text,
          "Person with self-employment income: your spouse"})}},
};
