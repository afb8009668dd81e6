// Schedule B, interest and dividend income, on three pages: Part I interest, Part II dividends
// and Part III foreign accounts and trusts.
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "schedules/schedules.h"

// After the report editing resumes at the same field.
const form_def schedule_b{.pages = schedule_b_pages,
                          .page_count = 3,
                          .keys = page_keys::turn_pages,
                          .handle = schedule_handler,
                          .eic_on_leaving = false,
                          .after_report = entry_schedule_resume,
                          .help = &schedule_b_help};

void run_schedule_b(session& ses, int16_t start_page) {
  run_schedule(ses, schedule_b, start_page);
}
