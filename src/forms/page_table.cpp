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
static_assert(make_status_buffer().text[56] == ' ' && make_status_buffer().text[57] == '\0',
              "the status text is 57 characters");

}  // namespace

text_ref record_text(slot_ref s) {
  return {slot_ptr(s), static_cast<int16_t>(s.size)};
}
text_ref calc_text(display_text& t) {
  return {t, static_cast<int16_t>(sizeof t)};
}
text_ref label_only() {
  return mark_text(forms.label_only_text);
}

fielddef fd(int16_t column, int16_t row, const char* label, text_ref text, int16_t width,
            colour_set c) {
  return {column,     row,        label,      text.data, width,     c.label_fg,
          c.label_bg, c.value_fg, c.value_bg, text.size, page_none, c.kind};
}
fielddef heading(int16_t column, int16_t row, const char* label, colour_set c) {
  fielddef f = fd(column, row, label, label_only(), 0, c);
  f.kind = field_kind::heading;
  return f;
}

std::vector<fielddef> page_table(std::initializer_list<fielddef> entries) {
  std::vector<fielddef> page(entries);
  page.push_back(fd(1, 25, "", mark_text(status_line_buffer.text), 57, status_colours));
  page.push_back(fd(60, 25, "FILE:", mark_text(rec.cur_file_name), 12, status_colours));
  page.push_back(fielddef{});
  return page;
}
