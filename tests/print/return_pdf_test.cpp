// The return as a PDF, read back as a reader would: pdftotext -layout gives each line of each
// page as text, pdftoppm renders the first page for the golden image, qpdf and pdffonts check
// the file. Returns are built slot by slot; figures in the tables are worked out by hand.
#include "print/return_pdf.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/other_forms.h"
#include "forms/forms.h"
#include "forms/page_table.h"
#include "record/taxrec.h"
#include "schedules/schedules.h"
#include "support/test_session.h"

namespace {

std::string run_output(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class ReturnPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record_reset(ses);
    calc_reset(ses);
    copied_lines_reset(ses);
    char pattern[] = "/tmp/orvex_pdf_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    pdf_release_fonts();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  // The return brought up to date, as a PDF file in the test's directory.
  std::string write_pdf(const std::string& name, paper_size paper = paper_size::letter) {
    update_return(ses);
    const std::string path = dir_ + "/" + name;
    pdf_options options;
    options.paper = paper;
    options.creation_date = pdf_fixed_date;
    EXPECT_EQ(save_return_pdf(ses, "", path.c_str(), options), disk_ok);
    return path;
  }
  // Each page's lines as pdftotext -layout reads them.
  static std::vector<std::vector<std::string>> pages_of(const std::string& pdf) {
    const std::string text = run_output("pdftotext -layout '" + pdf + "' - 2>&1");
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (char c : text) {
      if (c == '\f') {
        if (!line.empty()) pages.back().push_back(line);
        line.clear();
        pages.emplace_back();
      } else if (c == '\n') {
        pages.back().push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
  }

  std::string dir_;
};

void set(slot_ref s, std::string_view text) {
  slot_set(s, text);
}
void mark(slot_ref s) {
  slot_set(s, "X");
}

// Runs of blanks as one blank, so that a label and its entry are compared whatever room
// pdftotext puts between them.
std::string squeezed(std::string_view t) {
  std::string out;
  for (char c : t) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A label as paper shows its words: dot leaders and the brackets the screen draws a box with
// are no text on paper.
std::string paper_words(std::string_view label) {
  std::string out;
  for (size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '.' && i + 1 < label.size() && label[i + 1] == '.') {
      while (i < label.size() && label[i] == '.') ++i;
      out += ' ';
      --i;
      continue;
    }
    if (label[i] == '[' || label[i] == ']') {
      out += ' ';
      continue;
    }
    out += label[i];
  }
  return squeezed(std::string_view(out).substr(std::min(out.find_first_not_of(' '), out.size())));
}

// A figure of the computation: a display text of the figures or of the other forms' figures.
bool is_figure(const fielddef& f) {
  return f.text.source == text_source::figures || f.text.source == text_source::form_figures;
}

// How an entry reads on paper: amounts in dollars with thousands separated and 00 cents, a
// marked box as X, other text as it is.
std::string paper_value(const fielddef& f) {
  char* data = field_text(ses, f.text);
  std::string t = squeezed(bounded_text(data, static_cast<size_t>(f.size)));
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  if (t.empty()) return t;
  const bool amount = is_amount_field(ses, data) ||
                      (is_figure(f) && f.text != form_text(&other_forms_state::care_rate_text));
  if (is_box_field(ses, data)) return (t == "X" || t == "x") ? "X" : t;
  if (!amount || t.find_first_not_of("-0123456789") != std::string::npos) return t;
  const bool negative = t[0] == '-';
  const std::string digits = negative ? t.substr(1) : t;
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return (negative ? "-" : "") + grouped + " 00";
}

// Whether a line of the pages holds `label` and, after it, `value`.
bool on_line_of_label(const std::vector<std::vector<std::string>>& pages, const std::string& label,
                      const std::string& value) {
  for (const auto& page : pages) {
    for (const std::string& raw : page) {
      const std::string line = squeezed(raw);
      const size_t at = line.find(label);
      if (at != std::string::npos && line.find(value, at + label.size()) != std::string::npos)
        return true;
    }
  }
  return false;
}

// The label an entry stands beside on paper: its own words, or when it has none those of the
// nearest descriptor to its left on the same screen row.
std::string label_for(const fielddef* page, const fielddef& f) {
  std::string own = paper_words(f.label);
  if (!own.empty()) return own;
  const fielddef* best = nullptr;
  for (const fielddef* g = page; g->column != 0; ++g) {
    if (g->row == f.row && g->column < f.column && !paper_words(g->label).empty() &&
        (best == nullptr || g->column > best->column))
      best = g;
  }
  return best ? paper_words(best->label) : "";
}

// Every entry of the record and every figure on the given form's pages that is not empty stands
// on the line of its label in the PDF.
void expect_every_entry_on_its_line(const std::vector<std::vector<std::string>>& pages,
                                    fielddef* const* form_pages, int page_count) {
  for (int p = 0; p < page_count; ++p) {
    for (const fielddef* f = form_pages[p]; f->column != 0; ++f) {
      if (!is_selectable(*f) || f->text == label_only()) continue;
      const bool in_record = f->text.source == text_source::record;
      if (!in_record && !is_figure(*f)) continue;  // the worksheets' suppression marks
      const std::string value = paper_value(*f);
      if (value.empty()) continue;
      const std::string label = label_for(form_pages[p], *f);
      EXPECT_TRUE(on_line_of_label(pages, label, value))
          << "\"" << value << "\" is not on the line of \"" << label << "\" (page " << p + 1
          << ", row " << f->row << ")";
    }
  }
}

// The form each page belongs to, read from its heading (a form's first page) or from its
// footer, "<form> (1992)".
std::vector<std::string> forms_of_pages(const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::string> names;
  for (const auto& page : pages) {
    std::string footer;
    for (auto it = page.rbegin(); it != page.rend() && footer.empty(); ++it) footer = squeezed(*it);
    const size_t end = footer.find(" (1992)");
    names.push_back(end == std::string::npos ? footer : footer.substr(0, end));
  }
  return names;
}

enum status_box { single, joint, separate, head, widow };

struct pdf_case {
  const char* name;
  status_box status;
  std::vector<std::pair<slot_ref, const char*>> entries;
  // The form of each page, in order.
  std::vector<std::string> pages;
  // Hand-worked figures: a label as paper shows it, and what stands after it on its line.
  std::vector<std::pair<std::string, std::string>> figures;
};

void PrintTo(const pdf_case& c, std::ostream* os) {
  *os << c.name;
}

void fill(const pdf_case& c) {
  const slot_ref status_slots[] = {slots::f1040_status_single, slots::f1040_status_joint,
                                   slots::f1040_status_separate, slots::f1040_status_head,
                                   slots::f1040_status_widow};
  mark(status_slots[c.status]);
  mark(slots::f1040_exempt_self);
  set(slots::f1040_first_name, "Pat Q");
  set(slots::f1040_last_name, "Example");
  set(slots::f1040_ssn, "123-45-6789");
  set(slots::f1040_home_address, "12 Elm Street");
  set(slots::f1040_city_state_zip, "Springfield, IL 62701");
  for (const auto& [slot, text] : c.entries) set(slot, text);
}

using namespace slots;

const std::vector<pdf_case> pdf_cases = {
    // Single, standard deduction, no schedule: 30,010 - 3,600 - 2,300 = 24,110; the tax on the
    // table's midpoint 24,125 is 3,217.50 + 2,675 x 28% = 3,966.50, 3,967; 4,000 withheld.
    {"single_standard",
     single,
     {{f1040_wages, "     30010"}, {f1040_withheld, "      4000"}},
     {"Form 1040", "Form 1040", "Tax Report"},
     {{"7 Wages, salaries, tips, etc", "30,010 00"},
      {"43 Federal income tax withheld", "4,000 00"},
      {"YOU HAVE A REFUND DUE YOU FOR", "33 00"},
      {"Taxable Income", "24,110 00"},
      {"INCOME TAX", "3,967 00"},
      {"Your Standard Deduction", "3,600 00"},
      {"First name & initial", "Pat Q"},
      {"X Single", ""}}},
    // Joint, itemized, Schedules A and B: 40,000 + 1,000 interest + 2,000 of the IRA
    // distribution = 43,000; medical 5,000 - 7.5% of 43,000 (3,225) = 1,775, + 3,000 taxes +
    // 4,000 interest = 8,775; two exemptions 4,600; taxable 29,625, tax 15% of 29,625 =
    // 4,443.75, 4,444; 5,000 withheld, 556 refunded.
    {"joint_itemized_a_b",
     joint,
     {{f1040_exempt_spouse, "X"},
      {f1040_spouse_first_name, "Sam"},
      {f1040_spouse_last_name, "Example"},
      {f1040_spouse_ssn, "987-65-4321"},
      {f1040_wages, "     40000"},
      {f1040_ira_distributions, "      3000"},
      {f1040_ira_taxable, "      2000"},
      {f1040_withheld, "      5000"},
      {schb_interest1_name, "First Bank"},
      {schb_interest1_amount, "      1000"},
      {scha_medical, "      5000"},
      {scha_state_local_tax, "      3000"},
      {scha_mortgage_interest, "      4000"}},
     {"Form 1040", "Form 1040", "Schedule A (Form 1040)", "Schedule B (Form 1040)", "Tax Report"},
     {{"8a Taxable interest income", "1,000 00"},
      {"16a Total IRA distributions", "3,000 00 16b Taxable amount 2,000 00"},
      {"Medical and dental expenses", "5,000 00"},
      {"Name First Bank", "Amt 1,000 00"},
      {"Allowable medical", "1,775 00"},
      {"Total Itemized Deductions", "8,775 00"},
      {"Taxable Income", "29,625 00"},
      {"INCOME TAX", "4,444 00"},
      {"REFUND DUE", "556 00"},
      {"X Married filing jointly", ""},
      {"b X Spouse", ""}}},
    // Separate, standard: 20,000 - 3,000 - 2,300 = 14,700; 15% of 14,725 = 2,208.75, 2,209;
    // 2,000 withheld leaves 209 owed.
    {"separate_standard",
     separate,
     {{f1040_separate_spouse_name, "Lee Example"},
      {f1040_wages, "     20000"},
      {f1040_withheld, "      2000"}},
     {"Form 1040", "Form 1040", "Tax Report"},
     {{"Married, filing separate - Spouse name (SS # above)", "Lee Example"},
      {"YOU OWE ADDITIONAL TAXES OF", "209 00"},
      {"Your Standard Deduction", "3,000 00"},
      {"AMOUNT OWED", "209 00"}}},
    // Head of household with a qualifying child on Schedule EIC: 12,000 - 5,250 - 4,600 =
    // 2,150; 15% of 2,162.50 = 324.38, 324. The credit itself is the schedule's.
    {"head_eic",
     head,
     {{f1040_head_child_name, "Robin"},
      {f1040_children_home, "1"},
      {f1040_dep1_name, "Robin Example"},
      {f1040_dep1_relation, "Son"},
      {f1040_dep1_months, "12"},
      {f1040_wages, "     12000"},
      {f1040_withheld, "       500"},
      {eic_child1_name1, "Robin"},
      {eic_child1_name2, "Example"},
      {eic_child1_birth_year, "1985"},
      {eic_child1_relationship, "Son"},
      {eic_child1_months, "12"}},
     {"Form 1040", "Form 1040", "Schedule EIC (Form 1040)", "Schedule EIC (Form 1040)",
      "Tax Report"},
     {{"Head of household: name of child if not dependent", "Robin"},
      {"Your Standard Deduction", "5,250 00"},
      {"Taxable Income", "2,150 00"},
      {"INCOME TAX", "324 00"},
      {"4", "12,000 00"}}},
    // Qualifying widow(er) with the IRA worksheet: 30,000 - 2,000 IRA = 28,000 - 6,000 - 2,300
    // = 19,700; 15% of 19,725 = 2,958.75, 2,959. Not covered by a plan, earned 30,000: 2,000.
    {"widow_ira_worksheet",
     widow,
     {{f1040_widow_year, "91"},
      {f1040_wages, "     30000"},
      {f1040_ira_deduction, "      2000"},
      {wks_ira_under_70, "Y"},
      {wks_ira_covered_by_plan, "N"},
      {wks_ira_earned_income, "     30000"}},
     {"Form 1040", "Form 1040", "Worksheet", "Tax Report"},
     {{"Qualifying widow(er) - year spouse died 19", "91"},
      {"23a Your IRA deduction", "2,000 00"},
      {"YOUR MAXIMUM DEDUCTIBLE IRA CONTRIBUTION", "2,000 00"},
      {"Your compensation from your 1040 entries is", "30,000 00"},
      {"Adjusted Gross Income", "28,000 00"},
      {"INCOME TAX", "2,959 00"}}},
    // Single with dividends on Schedule B only: 25,000 + 600 - 3,600 - 2,300 = 19,700.
    {"single_schedule_b",
     single,
     {{f1040_wages, "     25000"},
      {schb_dividend1_name, "Acme Corp"},
      {schb_dividend1_amount, "       600"}},
     {"Form 1040", "Form 1040", "Schedule B (Form 1040)", "Tax Report"},
     {{"9 Dividend income", "600 00"},
      {"Name Acme Corp", "Amt 600 00"},
      {"Taxable Dividend Income", "600 00"},
      {"INCOME TAX", "2,959 00"}}},
};

class PdfCases : public ReturnPdfTest, public ::testing::WithParamInterface<pdf_case> {};

TEST_P(PdfCases, EveryEntryAndFigureStandsOnTheLineOfItsLabelOnTheFormsTheReturnHolds) {
  const pdf_case& c = GetParam();
  fill(c);
  const auto pages = pages_of(write_pdf(std::string(c.name) + ".pdf"));
  EXPECT_EQ(forms_of_pages(pages), c.pages);
  for (const auto& [label, value] : c.figures)
    EXPECT_TRUE(on_line_of_label(pages, label, value)) << label << " / " << value;
  expect_every_entry_on_its_line(pages, form1040_pages, form1040_page_count);
  for (const form_def* form : {&schedule_a, &schedule_b, &schedule_eic, &ira_worksheet}) {
    bool printed = false;
    for (const std::string& p : c.pages)
      printed |= (form == &schedule_a && p == "Schedule A (Form 1040)") ||
                 (form == &schedule_b && p == "Schedule B (Form 1040)") ||
                 (form == &schedule_eic && p == "Schedule EIC (Form 1040)") ||
                 (form == &ira_worksheet && p == "Worksheet");
    if (printed) expect_every_entry_on_its_line(pages, form->pages, form->page_count);
  }
}

INSTANTIATE_TEST_SUITE_P(Returns, PdfCases, ::testing::ValuesIn(pdf_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The credit Schedule EIC works out is the one line 45 of the 1040 shows.
TEST_F(ReturnPdfTest, ScheduleEicLine20IsLine45) {
  fill(pdf_cases[3]);
  const auto pages = pages_of(write_pdf("eic.pdf"));
  const std::string credit = paper_value(fielddef{1, 1, "", calc_text(&calc_state::calc_eic_line20),
                                                  10, 0, 0, 0, 0, amount_field_size, page_none});
  ASSERT_NE(credit, "0 00");
  EXPECT_TRUE(on_line_of_label(pages, "45 Earned income credit", credit));
  EXPECT_TRUE(on_line_of_label(pages, "TOTAL EARNED INCOME CREDIT", credit));
}

// Schedule EIC names the credit in force, though no screen of it was ever opened in the session:
// 1992 law's year and limits by default, the 1991 schedule's under --eic 1991; the report's
// page says which credit it is, and the credit is the one of that law.
TEST_F(ReturnPdfTest, ScheduleEicNamesTheCreditInForceWithoutBeingOpened) {
  struct law_case {
    eic_law credit;
    std::vector<std::string> words;
  };
  const law_case cases[] = {
      {eic_law::year_1992,
       {"EARNED INCOME CREDIT 1992 * 43", "LESS than $22,370", "Is line 9 $11,840 or more?",
        "was born in 1992", "EXTRA CREDIT FOR CHILD BORN IN 1992",
        "Earned income credit: 1992 law"}},
      {eic_law::schedule,
       {"EARNED INCOME CREDIT 1991 * 43", "LESS than $21,250", "Is line 9 $11,250 or more?",
        "was born in 1991", "EXTRA CREDIT FOR CHILD BORN IN 1991",
        "Earned income credit: 1991 schedule"}},
  };
  struct law_back {
    ~law_back() { eic_rules = eic_law::year_1992; }
  } back;
  for (const law_case& c : cases) {
    SCOPED_TRACE(eic_law_name(c.credit));
    SetUp();
    eic_rules = c.credit;
    mark(slots::f1040_status_head);
    set(slots::f1040_wages, "11000");
    set(slots::eic_child1_name1, "ANN");
    set(slots::eic_child1_birth_year, "1991");
    std::string text;
    for (const auto& page : pages_of(write_pdf("eic.pdf")))
      for (const std::string& line : page) text += squeezed(line) + "\n";
    for (const std::string& w : c.words) EXPECT_NE(text.find(w), std::string::npos) << w;
    // A head of household with a child born in 1991 and 11,000 of wages: 1,324 under 1992 law
    // (17.6% of 11,000 held at the ceiling); 1,192 + 357 for a child born in 1991 under the
    // schedule.
    const char* credit = c.credit == eic_law::year_1992 ? "1,324 00" : "1,549 00";
    EXPECT_TRUE(on_line_of_label(pages_of(dir_ + "/eic.pdf"), "45 Earned income credit", credit));
    TearDown();
  }
}

// The forms behind lines 28, 29 and 36 and the worksheets the field checks open print when
// they hold anything of their own: business income of 10,000 gives Schedule SE's tax, 92.35%
// of it at 15.3%, 1,412.96, 1,413; two children and 3,000 of care on a joint return of
// 40,000 give Form 2441's 20%, 600. Form 6251 holds nothing and is left out.
TEST_F(ReturnPdfTest, TheFormsBehindLinesAndTheWorksheetsPrintWhenTheyHoldAnything) {
  fill(pdf_cases[1]);
  set(f1040_business_income, "     10000");
  set(wks_sehi_premiums, "      1200");
  set(f2441_qualifying_persons, "2");
  set(f2441_expenses, "      3000");
  set(f2441_earned_income_you, "     25000");
  set(f2441_earned_income_spouse, "     15000");
  const auto pages = pages_of(write_pdf("forms.pdf"));
  EXPECT_EQ(forms_of_pages(pages),
            (std::vector<std::string>{"Form 1040", "Form 1040", "Schedule A (Form 1040)",
                                      "Schedule B (Form 1040)", "Schedule SE (Form 1040)",
                                      "Form 2441", "Worksheet", "Tax Report"}));
  EXPECT_TRUE(on_line_of_label(pages, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS", "1,200 00"));
  EXPECT_TRUE(on_line_of_label(pages, "5 Self-employment tax, to line 28", "1,413 00"));
  EXPECT_TRUE(on_line_of_label(pages, "28 Self-employment tax", "1,413 00"));
  EXPECT_TRUE(
      on_line_of_label(pages, "10 Credit, the smaller of lines 8 and 9, to line 36", "600 00"));
  EXPECT_TRUE(on_line_of_label(pages, "36 Child and dependent care credit", "600 00"));
  EXPECT_TRUE(on_line_of_label(pages, "7 Percent", "20"));
  EXPECT_FALSE(on_line_of_label(pages, "7 Percent", "20 00"));
  for (const form_def* form : {&sehi_worksheet, &schedule_se, &form_2441})
    expect_every_entry_on_its_line(pages, form->pages, form->page_count);
}

// Amounts the program cannot show as figures keep their asterisks on paper; text in an amount
// that is not a whole number (a return written by another program) stands as it is.
TEST_F(ReturnPdfTest, AsterisksAndUnnormalisedAmountsStandAsTheyAre) {
  fill(pdf_cases[0]);
  set(f1040_wages, "3000000000");
  set(f1040_alimony_received, "12.50");
  const auto pages = pages_of(write_pdf("odd.pdf"));
  EXPECT_TRUE(on_line_of_label(pages, "Taxable Income", "**********"));
  EXPECT_TRUE(on_line_of_label(pages, "7 Wages, salaries, tips, etc", "3,000,000,000 00"));
  EXPECT_TRUE(on_line_of_label(pages, "11 Alimony received", "12.50"));
}

TEST_F(ReturnPdfTest, ValidWithEveryFontEmbeddedAndTheSameBytesEveryTime) {
  fill(pdf_cases[1]);
  const std::string first = write_pdf("first.pdf");
  // The fonts let go between two PDFs (as the program does after each) are loaded again.
  pdf_release_fonts();
  const std::string second = write_pdf("second.pdf");
  EXPECT_EQ(std::system(("qpdf --check '" + first + "' >/dev/null").c_str()), 0);
  const std::string fonts = run_output("pdffonts '" + first + "'");
  std::istringstream lines(fonts);
  std::string line;
  int font_count = 0;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;  // the two heading lines
    ++font_count;
    // name, type..., then the columns emb sub uni: every font embedded and given a ToUnicode
    // map, so that the text can be searched and copied.
    EXPECT_NE(line.find(" yes yes yes "), std::string::npos) << line;
  }
  EXPECT_GE(font_count, 2) << fonts;
  EXPECT_EQ(run_output("cmp '" + first + "' '" + second + "' 2>&1"), "");
  const std::string info = run_output("pdfinfo '" + first + "'");
  EXPECT_NE(info.find("CreationDate:    Thu Apr 15 00:00:00 1993 UTC"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
  const std::string a4 = run_output("pdfinfo '" + write_pdf("a4.pdf", paper_size::a4) + "'");
  EXPECT_NE(a4.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << a4;
}

TEST(PdfCreationDate, FromSourceDateEpochElseTheFixedDate) {
  const std::pair<const char*, std::string> cases[] = {
      {nullptr, "1993-04-15T00:00:00"},
      {"", "1993-04-15T00:00:00"},
      {"0", "1970-01-01T00:00:00"},
      {"1700000000", "2023-11-14T22:13:20"},
      {"12abc", "1993-04-15T00:00:00"},
      {"-5", "1993-04-15T00:00:00"},
      {"99999999999999999999", "1993-04-15T00:00:00"},
  };
  for (const auto& [epoch, date] : cases)
    EXPECT_EQ(pdf_creation_date(epoch), date) << (epoch ? epoch : "(unset)");
}

// The first page of the 1040, rendered, against its golden image. Small differences of
// anti-aliasing are tolerated; a page that differs in more than a few pixels fails, and the
// rendered page is written beside the golden one as form1040_page1.actual.png.
TEST_F(ReturnPdfTest, FirstPageMatchesTheGoldenImage) {
  fill(pdf_cases[1]);
  const std::string pdf = write_pdf("golden.pdf");
  const std::string png_base = dir_ + "/page";
  ASSERT_EQ(
      std::system(
          ("pdftoppm -r 60 -png -f 1 -l 1 -singlefile '" + pdf + "' '" + png_base + "'").c_str()),
      0);
  const std::string golden = std::string(ORVEX_TEST_DATA) + "/print/golden/form1040_page1.png";
  const std::string actual_copy =
      std::string(ORVEX_TEST_DATA) + "/print/golden/form1040_page1.actual.png";
  cairo_surface_t* want = cairo_image_surface_create_from_png(golden.c_str());
  cairo_surface_t* got = cairo_image_surface_create_from_png((png_base + ".png").c_str());
  ASSERT_EQ(cairo_surface_status(got), CAIRO_STATUS_SUCCESS);
  bool same = cairo_surface_status(want) == CAIRO_STATUS_SUCCESS &&
              cairo_image_surface_get_width(want) == cairo_image_surface_get_width(got) &&
              cairo_image_surface_get_height(want) == cairo_image_surface_get_height(got) &&
              cairo_image_surface_get_format(want) == cairo_image_surface_get_format(got);
  long differing = 0, pixels = 0;
  if (same) {
    const int w = cairo_image_surface_get_width(got), h = cairo_image_surface_get_height(got);
    const int stride = cairo_image_surface_get_stride(got);
    const unsigned char* a = cairo_image_surface_get_data(want);
    const unsigned char* b = cairo_image_surface_get_data(got);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        ++pixels;
        for (int k = 0; k < 4; ++k) {
          if (std::abs(a[y * stride + x * 4 + k] - b[y * stride + x * 4 + k]) > 64) {
            ++differing;
            break;
          }
        }
      }
    }
    same = differing * 1000 <= pixels;  // at most 0.1% of the pixels
  }
  if (!same) cairo_surface_write_to_png(got, actual_copy.c_str());
  EXPECT_TRUE(same) << differing << " of " << pixels << " pixels differ; the page as rendered is "
                    << actual_copy;
  cairo_surface_destroy(want);
  cairo_surface_destroy(got);
}

}  // namespace
