// The one-screen forms behind lines 28, 29 and 36 of the 1040: Schedule SE (self-employment
// tax), Form 6251 (alternative minimum tax) and Form 2441 (child and dependent care credit).
// Each is a page table of its entries and the figures calc/other_forms works out from them and
// from the return; every page key leaves, and the line it belongs to follows its result until
// the user types over the line.
#include <cmath>
#include <string>

#include "calc/explain.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "schedules/schedules.h"

// After the report each comes back at the same field.
const form_def schedule_se{.pages = schedule_se_pages,
                           .page_count = 1,
                           .keys = page_keys::leave,
                           .handle = schedule_handler,
                           .eic_on_leaving = false,
                           .after_report = entry_schedule_resume,
                           .help = &schedule_se_help};
const form_def form_6251{.pages = form_6251_pages,
                         .page_count = 1,
                         .keys = page_keys::leave,
                         .handle = schedule_handler,
                         .eic_on_leaving = false,
                         .after_report = entry_schedule_resume,
                         .help = &form_6251_help};
const form_def form_2441{.pages = form_2441_pages,
                         .page_count = 1,
                         .keys = page_keys::leave,
                         .handle = schedule_handler,
                         .eic_on_leaving = false,
                         .after_report = entry_schedule_resume,
                         .help = &form_2441_help};

const line_form line_forms[line_form_count] = {
    {page_schedule_se, &schedule_se},
    {page_form_6251, &form_6251},
    {page_form_2441, &form_2441},
};

const form_def* line_form_for(page_result code) {
  for (const line_form& l : line_forms)
    if (l.code == code) return l.form;
  return nullptr;
}

void run_line_form(session& ses, page_result code) {
  const form_def* form = line_form_for(code);
  if (form == nullptr) return;
  compute_return(ses);
  other_forms_texts(ses.other_forms);
  run_schedule(ses, *form, 0);
}
