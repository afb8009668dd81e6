// The four one-screen worksheets that the field checks ask for: dependant's standard deduction,
// social security benefits, self-employed health insurance and the 28% capital gain. Each is one
// page of the schedule loop on which every page key leaves.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"

namespace {

// Labels and value boxes of the worksheets are black on light grey.
constexpr colour_set wks{0, 7, 0, 7};

// An amount box on a worksheet: the label at the given column and row, with the value read from
// the return record under the slot and drawn in the worksheet colours. Every amount box passes 10
// to fd.
fielddef amount(int16_t col, int16_t row, const char* label, slot_ref slot) {
  return fd(col, row, label, record_text(slot), 10, wks);
}
// A mark box: unlike an amount, its text is a three-character array member of form_marks reached
// through engine_text rather than a record slot, and fd is given 2 for it.
fielddef mark(int16_t col, int16_t row, const char* label, char (form_marks::*text)[3]) {
  return fd(col, row, label, engine_text(text), 2, wks);
}

// page_table turns the list into the vector whose storage dep_worksheet_pages points at. Each
// heading just above an amount box holds the first line of that box's two-line label. The final
// mark sets skip_dep_worksheet, which the heading under it says keeps the screen from coming back.
std::vector<fielddef> dep_page = page_table({
    heading(10, 1, "You  checked the box  indicating you can be claimed as", wks),
    heading(10, 2, "a  dependent by another individual.  To  calculate your", wks),
    heading(10, 3, "standard deduction, we need some additional information.", wks),
    heading(10, 5, "Ordinarily  excluded from  the  1040, please  enter the ", wks),
    heading(10, 6, "following information if it applies to you:", wks),
    amount(10, 9, "Disability income received............................ ",
           slots::wks_dep_disability_income),
    amount(10, 11, "Rental value of a parsonage........................... ",
           slots::wks_dep_parsonage),
    heading(10, 13, "Value of meals and lodging furnished to you for the ", wks),
    amount(10, 14, "convenience of your employer.......................... ",
           slots::wks_dep_meals_lodging),
    heading(10, 16, "For military personnel:           Nontaxable quarters,", wks),
    amount(10, 17, "allowances and subsistence allowances................. ",
           slots::wks_dep_military_allowances),
    mark(10, 20, "If you don't need this screen to reappear, put an X here...... ",
         &form_marks::skip_dep_worksheet),
    heading(15, 21, "(If you mark this box, this screen will not appear again)", wks),
});

// The YES/NO question is made of three pieces on row 5: the label ending in "YES [" at column 5,
// "]  NO [" at column 43 and a closing "]" at column 53. Each answer has its own record slot and
// field, so the two boxes are separate values.
std::vector<fielddef> ss_page = page_table({
    heading(3, 1, "We'll calculate the taxable portion of your social security benefits.", wks),
    heading(3, 2, "To do so, we need the following information, if it applies:", wks),
    heading(5, 4, "If married filing separately, did you live with your spouse", wks),
    fd(5, 5, "at any time during the year?  YES [",
       record_text(slots::wks_ss_lived_with_spouse_yes), 2, wks),
    fd(43, 5, "]  NO [", record_text(slots::wks_ss_lived_with_spouse_no), 2, wks),
    heading(53, 5, "]", wks),
    heading(5, 7, "Amount, if any, of savings bonds proceeds used to pay for", wks),
    heading(5, 8, "higher education excluded from income on 1040(Code Sec 135)", wks),
    amount(5, 9, "Code Sec 135 exclusion.................... ", slots::wks_ss_sec135_exclusion),
    heading(5, 11, "Amount, if any, of foreign earned income and housing costs", wks),
    heading(5, 12, "excluded from income on 1040(Code Sec 911)", wks),
    amount(5, 13, "Code Sec 911 exclusion.................... ", slots::wks_ss_sec911_exclusion),
    heading(5, 15, "Amount, if any, of income from Guam, American Samoa, and", wks),
    heading(5, 16, "the Northern Mariana Islands excluded on 1040(Code Sec 931)", wks),
    amount(5, 17, "Code Sec 931 exclusion.................... ", slots::wks_ss_sec931_exclusion),
    heading(5, 19, "Amount, if any, of income from sources within Puerto Rico", wks),
    heading(5, 20, "excluded on 1040(Code Sec 933)", wks),
    amount(5, 21, "Code Sec 933 exclusion.................... ", slots::wks_ss_sec933_exclusion),
    mark(5, 23, "If you don't need this screen to appear again, place an X here ",
         &form_marks::skip_ss_worksheet),
});

// The share on row 7 is not fixed text: percent_text of law.sehi_share.value is put in place of
// the {} when this table is built, so the screen follows the law table.
std::vector<fielddef> sehi_page = page_table({
    heading(5, 3, "Since you were self-employed in 1992, you are allowed", wks),
    heading(5, 5, "a deduction for any health insurance premiums you paid for", wks),
    heading(5, 7,
            lasting_text("you and your family arising from these earnings.  {} of",
                         {percent_text(law.sehi_share.value)}),
            wks),
    heading(5, 9, "the amount of the premium up to the amount of your earnings", wks),
    heading(5, 11, "is allowed as a deduction on the 1040.  Any remaining amount", wks),
    heading(5, 13, "is allowed as a medical expense on SchA.  Enter the amount of", wks),
    heading(5, 15, "any health insurance premiums you paid in 1992 and we'll make", wks),
    heading(5, 17, "these calculations for you.", wks),
    amount(5, 19, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............", slots::wks_sehi_premiums),
    mark(5, 21, "If you don't need this screen to appear again, put an X here",
         &form_marks::skip_sehi_worksheet),
});

// The maximum rate on row 5 comes from law.capital_gain_rate.value in the same way. Unlike the
// other three pages, this one has no skip mark, so it offers no way to stop it from appearing.
std::vector<fielddef> cg_page = page_table({
    heading(2, 3, "If this capital gain includes a net long term capital gain", wks),
    heading(2, 4, "(held over one year) as calculated on your Sch D, it will", wks),
    heading(2, 5,
            lasting_text(" be taxed at a maximum rate of {}.",
                         {percent_text(law.capital_gain_rate.value)}),
            wks),
    heading(2, 7, "For the purpose of making this calculation, please indicate", wks),
    heading(2, 8, "the amount of your NET LONG TERM CAPITAL GAIN included", wks),
    amount(2, 9, "in this total, if any (Sch D, line 16):", slots::wks_cg_net_long_term_gain),
});

}  // namespace

// Each array holds the data pointer of one vector built above. Within this file, the vectors are
// initialized before these arrays because they are defined first; moving these lines above them
// would take the data of vectors not yet built.
fielddef* const dep_worksheet_pages[dep_worksheet_page_count] = {dep_page.data()};
fielddef* const ss_worksheet_pages[ss_worksheet_page_count] = {ss_page.data()};
fielddef* const sehi_worksheet_pages[sehi_worksheet_page_count] = {sehi_page.data()};
fielddef* const cg_worksheet_pages[cg_worksheet_page_count] = {cg_page.data()};
