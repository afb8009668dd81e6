// Schedule EIC, the earned income credit, on six pages: general information, the two youngest
// qualifying children, other information and the three parts of the credit worked out line by
// line. Four entries stand on two pages each and show the same record text on both.
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "schedules/schedules.h"

// Leaving works out the credit for line 45; after the report the page starts again at its first
// entry field.
const form_def schedule_eic{.pages = schedule_eic_pages,
                            .page_count = 6,
                            .keys = page_keys::turn_pages,
                            .handle = schedule_handler,
                            .eic_on_leaving = true,
                            .after_report = entry_first_field,
                            .help = &schedule_eic_help};

void run_schedule_eic(session& ses, int16_t start_page) {
  run_schedule(ses, schedule_eic, start_page);
}
