// Schedules, worksheets and the tax report.
#pragma once
#include <cstdint>

void show_tax_report();
void run_dep_worksheet();
void run_ss_worksheet();
void run_sehi_worksheet();
void run_cg_worksheet();
