// TAXSIM 35 batches: rows of every filing status, with and without dependants' ages, with and
// without the earned income credit, itemizing and not, whose figures were worked out by hand;
// every refusal; the returns a batch saves; and a million rows in constant memory.
#include "cli/taxsim.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "forms/session.h"
#include "record/taxrec.h"
#include "support/test_session.h"

namespace {

struct batch_result {
  int status;
  std::string out, err;
};

batch_result run(const std::string& input, const batch_options& opts = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  int status = batch_run(in, "in.csv", out, err, opts);
  return {status, out.str(), err.str()};
}

// The original schedule's tables (--eic 1991): the rows worked out by hand from them.
const batch_options schedule_1991 = [] {
  batch_options o;
  o.eic = eic_law::schedule;
  return o;
}();

// The output with its amounts as whole numbers, for tables of whole-dollar figures: every
// amount column (all but taxsimid, year, state and the rates frate and ficar) is written with
// two decimals, and of a whole-dollar figure those are ".00", which this drops; an amount with
// other decimals is kept whole, so that it cannot match a whole number.
std::string whole_dollar_rows(const std::string& out) {
  std::string result;
  std::istringstream lines(out);
  std::string line;
  bool header = true;
  while (std::getline(lines, line)) {
    if (header) {
      result += line + '\n';
      header = false;
      continue;
    }
    std::istringstream fields(line);
    int k = 0;
    for (std::string x; std::getline(fields, x, ','); ++k) {
      const bool amount = k >= 3 && k != 6 && k != 8;
      if (amount && x.size() > 3 && x.compare(x.size() - 3, 3, ".00") == 0) x.resize(x.size() - 3);
      result += (k == 0 ? "" : ",") + x;
    }
    result += '\n';
  }
  return result;
}

const char* const plain_header = "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica\n";
const char* const detail_header =
    "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica,v10,v11,v12,v13,v14,v15,v16,"
    "v17,v18,v19,v20,v21,v22,rsv,v24,v25,v26,v27,v28,v29,v30,v31,v32,v33,v34,v35,v36,v37,v38,v39,"
    "v40,v41,staxbc,srebate,senergy,sctc,sptcr,samt,qbid,niit,addmed,cares,actc\n";
// The 23 state and later-law columns after v29, all 0 for a federal 1992 row.
const char* const state_zeros = ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// Rows with dependants' ages. Each expected line is worked out by hand from the rules of the
// computation (tax by the bracket midpoint below 50,000; v13 standard deduction, v14 and v15
// exemptions before and taken by the phase-out, v16 the itemized reduction, v17 itemized
// deductions, v18 taxable income, v19 tax at the regular rates, v25 earned income credit, v28
// tax before credits).
TEST(CliBatch, RowsWithAgesComputedAsWorkedOutByHand) {
  const std::string input =
      "taxsimid,year,mstat,page,sage,depx,age1,age2,age3,pwages,swages,intrec,psemp,gssi,"
      "proptax,otheritem,mortgage,ltcg,idtl\n"
      // 1 single, wages 30,010: taxable 30,010 - 3,600 - 2,300 = 24,110, midpoint 24,125:
      //   21,450 x 15% + 2,675 x 28% = 3,966.5, rounded 3,967.
      "1,1992,1,40,0,0,0,0,0,30010,0,0,0,0,0,0,0,0,2\n"
      // 2 one child of 5: head of household, standard 5,250, exemptions 4,600, taxable 0;
      //   credit on 9,000: 1,192 + no premiums; the child was born in 1987, so no extra credit
      //   for a child born in 1991: fiitax -1,192.
      "2,1992,1,30,0,1,5,0,0,9000,0,0,0,0,0,0,0,0,2\n"
      // 3 joint, both over 65, two dependants aged 30 and 17: standard 6,000 + 2 x 700 = 7,400,
      //   exemptions 4 x 2,300 = 9,200, income 12,500, taxable 0. One credit child (17);
      //   earned 12,000, AGI 12,500 (midpoints 12,025 and 12,525): basic 1,100 and 1,040, the
      //   smaller 1,040; born in 1975, no extra credit. Credit 1,040.
      "3,1992,2,66,70,2,30,17,0,10000,2000,500,0,0,0,0,0,0,2\n"
      // 4 married filing separately, wages 40,000, benefits 6,000: base 0 (lived with the
      //   spouse), half the benefits 3,000 taxable; AGI 43,000. Itemized 2,000 + 1,500 + 4,000
      //   = 7,500 over the standard 3,000. Taxable 43,000 - 7,500 - 2,300 = 33,200, midpoint
      //   33,225: 17,900 x 15% + 15,325 x 28% = 2,685 + 4,291 = 6,976.
      "4,1992,6,50,0,0,0,0,0,40000,0,0,0,6000,2000,1500,4000,0,2\n"
      // 5 dependent taxpayer, wages 2,000 and interest 300: standard deduction limited to the
      //   earned 2,000, no exemption; taxable 300, midpoint 312.5 x 15% = 46.875, 47.
      "5,1992,8,16,0,0,0,0,0,2000,0,300,0,0,0,0,0,0,2\n"
      // 6 single, wages 150,000, long-term gain 20,000, itemized 5,000 + 30,000: AGI 170,000;
      //   reduction (170,000 - 105,250) x 3% = 1,942.5 (below 80% of 35,000), rounded 1,943:
      //   itemized 33,057. Exemption phase-out 64,750 / 2,500 = 25.9, 26 steps x 2% = 52%:
      //   1,196 taken, 1,104 left. Taxable 135,839: 3,217.5 + 30,450 x 28% + 83,939 x 31% =
      //   37,764.59, 37,765; with the gain at 28%: 5,600 + tax on 115,839 (31,565) = 37,165.
      "6,1992,1,45,0,0,0,0,0,150000,0,0,0,0,5000,0,30000,20000,2\n"
      // 7 one child of 2, self-employed 8,000: head of household, taxable 0; the business
      //   income is earned income for the credit: 1,192 (born in 1990, no extra credit).
      "7,1992,1,35,0,1,2,0,0,0,0,0,8000,0,0,0,0,0,2\n";
  batch_result r = run(input, schedule_1991);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The columns after siitax: fica (15.3% of wages, plus Schedule SE), frate (the tax on $100
  // more of wages, in percent), srate, ficar, tfica (half the tax on wages, plus Schedule SE);
  // then v10 to v19 as above, v20 to rsv 0, v24 child care credit, v25, v26 income for the
  // minimum tax (line 35 plus the standard deduction, or plus Schedule A's taxes less the
  // reduction), v27 minimum tax, v28, v29 = fica.
  //   1: 30,010 x 15.3% = 4,591.53; $100 more is taxed at 28%.
  //   2: the credit's plateau: $100 more changes nothing.
  //   3: the credit falls 12 for $100 more: 12%.
  //   6: 31%, and 3% of the $100 less itemized at 31%: 31.93, whole dollars 32; no Medicare
  //      above 130,200. AMT income 136,943 + 5,000 - 1,943 = 140,000; exemption 30,000 less
  //      a quarter of 27,500 = 23,125; 24% of 116,875 = 28,050 < 37,765: no minimum tax.
  //   7: Schedule SE: 8,000 x 92.35% x 15.3% = 1,130.36, 1,130; half (565) is an adjustment:
  //      AGI 7,435, and the credit's earned income is 7,435 too (still on the plateau).
  const std::string z = state_zeros;
  EXPECT_EQ(
      whole_dollar_rows(r.out),
      std::string(detail_header) +
          "1,1992,0,3967,0,4592,28.00,0,15.30,2296,30010,0,0,3600,2300,0,0,0,24110,3967,0,0,0,"
          "0,0,0,30010,0,3967,4592" +
          z +
          "\n2,1992,0,-1192,0,1377,0.00,0,15.30,689,9000,0,0,5250,4600,0,0,0,0,0,0,0,0,0,0,"
          "1192,9000,0,0,1377" +
          z +
          "\n3,1992,0,-1040,0,1836,12.00,0,15.30,918,12500,0,0,7400,9200,0,0,0,0,0,0,0,0,0,0,"
          "1040,12500,0,0,1836" +
          z +
          "\n4,1992,0,6976,0,6120,28.00,0,15.30,3060,43000,0,3000,0,2300,0,0,7500,33200,6976,0,"
          "0,0,0,0,0,39000,0,6976,6120" +
          z +
          "\n5,1992,0,47,0,306,0.00,0,15.30,153,2300,0,0,2000,0,0,0,0,300,47,0,0,0,0,0,0,2300,"
          "0,47,306" +
          z +
          "\n6,1992,0,37165,0,10658,32.00,0,0.00,5329,170000,0,0,0,1104,1196,1943,33057,135839,"
          "37765,0,0,0,0,0,0,140000,0,37165,10658" +
          z +
          "\n7,1992,0,-1192,0,1130,0.00,0,15.30,1130,7435,0,0,5250,4600,0,0,0,0,0,0,0,0,0,0,"
          "1192,7435,0,0,1130" +
          z + "\n");
}

TEST(CliBatch, RowsWithoutAgesCountEveryDependantAsACreditChild) {
  const std::string input =
      "year,taxsimid,state,mstat,depx,pwages,pui,sui,stcg\n"
      // 8 head of household with two dependants, wages 15,000: exemptions 6,900, taxable
      //   2,850, midpoint 2,862.5 x 15% = 429. Two credit children, earned income = AGI =
      //   15,000: basic 1,235.22 - 0.1236 x 3,775 = 769; no ages, so neither is a young
      //   child and there is no extra credit: 429 - 769.
      "1992,8,0,1,2,15000,0,0,0\n"
      // 9 joint, wages 20,000, unemployment 3,000 + 1,000, a short-term loss of 10,000 of which
      //   3,000 counts: income 21,000, taxable 21,000 - 6,000 - 4,600 = 10,400, midpoint
      //   10,425 x 15% = 1,563.75, 1,564.
      "1992,9,0,2,0,20000,3000,1000,-10000\n";
  batch_result r = run(input, schedule_1991);
  EXPECT_EQ(r.status, 0) << r.err;
  // 8: $100 more is taxed at 15% (444) and takes 13 from the credit (756): 28%.
  EXPECT_EQ(whole_dollar_rows(r.out), std::string(plain_header) +
                                          "8,1992,0,-340,0,2295,28.00,0,15.30,1148\n"
                                          "9,1992,0,1564,0,3060,15.00,0,15.30,1530\n");
}

TEST(CliBatch, EveryRefusalNamesItsLineAndColumnAndTheOtherRowsGoOn) {
  const std::string input =
      "taxsimid,year,state,mstat,depx,pwages,swages,psemp,ssemp,childcare,idtl\n"
      "1,1992,0,1,0,12x,0,0,0,0,0\n"
      "2,1992,0,1,0,,0,0,0,0,0\n"
      "3,1992,0,1,0,100\n"
      "4,1992,0,1,0,\"1\"00,0,0,0,0,0\n"
      "5,1993,0,1,0,100,0,0,0,0,0\n"
      "6,1992,5,1,0,100,0,0,0,0,0\n"
      "7,1992,0,1,0,100,0,0,0,0,1\n"
      "8,1992,0,4,0,100,0,0,0,0,0\n"
      "9,1992,0,1,1.5,100,0,0,0,0,0\n"
      "10,1992,0,1,100,100,0,0,0,0,0\n"
      "11,1992,0,8,1,100,0,0,0,0,0\n"
      "12,1992,0,1,0,100,500,0,0,0,0\n"
      "13,1992,0,1,0,-100,0,0,0,0,0\n"
      "14,1992,0,1,0,100,0,0,0,250,0\n"
      "15,1992,0,1,0,1e9,0,0,0,0,0\n"
      "-16,1992,0,1,0,100,0,0,0,0,0\n"
      "17,1992,0,2,0,100,0,-999999999,-1,0,0\n"
      "\n"
      "18,1992,0,1,0,100,0,0,0,0,0\n"
      "19,1992,0,1,0,100,0,0,0,0,2\n";
  batch_result r = run(input);
  EXPECT_EQ(r.status, 1);
  // Wages of 100 leave nothing taxable: fiitax 0 (child care expenses without a child change
  // nothing). Only rows 14 and 18 are computed; the blank line is skipped.
  EXPECT_EQ(whole_dollar_rows(r.out),
            std::string(plain_header) +
                "14,1992,0,0,0,15,0.00,0,15.30,8\n18,1992,0,0,0,15,0.00,0,15.30,8\n");
  EXPECT_EQ(r.err,
            "orvex: in.csv:2: column 6 (pwages): \"12x\" is not a number\n"
            "orvex: in.csv:3: column 6 (pwages): \"\" is not a number\n"
            "orvex: in.csv:4: 6 fields, but the header names 11\n"
            "orvex: in.csv:5: column 6 (pwages): not a well-formed field\n"
            "orvex: in.csv:6: column 2 (year): only 1992 is computed\n"
            "orvex: in.csv:7: column 3 (state): only federal tax is computed: state must be 0\n"
            "orvex: in.csv:8: column 11 (idtl): idtl must be 0 or 2\n"
            "orvex: in.csv:9: column 4 (mstat): mstat must be 1, 2, 3, 6 or 8\n"
            "orvex: in.csv:10: column 5 (depx): a whole number is needed\n"
            "orvex: in.csv:11: column 5 (depx): depx must be from 0 to 99\n"
            "orvex: in.csv:12: column 5 (depx): a dependent taxpayer (mstat 8) has no dependants\n"
            "orvex: in.csv:13: column 7 (swages): only a joint return (mstat 2) has a spouse\n"
            "orvex: in.csv:14: column 6 (pwages): this amount cannot be negative\n"
            "orvex: in.csv:16: column 6 (pwages): an amount may be at most 999999999 in size\n"
            "orvex: in.csv:17: column 1 (taxsimid): a taxsimid is a whole number from 0 to "
            "10^15\n"
            "orvex: in.csv:18: column 9 (ssemp): psemp + ssemp is too large for one line of the "
            "return\n"
            "orvex: in.csv:21: column 11 (idtl): idtl must be the same on every row; the first "
            "row asked for 0\n");
}

TEST(CliBatch, AHeaderThatCannotBeReadStopsTheRunBeforeAnyRow) {
  const struct {
    const char* input;
    const char* error;
  } cases[] = {
      {"taxsimid,year,mstat,wages\n1,1992,1,100\n",
       "orvex: in.csv:1: column 4: \"wages\" is not a TAXSIM 35 input column\n"},
      {"taxsimid,year,mstat,YEAR\n", "orvex: in.csv:1: column 4: year is named twice\n"},
      {"taxsimid,year,pwages\n", "orvex: in.csv:1: the header has no mstat column\n"},
      {"taxsimid,\"year,mstat\n",
       "orvex: in.csv:1: column 2 of the header is not a well-formed "
       "field\n"},
      {"", "orvex: in.csv: no header row of TAXSIM 35 column names\n"},
  };
  for (const auto& c : cases) {
    batch_result r = run(c.input);
    EXPECT_EQ(r.status, 1) << c.input;
    EXPECT_EQ(r.out, "") << c.input;
    EXPECT_EQ(r.err, c.error);
  }
}

TEST(CliBatch, ReadsQuotedNamesBlanksAByteOrderMarkAndWindowsLineEnds) {
  batch_result r =
      run("\xEF\xBB\xBF\"TAXSIMID\", \"Year\" ,mstat,pwages\r\n 41 ,1992,1,\"30010\"\r\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(whole_dollar_rows(r.out),
            std::string(plain_header) + "41,1992,0,3967,0,4592,28.00,0,15.30,2296\n");
}

TEST(CliBatch, SavedReturnsHoldTheCaseOnTheFormsAndSchedules) {
  char tmpl[] = "/tmp/orvex_batch_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  batch_options opts;
  opts.save_dir = dir;
  batch_result r =
      run("taxsimid,year,mstat,depx,age1,age2,pwages,proptax,mortgage,otheritem\n"
          "3,1992,2,2,4,11,12000,800,2500,300\n",
          opts);
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream f(dir + "/3.tax", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), static_cast<size_t>(taxrec_size));
  std::memcpy(rec.taxrec, bytes.data(), taxrec_size);
  using namespace slots;
  EXPECT_EQ(slot_text(f1040_status_joint), "X");
  EXPECT_EQ(slot_text(f1040_exempt_spouse), "X");
  EXPECT_EQ(slot_text(f1040_children_home), "2");
  EXPECT_EQ(slot_text(f1040_wages), "     12000");
  EXPECT_EQ(slot_text(scha_real_estate_tax), "       800");
  EXPECT_EQ(slot_text(scha_mortgage_interest), "      2500");
  EXPECT_EQ(slot_text(scha_state_local_tax), "       300");
  // Schedule EIC lists the youngest child first, born in 1992 less the age.
  EXPECT_EQ(slot_text(eic_child1_name1), "CHILD 1");
  EXPECT_EQ(slot_text(eic_child1_birth_year), "1988");
  EXPECT_EQ(slot_text(eic_child2_name1), "CHILD 2");
  EXPECT_EQ(slot_text(eic_child2_birth_year), "1981");
  std::filesystem::remove_all(dir);
}

// Each form in which TAXSIM 35 clients send their rows is read to the same figures as its plain
// twin.
TEST(CliBatch, EveryClientFormReadsAsItsPlainTwin) {
  const struct {
    const char* what;
    const char* client;
    const char* plain;
  } cases[] = {
      {"blank-separated", "taxsimid year  mstat\tpwages\n1 1992\t1   30010\n",
       "taxsimid,year,mstat,pwages\n1,1992,1,30010\n"},
      {"a trailing comma on every line", "taxsimid,year,mstat,pwages,\r\n1,1992,1,30010,\r\n",
       "taxsimid,year,mstat,pwages\n1,1992,1,30010\n"},
      {"amounts with cents and leading zeros, read as their exponent forms",
       "taxsimid,year,mstat,pwages,intrec,dividends\n1,1992,1,0030010.50,12.3,"
       "0000000000000001234\n",
       "taxsimid,year,mstat,pwages,intrec,dividends\n1,1992,1,3.00105e4,1.23e1,1.234e3\n"},
      {"an upper-case header", "TAXSIMID,YEAR,MSTAT,PWAGES\n1,1992,1,30010\n",
       "taxsimid,year,mstat,pwages\n1,1992,1,30010\n"},
      {"mtr 11 given", "taxsimid,year,mstat,pwages,mtr\n1,1992,1,30010,11\n",
       "taxsimid,year,mstat,pwages\n1,1992,1,30010\n"},
      {"ages past the third",
       "taxsimid,year,mstat,depx,age1,age2,age3,age4,age5,age6,age7,age8,age9,age10,pwages\n"
       "1,1992,1,2,0,0,0,0,0,0,0,5,0,12,9000\n",
       "taxsimid,year,mstat,depx,age1,age2,pwages\n1,1992,1,2,5,12,9000\n"},
      {"counts instead of ages",
       "taxsimid,year,mstat,depx,dep13,dep17,dep18,dep19,childcare,pwages,idtl\n"
       "1,1992,1,3,1,2,2,2,3000,25000,2\n",
       "taxsimid,year,mstat,depx,age1,age2,age3,childcare,pwages,idtl\n"
       "1,1992,1,3,4,15,30,3000,25000,2\n"},
      {"ui for pui", "taxsimid,year,mstat,pwages,ui\n1,1992,1,20000,4000\n",
       "taxsimid,year,mstat,pwages,pui\n1,1992,1,20000,4000\n"},
      {"mstat 3", "taxsimid,year,mstat,depx,pwages,idtl\n1,1992,3,1,30000,2\n",
       "taxsimid,year,mstat,depx,pwages,idtl\n1,1992,1,1,30000,2\n"},
      {"idtl 12 on the last row",
       "taxsimid,year,mstat,pwages,idtl\n1,1992,1,30000,2\n2,1992,1,40000,12\n",
       "taxsimid,year,mstat,pwages,idtl\n1,1992,1,30000,2\n2,1992,1,40000,2\n"},
      {"idtl 10 on the last row",
       "taxsimid,year,mstat,pwages,idtl\n1,1992,1,30000,0\n2,1992,1,40000,10\n",
       "taxsimid,year,mstat,pwages,idtl\n1,1992,1,30000,0\n2,1992,1,40000,0\n"},
      {"business income with self-employment",
       "taxsimid,year,mstat,pbusinc,pprofinc,idtl\n1,1992,1,25000,15000,2\n",
       "taxsimid,year,mstat,psemp,idtl\n1,1992,1,40000,2\n"},
      {"a partnership or S corporation amount",
       "taxsimid,year,mstat,pwages,scorp,idtl\n1,1992,1,20000,5000,2\n",
       "taxsimid,year,mstat,pwages,otherprop,idtl\n1,1992,1,20000,5000,2\n"},
      {"quoted fields, blanks around fields, a plus sign and 16 digits or 3 decimals (read by "
       "the general reader, not the one-pass one)",
       "taxsimid,year,mstat,pwages,intrec,dividends,psemp\n\"1\",1992 , 1,+30010.500,"
       "0000000000000012.5,\"7\",-0000000000000400\n",
       "taxsimid,year,mstat,pwages,intrec,dividends,psemp\n1,1992,1,30010.50,12.50,7,-400\n"},
      {"columns without meaning in 1992",
       "taxsimid,year,mstat,pwages,rentpaid,transfers,dep6,opt1,opt1v,opt2,opt2v,statefip\n"
       "1,1992,1,30010,6000,2500,1,3,1,2,7,0\n",
       "taxsimid,year,mstat,pwages\n1,1992,1,30010\n"},
  };
  for (const auto& c : cases) {
    batch_result client = run(c.client), plain = run(c.plain);
    EXPECT_EQ(client.status, 0) << c.what << ": " << client.err;
    EXPECT_EQ(plain.status, 0) << c.what << ": " << plain.err;
    EXPECT_EQ(client.out, plain.out) << c.what;
    EXPECT_NE(plain.out.find('\n'), plain.out.rfind('\n')) << c.what << ": no row computed";
  }
}

TEST(CliBatch, ColumnsWithoutMeaningAreNamedOnceOnStandardError) {
  batch_result r =
      run("taxsimid,year,mstat,pwages,rentpaid,transfers\n1,1992,1,100,5000,0\n2,1992,1,100,0,7\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "orvex: in.csv: rentpaid, transfers: read, not used (1992 federal law gives them no "
            "meaning)\n");
}

// The output header is TAXSIM 35's, column for column, as it prints it for idtl 0 and 2 (less
// its last column, the date of its own build).
TEST(CliBatch, OutputHeaderIsTaxsimsColumnForColumn) {
  const std::string taxsim_plain =
      "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica,\"cdate-2025Jun23\"";
  const std::string taxsim_detail =
      "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica,v10,v11,v12,v13,v14,v15,"
      "v16,v17,v18,v19,v20,v21,v22,rsv,v24,v25,v26,v27,v28,v29,v30,v31,v32,v33,v34,v35,v36,v37,"
      "v38,v39,v40,v41,staxbc,srebate,senergy,sctc,sptcr,samt,qbid,niit,addmed,cares,actc,"
      "\"cdate-2025Jun23\"";
  const auto without_build_date = [](const std::string& h) {
    return h.substr(0, h.rfind(',')) + "\n";
  };
  for (int idtl : {0, 2}) {
    batch_result r = run("taxsimid,year,mstat,idtl\n1,1992,1," + std::to_string(idtl) + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string header = r.out.substr(0, r.out.find('\n') + 1);
    EXPECT_EQ(header, without_build_date(idtl == 0 ? taxsim_plain : taxsim_detail));
    // Every row has as many columns as the header.
    const std::string row = r.out.substr(header.size());
    EXPECT_EQ(std::count(row.begin(), row.end(), ','),
              std::count(header.begin(), header.end(), ','));
  }
}

// Hand-worked rows for the taxes the batch works out itself. Columns: taxsimid, fiitax, fica,
// frate, ficar, tfica, v10 (AGI), v18 (taxable income), v24 (child care credit), v25 (earned
// income credit), v26 (income for the minimum tax), v27 (minimum tax).
std::string key_columns(const std::string& out) {
  static const int keep[] = {0, 3, 5, 6, 8, 9, 10, 18, 24, 25, 26, 27};
  std::string result;
  std::istringstream lines(whole_dollar_rows(out));
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string x; std::getline(fields, x, ',');) f.push_back(x);
    for (int k : keep)
      result += (k == 0 ? "" : ",") +
                (static_cast<size_t>(k) < f.size() ? f[static_cast<size_t>(k)] : "?");
    result += '\n';
  }
  return result;
}

TEST(CliBatch, ScheduleSEBelowAndAboveTheWageBaseAndBelow400) {
  batch_result r =
      run("taxsimid,year,mstat,pwages,swages,psemp,ssemp,idtl\n"
          // 1 single, psemp 40,000: 36,940 x 15.3% = 5,651.82, 5,652; half 2,826 off: AGI 37,174.
          //   Taxable 31,274, midpoint 31,275: 3,217.5 + 9,825 x 28% = 5,968.5, 5,969.
          "1,1992,1,0,0,40000,0,2\n"
          // 2 single, wages 50,000 and psemp 40,000: social security only on 55,500 - 50,000 =
          //   5,500 (682), Medicare on all 36,940 (1,071.26): 1,753; half 877 (876.5 rounded up).
          //   AGI 89,123, taxable 83,223: 11,743.5 + 31,323 x 31% = 21,453.63, 21,454. fica 7,650
          //   + 1,753; tfica 3,825 + 1,753. $100 more wages: Schedule SE keeps 5,400 for social
          //   security (1,740.86, 1,741: 12 less) and deducts 871, 6 less, so AGI grows by 106:
          //   taxable 83,329, tax 21,486.49, 21,486: frate 32. ficar from the tax before its
          //   rounding, 1,752.26 and 1,740.86: 15.30 - 12.40 = 2.90.
          "2,1992,1,50000,0,40000,0,2\n"
          // 3 single, psemp 433: 433 x 92.35% = 399.88, under 400: no Schedule SE.
          "3,1992,1,0,0,433,0,2\n"
          // 4 joint, each spouse on a schedule: the wife's 10,000 x 92.35% x 15.3% = 1,412.96,
          //   1,413; the husband's wages of 60,000 leave him no social security part: 9,235 x 2.9%
          //   = 267.82, 268. SE tax 1,681, half 841 (840.5 up). AGI 80,000 - 841 = 79,159; taxable
          //   79,159 - 6,000 - 4,600 = 68,559: 5,370 + 32,759 x 28% = 14,542.52, 14,543. fica:
          //   wages 6,882 + 1,740, plus 1,681; tfica 4,311 + 1,681. $100 more goes to his wages,
          //   above the social security base: ficar 2.90.
          "4,1992,2,60000,0,10000,10000,2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(key_columns(r.out),
            "1,5969,5652,28.00,15.30,5652,37174,31274,0,0,37174,0\n"
            "2,21454,9403,32.00,2.90,5578,89123,83223,0,0,89123,0\n"
            "3,0,0,0.00,15.30,0,433,0,0,0,433,0\n"
            "4,14543,10303,28.00,2.90,5992,79159,68559,0,0,79159,0\n");
}

TEST(CliBatch, ChildCareCreditAtThreeIncomesAndTheMinimumTaxOfAnItemizer) {
  batch_result r =
      run("taxsimid,year,mstat,depx,age1,age2,pwages,swages,childcare,proptax,otheritem,idtl\n"
          // 1 head of household, a child of 4, wages 10,000: 30% of 2,000 = 600, but the tax on
          // taxable 150 is only 24: the credit is 24. Earned income credit 1,192 (the schedule's
          //   extra credit is for a child born in 1991).
          "1,1992,1,1,4,0,10000,0,2000,0,0,2\n"
          // 2 two children, AGI 20,001: 10,001 above 10,000 is five steps of 2,000 and part of a
          // sixth: 24% of 4,800 = 1,152, under the tax of 1,181 (taxable 7,851). Credit on
          //   20,001 with two children: 151. 1,181 - 1,152 - 151 = -122.
          "2,1992,1,2,4,8,20001,0,6000,0,0,2\n"
          // 3 joint, AGI 43,000: 20% of 2,400 (one child), under the wife's 3,000 of earnings:
          //   480. Taxable 30,100, tax 4,519: 4,039.
          "3,1992,2,1,6,0,40000,3000,5000,0,0,2\n"
          // 4 the same with the wife earning 1,000: the credit is 20% of 1,000. Taxable 28,100,
          //   tax 4,219: 4,019.
          "4,1992,2,1,6,0,40000,1000,5000,0,0,2\n"
          // 5 married filing separately: no credit. Taxable 20,000 - 3,000 - 4,600 = 12,400,
          //   midpoint 12,425: 1,864.
          "5,1992,6,1,5,0,20000,0,2000,0,0,2\n"
          // 6 single, wages 200,000, state taxes 60,000 and property taxes 20,000: itemized 80,000
          //   less 3% of 94,750 (2,843) = 77,157; exemption 2,300 less 38 x 2% = 552. Taxable
          //   122,291: 11,743.5 + 70,391 x 31% = 33,564.71, 33,565. Income for the minimum tax
          //   122,843 + 80,000 - 2,843 = 200,000; exemption 30,000 less a quarter of 87,500 =
          //   8,125; 24% of 191,875 = 46,050: minimum tax 12,485.
          "6,1992,1,0,0,0,200000,0,0,20000,60000,2\n"
          // 7 the same married filing separately: reduction 3% of 147,375 = 4,421, itemized 75,579,
          //   no exemption left (121,050 above 78,950). Taxable 124,421: 2,685 + 7,098 + 81,171 x
          //   31% = 34,946.01, 34,946. Minimum tax income 200,000 plus a quarter of the 45,000
          //   above 155,000 = 211,250; no exemption; 24% = 50,700: minimum tax 15,754.
          "7,1992,6,0,0,0,200000,0,0,20000,60000,2\n"
          // 8 single, wages 30,000, itemizing 33,000 of taxes: no regular tax. Line 35 is -3,000,
          //   and with the taxes added back the minimum tax income is 30,000, all of it exempt.
          //   $100 more wages: 100 above the exemption, 24%.
          "8,1992,1,0,0,0,30000,0,0,3000,30000,2\n",
          schedule_1991);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(key_columns(r.out),
            "1,-1192,1530,0.00,15.30,765,10000,150,24,1192,10000,0\n"
            // $100 more: tax 15, the credit 13 less: 28%.
            "2,-122,3060,28.00,15.30,1530,20001,7851,1152,151,20001,0\n"
            "3,4039,6579,15.00,15.30,3290,43000,30100,480,0,43000,0\n"
            "4,4019,6273,15.00,15.30,3137,41000,28100,200,0,41000,0\n"
            "5,1864,3060,15.00,15.30,1530,20000,12400,0,0,20000,0\n"
            // 6, 7: fica 6,882 + 2.9% of 130,200. On the minimum tax, $100 more is taxed at 24%
            // and takes 25 from the exemption (6) or adds 25 (7): 30%, no payroll tax.
            "6,46050,10658,30.00,0.00,5329,200000,122291,0,0,200000,12485\n"
            "7,50700,10658,30.00,0.00,5329,200000,124421,0,0,211250,15754\n"
            "8,0,4590,24.00,15.30,2295,30000,0,0,0,30000,0\n");
}

TEST(CliBatch, ChildrenOfAgeZeroAndOneAndTheEarnedIncomeCreditOf1992) {
  const std::string input =
      "taxsimid,year,mstat,depx,age1,age2,pwages,idtl\n"
      // 1 an age of 0 is no child: head of household for the dependant, no credit.
      "1,1992,1,1,0,0,9000,2\n"
      // 2 an age of 1 is a credit child, born in 1991: the schedule's plateau, 1,192, and its
      //   extra credit for a child born in 1991, 357.
      "2,1992,1,1,1,0,9000,2\n"
      // 3 two children of 5 and 8 on the plateau: 1,235.
      "3,1992,1,2,5,8,9000,2\n"
      // 4 one child, wages 20,000: taxable 10,150, tax 1,526.
      "4,1992,1,1,5,0,20000,2\n"
      // 5 two children, wages 15,000: taxable 2,850, tax 429.
      "5,1992,1,2,5,8,15000,2\n";
  batch_result schedule = run(input, schedule_1991);
  EXPECT_EQ(schedule.status, 0) << schedule.err;
  EXPECT_EQ(key_columns(schedule.out),
            "1,0,1377,0.00,15.30,689,9000,0,0,0,9000,0\n"
            "2,-1549,1377,0.00,15.30,689,9000,0,0,1549,9000,0\n"
            "3,-1235,1377,0.00,15.30,689,9000,0,0,1235,9000,0\n"
            // 4: 1,192.38 - 0.1193 x 8,775 = 145.52, 146; $100 more: 15% and 12 less credit.
            "4,1380,3060,27.00,15.30,1530,20000,10150,0,146,20000,0\n"
            // 5: 1,235.22 - 0.1236 x 3,775 = 768.63, 769; $100 more: 15% and 13 less credit.
            "5,-340,2295,28.00,15.30,1148,15000,2850,0,769,15000,0\n");
  // 1992 law: 17.6% (one child) or 18.4% (two) of earnings up to 7,520, at most 1,324 or 1,384;
  // from 11,840 less 12.57% or 13.14%. An age of 1 is how clients write an infant: a child under
  // 1 at the end of 1992, with the young child credit, 5% up to 7,520, at most 376: 1,700.
  // It is the batch's default.
  batch_result law = run(input);
  EXPECT_EQ(law.status, 0) << law.err;
  EXPECT_EQ(key_columns(law.out),
            "1,0,1377,0.00,15.30,689,9000,0,0,0,9000,0\n"
            "2,-1700,1377,0.00,15.30,689,9000,0,0,1700,9000,0\n"
            "3,-1384,1377,0.00,15.30,689,9000,0,0,1384,9000,0\n"
            // 4: 1,324 - 12.57% x 8,160 = 298.29, 298; $100 more: 15% + 12.57% = 27.57, 27.
            "4,1228,3060,27.00,15.30,1530,20000,10150,0,298,20000,0\n"
            // 5: 1,384 - 13.14% x 3,160 = 968.78, 969.
            "5,-540,2295,28.00,15.30,1148,15000,2850,0,969,15000,0\n");
  EXPECT_EQ(eic_rules, eic_law::year_1992) << "the batch leaves the computation's choice as it was";
}

TEST(CliBatch, MarginalRatesOnTheIncomeThatMtrNames) {
  // Joint, wages 60,000 and 20,000: taxable 69,400 in the 28% bracket, 5,370 + 33,600 x 28% =
  // 14,778; fica 6,882 + 1,740 + 3,060. ficar: 85 the husband,
  // above the social security base (2.9%); 86 the wife (15.3%); 11 both, $75 and $25: 2.175 +
  // 3.825 = 6; 70 a long-term gain, no payroll tax. A single filer's 86 is the filer's wages:
  // taxable 54,100, 11,743.5 + 2,200 x 31% = 12,425.5, 12,426.
  batch_result r =
      run("taxsimid,year,mstat,pwages,swages,mtr\n"
          "1,1992,2,60000,20000,11\n2,1992,2,60000,20000,85\n3,1992,2,60000,20000,86\n"
          "4,1992,2,60000,20000,70\n5,1992,1,60000,0,86\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(whole_dollar_rows(r.out), std::string(plain_header) +
                                          "1,1992,0,14778,0,11682,28.00,0,6.00,5841\n"
                                          "2,1992,0,14778,0,11682,28.00,0,2.90,5841\n"
                                          "3,1992,0,14778,0,11682,28.00,0,15.30,5841\n"
                                          "4,1992,0,14778,0,11682,28.00,0,0.00,5841\n"
                                          "5,1992,0,12426,0,8622,31.00,0,2.90,4311\n");
}

// Lines that are not what the header announces: a comma ending some rows only is read as
// TAXSIM 35 reads it; a line too long for any row is one bad row and the rows after it are
// computed; a header too long, or a line with no end in sight (an endless source such as
// /dev/zero), ends the run. Single, wages 100: fica 15.30, tfica 7.65, frate 0.
TEST(CliBatch, TrailingCommasAndLinesTooLong) {
  const std::string row1 = "1,1992,0,0,0,15,0.00,0,15.30,8\n";
  const std::string row3 = "3,1992,0,0,0,15,0.00,0,15.30,8\n";
  const std::string huge(2 << 20, '7');
  const struct {
    const char* what;
    std::string input;
    int status;
    std::string out, err;
  } cases[] = {
      {"a comma ending some rows only", "taxsimid,year,mstat,pwages\n1,1992,1,100,\n3,1992,1,100\n",
       0, std::string(plain_header) + row1 + row3, ""},
      {"a comma ending the header and some rows only",
       "taxsimid,year,mstat,pwages,\n1,1992,1,100\n3,1992,1,100,\n", 0,
       std::string(plain_header) + row1 + row3, ""},
      {"two commas are an empty field too many", "taxsimid,year,mstat,pwages\n1,1992,1,100,,\n", 1,
       plain_header, "orvex: in.csv:2: 6 fields, but the header names 4\n"},
      {"a comma ending a row short of a field",
       "taxsimid,year,mstat,pwages\n1,1992,1,\n3,1992,1,100\n", 1, std::string(plain_header) + row3,
       "orvex: in.csv:2: column 4 (pwages): \"\" is not a number\n"},
      {"a line over 1 MiB between good rows",
       "taxsimid,year,mstat,pwages\n1,1992,1,100\n2,1992,1," + huge + "\n3,1992,1,100\n", 1,
       std::string(plain_header) + row1 + row3,
       "orvex: in.csv:3: longer than 1048576 bytes: no TAXSIM row\n"},
      {"a line of 1 MiB exactly is read as a row",
       "taxsimid,year,mstat,pwages\n1,1992,1,100\n2,1992,1," + std::string((1 << 20) - 12, '0') +
           "100\n3,1992,1,100\n",
       0, std::string(plain_header) + row1 + "2,1992,0,0,0,15,0.00,0,15.30,8\n" + row3, ""},
      {"a long last line without a newline",
       "taxsimid,year,mstat,pwages\n1,1992,1,100\n2,1992,1," + huge, 1,
       std::string(plain_header) + row1,
       "orvex: in.csv:3: longer than 1048576 bytes: no TAXSIM row\n"},
      {"a header over 1 MiB", "taxsimid," + huge + "\n1,1992,1,100\n", 1, "",
       "orvex: in.csv: line 1 is longer than 1048576 bytes; no TAXSIM header is\n"},
      {"a line with no end within 64 MiB",
       "taxsimid,year,mstat,pwages\n1,1992,1,100\n2,1992,1," + std::string(64 << 20, '\0') +
           "\n3,1992,1,100\n",
       1, std::string(plain_header) + row1,
       "orvex: in.csv: line 3 goes on past 67108864 bytes; nothing after it is read\n"},
  };
  for (const auto& c : cases) {
    batch_result r = run(c.input);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(whole_dollar_rows(r.out), c.out) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

// The other incomes and deductions clients name by mtr. Single, wages 20,000, self-employed
// 10,000, itemizing 6,000: Schedule SE 9,235 x 15.3% = 1,412.96, 1,413, half 707 on line 25; AGI
// 29,293, taxable 29,293 - 6,000 - 2,300 = 20,993, the row of 20,950 at 15%: 3,146. $100 more
// of dividends (12), interest (14) or self-employment income (17: SE 1,427, half 714, taxable
// 21,086) is the next $50 row but one, 3,161: 15.00; $100 more of real estate taxes (56) or
// mortgage interest (66) is two rows lower, 3,131: -15.00. ficar: only self-employment income
// is taxed for social security, 100 x 92.35% x 15.3% before rounding: 14.13. fica 3,060 + 1,412.96
// = 4,473, tfica 1,530 + 1,412.96 = 2,943. One child of 5, wages 5,000: the schedule's credit at
// the row of 5,025 is 16.7%: 839; $100 more of wages raises it to 855 (-16.00), $100 more of
// interest is not earned: 0.00.
TEST(CliBatch, MarginalRatesOnInterestDividendsSelfEmploymentAndDeductions) {
  batch_result r =
      run("taxsimid,year,mstat,depx,age1,pwages,psemp,mortgage,proptax,otheritem,mtr\n"
          "1,1992,1,0,0,20000,10000,4000,1000,1000,11\n2,1992,1,0,0,20000,10000,4000,1000,1000,12\n"
          "3,1992,1,0,0,20000,10000,4000,1000,1000,14\n4,1992,1,0,0,20000,10000,4000,1000,1000,17\n"
          "5,1992,1,0,0,20000,10000,4000,1000,1000,56\n6,1992,1,0,0,20000,10000,4000,1000,1000,66\n"
          "7,1992,1,1,5,5000,0,0,0,0,11\n8,1992,1,1,5,5000,0,0,0,0,14\n",
          schedule_1991);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(whole_dollar_rows(r.out), std::string(plain_header) +
                                          "1,1992,0,3146,0,4473,15.00,0,15.30,2943\n"
                                          "2,1992,0,3146,0,4473,15.00,0,0.00,2943\n"
                                          "3,1992,0,3146,0,4473,15.00,0,0.00,2943\n"
                                          "4,1992,0,3146,0,4473,15.00,0,14.13,2943\n"
                                          "5,1992,0,3146,0,4473,-15.00,0,0.00,2943\n"
                                          "6,1992,0,3146,0,4473,-15.00,0,0.00,2943\n"
                                          "7,1992,0,-839,0,765,-16.00,0,15.30,383\n"
                                          "8,1992,0,-839,0,765,0.00,0,0.00,383\n");
}

// The marginal rate on wages at every income the batch takes equals the bracket's rate away
// from the bracket edges and the phase-outs, above 2^24 too, where the figures are held in
// steps of 2 to 64 dollars. Taxable income is the wages less the standard deduction and the
// exemptions (phased out above 227,750 single, 280,400 joint, 254,050 head, 140,200
// separate); brackets: single 15% to 21,450 and 28% to 51,900, joint 35,800 and 86,500, head
// 28,750 and 74,150, separate 17,900 and 43,250, then 31%. A long-term gain is taxed at 28% at
// most, whatever the income.
TEST(CliBatch, MarginalRatesAtEveryIncomeAreTheBracketsRates) {
  const struct {
    int mstat;
    double wages;
    const char* frate;
  } cases[] = {
      // single: taxable 4,100, 24,100, 54,100
      {1, 10000, "15.00"},
      {1, 30000, "28.00"},
      {1, 60000, "31.00"},
      {1, 300000, "31.00"},
      // joint: taxable 9,400, 49,400, 93,400
      {2, 20000, "15.00"},
      {2, 60000, "28.00"},
      {2, 104000, "31.00"},
      {2, 300000, "31.00"},
      // head: taxable 2,450, 32,450, 92,450
      {3, 10000, "15.00"},
      {3, 40000, "28.00"},
      {3, 100000, "31.00"},
      {3, 300000, "31.00"},
      // separate: taxable 4,700, 24,700, 54,700
      {6, 10000, "15.00"},
      {6, 30000, "28.00"},
      {6, 60000, "31.00"},
      {6, 300000, "31.00"},
  };
  const double high_wages[] = {1e6, 1e7, 16777216, 17e6, 33e6, 50e6, 1e8, 2e8, 5e8, 7e8, 999999999};
  std::string input = "taxsimid,year,mstat,pwages,ltcg,mtr\n", expected;
  int id = 0;
  auto add = [&](int mstat, double wages, double ltcg, int mtr, const char* frate) {
    ++id;
    input += std::to_string(id) + ",1992," + std::to_string(mstat) + "," +
             std::to_string(static_cast<int64_t>(wages)) + "," +
             std::to_string(static_cast<int64_t>(ltcg)) + "," + std::to_string(mtr) + "\n";
    expected += std::to_string(id) + ":" + frate + "\n";
  };
  for (const auto& c : cases) add(c.mstat, c.wages, 0, 11, c.frate);
  for (int mstat : {1, 2, 3, 6}) {
    for (double wages : high_wages) add(mstat, wages, 0, 11, "31.00");
    // Long-term gains of 999,999,999, alone and over wages: at most 28% (exactly, as nothing
    // else is phased out or capped there).
    add(mstat, 0, 999999999, 70, "28.00");
    add(mstat, 100000, 999999999, 70, "28.00");
    add(mstat, 0, 20000000, 70, "28.00");
  }
  batch_result r = run(input);
  EXPECT_EQ(r.status, 0) << r.err;
  std::string rates;
  std::istringstream lines(r.out);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string x; std::getline(fields, x, ',');) f.push_back(x);
    rates += f[0] + ":" + (f.size() > 6 ? f[6] : "?") + "\n";
  }
  EXPECT_EQ(rates, expected);
}

// Rows real clients send: the spouse's columns on returns without a spouse, read as TAXSIM 35
// reads them (the unemployment and business income as the filer's own; a spouse's age or wages
// refused); dependants without ages; an adjusted gross income below 0. Figures worked out by
// hand; TAXSIM 35 gives the same where noted (it works the tax from the rate schedule, not the
// table, and writes cents).
TEST(CliBatch, ClientRowsSpouseColumnsWithoutASpouseNoAgesAndANegativeIncome) {
  batch_result r = run(
      "taxsimid,year,mstat,depx,sage,pwages,swages,psemp,sui,ssemp,sbusinc,sprofinc,idtl\n"
      // 1 single, wages 20,000 and sui 3,000 as the filer's unemployment compensation: income
      //   23,000, taxable 17,100, row of 17,100 (midpoint 17,125) x 15% = 2,569 (TAXSIM 2,565
      //   from the schedule); v11 3,000 as TAXSIM.
      "1,1992,1,0,0,20000,0,0,3000,0,0,0,2\n"
      // 2 head of household, ssemp 10,000 as the filer's: Schedule SE 9,235 x 15.3% = 1,412.96,
      //   1,413; half 707 off: AGI 9,293 (TAXSIM 9,293.52); taxable 9,293 - 5,250 - 2,300 =
      //   1,743, row of 1,725 (midpoint 1,737.5) x 15% = 261.
      "2,1992,3,0,0,0,0,0,0,10000,0,0,2\n"
      // 3 separate, wages 30,000, sbusinc 5,000 and sprofinc 5,000 as the filer's business: SE
      //   1,413 (wages below the base), AGI 39,293; taxable 39,293 - 3,000 - 2,300 = 33,993, row
      //   of 33,950: 17,900 x 15% + 16,075 x 28% = 7,186 (TAXSIM 7,192.28). fica 4,590 + 1,413.
      "3,1992,6,0,0,30000,0,0,0,0,5000,5000,2\n"
      // 4 one dependant without an age, wages 9,000: head of household, the schedule's plateau,
      //   1,192, and no extra credit for a young child.
      "4,1992,1,1,0,9000,0,0,0,0,0,0,2\n"
      // 5 wages 1,000 and a business loss of 20,000: AGI -19,000 (as TAXSIM); nothing taxable.
      "5,1992,1,0,0,1000,0,-20000,0,0,0,0,2\n"
      // 6-8 a spouse's age or wages without a spouse: refused, as TAXSIM refuses them.
      "6,1992,1,0,40,1000,0,0,0,0,0,0,2\n"
      "7,1992,3,0,0,1000,500,0,0,0,0,0,2\n"
      "8,1992,6,0,0,1000,500,0,0,0,0,0,2\n"
      // 9 separate, wages 184,083: the exemption is phased out (85 steps of 1,250), taxable
      //   181,083: 2,685 + 7,098 + 137,833 x 31% = 52,511. Form 6251 in whole dollars: 181,083 +
      //   the standard 3,000 = 184,083, plus a quarter of 29,083 (7,270.75, 7,271) = 191,354;
      //   no exemption left; 24% is 45,925, below the tax.
      "9,1992,6,0,0,184083,0,0,0,0,0,0,2\n",
      schedule_1991);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "orvex: in.csv:7: column 5 (sage): only a joint return (mstat 2) has a spouse\n"
            "orvex: in.csv:8: column 7 (swages): only a joint return (mstat 2) has a spouse\n"
            "orvex: in.csv:9: column 7 (swages): only a joint return (mstat 2) has a spouse\n");
  EXPECT_EQ(key_columns(r.out),
            "1,2569,3060,15.00,15.30,1530,23000,17100,0,0,23000,0\n"
            "2,261,1413,15.00,15.30,1413,9293,1743,0,0,9293,0\n"
            "3,7186,6003,28.00,15.30,3708,39293,33993,0,0,39293,0\n"
            "4,-1192,1377,0.00,15.30,689,9000,0,0,1192,9000,0\n"
            "5,0,153,0.00,15.30,77,-19000,0,0,0,0,0\n"
            "9,52511,10658,31.00,0.00,5329,184083,181083,0,0,191354,0\n");
}

// Under 1992 law a child for whom the child care credit is taken gets no young child credit.
// One child of 0.5, wages 20,000, child care 1,000: taxable 10,150, tax 1,526; Form 2441 25%
// (AGI 20,000) of 1,000 = 250; the basic credit 1,324 - 12.57% x 8,160 = 298.29, 298, and no
// young child credit (it would be 376 - 3.57% x 8,160 = 85): 1,526 - 250 - 298 = 978. $100 more
// wages: 15, 10 less child care credit (24%), 12 less basic credit: 37%.
TEST(CliBatch, NoYoungChildCreditBesideTheChildCareCredit) {
  batch_result r =
      run("taxsimid,year,mstat,depx,age1,pwages,childcare\n1,1992,1,1,0.5,20000,1000\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(whole_dollar_rows(r.out),
            std::string(plain_header) + "1,1992,0,978,0,3060,37.00,0,15.30,1530\n");
}

TEST(CliBatch, MarginalRateOnWagesWhereTheHeaderNamesNone) {
  // Self-employed 40,000 and no wages column: the $100 goes to the filer's wages all the same.
  // Net earnings 36,940, SE tax 5,651.82, half 2,825.91: AGI 37,174, taxable 31,274 in the 28%
  // bracket: 3,217.50 + 28% of (31,275 - 21,450), the midpoint of its $50 row, is 5,968.50, 5,969;
  // $100 more of wages is two rows higher, 28.00.
  batch_result r = run("taxsimid,year,mstat,psemp\n1,1992,1,40000\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(whole_dollar_rows(r.out),
            std::string(plain_header) + "1,1992,0,5969,0,5652,28.00,0,15.30,5652\n");
}

// Row 1's amounts add up to about 5 billion: every figure is exact at that size, so it is
// computed like any other row.
TEST(CliBatch, LargeRowsComputedRepeatedIdsAndNewRefusals) {
  batch_result r =
      run("taxsimid,year,mstat,depx,age1,age2,dep13,mtr,statefip,pwages,swages,intrec,dividends,"
          "pensions\n"
          "1,1992,2,0,0,0,0,0,0,999999999,999999999,999999999,999999999,999999999\n"
          "2,1992,2,0,0,0,0,0,0,999999999,999999999,0,0,0\n"
          "2,1992,1,0,0,0,0,0,0,100,0,0,0,0\n"
          "3,1992,1,0,0,0,0,13,0,100,0,0,0,0\n"
          "4,1992,1,0,0,0,0,0,36,100,0,0,0,0\n"
          "5,1992,1,0,0,0,-1,0,0,100,0,0,0,0\n"
          "6,1992,1,1,3,7,0,0,0,100,0,0,0,0\n"
          "7,1992,1,0,0,0,0,0,0,\x1b]0;owned\x07,0,0,0,0\n"
          "8,1992,1,0,0,0,0,0,0," +
          std::string(100000, '9') + ",0,0,0,0\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1, 2), "1,") << "row 1 is computed";
  EXPECT_NE(r.out.find("\n2,"), std::string::npos) << "row 2 is computed";
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
  EXPECT_EQ(r.err,
            "orvex: in.csv:4: column 1 (taxsimid): this taxsimid was given to an earlier row\n"
            "orvex: in.csv:5: column 8 (mtr): mtr must be 11, 12, 14, 17, 56, 66, 70, 85 or 86\n"
            "orvex: in.csv:6: column 9 (statefip): only federal tax is computed: statefip must "
            "be 0\n"
            "orvex: in.csv:7: column 7 (dep13): dep13 must be from 0 to 99\n"
            "orvex: in.csv:8: column 4 (depx): depx is 1, but the ages name 2 dependants\n"
            "orvex: in.csv:9: column 10 (pwages): \"\\e]0;owned\\x07\" is not a number\n"
            "orvex: in.csv:10: column 10 (pwages): \"" +
                std::string(64, '9') + "...\" is not a number\n");
}

// Generates the rows of a batch as they are read, without holding them, and notes the memory
// in use once the first rows have warmed everything up.
class generated_rows : public std::streambuf {
 public:
  generated_rows(long rows, long warm_up) : rows_(rows), warm_up_(warm_up) {
    set_line("taxsimid,year,mstat,depx,age1,pwages,intrec,mortgage,proptax\n");
  }
  long rss_after_warm_up = 0;

 protected:
  int_type underflow() override {
    if (next_ == rows_) return traits_type::eof();
    if (next_ == warm_up_) rss_after_warm_up = resident_kib();
    const long i = next_++;
    char line[128];
    int n = std::snprintf(line, sizeof line, "%ld,1992,%d,%ld,%ld,%ld,%ld,%ld,%ld\n", i,
                          i % 2 ? 1 : 2, i % 3, i % 3 ? 1 + i % 24 : 0, 5000 + i % 90000, i % 700,
                          i % 4 ? 0L : 9000L, i % 4 ? 0L : 2000L);
    set_line(std::string_view(line, static_cast<size_t>(n)));
    return traits_type::to_int_type(buf_[0]);
  }

 private:
  void set_line(std::string_view s) {
    buf_.assign(s);
    setg(buf_.data(), buf_.data(), buf_.data() + buf_.size());
  }
  long rows_, warm_up_, next_ = 0;
  std::string buf_;

 public:
  static long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
  }
};

// Counts the lines written and keeps nothing.
class line_counter : public std::streambuf {
 public:
  long lines = 0;

 protected:
  int_type overflow(int_type c) override {
    if (c == '\n') ++lines;
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) lines += s[i] == '\n';
    return n;
  }
};

TEST(CliBatch, AMillionRowsRunInConstantMemory) {
  constexpr long rows = 1000000, warm_up = 20000;
  generated_rows gen(rows, warm_up);
  std::istream in(&gen);
  line_counter counter;
  std::ostream out(&counter);
  std::ostringstream err;
  int status = batch_run(in, "generated", out, err, {});
  const long rss_at_end = generated_rows::resident_kib();
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(counter.lines, rows + 1);  // the header and one line per row
  ASSERT_GT(gen.rss_after_warm_up, 0);
  // Nothing is kept per row: after the warm-up the memory in use stays where it was, within
  // 1 MiB (a row's worth of output is about 30 bytes: a million rows kept would be 30 MiB).
  EXPECT_LT(rss_at_end - gen.rss_after_warm_up, 1024) << "KiB grown";
}

// Each row is computed on a return emptied of the row before: a row after a busy one (a joint
// return with children, child care, self-employment, gains and deductions, saved or not) gives
// what it gives alone.
TEST(CliBatch, EachRowAsIfAlone) {
  const std::string header =
      "taxsimid,year,mstat,depx,age1,age2,page,sage,pwages,swages,psemp,ssemp,intrec,ltcg,stcg,"
      "gssi,pui,childcare,proptax,otheritem,mortgage,idtl\n";
  const std::vector<std::string> rows = {
      "1,1992,2,2,4,0.5,67,70,41000,12000,9000,3000,800,5000,-700,9000,1500,3000,4000,9000,"
      "12000,2\n",
      "2,1992,1,0,0,0,30,0,18000,0,0,0,0,0,0,0,0,0,0,0,0,2\n",
      "3,1992,3,1,0,0,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\n",
      "4,1992,6,0,0,0,50,0,95000,0,0,0,0,-9000,0,0,0,0,0,0,0,2\n",
      "5,1992,8,0,0,0,17,0,3000,0,0,0,0,0,0,0,0,0,0,0,0,2\n",
      "6,1992,2,1,3,0,35,33,0,0,0,0,0,0,0,0,0,0,0,0,0,2\n",
  };
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "returns saved" : "returns not saved");
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvex-alone-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    batch_options opts;
    if (saved) opts.save_dir = dir.string();
    opts.replace_returns = true;
    std::string all = header;
    for (const std::string& r : rows) all += r;
    const batch_result together = run(all, opts);
    ASSERT_EQ(together.status, 0) << together.err;
    std::string alone;
    for (const std::string& r : rows) {
      const batch_result one = run(header + r, opts);
      ASSERT_EQ(one.status, 0) << one.err;
      alone += one.out.substr(alone.empty() ? 0 : one.out.find('\n') + 1);
    }
    EXPECT_EQ(together.out, alone);
    std::filesystem::remove_all(dir);
  }
}

// A return that is saved is computed from its lines' texts and copied-line marks; one that is
// not, from the amounts alone: the figures are the same, on rows where Schedule SE's wages,
// Form 2441's earned income, lines 28, 29 and 36 and Schedule EIC's line 4 follow their
// sources and where the row gives them amounts of their own.
TEST(CliBatch, TheSameFiguresWhetherTheReturnsAreSavedOrNot) {
  const std::string rows =
      "taxsimid,year,mstat,depx,age1,age2,page,sage,pwages,swages,psemp,ssemp,intrec,ltcg,gssi,"
      "childcare,proptax,otheritem,mortgage,idtl\n"
      // Single with wages and business income: Schedule SE's wages given, equal to line 7.
      "1,1992,1,0,0,0,40,0,30000.40,0,22000,0,0,0,0,0,0,0,0,2\n"
      // Single with business income and no wages: Schedule SE's wages follow line 7 (empty).
      "2,1992,1,0,0,0,40,0,0,0,45000,0,0,0,0,0,0,0,0,2\n"
      // Joint, both with business income: each filer's wages given; child care with earned
      // income net of half the tax on self-employment; a young child beside the credit.
      "3,1992,2,2,1,7,35,33,9000,4000,6000,3000,0,0,0,2500,0,0,0,2\n"
      // Head of household, one young child, child care: the second pass of Schedule EIC.
      "4,1992,1,1,1,0,30,0,14000,0,0,0,0,0,0,3000,0,0,0,2\n"
      // Self-employment only with two children: Schedule EIC's line 4 follows empty wages.
      "5,1992,1,2,3,9,30,0,0,0,12000,0,0,0,0,0,0,0,0,2\n"
      // The minimum tax of an itemizer with a large gain.
      "6,1992,2,0,0,0,50,48,300000,0,0,0,50000,900000,0,0,90000,70000,40000,2\n"
      // Social security benefits and a loss from business.
      "7,1992,6,0,0,0,70,0,20000,0,-5000,0,3000,0,12000,0,0,0,0,2\n";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orvex-saved-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  batch_options saving;
  saving.save_dir = dir.string();
  const batch_result saved = run(rows, saving), not_saved = run(rows);
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(not_saved.status, 0) << not_saved.err;
  EXPECT_EQ(std::count(not_saved.out.begin(), not_saved.out.end(), '\n'), 8);
  EXPECT_EQ(saved.out, not_saved.out);
  std::filesystem::remove_all(dir);
}

}  // namespace

// The ages that count, at their edges. Head of household with one child, wages 20,000 and child
// care of 2,000: a child of 12 is a qualifying person of Form 2441 (25% of 2,000 = 500, under the
// tax of 1,526 on 10,150) and one of 13 is not; a child under 19, or of 19 (a full-time student
// under 24, as TAXSIM codes one), is a qualifying child of Schedule EIC (1,324 less 12.57% of
// 8,160 = 298.29, 298) and one of 20 is not.
TEST(CliBatch, TheAgesThatCountAtTheirEdges) {
  batch_result r =
      run("taxsimid,year,mstat,depx,age1,pwages,childcare,idtl\n"
          "1,1992,1,1,12,20000,2000,2\n"
          "2,1992,1,1,13,20000,2000,2\n"
          "3,1992,1,1,19,20000,2000,2\n"
          "4,1992,1,1,20,20000,2000,2\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> names;
  for (std::istringstream h(line); std::getline(h, names.emplace_back(), ',');) {
  }
  const auto at = [&](const char* name) {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  };
  std::string care_and_credit;
  while (std::getline(lines, line)) {
    std::vector<std::string> values;
    for (std::istringstream v(line); std::getline(v, values.emplace_back(), ',');) {
    }
    care_and_credit += values[0] + ',' + values[at("v24")] + ',' + values[at("v25")] + '\n';
  }
  EXPECT_EQ(care_and_credit,
            "1,500.00,298.00\n"
            "2,0.00,298.00\n"
            "3,0.00,298.00\n"
            "4,0.00,0.00\n");
}
