// Help on the current line (F3): every field of every form has its entry and every entry fits its
// window; F3 opens the window over the page and Esc or F3 closes it, leaving the page, the cursor
// and the half-typed text as they were.
#include <gtest/gtest.h>

#include <string>

#include "calc/calc.h"
#include "forms/form_loop.h"
#include "forms/help.h"
#include "layouts/page_table.h"
#include "screen/win.h"
#include "shell/shell.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

using namespace slots;

TEST(Help, EveryFieldOfEveryFormHasAnEntryThatFitsTheWindow) {
  int fields = 0;
  for (const form_def* form : every_form()) {
    ASSERT_NE(form->help, nullptr);
    size_t used = 0;
    for (int p = 0; p < form->page_count; ++p) {
      for (int i = 0; form->pages[p][i].column != 0; ++i) {
        const fielddef& f = form->pages[p][i];
        if (!is_selectable(f)) continue;
        ++fields;
        SCOPED_TRACE("page " + std::to_string(p + 1) + " field " + std::to_string(i) + " \"" +
                     f.label + "\"");
        const field_help* help = find_help(form->help, f.text);
        ASSERT_NE(help, nullptr);
        EXPECT_NE(*help->title, '\0');
        EXPECT_NE(*help->belongs, '\0');
        EXPECT_NE(*help->uses, '\0');
        const std::vector<std::string> lines = help_lines(ses, *help, f);
        EXPECT_LE(lines.size(), static_cast<size_t>(help_max_lines));
        for (const std::string& line : lines)
          EXPECT_LE(line.size(), static_cast<size_t>(help_line_width)) << line;
      }
    }
    // No entry stands for a field the form does not have.
    for (const field_help& h : *form->help) {
      bool found = false;
      for (int p = 0; p < form->page_count && !found; ++p)
        for (int i = 0; form->pages[p][i].column != 0 && !found; ++i)
          found = form->pages[p][i].text == h.text && is_selectable(form->pages[p][i]);
      EXPECT_TRUE(found) << h.title;
      ++used;
    }
    EXPECT_GT(used, 0u);
  }
  EXPECT_GT(fields, 200);
}

// A help window, shown on the screen: its title somewhere inside a bordered window.
bool help_shows(const std::string& title) {
  return winstack.depth == 1 && screen_dump().find(title) != std::string::npos &&
         screen_dump().find("<ESC> or <F3> closes this window") != std::string::npos;
}

struct help_case {
  const char* name;
  std::string keys;  // up to the half-typed text on the line
  const char* title;
  std::string more;  // typed after the window is closed
  slot_ref line;
  const char* after;  // the line once left
  void (*setup)();
};

void single_high_wages() {
  slot_set(f1040_status_single, "X");
  slot_set(f1040_wages, "200000");
}
void wages_30000() {
  slot_set(f1040_wages, "     30000");
}

TEST(Help, F3OpensOverThePageAndClosingLeavesItAsItWas) {
  const help_case cases[] = {
      {"an entry line, line 7", "<PgDn><PgDn>45", "7  Wages, salaries, tips, etc.", "000<Enter>",
       f1040_wages, "     45000", nullptr},
      {"an amount not yet typed over", "<PgDn><PgDn>", "7  Wages, salaries, tips, etc.", "5<Enter>",
       f1040_wages, "         5", wages_30000},
      {"insert mode", "<PgDn><PgDn><End><BS><BS><Ins><Left>1", "7  Wages, salaries, tips, etc.",
       "2<Enter>", f1040_wages, "     30120", wages_30000},
      {"a schedule line", repeat("<PgDn>", 4) + "<F2><Enter>54",
       "Schedule A line 5: state and local income taxes", "00<Esc>", scha_state_local_tax,
       "      5400", nullptr},
      {"a worksheet line", repeat("<PgDn>", 2) + repeat("<Enter>", 7) + "5000<Enter>12",
       "28% worksheet: net long-term capital gain", "000<Esc>", wks_cg_net_long_term_gain,
       "     12000", single_high_wages},
      {"a text box", "Jo", "Your first name and initial", "hn<Enter>", f1040_first_name, "John",
       nullptr},
  };
  for (const help_case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* close : {"<Esc>", "<F3>"}) {
      SCOPED_TRACE(close);
      // The page as it stands before F3.
      run(c.keys, c.setup);
      const std::string page = screen_bytes();
      const int col = cursor_col(), row = cursor_row(), shape = cursor_start();

      run(c.keys + "<F3>", c.setup);
      EXPECT_TRUE(help_shows(c.title)) << screen_dump();
      EXPECT_TRUE(cursor_hidden());
      // Keys other than Esc and F3 leave it open and reach nothing.
      run(c.keys + "<F3>x<Enter><PgDn>", c.setup);
      EXPECT_TRUE(help_shows(c.title)) << screen_dump();

      run(c.keys + "<F3>x<Enter><PgDn>" + close, c.setup);
      EXPECT_EQ(winstack.depth, 0);
      EXPECT_EQ(screen_bytes(), page);
      EXPECT_EQ(cursor_col(), col);
      EXPECT_EQ(cursor_row(), row);
      EXPECT_EQ(cursor_start(), shape);

      // Editing goes on from where it was.
      run(c.keys + "<F3>" + close + c.more, c.setup);
      EXPECT_EQ(slot_str(c.line), c.after);
    }
  }
}

TEST(Help, ADisplayLineHasItsHelpToo) {
  // Line 45, the credit ORVEX fills: page 7, three fields down.
  run(repeat("<PgDn>", 6) + "<Enter><Enter><Enter><F3>");
  EXPECT_TRUE(help_shows("45 Earned income credit")) << screen_dump();
  // The refund line, below line 48.
  run(repeat("<PgDn>", 6) + repeat("<Enter>", 8) + "<F3>");
  EXPECT_TRUE(help_shows("Refund due you")) << screen_dump();
  // The refund is a report figure: Enter in its help opens how it was worked out, and Esc there
  // gives back the page as it was. Line 45 is an entry ORVEX fills, no report figure: no Enter.
  const std::string to_refund = repeat("<PgDn>", 6) + repeat("<Enter>", 8);
  const auto withheld = [] { slot_set(f1040_withheld, "       500"); };
  EXPECT_NE(screen_dump().find("<ENTER> shows how ORVEX worked this figure out"),
            std::string::npos);
  run(to_refund, withheld);
  const std::string page = screen_bytes();
  run(to_refund + "<F3><Enter>", withheld);
  EXPECT_NE(screen_dump().find("Esc: back"), std::string::npos) << screen_dump();
  EXPECT_NE(screen_dump().find("500"), std::string::npos) << screen_dump();
  run(to_refund + "<F3><Enter><Esc>", withheld);
  EXPECT_EQ(winstack.depth, 0);
  EXPECT_EQ(screen_bytes(), page);
  run(repeat("<PgDn>", 6) + "<Enter><Enter><Enter><F3>");
  EXPECT_EQ(screen_dump().find("<ENTER> shows how"), std::string::npos);
  // Alt+3 arrives as F3.
  run(repeat("<PgDn>", 6) + "<Enter><Enter><Enter><#61>");
  EXPECT_TRUE(help_shows("45 Earned income credit")) << screen_dump();
}

}  // namespace
