// The schedule loop that every schedule and worksheet runs: page keys turn the pages of the
// ring (or leave a one-screen worksheet), F1 shows the report and comes back, Esc and F5 bring
// the return up to date and leave, F5 through the file menu.
#include <algorithm>

#include "calc/calc.h"
#include "files/files.h"
#include "schedules/schedules.h"
#include "screen/menu.h"
#include "screen/scr.h"

namespace {

// Leaves with the return up to date; after F5 the file menu runs first and leaving follows
// when it closes, whatever was chosen.
void leave_schedule(const schedule_def& s, page_result code) {
  if (s.eic_on_leaving)
    update_return();
  else
    compute_return();
  if (code == page_file_menu) menu_run(file_menu, 1, 2, scrstate.hilite_attr, scrstate.normal_attr);
}

}  // namespace

void run_schedule(const schedule_def& s, int16_t start_page) {
  int16_t page = std::clamp<int16_t>(start_page, 0, static_cast<int16_t>(s.page_count - 1));
  int16_t mode = entry_first_field;
  for (;;) {
    const page_result code = edit_page(s.pages[page], mode);
    mode = entry_first_field;  // a page turned to starts at its first entry field
    const bool ring = s.keys == page_keys::turn_pages;
    switch (code) {
      case page_report:
        forms.schedule_resume_field = forms.current_field;
        show_tax_report();
        mode = s.after_report;
        continue;
      case page_past_end:
      case page_past_end_down:
      case page_down:
        if (!ring) break;
        page = static_cast<int16_t>((page + 1) % s.page_count);
        continue;
      case page_above_start:
      case page_up:
        if (!ring) break;
        if (page > 0) --page;
        continue;
      default:
        break;  // Esc, F5, and a page that cannot be edited
    }
    leave_schedule(s, code);
    return;
  }
}
