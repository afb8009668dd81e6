// Screen forms as data: the field descriptor, the seven pages of the 1040, the line editor, the
// page editor and the field checks.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "forms/session.h"
#include "layouts/form_tables.h"
#include "record/taxrec.h"

// How the line editor treats a box.
struct line_edit_options {
  // The text is shown and cannot change; only the keys that leave a field are taken.
  bool display_only = false;
  // The first printable key, when it comes before any cursor or editing key, replaces the
  // whole text (an amount is retyped, not typed into).
  bool replace_on_type = false;
  // Home goes to the first character of the text, dropping the blanks in front of it (an amount
  // stands right-aligned, and typing over those blanks would put digits before the amount).
  bool home_to_first_character = false;
  // Characters 128 to 255 (the letters and signs of code page 437, such as the é of José) are
  // typed characters too, stored as their code page byte; otherwise only 32 to 127 are.
  bool code_page_letters = false;
  // The box is part of the return: while its text differs from what it held, the platform is
  // told that a change is pending (a terminal made too small then does not let the program end).
  bool part_of_return = false;
  // Alt+U ends editing (the page editor gives back what the box held before its last change);
  // otherwise Alt+U does nothing.
  bool undo = false;
  // F3 calls it (the help on the field) and editing goes on as it was, cursor, insert mode and
  // half-typed text included; without it F3 does nothing.
  std::function<void()> help;
  // A mouse click, at its cell in the current window (from 1): the caller answers the key the
  // click stands for (a key of the status row, or the click itself, which ends editing, for a
  // field to go to), or false for a click on nothing, which does nothing. Without it a click
  // does nothing.
  std::function<bool(int16_t col, int16_t row, uint8_t* ch, uint8_t* scan)> click;
};
// Line editor: edits text in a box of width cells at the cursor. The text owns size bytes (0:
// width characters and the NUL); it is read within them and written back as at most width
// characters and the NUL. Answers the ending key: 3 (Ctrl-C), 13, 27, 59, 60, 63, 72, 73, 80 or 81.
int16_t edit_field_text(char* text, int16_t width, int16_t start, uint8_t colour, int16_t size = 0,
                        line_edit_options options = {});
// Where the page editor starts editing a page.
enum entry_mode : int16_t {
  entry_first_field = 0,  // the first selectable field
  entry_resume = 1,       // forms_state::resume_field (the 1040 page after a detour)
  entry_schedule_resume =
      2,  // forms_state::schedule_resume_field (a schedule page after the report)
};

// What a field check answers: nothing to do, a rewritten entry, a notice to show, or a
// worksheet to open.
enum check_result : int16_t {
  check_none = 0,
  check_rewritten = 2,          // the text was rewritten as amount text: redraw the box
  check_yes_and_no = 10,        // "You entered yes AND no"
  check_two_statuses = 11,      // "You entered TWO filing statuses"
  check_spouse_exemption = 12,  // no spouse exemption for single or separate filers
  check_not_a_number = 13,      // "Not a valid number."
  check_own_exemption = 14,     // claimed as a dependant and the Yourself box marked
  check_medical = 15,           // the allowable medical deduction pop-up
  check_job_expenses = 16,      // the allowable job expenses pop-up
  check_capital_loss = 17,      // the capital loss is beyond the yearly limit
  check_cg_worksheet = 18,      // the 28% capital gain worksheet, with the bell
  check_eic_eligible = 20,      // the return may qualify for the earned income credit
  check_eic_separate = 21,      // married filing separately cannot take the credit
  check_not_a_box_mark = 22,    // a check box holds something other than X or blank
  check_dep_worksheet = 30,     // the dependant's standard deduction worksheet (line 27b)
  check_sehi_worksheet = 31,    // the self-employed health insurance worksheet (line 12)
  check_ss_worksheet = 32,      // the social security benefits worksheet (line 21a)
};

// How Esc is taken on a page.
enum class esc_key : uint8_t {
  leaves,           // Esc leaves the form: the field is checked first, as any way of leaving it
  asks_to_go_back,  // Esc asks a question and comes back to the field (the 1040's exit
                    // question): the field is checked when it is left
};
struct field_help;
using help_table = std::vector<field_help>;
// Page editor: draws the page and edits it from where entry_mode says; F3 on a field shows its
// entry in `help` (forms/help.h).
page_result edit_page(session& ses, fielddef* page, int16_t entry_mode,
                      esc_key esc = esc_key::leaves, const help_table* help = nullptr);
// Field check on leaving the field whose text is at slot.
check_result check_field(session& ses, char* slot);
int16_t is_amount_field(session& ses, const char* slot);
// Whether the text at slot is one of the record's check boxes (marked with an X, or blank).
bool is_box_field(session& ses, const char* slot);

// The yes/no pairs whose boxes may not both be marked, with the question they answer.
struct yes_no_pair {
  slot_ref yes, no;
  const char* question;
};
constexpr int yes_no_pair_count = 4;
extern const yes_no_pair yes_no_pairs[yes_no_pair_count];
// The first pair with both boxes marked, or nullptr.
const yes_no_pair* contradictory_pair(session& ses);

// Back to the state at program start (tests).
void forms_reset(session& ses);
// Forgets what the boxes held before their changes (another return is loaded or begun).
void forget_box_changes(session& ses);

// Whether a typed entry has changed the return since it was last loaded or saved; set by the
// page editor, cleared by loading and saving. The platform is told, and every page's status
// row shows an asterisk after the file name while it holds.
bool unsaved_changes(session& ses);
void set_unsaved_changes(session& ses, bool unsaved);
