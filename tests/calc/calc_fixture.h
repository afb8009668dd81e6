// Shared helpers of the computation tests: a fresh return, slots set by name, amount texts.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/calc.h"
#include "forms/session.h"
#include "record/taxrec.h"
#include "support/test_session.h"

// Every test starts from an empty return, zeroed working values and the default credit (1992
// law).
class ReturnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record_reset(ses);
    calc_reset(ses);
    eic_rules = eic_law::year_1992;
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

// Every display text that compute_return fills: the report's figures, and the two that only the
// screens show.
inline const char* const return_display_texts[] = {
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) calc.text,
#include "calc/figures.inc"
#undef ORVEX_FIGURE
    calc.calc_sehi_excess,
    calc.calc_refund,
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
