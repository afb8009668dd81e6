/*
 * Runs the one computation on a session's return and keeps track of whether the figures still
 * match it. Each computation carries copied lines back into the record, so update_return runs two
 * passes and marks the session up to date only when the return came out unchanged.
 */
#include "calc/return_session.h"

#include <cstring>

#include "calc/copied_lines.h"
#include "calc/filing_status.h"

namespace {

// Every byte of the two returns is compared, so any difference counts as a change.
bool same_return(const tax_return& a, const tax_return& b) {
  return std::memcmp(&a, &b, sizeof(tax_return)) == 0;
}

// The mark is cleared first, and only update_return sets it again; the session's credit replaces
// whatever o held.
void compute(return_session& ses, compute_options o) {
  ++ses.computations;
  ses.up_to_date = false;
  o.eic = ses.eic_rules;
  return_amounts a(ses.rec);
  return_carries carries;
  compute_figures(ses.rec, a, o, ses.calc, ses.other_forms, carries);
  // Copied lines the computation produced go into the record, which is how a later pass sees them.
  apply_carries(ses.rec, carries);
  write_display_texts(ses.calc);
  if (o.schedule_eic) write_eic_display_texts(ses.calc);
}

}  // namespace

bool return_up_to_date(const return_session& ses) {
  return ses.up_to_date && ses.updated_under == ses.eic_rules &&
         same_return(ses.rec, ses.updated_return);
}

void compute_return(return_session& ses, return_explanations* explanations) {
  // Explanations are written only while computing, so asking for them forces a computation even
  // when up to date.
  if (explanations == nullptr && return_up_to_date(ses)) return;
  compute_options o;
  o.explanations = explanations;
  compute(ses, o);
}

void compute_eic(return_session& ses) {
  if (return_up_to_date(ses)) return;
  compute_options o;
  o.schedule_eic = true;
  compute(ses, o);
}

void update_return(return_session& ses, return_explanations* explanations) {
  if (explanations == nullptr && return_up_to_date(ses)) return;
  // Taken before the EIC pass, so a change carried in by either pass counts.
  const tax_return before = ses.rec;
  compute_options eic;
  eic.schedule_eic = true;
  compute(ses, eic);
  compute_options o;
  o.explanations = explanations;
  compute(ses, o);
  // Up to date when neither pass carried anything into the return: computing it again would
  // start from the same return and give the same figures.
  ses.up_to_date = same_return(before, ses.rec);
  ses.updated_return = ses.rec;
  ses.updated_under = ses.eic_rules;
}

void adopt_copied_lines(return_session& ses) {
  ses.up_to_date = false;
  adopt_copied_lines(ses.rec, ses.calc, ses.other_forms);
  write_display_texts(ses.calc);
}

void compute_ira_limits(return_session& ses) {
  ses.up_to_date = false;
  return_carries carries;
  carry_wages_to_ira_worksheet(ses.rec, carries);
  apply_carries(ses.rec, carries);
  compute_ira_limits(ses.rec, ses.calc);
}

void calc_reset(return_session& ses) {
  ses.up_to_date = false;
  ses.calc = calc_state{};
  ses.other_forms = other_forms_state{};
  copied_lines_reset(ses.rec);
}

void copied_lines_reset(return_session& ses) {
  ses.up_to_date = false;
  copied_lines_reset(ses.rec);
}

void record_reset(return_session& ses) {
  ses.up_to_date = false;
  ses.rec = record_state{};
}
