// Schedules, worksheets and the tax report.
#pragma once
#include <cstdint>

#include "forms/forms.h"

void show_tax_report();

// A schedule or worksheet is a ring of pages run by one loop; its members differ only in data.
enum class page_keys {
  turn_pages,  // the page keys go round the ring (back stops at the first page)
  leave,       // one-screen worksheets: every page key leaves
};

struct schedule_def {
  fielddef* const* pages;
  int16_t page_count;
  page_keys keys;
  bool eic_on_leaving;      // leaving also works out the earned income credit first
  entry_mode after_report;  // where editing goes on after the report (F1)
};

// Runs a schedule from start_page until the user leaves it with Esc or F5: the return is
// brought up to date, F5 opens the file menu, and the caller redraws its own page.
void run_schedule(const schedule_def& s, int16_t start_page);

extern const schedule_def schedule_a;     // 3 pages, from the deductions heading
extern const schedule_def schedule_b;     // Part I, II and III, from lines 8a and 9
extern const schedule_def schedule_eic;   // 6 pages, from line 45
extern const schedule_def ira_worksheet;  // 2 screens, from line 23a

void run_schedule_a(int16_t start_page);
void run_schedule_b(int16_t start_page);
void run_schedule_eic(int16_t start_page);
void run_ira_worksheet(int16_t start_page);

// The one-screen worksheets that field checks ask for.
extern const schedule_def dep_worksheet;
extern const schedule_def ss_worksheet;
extern const schedule_def sehi_worksheet;
extern const schedule_def cg_worksheet;
void run_dep_worksheet();
void run_ss_worksheet();
void run_sehi_worksheet();
void run_cg_worksheet();
