// The help window of F3: built from a field's help entry, placed above or below the field's row,
// closed by Esc or F3 with the page beneath as it was.
#include "forms/help.h"

#include <algorithm>
#include <string_view>

#include "layouts/line_map.h"
#include "layouts/page_table.h"
#include "platform/platform.h"
#include "screen/scr.h"
#include "screen/win.h"

namespace {

constexpr const char* closing_hint = "<ESC> or <F3> closes this window";
constexpr const char* explain_hint = "<ENTER> shows how ORVEX worked this figure out";

void append_lines(std::vector<std::string>& out, std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    out.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

namespace {
display_line_explainer explainer;

bool has_explanation(session& ses, const fielddef& field) {
  return is_display_only(field) && explainer.explains != nullptr && explainer.show != nullptr &&
         explainer.explains(ses, field.text);
}
}  // namespace

void set_display_line_explainer(display_line_explainer e) {
  explainer = e;
}

const screen_line_on_paper* paper_line_of_field(const fielddef& field) {
  for (const screen_line_on_paper& l : form1040_line_map) {
    if (l.slot.index != slot_id_count && record_text(l.slot) == field.text) return &l;
    if (l.figure != nullptr && calc_text(l.figure) == field.text) return &l;
  }
  return nullptr;
}

std::vector<std::string> help_lines(session& ses, const field_help& help, const fielddef& field) {
  std::vector<std::string> lines{help.title};
  // A line of the 1040's screens names its line on the paper form, whose numbers differ.
  if (const screen_line_on_paper* paper = paper_line_of_field(field))
    lines.push_back(paper_line_words(*paper));
  lines.emplace_back("");
  append_lines(lines, help.belongs);
  lines.emplace_back("");
  append_lines(lines, help.uses);
  if (has_explanation(ses, field)) {
    lines.emplace_back("");
    lines.emplace_back(explain_hint);
  }
  lines.emplace_back("");
  lines.emplace_back(closing_hint);
  return lines;
}

void show_field_help(session& ses, const field_help& help, const fielddef& field) {
  std::vector<std::string> lines = help_lines(ses, help, field);
  if (lines.size() > static_cast<size_t>(help_max_lines)) lines.resize(help_max_lines);
  const int height = static_cast<int>(lines.size());
  // Below the field's row when the window fits there, else above it, else from the top.
  const int rows = video_rows();
  int top = field.row + 2;
  if (top + height > rows) top = field.row - height - 1;
  if (top < 2) top = 2;
  const uint8_t saved_attr = scrstate.attr;
  const int16_t h =
      win_open(4, static_cast<int16_t>(top), help_line_width + 2, static_cast<int16_t>(height),
               box_single, "", scrstate.normal_attr, scrstate.hilite_attr);
  for (size_t i = 0; i < lines.size(); ++i)
    win_print_at(h, 2, static_cast<int16_t>(i + 1), lines[i].c_str());
  scr_cursor_style(0);
  win_raise(h);
  const bool explained = has_explanation(ses, field);
  bool explain = false;
  for (;;) {
    uint8_t ch = 0, scan = 0;
    key_read(&ch, &scan);
    if (ch == key_esc || (ch == 0 && scan == scan_f3)) break;
    if (ch == key_enter && explained) {
      explain = true;
      break;
    }
  }
  win_close(h);
  if (explain) explainer.show(ses, field.text);
  scrstate.attr = saved_attr;
}
