// The return as a PDF, read back as a reader would: pdftotext -layout gives each line of each
// page as text, pdftoppm renders the first page for the golden image, qpdf and pdffonts check
// the file. Returns are built slot by slot; figures in the tables are worked out by hand.
#include "print/return_pdf.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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
#include "layouts/page_table.h"
#include "layouts/paper_forms.h"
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
std::string paper_value(const fielddef& f, std::string_view shown = {}) {
  char* data = field_text(ses, f.text);
  std::string t = squeezed(shown.data() ? shown : bounded_text(data, static_cast<size_t>(f.size)));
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

// The 1040's and the paper schedules' figures as the 1992 forms show them: a squeezed line of
// pdftotext that holds the line's box number and its amount, "23 43,000 00", and at the right
// of a pair of lines the second box's.
bool on_numbered_box(const std::vector<std::vector<std::string>>& pages, const std::string& number,
                     const std::string& amount) {
  const std::string box = " " + number + " " + amount;
  for (const auto& page : pages)
    for (const std::string& raw : page) {
      const std::string line = " " + squeezed(raw) + " ";
      for (size_t at = line.find(box); at != std::string::npos; at = line.find(box, at + 1))
        if (line[at + box.size()] == ' ') return true;
    }
  return false;
}

// Every amount a paper form's rows give stands at its box number, as the tables of layouts/
// fill it from the return and its figures.
void expect_paper_amounts(const std::vector<std::vector<std::string>>& pages,
                          const paper_form& form) {
  const paper_source src{ses.rec, ses.calc, ses.other_forms};
  for (const auto& page : form.pages)
    for (const paper_row& r : page) {
      const std::pair<const char*, const paper_amount*> boxes[] = {{r.inner_number, &r.inner},
                                                                   {r.main_number, &r.main}};
      for (const auto& [number, amount] : boxes) {
        if (number == nullptr) continue;
        const std::string text = paper_amount_text(*amount, src);
        if (squeezed(text).empty() || squeezed(text) == " ") continue;
        const std::string shown =
            paper_value(fielddef{1, 1, "", calc_text(&calc_state::calc_agi), 10, 0, 0, 0, 0,
                                 amount_field_size, page_none},
                        text);
        EXPECT_TRUE(on_numbered_box(pages, number, shown))
            << form.name << " line " << number << ": \"" << shown << "\" is not in its box";
      }
    }
}

// The whole-number parts of the line numbers that begin the lines of the 1040's two pages, from
// the filing status on: each of 1 to 65 once, in the form's order.
std::vector<int> line_numbers_of_1040(const std::vector<std::vector<std::string>>& pages) {
  std::vector<int> numbers;
  bool begun = false;
  for (size_t p = 0; p < 2 && p < pages.size(); ++p)
    for (const std::string& raw : pages[p]) {
      const std::string line =
          squeezed(raw.substr(std::min(raw.find_first_not_of(' '), raw.size())));
      if (line == "Filing Status") begun = true;
      if (!begun || line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
      size_t digits = 0;
      while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])))
        ++digits;
      const bool letter = digits < line.size() && line[digits] >= 'a' && line[digits] <= 'e';
      const size_t after = digits + (letter ? 1 : 0);
      if (after < line.size() && line[after] != ' ') continue;  // an amount or a date
      numbers.push_back(std::stoi(line.substr(0, digits)));
    }
  return numbers;
}

// Words of the screens that must never reach paper.
void expect_no_screen_instruction(const std::vector<std::vector<std::string>>& pages) {
  for (const auto& page : pages)
    for (const std::string& line : page) {
      EXPECT_FALSE(is_screen_instruction(line)) << line;
      for (const char* words : {"press F", "F2", "CONTINUED ON NEXT", "<<", "ESC"})
        EXPECT_EQ(line.find(words), std::string::npos) << line;
    }
}

const std::vector<pdf_case> pdf_cases = {
    // Single, standard deduction, no schedule: 30,010 - 3,600 - 2,300 = 24,110; the tax on the
    // table's midpoint 24,125 is 3,217.50 + 2,675 x 28% = 3,966.50, 3,967; 4,000 withheld.
    {"single_standard",
     single,
     {{f1040_wages, "     30010"}, {f1040_withheld, "      4000"}},
     {"Form 1040", "Form 1040", "Tax Report"},
     {{"7", "30,010 00"},
      {"23", "30,010 00"},
      {"31", "30,010 00"},
      {"34", "3,600 00"},
      {"35", "26,410 00"},
      {"36", "2,300 00"},
      {"37", "24,110 00"},
      {"38", "3,967 00"},
      {"40", "3,967 00"},
      {"45", "0 00"},
      {"46", "3,967 00"},
      {"53", "3,967 00"},
      {"54", "4,000 00"},
      {"60", "4,000 00"},
      {"61", "33 00"},
      {"62", "33 00"},
      {"64", "0 00"}}},
    // Joint, itemized, Schedules A and B: 40,000 + 1,000 interest + 2,000 of the IRA
    // distribution = 43,000; medical 5,000 - 7.5% of 43,000 (3,225) = 1,775, + 3,000 taxes +
    // 4,000 interest = 8,775; two exemptions 4,600; taxable 29,625, tax 15% of 29,625 =
    // 4,443.75, 4,444; 5,000 withheld, 556 refunded. Schedule A's 2% floor is 860.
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
     {{"8a", "1,000 00"},
      {"16b", "2,000 00"},
      {"23", "43,000 00"},
      {"31", "43,000 00"},
      {"34", "8,775 00"},
      {"36", "4,600 00"},
      {"37", "29,625 00"},
      {"38", "4,444 00"},
      {"53", "4,444 00"},
      {"60", "5,000 00"},
      {"61", "556 00"},
      {"62", "556 00"},
      // Schedule A's totals per section, the floors and the total carried to line 34.
      {"3", "3,225 00"},
      {"4", "1,775 00"},
      {"8", "3,000 00"},
      {"12", "4,000 00"},
      {"22", "860 00"},
      {"26", "8,775 00"},
      // Schedule B: the total of line 2 and line 4 carried to line 8a.
      {"2", "1,000 00"},
      {"4", "1,000 00"}}},
    // Separate, standard: 20,000 - 3,000 - 2,300 = 14,700; 15% of 14,725 = 2,208.75, 2,209;
    // 2,000 withheld leaves 209 owed.
    {"separate_standard",
     separate,
     {{f1040_separate_spouse_name, "Lee Example"},
      {f1040_wages, "     20000"},
      {f1040_withheld, "      2000"}},
     {"Form 1040", "Form 1040", "Tax Report"},
     {{"34", "3,000 00"},
      {"37", "14,700 00"},
      {"38", "2,209 00"},
      {"61", "0 00"},
      {"64", "209 00"}}},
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
     {{"34", "5,250 00"}, {"37", "2,150 00"}, {"38", "324 00"}, {"46", "324 00"}}},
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
     {{"24a", "2,000 00"},
      {"30", "2,000 00"},
      {"31", "28,000 00"},
      {"37", "19,700 00"},
      {"38", "2,959 00"}}},
    // Single with dividends on Schedule B only: 25,000 + 600 - 3,600 - 2,300 = 19,700.
    {"single_schedule_b",
     single,
     {{f1040_wages, "     25000"},
      {schb_dividend1_name, "Acme Corp"},
      {schb_dividend1_amount, "       600"}},
     {"Form 1040", "Form 1040", "Schedule B (Form 1040)", "Tax Report"},
     {{"9", "600 00"}, {"6", "600 00"}, {"10", "600 00"}, {"23", "25,600 00"}, {"38", "2,959 00"}}},
};

class PdfCases : public ReturnPdfTest, public ::testing::WithParamInterface<pdf_case> {};

TEST_P(PdfCases, The1040InTheFormsLinesAndEachFormTheReturnHolds) {
  const pdf_case& c = GetParam();
  fill(c);
  const auto pages = pages_of(write_pdf(std::string(c.name) + ".pdf"));
  EXPECT_EQ(forms_of_pages(pages), c.pages);
  std::vector<int> one_to_65(65);
  for (int i = 0; i < 65; ++i) one_to_65[i] = i + 1;
  EXPECT_EQ(line_numbers_of_1040(pages), one_to_65);
  for (const auto& [number, value] : c.figures)
    EXPECT_TRUE(on_numbered_box(pages, number, value)) << "line " << number << " / " << value;
  expect_paper_amounts(pages, form1040_paper);
  for (const std::string& p : c.pages) {
    if (p == "Schedule A (Form 1040)") expect_paper_amounts(pages, schedule_a_paper);
    if (p == "Schedule B (Form 1040)") expect_paper_amounts(pages, schedule_b_paper);
  }
  for (const form_def* form : {&schedule_eic, &ira_worksheet}) {
    bool printed = false;
    for (const std::string& p : c.pages)
      printed |= (form == &schedule_eic && p == "Schedule EIC (Form 1040)") ||
                 (form == &ira_worksheet && p == "Worksheet");
    if (printed) expect_every_entry_on_its_line(pages, form->pages, form->page_count);
  }
  expect_no_screen_instruction(pages);
}

INSTANTIATE_TEST_SUITE_P(Returns, PdfCases, ::testing::ValuesIn(pdf_cases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The label, the filing status, the dependants and the boxes stand on the 1040 as entered.
TEST_F(ReturnPdfTest, TheLabelStatusAndDependantsAreOnTheForm) {
  fill(pdf_cases[3]);
  set(f1040_occupation, "Nurse");
  const auto pages = pages_of(write_pdf("label.pdf"));
  EXPECT_TRUE(on_line_of_label(pages, "Pat Q", "Example"));
  EXPECT_TRUE(on_line_of_label(pages, "4 X Head of household", "Robin"));
  EXPECT_TRUE(on_line_of_label(pages, "Robin Example", "Son 12"));
  EXPECT_TRUE(on_line_of_label(pages, "lived with you", "1"));
  EXPECT_TRUE(on_line_of_label(pages, "Add numbers entered on lines above", "2"));
  EXPECT_TRUE(on_line_of_label(pages, "Nurse", ""));
}

// The credit Schedule EIC works out is the one line 56 of the 1040 shows.
TEST_F(ReturnPdfTest, ScheduleEicLine20IsLine56) {
  fill(pdf_cases[3]);
  const auto pages = pages_of(write_pdf("eic.pdf"));
  const std::string credit = paper_value(fielddef{1, 1, "", calc_text(&calc_state::calc_eic_line20),
                                                  10, 0, 0, 0, 0, amount_field_size, page_none});
  ASSERT_NE(credit, "0 00");
  EXPECT_TRUE(on_numbered_box(pages, "56", credit));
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
    EXPECT_TRUE(on_numbered_box(pages_of(dir_ + "/eic.pdf"), "56", credit));
    TearDown();
  }
}

// A self-employed couple with child care: business income of 10,000 for you and 4,000 for
// your spouse gives each a Schedule SE: 92.35% of 6,000 (9,235 less... see below) at 15.3%.
// You: 6,000 x 92.35% = 5,541, x 15.3% = 847.77, 848; spouse: 4,000 x 92.35% = 3,694, x 15.3%
// = 565.18, 565; 1,413 on line 47 and 707 (half of 1,413, 706.5) on line 25. Two children and
// 3,000 of care on a joint return of 40,000 wages give Form 2441's 20%, 600, on line 41.
TEST_F(ReturnPdfTest, SelfEmployedAndChildCareReturnsPrintTheirForms) {
  fill(pdf_cases[1]);
  set(f1040_business_income, "     10000");
  set(sse_spouse_net_earnings, "      4000");
  set(wks_sehi_premiums, "      1200");
  set(f2441_qualifying_persons, "2");
  set(f2441_expenses, "      3000");
  set(f2441_earned_income_you, "     25000");
  set(f2441_earned_income_spouse, "     15000");
  const auto pages = pages_of(write_pdf("forms.pdf"));
  EXPECT_EQ(forms_of_pages(pages),
            (std::vector<std::string>{"Form 1040", "Form 1040", "Schedule A (Form 1040)",
                                      "Schedule B (Form 1040)", "Schedule SE (Form 1040)",
                                      "Schedule SE (Form 1040)", "Form 2441", "Worksheet",
                                      "Tax Report"}));
  EXPECT_TRUE(on_numbered_box(pages, "47", "1,413 00"));
  EXPECT_TRUE(on_numbered_box(pages, "25", "707 00"));
  EXPECT_TRUE(on_numbered_box(pages, "41", "600 00"));
  EXPECT_TRUE(on_numbered_box(pages, "45", "600 00"));
  // Each filer's Schedule SE, under the filer's own name.
  EXPECT_TRUE(on_line_of_label(pages, "Person with self-employment income: you Name Pat Q", ""));
  EXPECT_TRUE(
      on_line_of_label(pages, "Person with self-employment income: your spouse Name Sam", ""));
  EXPECT_TRUE(on_numbered_box(pages, "1", "6,000 00"));
  EXPECT_TRUE(on_numbered_box(pages, "4", "848 00"));
  EXPECT_TRUE(on_numbered_box(pages, "1", "4,000 00"));
  EXPECT_TRUE(on_numbered_box(pages, "4", "565 00"));
  EXPECT_TRUE(on_line_of_label(pages, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS", "1,200 00"));
  EXPECT_TRUE(
      on_line_of_label(pages, "10 Credit, the smaller of lines 8 and 9, to line 36", "600 00"));
  for (const paper_form* form : {&schedule_se_paper[0], &schedule_se_paper[1]})
    expect_paper_amounts(pages, *form);
  for (const form_def* form : {&sehi_worksheet, &form_2441})
    expect_every_entry_on_its_line(pages, form->pages, form->page_count);
  expect_no_screen_instruction(pages);
}

// A return with a minimum tax prints Form 6251, its tax on line 48: single, wages 100,000 and
// 150,000 of preference items.
TEST_F(ReturnPdfTest, AMinimumTaxPrintsForm6251AndLine48) {
  fill(pdf_cases[0]);
  set(f1040_wages, "    100000");
  set(f6251_other_adjustments, "    150000");
  const auto pages = pages_of(write_pdf("amt.pdf"));
  const std::vector<std::string> forms = forms_of_pages(pages);
  EXPECT_NE(std::find(forms.begin(), forms.end(), "Form 6251"), forms.end());
  other_forms_texts(ses.other_forms);
  const std::string amt = paper_value(fielddef{1, 1, "", form_text(&other_forms_state::amt_text),
                                               10, 0, 0, 0, 0, amount_field_size, page_none});
  ASSERT_NE(amt, "0 00");
  ASSERT_NE(amt, "");
  EXPECT_TRUE(on_numbered_box(pages, "48", amt));
  expect_every_entry_on_its_line(pages, form_6251.pages, form_6251.page_count);
  expect_no_screen_instruction(pages);
}

// A form whose only entry is an amount of 0 holds nothing and is left off paper; the same entry
// not 0 prints it.
TEST_F(ReturnPdfTest, AFormHoldingOnlyATypedZeroIsNotPrinted) {
  const struct {
    const char* what;
    slot_ref slot;
    const char* form;
  } cases[] = {
      {"Schedule A", scha_medical, "Schedule A (Form 1040)"},
      {"Schedule B", schb_dividend1_amount, "Schedule B (Form 1040)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* typed : {"         0", "       700"}) {
      SetUp();
      fill(pdf_cases[0]);
      set(c.slot, typed);
      const std::vector<std::string> forms = forms_of_pages(pages_of(write_pdf("zero.pdf")));
      const bool printed = std::find(forms.begin(), forms.end(), c.form) != forms.end();
      EXPECT_EQ(printed, std::string(typed) != "         0") << typed;
    }
  }
}

TEST_F(ReturnPdfTest, AsterisksAndUnnormalisedAmountsStandAsTheyAre) {
  // Wages and interest of 9,999,999,999 each: taxable income needs 11 digits.
  fill(pdf_cases[0]);
  set(f1040_wages, "9999999999");
  set(f1040_taxable_interest, "9999999999");
  set(f1040_alimony_received, "12.50");
  const auto pages = pages_of(write_pdf("odd.pdf"));
  EXPECT_TRUE(on_line_of_label(pages, "Taxable Income", "**********"));
  EXPECT_TRUE(on_numbered_box(pages, "37", "**********"));
  EXPECT_TRUE(on_numbered_box(pages, "7", "9,999,999,999 00"));
  EXPECT_TRUE(on_numbered_box(pages, "11", "12.50"));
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

// Both pages of the 1040, rendered, against their golden images. Small differences of
// anti-aliasing are tolerated; a page that differs in more than a few pixels fails, and the
// rendered page is written beside the golden one as form1040_pageN.actual.png.
TEST_F(ReturnPdfTest, The1040PagesMatchTheGoldenImages) {
  fill(pdf_cases[1]);
  const std::string pdf = write_pdf("golden.pdf");
  for (int page = 1; page <= 2; ++page) {
    const std::string n = std::to_string(page);
    const std::string png_base = dir_ + "/page" + n;
    ASSERT_EQ(std::system(("pdftoppm -r 60 -png -f " + n + " -l " + n + " -singlefile '" + pdf +
                           "' '" + png_base + "'")
                              .c_str()),
              0);
    const std::string golden =
        std::string(ORVEX_TEST_DATA) + "/print/golden/form1040_page" + n + ".png";
    const std::string actual_copy =
        std::string(ORVEX_TEST_DATA) + "/print/golden/form1040_page" + n + ".actual.png";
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
    EXPECT_TRUE(same) << "page " << page << ": " << differing << " of " << pixels
                      << " pixels differ; the page as rendered is " << actual_copy;
    cairo_surface_destroy(want);
    cairo_surface_destroy(got);
  }
}

}  // namespace
