// TAXSIM 35 batches: rows of every filing status, with and without dependants' ages, with and
// without the earned income credit, itemizing and not, whose figures were worked out by hand;
// every refusal; the returns a batch saves; and a million rows in constant memory.
#include "cli/taxsim.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

#include "record/taxrec.h"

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
  batch_result r = run(input);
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
      r.out,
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
      //   15,000: basic 1,235.22 - 0.1236 x 3,775 = 769, extra 222: credit 991; 429 - 991.
      "1992,8,0,1,2,15000,0,0,0\n"
      // 9 joint, wages 20,000, unemployment 3,000 + 1,000, a short-term loss of 10,000 of which
      //   3,000 counts: income 21,000, taxable 21,000 - 6,000 - 4,600 = 10,400, midpoint
      //   10,425 x 15% = 1,563.75, 1,564.
      "1992,9,0,2,0,20000,3000,1000,-10000\n";
  batch_result r = run(input);
  EXPECT_EQ(r.status, 0) << r.err;
  // 8: $100 more is taxed at 15% and takes 16 from the credit (12 + 4): 31%.
  EXPECT_EQ(r.out, std::string(plain_header) +
                       "8,1992,0,-562,0,2295,31.00,0,15.30,1148\n"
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
  EXPECT_EQ(r.out, std::string(plain_header) +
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
  EXPECT_EQ(r.out, std::string(plain_header) + "41,1992,0,3967,0,4592,28.00,0,15.30,2296\n");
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
                          i % 2 ? 1 : 2, i % 3, i % 25, 5000 + i % 90000, i % 700,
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

}  // namespace
