// The return's session: the return the user works on, its figures, the earned income credit in
// force, the return file's name and whether the return is saved. The program shell and the
// command line own one and hand it down; the screens, the report, the file commands and the PDF
// compute the return by the one computation and carry what it gives back into it. It knows no
// screen: the forms' own state (where the cursor stands, the worksheets' marks) is kept beside
// it by the screens.
#pragma once
#include <cstdint>

#include "calc/calc.h"
#include "calc/other_forms.h"
#include "record/taxrec.h"

// The return and the name of the return file last loaded or saved (shown after "FILE:", never
// saved in the record).
struct record_state : tax_return {
  char cur_file_name[13];
};

struct return_session {
  record_state rec;
  calc_state calc;
  other_forms_state other_forms;
  eic_law eic_rules = eic_law::year_1992;
  // The return differs from the one last loaded or saved (a new return: from the empty one).
  // This is the one mark of unsaved work: the platform reads it where it needs to know.
  bool unsaved_changes = false;
  // The return as the last update_return left it, under which credit, and whether the figures
  // are still those of it: a computation that would start from the same return and credit gives
  // the same figures, so until either changes there is nothing to compute.
  tax_return updated_return;
  eic_law updated_under = eic_law::year_1992;
  bool up_to_date = false;
  // How many times the return was computed (the tests count them).
  long computations = 0;
};

// Computes the return without Schedule EIC's Part IV (which keeps its lines); with
// `explanations`, also records how each report figure was worked out. The copied lines are
// carried into the return and the display texts written. Without explanations, nothing is
// computed while the return is up to date (see return_session::up_to_date): every figure is
// then already what the computation would give.
void compute_return(return_session& s, return_explanations* explanations = nullptr);
// As compute_return, with Schedule EIC's Part IV and line 45.
void compute_eic(return_session& s);
// Brings the return up to date, as the report shows it: compute_eic, then compute_return once
// more, so that Schedule B totals copied into lines 8a and 9 reach every total. The return is up
// to date afterwards when that second pass carried nothing new into it.
void update_return(return_session& s, return_explanations* explanations = nullptr);
// After a return is loaded: its copied lines are told from the typed ones.
void adopt_copied_lines(return_session& s);
// Whether the figures are those of the return and credit as they stand now.
bool return_up_to_date(const return_session& s);
// The IRA worksheet's maxima, the wages carried to its earned income first.
void compute_ira_limits(return_session& s);
// Zeroes every figure and display text and the copied-line marks (a new or loaded return).
void calc_reset(return_session& s);
// Empties the return's copied-line marks: every copied line follows its source.
void copied_lines_reset(return_session& s);
// Zeroes the return, its marks and the current file name (a new return).
void record_reset(return_session& s);
