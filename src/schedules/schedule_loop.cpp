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
void leave_schedule(const form_def& s, page_result code) {
  if (s.eic_on_leaving)
    update_return();
  else
    compute_return();
  if (code == page_file_menu) menu_run(file_menu, 1, 2, scrstate.hilite_attr, scrstate.normal_attr);
}

}  // namespace

form_step schedule_handler(const form_def& s, page_result code, int16_t&) {
  if (code == page_report) {
    forms.schedule_resume_field = forms.current_field;
    report_requested();
    return reenter(s.after_report);
  }
  if (code == page_interrupt) {  // Ctrl-C: the exit question, then back on the same field
    forms.schedule_resume_field = forms.current_field;
    ask_exit_question();
    return reenter(entry_schedule_resume);
  }
  // Esc, F5, a page key on a one-screen worksheet, and a page that cannot be edited.
  leave_schedule(s, code);
  return leave_form;
}

void run_schedule(const form_def& s, int16_t start_page) {
  run_form(s, start_page);
}
