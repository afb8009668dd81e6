#include "calc/report_table.h"

namespace {

using text_of = display_text calc_state::*;
using value_of = float calc_state::*;

// A row of the left block (the 1040) and of the right block (Schedules A and B).
constexpr report_entry left(int16_t row, const char* label, const char* key, text_of text,
                            value_of value) {
  return {row, 2, 29, label, key, text, value};
}
constexpr report_entry right(int16_t row, const char* label, const char* key, text_of text,
                             value_of value) {
  return {row, 42, 68, label, key, text, value};
}

using c = calc_state;

}  // namespace

const report_heading report_headings[report_heading_count] = {
    {9, 1, "1992 FEDERAL INCOME TAX REPORT"},
    {52, 1, "SCHEDULE A DEDUCTIONS"},
    {52, 18, "SCHEDULE B REPORT"},
};

const report_entry report_entries[report_entry_count] = {
    left(3, "Total Income..............", "total_income", &c::calc_total_income, &c::total_income),
    left(4, "Total Adjustments.........", "total_adjustments", &c::calc_total_adjustments,
         &c::adjustments),
    left(5, "Adjusted Gross Income.....", "agi", &c::calc_agi, &c::agi),
    left(6, "Deductions................", "deductions", &c::calc_deductions, &c::deduction),
    left(7, "Exemption Amount..........", "exemption_amount", &c::calc_exemption_amount,
         &c::exemption_amount),
    left(8, "Taxable Income............", "taxable_income", &c::calc_taxable_income,
         &c::taxable_income),
    left(9, "Exempt Interest Income....", "exempt_interest", &c::calc_exempt_interest,
         &c::exempt_interest),
    left(10, "Taxable Amount SS.........", "taxable_social_security", &c::calc_taxable_ss,
         &c::taxable_ss),
    left(12, "INCOME TAX................", "income_tax", &c::calc_income_tax, &c::income_tax),
    left(13, "Total Tax Before Credits..", "tax_before_credits", &c::calc_tax_before_credits,
         &c::tax_before_credits),
    left(14, "Nonrefundable Credits.....", "nonrefundable_credits", &c::calc_nonrefundable_credits,
         &c::credits),
    left(15, "TOTAL TAX.................", "total_tax", &c::calc_total_tax, &c::total_tax),
    left(16, "Total Payments............", "total_payments", &c::calc_total_payments, &c::payments),
    left(17, "Earned Income Credit......", "earned_income_credit", &c::calc_eic, &c::eic),
    left(18, "Capital gain amt at 28%...", "capital_gain_at_28", &c::calc_cg28_amount,
         &c::cg28_amount),
    left(20, "AMOUNT OWED...............", "amount_owed", &c::calc_amount_owed, &c::amount_owed),
    // The report's refund is the overpayment, before any part applied to next year's tax.
    left(21, "REFUND DUE................", "refund", &c::calc_overpaid, &c::overpaid),
    right(3, "Allowable medical........", "medical_allowed", &c::calc_scha_medical_allowed,
          &c::itm_medical),
    right(4, "Taxes paid...............", "taxes_paid", &c::calc_scha_taxes, &c::itm_taxes),
    right(5, "Interest paid............", "interest_paid", &c::calc_scha_interest,
          &c::itm_interest),
    right(6, "Charitable contributions.", "charitable_contributions", &c::calc_scha_charity,
          &c::itm_charity),
    right(7, "Casualty, theft deduction", "casualty_theft_loss", &c::calc_scha_casualty,
          &c::itm_casualty),
    right(8, "Moving expenses..........", "moving_expenses", &c::calc_scha_moving, &c::itm_moving),
    right(9, "Allowable job expenses...", "job_expenses_allowed", &c::calc_scha_job_allowed,
          &c::itm_job),
    right(10, "Misc itemized deductions.", "misc_itemized", &c::calc_scha_misc, &c::itm_misc),
    right(12, "Total Itemized Deductions", "itemized_total", &c::calc_scha_total, &c::itm_total),
    right(13, "Deductions reduced by....", "itemized_reduction", &c::calc_itemized_reduction,
          &c::itm_reduction),
    right(14, "Your Standard Deduction..", "standard_deduction", &c::calc_standard_deduction,
          &c::standard_deduction),
    right(15, "Exemption reduced by.....", "exemption_reduction", &c::calc_exemption_reduction,
          &c::exemption_reduction),
    right(20, "Taxable Interest Income..", "schedule_b_interest", &c::calc_schb_interest_total,
          &c::int_total),
    right(21, "Taxable Dividend Income..", "schedule_b_dividends", &c::calc_schb_dividend_total,
          &c::div_total),
};
