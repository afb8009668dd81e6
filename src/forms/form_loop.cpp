// The one loop that turns the pages of every form: the page keys go round the ring (or leave a
// one-screen form through its handler), and every other code goes to the form's handler.
#include "forms/form_loop.h"

#include <algorithm>

namespace {
exit_question exit_asker = nullptr;
}  // namespace

void set_exit_question(exit_question ask) {
  exit_asker = ask;
}
void ask_exit_question() {
  if (exit_asker != nullptr) exit_asker();
}

page_result run_form(const form_def& form, int16_t& page) {
  page = std::clamp<int16_t>(page, 0, static_cast<int16_t>(form.page_count - 1));
  int16_t mode = entry_first_field;
  const bool ring = form.keys == page_keys::turn_pages;
  for (;;) {
    const page_result code = edit_page(form.pages[page], mode);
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
      default:
        break;
    }
    const form_step step = form.handle(form, code, page);
    if (step.leave) return code;
    mode = step.mode;
  }
}
