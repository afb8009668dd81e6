// The tax report's contents, one table for every form of the report: the screen (report.cpp)
// and the command line's text and JSON reports (src/cli) all read their headings, labels and
// amounts from here.
#pragma once
#include <cstdint>
#include <string>

#include "calc/calc.h"

// The main window of the screen report: 21 rows of 80 columns, positions counted from 1.
constexpr int report_rows = 21;
constexpr int report_cols = 80;

struct report_heading {
  int16_t col, row;
  const char* text;
};

// One of the 31 figures (declared in calc/figures.inc): its label and the amount beside it on one
// row, the display text that holds the amount and the working value it was written from, the
// key that names it in the JSON report and the explanations, the lines it stands for, and the
// batch's output column that shows it ("" where none does).
struct report_entry {
  int16_t row, label_col, amount_col;
  const char* label;
  const char* key;
  display_text calc_state::*text;
  double calc_state::*value;
  const char* line;
  const char* taxsim;
};

// The figures in the report's order, as named in calc/figures.inc.
enum class figure : uint8_t {
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) name,
#include "calc/figures.inc"
#undef ORVEX_FIGURE
};

constexpr int report_heading_count = 3;
constexpr int report_entry_count = 0
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) +1
#include "calc/figures.inc"
#undef ORVEX_FIGURE
    ;
static_assert(report_entry_count == 31);
extern const report_heading report_headings[report_heading_count];
// The left block (the 1040) top to bottom, then the right block (Schedules A and B).
extern const report_entry report_entries[report_entry_count];
// The report names the earned income credit in force beside the credit's figure, in the right
// block's empty row: "Earned income credit: 1992 law".
constexpr int16_t report_credit_col = 42, report_credit_row = 17;
std::string report_credit_text(eic_law credit);
// Whether the figure is unknown in these working values (its display text shows asterisks).
bool figure_unknown(figure f, const calc_state& c);
