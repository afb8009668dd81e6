// The forms as data: what a field descriptor is (a label, the text its value box shows, where
// that text lives in the return's session, the colour words and the form F2 on it asks for),
// building page tables from descriptors, and finding a box's text in a session. Knows no
// screen: the screens' editors, the PDF and the command line all read these tables.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "calc/return_session.h"
#include "record/taxrec.h"

// What the page editor answers when the user leaves a page or asks for something. The values
// are the keys' own codes where a key ends the page.
enum page_result : int16_t {
  page_none = 0,                   // nothing (a field with no form behind it)
  page_no_end_mark = 1,            // a page table without end mark
  page_past_end = 13,              // Enter past the last entry field
  page_interrupt = 3,              // Ctrl-C
  page_esc = 27,                   // Esc
  page_form_not_included = 50,     // F2 on a line whose form is not part of the program
  page_schedule_b_interest = 53,   // F2 on line 8a
  page_schedule_b_dividends = 54,  // F2 on line 9
  page_report = 55,                // F1
  page_schedule_eic = 56,          // F2 on line 45
  page_file_menu = 57,             // F5
  page_schedule_a = 58,            // F2 on the deductions heading
  page_above_start = 72,           // Up above the first entry field
  page_up = 73,                    // PgUp
  page_past_end_down = 80,         // Down past the last entry field
  page_down = 81,                  // PgDn
  page_dep_worksheet = 101,        // asked for by the check of line 27b
  page_sehi_worksheet = 102,       // ... of line 12
  page_ss_worksheet = 103,         // ... of line 21a
  page_cg_worksheet = 104,         // ... of line 13
  page_ira_worksheet = 105,        // F2 on line 23a
  page_schedule_se = 106,          // F2 on line 28
  page_form_6251 = 107,            // F2 on line 29
  page_form_2441 = 108,            // F2 on line 36
  page_yes_and_no = 110,           // both boxes of a yes/no pair are marked: the cursor goes to
                          // the pair's first box (forms_state::pending_box), on whatever form
};

// What a field descriptor is: an entry the user types into, a display-only line (the cursor
// stops there, the text cannot change), a row of the status bar (drawn, never current), or a
// heading (a label without a box).
enum class field_kind : uint8_t { entry, display, status, heading };

// Where the text of a box lives in a session: a slot of the return, a display text of the
// figures or of the other forms' figures, a text of the form engine's state, the return's file
// name, or a fixed text of the program's own (the status row). Tables of forms hold these, and
// the text is found in the session the screens are handed.
enum class text_source : uint8_t { none, record, figures, form_figures, engine, file_name, fixed };
struct text_ref {
  text_source source = text_source::none;
  uint16_t offset = 0;
  int16_t size = 0;
  char* fixed = nullptr;  // the text of text_source::fixed
  bool operator==(const text_ref&) const = default;
};

// One field descriptor: a label at (column, row) and after it a value box of `width` cells
// showing the text `text` names. `size` is the number of bytes the text owns (its slot), so that
// nothing reads or writes past it. A page table ends with a descriptor whose column is 0.
struct fielddef {
  int16_t column;
  int16_t row;
  const char* label;
  text_ref text;
  int16_t width;
  int16_t label_fg;
  int16_t label_bg;
  int16_t value_fg;
  int16_t value_bg;
  int16_t size;
  // What F2 on this field asks for: the form behind the line, or page_none.
  page_result f2;
  // How the field behaves: see field_kind.
  field_kind kind = field_kind::entry;
  // The label while the credit of 1992 law is in force, where its words differ (Schedule EIC's
  // years and limits), or nullptr; as long as `label`, so that the box stands where it stood.
  const char* label_1992_law = nullptr;
};
// The label the field shows under the earned income credit in force.
inline const char* field_label(const fielddef& f, eic_law credit) {
  return credit == eic_law::year_1992 && f.label_1992_law != nullptr ? f.label_1992_law : f.label;
}

// The 57-character status text of row 25.
inline constexpr const char* status_text =
    " <F1>Report   <F2>Form   <F3>Help   <F5>Menu   <ESC>Exit ";

// The texts of the forms' own state that page tables show: the worksheets' suppression marks
// (not saved) and the scratch text headings point at. The screens keep them (forms_state).
struct form_marks {
  char label_only_text[2];  // the scratch text label descriptors point at
  // a worksheet is not offered while its mark is marked
  char skip_dep_worksheet[3];
  char skip_ss_worksheet[3];
  char skip_sehi_worksheet[3];
};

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
text_ref engine_text(char (form_marks::*mark)[N]) {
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
// The text t names in the session; the forms' own texts are found in `marks` (nullptr without a
// screen: such a text is then nullptr).
char* session_text(return_session& ses, const text_ref& t, form_marks* marks = nullptr);
// The text a value box shows and edits in the session, within the bytes it owns ("" for a text
// of the forms' own state when there are no marks).
std::string_view box_text(return_session& ses, const fielddef& f, form_marks* marks = nullptr);
// Whether the field's text is an amount slot, or a check box, of the return.
bool is_amount(const fielddef& f);
bool is_box(const fielddef& f);
