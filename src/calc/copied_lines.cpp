#include "calc/copied_lines.h"

#include <algorithm>
#include <cstring>

#include "calc/amount.h"

namespace {

// The copied lines, each with its mark in tax_return::copied (by place in this table), and
// whether, emptied by the user, the line follows its source again (the lines a form behind F2
// fills).
struct copied_line {
  slot_ref line;
  bool empty_follows;
};
constexpr copied_line copied[copied_mark_count] = {
    {slots::f1040_taxable_interest, false},
    {slots::f1040_dividends, false},
    {slots::eic_wages, false},
    {slots::f1040_se_tax, true},
    {slots::f1040_amt, true},
    {slots::f1040_child_care_credit, true},
    {slots::wks_ira_earned_income, false},
    {slots::sse_wages_you, true},
    {slots::f2441_earned_income_you, true},
};

// The place of a copied line in the table, or -1.
int find(slot_ref line) {
  for (int i = 0; i < copied_mark_count; ++i)
    if (copied[i].line.offset == line.offset) return i;
  return -1;
}
int find(const tax_return& r, const char* text) {
  for (int i = 0; i < copied_mark_count; ++i)
    if (slot_ptr(r, copied[i].line) == text) return i;
  return -1;
}

bool blank(std::string_view t) {
  return t.find_first_not_of(' ') == std::string_view::npos;
}

// Remembers the text a line holds as the copy it follows.
void remember(copied_mark& m, std::string_view text) {
  m.typed = false;
  std::memset(m.carried, 0, sizeof m.carried);
  std::memcpy(m.carried, text.data(), std::min(text.size(), sizeof m.carried - 1));
}

}  // namespace

bool same_amount(std::string_view a, std::string_view b) {
  if (blank(a) || blank(b)) return blank(a) && blank(b);
  return amount_has_bad_char(a) == 0 && amount_has_bad_char(b) == 0 &&
         amount_value(a) == amount_value(b);
}

void note_line_typed(tax_return& r, const char* text) {
  const int i = find(r, text);
  if (i < 0) return;
  copied_mark& m = r.copied[i];
  m.typed = true;
  if (copied[i].empty_follows && blank(bounded_text(text, copied[i].line.size))) {
    m.typed = false;
    std::memset(m.carried, 0, sizeof m.carried);
  }
}

bool follows_source(const tax_return& r, slot_ref line) {
  const int i = find(line);
  if (i < 0) return false;
  const copied_mark& m = r.copied[i];
  return !m.typed && same_amount(slot_text(r, line), bounded_text(m.carried, sizeof m.carried));
}

void carry_into(tax_return& r, slot_ref line, std::string_view text) {
  slot_set(r, line, text);
  const int i = find(line);
  if (i >= 0) remember(r.copied[i], slot_text(r, line));
}

void adopt_line(tax_return& r, slot_ref line, std::string_view source) {
  const int i = find(line);
  if (i < 0) return;
  // An empty line that follows its form when emptied follows it on loading too.
  const bool follows_when_empty = copied[i].empty_follows && blank(slot_text(r, line));
  if (follows_when_empty || same_amount(slot_text(r, line), source))
    remember(r.copied[i], slot_text(r, line));
  else
    r.copied[i].typed = true;
}

void copied_lines_reset(tax_return& r) {
  for (copied_mark& m : r.copied) m = copied_mark{};
}
