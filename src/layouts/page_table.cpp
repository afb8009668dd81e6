/*
 * Turns the header's descriptor helpers into values: text references for record slots, the file
 * name and the heading scratch text, then descriptors, headings and whole page tables that end
 * with the status row and an end mark. session_text resolves a text_ref against a session at run
 * time. box_text and the amount and box tests build on it and on slot_table.
 */
#include "layouts/page_table.h"

#include "layouts/form_tables.h"

namespace {

// The status text as a writable text of its own: descriptors point at writable texts.
struct status_buffer {
  // 57 characters of status text plus the terminating NUL.
  char text[58];
};
// Runs at compile time; the zero-initialised buffer leaves every byte after the copied text as
// NUL.
constexpr status_buffer make_status_buffer() {
  status_buffer b{};
  for (int i = 0; status_text[i] != '\0'; ++i) b.text[i] = status_text[i];
  return b;
}
status_buffer status_line_buffer = make_status_buffer();
// The call is constant-evaluated, so a longer status text would write out of bounds and stop the
// build, and a shorter one fails the check on the final space.
static_assert(make_status_buffer().text[56] == ' ' && make_status_buffer().text[57] == '\0',
              "the status text is 57 characters");

}  // namespace

text_ref record_text(slot_ref s) {
  return {text_source::record, s.offset, static_cast<int16_t>(s.size)};
}
text_ref file_name_text() {
  return {text_source::file_name, 0, static_cast<int16_t>(sizeof(record_state::cur_file_name))};
}
text_ref label_only() {
  return engine_text(&form_marks::label_only_text);
}

// A source of none, or any value outside the enum, falls through to the heading scratch text, or
// to nullptr when there are no marks.
char* session_text(return_session& ses, const text_ref& t, form_marks* marks) {
  switch (t.source) {
    case text_source::record:
      return reinterpret_cast<char*>(ses.rec.taxrec) + t.offset;
    case text_source::figures:
      return reinterpret_cast<char*>(&ses.calc) + t.offset;
    case text_source::form_figures:
      return reinterpret_cast<char*>(&ses.other_forms) + t.offset;
    case text_source::engine:
      return marks != nullptr ? reinterpret_cast<char*>(marks) + t.offset : nullptr;
    case text_source::file_name:
      return ses.rec.cur_file_name;
    case text_source::fixed:
      return t.fixed;
    case text_source::none:
      break;
  }
  return marks != nullptr ? marks->label_only_text : nullptr;
}

fielddef fd(int16_t column, int16_t row, const char* label, text_ref text, int16_t width,
            colour_set c) {
  // size takes the text's own byte count, f2 starts as page_none until with_f2 sets it, and kind
  // comes from the colour set.
  return {column,     row,        label,      text,      width,     c.label_fg,
          c.label_bg, c.value_fg, c.value_bg, text.size, page_none, c.kind};
}
fielddef heading(int16_t column, int16_t row, const char* label, colour_set c) {
  // Width 0 is what makes is_heading true and is_selectable false for this descriptor.
  fielddef f = fd(column, row, label, label_only(), 0, c);
  f.kind = field_kind::heading;
  return f;
}

std::vector<fielddef> page_table(std::initializer_list<fielddef> entries) {
  std::vector<fielddef> page(entries);
  // Row 25 holds the 57-cell key bar at column 1 and the 12-cell file-name box at column 60. The
  // value-initialised descriptor that follows has column 0 and serves as the end mark.
  page.push_back(fd(1, 25, "", fixed_text(status_line_buffer.text), 57, status_colours));
  page.push_back(fd(60, 25, "FILE:", file_name_text(), 12, status_colours));
  page.push_back(fielddef{});
  return page;
}

namespace {

bool is_slot_of_kind(const fielddef& f, slot_kind kind) {
  if (f.text.source != text_source::record) return false;
  for (int i = 0; i < slot_count; ++i) {
    // Slots are matched by offset alone, and the first slot at that offset decides the answer.
    if (slot_table[i].ref.offset == f.text.offset) return slot_table[i].kind == kind;
  }
  return false;
}

}  // namespace

bool is_amount(const fielddef& f) {
  return is_slot_of_kind(f, slot_kind::amount);
}

bool is_box(const fielddef& f) {
  return is_slot_of_kind(f, slot_kind::box);
}

std::string_view box_text(return_session& ses, const fielddef& f, form_marks* marks) {
  const char* text = session_text(ses, f.text, marks);
  if (text == nullptr) return {};
  // A descriptor whose size is 0 is read to width + 1 bytes, so a 12-cell box reads at most 13.
  return bounded_text(text, static_cast<size_t>(f.size > 0 ? f.size : f.width + 1));
}

const field_help* find_help(const help_table* table, const text_ref& text) {
  if (table == nullptr) return nullptr;
  for (const field_help& h : *table)
    if (h.text == text) return &h;
  return nullptr;
}
