// The one-screen forms behind lines 28, 29 and 36 of the 1040: Schedule SE (self-employment
// tax), Form 6251 (alternative minimum tax) and Form 2441 (child and dependent care credit).
// Each is a page table of its entries and the figures calc/other_forms works out from them and
// from the return; every page key leaves, and the line it belongs to follows its result until
// the user types over the line.
#include <cmath>
#include <string>

#include "calc/explain.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"

namespace {

// An amount of the law table as the labels write it: whole dollars with thousands commas.
std::string dollars(const law_amount& a) {
  // Puts a dollar sign before dollars_text of the value, so 7600 reads $7,600. Only the label
  // strings below use it, and they are built when the program starts.
  return "$" + dollars_text(a.value);
}
// A rate of the law table in percent: 92.35%, 12.4%, 24%.
std::string percent(const law_amount& a) {
  // Hands the law value straight to percent_text, so how a fraction such as 92.35 is written rests
  // there.
  return percent_text(a.value);
}
// Pads a label with dots to `width` characters.
std::string dotted(std::string label, size_t width) {
  // Takes the label by value so it can append to it in place. A 45-character label at width 50
  // gets five dots. A label already at or over the width comes back unchanged, so it can end up
  // longer than the width.
  if (label.size() < width) label.append(width - label.size(), '.');
  return label;
}

// The labels that name amounts of the law.
const std::string se_line2 = dotted("2  " + percent(law.se_earnings_share) +
                                        " of line 1 (none below " + dollars(law.se_floor) + ")",
                                    50);
const std::string se_line4a = "4  " + percent(law.ss_rate) + " of line 2 up to " +
                              dollars(law.ss_wage_base) + " less line 3, and " +
                              percent(law.medicare_rate) + " of it up to";
const std::string se_line4b = dotted("   " + dollars(law.medicare_wage_base) + " less line 3", 50);
// Form 6251 and Form 2441 labels are dotted to 64 characters. Schedule SE's are dotted to 50,
// because a second column at 63 holds the spouse's figures there.
const std::string amt_line4 = dotted("4  Married filing separately: a quarter of income over " +
                                         dollars(law.amt_separate_add_back_from),
                                     64);
const std::string amt_line2b = dotted(
    "   b Medical: Schedule A's, up to " + percent(law.amt_medical_add_back_rate) + " of AGI", 64);
const std::string amt_line2d = dotted("   d Job and miscellaneous deductions above the " +
                                          percent(law.job_expenses_floor_rate) + " floor",
                                      64);
const std::string amt_line2e = dotted(
    "   e Less the " + percent(law.itemized_reduction_rate) + " reduction of itemized deductions",
    64);
// Only the rate comes from the law here. The tax itself is amt_tentative_text, which the
// computation fills.
const std::string amt_line7 =
    dotted("7  Tentative minimum tax: " + percent(law.amt_rate) + " of line 5 less line 6", 64);
const std::string care_line5 =
    dotted("5  Limit: " + dollars(law.child_care_limit_one) + " for one qualifying person, " +
               dollars(law.child_care_limit_more) + " for two",
           64);
// The top rate goes through std::lround and prints as a bare whole number, with no percent
// formatting. The step and the threshold go through dollars. With a step of 2000 and a threshold
// of 10000, the label reads "one less for each $2,000 of AGI over $10,000".
const std::string care_line7 =
    dotted("7  Percent: " + std::to_string(std::lround(law.child_care_top_rate.value)) +
               ", one less for each " + dollars(law.child_care_rate_step) + " of AGI over " +
               dollars(law.child_care_rate_threshold),
           64);

// Used for every heading and every typed amount on the three pages.
constexpr colour_set entry{0, 7, 0, 7};  // black on grey
// Every figure() field takes this set.
constexpr colour_set display{0, display_only_bg, 0, 7,
                             field_kind::display};  // worked-out figures: cyan labels

// Binds a ten-wide display field to a display_text member of other_forms_state through form_text.
// Schedule SE passes an empty label for the spouse column at 63, since the row's label is already
// drawn from column 2.
fielddef figure(int16_t col, int16_t row, const char* label,
                display_text other_forms_state::*text) {
  return fd(col, row, label, form_text(text), 10, display);
}
// Builds the typed counterpart: a ten-wide entry on a record slot. The count of qualifying persons
// on Form 2441 calls fd directly instead, because that field is two wide.
fielddef amount(int16_t col, int16_t row, const char* label, slot_ref slot) {
  return fd(col, row, label, record_text(slot), 10, entry);
}
// A note the computation writes under an entry: drawn like the status row, never current, and
// left off paper.
fielddef note(int16_t row, char (other_forms_state::*words)[71]) {
  // The words fill a 70-wide field from column 1 with no label. The member array holds 71
  // characters.
  return fd(1, row, "", form_words(words), 70, {0, 7, 0, 7, field_kind::status});
}

std::vector<fielddef> se_page = page_table({
    heading(2, 1, "SCHEDULE SE (FORM 1040)          SELF-EMPLOYMENT TAX                 1992",
            entry),
    heading(2, 3, "Net earnings from self-employment are lines 12 (business) and 19 (farm)", entry),
    heading(2, 4, "of the 1040. On a joint return they are all yours unless you enter your", entry),
    heading(2, 5, "spouse's part here; a joint return taxes each of you on your own part.", entry),
    amount(2, 7, "Spouse's part of lines 12 and 19 (joint return)...",
           slots::sse_spouse_net_earnings),
    heading(53, 9, "YOU", entry),
    heading(66, 9, "SPOUSE", entry),
    figure(2, 10, "1  Net earnings from self-employment..............",
           &other_forms_state::se_net_you_text),
    figure(63, 10, "", &other_forms_state::se_net_spouse_text),
    figure(2, 12, se_line2.c_str(), &other_forms_state::se_earnings_you_text),
    figure(63, 12, "", &other_forms_state::se_earnings_spouse_text),
    heading(2, 14, "3  Wages subject to social security and Medicare tax, from the W-2s", entry),
    amount(2, 15, "   (each earner's own)............................", slots::sse_wages_you),
    amount(63, 15, "", slots::sse_wages_spouse),
    note(16, &other_forms_state::se_note),
    heading(2, 17, se_line4a.c_str(), entry),
    figure(2, 18, se_line4b.c_str(), &other_forms_state::se_tax_you_text),
    figure(63, 18, "", &other_forms_state::se_tax_spouse_text),
    figure(2, 20, "5  Self-employment tax, to line 28................",
           &other_forms_state::se_tax_text),
    figure(2, 22, "6  Half of line 5, deducted with the adjustments..",
           &other_forms_state::se_half_text),
});

std::vector<fielddef> form6251_page = page_table({
    heading(2, 1, "FORM 6251                       ALTERNATIVE MINIMUM TAX              1992",
            entry),
    figure(2, 3, "1  Adjusted gross income less the deductions (below 0 too)......",
           &other_forms_state::amt_line35_text),
    heading(2, 4, "2  Added back:", entry),
    figure(2, 5, "   a The standard deduction, if you did not itemize.............",
           &other_forms_state::amt_standard_deduction_text),
    figure(2, 6, amt_line2b.c_str(), &other_forms_state::amt_medical_text),
    figure(2, 7, "   c Taxes (Schedule A)..........................................",
           &other_forms_state::amt_taxes_text),
    figure(2, 8, amt_line2d.c_str(), &other_forms_state::amt_misc_text),
    figure(2, 9, amt_line2e.c_str(), &other_forms_state::amt_reduction_text),
    figure(2, 10, "   f Less a refund of state and local income tax (line 10).......",
           &other_forms_state::amt_tax_refund_text),
    figure(2, 11, "   g Lines 2a to 2f..............................................",
           &other_forms_state::amt_added_back_text),
    heading(2, 12, "3  Other adjustments and tax preference items (depreciation,", entry),
    amount(2, 13, "   incentive stock options, private activity bond interest...)..",
           slots::f6251_other_adjustments),
    figure(2, 14, amt_line4.c_str(), &other_forms_state::amt_separate_addition_text),
    figure(2, 15, "5  Alternative minimum taxable income...........................",
           &other_forms_state::amt_income_text),
    heading(2, 16, "6  Exemption for the filing status, less a quarter of line 5", entry),
    figure(2, 17, "   above the status's threshold.................................",
           &other_forms_state::amt_exemption_text),
    figure(2, 18, amt_line7.c_str(), &other_forms_state::amt_tentative_text),
    figure(2, 20, "8  Regular tax before credits, less the foreign tax credit......",
           &other_forms_state::amt_regular_tax_text),
    figure(2, 22, "9  Alternative minimum tax, line 7 less line 8, to line 29......",
           &other_forms_state::amt_text),
});

// There are four entries: the count of qualifying persons (two characters, so at most 99), the
// expenses, and the two earned incomes. Every line from 5 on is a figure. care_note on row 9 sits
// under the earned incomes it concerns. The closing heading on row 23 states the separate-filing
// rule as text only.
std::vector<fielddef> form2441_page = page_table({
    heading(2, 1, "FORM 2441                CHILD AND DEPENDENT CARE EXPENSES           1992",
            entry),
    heading(2, 3, "1  Qualifying persons: children under 13, and dependants or a spouse", entry),
    fd(2, 4, "   who cannot care for themselves (how many)....................",
       record_text(slots::f2441_qualifying_persons), 2, entry),
    amount(2, 5, "2  Care expenses paid in 1992 for them..........................",
           slots::f2441_expenses),
    amount(2, 7, "3  Your earned income (wages, net self-employment earnings).....",
           slots::f2441_earned_income_you),
    amount(2, 8, "4  Spouse's earned income (joint return)........................",
           slots::f2441_earned_income_spouse),
    note(9, &other_forms_state::care_note),
    figure(2, 10, care_line5.c_str(), &other_forms_state::care_limit_text),
    heading(2, 12, "6  Expenses that count: the least of lines 2 and 5 and the earned", entry),
    figure(2, 13, "   income (on a joint return the smaller of lines 3 and 4)......",
           &other_forms_state::care_expenses_text),
    figure(2, 15, care_line7.c_str(), &other_forms_state::care_rate_text),
    figure(2, 17, "8  Line 6 times line 7..........................................",
           &other_forms_state::care_credit_before_limit_text),
    figure(2, 19, "9  Tax before credits...........................................",
           &other_forms_state::care_tax_text),
    figure(2, 21, "10 Credit, the smaller of lines 8 and 9, to line 36.............",
           &other_forms_state::care_credit_text),
    heading(2, 23, "   (Married filing separately takes no credit.)", entry),
});

}  // namespace

// Each single-page form exposes its one table's data pointer. The array size is the page count of
// 1 from form_tables.h.
fielddef* const schedule_se_pages[schedule_se_page_count] = {se_page.data()};
fielddef* const form_6251_pages[form_6251_page_count] = {form6251_page.data()};
fielddef* const form_2441_pages[form_2441_page_count] = {form2441_page.data()};
