// Building page tables: one descriptor from a label, the text its value box edits and the four
// colour words; the status row and end mark every page closes with; and what a descriptor is
// (a heading, a selectable field, a display-only line, an amount).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "record/taxrec.h"

// The text a value box shows and edits, with the number of bytes that text owns.
struct text_ref {
  char* data;
  int16_t size;
};

// A record slot, a display text of the computation, or a worksheet mark.
text_ref record_text(slot_ref s);
text_ref calc_text(display_text& t);
template <size_t N>
text_ref mark_text(char (&mark)[N]) {
  return {mark, static_cast<int16_t>(N)};
}
// The scratch text headings point at; they never show or edit it.
text_ref label_only();

// The four colour words of a descriptor (used in video mode 3 only) and the kind of field drawn
// in them.
struct colour_set {
  int16_t label_fg, label_bg, value_fg, value_bg;
  field_kind kind = field_kind::entry;
};
// Display-only lines have cyan labels.
constexpr int16_t display_only_bg = 3;
constexpr int16_t status_fg = 3;
constexpr colour_set status_colours{status_fg, 0, 2, 0, field_kind::status};

fielddef fd(int16_t column, int16_t row, const char* label, text_ref text, int16_t width,
            colour_set c);
// The same descriptor with the form that F2 on it asks for.
inline fielddef with_f2(fielddef f, page_result form_behind) {
  f.f2 = form_behind;
  return f;
}
// A label drawn and never entered.
fielddef heading(int16_t column, int16_t row, const char* label, colour_set c);

// A page: the given descriptors, then the status row of row 25 (the function-key bar and the
// "FILE:" box) and the end mark.
std::vector<fielddef> page_table(std::initializer_list<fielddef> entries);

inline bool is_heading(const fielddef& f) {
  return f.width == 0;
}
inline bool is_status(const fielddef& f) {
  return f.kind == field_kind::status;
}
inline bool is_selectable(const fielddef& f) {
  return f.width > 0 && !is_status(f);
}
inline bool is_display_only(const fielddef& f) {
  return f.kind == field_kind::display;
}
inline bool is_amount(const fielddef& f) {
  return is_amount_field(f.data) != 0;
}
