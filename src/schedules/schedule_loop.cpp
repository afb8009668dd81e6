// What every schedule and worksheet does besides turning its pages: F1 shows the report and
// comes back, Esc and F5 bring the return up to date and leave, F5 through the file menu.
#include "calc/calc.h"
#include "files/files.h"
#include "schedules/schedules.h"
#include "screen/menu.h"
#include "screen/scr.h"

namespace {

// Leaves with the return up to date; after F5 the file menu runs first and leaving follows
// when it closes, whatever was chosen.
void leave_schedule(session& ses, const form_def& s, page_result code) {
  if (s.eic_on_leaving)
    update_return(ses);
  else
    compute_return(ses);
  if (code == page_file_menu) run_file_menu(ses);
}

}  // namespace

form_step schedule_handler(session& ses, const form_def& s, page_result code, int16_t&) {
  if (code == page_report) {
    ses.forms.schedule_resume_field = ses.forms.current_field;
    report_requested(ses);
    return reenter(s.after_report);
  }
  if (code == page_interrupt) {  // Ctrl-C: the exit question, then back on the same field
    ses.forms.schedule_resume_field = ses.forms.current_field;
    ask_exit_question(ses);
    return reenter(entry_schedule_resume);
  }
  // Esc, F5, a page key on a one-screen worksheet, and a page that cannot be edited.
  leave_schedule(ses, s, code);
  return leave_form;
}

void run_schedule(session& ses, const form_def& s, int16_t start_page) {
  run_form(ses, s, start_page);
}
