/*
 * Describes each field's text by its source and byte offset rather than by a pointer, and turns
 * that into a pointer only against a given session. The text_ref makers feed fd and heading.
 * page_table closes each page with the row-25 status boxes and the end mark. field_text, box_text
 * and is_amount read a descriptor back.
 */
#include "forms/page_table.h"

namespace {

// The status text as a writable text of its own: descriptors point at writable texts.
struct status_buffer {
  char text[58];
};
constexpr status_buffer make_status_buffer() {
  status_buffer b{};
  for (int i = 0; status_text[i] != '\0'; ++i) b.text[i] = status_text[i];
  return b;
}
status_buffer status_line_buffer = make_status_buffer();
// Exactly 57 characters fill the status box of width 57 that page_table places at column 1.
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
  return engine_text(&forms_state::label_only_text);
}

// Offsets are added to the session's own record and state, so one table serves any session. A none
// source falls back to the shared scratch text.
char* field_text(session& ses, const text_ref& t) {
  switch (t.source) {
    case text_source::record:
      return reinterpret_cast<char*>(ses.rec.taxrec) + t.offset;
    case text_source::figures:
      return reinterpret_cast<char*>(&ses.calc) + t.offset;
    case text_source::form_figures:
      return reinterpret_cast<char*>(&ses.other_forms) + t.offset;
    case text_source::engine:
      return reinterpret_cast<char*>(&ses.forms) + t.offset;
    case text_source::file_name:
      return ses.rec.cur_file_name;
    case text_source::fixed:
      return t.fixed;
    case text_source::none:
      break;
  }
  return ses.forms.label_only_text;
}

fielddef fd(int16_t column, int16_t row, const char* label, text_ref text, int16_t width,
            colour_set c) {
  return {column,     row,        label,      text,      width,     c.label_fg,
          c.label_bg, c.value_fg, c.value_bg, text.size, page_none, c.kind};
}
fielddef heading(int16_t column, int16_t row, const char* label, colour_set c) {
  fielddef f = fd(column, row, label, label_only(), 0, c);
  f.kind = field_kind::heading;
  return f;
}

std::vector<fielddef> page_table(std::initializer_list<fielddef> entries) {
  std::vector<fielddef> page(entries);
  page.push_back(fd(1, 25, "", fixed_text(status_line_buffer.text), 57, status_colours));
  page.push_back(fd(60, 25, "FILE:", file_name_text(), 12, status_colours));
  page.push_back(fielddef{});
  return page;
}

// The first slot whose offset matches decides the answer; a text that is not from the record, or
// has no matching slot, gives false.
bool is_amount(const fielddef& f) {
  if (f.text.source != text_source::record) return false;
  for (int i = 0; i < slot_count; ++i) {
    if (slot_table[i].ref.offset == f.text.offset) return slot_table[i].kind == slot_kind::amount;
  }
  return false;
}

// A descriptor without a size of its own gets its width plus one byte; for example, width 10 gives
// 11.
std::string_view box_text(session& ses, const fielddef& f) {
  return bounded_text(field_text(ses, f.text),
                      static_cast<size_t>(f.size > 0 ? f.size : f.width + 1));
}
