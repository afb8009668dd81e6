// Random key streams through the page loop: whatever is typed, the program keeps the record's
// slots terminated inside themselves, leaves the unused bytes of the record alone, and closes
// every window it opens.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "layouts/page_table.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "schedules/schedules.h"
#include "screen/win.h"
#include "support/files_support.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

constexpr uint8_t field_keys[] = {72, 80, 73, 81, 75, 77, 71, 79, 82, 83, 59, 60, 63};

// One key press as bytes: a character, or 0 and a scan code.
std::string random_key(std::mt19937& rng) {
  std::uniform_int_distribution<int> pct(0, 99);
  std::uniform_int_distribution<int> byte(0, 255);
  const int kind = pct(rng);
  if (kind < 25) return std::string(1, "0123456789.-x X,"[byte(rng) % 16]);
  if (kind < 45) return std::string(1, static_cast<char>(32 + byte(rng) % 95));
  if (kind < 65) return std::string{'\0', static_cast<char>(field_keys[byte(rng) % 13])};
  if (kind < 70) return std::string{'\0', static_cast<char>(byte(rng))};
  if (kind < 81) return "\r";
  // Esc, and now and then Esc answered yes twice: leaving a return with unsaved changes takes a
  // second yes, which a random stream would almost never give.
  if (kind < 82) return byte(rng) % 16 != 0 ? "\x1b" : "\x1byy";
  if (kind < 88) return "\b";
  if (kind < 95) return std::string(1, static_cast<char>(1 + byte(rng) % 31));
  return std::string(1, static_cast<char>(127 + byte(rng) % 129));
}

void expect_record_sound() {
  for (int i = 0; i < 17; ++i) ASSERT_EQ(rec.taxrec[i], 0) << "byte " << i;
  for (int i = 1297; i < 1323; ++i) ASSERT_EQ(rec.taxrec[i], 0) << "byte " << i;
  for (int i = 0; i < slot_count; ++i) {
    const slot_info& s = slot_table[i];
    ASSERT_NE(std::memchr(slot_ptr(s.ref), 0, s.ref.size), nullptr) << s.name;
  }
  ASSERT_NE(std::memchr(forms.label_only_text, 0, sizeof forms.label_only_text), nullptr);
  ASSERT_NE(std::memchr(rec.cur_file_name, 0, sizeof rec.cur_file_name), nullptr);
}

const form_def* const members[] = {&schedule_a, &schedule_b, &schedule_eic, &ira_worksheet};

// The 1040 pages, then the pages of the schedules and the IRA worksheet.
std::vector<fielddef*> every_page() {
  std::vector<fielddef*> pages(form1040_pages, form1040_pages + form1040_page_count);
  for (const form_def* s : members) pages.insert(pages.end(), s->pages, s->pages + s->page_count);
  return pages;
}

// An entry the user types into that keeps its text in the record.
bool record_entry(const fielddef& f) {
  return is_selectable(f) && !is_display_only(f) && f.text.source == text_source::record;
}

// Marks the pages on which some record entry holds text: the stream reached them and typed.
// Pages without record entries (the last page of Schedule EIC shows only computed lines) count
// as reached.
void note_pages_typed_into(const std::vector<fielddef*>& pages, std::vector<bool>& typed) {
  for (size_t p = 0; p < pages.size(); ++p) {
    bool has_entries = false;
    for (const fielddef* f = pages[p]; f->column != 0; ++f) {
      if (!record_entry(*f)) continue;
      has_entries = true;
      if (field_text(ses, f->text)[0] != '\0') typed[p] = true;
    }
    if (!has_entries) typed[p] = true;
  }
}

TEST(PageLoopFuzz, RandomKeysKeepTheRecordAndTheWindowStackSound) {
  std::mt19937 rng(19920415);
  constexpr long total_bytes = 400000;  // about 300,000 key presses
  constexpr int batch_keys = 500;
  // Keys that close any notice or question and do nothing in a field; then Esc, each followed
  // by a Ctrl-B that declines the exit question, to leave the file menu and its dialogs.
  const std::string settle = "\x02\x02\x02\x02\x1b\x02\x1b\x02\x1b\x02\x1b\x02";
  // The file menu saves and loads returns: only ever in a directory of the test's own.
  temp_cwd dir;

  int mode = 3;
  long sent = 0, unread = 0, runs = 0, exits = 0;
  const std::vector<fielddef*> pages = every_page();
  std::vector<bool> typed(pages.size(), false);
  headless_start(mode);
  while (sent < total_bytes) {
    std::string batch;
    for (int i = 0; i < batch_keys; ++i) batch += random_key(rng);
    sent += static_cast<long>(batch.size());
    keys(batch + settle);
    // Every third batch starts inside a schedule or the IRA worksheet, at a page of its own,
    // as F2 from its 1040 line would; what is left of the batch goes on in the page loop.
    int status = keys_exhausted_status;
    bool exhausted = false;
    if (runs % 3 == 2) {
      const form_def* s = members[rng() % 4];
      try {
        run_schedule(ses, *s, static_cast<int16_t>(rng() % s->page_count));
      } catch (const program_ended& e) {
        exhausted = true;
        status = e.status;
      }
    }
    if (!exhausted) status = run_loop();
    ++runs;
    expect_record_sound();
    note_pages_typed_into(pages, typed);
    if (status == 0) {
      // Left through the exit screen: start the program again, the other video mode in turn.
      ++exits;
      unread += headless_keys_left();
      mode = mode == 3 ? 7 : 3;
      headless_start(mode);
      continue;
    }
    ASSERT_EQ(status, keys_exhausted_status);
    ASSERT_EQ(winstack.depth, 0) << "a window was left open after run " << runs;
    ASSERT_GE(forms.current_page, 0);
    ASSERT_LT(forms.current_page, form1040_page_count);
  }
  // The stream did reach the exit screen and the other mode now and then, and most of it was
  // read by the program rather than dropped at an exit.
  EXPECT_GT(exits, 0);
  // It worked on the pages, not mostly in a menu: every page of the 1040, of the schedules and
  // of the IRA worksheet got typed into.
  for (size_t p = 0; p < pages.size(); ++p) EXPECT_TRUE(typed[p]) << "page table " << p + 1;
  EXPECT_GT(sent - unread, total_bytes * 3 / 4);
}

}  // namespace
