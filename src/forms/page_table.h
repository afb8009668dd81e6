// Building page tables: one descriptor from a label, the text its value box edits and the four
// colour words; the status row and end mark every page closes with; and what a descriptor is
// (a heading, a selectable field, a display-only line, an amount).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "forms/forms.h"
#include "record/taxrec.h"

// Where a member of a struct lies in it, in bytes.
template <class T, class M>
uint16_t member_offset(M T::*member) {
  static const T probe{};
  return static_cast<uint16_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                               reinterpret_cast<const char*>(&probe));
}

// A record slot, a display text of the figures or of the other forms' figures, a text of the
// form engine's state (a worksheet mark), the return's file name, or a fixed text.
text_ref record_text(slot_ref s);
inline text_ref calc_text(display_text calc_state::*t) {
  return {text_source::figures, member_offset(t), static_cast<int16_t>(sizeof(display_text))};
}
inline text_ref form_text(display_text other_forms_state::*t) {
  return {text_source::form_figures, member_offset(t), static_cast<int16_t>(sizeof(display_text))};
}
// A line of words the other forms' computation writes (a note under a form's entries).
template <size_t N>
text_ref form_words(char (other_forms_state::*words)[N]) {
  return {text_source::form_figures, member_offset(words), static_cast<int16_t>(N)};
}
template <size_t N>
text_ref engine_text(char (forms_state::*mark)[N]) {
  return {text_source::engine, member_offset(mark), static_cast<int16_t>(N)};
}
text_ref file_name_text();
template <size_t N>
text_ref fixed_text(char (&text)[N]) {
  return {text_source::fixed, 0, static_cast<int16_t>(N), text};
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
// The text a value box shows and edits in the session, within the bytes it owns.
std::string_view box_text(session& ses, const fielddef& f);
// Whether the field's text is an amount slot of the return.
bool is_amount(const fielddef& f);
