// The computation of the whole return: working values (single precision) and display texts
// (amount text outside the record), all in one struct so tests can reset them.
#pragma once
#include <cstdint>

#include "calc/amount.h"

using display_text = char[amount_field_size];

struct calc_state {
  // income and adjusted gross income
  float int_total, int_net, div_total, div_net;
  int32_t exempt_boxes;
  float exemption_count, total_income, half_se_tax, sehi_deduction, sehi_excess, adjustments;
  int32_t half_ss;
  float modified_income, ss_base, provisional_income, taxable_ss, agi, exempt_interest;
  // The adjusted gross income as worked out before it is held at 0 (agi, which the later lines
  // read, is never below 0): what a line 31 below 0 would show.
  float agi_before_floor;
  // adjusted gross income figured without the IRA deductions (the IRA limits use it)
  float agi_without_ira;
  // deductions
  float itm_taxes, itm_interest, itm_charity, itm_moving, itm_misc, itm_casualty, itm_medical,
      itm_job, itm_total, itm_reduction;
  int32_t age_blind_count;
  float standard_deduction, deduction, agi_less_deduction;
  // exemptions, tax and balance
  float exemption_amount, exemption_reduction, taxable_income, bracket15_top, bracket28_top,
      cg28_amount, income_tax, tax_before_credits, credits, tax_after_credits, total_tax, payments,
      eic, amount_owed, overpaid, refund;
  // IRA limits
  float ira_compensation, ira_max_you, ira_max_spouse, ira_max_spousal;
  // earned income credit, lines 7 to 20
  float eic_line7, eic_line8, eic_line10, eic_line11, eic_line13, eic_line14, eic_line15,
      eic_line16, eic_line17, eic_line18, eic_line19, eic_line20;
  // The tax reached the top of the 32-bit range and was held there: it and every amount worked
  // out from it are unknown, and their display texts show asterisks.
  bool tax_clamped;
  // Figures worked out from an amount that had to be held at the edge of the 32-bit range on the
  // way (a deduction of 2,500,000,000 subtracted as 2,147,483,647): their true value is
  // unknown, and their display texts show asterisks. Figures beyond the range are shown as
  // asterisks by amount_put whatever these say.
  struct unknown_figures {
    bool adjustments, taxable_ss, total_income, agi, sehi_excess, itm_medical, itm_job,
        itm_reduction, itm_total, standard_deduction, deduction, exemption, taxable_income,
        income_tax, cg28_amount, eic, balance;
    bool eic_agi;  // Schedule EIC's lines worked out from the adjusted gross income
  } unknown;

  // display texts
  display_text calc_total_income, calc_total_adjustments, calc_agi, calc_exempt_interest,
      calc_taxable_ss, calc_schb_interest_total, calc_schb_dividend_total, calc_sehi_excess,
      calc_scha_taxes, calc_scha_interest, calc_scha_charity, calc_scha_casualty, calc_scha_moving,
      calc_scha_misc, calc_scha_medical_allowed, calc_scha_job_allowed, calc_scha_total,
      calc_itemized_reduction, calc_standard_deduction, calc_deductions, calc_exemption_amount,
      calc_exemption_reduction, calc_taxable_income, calc_income_tax, calc_cg28_amount,
      calc_tax_before_credits, calc_nonrefundable_credits, calc_total_tax, calc_total_payments,
      calc_eic, calc_overpaid, calc_refund, calc_amount_owed;
  display_text calc_ira_compensation, calc_ira_max_you, calc_ira_max_spouse, calc_ira_max_spousal;
  display_text calc_eic_line7, calc_eic_line8, calc_eic_line10, calc_eic_line11, calc_eic_line13,
      calc_eic_line14, calc_eic_line15, calc_eic_line16, calc_eic_line17, calc_eic_line18,
      calc_eic_line19, calc_eic_line20;
};
extern calc_state calc;

struct return_explanations;
// Recomputes every total of the return from the record; with `explanations`, also records how
// each report figure was worked out.
void compute_return(return_explanations* explanations = nullptr);
// Regular income tax on taxable income x, whole dollars.
int32_t compute_income_tax(float x);
float table_income_small(float x);
float table_income_25(float x);
float table_income_50(float x);
float rate_schedule_tax(float y);
// The income the tax is worked out on: below the tax table's top the midpoint of the table's
// bracket holding x, else x itself.
float tax_table_income(float x);
// The rate schedule's tax on y in its three parts: at 15%, 28% and 31%.
struct rate_schedule_steps {
  float at15, at28, at31;
};
rate_schedule_steps rate_schedule_parts(float y);
// Maximum deductible IRA contributions for the IRA worksheet.
void compute_ira_limits();
// The IRA worksheet's earned income is a copy of the wages of line 7, once the worksheet's
// first question is answered and while the user has not typed over it (compute_return calls
// this).
void carry_wages_to_ira_worksheet();
// Which earned income credit compute_eic works out: the schedule's tables (the default), or the
// credit of 1992 law from its rates, ceilings and phase-out.
enum class eic_law : uint8_t { schedule, year_1992 };
extern eic_law eic_rules;
// Whether the computation writes the display texts of its figures (the screens and the report
// show them); the batch, which reads the working values alone, turns them off while it runs.
// Line 45's text, which the return holds, is written either way.
extern bool calc_display_texts;

// Earned income credit: runs compute_return, then fills Schedule EIC Part IV and line 45.
void compute_eic();
// Brings the return up to date, as the report shows it: compute_eic, then compute_return once
// more, so that Schedule B totals copied into lines 8a and 9 reach every total.
void update_return(return_explanations* explanations = nullptr);
float eic_table_a(float x);
float eic_table_b(float x);
float eic_table_c(float x);

// Zeroes every working value and display text (program start; tests).
void calc_reset();
