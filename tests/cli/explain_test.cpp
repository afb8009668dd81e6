// Explanations of the report's figures: a return worked by hand, the JSON members, and over many
// generated returns that every explanation agrees with the report and with its own terms.
#include "calc/explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "calc/report_table.h"
#include "cli/report_out.h"
#include "forms/session.h"
#include "record/taxrec.h"
#include "support/return_generator.h"
#include "support/test_session.h"

namespace {

using namespace slots;
using nlohmann::json;

// Single, wages 26,710: adjusted gross income 26,710, standard deduction 3,600, one exemption
// 2,300, taxable income 20,810; the tax table's bracket 20,800-20,850 has the midpoint 20,825,
// taxed at 15%: 3,123.75, 3,124.
void enter_single_return(return_explanations& x) {
  // The record and the computation are both reset before any entry is set, so this return holds
  // only the four entries below, read from the shared session ses.
  record_reset(ses);
  calc_reset(ses);
  slot_set(f1040_status_single, "X");
  slot_set(f1040_exempt_self, "X");
  slot_set(f1040_wages, "     26710");
  slot_set(f1040_withheld, "      3500");
  // Passing the address of x makes update_return fill in an explanation for each figure; the tests
  // then read it through x.of, indexed by the figure's int value.
  update_return(ses, &x);
}

std::vector<std::string> lines_of(const return_explanations& x, figure f) {
  // Each explanation is rendered at 80 columns: a first line with the label and the value, then
  // the rule's text, then one line for each signed term, as the next test's expected lines show.
  return explanation_lines(x, calc, static_cast<int>(f), 80);
}

TEST(Explain, TaxableIncomeIsIncomeLessDeductionsAndExemptions) {
  return_explanations x;
  enter_single_return(x);
  const std::vector<std::string> expected = {
      "Taxable Income                                                            20,810",
      "  Taxable income: adjusted gross income less the deductions and the exemption",
      "  amount; not below 0. [sum]",
      "  + Adjusted Gross Income                                                 26,710",
      "  - Deductions                                                             3,600",
      "  - Exemption Amount                                                       2,300",
  };
  // The three terms give 26,710 - 3,600 - 2,300 = 20,810, the figure on the first line.
  EXPECT_EQ(lines_of(x, figure::taxable_income), expected);
}

TEST(Explain, TaxNamesTheTableBracketsMidpoint) {
  return_explanations x;
  enter_single_return(x);
  const figure_explanation& tax = x.of[static_cast<int>(figure::income_tax)];
  EXPECT_EQ(tax.kind, rule_kind::table);
  // The rule's text has to name the bracket midpoint 20,825, and its single term is the rounded
  // table tax of 3,124.
  EXPECT_NE(std::string(tax.rule).find("20,825"), std::string::npos) << tax.rule;
  ASSERT_EQ(tax.term_count, 1);
  EXPECT_EQ(tax.terms[0].value, 3124);
  // The refund: 3,500 withheld less the tax of 3,124.
  const figure_explanation& refund = x.of[static_cast<int>(figure::refund)];
  EXPECT_EQ(refund.kind, rule_kind::sum);
  // Taking the text from column 70 leaves the last ten columns of the first line, where the value
  // stands right-aligned: 3,500 - 3,124 = 376.
  EXPECT_EQ(lines_of(x, figure::refund)[0].substr(70), "       376");
}

TEST(Explain, AmountOwedHeldAtZeroSaysSo) {
  return_explanations x;
  enter_single_return(x);
  // For this return the amount owed's terms sum below zero (a tax of 3,124 against 3,500
  // withheld), so the figure is held at 0 and its kind says so.
  EXPECT_EQ(x.of[static_cast<int>(figure::amount_owed)].kind, rule_kind::sum_not_below_zero);
}

TEST(Explain, JsonListsEveryFigureInReportOrder) {
  return_explanations x;
  enter_single_return(x);
  const json j = json::parse(explain_json(ses, x, "single.tax"));
  EXPECT_EQ(j["file"], "single.tax");
  // The figures array has one member for each report entry, in the order of report_entries.
  ASSERT_EQ(j["figures"].size(), static_cast<size_t>(report_entry_count));
  for (int i = 0; i < report_entry_count; ++i) {
    const json& f = j["figures"][static_cast<size_t>(i)];
    EXPECT_EQ(f["name"], report_entries[i].key);
    for (const char* member : {"label", "value", "rule", "kind", "terms"})
      EXPECT_TRUE(f.contains(member)) << report_entries[i].key << " lacks " << member;
  }
  // Indexing the array by figure::taxable_income works because the figure values follow the
  // report's order.
  const json& taxable = j["figures"][static_cast<size_t>(figure::taxable_income)];
  EXPECT_EQ(taxable["label"], "Taxable Income");
  EXPECT_EQ(taxable["value"], 20810);
  EXPECT_EQ(taxable["kind"], "sum");
  const json expected_terms = json::parse(R"([
    {"name": "agi", "label": "Adjusted Gross Income", "value": 26710, "sign": 1},
    {"name": "deductions", "label": "Deductions", "value": 3600, "sign": -1},
    {"name": "exemption_amount", "label": "Exemption Amount", "value": 2300, "sign": -1}])");
  // Each term's sign is 1 or -1, so adding sign times value gives 26,710 - 3,600 - 2,300 = 20,810.
  EXPECT_EQ(taxable["terms"], expected_terms);
}

TEST(Explain, TextHasEveryFigureWithinEightyColumns) {
  return_explanations x;
  enter_single_return(x);
  const std::string text = explain_text(ses, x);
  // The at index marks the start of each line. The figures count takes only lines that do not
  // start with a space, because the rule and term lines are indented by two spaces.
  size_t at = 0, figures = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    // Every line, the last one included, must end in a newline, and its width is measured without
    // that newline.
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - at, 80u) << text.substr(at, end - at);
    if (end > at && text[at] != ' ') ++figures;
    at = end + 1;
  }
  EXPECT_EQ(figures, static_cast<size_t>(report_entry_count));
}

// The value a term names: a report figure's, or an entry's as the computation reads it.
bool expected_term_value(const explained_term& t, double& value) {
  // A negative index means the name is not a report figure, so the search moves on to the slot
  // table.
  const int f = figure_index(t.name);
  if (f >= 0) {
    // The figure's member is read out of calc and rounded to whole dollars, just as the term
    // values are.
    value = amount_round(calc.*report_entries[f].value);
    return true;
  }
  for (int i = 0; i < slot_count; ++i) {
    if (std::string_view(t.name) == slot_table[i].name) {
      value = static_cast<double>(amount_round(amount_value(slot_text(slot_table[i].ref))));
      return true;
    }
  }
  // Names that match neither a figure nor a slot are steps inside a rule, and their values go
  // unchecked.
  return false;  // a step of the rule
}

TEST(GeneratedReturns, EveryExplanationAgreesWithTheReportAndItsTerms) {
  // With a fixed seed, the 2,000 returns are the same on every run.
  return_generator gen(19921231);
  int sums = 0, tables = 0, schedules = 0, phase_outs = 0, minima = 0;
  for (int n = 0; n < 2000; ++n) {
    record_reset(ses);
    calc_reset(ses);
    gen.fill();
    // One return in ten under a credit drawn again, the 1991 schedule's half the time.
    eic_rules = eic_law::year_1992;
    if (gen.chance(10)) eic_rules = gen.chance(50) ? eic_law::schedule : eic_law::year_1992;
    SCOPED_TRACE("return " + std::to_string(n));
    return_explanations x;
    update_return(ses, &x);
    const json report = json::parse(report_json(ses, "r.tax"));
    const json explained = json::parse(explain_json(ses, x, "r.tax"));
    for (int i = 0; i < report_entry_count; ++i) {
      const json& f = explained["figures"][static_cast<size_t>(i)];
      SCOPED_TRACE(report_entries[i].key);
      // The explained value must equal the report's value under the same key, and a null must
      // match a null.
      ASSERT_EQ(f["value"], report[report_entries[i].key]);
      const figure_explanation& e = x.of[i];
      // When the value is null or any term is unknown, the arithmetic checks below are skipped,
      // but each known term has still been compared.
      bool any_unknown = f["value"].is_null();
      // Both bounds start beyond any amount, so the first term replaces them.
      double sum = 0, least = 1e300, most = -1e300;
      for (int t = 0; t < e.term_count; ++t) {
        const explained_term& term = e.terms[t];
        any_unknown = any_unknown || term.unknown;
        sum += term.sign * term.value;
        least = std::min(least, term.value);
        most = std::max(most, term.value);
        double expected = 0;
        if (!term.unknown && expected_term_value(term, expected)) {
          EXPECT_EQ(term.value, expected) << term.name;
        }
      }
      if (any_unknown) continue;
      const double value = f["value"].get<double>();
      // What whole dollars may lose where the form rounds: each term's rounding, at every size.
      const double slack = e.term_count;
      switch (e.kind) {
        case rule_kind::sum:
          ++sums;
          EXPECT_EQ(sum, value);
          break;
        case rule_kind::sum_not_below_zero:
          EXPECT_EQ(value, 0);
          EXPECT_LT(sum, 0);
          break;
        case rule_kind::rounded_sum:
          EXPECT_LE(std::abs(sum - value), slack);
          break;
        case rule_kind::minimum:
          ++minima;
          EXPECT_EQ(value, least);
          break;
        case rule_kind::maximum:
          EXPECT_EQ(value, most);
          break;
        case rule_kind::table:
        case rule_kind::schedule:
          ++(e.kind == rule_kind::table ? tables : schedules);
          EXPECT_LE(std::abs(sum - value), slack);
          break;
        case rule_kind::phase_out:
          // Only phase-outs that leave something above 0 are counted, so the final check needs at
          // least one that is not fully phased out.
          if (value > 0) ++phase_outs;
          EXPECT_GE(value, 0);
          EXPECT_LE(value, e.terms[0].value);
          break;
        case rule_kind::entry:
        case rule_kind::percentage:
          // An empty or 0 entry is left out of the terms.
          ASSERT_LE(e.term_count, 1);
          // A kind with one term must show that term floored at 0, and a kind with no terms must
          // show 0.
          EXPECT_EQ(value, e.term_count == 0 ? 0 : std::max(0.0, e.terms[0].value));
          break;
      }
    }
  }
  // The generated returns reach every kind of rule.
  eic_rules = eic_law::year_1992;
  // Each counter shows that at least one generated return used that kind of rule.
  EXPECT_GT(sums, 0);
  EXPECT_GT(tables, 0);
  EXPECT_GT(schedules, 0);
  EXPECT_GT(phase_outs, 0);
  EXPECT_GT(minima, 0);
}

}  // namespace
