// The 1040 on the form loop: its seven pages turn as a ring, and its handler acts on everything
// else (open the report, a schedule, a worksheet, a notice or the file menu, ask the exit
// question), coming back to the field the user was on after every detour.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "files/files.h"
#include "forms/form_loop.h"
#include "forms/forms.h"
#include "forms/help.h"
#include "layouts/page_table.h"
#include "platform/platform.h"
#include "print/pdf_part.h"
#include "schedules/schedules.h"
#include "screen/menu.h"
#include "screen/notice.h"
#include "screen/scr.h"
#include "screen/win.h"
#include "shell/shell.h"

namespace {

// F2 on a line whose form ORVEX does not work out.
void show_not_included_notice() {
  show_notice({20, 8, 44, 6, scrstate.normal_attr, notice_bell::none},
              {{2, 2, "ORVEX does not work out the form behind"},
               {2, 3, "this line. Work it out on paper and"},
               {2, 4, "type its result into the line itself."},
               {12, 6, "<  PRESS ANY KEY  > "}});
}

// The exit screen's panel is a box of 68-character lines.
constexpr size_t panel_inner = 66;
std::string panel_edge(char left, char fill, char right) {
  return left + std::string(panel_inner, fill) + right;
}
std::string panel_text(std::string_view text) {
  std::string line = "\xB3  ";
  line += text;
  line.resize(panel_inner + 1, ' ');
  return line + '\xB3';
}

// The exit screen: a boxed panel about the program and a title row; a key ends the program and
// leaves the screen on display.
[[noreturn]] void show_exit_screen() {
  scr_clear();
  const uint8_t normal = scrstate.normal_attr;
  const int16_t panel = win_open(1, 3, 80, 14, "", "", normal, normal);
  const std::string lines[10] = {
      panel_edge('\xDA', '\xC4', '\xBF'),
      panel_text("Questions and suggestions: telephone (555) 010-1992"),
      panel_edge('\xC3', '\xC4', '\xB4'),
      panel_text(""),
      panel_text("ORVEX is written and kept by the ORVEX desk-tools group"),
      panel_text("Box 1992, Anytown, Examplestate 00000"),
      panel_text(""),
      panel_text("Copy it freely; share it with anyone who files a 1040."),
      panel_edge('\xC3', '\xC4', '\xB4'),
      panel_edge('\xC0', '\xC4', '\xD9'),
  };
  for (int16_t i = 0; i < 10; ++i)
    win_print_at(panel, 6, static_cast<int16_t>(i + 1), lines[i].c_str());
  const int16_t title = win_open(1, 1, 80, 1, "", "", normal, scrstate.hilite_attr);
  win_print_at(title, 24, 1, "A program of the ORVEX desk-tools group");
  win_raise(title);
  win_raise(panel);
  wait_key();
  program_exit(0);
}

// A question in a bordered box at column 1, row 3, after the bell; answers the character of the
// key that answers it (0 for an extended key).
uint8_t ask_in_box(std::string_view question) {
  bell();
  const int16_t h = win_open(1, 3, static_cast<int16_t>(question.size() + 4), 3, box_single, "",
                             scrstate.normal_attr, scrstate.hilite_attr);
  win_print_at(h, 2, 2, std::string(question).c_str());
  win_raise(h);
  uint8_t ch = 0, scan = 0;
  key_read(&ch, &scan);
  win_close(h);
  return ch;
}

// "EXIT TO DOS?": Y, y or Esc leave, any other key answers no. With unsaved changes a second
// question follows, and only Y or y there leaves.
bool exit_confirmed(session& ses) {
  const uint8_t ch = ask_in_box("EXIT TO DOS?");
  if (ch != 'Y' && ch != 'y' && ch != key_esc) return false;
  if (!unsaved_changes(ses)) return true;
  const uint8_t again = ask_in_box("CHANGES NOT SAVED - LEAVE ANYWAY? (Y/N)");
  return again == 'Y' || again == 'y';
}

// The exit question from any form; the program ends when it is confirmed.
void ask_to_leave(session& ses) {
  if (exit_confirmed(ses)) show_exit_screen();
}

// The selectable field next to `field` on the page in direction step (1 down, -1 up), or -1.
int16_t selectable_beside(const fielddef* fields, int16_t field, int16_t step) {
  for (int16_t i = static_cast<int16_t>(field + step); i >= 0 && fields[i].column != 0; i += step)
    if (is_selectable(fields[i])) return i;
  return -1;
}

// A field check asked for a worksheet as a key left the field: ring, run the worksheet, and
// then carry the key out from that field as if the worksheet had not come between: Enter and
// Down go to the next field (or page), Up to the one above, PgUp and PgDn turn the page, and
// F1, F2 and F5 do what they do on the field.
form_step worksheet_after_field(session& ses, const form_def& form, int16_t page,
                                void (*run_worksheet)(session&)) {
  bell();
  const int16_t field = ses.forms.current_field;
  const int16_t key = ses.forms.worksheet_leaving_key;
  run_worksheet(ses);
  ses.forms.current_field = field;
  ses.forms.resume_field = field;
  const fielddef* fields = form.pages[page];
  page_result then = page_none;
  switch (key) {
    case key_enter:
    case scan_down:
      ses.forms.resume_field = selectable_beside(fields, field, 1);
      if (ses.forms.resume_field < 0) then = key == key_enter ? page_past_end : page_past_end_down;
      break;
    case scan_up:
      ses.forms.resume_field = selectable_beside(fields, field, -1);
      if (ses.forms.resume_field < 0) then = page_above_start;
      break;
    case scan_pgup:
      then = page_up;
      break;
    case scan_pgdn:
      then = page_down;
      break;
    case scan_f1:
      then = page_report;
      break;
    case scan_f5:
      then = page_file_menu;
      break;
    case scan_f2:
      then = fields[field].f2;
      break;
    default:
      break;
  }
  if (ses.forms.resume_field < 0) ses.forms.resume_field = field;
  return reenter_then(entry_resume, then);
}

// A schedule or worksheet opened with F2: afterwards the page comes back on the same field,
// redrawn with what the schedule changed.
void schedule_from_field(session& ses, void (*run)(session&, int16_t), int16_t start_page) {
  ses.forms.resume_field = ses.forms.current_field;
  run(ses, start_page);
}

// A field check sent the cursor to a box that is not on the page it was on: to the 1040 page
// that holds it, or to the schedule that does, opened at the box as F2 opens it (Esc there
// comes back to the 1040 line in resume_field).
void go_to_pending_box(session& ses, const form_def& form1040, int16_t& page) {
  while (ses.forms.pending_box != nullptr) {
    const char* box = ses.forms.pending_box;
    ses.forms.pending_box = nullptr;
    box_place at{};
    if (find_box(ses, form1040, box, &at)) {
      page = at.page;
      ses.forms.resume_field = at.field;
      return;
    }
    for (const form_def* s : {&schedule_b, &schedule_a, &schedule_eic, &ira_worksheet}) {
      if (!find_box(ses, *s, box, &at)) continue;
      ses.forms.schedule_resume_field = at.field;
      run_form(ses, *s, at.page, entry_schedule_resume);
      break;
    }
  }
}

// The 1040's own detours. After the report, the menu, a notice, a schedule or the IRA worksheet
// the page comes back on the same field; after a worksheet that a field check asked for, the
// key that left the field is carried out.
form_step form1040_handler(session& ses, const form_def& form, page_result code, int16_t& page) {
  switch (code) {
    case page_report:
      ses.forms.resume_field = ses.forms.current_field;
      report_requested(ses);
      break;
    case page_file_menu:  // on an up-to-date return
      ses.forms.resume_field = ses.forms.current_field;
      update_return(ses);
      run_file_menu(ses);
      break;
    case page_form_not_included:
      ses.forms.resume_field = ses.forms.current_field;
      show_not_included_notice();
      break;
    case page_schedule_a:
      schedule_from_field(ses, run_schedule_a, 0);
      break;
    case page_schedule_b_interest:
      schedule_from_field(ses, run_schedule_b, 0);
      break;
    case page_schedule_b_dividends:
      schedule_from_field(ses, run_schedule_b, 1);
      break;
    case page_ira_worksheet:  // shows compensation and limits from current totals
      compute_return(ses);
      schedule_from_field(ses, run_ira_worksheet, 0);
      break;
    case page_schedule_eic:
      compute_return(ses);
      schedule_from_field(ses, run_schedule_eic, 0);
      break;
    case page_schedule_se:  // the forms behind lines 28, 29 and 36, from current totals
    case page_form_6251:
    case page_form_2441:
      ses.forms.resume_field = ses.forms.current_field;
      run_line_form(ses, code);
      break;
    case page_dep_worksheet:  // after line 27b
      return worksheet_after_field(ses, form, page, run_dep_worksheet);
    case page_sehi_worksheet:  // after line 12
      return worksheet_after_field(ses, form, page, run_sehi_worksheet);
    case page_ss_worksheet:  // after line 21a
      return worksheet_after_field(ses, form, page, run_ss_worksheet);
    case page_cg_worksheet:  // after line 13
      return worksheet_after_field(ses, form, page, run_cg_worksheet);
    case page_esc:  // "EXIT TO DOS?"
    case page_interrupt:
      ses.forms.resume_field = ses.forms.current_field;
      ask_to_leave(ses);
      break;
    case page_yes_and_no:  // the pair's box is on a schedule: back to this line from there
      ses.forms.resume_field = ses.forms.current_field;
      break;
    default:
      // A page table without end mark and anything unknown: enter the page again.
      break;
  }
  // A schedule left for a box elsewhere, or a box on a schedule asked for here.
  go_to_pending_box(ses, form, page);
  return reenter(entry_resume);
}

// The 1040: seven pages on the form loop; its handler never leaves.
const form_def form1040{.pages = form1040_pages,
                        .page_count = form1040_page_count,
                        .keys = page_keys::turn_pages,
                        .handle = form1040_handler,
                        .eic_on_leaving = false,
                        .after_report = entry_resume,
                        .resume_mode = entry_resume,
                        .esc = esc_key::asks_to_go_back,
                        .help = &form1040_help};

// "Print to PDF" in the file menu: the return brought up to date as the report shows it, drawn
// by the PDF part (loaded the first time). The fonts the drawing loaded are kept for the next PDF
// of the session and let go when the program ends: letting them go from the loaded part between
// PDFs sometimes found cairo still holding a font.
disk_result print_return(session& ses, const char* return_path, const char* target) {
  const pdf_part_functions* part = pdf_part(nullptr);
  if (part == nullptr) return disk_failed;
  update_return(ses);
  pdf_options options;
  options.creation_date = pdf_creation_date(std::getenv("SOURCE_DATE_EPOCH"));
  // The fonts are let go once, when the program ends.
  static const bool release_at_exit = std::atexit([] {
                                        if (const pdf_part_functions* loaded = pdf_part(nullptr))
                                          loaded->release_fonts();
                                      }) == 0;
  (void)release_at_exit;
  return part->save(ses, return_path, target, options, true, nullptr);
}

}  // namespace

std::vector<const form_def*> every_form() {
  return {&form1040,      &schedule_a,    &schedule_b,   &schedule_eic,
          &ira_worksheet, &dep_worksheet, &ss_worksheet, &sehi_worksheet,
          &cg_worksheet,  &schedule_se,   &form_6251,    &form_2441};
}

void run_page_loop(session& ses) {
  set_exit_question(ask_to_leave);
  platform_watch_unsaved(&ses.unsaved_changes);
  set_display_line_explainer(
      {.explains = [](session&, const text_ref& shown) { return figure_shown_by(shown) >= 0; },
       .show = [](session& s,
                  const text_ref& shown) { show_figure_explanation(s, figure_shown_by(shown)); }});
  set_pdf_writer(print_return);
  run_form(ses, form1040, ses.forms.current_page);
  // The 1040's handler never leaves the form: the program ends from the exit screen.
  program_exit(0);
}
