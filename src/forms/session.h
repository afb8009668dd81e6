// A session of the program: the return the user edits, with its figures, the earned income
// credit in force and the state of the form engine. The program shell owns it and hands it down
// to every screen, the report and the file commands; each computes the return by the one
// computation of calc/ and carries what the computation gives back into it.
#pragma once
#include <cstdint>

#include "calc/calc.h"
#include "calc/other_forms.h"
#include "record/taxrec.h"

// The return the screens edit and the name of the return file last loaded or saved (shown
// after "FILE:", never saved in the record).
struct record_state : tax_return {
  char cur_file_name[13];
};

// State of the form engine.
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
  // The return differs from the one last loaded or saved (a new return: from the empty one).
  bool unsaved_changes;
  // Line 13 as it stood when the 28% capital gain worksheet was last opened: it is offered
  // again before the report only once line 13 has changed.
  char cg_offered_line13[11];
  // The box the cursor is to go to next, on whatever form it stands (the first box of a yes/no
  // pair that is marked both ways), or nullptr.
  const char* pending_box;
  // The key that left the field whose check asked for a worksheet: once the worksheet closes,
  // the key is carried out from that field.
  int16_t worksheet_leaving_key;
  // What boxes held before their last change, for Alt+U: one entry a box, given back once; when
  // every entry is taken, the one changed longest ago is given up.
  struct box_change {
    const char* box;  // the box's text, or nullptr for a free entry
    uint32_t when;    // the change's place in the order of changes
    char before[64];
  } changes[16];
  uint32_t change_count;
};

struct session {
  record_state rec;
  calc_state calc;
  other_forms_state other_forms;
  eic_law eic_rules = eic_law::year_1992;
  forms_state forms;
};

// Computes the return without Schedule EIC's Part IV (which keeps its lines); with
// `explanations`, also records how each report figure was worked out. The copied lines are
// carried into the return and the display texts written.
void compute_return(session& s, return_explanations* explanations = nullptr);
// As compute_return, with Schedule EIC's Part IV and line 45.
void compute_eic(session& s);
// Brings the return up to date, as the report shows it: compute_eic, then compute_return once
// more, so that Schedule B totals copied into lines 8a and 9 reach every total.
void update_return(session& s, return_explanations* explanations = nullptr);
// After a return is loaded: its copied lines are told from the typed ones.
void adopt_copied_lines(session& s);
// The IRA worksheet's maxima, the wages carried to its earned income first.
void compute_ira_limits(session& s);
// Zeroes every figure and display text and the copied-line marks (a new or loaded return).
void calc_reset(session& s);
// Empties the return's copied-line marks: every copied line follows its source.
void copied_lines_reset(session& s);
// Zeroes the return, its marks and the current file name (a new return).
void record_reset(session& s);
