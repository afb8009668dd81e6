/*
 * Fills the report's headings and its table of figures from calc/figures.inc, where each figure's
 * block function (left or right) sets its label and amount columns, and answers whether a figure
 * is unknown in given working values.
 */
#include "calc/report_table.h"

namespace {

using text_of = display_text calc_state::*;
using value_of = double calc_state::*;

// A row of the left block (the 1040) and of the right block (Schedules A and B).
constexpr report_entry left(int16_t row, const char* label, const char* key, text_of text,
                            value_of value, const char* line, const char* taxsim) {
  // Left block: label at column 2 and amount at column 29; the right block puts them at 42 and 68.
  return {row, 2, 29, label, key, text, value, line, taxsim};
}
constexpr report_entry right(int16_t row, const char* label, const char* key, text_of text,
                             value_of value, const char* line, const char* taxsim) {
  return {row, 42, 68, label, key, text, value, line, taxsim};
}

}  // namespace

const report_heading report_headings[report_heading_count] = {
    {9, 1, "1992 FEDERAL INCOME TAX REPORT"},
    {52, 1, "SCHEDULE A DEDUCTIONS"},
    {52, 18, "SCHEDULE B REPORT"},
};

// Each figures.inc entry expands to one call of its block function, so the table keeps that file's
// order, the same order as the figure enum.
const report_entry report_entries[report_entry_count] = {
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) \
  block(row, label, #name, &calc_state::text, &calc_state::value, line, taxsim),
#include "calc/figures.inc"
#undef ORVEX_FIGURE
};

std::string report_credit_text(eic_law credit) {
  return std::string("Earned income credit: ") + eic_law_name(credit);
}

bool figure_unknown(figure f, const calc_state& c) {
  // Some unknown expressions in figures.inc read u and others do not.
  [[maybe_unused]] const calc_state::unknown_figures& u = c.unknown;
  switch (f) {
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) \
  case figure::name:                                                              \
    return unknown;
#include "calc/figures.inc"
#undef ORVEX_FIGURE
  }
  // Reached only for a value outside the named figures.
  return false;
}
