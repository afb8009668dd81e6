// The five filing-status boxes of the return, read once. Every status-dependent amount is chosen
// by testing the boxes in the order its own rule lists them, the last marked one winning; with no
// box marked the amounts for a single filer apply.
#pragma once
#include "calc/amount.h"
#include "record/taxrec.h"

struct filing_status {
  bool single, joint, separate, head, widow;
};

inline filing_status read_filing_status() {
  return {is_marked(slot_text(slots::f1040_status_single)) != 0,
          is_marked(slot_text(slots::f1040_status_joint)) != 0,
          is_marked(slot_text(slots::f1040_status_separate)) != 0,
          is_marked(slot_text(slots::f1040_status_head)) != 0,
          is_marked(slot_text(slots::f1040_status_widow)) != 0};
}

// The tops of the 15% and 28% brackets (Single; joint or widow(er); separate; head of household).
struct bracket_tops {
  float top15, top28;
};

inline bracket_tops status_bracket_tops(const filing_status& fs) {
  bracket_tops b{21450, 51900};
  if (fs.joint || fs.widow) b = {35800, 86500};
  if (fs.separate) b = {17900, 43250};
  if (fs.head) b = {28750, 74150};
  return b;
}
