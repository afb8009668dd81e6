// The tax report's contents, one table for every form of the report: the screen (report.cpp)
// and the command line's text and JSON reports (src/cli) all read their headings, labels and
// amounts from here.
#pragma once
#include <cstdint>

#include "calc/calc.h"

// The main window of the screen report: 21 rows of 80 columns, positions counted from 1.
constexpr int report_rows = 21;
constexpr int report_cols = 80;

struct report_heading {
  int16_t col, row;
  const char* text;
};

// One of the 31 amounts: its label and the amount beside it on one row, the display text that
// holds the amount and the working value it was written from, and the key that names it in the
// JSON report.
struct report_entry {
  int16_t row, label_col, amount_col;
  const char* label;
  const char* key;
  display_text calc_state::*text;
  float calc_state::*value;
};

constexpr int report_heading_count = 3;
constexpr int report_entry_count = 31;
extern const report_heading report_headings[report_heading_count];
// The left block (the 1040) top to bottom, then the right block (Schedules A and B).
extern const report_entry report_entries[report_entry_count];
