// The form loop: every multi-page form (the 1040, each schedule, each worksheet) is a ring of
// page tables and a small handler for its own detours, run by one loop.
#pragma once
#include <cstdint>

#include "forms/forms.h"

// What the page keys do on a form.
enum class page_keys {
  turn_pages,  // they go round the ring: forward from the last page to the first, back not
               // before the first
  leave,       // one-screen worksheets: every page key leaves
};

// What a form's handler answers for a code: edit the current page again from where `mode`
// says, or leave the form.
struct form_step {
  bool leave;
  entry_mode mode;
  // A code to act on next as if the page editor had answered it (a key carried out after a
  // detour), before the page is edited again; page_none for none.
  page_result then = page_none;
};
inline constexpr form_step leave_form{true, entry_first_field};
constexpr form_step reenter(entry_mode mode) {
  return {false, mode};
}
constexpr form_step reenter_then(entry_mode mode, page_result then) {
  return {false, mode, then};
}

struct form_def;
// A form's handler: acts on every code the loop does not act on itself (the report, the file
// menu, Esc, the forms behind lines, worksheets asked for by field checks, and page keys on a
// one-screen form). It may change `page`, the index of the form's current page.
using form_handler = form_step (*)(session& ses, const form_def& form, page_result code,
                                   int16_t& page);

struct form_def {
  fielddef* const* pages;
  int16_t page_count;
  page_keys keys;
  form_handler handle;
  // Data for the handlers the schedules and worksheets share:
  bool eic_on_leaving;      // leaving also works out the earned income credit first
  entry_mode after_report;  // where editing goes on after the report (F1)
  // The entry mode that resumes at a field of this form: the 1040 resumes at resume_field,
  // the schedules and worksheets at schedule_resume_field.
  entry_mode resume_mode = entry_schedule_resume;
  // What Esc does on the form's pages: leave it (the schedules and worksheets), or ask a
  // question and come back (the 1040).
  esc_key esc = esc_key::leaves;
  // The help of every field on the form's pages (F3), kept beside its page tables.
  const help_table* help = nullptr;
};

// Where a box stands on a form: the page and field whose text it is.
struct box_place {
  int16_t page, field;
};
// Finds the field whose text is `box` on the form's pages; false when the form has none.
bool find_box(session& ses, const form_def& form, const char* box, box_place* place);
// Makes `field` the one editing resumes at in the form's resume mode.
void set_resume_field(session& ses, const form_def& form, int16_t field);

// The question whether to leave the program, asked on Ctrl-C from any form (and on Esc from the
// 1040): the program shell sets it; it ends the program when the user confirms, else returns.
using exit_question = void (*)(session& ses);
void set_exit_question(exit_question ask);
void ask_exit_question(session& ses);

// Runs the form from `page` (held within the form's pages), entered as `mode` says, until its
// handler leaves; the return is brought up to date before every page is drawn; `page` follows the
// pages turned. When a field check sends the cursor to a box (forms_state::pending_box) that stands
// on this form, the loop goes there itself; otherwise the handler is asked. Answers the code the
// form was left with.
page_result run_form(session& ses, const form_def& form, int16_t& page,
                     entry_mode mode = entry_first_field);
