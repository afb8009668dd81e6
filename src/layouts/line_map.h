// The 1040's screen lines against the lines of the 1992 paper Form 1040. The screens keep their
// own numbering and order; the paper follows the form. One entry for each field of the 1040's
// screens, found by the slot it edits or the figure it shows: the F3 help names the form's line
// from it, and the manual's table lists it.
#pragma once
#include <string>
#include <vector>

#include "calc/calc.h"
#include "record/taxrec.h"

struct screen_line_on_paper {
  slot_ref slot{0, 0, slot_id_count};          // the field's slot, or none
  display_text calc_state::*figure = nullptr;  // the figure a display line shows, or none
  const char* screen_line;                     // the screen's number or name for the line
  // Where the 1992 Form 1040 has it: a line number ("47", "6c"), or a place named in words
  // ("the label"); nullptr when the form has no such line.
  const char* form_line;
};

extern const std::vector<screen_line_on_paper> form1040_line_map;

// The entry of the field that edits this slot, or shows this figure; nullptr for none.
const screen_line_on_paper* paper_line_of(slot_ref slot);
const screen_line_on_paper* paper_line_of(display_text calc_state::*figure);

// What the help says of an entry: "On the 1992 Form 1040: line 47", "On the 1992 Form 1040: the
// label", or "Not on the 1992 Form 1040".
std::string paper_line_words(const screen_line_on_paper& line);
