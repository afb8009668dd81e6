/*
 * Runs the calculator for a session: each pass computes figures from the record into the calc and
 * other-forms state, writes the carried values back into the record, then refreshes the display
 * texts. The reset functions each clear one part: the calc and other forms together with the
 * copied lines, the copied lines alone, or the whole record.
 */
#include "forms/session.h"

#include "calc/copied_lines.h"
#include "calc/filing_status.h"

namespace {

void compute(session& ses, compute_options o) {
  o.eic = ses.eic_rules;
  return_amounts a(ses.rec);
  return_carries carries;
  // Carries are collected during the pass and written into the record only after it has finished.
  compute_figures(ses.rec, a, o, ses.calc, ses.other_forms, carries);
  apply_carries(ses.rec, carries);
  write_display_texts(ses.calc);
  if (o.schedule_eic) write_eic_display_texts(ses.calc);
}

}  // namespace

void compute_return(session& ses, return_explanations* explanations) {
  compute_options o;
  o.explanations = explanations;
  compute(ses, o);
}

void compute_eic(session& ses) {
  compute_options o;
  o.schedule_eic = true;
  compute(ses, o);
}

void update_return(session& ses, return_explanations* explanations) {
  // The EIC pass runs first, so the return pass reads whatever that pass carried into the record.
  compute_eic(ses);
  compute_return(ses, explanations);
}

void adopt_copied_lines(session& ses) {
  adopt_copied_lines(ses.rec, ses.calc, ses.other_forms);
  write_display_texts(ses.calc);
}

void compute_ira_limits(session& ses) {
  return_carries carries;
  carry_wages_to_ira_worksheet(ses.rec, carries);
  apply_carries(ses.rec, carries);
  compute_ira_limits(ses.rec, ses.calc);
}

void calc_reset(session& ses) {
  ses.calc = calc_state{};
  ses.other_forms = other_forms_state{};
  copied_lines_reset(ses.rec);
}

void copied_lines_reset(session& ses) {
  copied_lines_reset(ses.rec);
}

void record_reset(session& ses) {
  ses.rec = record_state{};
}
