// Help on the current line (F3): one entry for each field of every form, kept as data beside the
// page tables, and the window that shows it over the page.
#pragma once
#include <string>
#include <vector>

#include "forms/forms.h"
#include "layouts/form_tables.h"

// How the figure a display line shows was worked out: `explains` answers whether there is an
// explanation for the display text `shown`, and `show` opens it over the screen until the user
// closes it. The program shell sets them (the explanations belong to the report's figures); the
// help window of such a line offers Enter for it.
struct display_line_explainer {
  bool (*explains)(session& ses, const text_ref& shown) = nullptr;
  void (*show)(session& ses, const text_ref& shown) = nullptr;
};
void set_display_line_explainer(display_line_explainer explainer);

// The most characters a help line may hold, and the most lines the window shows.
constexpr int help_line_width = 72;
constexpr int help_max_lines = 21;

struct screen_line_on_paper;
// The 1992 Form 1040 line of a field of the 1040's screens (or of another form that edits a
// 1040 line), or nullptr.
const screen_line_on_paper* paper_line_of_field(const fielddef& field);

// The lines of the help window of a field: its title, for a 1040 line where it stands on the
// 1992 paper form, what belongs there, how ORVEX uses it, for
// a display line with an explanation how to open it, and how to close the window.
std::vector<std::string> help_lines(session& ses, const field_help& help, const fielddef& field);

// Opens the help window for the field (clear of the field's row where the screen has room),
// waits for Esc or F3 and closes it, leaving the screen as it was; on a display line with an
// explanation, Enter closes it and opens the explanation instead.
void show_field_help(session& ses, const field_help& help, const fielddef& field);
