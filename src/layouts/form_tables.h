// Every form's page tables and the help on each of their fields (F3), as data: the seven pages
// of the 1040, each schedule and worksheet, and the forms behind lines 28, 29 and 36. The
// screens run them, the PDF draws those without a paper table from them.
#pragma once
#include <cstdint>
#include <vector>

#include "layouts/page_table.h"

constexpr int form1040_page_count = 7;
constexpr int schedule_a_page_count = 3;
constexpr int schedule_b_page_count = 3;
constexpr int schedule_eic_page_count = 6;
constexpr int ira_worksheet_page_count = 2;
constexpr int dep_worksheet_page_count = 1;
constexpr int ss_worksheet_page_count = 1;
constexpr int sehi_worksheet_page_count = 1;
constexpr int cg_worksheet_page_count = 1;
constexpr int schedule_se_page_count = 1;
constexpr int form_6251_page_count = 1;
constexpr int form_2441_page_count = 1;

// Each form's page tables, in page order.
extern fielddef* const form1040_pages[form1040_page_count];
extern fielddef* const schedule_a_pages[schedule_a_page_count];      // from the deductions heading
extern fielddef* const schedule_b_pages[schedule_b_page_count];      // Parts I, II and III
extern fielddef* const schedule_eic_pages[schedule_eic_page_count];  // from line 45
extern fielddef* const ira_worksheet_pages[ira_worksheet_page_count];
extern fielddef* const dep_worksheet_pages[dep_worksheet_page_count];
extern fielddef* const ss_worksheet_pages[ss_worksheet_page_count];
extern fielddef* const sehi_worksheet_pages[sehi_worksheet_page_count];
extern fielddef* const cg_worksheet_pages[cg_worksheet_page_count];
extern fielddef* const schedule_se_pages[schedule_se_page_count];
extern fielddef* const form_6251_pages[form_6251_page_count];
extern fielddef* const form_2441_pages[form_2441_page_count];

// The help of one field: what the line is, what belongs there for 1992 (where a person finds the
// amount), and how ORVEX uses it (the figures it feeds, or where a figure ORVEX fills comes from).
struct field_help {
  text_ref text;        // the text the field edits or shows: a record slot, a figure's display
                        // text or a worksheet mark; the entry is found by it
  const char* title;    // the line's number and label
  const char* belongs;  // what belongs there: lines, each ending in '\n'
  const char* uses;     // how ORVEX uses it: lines, each ending in '\n'
};
using help_table = std::vector<field_help>;

// The entry of the field whose text is `text` in the table, or nullptr (also for no table).
const field_help* find_help(const help_table* table, const text_ref& text);

// Each form's help, in page order.
extern const help_table form1040_help, schedule_a_help, schedule_b_help, schedule_eic_help,
    ira_worksheet_help, dep_worksheet_help, ss_worksheet_help, sehi_worksheet_help,
    cg_worksheet_help, schedule_se_help, form_6251_help, form_2441_help;
