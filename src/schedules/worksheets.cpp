// The four one-screen worksheets that the field checks ask for: dependant's standard deduction,
// social security benefits, self-employed health insurance and the 28% capital gain. Each is one
// page of the schedule loop on which every page key leaves.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "schedules/schedules.h"

// After the report a worksheet comes back at the same field.
const form_def dep_worksheet{.pages = dep_worksheet_pages,
                             .page_count = 1,
                             .keys = page_keys::leave,
                             .handle = schedule_handler,
                             .eic_on_leaving = false,
                             .after_report = entry_schedule_resume,
                             .help = &dep_worksheet_help};
const form_def ss_worksheet{.pages = ss_worksheet_pages,
                            .page_count = 1,
                            .keys = page_keys::leave,
                            .handle = schedule_handler,
                            .eic_on_leaving = false,
                            .after_report = entry_schedule_resume,
                            .help = &ss_worksheet_help};
const form_def sehi_worksheet{.pages = sehi_worksheet_pages,
                              .page_count = 1,
                              .keys = page_keys::leave,
                              .handle = schedule_handler,
                              .eic_on_leaving = false,
                              .after_report = entry_schedule_resume,
                              .help = &sehi_worksheet_help};
const form_def cg_worksheet{.pages = cg_worksheet_pages,
                            .page_count = 1,
                            .keys = page_keys::leave,
                            .handle = schedule_handler,
                            .eic_on_leaving = false,
                            .after_report = entry_schedule_resume,
                            .help = &cg_worksheet_help};

void run_dep_worksheet(session& ses) {
  run_schedule(ses, dep_worksheet, 0);
}
void run_ss_worksheet(session& ses) {
  run_schedule(ses, ss_worksheet, 0);
}
void run_sehi_worksheet(session& ses) {
  run_schedule(ses, sehi_worksheet, 0);
}
void run_cg_worksheet(session& ses) {
  const std::string_view line13 = slot_text(ses.rec, slots::f1040_capital_gain);
  std::memset(ses.forms.cg_offered_line13, 0, sizeof ses.forms.cg_offered_line13);
  std::memcpy(ses.forms.cg_offered_line13, line13.data(),
              std::min(line13.size(), sizeof ses.forms.cg_offered_line13 - 1));
  run_schedule(ses, cg_worksheet, 0);
}
