// Schedule EIC, the earned income credit, on six pages: general information, the two youngest
// qualifying children, other information and the three parts of the credit worked out line by
// line. Four entries stand on two pages each and show the same record text on both.
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"

namespace {

// Every heading and every typed entry on the six pages uses this set.
constexpr colour_set entry{0, 14, 0, 7};  // black on yellow labels, black on grey values
constexpr colour_set display{0, display_only_bg, 0, 7,
                             field_kind::display};  // computed lines: black on cyan

// The rules are drawn as headings at column 1. The three that start with a blank therefore begin
// their marks one column further right than this one.
constexpr const char* rule_76_hyphens =
    "----------------------------------------------------------------------------";
constexpr const char* rule_blank_75_equals =
    " ===========================================================================";
// Drawn only once, on page 2 under the child care check box.
constexpr const char* rule_blank_75_equals_bracket =
    " ===========================================================================)";
constexpr const char* rule_blank_75_hyphens =
    " ---------------------------------------------------------------------------";
// The texts that name the year of the credit: the schedule's own year (1991). Under the credit of
// 1992 law each page shows them a year later (see under_1992_law).
const char* const header_text =
    " SCHEDULE EIC                EARNED INCOME CREDIT                  1991 * 43";
// These texts are named because each carries a year for under_1992_law to shift. A four-digit year
// counts only when it starts with "19", is not preceded by a digit and is followed by a non-digit,
// as "1991)" is here.
const char* const child_age_text =
    " * was (at end of 1991): under age 19 OR under age 24 and a full-time student";
const char* const child_lived_text =
    " * who (in 1991): lived with you in the U.S. for more than 6 months (or all";
const char* const born_exception_text =
    "   required time (for example, was born in 1991), see the EXCEPTION on page";
// Here the year is followed by a comma and still shifts. The letters and brackets of the column
// heads carry no digits, so they stay as they are.
const char* const birth_year_column_text =
    "Child's first,       of   (c)student (d)dis  1991,     to you    with you in";
const char* const born_choice_text =
    " If a child listed above was born in 1991 AND you chose to claim the credit";
const char* const insurance_paid_text =
    "    b Enter total amount you paid in 1991 for health insurance";
const char* const insurance_paid_part_text =
    "    b Total amount you paid in 1991 for health insurance that";
const char* const extra_credit_header_text =
    " EXTRA CREDIT FOR CHILD BORN IN 1991 - Take this credit only if:";
const char* const extra_credit_child_text = "   * You listed in Part II a child born in 1991, AND";
// The cut-off "BEFORE 1973" moves with the shift as well, so under the 1992 law the student column
// names a birth year one later when the shift is one.
const char* const student_born_text =
    "                              BEFORE 1973,    If born   Child's   No. months";
// The two-digit year "'91" sits at the very end of the text. It still matches, because the digit
// test after it falls past the end of the text and reads as no digit.
const char* const months_in_year_text =
    "I,& last name       birth    under 24   abled SSN                U.S. in '91";
// The labels that name the schedule's limits: no credit from this much earned income or adjusted
// gross income, and the credit on the adjusted gross income from this much.
const std::string income_limit = "$" + dollars_text(law.eic_income_limit.value);
// Both limit labels must stay above the page tables. Namespace-scope objects in one file are
// initialized in order, and building each page runs under_1992_law, which searches for these
// strings. The leading "$" keeps that search to amounts written as dollars, so the same digits
// elsewhere in a label are left alone.
const std::string agi_test_from = "$" + dollars_text(law.eic_agi_test_from.value);

// A label of the schedule as it reads under the credit of 1992 law: each year it names a year
// later ("1991", "'91", a student born before 1974), the schedule's limits those of 1992 law.
// nullptr where the label reads the same.
const char* under_1992_law(const char* schedule_label) {
  // Works on a copy so the result can be compared with the original label at the end.
  std::string text = schedule_label;
  // The number of years each date moves forward. With 0, every year is written back unchanged and
  // only the limits can make the label differ.
  const int shift = static_cast<int>(law.tax_year.value - law.schedule_eic_year.value);
  // Stops two characters short of the end, since both forms need at least three characters from i;
  // the lambda below bounds any look further ahead.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    // Treats a position past the end as a non-digit, so a year closing the text still matches.
    const auto digit = [&](size_t k) {
      return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    // A four-digit year is "19" plus two digits, not inside a longer run of digits. The
    // "1545-0074" on page 1 does not match, since neither number starts with "19".
    const bool four_digits = text.compare(i, 2, "19") == 0 && digit(i + 2) && digit(i + 3) &&
                             !digit(i + 4) && (i == 0 || !digit(i - 1));
    // A two-digit year written after an apostrophe, such as "'91". A plain number such as the "57"
    // in "page 57" has no apostrophe and stays.
    const bool two_digits = text[i] == '\'' && digit(i + 1) && digit(i + 2) && !digit(i + 3);
    if (!four_digits && !two_digits) continue;
    // Points at the two digits that change, which are the last two of either form.
    const size_t at = four_digits ? i + 2 : i + 1;
    // Example with a shift of 1: "1973" gives 73 + 1 = 74, so the next two lines write 7 and 4 and
    // the text reads "1974".
    const int year = (text[at] - '0') * 10 + (text[at + 1] - '0') + shift;
    text[at] = static_cast<char>('0' + year / 10 % 10);
    text[at + 1] = static_cast<char>('0' + year % 10);
    // Moves past the rewritten digits, so the loop's ++i resumes after them and the new year is
    // not read again.
    i = at + 1;
  }
  // Each pair holds the schedule's limit text, bound by reference to the strings above, and the
  // same limit formatted from the 1992 law's value with the same "$" in front.
  const std::pair<const std::string&, std::string> limits[] = {
      {income_limit, "$" + dollars_text(law.eic_1992_income_limit.value)},
      {agi_test_from, "$" + dollars_text(law.eic_1992_phase_out_from.value)}};
  // Runs after the year pass, so the amounts put in here are never scanned as years. Every
  // occurrence is replaced, and each search goes on from one past the last match.
  for (const auto& [schedule_limit, limit_1992] : limits) {
    for (size_t at = text.find(schedule_limit); at != std::string::npos;
         at = text.find(schedule_limit, at + 1))
      text.replace(at, schedule_limit.size(), limit_1992);
  }
  // Equal to the original means neither pass changed anything. The caller then stores nullptr, and
  // the label has no second reading.
  if (text == schedule_label) return nullptr;
  // The text is a local string that dies at return, so its c_str() cannot be handed out.
  // lasting_text, given no values to fill in, yields the label as a const char* instead.
  return lasting_text(text, {});
}

// A page of the schedule with the labels that read otherwise under the credit of 1992 law.
std::vector<fielddef> schedule_page(std::initializer_list<fielddef> entries) {
  std::vector<fielddef> page = page_table(entries);
  for (fielddef& f : page) {
    // Entries with a null label are skipped, since building a std::string from a null pointer is
    // undefined. An empty label comes back as nullptr because there is nothing in it to change.
    if (f.label != nullptr) f.label_1992_law = under_1992_law(f.label);
  }
  return page;
}

// Page 1's two limit headings are built from income_limit. under_1992_law therefore finds that
// exact text in them and gives their second reading the 1992 law's limit.
std::vector<fielddef> eic_page1 = schedule_page({
    heading(1, 1, header_text, entry),
    heading(1, 2, " (FORM 1040A or 1040)                                     OMB NO.  1545-0074",
            entry),
    heading(1, 3, rule_blank_75_equals, entry),
    fd(1, 4, " Name as on 1040", record_text(slots::eic_name), 36, entry),
    fd(59, 4, "SSN", record_text(slots::eic_ssn), 12, entry),
    heading(1, 5, rule_blank_75_equals, entry),
    heading(1, 6, " PART I  General Information", entry),
    heading(1, 7, "   To take this credit:", entry),
    heading(1, 8,
            lasting_text(" * You MUST have worked and earned LESS than {},AND", {income_limit}),
            entry),
    heading(1, 9,
            lasting_text(" * Your adjusted gross income MUST be LESS than {}, AND", {income_limit}),
            entry),
    heading(1, 10, " * Your filing can be any status EXCEPT married filing a separate return,AND",
            entry),
    heading(1, 11, " * You MUST have at least one qualifying child (see below), AND", entry),
    heading(1, 12, " * You cannot be a qualifying child yourself", entry),
    heading(1, 13, rule_76_hyphens, entry),
    heading(1, 14, "A QUALIFYING CHILD is a child who meets meets ALL the following:", entry),
    heading(1, 15, " * is your son,daughter,adopted child,grandchild,stepchild, or foster child",
            entry),
    heading(1, 16, child_age_text, entry),
    heading(1, 17, "   OR any age and totally disabled", entry),
    heading(1, 18, child_lived_text, entry),
    heading(1, 19, "   year if a foster child). [ If the child didn't live with you for the",
            entry),
    heading(1, 20, born_exception_text, entry),
    heading(1, 21, "   57 of 1040A booklet (or page 45 of 1040 booklet).", entry),
    heading(1, 22, "IF your qualifying child was married or is also a qualifying child of another",
            entry),
    heading(1, 23, "person, see page 57 of 1040A booklet (or page 46 of 1040 booklet).", entry),
});
// Child 1 takes rows 10 and 11 and child 2 takes rows 13 and 14. The first of the two name entries
// stands alone on the upper row, and the second name and the other columns sit on the row below.
// The check box on row 20 is closed by a "]" heading at column 76.
std::vector<fielddef> eic_page2 = schedule_page({
    heading(1, 1, " PART II Information About Your Two Youngest Qualifying Children", entry),
    heading(1, 2, "         If more than two qualifying children, see page 58 of 1040A booklet",
            entry),
    heading(1, 3, "         (or page 46 of 1040 booklet).", entry),
    heading(1, 4, rule_blank_75_hyphens, entry),
    heading(1, 5, "    1(a)             (b)      If born           (e)      (f)        (g)", entry),
    heading(1, 6, student_born_text, entry),
    heading(1, 7, "                     Year     check if-       BEFORE    relation  child lived",
            entry),
    heading(1, 8, birth_year_column_text, entry),
    heading(1, 9, months_in_year_text, entry),
    fd(1, 10, "", record_text(slots::eic_child1_name1), 19, entry),
    fd(1, 11, "", record_text(slots::eic_child1_name2), 19, entry),
    fd(22, 11, "", record_text(slots::eic_child1_birth_year), 4, entry),
    fd(33, 11, "", record_text(slots::eic_child1_student), 1, entry),
    fd(41, 11, "", record_text(slots::eic_child1_disabled), 1, entry),
    fd(44, 11, "", record_text(slots::eic_child1_ssn), 12, entry),
    fd(58, 11, "", record_text(slots::eic_child1_relationship), 8, entry),
    fd(71, 11, "", record_text(slots::eic_child1_months), 2, entry),
    fd(1, 13, "", record_text(slots::eic_child2_name1), 19, entry),
    fd(1, 14, "", record_text(slots::eic_child2_name2), 19, entry),
    fd(22, 14, "", record_text(slots::eic_child2_birth_year), 4, entry),
    fd(33, 14, "", record_text(slots::eic_child2_student), 1, entry),
    fd(41, 14, "", record_text(slots::eic_child2_disabled), 1, entry),
    fd(44, 14, "", record_text(slots::eic_child2_ssn), 12, entry),
    fd(58, 14, "", record_text(slots::eic_child2_relationship), 8, entry),
    fd(71, 14, "", record_text(slots::eic_child2_months), 2, entry),
    heading(1, 17, rule_76_hyphens, entry),
    heading(1, 18, born_choice_text, entry),
    heading(1, 19, " for child care expenses for this child on Schedule 2(Form 1040A) or Form",
            entry),
    fd(1, 20, " 2441 (Form 1040), check here.........................................  [",
       record_text(slots::eic_child_care_box), 1, entry),
    heading(76, 20, "]", entry),
    heading(1, 21, rule_blank_75_equals_bracket, entry),
});
// The nontaxable income entries and the insurer and premium entries on this page read the same
// slots that pages 4 and 5 show again.
std::vector<fielddef> eic_page3 = schedule_page({
    heading(1, 1, " PART III Other Information", entry),
    heading(1, 2, " 2  If you received any nontaxable earned income such as combat", entry),
    heading(1, 3, "    pay and military housing and subsistence, enter the total", entry),
    heading(1, 4, "    of that income. Also list type and amount here:", entry),
    fd(1, 5, "    ", record_text(slots::eic_nontaxable_type), 58, entry),
    fd(64, 5, "2", record_text(slots::eic_nontaxable_amount), 10, entry),
    heading(1, 7, " 3  If you paid for health insurance that covered at least one", entry),
    heading(1, 8, "    qualifying child:", entry),
    heading(1, 10, "    a Enter name of your insurance company-", entry),
    fd(1, 11, "    ", record_text(slots::eic_insurer_name), 58, entry),
    heading(1, 13, insurance_paid_text, entry),
    fd(1, 14, "      that covered at least one qualifying child............. 3b",
       record_text(slots::eic_insurance_paid), 10, entry),
    heading(1, 15, rule_blank_75_equals, entry),
});
std::vector<fielddef> eic_page4 = schedule_page({
    heading(1, 1, " PART IV FIGURE YOUR EARNED INCOME CREDIT", entry),
    heading(1, 2, "         You can take ALL THREE parts of the credit if you qualify", entry),
    heading(1, 3, rule_blank_75_hyphens, entry),
    heading(1, 4, " 4  Enter the amount from line 7 of 1040A or 1040 (wages,etc).", entry),
    heading(1, 5, "    (If received taxable scholarship/fellowship grant, see", entry),
    fd(1, 6, "     page 60 of 1040A booklet or p 47 of 1040 booklet)........ 4",
       record_text(slots::eic_wages), 10, entry),
    heading(1, 7, " 5  If you received nontaxable earned income, such as combat", entry),
    heading(1, 8, "    pay and military housing and subsistence, list type & amount:", entry),
    fd(1, 9, "    ", record_text(slots::eic_nontaxable_type), 58, entry),
    fd(64, 9, "5", record_text(slots::eic_nontaxable_amount), 10, entry),
    heading(1, 10, " 6  If you were self-employed or reported income and expenses", entry),
    heading(1, 11, "    on Sch C as a statutory employee, enter the amount from", entry),
    fd(1, 12, "    line 4 of the worksheet on page 48 of 1040 booklet........ 6",
       record_text(slots::eic_se_earned_income), 10, entry),
    fd(1, 14, " 7  Add lines 4,5,&6. EARNED INCOME........................... 7",
       calc_text(&calc_state::calc_eic_line7), 10, display),
    heading(
        1, 15,
        lasting_text("    (If {} or more, can't take the earned income credit.)", {income_limit}),
        entry),
    heading(1, 16, " 8  Use the amount on line 7 to look up your credit in TABLE A", entry),
    fd(1, 17, "    Enter the credit here..................... 8",
       calc_text(&calc_state::calc_eic_line8), 10, display),
    fd(1, 18, " 9  Enter your adjusted gross income (1040A,ln 16;1040,ln31).. 9",
       calc_text(&calc_state::calc_agi), 10, entry),
    heading(1, 19, lasting_text(" 10 Is line 9 {} or more?", {agi_test_from}), entry),
    heading(1, 20, "    *YES. Use the amount on line 9 to look up your credit in", entry),
    fd(1, 21, "     TABLE A. Enter the credit here.......... 10",
       calc_text(&calc_state::calc_eic_line10), 10, display),
    heading(1, 22, "    *NO. Enter the amount from line 8 on line 11.", entry),
    fd(1, 23, " 11 Enter the smaller of lines 8 or 10. BASIC CREDIT......... 11",
       calc_text(&calc_state::calc_eic_line11), 10, display),
});
std::vector<fielddef> eic_page5 = schedule_page({
    heading(1, 1, " HEALTH INSURANCE CREDIT - Take this credit only if you paid for health", entry),
    heading(1, 2, " insurance that covered at least one qualifying child.", entry),
    heading(1, 4, "12a Name of your health insurance company:", entry),
    fd(1, 5, "   ", record_text(slots::eic_insurer_name), 58, entry),
    heading(1, 7, insurance_paid_part_text, entry),
    fd(1, 8, "    covered at least one qualifying child.... 12b",
       record_text(slots::eic_insurance_paid), 10, entry),
    heading(1, 9, " 13 Use the amount on line 7 to look up up your", entry),
    fd(1, 10, "    credit in TABLE B. Enter the credit here.. 13",
       calc_text(&calc_state::calc_eic_line13), 10, display),
    fd(1, 12, " 14 Enter the smaller of lines 12b or 13...... 14",
       calc_text(&calc_state::calc_eic_line14), 10, display),
    heading(1, 14, lasting_text(" 15 Is line 9 {} or more?", {agi_test_from}), entry),
    heading(1, 15, "    *YES. Use the amount on line 9 to look up", entry),
    fd(1, 16, "     your credit in TABLE. Enter credit here.. 15",
       calc_text(&calc_state::calc_eic_line15), 10, display),
    heading(1, 17, "    *NO. Enter amount from line 14 on line 16.", entry),
    fd(1, 18, " 16 Enter the smaller of lines 14 or line 15.HI CREDIT....... 16",
       calc_text(&calc_state::calc_eic_line16), 10, display),
});
std::vector<fielddef> eic_page6 = schedule_page({
    heading(1, 1, extra_credit_header_text, entry),
    heading(1, 3, extra_credit_child_text, entry),
    heading(1, 4, "   * You didn't take the credit for child care expenses on Sch 2 or Form 2441",
            entry),
    heading(1, 6, " 17 Use the amount from line 7 to look up your", entry),
    fd(1, 7, "    credit in TABLE C. Enter the credit here.. 17",
       calc_text(&calc_state::calc_eic_line17), 10, display),
    heading(1, 9, lasting_text(" 18 Is line 9 {} or more?", {agi_test_from}), entry),
    heading(1, 11, "    * YES. Use the amount on line 9 to look up", entry),
    fd(1, 12, "      the credit in TABLE C. Enter credit here 18",
       calc_text(&calc_state::calc_eic_line18), 10, display),
    heading(1, 13, "    * NO. Enter amount from line 17 on line 19.", entry),
    fd(1, 15, " 19 Enter the smaller of lines 17 or 18. CB CREDIT........... 19",
       calc_text(&calc_state::calc_eic_line19), 10, display),
    heading(1, 16, rule_blank_75_hyphens, entry),
    heading(1, 18, " TOTAL EARNED INCOME CREDIT", entry),
    fd(1, 19, " 20 Add lines 11,16,and 19. TOTAL EARNED INCOME CREDIT....... 20",
       calc_text(&calc_state::calc_eic_line20), 10, display),
    heading(1, 20, rule_blank_75_equals, entry),
});

}  // namespace

// The six pages in screen order, pointing into the vectors above. Those vectors must keep their
// size, since a reallocation would leave these pointers dangling.
fielddef* const schedule_eic_pages[schedule_eic_page_count] = {eic_page1.data(), eic_page2.data(),
                                                               eic_page3.data(), eic_page4.data(),
                                                               eic_page5.data(), eic_page6.data()};
