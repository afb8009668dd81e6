// Schedule SE (self-employment tax, line 28), Form 2441 (child and dependent care credit, line
// 36) and Form 6251 (alternative minimum tax, line 29) for 1992, worked out from the return: the
// 1040 lines they read, their own entries in the record (sse_, f2441_ and f6251_ slots) and the
// figures the computation has reached. Each form's result is carried to its 1040 line while that
// line follows it (calc/copied_lines.h); the screens and the batch both use them.
#pragma once
#include "calc/calc.h"
#include "calc/filing_status.h"

// What the three forms work out (whole dollars), with the texts their screens show.
struct other_forms_state {
  // Schedule SE, for you and for your spouse: net earnings (your share of lines 12 and 19), the
  // 92.35% of them, the wages already taxed, and the tax; the total goes to line 28.
  double se_net_you, se_net_spouse, se_earnings_you, se_earnings_spouse, se_tax_you, se_tax_spouse,
      se_tax;
  // Each filer's tax before its rounding to whole dollars (the batch's marginal payroll rate).
  double se_tax_unrounded_you, se_tax_unrounded_spouse;
  // Form 2441: the expense limit for the count of persons, the smaller earned income, the
  // expenses that count, the rate in percent, the credit and the credit limited to the tax.
  double care_limit, care_earned, care_expenses, care_credit_before_limit, care_tax, care_credit;
  int care_rate;
  // A joint return with qualifying persons whose spouse's earned income is 0 or empty: the
  // credit is 0 for it.
  bool care_spouse_earned_missing;
  // Form 6251: line 35; what is added back: the standard deduction, or an itemizer's medical
  // deduction between 7.5% and 10% of the adjusted gross income, Schedule A's taxes and its
  // deductions above the 2% floor, less the whole 3% reduction of itemized deductions; less the
  // refund of state and local income tax counted on line 10; the other adjustments typed, the
  // separate filer's addition, the minimum tax income, the exemption after its phase-out, the
  // tentative tax at 24%, the regular tax less the foreign tax credit, and the minimum tax.
  double amt_line35, amt_standard_deduction, amt_medical, amt_taxes, amt_misc, amt_reduction,
      amt_tax_refund, amt_added_back, amt_other, amt_separate_addition, amt_income, amt_exemption,
      amt_tentative, amt_regular_tax, amt;
  bool itemizing;
  // A joint return: line 7 holds both spouses' wages, so Schedule SE and Form 2441 take each
  // person's own from what is typed on them.
  bool joint;

  display_text se_net_you_text, se_net_spouse_text, se_earnings_you_text, se_earnings_spouse_text,
      se_tax_you_text, se_tax_spouse_text, se_tax_text, se_half_text;
  display_text care_limit_text, care_earned_text, care_expenses_text, care_rate_text,
      care_credit_before_limit_text, care_tax_text, care_credit_text;
  display_text amt_line35_text, amt_standard_deduction_text, amt_medical_text, amt_taxes_text,
      amt_misc_text, amt_reduction_text, amt_tax_refund_text, amt_added_back_text,
      amt_separate_addition_text, amt_income_text, amt_exemption_text, amt_tentative_text,
      amt_regular_tax_text, amt_text;
  // A line of words under Schedule SE's wages and Form 2441's earned income: where they come
  // from, and on a joint return that each person's own must be typed (and why Form 2441's
  // credit is 0 while the spouse's earned income is empty).
  char se_note[71], care_note[71];
};

// Half the self-employment tax of line 28, whole dollars: the adjustment of line 25, and what
// the earned income of Form 2441 and Schedule EIC is net of.
double half_self_employment_tax(double se_tax);
// Schedule EIC's earned income from self-employment (line 6): the net earnings less half the
// self-employment tax.
double eic_self_employment_income(double se_net_earnings, double se_tax);
// Social security and Medicare tax of 1992 on one person's wages, employee and employer
// together, each up to its wage base.
double wage_payroll_tax(double wages);
// The payroll taxes of a return whose filers earned these wages: social security and Medicare
// on the wages and the self-employment tax of Schedule SE (f), whole dollars, into c: all of
// them (the employer's half of the wages' too) and the filers' own share; and the same before
// the self-employment tax is rounded to whole dollars (marginal rates are measured on it).
void compute_payroll_taxes(double wages_you, double wages_spouse, const other_forms_state& f,
                           calc_state& c);
// Whether a person of this age (at the end of the year) is 65 or older; a qualifying person of
// Form 2441 by age (under 13); a qualifying child of Schedule EIC by age (under 19, or a
// full-time student under 24).
bool elderly(double age);
bool child_care_qualifying_age(double age);
bool eic_qualifying_age(double age, bool full_time_student);

// Form 2441's earned income of one filer: the wages and the net earnings from self-employment
// less the deduction for half the self-employment tax (whole dollars).
double form_2441_earned_income(double wages, double se_net_earnings, double se_tax);

// Schedule SE from lines 12 and 19 and its entries; writes the figures and carries the tax to
// line 28 while the line follows it. Runs before the adjustments are added up.
void compute_schedule_se(const return_amounts& a, other_forms_state& f, const filing_status& fs);
// Forms 2441 and 6251 from their entries and the figures up to the regular tax; carries the
// credit to line 36 and the minimum tax to line 29 while the lines follow them. Runs before the
// credits and other taxes are added up.
void compute_form_2441(const return_amounts& a, other_forms_state& f, const calc_state& c,
                       const filing_status& fs);
void compute_form_6251(const return_amounts& a, other_forms_state& f, const calc_state& c,
                       const filing_status& fs);
// The display texts of the three forms, written from their figures (the forms' screens ask
// for them; the computation itself does not write them).
void other_forms_texts(other_forms_state& f);
