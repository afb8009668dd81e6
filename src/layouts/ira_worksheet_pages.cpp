// The IRA deduction worksheet on two screens: age and compensation, then retirement plans,
// earned income, the maximum deductible contributions and the deductions carried to lines 23a
// and 23b.
#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"

namespace {

// Used for every heading and every typed entry on both screens. It also colours the compensation
// figure on screen 1, so that figure looks like an entry even though the calc fills it.
constexpr colour_set entry{0, 7, 0, 7};  // black on grey
// Only the three maximum-contribution figures on screen 2 use this set. The field_kind::display
// mark is what sets them apart from the entry set; both sets share the first value 0 and the last
// value 7.
constexpr colour_set display{0, display_only_bg, 0, 7,
                             field_kind::display};  // the maxima: black on cyan labels

// The first screen starts every row at column 2 and leaves rows 4, 18 and 22 blank. Only two
// fields take typing: the one-character age answer and the ten-wide other compensation. The
// compensation line between them is a calc_text of calc_state::calc_ira_compensation, so it shows
// what the calc works out rather than a record slot. Row 20 is built once from the law table: the
// first amount is law.ira_limit, the second is that limit plus law.ira_spousal_addition. For
// example, 2000 and 250 give 2250 for the spousal figure.
std::vector<fielddef> ira_screen1 = page_table({
    heading(2, 1, "You can set up and make contributions to an IRA if you received taxable", entry),
    heading(2, 2, "compensation during the year and have not reached 70 1/2 by the end of", entry),
    heading(2, 3, "the year.", entry),
    fd(2, 5, "Were you under 70 1/2 on December 31(y/n)?", record_text(slots::wks_ira_under_70), 1,
       entry),
    fd(2, 6, "Your compensation from your 1040 entries is....",
       calc_text(&calc_state::calc_ira_compensation), 10, entry),
    heading(2, 7, "(This includes wages, Sch C net income and Sch F net income.)", entry),
    fd(2, 8, "If other compensation should be added, enter that amount here.",
       record_text(slots::wks_ira_other_compensation), 10, entry),
    heading(2, 9, "If you were married and your spouse was under age 70 1/2 on Dec 31,", entry),
    heading(2, 10, "you may be able to set up a spousal IRA, and claim a larger deduction.", entry),
    heading(2, 11, "To contribute to a spousal IRA:", entry),
    heading(2, 12, "  1. You must file a joint return.", entry),
    heading(2, 13, "  2. You must have taxable compensation.", entry),
    heading(2, 14, "  3. Your spouse must either have no compensation or choose to be treated",
            entry),
    heading(2, 15, "     as having no compensation for the tax year.", entry),
    heading(2, 16, "If you meet these requirements and choose to, you may use the SPOUSAL IRA",
            entry),
    heading(2, 17, "calculation.", entry),
    heading(2, 19, "You are allowed to contribute to your IRA and deduct on your tax return a",
            entry),
    heading(
        2, 20,
        lasting_text("maximum of ${} (${} if spousal IRA). This must be contributed to your",
                     {dollars_text(law.ira_limit.value),
                      plain_dollars_text(law.ira_limit.value + law.ira_spousal_addition.value)}),
        entry),
    heading(2, 21, "IRA account by April 15 of this year.", entry),
    heading(2, 23, "             <<WORKSHEET CONTINUED ON NEXT SCREEN>>", entry),
});
// Plan coverage and the two earned incomes are typed here. The three maxima on rows 11, 13 and 15
// are calc_text figures, so this page only shows them. The last two fields edit the 1040's own
// slots, f1040_ira_deduction and f1040_spouse_ira_deduction, so what is typed here is what those
// lines hold. Nothing on this page copies a maximum into them. Row 18 repeats law.ira_limit as the
// cap for either IRA.
std::vector<fielddef> ira_screen2 = page_table({
    heading(2, 1, "If you are covered by a retirement plan at work, your deductible IRA", entry),
    heading(2, 2, "contribution may be limited based on your AGI.", entry),
    fd(2, 4, "Are you or your spouse covered by a retirement plan at work(y/n)?",
       record_text(slots::wks_ira_covered_by_plan), 1, entry),
    fd(2, 6, "Enter your earned income.......................",
       record_text(slots::wks_ira_earned_income), 10, entry),
    fd(2, 8, "Enter your spouse's earned income..............",
       record_text(slots::wks_ira_spouse_earned_income), 10, entry),
    heading(2, 9, "(NOTE:  Do not reduce earned income by any self-employment loss).", entry),
    fd(2, 11, " YOUR MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.................",
       calc_text(&calc_state::calc_ira_max_you), 10, display),
    fd(2, 13, " SPOUSE'S MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.............",
       calc_text(&calc_state::calc_ira_max_spouse), 10, display),
    fd(2, 15, " YOUR SPOUSAL MAXIMUM DEDUCTIBLE IRA CONTRIBUTION.........",
       calc_text(&calc_state::calc_ira_max_spousal), 10, display),
    heading(2, 16, "(If married filing jointly, you may allocate this total to the two IRA", entry),
    heading(2, 17, " accounts in any proportion you wish, as long as you do not contribute", entry),
    heading(2, 18,
            lasting_text(" more than ${} to either IRA", {plain_dollars_text(law.ira_limit.value)}),
            entry),
    heading(2, 20, "Enter the amount of your IRA deduction you wish to be carried to your", entry),
    heading(2, 21, "1040 return:", entry),
    fd(2, 22, "             Your IRA deduction................",
       record_text(slots::f1040_ira_deduction), 10, entry),
    fd(2, 23, "             Spouse's IRA deduction............",
       record_text(slots::f1040_spouse_ira_deduction), 10, entry),
});

}  // namespace

// Screen 1 is index 0 and screen 2 is index 1. The pointers come from the vectors' data(). The
// array is defined after both vectors in this file, so the vectors are built first.
fielddef* const ira_worksheet_pages[ira_worksheet_page_count] = {ira_screen1.data(),
                                                                 ira_screen2.data()};
