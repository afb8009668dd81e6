// Schedule A, itemized deductions, on three pages: medical, taxes, interest, gifts, casualty,
// moving, job and other miscellaneous deductions.
#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "schedules/schedules.h"

// After the report editing resumes at the same field.
const form_def schedule_a{.pages = schedule_a_pages,
                          .page_count = 3,
                          .keys = page_keys::turn_pages,
                          .handle = schedule_handler,
                          .eic_on_leaving = false,
                          .after_report = entry_schedule_resume,
                          .help = &schedule_a_help};

void run_schedule_a(session& ses, int16_t start_page) {
  run_schedule(ses, schedule_a, start_page);
}
