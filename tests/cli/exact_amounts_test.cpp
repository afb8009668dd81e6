// Returns at the sizes where single precision would lose dollars (2^24 and one either side, 10^8,
// 10^9) and at the largest amounts the boxes and the batch hold, worked out by hand and read
// through every way out: the JSON report, the explanations, the printed form's lines and the
// batch's columns.
//
// Each return is single, box 6a marked, with only wages (and, for one, an IRA deduction): total
// income is the wages, AGI that less the deduction, the standard deduction 3,600, and the
// exemption all phased out (AGI far above 105,250 + 122,500), so taxable income is AGI - 3,600
// and the tax 3,217.50 + 8,526 + 31% of the taxable income above 51,900.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "calc/explain.h"
#include "calc/report_table.h"
#include "cli/report_out.h"
#include "cli/taxsim.h"
#include "forms/session.h"
#include "layouts/paper_forms.h"
#include "record/taxrec.h"
#include "support/test_session.h"

namespace {

using namespace slots;
using nlohmann::json;

struct exact_case {
  const char* wages;
  const char* ira_deduction;  // "" for none
  int64_t agi, taxable, tax;
};

// 31% of (taxable - 51,900), plus 11,743.50, rounded to whole dollars (.50 up).
const exact_case cases[] = {
    // 16,721,715 x 31% = 5,183,731.65: 5,195,475.15.
    {"16777215", "", 16777215, 16773615, 5195475},
    // 2^24 + 1, which single precision held as 2^24: 16,721,717 x 31% = 5,183,732.27:
    // 5,195,475.77.
    {"16777217", "", 16777217, 16773617, 5195476},
    // The batch once showed AGI 20,000,000 for these wages: 19,944,501 x 31% = 6,182,795.31.
    {"20000001", "", 20000001, 19996401, 6194539},
    // 99,944,500 x 31% = 30,982,795: 30,994,538.50, rounded up.
    {"100000000", "", 100000000, 99996400, 30994539},
    {"1000000000", "", 1000000000, 999996400, 309994539},
    // Total income 1,000,004,928 less an IRA deduction of 1,365: AGI 1,000,003,563, taxable
    // 999,999,963; 999,948,063 x 31% = 309,983,899.53: 309,995,643.03.
    {"1000004928", "1365", 1000003563, 999999963, 309995643},
    // The largest amount a box holds: 9,999,944,499 x 31% = 3,099,982,794.69: 3,099,994,538.19.
    {"9999999999", "", 9999999999, 9999996399, 3099994538},
};

void enter(const exact_case& c) {
  record_reset(ses);
  calc_reset(ses);
  slot_set(f1040_status_single, "X");
  slot_set(f1040_exempt_self, "X");
  // As the field checks leave a typed amount: right-justified, the digits as typed.
  for (const auto& [line, text] :
       {std::pair{f1040_wages, c.wages}, std::pair{f1040_ira_deduction, c.ira_deduction}}) {
    slot_set(line, text);
    ASSERT_EQ(amount_normalise(slot_ptr(ses.rec, line)), 0);
  }
}

int64_t wages_of(const exact_case& c) {
  return std::stoll(c.wages);
}

// The amount the printed 1040 shows on a line of its right-hand column.
std::string paper_line(const char* number) {
  const paper_source src{ses.rec, ses.calc, ses.other_forms};
  for (const std::vector<paper_row>& page : form1040_paper.pages)
    for (const paper_row& r : page)
      if (r.main_number && std::string(r.main_number) == number)
        return paper_amount_text(r.main, src);
  return "no line " + std::string(number);
}

std::string right_justified(int64_t n) {
  std::string s = std::to_string(n);
  return std::string(10 - s.size(), ' ') + s;
}

TEST(ExactAmounts, ReportExplanationsAndPrintedForm) {
  for (const exact_case& c : cases) {
    SCOPED_TRACE(c.wages);
    enter(c);
    return_explanations x;
    update_return(ses, &x);
    const json report = json::parse(report_json(ses, "big.tax"));
    const int64_t adjustments = *c.ira_deduction ? std::stoll(c.ira_deduction) : 0;
    EXPECT_EQ(report["total_income"], wages_of(c));
    EXPECT_EQ(report["total_adjustments"], adjustments);
    EXPECT_EQ(report["agi"], c.agi);
    EXPECT_EQ(report["deductions"], 3600);
    EXPECT_EQ(report["exemption_amount"], 0);
    EXPECT_EQ(report["exemption_reduction"], 2300);
    EXPECT_EQ(report["taxable_income"], c.taxable);
    EXPECT_EQ(report["income_tax"], c.tax);
    EXPECT_EQ(report["total_tax"], c.tax);
    EXPECT_EQ(report["amount_owed"], c.tax);
    EXPECT_EQ(report_unknown_keys(ses), "");

    // Every explanation of kind sum adds up exactly: its signed whole-dollar terms are the
    // figure; and the three that carry these amounts are sums.
    const json explained = json::parse(explain_json(ses, x, "big.tax"));
    for (const json& f : explained["figures"]) {
      if (f["kind"] != "sum") continue;
      int64_t sum = 0;
      for (const json& t : f["terms"]) sum += t["sign"].get<int64_t>() * t["value"].get<int64_t>();
      EXPECT_EQ(sum, f["value"].get<int64_t>()) << f["name"];
    }
    for (figure fig : {figure::total_income, figure::agi, figure::taxable_income}) {
      const json& f = explained["figures"][static_cast<size_t>(fig)];
      EXPECT_EQ(f["kind"], "sum") << f["name"];
    }
    const json& agi_terms = explained["figures"][static_cast<size_t>(figure::agi)]["terms"];
    EXPECT_EQ(agi_terms[0]["value"], wages_of(c));
    EXPECT_EQ(agi_terms[1]["value"], adjustments);

    // The printed 1040: lines 7, 23, 31, 37, 38 and 53 (the total tax), in whole dollars.
    EXPECT_EQ(paper_line("7"), right_justified(wages_of(c)));
    EXPECT_EQ(paper_line("23"), right_justified(wages_of(c)));
    EXPECT_EQ(paper_line("31"), right_justified(c.agi));
    EXPECT_EQ(paper_line("37"), right_justified(c.taxable));
    EXPECT_EQ(paper_line("38"), right_justified(c.tax));
    EXPECT_EQ(paper_line("53"), right_justified(c.tax));
  }
}

// The named column of the first row of the batch's output.
std::string batch_column(const std::string& out, const std::string& name) {
  std::istringstream lines(out);
  std::string header, row;
  std::getline(lines, header);
  std::getline(lines, row);
  std::vector<std::string> names, values;
  for (std::istringstream h(header); std::getline(h, names.emplace_back(), ',');) {
  }
  for (std::istringstream r(row); std::getline(r, values.emplace_back(), ',');) {
  }
  for (size_t i = 0; i < names.size() && i < values.size(); ++i)
    if (names[i] == name) return values[i];
  return "no column " + name;
}

std::string dollars(int64_t n) {
  return std::to_string(n) + ".00";
}

// The batch, single with no dependants (the exemption of the filer phased out): the same figures,
// and the marginal rate on $100 more wages, 31%, at every income. The largest a batch amount
// column holds is 999,999,999: 999,944,499 x 31% = 309,982,794.69, tax 309,994,538.19.
TEST(ExactAmounts, BatchColumns) {
  struct batch_case {
    const char* wages;
    int64_t agi, taxable, tax;
  };
  const batch_case batch_cases[] = {
      {"16777215", 16777215, 16773615, 5195475},      {"16777217", 16777217, 16773617, 5195476},
      {"20000001", 20000001, 19996401, 6194539},      {"100000000", 100000000, 99996400, 30994539},
      {"999999999", 999999999, 999996399, 309994538},
  };
  for (const batch_case& c : batch_cases) {
    SCOPED_TRACE(c.wages);
    std::istringstream in(std::string("taxsimid,year,mstat,pwages,idtl\n1,1992,1,") + c.wages +
                          ",2\n");
    std::ostringstream out, err;
    ASSERT_EQ(batch_run(in, "in.csv", out, err, {}), 0) << err.str();
    const std::string o = out.str();
    EXPECT_EQ(batch_column(o, "v10"), dollars(c.agi));
    EXPECT_EQ(batch_column(o, "v18"), dollars(c.taxable));
    EXPECT_EQ(batch_column(o, "v19"), dollars(c.tax));
    EXPECT_EQ(batch_column(o, "fiitax"), dollars(c.tax));
    EXPECT_EQ(batch_column(o, "v15"), "2300.00");
    EXPECT_EQ(batch_column(o, "frate"), "31.00");
  }
}

}  // namespace
