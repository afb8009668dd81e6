// Schedules, worksheets and the tax report.
#pragma once
#include <cstdint>

#include "forms/form_loop.h"
#include "forms/forms.h"
#include "forms/help.h"

void show_tax_report(session& ses);
// F1 on any form: the report, and first the 28% capital gain worksheet when line 13 is a gain,
// taxable income is above the top of the 28% bracket, the worksheet's gain is empty, and it
// has not been opened since line 13 last changed.
void report_requested(session& ses);
// The explanation window of report figure `index` (see calc/figures.inc) over whatever the
// screen shows, the return brought up to date first: Down and Up move over the terms that are
// figures, Enter opens one in turn, Esc closes it. For F3 on a page's display line.
void show_figure_explanation(session& ses, int index);
// The report figure whose display text a page's display line shows (the refund, the amount
// owed and the like), or -1. The page's refund is the report's less any part applied to next year.
int figure_shown_by(const text_ref& shown);

// The handler every schedule and worksheet shares: F1 shows the report and comes back; Ctrl-C
// asks the exit question and comes back when it is answered no; Esc and
// F5 (and on a one-screen worksheet every page key) bring the return up to date and leave, F5
// through the file menu.
form_step schedule_handler(session& ses, const form_def& form, page_result code, int16_t& page);

// Runs a schedule from start_page until the user leaves it; the caller redraws its own page.
void run_schedule(session& ses, const form_def& s, int16_t start_page);

extern const form_def schedule_a;     // 3 pages, from the deductions heading
extern const form_def schedule_b;     // Part I, II and III, from lines 8a and 9
extern const form_def schedule_eic;   // 6 pages, from line 45
extern const form_def ira_worksheet;  // 2 screens, from line 23a

void run_schedule_a(session& ses, int16_t start_page);
void run_schedule_b(session& ses, int16_t start_page);
void run_schedule_eic(session& ses, int16_t start_page);
void run_ira_worksheet(session& ses, int16_t start_page);

// The one-screen forms behind lines 28 (Schedule SE), 29 (Form 6251) and 36 (Form 2441), by the
// code F2 on their line gives.
extern const form_def schedule_se;
extern const form_def form_6251;
extern const form_def form_2441;
struct line_form {
  page_result code;
  const form_def* form;
};
constexpr int line_form_count = 3;
extern const line_form line_forms[line_form_count];
// The form F2 on a line opens for `code`, or nullptr when the code names none of them.
const form_def* line_form_for(page_result code);
// Runs the form for `code` on the return brought up to date, its figures written for its screen.
void run_line_form(session& ses, page_result code);

// The one-screen worksheets that field checks ask for.
extern const form_def dep_worksheet;
extern const form_def ss_worksheet;
extern const form_def sehi_worksheet;
extern const form_def cg_worksheet;
void run_dep_worksheet(session& ses);
void run_ss_worksheet(session& ses);
void run_sehi_worksheet(session& ses);
void run_cg_worksheet(session& ses);
