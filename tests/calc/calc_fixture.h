// Shared helpers of the computation tests: a fresh return, slots set by name, amount texts.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/calc.h"
#include "record/taxrec.h"

// Every test starts from an empty return and zeroed working values.
class ReturnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record_reset();
    calc_reset();
  }
};

inline void set(slot_ref s, std::string_view text) {
  slot_set(s, text);
}
inline void mark(slot_ref s) {
  slot_set(s, "X");
}

// An amount as the computation shows it: right-justified to 10 characters.
inline std::string amt(long long n) {
  std::string s = std::to_string(n);
  return std::string(10 - s.size(), ' ') + s;
}

// The text of an 11-byte display text or record slot.
inline std::string text_of(const char* field) {
  return std::string(bounded_text(field, amount_field_size));
}
inline std::string text_of(slot_ref s) {
  return std::string(slot_text(s));
}

// Every display text that compute_return fills, in the order it fills them.
inline const char* const return_display_texts[] = {
    calc.calc_total_income,
    calc.calc_total_adjustments,
    calc.calc_agi,
    calc.calc_exempt_interest,
    calc.calc_taxable_ss,
    calc.calc_schb_interest_total,
    calc.calc_schb_dividend_total,
    calc.calc_sehi_excess,
    calc.calc_scha_taxes,
    calc.calc_scha_interest,
    calc.calc_scha_charity,
    calc.calc_scha_casualty,
    calc.calc_scha_moving,
    calc.calc_scha_misc,
    calc.calc_scha_medical_allowed,
    calc.calc_scha_job_allowed,
    calc.calc_scha_total,
    calc.calc_itemized_reduction,
    calc.calc_standard_deduction,
    calc.calc_deductions,
    calc.calc_exemption_amount,
    calc.calc_exemption_reduction,
    calc.calc_taxable_income,
    calc.calc_income_tax,
    calc.calc_cg28_amount,
    calc.calc_tax_before_credits,
    calc.calc_nonrefundable_credits,
    calc.calc_total_tax,
    calc.calc_total_payments,
    calc.calc_eic,
    calc.calc_overpaid,
    calc.calc_refund,
    calc.calc_amount_owed,
};

enum status_box { no_status, single, joint, separate, head, widow };

inline void set_status(status_box s) {
  switch (s) {
    case single:
      mark(slots::f1040_status_single);
      break;
    case joint:
      mark(slots::f1040_status_joint);
      break;
    case separate:
      mark(slots::f1040_status_separate);
      break;
    case head:
      mark(slots::f1040_status_head);
      break;
    case widow:
      mark(slots::f1040_status_widow);
      break;
    case no_status:
      break;
  }
}
