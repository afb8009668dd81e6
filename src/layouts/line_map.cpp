#include "layouts/line_map.h"

#include <cctype>

#include "layouts/paper_forms.h"

namespace {

// The entry's figure stays nullptr from the value-initialised struct, so the figure lookup never
// returns an entry made here.
screen_line_on_paper at(slot_ref slot, const char* screen_line, const char* form_line) {
  screen_line_on_paper l{};
  l.slot = slot;
  l.screen_line = screen_line;
  l.form_line = form_line;
  return l;
}
// The slot keeps its default index slot_id_count, which the slot lookup skips, so an entry made
// here is found only by its figure.
screen_line_on_paper shown(display_text calc_state::*figure, const char* screen_line,
                           const char* form_line) {
  screen_line_on_paper l{};
  l.figure = figure;
  l.screen_line = screen_line;
  l.form_line = form_line;
  return l;
}

}  // namespace

// In the screens' page order.
const std::vector<screen_line_on_paper> form1040_line_map = [] {
  using namespace slots;
  // The name, SSN, address and campaign fields share this place in words; because it starts with a
  // letter, paper_line_words gives "On the 1992 Form 1040: the label" with no "line " before it.
  constexpr const char* label = "the label";
  std::vector<screen_line_on_paper> m = {
      at(f1040_first_name, "name", label),
      at(f1040_last_name, "name", label),
      at(f1040_ssn, "name", label),
      at(f1040_spouse_first_name, "spouse's name", label),
      at(f1040_spouse_last_name, "spouse's name", label),
      at(f1040_spouse_ssn, "spouse's name", label),
      at(f1040_home_address, "home address", label),
      at(f1040_city_state_zip, "city, state, zip", label),
      at(f1040_pec_you_yes, "presidential election campaign", label),
      at(f1040_pec_you_no, "presidential election campaign", label),
      at(f1040_pec_spouse_yes, "presidential election campaign", label),
      at(f1040_pec_spouse_no, "presidential election campaign", label),
      at(f1040_status_single, "single", "1"),
      at(f1040_status_joint, "married filing jointly", "2"),
      at(f1040_status_separate, "married filing separately", "3"),
      at(f1040_separate_spouse_name, "married filing separately", "3"),
      at(f1040_status_head, "head of household", "4"),
      at(f1040_head_child_name, "head of household", "4"),
      at(f1040_status_widow, "qualifying widow(er)", "5"),
      at(f1040_widow_year, "qualifying widow(er)", "5"),
      at(f1040_exempt_self, "6a", "6a"),
      at(f1040_exempt_spouse, "6b", "6b"),
  };
  for (const auto& row : form1040_dependants)
    for (slot_ref s : row) m.push_back(at(s, "6c dependents", "6c"));
  // From here the screen numbers and the paper numbers part: screen 23a is paper 24a and screen 28
  // is paper 47, and several screen lines share one paper line (30a to 30c all go to 49, both of
  // screen 43's fields to 54).
  const screen_line_on_paper rest[] = {
      at(f1040_children_home, "children who lived with you", "6c"),
      at(f1040_children_away, "children who didn't live with you", "6c"),
      at(f1040_other_dependents, "other dependents", "6c"),
      at(f1040_pre85_agreement, "pre-85 agreement", "6d"),
      at(f1040_wages, "7", "7"),
      at(f1040_taxable_interest, "8a", "8a"),
      at(f1040_exempt_interest, "8b", "8b"),
      at(f1040_dividends, "9", "9"),
      at(f1040_state_refunds, "10", "10"),
      at(f1040_alimony_received, "11", "11"),
      at(f1040_business_income, "12", "12"),
      at(f1040_capital_gain, "13", "13"),
      at(f1040_cap_gain_distributions, "14", "14"),
      at(f1040_other_gains, "15", "15"),
      at(f1040_ira_distributions, "16a", "16a"),
      at(f1040_ira_taxable, "16b", "16b"),
      at(f1040_pensions, "17a", "17a"),
      at(f1040_pensions_taxable, "17b", "17b"),
      at(f1040_rents_royalties, "18", "18"),
      at(f1040_farm_income, "19", "19"),
      at(f1040_unemployment, "20", "20"),
      at(f1040_ss_benefits, "21a", "21a"),
      at(f1040_other_income_type, "22", "22"),
      at(f1040_other_income, "22", "22"),
      at(f1040_ira_deduction, "23a", "24a"),
      at(f1040_spouse_ira_deduction, "23b", "24b"),
      at(f1040_keogh_sep, "24", "27"),
      at(f1040_early_withdrawal_penalty, "25", "28"),
      at(f1040_alimony_recipient_ssn, "26", "29"),
      at(f1040_alimony_paid, "26", "29"),
      at(f1040_age65_you, "27", "33a"),
      at(f1040_blind_you, "27", "33a"),
      at(f1040_age65_spouse, "27", "33a"),
      at(f1040_blind_spouse, "27", "33a"),
      at(f1040_claimed_as_dependent, "27b", "33b"),
      at(f1040_separate_itemizes, "27c", "33c"),
      at(f1040_se_tax, "28", "47"),
      at(f1040_amt, "29", "48"),
      at(f1040_recapture_4255, "30a", "49"),
      at(f1040_recapture_8611, "30b", "49"),
      at(f1040_recapture_8828, "30c", "49"),
      at(f1040_tip_ss_tax, "31", "50"),
      at(f1040_ira_tax, "32", "51"),
      at(f1040_advance_eic, "33", "52"),
      at(f1040_tax_4970, "34", "39"),
      at(f1040_tax_4972, "35", "39"),
      at(f1040_child_care_credit, "36", "41"),
      at(f1040_elderly_credit, "37", "42"),
      at(f1040_foreign_tax_credit, "38", "43"),
      at(f1040_credit_3800, "39", "44"),
      at(f1040_credit_8396, "40", "44"),
      at(f1040_credit_8801, "41", "44"),
      at(f1040_other_credit, "42", "44"),
      at(f1040_other_credit_form, "42", "44"),
      at(f1040_withheld, "43", "54"),
      at(f1040_withheld_1099, "43", "54"),
      at(f1040_estimated_payments, "44", "55"),
      at(f1040_eic, "45", "56"),
      at(f1040_extension_payment, "46", "57"),
      at(f1040_excess_ss, "47", "58"),
      at(f1040_other_payments, "48", "59"),
      at(f1040_other_payments_form, "48", "59"),
      shown(&calc_state::calc_refund, "refund due", "62"),
      at(f1040_refund_applied, "amount applied to next year's tax", "63"),
      shown(&calc_state::calc_amount_owed, "additional taxes owed", "64"),
      at(f1040_penalty, "penalty", "65"),
      at(f1040_occupation, "occupation", "the signature area"),
      at(f1040_spouse_occupation, "spouse occupation", "the signature area"),
  };
  // Appended after the dependants, so the whole map follows the screens from the name fields to
  // the occupations.
  m.insert(m.end(), std::begin(rest), std::end(rest));
  return m;
}();

// Only the index is compared, not offset or size, and the first entry in screen order wins.
// Entries without a slot carry index slot_id_count and are skipped, so a query with that index
// yields nullptr.
const screen_line_on_paper* paper_line_of(slot_ref slot) {
  for (const screen_line_on_paper& l : form1040_line_map)
    if (l.slot.index != slot_id_count && l.slot.index == slot.index) return &l;
  return nullptr;
}

// Entries with no figure are skipped, so a nullptr query finds nothing; only the entries made by
// shown() can match.
const screen_line_on_paper* paper_line_of(display_text calc_state::*figure) {
  for (const screen_line_on_paper& l : form1040_line_map)
    if (l.figure != nullptr && l.figure == figure) return &l;
  return nullptr;
}

std::string paper_line_words(const screen_line_on_paper& line) {
  if (line.form_line == nullptr) return "Not on the 1992 Form 1040";
  // The cast to unsigned char keeps isdigit defined for bytes above 127.
  const bool number = std::isdigit(static_cast<unsigned char>(line.form_line[0])) != 0;
  return std::string("On the 1992 Form 1040: ") + (number ? "line " : "") + line.form_line;
}
