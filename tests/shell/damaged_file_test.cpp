// A return file can hold anything: a record without a single NUL, full of digits, of marks, of
// bytes above 127. Loaded through the file menu, such a return must run through every page, the
// report and a save without any text leaving its box on the screen, and without anything read
// past a text outside the record (the sanitizer build catches those).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "schedules/schedules.h"
#include "screen/win.h"
#include "support/files_support.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

// Every cell of the screen that no label or value box of the page covers must be blank: a text
// longer than its box would spill into them.
void expect_nothing_outside_the_boxes(const fielddef* page, const std::string& name) {
  std::vector<bool> covered(80 * 25, false);
  auto cover = [&](int col, int row, int len) {
    for (int c = col; c < col + len && c <= 80; ++c) covered[(row - 1) * 80 + (c - 1)] = true;
  };
  for (const fielddef* f = page; f->column != 0; ++f) {
    const int label_len = static_cast<int>(std::strlen(f->label));
    cover(f->column, f->row, label_len);
    cover(f->column + label_len + 1, f->row, f->width);
  }
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (covered[(row - 1) * 80 + (col - 1)]) continue;
      ASSERT_EQ(cell_char(col, row), ' ') << name << " col " << col << " row " << row;
    }
  }
}

// The record holds the file's bytes, except for the lines the computation fills in whenever a
// page is drawn: 8a and 9 from Schedule B, Schedule EIC line 4, the IRA worksheet's earned
// income, Schedule SE's wages, Form 2441's earned income and line 45.
void expect_record_holds_the_file(char fill) {
  std::vector<uint8_t> expected(taxrec_size, static_cast<uint8_t>(fill));
  for (slot_ref s : {slots::f1040_taxable_interest, slots::f1040_dividends, slots::eic_wages,
                     slots::wks_ira_earned_income, slots::sse_wages_you,
                     slots::f2441_earned_income_you, slots::f1040_eic})
    std::memcpy(expected.data() + s.offset, slot_ptr(s), s.size);
  ASSERT_EQ(std::memcmp(rec.taxrec, expected.data(), taxrec_size), 0);
}

TEST(DamagedReturn, EveryPageTheReportAndASaveStayInsideTheirTexts) {
  for (const char fill : {'9', 'X', '\xFF', '-'}) {
    SCOPED_TRACE(std::string("record filled with byte ") +
                 std::to_string(static_cast<uint8_t>(fill)));
    headless_start(3);
    temp_cwd dir;
    put_file("bad.tax", std::vector<uint8_t>(2915, static_cast<uint8_t>(fill)));

    // Load it from the list; the page comes back showing the loaded return.
    type("<F5>L<Enter>");
    ASSERT_EQ(run_loop(), keys_exhausted_status);
    expect_record_holds_the_file(fill);
    expect_nothing_outside_the_boxes(form1040_pages[0], "page 1");

    // Every page in turn, entered at its first field. (Turning pages from a field would be
    // refused while a yes/no pair of the damaged return is marked both ways: the cursor would go
    // to the pair instead.)
    for (int page = 1; page < form1040_page_count; ++page) {
      forms.current_page = static_cast<int16_t>(page);
      ASSERT_EQ(run_loop(), keys_exhausted_status);
      ASSERT_EQ(forms.current_page, page);
      expect_nothing_outside_the_boxes(form1040_pages[page], "page " + std::to_string(page + 1));
    }

    // Every page of the schedules and the IRA worksheet, as F2 opens them, shows the same
    // return without a text leaving its box, and drawing changes nothing in it.
    const form_def* const members[] = {&schedule_a, &schedule_b, &schedule_eic, &ira_worksheet};
    const std::vector<uint8_t> before(rec.taxrec, rec.taxrec + 2915);
    for (const form_def* m : members) {
      for (int16_t p = 0; p < m->page_count; ++p) {
        try {
          run_schedule(ses, *m, p);
          ADD_FAILURE() << "the schedule ended without a key";
        } catch (const program_ended& e) {
          ASSERT_EQ(e.status, keys_exhausted_status);
        }
        expect_nothing_outside_the_boxes(m->pages[p], "schedule page " + std::to_string(p + 1));
        ASSERT_EQ(std::memcmp(rec.taxrec, before.data(), 2915), 0);
        ASSERT_EQ(winstack.depth, 0);
      }
    }

    // The report, a save under a new name, and the way out. A Tab answers the notice that
    // leaving the field may bring; where none comes, the line editor, the report's wait and the
    // menu take it as a key that does nothing.
    type("<F1><Tab><Tab><F5><Tab>Scopy<Enter><Esc>y<Enter>");
    EXPECT_EQ(run_loop(), 0);
    EXPECT_EQ(get_file("copy.tax").size(), 2915u);
    EXPECT_STREQ(rec.cur_file_name, "copy.tax");
    win_reset();
  }
}

}  // namespace
