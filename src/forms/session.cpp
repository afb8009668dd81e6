#include "forms/session.h"

#include "calc/copied_lines.h"
#include "calc/filing_status.h"

record_state rec{};
calc_state calc{};
other_forms_state other_forms{};
eic_law eic_rules = eic_law::schedule;

namespace {

void compute(compute_options o) {
  o.eic = eic_rules;
  return_amounts a(rec);
  return_carries carries;
  compute_figures(rec, a, o, calc, other_forms, carries);
  apply_carries(rec, carries);
  write_display_texts(calc);
  if (o.schedule_eic) write_eic_display_texts(calc);
}

}  // namespace

void compute_return(return_explanations* explanations) {
  compute_options o;
  o.explanations = explanations;
  compute(o);
}

void compute_eic() {
  compute_options o;
  o.schedule_eic = true;
  compute(o);
}

void update_return(return_explanations* explanations) {
  compute_eic();
  compute_return(explanations);
}

void adopt_copied_lines() {
  adopt_copied_lines(rec, calc, other_forms);
  write_display_texts(calc);
}

void compute_ira_limits() {
  return_carries carries;
  carry_wages_to_ira_worksheet(rec, carries);
  apply_carries(rec, carries);
  compute_ira_limits(rec, calc);
}

void calc_reset() {
  calc = calc_state{};
  other_forms = other_forms_state{};
  copied_lines_reset(rec);
}

void copied_lines_reset() {
  copied_lines_reset(rec);
}

void record_reset() {
  rec = record_state{};
}
