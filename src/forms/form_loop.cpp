// The one loop that turns the pages of every form: the page keys go round the ring (or leave a
// one-screen form through its handler), and every other code goes to the form's handler.
#include "forms/form_loop.h"

#include <algorithm>
#include <utility>

#include "calc/calc.h"
#include "layouts/page_table.h"

namespace {
exit_question exit_asker = nullptr;
}  // namespace

void set_exit_question(exit_question ask) {
  exit_asker = ask;
}
void ask_exit_question(session& ses) {
  if (exit_asker != nullptr) exit_asker(ses);
}

bool find_box(session& ses, const form_def& form, const char* box, box_place* place) {
  for (int16_t p = 0; p < form.page_count; ++p) {
    for (int16_t i = 0; form.pages[p][i].column != 0; ++i) {
      const fielddef& f = form.pages[p][i];
      if (field_text(ses, f.text) == box && is_selectable(f)) {
        *place = {p, i};
        return true;
      }
    }
  }
  return false;
}

void set_resume_field(session& ses, const form_def& form, int16_t field) {
  if (form.resume_mode == entry_resume)
    ses.forms.resume_field = field;
  else
    ses.forms.schedule_resume_field = field;
}

page_result run_form(session& ses, const form_def& form, int16_t& page, entry_mode first_mode) {
  page = std::clamp<int16_t>(page, 0, static_cast<int16_t>(form.page_count - 1));
  int16_t mode = first_mode;
  const bool ring = form.keys == page_keys::turn_pages;
  page_result carried = page_none;
  for (;;) {
    // Every figure a page shows is current when it is drawn: the refund and amount owed, the
    // schedule totals and the worksheet figures agree with the report.
    update_return(ses);
    const page_result code = carried != page_none
                                 ? std::exchange(carried, page_none)
                                 : edit_page(ses, form.pages[page], mode, form.esc, form.help);
    mode = entry_first_field;  // a page turned to starts at its first entry field
    switch (code) {
      case page_past_end:
      case page_past_end_down:
      case page_down:
        if (!ring) break;
        page = static_cast<int16_t>((page + 1) % form.page_count);
        continue;
      case page_above_start:
      case page_up:
        if (!ring) break;
        if (page > 0) --page;
        continue;
      case page_yes_and_no:
        if (box_place at{}; find_box(ses, form, ses.forms.pending_box, &at)) {
          ses.forms.pending_box = nullptr;
          page = at.page;
          set_resume_field(ses, form, at.field);
          mode = form.resume_mode;
          continue;
        }
        break;
      default:
        break;
    }
    const form_step step = form.handle(ses, form, code, page);
    if (step.leave) return code;
    mode = step.mode;
    carried = step.then;
  }
}
