// The 1040's screen lines against the 1992 paper form: every field of the seven pages has its
// line on the form (or is said to have none), each line named is one the paper form has, F3
// names it, and the manual's table lists every pair.
#include "layouts/line_map.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "forms/forms.h"
#include "forms/help.h"
#include "layouts/page_table.h"
#include "layouts/paper_forms.h"
#include "support/test_session.h"

namespace {

// The full numbers of the paper 1040's lines: "6a", "6b" (a "b" under 6a), "24b", "33c".
std::set<std::string> paper_1040_lines() {
  std::set<std::string> lines;
  for (const auto& page : form1040_paper.pages) {
    std::string whole;
    for (const paper_row& r : page) {
      std::string n = r.number;
      if (n.empty()) continue;
      if (std::isdigit(static_cast<unsigned char>(n[0]))) {
        whole = n;
        while (!whole.empty() && std::isalpha(static_cast<unsigned char>(whole.back())))
          whole.pop_back();
      } else {
        n = whole + n;
      }
      lines.insert(n);
      for (const char* box : {r.inner_number, r.main_number})
        if (box != nullptr && *box != '\0') lines.insert(box);
    }
  }
  return lines;
}

TEST(LineMap, EveryFieldOfThe1040HasItsLineOnThePaperFormAndEveryEntryItsField) {
  const std::set<std::string> paper = paper_1040_lines();
  EXPECT_TRUE(paper.count("1") && paper.count("65") && paper.count("6e") && paper.count("33c"));
  int fields = 0;
  for (int p = 0; p < form1040_page_count; ++p) {
    for (const fielddef* f = form1040_pages[p]; f->column != 0; ++f) {
      if (!is_selectable(*f) || f->text == label_only()) continue;
      ++fields;
      const screen_line_on_paper* line = paper_line_of_field(*f);
      ASSERT_NE(line, nullptr) << "page " << p + 1 << " \"" << f->label << "\"";
      if (line->form_line != nullptr &&
          std::isdigit(static_cast<unsigned char>(line->form_line[0]))) {
        EXPECT_TRUE(paper.count(line->form_line)) << line->form_line;
      }
    }
  }
  EXPECT_EQ(static_cast<size_t>(fields), form1040_line_map.size());
}

// The lines whose numbers moved, as the issue of the paper form lists them, and the help.
TEST(LineMap, F3NamesTheFormsLine) {
  const struct {
    text_ref text;
    const char* words;
  } cases[] = {
      {record_text(slots::f1040_wages), "On the 1992 Form 1040: line 7"},
      {record_text(slots::f1040_se_tax), "On the 1992 Form 1040: line 47"},
      {record_text(slots::f1040_child_care_credit), "On the 1992 Form 1040: line 41"},
      {record_text(slots::f1040_withheld), "On the 1992 Form 1040: line 54"},
      {record_text(slots::f1040_eic), "On the 1992 Form 1040: line 56"},
      {record_text(slots::f1040_keogh_sep), "On the 1992 Form 1040: line 27"},
      {record_text(slots::f1040_tax_4972), "On the 1992 Form 1040: line 39"},
      {record_text(slots::f1040_first_name), "On the 1992 Form 1040: the label"},
      {calc_text(&calc_state::calc_amount_owed), "On the 1992 Form 1040: line 64"},
  };
  for (const auto& c : cases) {
    const fielddef* field = nullptr;
    for (int p = 0; p < form1040_page_count && field == nullptr; ++p)
      for (const fielddef* f = form1040_pages[p]; f->column != 0; ++f)
        if (f->text == c.text && is_selectable(*f)) field = f;
    ASSERT_NE(field, nullptr) << c.words;
    const field_help* help = find_help(&form1040_help, c.text);
    ASSERT_NE(help, nullptr) << c.words;
    const std::vector<std::string> lines = help_lines(ses, *help, *field);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], c.words);
  }
  screen_line_on_paper none{};
  none.screen_line = "x";
  EXPECT_EQ(paper_line_words(none), "Not on the 1992 Form 1040");
}

// The manual's table holds each pair of the map as a row "screen line<TAB>form line".
TEST(LineMap, TheManualListsEveryPair) {
  std::ifstream in(std::string(ORVEX_TEST_DATA) + "/../orvex.1");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  for (const screen_line_on_paper& l : form1040_line_map) {
    const std::string row = std::string("\n") + l.screen_line + "\t" +
                            (l.form_line ? l.form_line : "not on the 1992 form") + "\n";
    EXPECT_NE(text.str().find(row), std::string::npos) << row;
  }
}

}  // namespace
