#include "calc/copied_lines.h"

#include <algorithm>
#include <cstring>

#include "calc/amount.h"

namespace {

// One copied line: whether the user typed over it, and the text last copied into it.
struct copied_line {
  slot_ref line;
  bool typed;
  char carried[amount_field_size + 1];  // a slot without its NUL holds 11 characters
  // Emptied by the user, the line follows its source again (the lines a form behind F2 fills).
  bool empty_follows = false;
};

copied_line copied[] = {
    {slots::f1040_taxable_interest, false, {}},
    {slots::f1040_dividends, false, {}},
    {slots::eic_wages, false, {}},
    {slots::f1040_se_tax, false, {}, true},
    {slots::f1040_amt, false, {}, true},
    {slots::f1040_child_care_credit, false, {}, true},
    {slots::wks_ira_earned_income, false, {}},
};

copied_line* find(const char* text) {
  for (copied_line& c : copied)
    if (slot_ptr(c.line) == text) return &c;
  return nullptr;
}

bool blank(std::string_view t) {
  return t.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

bool same_amount(std::string_view a, std::string_view b) {
  if (blank(a) || blank(b)) return blank(a) && blank(b);
  return amount_has_bad_char(a) == 0 && amount_has_bad_char(b) == 0 &&
         amount_value(a) == amount_value(b);
}

void note_line_typed(const char* text) {
  copied_line* c = find(text);
  if (c == nullptr) return;
  c->typed = true;
  if (c->empty_follows && blank(bounded_text(text, c->line.size))) {
    c->typed = false;
    std::memset(c->carried, 0, sizeof c->carried);
  }
}

bool follows_source(slot_ref line) {
  const copied_line* c = find(slot_ptr(line));
  return c != nullptr && !c->typed &&
         same_amount(slot_text(line), bounded_text(c->carried, sizeof c->carried));
}

namespace {

// Remembers the text a line holds as the copy it follows.
void remember(copied_line& c, std::string_view text) {
  c.typed = false;
  std::memset(c.carried, 0, sizeof c.carried);
  std::memcpy(c.carried, text.data(), std::min(text.size(), sizeof c.carried - 1));
}

}  // namespace

void carry_into(slot_ref line, std::string_view text) {
  slot_set(line, text);
  if (copied_line* c = find(slot_ptr(line))) remember(*c, slot_text(line));
}

void adopt_line(slot_ref line, std::string_view source) {
  copied_line* c = find(slot_ptr(line));
  if (c == nullptr) return;
  if (same_amount(slot_text(line), source))
    remember(*c, slot_text(line));
  else
    c->typed = true;
}

void copied_lines_reset() {
  for (copied_line& c : copied) {
    c.typed = false;
    std::memset(c.carried, 0, sizeof c.carried);
  }
}
