// The return the screens edit, with its figures and the earned income credit in force: the
// screens, the report and the file commands compute it through these, and each runs the one
// computation of calc/ on it and carries what the computation gives back into it.
#pragma once
#include "calc/calc.h"
#include "calc/other_forms.h"
#include "record/taxrec.h"

// The return the screens edit and the name of the return file last loaded or saved (shown
// after "FILE:", never saved in the record).
struct record_state : tax_return {
  char cur_file_name[13];
};
extern record_state rec;

// The slot functions on the return the screens edit.
inline char* slot_ptr(slot_ref s) {
  return slot_ptr(rec, s);
}
inline std::string_view slot_text(slot_ref s) {
  return slot_text(rec, s);
}
inline void slot_set(slot_ref s, std::string_view text) {
  slot_set(rec, s, text);
}
// Zeroes the return, its marks and the current file name (a new return; program start; tests).
void record_reset();

extern calc_state calc;
extern other_forms_state other_forms;
extern eic_law eic_rules;

// Computes the return without Schedule EIC's Part IV (which keeps its lines); with
// `explanations`, also records how each report figure was worked out. The copied lines are
// carried into the return and the display texts written.
void compute_return(return_explanations* explanations = nullptr);
// As compute_return, with Schedule EIC's Part IV and line 45.
void compute_eic();
// Brings the return up to date, as the report shows it: compute_eic, then compute_return once
// more, so that Schedule B totals copied into lines 8a and 9 reach every total.
void update_return(return_explanations* explanations = nullptr);
// After a return is loaded: its copied lines are told from the typed ones.
void adopt_copied_lines();
// The IRA worksheet's maxima, the wages carried to its earned income first.
void compute_ira_limits();
// Zeroes every figure and display text (a new or loaded return; program start; tests).
void calc_reset();
// Empties the return's copied-line marks: every copied line follows its source.
void copied_lines_reset();
