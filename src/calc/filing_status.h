// The five filing-status boxes of the return, read once. Every status-dependent amount is chosen
// by testing the boxes in the order its own rule lists them, the last marked one winning; with no
// box marked the amounts for a single filer apply.
#pragma once
#include "calc/amount.h"
#include "record/taxrec.h"

struct filing_status {
  bool single, joint, separate, head, widow;
};

inline filing_status read_filing_status(const tax_return& r) {
  return {is_marked(slot_text(r, slots::f1040_status_single)) != 0,
          is_marked(slot_text(r, slots::f1040_status_joint)) != 0,
          is_marked(slot_text(r, slots::f1040_status_separate)) != 0,
          is_marked(slot_text(r, slots::f1040_status_head)) != 0,
          is_marked(slot_text(r, slots::f1040_status_widow)) != 0};
}
