// Screen forms as data: the field descriptor, the seven pages of the 1040, the line editor, the
// page editor and the field checks.
#pragma once
#include <cstdint>

// One field descriptor: a label at (column, row) and after it a value box of `width` cells
// showing the text at `data`. `size` is the number of bytes the text owns (its slot), so that
// nothing reads or writes past it. A page table ends with a descriptor whose column is 0.
struct fielddef {
  int16_t column;
  int16_t row;
  const char* label;
  char* data;
  int16_t width;
  int16_t label_fg;
  int16_t label_bg;
  int16_t value_fg;
  int16_t value_bg;
  int16_t size;
};

constexpr int form1040_page_count = 7;
// The seven page tables of the 1040, in page order.
extern fielddef* const form1040_pages[form1040_page_count];

// The 57-character status text of row 25.
inline constexpr const char* status_text =
    "   <F1>Report     <F2>Form     <F5>Menu      <ESC>Exit   ";

// State of the form engine, in one struct so tests can reset it.
struct forms_state {
  int16_t current_field;          // field the page editor is on
  int16_t resume_field;           // where editing resumes in entry mode 1
  int16_t schedule_resume_field;  // where editing resumes in entry mode 2
  int16_t current_page;           // 1040 page, 0..6
  char label_only_text[2];        // the scratch text label descriptors point at
  // worksheet suppression marks (not saved): a worksheet is not offered while its mark is marked
  char skip_dep_worksheet[3];
  char skip_ss_worksheet[3];
  char skip_sehi_worksheet[3];
};
extern forms_state forms;

// Line editor: edits text in a box of width cells at the cursor. The text owns size bytes (0:
// width characters and the NUL); it is read within them and written back as at most width
// characters and the NUL. With replace_on_type, the first printable key, when it comes before
// any cursor or editing key, replaces the whole text (an amount is retyped, not typed into).
// Answers the ending key: 13, 27, 59, 60, 63, 72, 73, 80 or 81.
int16_t edit_field_text(char* text, int16_t width, int16_t start, uint8_t colour,
                        int16_t display_only, int16_t size = 0, int16_t replace_on_type = 0);
// Page editor: entry_mode 0 first field, 1 resume_field, 2 schedule_resume_field.
int16_t edit_page(fielddef* page, int16_t entry_mode);
// Field check on leaving the field whose text is at slot; answers a check code.
int16_t check_field(char* slot);
int16_t is_amount_field(const char* slot);

// Back to the state at program start (tests).
void forms_reset();
