// The IRA deduction worksheet on two screens: age and compensation, then retirement plans,
// earned income, the maximum deductible contributions and the deductions carried to lines 23a
// and 23b.
#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "schedules/schedules.h"

// After the report the screen starts again at its first entry field.
const form_def ira_worksheet{.pages = ira_worksheet_pages,
                             .page_count = 2,
                             .keys = page_keys::turn_pages,
                             .handle = schedule_handler,
                             .eic_on_leaving = false,
                             .after_report = entry_first_field,
                             .help = &ira_worksheet_help};

void run_ira_worksheet(session& ses, int16_t start_page) {
  run_schedule(ses, ira_worksheet, start_page);
}
