// Field checks: run when a field is left with any key but Esc. They know the field only by the
// text it edits. They rewrite amounts as whole dollars, refuse text that is not a number and
// contradictory boxes, warn about limits, recompute what an entry affects and ask for the
// worksheets some entries need, answering a check code the page editor acts on.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/amount.h"
#include "calc/calc.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "calc/written_amount.h"
#include "forms/forms.h"
#include "record/taxrec.h"
#include "screen/scr.h"

namespace {

// The entries of Schedule SE and Forms 2441 and 6251: the result on their screen (and the 1040
// line it goes to) is worked out again as soon as one is left.
constexpr slot_ref other_form_entries[] = {
    slots::sse_spouse_net_earnings,
    slots::sse_wages_you,
    slots::sse_wages_spouse,
    slots::f2441_qualifying_persons,
    slots::f2441_expenses,
    slots::f2441_earned_income_you,
    slots::f2441_earned_income_spouse,
    slots::f6251_other_adjustments,
};

// The slot of the record whose text starts at `slot`, or nullptr (a text outside the record, or
// a pointer inside a slot).
const slot_info* slot_at(session& ses, const char* slot) {
  const auto* byte = reinterpret_cast<const uint8_t*>(slot);
  if (byte < ses.rec.taxrec || byte >= ses.rec.taxrec + taxrec_size) return nullptr;
  const auto offset = static_cast<uint16_t>(byte - ses.rec.taxrec);
  const slot_info* end = slot_table + slot_count;
  const slot_info* s = std::lower_bound(
      slot_table, end, offset, [](const slot_info& a, uint16_t o) { return a.ref.offset < o; });
  return s != end && s->ref.offset == offset ? s : nullptr;
}
bool is_slot_of_kind(session& ses, const char* slot, slot_kind kind) {
  const slot_info* s = slot_at(ses, slot);
  return s != nullptr && s->kind == kind;
}

constexpr double eic_income_limit = static_cast<double>(law.eic_income_limit.value);

bool is(session& ses, const char* slot, slot_ref s) {
  return slot == slot_ptr(ses.rec, s);
}
double value(session& ses, slot_ref s) {
  return amount_value(slot_text(ses.rec, s));
}
bool marked(session& ses, slot_ref s) {
  return is_marked(slot_text(ses.rec, s)) != 0;
}
bool bad_char(session& ses, slot_ref s) {
  return amount_has_bad_char(slot_text(ses.rec, s)) != 0;
}
bool blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}
bool marked_text(const char* text) {
  return is_marked(bounded_text(text, 3)) != 0;
}

// The worksheet suppression marks live outside the record.
bool skip_marked(const char (&mark)[3]) {
  return marked_text(mark);
}

// A check box holds an X (either case) or blanks; anything else is refused. The boxes are the
// record's own and the worksheets' suppression marks.
bool is_unsound_box(session& ses, const char* slot) {
  std::string_view text;
  bool box = false;
  if (const slot_info* s = slot_at(ses, slot); s != nullptr && s->kind == slot_kind::box)
    box = true, text = slot_text(ses.rec, s->ref);
  for (const char* mark :
       {ses.forms.skip_dep_worksheet, ses.forms.skip_ss_worksheet, ses.forms.skip_sehi_worksheet}) {
    if (slot == mark) box = true, text = bounded_text(mark, sizeof ses.forms.skip_dep_worksheet);
  }
  return box && text.find_first_not_of("Xx ") != std::string_view::npos;
}

// Rewrites an amount that holds only good characters as whole dollars and answers `code`;
// answers check_not_a_number for one that does not.
check_result normalised_or_refused(session& ses, slot_ref s, check_result code) {
  if (bad_char(ses, s)) return check_not_a_number;
  amount_normalise(slot_ptr(ses.rec, s));
  return code;
}

// An amount written as in a statement (a dollar sign, thousands commas, a loss in brackets, a
// plus sign) becomes the plain number text the return holds, before anything reads it. A text
// that is no amount is left as typed, for the check to refuse.
void take_written_amount(session& ses, char* slot) {
  const slot_info* s = slot_at(ses, slot);
  if (s == nullptr || (s->kind != slot_kind::amount && s->kind != slot_kind::number)) return;
  const std::string_view typed = slot_text(ses.rec, s->ref);
  const std::optional<std::string> plain = plain_amount_text(typed);
  if (!plain || *plain == typed) return;
  // Never longer than the text it comes from, so it fits the slot.
  std::memcpy(slot, plain->data(), plain->size());
  slot[plain->size()] = '\0';
}

}  // namespace

int16_t is_amount_field(session& ses, const char* slot) {
  return is_slot_of_kind(ses, slot, slot_kind::amount) ? 1 : 0;
}

bool is_box_field(session& ses, const char* slot) {
  return is_slot_of_kind(ses, slot, slot_kind::box);
}

const yes_no_pair yes_no_pairs[yes_no_pair_count] = {
    {slots::f1040_pec_you_yes, slots::f1040_pec_you_no, "Presidential Election Campaign: you"},
    {slots::f1040_pec_spouse_yes, slots::f1040_pec_spouse_no,
     "Presidential Election Campaign: spouse"},
    {slots::schb_foreign_account_yes, slots::schb_foreign_account_no,
     "Schedule B: the foreign account question"},
    {slots::schb_foreign_trust_yes, slots::schb_foreign_trust_no,
     "Schedule B: the foreign trust question"},
};

const yes_no_pair* contradictory_pair(session& ses) {
  for (const yes_no_pair& p : yes_no_pairs)
    if (marked(ses, p.yes) && marked(ses, p.no)) return &p;
  return nullptr;
}

check_result check_field(session& ses, char* slot) {
  using namespace slots;

  take_written_amount(ses, slot);

  // Schedule EIC lines 3b and 6 change the credit.
  if (is(ses, slot, eic_insurance_paid) || is(ses, slot, eic_se_earned_income)) compute_eic(ses);

  if (is(ses, slot, eic_child1_name1) && marked(ses, f1040_status_separate))
    return check_eic_separate;

  if (is(ses, slot, wks_ira_under_70) || is(ses, slot, wks_ira_covered_by_plan) ||
      is(ses, slot, wks_ira_earned_income) || is(ses, slot, wks_ira_spouse_earned_income))
    compute_ira_limits(ses);

  // Line 45 left at 0 with low income and a qualifying child or dependant: point at Sch EIC.
  if (is(ses, slot, f1040_eic) && value(ses, f1040_eic) == 0 &&
      ses.calc.total_income <= eic_income_limit && ses.calc.agi <= eic_income_limit &&
      (value(ses, f1040_children_home) > 0 || value(ses, f1040_children_away) > 0 ||
       (value(ses, f1040_other_dependents) > 0 && !marked(ses, f1040_status_separate))))
    return check_eic_eligible;

  // Payments change the balance: the page shows the refund and the amount owed at once.
  if (is(ses, slot, f1040_withheld) || is(ses, slot, f1040_estimated_payments) ||
      is(ses, slot, f1040_eic) || is(ses, slot, f1040_extension_payment) ||
      is(ses, slot, f1040_excess_ss) || is(ses, slot, f1040_other_payments))
    compute_return(ses);

  if (is_unsound_box(ses, slot)) return check_not_a_box_mark;

  // A yes/no pair with both boxes marked blocks every field until one is cleared.
  if (contradictory_pair(ses) != nullptr) return check_yes_and_no;

  constexpr slot_ref statuses[] = {f1040_status_single, f1040_status_joint, f1040_status_separate,
                                   f1040_status_head, f1040_status_widow};
  for (slot_ref s : statuses) {
    if (!is(ses, slot, s) || !marked(ses, s)) continue;
    for (slot_ref other : statuses)
      if (other.offset != s.offset && marked(ses, other)) return check_two_statuses;
  }

  if (is(ses, slot, f1040_exempt_spouse) && marked(ses, f1040_exempt_spouse) &&
      (marked(ses, f1040_status_single) || marked(ses, f1040_status_separate)))
    return check_spouse_exemption;

  // Capital losses beyond the yearly limit.
  if ((is(ses, slot, f1040_capital_gain) && value(ses, f1040_capital_gain) < 0) ||
      (is(ses, slot, f1040_cap_gain_distributions) &&
       value(ses, f1040_cap_gain_distributions) < 0)) {
    if (bad_char(ses, f1040_capital_gain)) return check_not_a_number;
    amount_normalise(slot_ptr(ses.rec, f1040_capital_gain));
    const by_status& loss_limit = law.capital_loss_limit.value;
    const double limit =
        -(marked(ses, f1040_status_separate) ? loss_limit.separate : loss_limit.single);
    if (value(ses, f1040_capital_gain) + value(ses, f1040_cap_gain_distributions) < limit)
      return check_capital_loss;
  }

  // A gain taxed above the 28% bracket: the capital gain worksheet.
  if (is(ses, slot, f1040_capital_gain)) {
    compute_return(ses);
    if (ses.calc.taxable_income > ses.calc.bracket28_top && value(ses, f1040_capital_gain) > 0)
      return normalised_or_refused(ses, f1040_capital_gain, check_cg_worksheet);
  }

  if (is(ses, slot, scha_medical) && value(ses, scha_medical) > 0)
    return normalised_or_refused(ses, scha_medical, check_medical);

  if (is(ses, slot, scha_misc2_amount) &&
      value(ses, scha_misc2_amount) + value(ses, scha_employee_expenses) > 0)
    return normalised_or_refused(ses, scha_misc2_amount, check_job_expenses);

  if (is(ses, slot, f1040_claimed_as_dependent) && marked(ses, f1040_claimed_as_dependent)) {
    if (marked(ses, f1040_exempt_self)) return check_own_exemption;
    if (!skip_marked(ses.forms.skip_dep_worksheet)) return check_dep_worksheet;
  }

  if (is(ses, slot, f1040_business_income) && value(ses, f1040_business_income) > 0 &&
      !skip_marked(ses.forms.skip_sehi_worksheet))
    return normalised_or_refused(ses, f1040_business_income, check_sehi_worksheet);

  if (is(ses, slot, f1040_ss_benefits) && value(ses, f1040_ss_benefits) > 0 &&
      !skip_marked(ses.forms.skip_ss_worksheet))
    return normalised_or_refused(ses, f1040_ss_benefits, check_ss_worksheet);

  // Lines 28, 29 and 36, emptied, follow their form again: its figure shows at once.
  for (slot_ref s : {f1040_se_tax, f1040_amt, f1040_child_care_credit}) {
    if (!is(ses, slot, s) || !blank(slot_text(ses.rec, s))) continue;
    compute_return(ses);
    other_forms_texts(ses.other_forms);
    return check_rewritten;
  }

  for (slot_ref s : other_form_entries) {
    if (!is(ses, slot, s)) continue;
    if (bad_char(ses, s)) return check_not_a_number;
    const bool amount = is_amount_field(ses, slot) != 0 && !slot_text(ses.rec, s).empty();
    if (amount) amount_normalise(slot_ptr(ses.rec, s));
    compute_return(ses);
    other_forms_texts(ses.other_forms);
    return amount ? check_rewritten : check_none;
  }

  const slot_info* entry = slot_at(ses, slot);
  if (entry == nullptr) return check_none;
  const slot_ref s = entry->ref;
  switch (entry->kind) {
    case slot_kind::number:
      return bad_char(ses, s) ? check_not_a_number : check_none;
    case slot_kind::amount:
      if (bad_char(ses, s)) return check_not_a_number;
      if (slot_text(ses.rec, s).empty()) return check_none;
      amount_normalise(slot_ptr(ses.rec, s));
      return check_rewritten;
    case slot_kind::text:
    case slot_kind::box:
      break;
  }
  return check_none;
}
