// The labels and help texts that state an amount of the law are made from the law table: each
// states the table's amount, in the words and the order the text gives it, so that a text
// written back as a number of its own, or filled with its amounts in the wrong places, fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calc/explain.h"
#include "calc/law.h"
#include "forms/forms.h"
#include "forms/help.h"
#include "layouts/page_table.h"
#include "schedules/schedules.h"
#include "support/test_session.h"

namespace {

// Checks that screen labels and help entries quote the law table's amounts. The first two tests
// pin down the text helpers the other two use: the number formats and how lasting_text fills its
// `{}` places. The label test joins every label of a form into one newline-separated text and
// counts exact occurrences of phrases built from `law`. The help test finds one help entry by
// title and requires each of its phrases to appear in it. Every expected phrase is rebuilt from
// the table, so a changed amount changes the expectation too.
TEST(LawTexts, AmountsInTheWordsOfTheScreens) {
  struct text_case {
    std::string text, expected;
  };
  // The cases pin rounding and sign. 55500 * 0.062 is 3441, shown with a thousands comma as
  // "3,441.00". 0.999 rounds up to "1.00". -0.001 rounds to zero and prints "0.00" with no minus
  // sign. plain_dollars_text gives digits with no comma.
  const text_case cases[] = {
      {plain_dollars_text(2250), "2250"},
      {plain_dollars_text(55500), "55500"},
      {cents_text(55500 * 0.062), "3,441.00"},
      {cents_text(130200 * 0.0145), "1,887.90"},
      {cents_text(0.999), "1.00"},
      {cents_text(-1234.5), "-1,234.50"},
      {cents_text(-0.001), "0.00"},
  };
  // Each case is checked on its own, so a failure shows both strings for that case and the rest
  // still run.
  for (const text_case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(LawTexts, LastingTextFillsItsPlacesInTurnAndKeepsTheText) {
  // lasting_text returns a bare `const char*`. `first` is checked again after the later calls,
  // including the two that throw, so the text it points to must outlive those calls.
  const char* first = lasting_text("{} up to {}.", {"15%", "21,450"});
  const char* second = lasting_text("no amounts", {});
  // Two adjacent places with nothing between them still take the amounts in order, giving "ab" and
  // not "ba".
  const char* third = lasting_text("{}{}", {"a", "b"});
  EXPECT_STREQ(first, "15% up to 21,450.");
  EXPECT_STREQ(second, "no amounts");
  EXPECT_STREQ(third, "ab");
  // A place without an amount, or an amount without a place, is the program's fault.
  EXPECT_THROW(lasting_text("{} and {}", {"one"}), std::logic_error);
  // The opposite mismatch: here there are more amounts than places, and it must also throw.
  EXPECT_THROW(lasting_text("{}", {"one", "two"}), std::logic_error);
  // The texts made earlier stand where they were.
  EXPECT_STREQ(first, "15% up to 21,450.");
}

// Every label of a form's pages, one to a line.
std::string labels_of(const form_def& form) {
  // Each page's field list ends at an entry whose column is 0, and that entry's label is not
  // added. The newline after every label means a phrase can span two labels only if the phrase
  // itself contains a newline.
  std::string labels;
  for (int p = 0; p < form.page_count; ++p)
    for (int i = 0; form.pages[p][i].column != 0; ++i)
      labels += std::string(form.pages[p][i].label) + "\n";
  return labels;
}
// form1040_pages is walked with a range-for, so its page count comes from the array itself rather
// than a page_count field. Each page still ends at a column-0 entry.
std::string labels_of_1040() {
  std::string labels;
  for (fielddef* page : form1040_pages)
    for (int i = 0; page[i].column != 0; ++i) labels += std::string(page[i].label) + "\n";
  return labels;
}

// The next search starts one character past the last match, so overlapping matches are all
// counted: "aaa" holds "aa" twice.
size_t count_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LawTexts, LabelsStateTheLawTablesAmounts) {
  // Labels write some amounts through dollars_text and others through plain_dollars_text
  // (plain_dollars_text(55500) is "55500"). Each case uses whichever matches the label's own
  // wording, so a label switched to the other format fails.
  const std::string ira_limit = dollars_text(law.ira_limit.value);
  const std::string eic_limit = "$" + dollars_text(law.eic_income_limit.value);
  struct label_case {
    const char* name;
    std::string labels;
    std::string states;
    size_t times;
  };
  // labels_of is called once per case, so a form's labels are rebuilt for each phrase. This costs
  // time only; the result is the same each time.
  const label_case cases[] = {
      {"IRA maximum", labels_of(ira_worksheet),
       "maximum of $" + ira_limit + " ($" +
           plain_dollars_text(law.ira_limit.value + law.ira_spousal_addition.value) +
           " if spousal IRA)",
       1},
      {"IRA either", labels_of(ira_worksheet),
       "more than $" + plain_dollars_text(law.ira_limit.value) + " to either IRA", 1},
      {"EIC earned income", labels_of(schedule_eic), "earned LESS than " + eic_limit + ",AND", 1},
      {"EIC income", labels_of(schedule_eic), "MUST be LESS than " + eic_limit + ", AND", 1},
      {"EIC line 7", labels_of(schedule_eic), "(If " + eic_limit + " or more, can't take", 1},
      {"EIC lines 10, 15, 18", labels_of(schedule_eic),
       "Is line 9 $" + dollars_text(law.eic_agi_test_from.value) + " or more?", 3},
      {"1040 Schedule B", labels_of_1040(),
       "(if over $" + plain_dollars_text(law.schedule_b_from.value) + ", press F2", 2},
      {"Schedule A job expenses", labels_of(schedule_a),
       "subject to " + percent_text(law.job_expenses_floor_rate.value) + " AGI limit", 1},
      {"Schedule A gifts", labels_of(schedule_a),
       "(8283 if $" + plain_dollars_text(law.noncash_gift_form_from.value) + "+)", 1},
      {"health insurance", labels_of(sehi_worksheet),
       "earnings.  " + percent_text(law.sehi_share.value) + " of", 1},
      {"capital gain", labels_of(cg_worksheet),
       "maximum rate of " + percent_text(law.capital_gain_rate.value) + ".", 1},
      {"Form 6251 line 2e", labels_of(form_6251),
       "Less the " + percent_text(law.itemized_reduction_rate.value) + " reduction", 1},
      {"Form 6251 line 2b", labels_of(form_6251),
       "up to " + percent_text(law.amt_medical_add_back_rate.value) + " of AGI", 1},
  };
  // On a mismatch, the case name and the full phrase are printed next to the two counts.
  for (const label_case& c : cases)
    EXPECT_EQ(count_of(c.labels, c.states), c.times) << c.name << ": " << c.states;
}

// A help entry as the window shows it: title, what belongs there and how it is used.
std::string help_titled(const help_table& table, const std::string& title) {
  // The entry is the first one whose title matches exactly. Its belongs and uses texts are joined
  // with no separator between them.
  for (const field_help& h : table)
    if (title == h.title) return title + "\n" + h.belongs + h.uses;
  // A missing title returns a marker text rather than throwing, so every phrase search for that
  // case fails and reports the title.
  return "(no help titled " + title + ")";
}

TEST(LawTexts, HelpStatesTheLawTablesAmounts) {
  // These references bind to per-filing-status amounts in `law`, and each phrase below picks one
  // status field from them.
  const by_status& standard = law.standard_deduction.value;
  const by_status& top15 = law.bracket15_top.value;
  const by_status& loss = law.capital_loss_limit.value;
  const std::string rate15 = percent_text(law.rate15.value);
  struct help_case {
    // The table is held by reference, so each case points at a global help table and no table is
    // copied.
    const help_table& table;
    const char* title;
    // Each phrase is searched for on its own, so words inside one phrase must keep their order.
    // Separate phrases may appear anywhere in the entry.
    std::vector<std::string> states;
  };
  // Phrases containing "\n" must meet the entry's line breaks at exactly that point. The Form 47
  // amounts halve each rate, giving the withheld share; for example, wage base * rate / 2. The
  // child-care rates are divided by 100 before percent_text, while the other rates are passed as
  // they are. The lowest-rate income is the threshold plus 9 steps; with a threshold of 10000 and
  // a step of 2000 it would be 28000.
  const help_case cases[] = {
      {form1040_help,
       "Filing status: Single",
       {"standard deduction " + dollars_text(standard.single) + "; " + rate15 + " up to " +
        dollars_text(top15.single) + " of"}},
      {form1040_help,
       "Filing status: Married filing jointly",
       {"standard deduction " + dollars_text(standard.joint) + "; " + rate15 + " up to " +
        dollars_text(top15.joint) + "."}},
      {form1040_help,
       "Filing status: Head of household",
       {"standard deduction " + dollars_text(standard.head) + "; " + rate15 + " up to " +
        dollars_text(top15.head) + "."}},
      {form1040_help,
       "6a Exemption: yourself",
       {"one exemption of " + dollars_text(law.exemption_amount.value) + ", reduced by " +
        percent_text(law.exemption_phase_out_rate.value) + " for each\n" +
        dollars_text(law.exemption_phase_out_step.value.single) + " (" +
        dollars_text(law.exemption_phase_out_step.value.separate) + " married"}},
      {form1040_help,
       "13 Capital gain (or loss) from Schedule D",
       {"up to " + dollars_text(loss.single) + " (" + dollars_text(loss.separate) + " separate)",
        "above the " + percent_text(law.rate28.value) + " bracket"}},
      {form1040_help,
       "21a Social security benefits",
       {"passes " + dollars_text(law.ss_base.value.single) + " (" +
        dollars_text(law.ss_base.value.joint) + " joint; " +
        dollars_text(law.ss_base.value.separate) + " separate"}},
      {form1040_help,
       "27a Spouse is blind",
       {"adds " + dollars_text(law.standard_deduction_additional.value.joint) +
        " to the standard deduction (" +
        dollars_text(law.standard_deduction_additional.value.single) + " single"}},
      {form1040_help,
       "47 Excess social security and RRTA tax withheld",
       {cents_text(law.ss_wage_base.value * law.ss_rate.value / 2) + " (" +
            percent_text(law.ss_rate.value / 2) + " of " + dollars_text(law.ss_wage_base.value) +
            ")",
        cents_text(law.medicare_wage_base.value * law.medicare_rate.value / 2) + " (" +
            percent_text(law.medicare_rate.value / 2) + " of\n" +
            dollars_text(law.medicare_wage_base.value) + ")"}},
      {schedule_a_help,
       "Schedule A line 1: medical and dental expenses",
       {"above " + percent_text(law.medical_floor_rate.value) + " of your adjusted gross"}},
      {schedule_eic_help,
       "Schedule EIC line 10: basic credit on income",
       {"when it is " + dollars_text(law.eic_agi_test_from.value) + " or more"}},
      {ira_worksheet_help,
       "IRA worksheet: covered by a retirement plan at work (y/n)",
       {"the " + dollars_text(law.ira_limit.value) + " limit",
        "above " + dollars_text(law.ira_phase_out_threshold.value.single) + "\n(" +
            dollars_text(law.ira_phase_out_threshold.value.joint) + " joint, " +
            dollars_text(law.ira_phase_out_threshold.value.separate) + " separate) and is gone " +
            dollars_text(law.ira_phase_out_range.value) + " above."}},
      {ira_worksheet_help,
       "IRA worksheet: spousal IRA maximum",
       {"under " + dollars_text(law.ira_spousal_addition.value) + ":",
        "plus " + dollars_text(law.ira_spousal_addition.value) + ",",
        "at most " + dollars_text(law.ira_limit.value) + " to either"}},
      {schedule_se_help,
       "Schedule SE line 4: your self-employment tax",
       {percent_text(law.ss_rate.value) + " of line 2 up to " +
        dollars_text(law.ss_wage_base.value) + " less your wages, plus " +
        percent_text(law.medicare_rate.value) + " up to " +
        dollars_text(law.medicare_wage_base.value)}},
      {schedule_se_help,
       "Schedule SE line 2: your earnings subject to the tax",
       {percent_text(law.se_earnings_share.value) + " of line 1; under $" +
        dollars_text(law.se_floor.value)}},
      {form_6251_help,
       "Form 6251 line 6: exemption",
       {dollars_text(law.amt_exemption.value.joint) + " joint or widow(er), " +
            dollars_text(law.amt_exemption.value.single) + " single or head of household, " +
            dollars_text(law.amt_exemption.value.separate) + "\nseparate",
        "above " + dollars_text(law.amt_exemption_threshold.value.joint) + ", " +
            dollars_text(law.amt_exemption_threshold.value.single) + " or " +
            dollars_text(law.amt_exemption_threshold.value.separate) + "."}},
      {form_2441_help,
       "Form 2441 line 5: expense limit",
       {dollars_text(law.child_care_limit_one.value) + " for one qualifying person, " +
        dollars_text(law.child_care_limit_more.value) + " for two"}},
      // The rate is the top rate up to the threshold and loses a point for each step or part of
      // one: the lowest rate from 9 steps above it.
      {form_2441_help,
       "Form 2441 line 7: credit rate",
       {percent_text(law.child_care_top_rate.value / 100) + " at an adjusted gross income up to " +
            dollars_text(law.child_care_rate_threshold.value),
        "each\n" + dollars_text(law.child_care_rate_step.value) + " or part above, " +
            percent_text(law.child_care_lowest_rate.value / 100) + " above " +
            dollars_text(law.child_care_rate_threshold.value + 9 * law.child_care_rate_step.value) +
            "."}},
  };
  // Each case looks up its entry once and then checks every one of its phrases against it.
  for (const help_case& c : cases) {
    const std::string help = help_titled(c.table, c.title);
    // On failure, the title, the missing phrase and the whole entry are printed, so the text that
    // changed can be seen directly.
    for (const std::string& amount : c.states)
      EXPECT_NE(help.find(amount), std::string::npos)
          << c.title << "\n  states: " << amount << "\n  help:\n"
          << help;
  }
}

}  // namespace
