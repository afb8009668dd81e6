// The page editor: draws a page table, makes one selectable field current after another, runs
// the line editor on it and the field check when it is left, shows the notices the check asks
// for, and returns a result code when the user leaves the page or asks for something.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/explain.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "forms/help.h"
#include "layouts/page_table.h"
#include "platform/platform.h"
#include "record/taxrec.h"
#include "screen/notice.h"
#include "screen/scr.h"

void forget_box_changes(session& ses) {
  for (forms_state::box_change& c : ses.forms.changes) c = {};
  ses.forms.change_count = 0;
}

void forms_reset(session& ses) {
  ses.forms = forms_state{};
  ses.unsaved_changes = false;
  platform_watch_unsaved(&ses.unsaved_changes);
}

bool unsaved_changes(session& ses) {
  return ses.unsaved_changes;
}
void set_unsaved_changes(session& ses, bool unsaved) {
  ses.unsaved_changes = unsaved;
}

namespace {

constexpr int max_descriptors = 1000;

uint8_t label_colour(const fielddef& f) {
  if (scrstate.mode != 3) return scrstate.normal_attr;
  return static_cast<uint8_t>(f.label_bg * 16 + f.label_fg);
}
uint8_t value_colour(const fielddef& f) {
  if (scrstate.mode != 3) return scrstate.hilite_attr;
  return static_cast<uint8_t>(f.value_bg * 16 + f.value_fg);
}
int16_t value_column(const fielddef& f) {
  return static_cast<int16_t>(f.column + std::strlen(f.label) + 1);
}

// Writes at most `len` characters of a text that owns `size` bytes.
void print_bounded(int16_t col, int16_t row, const char* text, int size, int len) {
  char buf[256];
  std::string_view t = bounded_text(text, static_cast<size_t>(size > 0 ? size : len + 1));
  size_t n = std::min<size_t>({t.size(), static_cast<size_t>(std::max(len, 0)), sizeof buf - 1});
  std::memcpy(buf, t.data(), n);
  buf[n] = '\0';
  scr_print_at(col, row, buf);
}

// The value box: blanks over its cells, then its text, in the value colour.
void draw_value(session& ses, const fielddef& f) {
  const uint8_t colour = value_colour(f);
  const int16_t col = value_column(f);
  scrstate.attr = colour;
  scr_fill(col, f.row, f.width, colour);
  if (f.width > 0) print_bounded(col, f.row, field_text(ses, f.text), f.size, f.width);
  if (f.text.source == text_source::file_name && ses.unsaved_changes) {
    // Unsaved changes: an asterisk right after the file name (the name's blanks left off).
    std::string_view name = bounded_text(field_text(ses, f.text), static_cast<size_t>(f.size));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    scr_print_at(static_cast<int16_t>(col + name.size()), f.row, "*");
  }
}

// The value boxes again: a field check may have recomputed what other lines of the page show
// (the refund and amount owed, the credit's lines, the IRA maxima).
void redraw_values(session& ses, const fielddef* page, int count) {
  for (int i = 0; i < count; ++i) draw_value(ses, page[i]);
}

void draw_page(session& ses, const fielddef* page, int count) {
  for (int i = 0; i < count; ++i) {
    const fielddef& f = page[i];
    scrstate.attr = label_colour(f);
    scr_print_at(f.column, f.row, field_label(f, ses.eic_rules));
    draw_value(ses, f);
  }
}

// A display text of the computation as a C string for a notice line.
struct shown_amount {
  char text[sizeof(display_text) + 1];
  explicit shown_amount(const display_text& t) {
    std::string_view v = bounded_text(t, sizeof t);
    std::memcpy(text, v.data(), v.size());
    text[v.size()] = '\0';
  }
};

constexpr const char* press_any_key = "< PRESS ANY KEY >";

// A rate of the law in a notice's words: "2%", "7 1/2%".
std::string law_percent(double rate) {
  const long long halves = static_cast<long long>(rate * 200 + 0.5);
  return std::to_string(halves / 2) + (halves % 2 != 0 ? " 1/2%" : "%");
}

// The notices of the checks that refuse an entry (or warn about a capital loss).
void error_notice(check_result code, uint8_t field_colour) {
  const uint8_t normal = scrstate.normal_attr;
  switch (code) {
    case check_two_statuses:
      show_notice({15, 16, 33, 4, normal},
                  {{2, 2, "You entered TWO filing statuses"}, {3, 3, press_any_key}});
      break;
    case check_spouse_exemption:
      show_notice({18, 4, 36, 6, normal}, {{2, 2, "Can't claim exemption for spouse"},
                                           {2, 3, "if your filing status is single or"},
                                           {2, 4, "married filing separately."},
                                           {9, 6, press_any_key}});
      break;
    case check_not_a_number:
      show_notice({10, 10, 20, 4, field_colour},
                  {{2, 2, "Not a valid number."}, {3, 4, press_any_key}});
      break;
    case check_not_a_box_mark:
      show_notice({18, 10, 41, 4, normal},
                  {{2, 2, "Mark the box with X, or leave it blank."}, {13, 3, press_any_key}});
      break;
    case check_own_exemption:
      show_notice({15, 7, 41, 7, normal}, {{2, 2, "If someone else can claim you as a"},
                                           {2, 3, "dependent, you aren't allowed an"},
                                           {2, 4, "exemption for yourself.  Change this"},
                                           {2, 5, "box or change the EXEMPTIONS box at 6a"},
                                           {12, 7, press_any_key}});
      break;
    case check_capital_loss: {
      const by_status& limit = law.capital_loss_limit.value;
      const std::string separate_limit =
          " deduction is limited to " + plain_dollars_text(limit.separate) + ".";
      const std::string other_limit =
          "Otherwise, you are allowed to deduct " + dollars_text(limit.single) + ".";
      // Asked for at row 20; the window layer moves it up so that all 11 rows fit.
      show_notice({10, 20, 48, 11, normal, notice_bell::before_open},
                  {{2, 2, "Your capital loss exceeds the maximum allowed."},
                   {2, 3, "If you are married filing separately, your loss"},
                   {2, 4, separate_limit.c_str()},
                   {2, 6, other_limit.c_str()},
                   {2, 8, "Any excess may be carried over to 1992."},
                   {2, 9, "Please adjust your entry."},
                   {16, 11, press_any_key}});
      break;
    }
    default:
      break;
  }
}

// Both boxes of a yes/no pair marked: the notice names the question.
void yes_and_no_notice(const yes_no_pair& pair) {
  show_notice({18, 4, 44, 5, scrstate.normal_attr},
              {{2, 2, "You entered yes AND no"}, {2, 3, pair.question}, {14, 5, press_any_key}});
}

// The earned income credit notices leave the cursor where it is.
void eic_notice(check_result code) {
  const notice_box box{10,
                       1,
                       code == check_eic_eligible ? int16_t{38} : int16_t{42},
                       7,
                       scrstate.normal_attr,
                       notice_bell::before_open,
                       notice_cursor::keep};
  if (code == check_eic_eligible) {
    show_notice(box, {{2, 2, "The facts on your return indicate"},
                      {2, 3, "you may be eligible for the earned"},
                      {2, 4, "income credit. This is calculated "},
                      {2, 5, "on Sch EIC from field above. "},
                      {13, 7, press_any_key}});
  } else {
    show_notice(box, {{2, 2, "You cannot claim the earned income"},
                      {2, 3, "credit because you are filing as "},
                      {2, 4, "married filing separately.  Check to"},
                      {2, 5, "see if you qualify as head of household."},
                      {13, 7, press_any_key}});
  }
}

// What medical expenses are deductible after the AGI floor, and, when self-employed health
// insurance premiums are added to them, a second window that says so.
void medical_notice(session& ses) {
  compute_return(ses);
  const uint8_t normal = scrstate.normal_attr;
  const shown_amount allowed(ses.calc.calc_scha_medical_allowed);
  const std::string floor_text =
      "less " + law_percent(law.medical_floor_rate.value) + " of your AGI, or";
  const int16_t h = notice_open({15, 2, 33, 6, normal, notice_bell::none},
                                {{2, 2, "ALLOWABLE DEDUCTION for medical"},
                                 {2, 3, "expense is your actual expense"},
                                 {2, 4, floor_text.c_str()},
                                 {12, 5, allowed.text},
                                 {8, 6, press_any_key}});
  wait_key();
  if (ses.calc.sehi_excess > 0) {
    const shown_amount excess(ses.calc.calc_sehi_excess);
    show_notice({9, 9, 53, 13, normal},
                {{2, 2, "You have self-employed health insurance premiums"},
                 {2, 3, "allowable here.  We are adding them to medical"},
                 {2, 4, "expenses.  If you have added them here, please"},
                 {2, 5, "take them out; else they will be doubled on your"},
                 {2, 6, "return. The amount we are adding is the amount not"},
                 {2, 7, "allowed as a deduction on the 1040.  The amount is:"},
                 {12, 9, excess.text},
                 {2, 10, "This is reflected in the window above and in the "},
                 {2, 11, "report and tax return calculations."}});
  }
  notice_close(h);
}

// What job expenses are deductible after the AGI floor.
void job_expense_notice(session& ses) {
  compute_return(ses);
  const shown_amount allowed(ses.calc.calc_scha_job_allowed);
  const std::string floor_text =
      "less " + law_percent(law.job_expenses_floor_rate.value) + " of your AGI, or";
  show_notice({10, 1, 38, 7, scrstate.normal_attr, notice_bell::none},
              {{2, 2, "ALLOWABLE DEDUCTION for most job"},
               {2, 3, "expenses is your actual expense "},
               {2, 4, floor_text.c_str()},
               {15, 5, allowed.text},
               {13, 7, press_any_key}});
}

// The first selectable field at or after `from`, or -1.
int16_t first_selectable(const fielddef* page, int count, int16_t from) {
  for (int16_t i = std::max<int16_t>(from, 0); i < count; ++i)
    if (is_selectable(page[i])) return i;
  return -1;
}

// What the page editor does after a field check: go on (0), keep the field current because
// the entry was refused, or leave the page with a worksheet code.
struct after_check {
  bool stay = false;
  page_result leave{};
};

// Acts on what the check of the field just left answered: redraws a rewritten entry, shows the
// notice, or asks for a worksheet (never when the field was left with Up).
after_check act_on_check(session& ses, const fielddef& f, check_result check, int16_t key,
                         uint8_t colour) {
  after_check r;
  const bool up = key == scan_up;
  switch (check) {
    case check_rewritten:
      draw_value(ses, f);
      break;
    case check_yes_and_no:
      // So that the pair is never out of reach, the cursor goes to its first box, on whatever
      // page and form that stands, unless the field is one of its boxes. The detours that come
      // back to the field still open (the report, the form behind the line, the file menu): a
      // return can always be looked at and saved.
      if (const yes_no_pair* pair = contradictory_pair(ses); pair != nullptr) {
        yes_and_no_notice(*pair);
        const char* yes = slot_ptr(ses.rec, pair->yes);
        // Esc too: it leaves a schedule for the 1040, or asks the exit question there.
        const bool detour = key == scan_f1 || key == scan_f5 || key == key_esc ||
                            (key == scan_f2 && f.f2 != page_none);
        const char* text = field_text(ses, f.text);
        if (!detour && text != yes && text != slot_ptr(ses.rec, pair->no)) {
          ses.forms.pending_box = yes;
          r.leave = page_yes_and_no;
        }
      }
      r.stay = key != key_esc;
      break;
    case check_two_statuses:
    case check_spouse_exemption:
    case check_not_a_number:
    case check_not_a_box_mark:
    case check_own_exemption:
      error_notice(check, colour);
      r.stay = true;
      break;
    case check_medical:
      draw_value(ses, f);
      medical_notice(ses);
      break;
    case check_job_expenses:
      draw_value(ses, f);
      job_expense_notice(ses);
      break;
    case check_capital_loss:
      draw_value(ses, f);
      error_notice(check, colour);
      r.stay = true;
      break;
    case check_cg_worksheet:
      draw_value(ses, f);
      if (!up) {
        bell();
        r.leave = page_cg_worksheet;
      }
      break;
    case check_eic_eligible:
    case check_eic_separate:
      eic_notice(check);
      break;
    case check_dep_worksheet:
      if (!up) r.leave = page_dep_worksheet;
      break;
    case check_sehi_worksheet:
    case check_ss_worksheet:
      // The check has rewritten the amount: show it even when the worksheet is not opened.
      draw_value(ses, f);
      if (!up) r.leave = check == check_sehi_worksheet ? page_sehi_worksheet : page_ss_worksheet;
      break;
    default:
      break;
  }
  return r;
}

// Whether the box's text is part of the return record.
bool in_record(const fielddef& f) {
  return f.text.source == text_source::record;
}

// Keeps what a box held before a change, for Alt+U: in the box's own entry, else a free one,
// else the one changed longest ago.
void remember_change(session& ses, const char* box, std::string_view before) {
  forms_state::box_change* slot = nullptr;
  for (forms_state::box_change& c : ses.forms.changes)
    if (c.box == box) slot = &c;
  for (forms_state::box_change& c : ses.forms.changes)
    if (slot == nullptr && c.box == nullptr) slot = &c;
  if (slot == nullptr) {
    slot = &ses.forms.changes[0];
    for (forms_state::box_change& c : ses.forms.changes)
      if (c.when < slot->when) slot = &c;
  }
  *slot = {};
  slot->box = box;
  slot->when = ++ses.forms.change_count;
  const size_t n = std::min(before.size(), sizeof slot->before - 1);
  std::memcpy(slot->before, before.data(), n);
}

// Alt+U: the box gets back what it held before its last change, once; the figures follow. The
// bell when there is nothing to give back.
void undo_box_change(session& ses, const fielddef& f) {
  char* box = field_text(ses, f.text);
  for (forms_state::box_change& c : ses.forms.changes) {
    if (c.box != box) continue;
    const int room = f.size > 0 ? f.size - 1 : f.width;
    const size_t n =
        std::min<size_t>(std::strlen(c.before), static_cast<size_t>(std::max(room, 0)));
    std::memcpy(box, c.before, n);
    box[n] = '\0';
    c = {};
    note_line_typed(ses.rec, box);
    if (in_record(f)) set_unsaved_changes(ses, true);
    update_return(ses);
    other_forms_texts(ses.other_forms);
    return;
  }
  bell();
}

// Where the line editor's text has gone back into the field. A typed entry that changed the
// text is noted by the computation (a copied line typed over stands from then on) and, in the
// record, marks the return as differing from the one last loaded or saved.
void written_back(session& ses, const fielddef* page, int count, const fielddef& f,
                  std::string_view before) {
  if (box_text(ses, f) == before) return;
  remember_change(ses, field_text(ses, f.text), before);
  note_line_typed(ses.rec, field_text(ses, f.text));
  if (!in_record(f) || ses.unsaved_changes) return;
  set_unsaved_changes(ses, true);
  // The asterisk shows at once, whatever key left the field.
  const uint8_t a = scrstate.attr;
  for (int i = 0; i < count; ++i)
    if (page[i].text.source == text_source::file_name) draw_value(ses, page[i]);
  scrstate.attr = a;
}

// The key of the status row shown at `offset` of its text: the "<F1>" of "<F1>Report" and the
// word after it. F1, F2, F3 and F5 as their scan codes, ESC as the Esc key.
bool status_key_at(std::string_view text, size_t offset, uint8_t* ch, uint8_t* scan) {
  const size_t open = text.rfind('<', offset);
  if (open == std::string_view::npos) return false;
  const size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  size_t end = close + 1;
  while (end < text.size() && text[end] != ' ' && text[end] != '<') ++end;
  if (offset >= end) return false;
  const std::string_view name = text.substr(open + 1, close - open - 1);
  constexpr struct {
    std::string_view name;
    uint8_t ch, scan;
  } keys[] = {{"F1", 0, scan_f1}, {"F2", 0, scan_f2},  {"F3", 0, scan_f3},
              {"F5", 0, scan_f5}, {"ESC", key_esc, 0}, {"Esc", key_esc, 0}};
  for (const auto& k : keys) {
    if (k.name != name) continue;
    *ch = k.ch;
    *scan = k.scan;
    return true;
  }
  return false;
}

// What a mouse click at (col, row) of the page's window stands for: a key of the status row,
// or a selectable field (its label or its box) to go to, kept in *target.
bool page_click(session& ses, const fielddef* page, int count, int16_t col, int16_t row,
                int16_t* target, uint8_t* ch, uint8_t* scan) {
  for (int i = 0; i < count; ++i) {
    const fielddef& f = page[i];
    if (f.row != row) continue;
    const int16_t box = value_column(f);
    if (is_status(f)) {
      if (col < box || col >= box + f.width) continue;
      return status_key_at(box_text(ses, f), static_cast<size_t>(col - box), ch, scan);
    }
    if (!is_selectable(f) || col < f.column || col >= box + f.width) continue;
    *target = static_cast<int16_t>(i);
    *ch = 0;
    *scan = scan_mouse_click;
    return true;
  }
  return false;
}

page_result edit_fields(session& ses, fielddef* page, int count, int16_t entry_mode, esc_key esc,
                        const help_table* help) {
  int16_t first =
      first_selectable(page, count,
                       entry_mode == entry_resume            ? ses.forms.resume_field
                       : entry_mode == entry_schedule_resume ? ses.forms.schedule_resume_field
                                                             : int16_t{0});
  // Resuming past the last selectable field: start again at the first one.
  if (first < 0) first = first_selectable(page, count, 0);
  if (first < 0) return page_past_end_down;
  ses.forms.current_field = first;

  for (;;) {
    const fielddef& f = page[ses.forms.current_field];
    const uint8_t colour = value_colour(f);
    scrstate.attr = colour;
    scr_set_cursor(value_column(f), f.row);
    const std::string before(box_text(ses, f));
    const field_help* field_help = find_help(help, f.text);
    line_edit_options options{.display_only = is_display_only(f),
                              .replace_on_type = is_amount(f),
                              .home_to_first_character = is_amount(f),
                              .code_page_letters = true,
                              .part_of_return = in_record(f),
                              .undo = !is_display_only(f)};
    if (field_help != nullptr)
      options.help = [&ses, field_help, &f] { show_field_help(ses, *field_help, f); };
    int16_t clicked_field = -1;
    options.click = [&](int16_t col, int16_t row, uint8_t* ch, uint8_t* scan) {
      return page_click(ses, page, count, col, row, &clicked_field, ch, scan);
    };
    const int16_t key =
        edit_field_text(field_text(ses, f.text), f.width, 0, colour, f.size, options);
    written_back(ses, page, count, f, before);

    // Every way of leaving the field checks it, Esc included where it leaves the form. Ctrl-C,
    // and Esc where it asks a question, come back to this field and do not.
    if (key == scan_alt_u) {
      // The field stays current, showing what it held, and the page the figures that follow.
      undo_box_change(ses, f);
      redraw_values(ses, page, count);
      continue;
    }
    after_check checked;
    if (key != key_ctrl_c && !(key == key_esc && esc == esc_key::asks_to_go_back)) {
      const uint8_t a = scrstate.attr;
      const check_result check = check_field(ses, field_text(ses, f.text));
      scrstate.attr = a;
      checked = act_on_check(ses, f, check, key, colour);
      if (checked.leave != 0) {
        ses.forms.worksheet_leaving_key = key;
        return checked.leave;
      }
      redraw_values(ses, page, count);
    }

    switch (key) {
      case key_esc:
        if (checked.stay) break;  // a refused entry is corrected before the page is left
        return page_esc;
      case key_ctrl_c:
        return page_interrupt;
      case scan_pgup:
        return page_up;
      case scan_pgdn:
        return page_down;
      case key_enter:
      case scan_down: {
        if (checked.stay) break;
        const int16_t next = first_selectable(page, count, ses.forms.current_field + 1);
        if (next < 0) return key == key_enter ? page_past_end : page_past_end_down;
        ses.forms.current_field = next;
        break;
      }
      case scan_up: {
        int16_t prev = static_cast<int16_t>(ses.forms.current_field - 1);
        while (prev >= 0 && !is_selectable(page[prev])) --prev;
        if (prev < 0) return page_above_start;
        ses.forms.current_field = prev;
        break;
      }
      case scan_f1:
        return page_report;
      case scan_f5:
        return page_file_menu;
      case scan_f2:
        if (f.f2 != page_none) return f.f2;
        break;
      case scan_mouse_click:
        // Left as by any other key; a refused entry is corrected first.
        if (!checked.stay) ses.forms.current_field = clicked_field;
        break;
      default:
        break;
    }
  }
}

}  // namespace

page_result edit_page(session& ses, fielddef* page, int16_t entry_mode, esc_key esc,
                      const help_table* help) {
  const uint8_t saved_attr = scrstate.attr;
  scr_clear();
  int count = 0;
  while (page[count].column != 0) {
    if (++count >= max_descriptors) {
      scrstate.attr = saved_attr;
      return page_no_end_mark;
    }
  }
  draw_page(ses, page, count);
  // Leaving the program from inside (tests, the exit hook) must not skip giving attr back.
  struct attr_keeper {
    uint8_t a;
    ~attr_keeper() { scrstate.attr = a; }
  } keep{saved_attr};
  return edit_fields(ses, page, count, entry_mode, esc, help);
}
