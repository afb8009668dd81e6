// Earned income credit: the basic credit (Table A), the health insurance credit (Table B) and the
// extra credit for a child born in the year (Table C), each the smaller of the credit on earned
// income and, from an adjusted gross income of 11,250, the credit on that income.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/filing_status.h"
#include "calc/law.h"
#include "record/taxrec.h"

namespace {

// Children are counted by the first line of their names: a name of one character is no name.
bool child1_named(const tax_return& r) {
  return slot_text(r, slots::eic_child1_name1).size() > 1;
}
bool child2_named(const tax_return& r) {
  return slot_text(r, slots::eic_child2_name1).size() > 1;
}

// The schedule's year as typed: its four digits.
struct year_digits {
  char digits[4];
};
constexpr year_digits digits_of(int year) {
  return {{static_cast<char>('0' + year / 1000 % 10), static_cast<char>('0' + year / 100 % 10),
           static_cast<char>('0' + year / 10 % 10), static_cast<char>('0' + year % 10)}};
}
constexpr year_digits schedule_year = digits_of(static_cast<int>(law.schedule_eic_year.value));

// The extra credit is for a child born in the schedule's year: a listed child whose year of birth
// is that year (in four digits or its last two), or who has none typed, may be one.
bool born_in_schedule_year_or_unknown(const tax_return& r, slot_ref birth_year) {
  std::string_view y = slot_text(r, birth_year);
  const size_t first = y.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  y = y.substr(first, y.find_last_not_of(' ') - first + 1);
  const std::string_view year(schedule_year.digits, 4);
  return y == year || y == year.substr(2);
}
bool young_child_listed(const tax_return& r) {
  return (child1_named(r) && born_in_schedule_year_or_unknown(r, slots::eic_child1_birth_year)) ||
         (child2_named(r) && born_in_schedule_year_or_unknown(r, slots::eic_child2_birth_year));
}

// From above this income there is no credit.
constexpr double income_limit = static_cast<double>(law.eic_income_limit.value);
// The credit on income is also looked up from here.
constexpr double agi_test_from = static_cast<double>(law.eic_agi_test_from.value);
constexpr double plateau_from = static_cast<double>(law.eic_plateau_from.value);
// The tables' brackets.
constexpr double bracket = static_cast<double>(law.eic_bracket.value);

// The phase-out credit at the midpoint of the bracket holding x, rounded to the nearest dollar,
// halves up; never below 0.
double phase_out_credit(double x, const eic_phase_out_line& po) {
  const auto width = static_cast<int64_t>(law.eic_bracket.value);
  int64_t m = width * static_cast<int64_t>(static_cast<double>(x) / width) + width / 2;
  int64_t scaled = po.p - po.r * (m - static_cast<int64_t>(law.eic_agi_test_from.value));
  if (scaled <= 0) return 0;
  return static_cast<double>((scaled + 50000) / 100000);
}

// The credit below 7,100 for Table A: the bracket midpoint times the rate, truncated.
double table_a_low(double x, double rate) {
  double mid = amount_round(table_income_50(x));
  return static_cast<double>(static_cast<int64_t>(mid * rate));
}

double product_rounded(double x, double rate) {
  return static_cast<double>(amount_round(static_cast<double>(table_income_50(x) * rate)));
}

// The credit of 1992 law, worked out from its rates instead of looked up: a share of the income
// up to a ceiling, then from the phase-out start the ceiling less a share of the income above,
// whole dollars.
constexpr double law_1992_phase_from = static_cast<double>(law.eic_1992_phase_out_from.value);
constexpr double law_1992_income_limit = static_cast<double>(law.eic_1992_income_limit.value);

double law_1992_credit(double x, const eic_law_part& p) {
  if (!(x > 0) || x >= law_1992_income_limit) return 0;
  double credit = std::min(static_cast<double>(x) * p.rate, p.ceiling);
  if (x > law_1992_phase_from) credit = p.ceiling - p.phase_out * (x - law_1992_phase_from);
  return credit > 0 ? static_cast<double>(amount_round(static_cast<double>(credit))) : 0;
}

double law_1992_basic(const tax_return& r, double x) {
  bool one = child1_named(r) && slot_text(r, slots::eic_child2_name1).empty();
  bool two = child1_named(r) && child2_named(r);
  if (!(one || two)) return 0;
  return law_1992_credit(x, one ? law.eic_1992_one : law.eic_1992_two);
}

double law_1992_health(const tax_return& r, double x) {
  if (!(child1_named(r) || child2_named(r))) return 0;
  return law_1992_credit(x, law.eic_1992_insurance);
}

// The young child credit: for a listed child born in the tax year (under 1 at the end of the
// year), not taken with the child care credit.
double law_1992_young_child(const tax_return& r, double x) {
  using namespace slots;
  const double year = law.tax_year.value;
  const bool born_in_year =
      (child1_named(r) && amount_value(slot_text(r, eic_child1_birth_year)) == year) ||
      (child2_named(r) && amount_value(slot_text(r, eic_child2_birth_year)) == year);
  if (!born_in_year || is_marked(slot_text(r, eic_child_care_box))) return 0;
  return law_1992_credit(x, law.eic_1992_young);
}

}  // namespace

bool read_eic_law(std::string_view value, eic_law& credit) {
  if (value == "1992") return credit = eic_law::year_1992, true;
  if (value == "1991" || value == "schedule") return credit = eic_law::schedule, true;
  return false;
}

const char* eic_law_name(eic_law credit) {
  return credit == eic_law::year_1992 ? "1992 law" : "1991 schedule";
}

double eic_table_a(const tax_return& r, double x) {
  bool one = child1_named(r) && slot_text(r, slots::eic_child2_name1).empty();
  bool two = child1_named(r) && child2_named(r);
  if (!(one || two) || !(x > 0) || x > income_limit) return 0;
  double credit = 0;
  if (x < plateau_from)
    credit = table_a_low(x, one ? law.eic_a_rate_one.value : law.eic_a_rate_two.value);
  if (x > plateau_from - 1 && x < agi_test_from)
    credit = static_cast<double>(one ? law.eic_a_plateau_one.value : law.eic_a_plateau_two.value);
  if (x > agi_test_from - 1 && x < agi_test_from + bracket)
    credit = static_cast<double>(one ? law.eic_a_first_bracket_one.value
                                     : law.eic_a_first_bracket_two.value);
  if (x > agi_test_from + bracket - 1)
    credit = phase_out_credit(x, one ? law.eic_a_line_one : law.eic_a_line_two);
  constexpr double odd_from = static_cast<double>(law.eic_a_two_odd_bracket_from.value);
  if (two && x >= odd_from && x < odd_from + bracket)
    credit = static_cast<double>(law.eic_a_two_odd_bracket_credit.value);
  return credit;
}

double eic_table_b(const tax_return& r, double x) {
  if (!(child1_named(r) || child2_named(r)) || !(x > 0) || x > income_limit) return 0;
  double credit = 0;
  if (x < plateau_from) credit = product_rounded(x, law.eic_b_rate.value);
  if (x >= plateau_from && x < agi_test_from) credit = static_cast<double>(law.eic_b_plateau.value);
  if (x >= agi_test_from && x < agi_test_from + bracket)
    credit = static_cast<double>(law.eic_b_first_bracket.value);
  if (x >= agi_test_from + bracket) credit = phase_out_credit(x, law.eic_b_line);
  return credit;
}

double eic_table_c(const tax_return& r, double x) {
  if (!(child1_named(r) || child2_named(r)) || !(x > 0) || x > income_limit) return 0;
  if (!young_child_listed(r) || is_marked(slot_text(r, slots::eic_child_care_box))) return 0;
  double credit = 0;
  if (x < plateau_from) credit = product_rounded(x, law.eic_c_rate.value);
  if (x >= plateau_from && x < agi_test_from) credit = static_cast<double>(law.eic_c_plateau.value);
  if (x >= agi_test_from && x < agi_test_from + bracket)
    credit = static_cast<double>(law.eic_c_11250.value);
  if (x >= agi_test_from + bracket && x < agi_test_from + 2 * bracket)
    credit = static_cast<double>(law.eic_c_11300.value);
  if (x >= agi_test_from + 2 * bracket && x < agi_test_from + 3 * bracket)
    credit = static_cast<double>(law.eic_c_11350.value);
  if (x >= agi_test_from + 3 * bracket) credit = phase_out_credit(x, law.eic_c_line);
  return credit;
}

void compute_schedule_eic(const tax_return& r, const return_amounts& a, eic_law rules,
                          const filing_status& fs, calc_state& c, return_carries* carries,
                          bool amounts_only) {
  using namespace slots;
  double* lines[] = {&c.eic_line7,  &c.eic_line8,  &c.eic_line10, &c.eic_line11,
                     &c.eic_line13, &c.eic_line14, &c.eic_line15, &c.eic_line16,
                     &c.eic_line17, &c.eic_line18, &c.eic_line19, &c.eic_line20};
  // Without a qualifying child there is no credit, and no line shows one.
  for (double* line : lines) *line = 0;
  // The lines worked out from the adjusted gross income are unknown when it is.
  bool* from_agi = &c.unknown.eic_agi;
  *from_agi = false;

  if (child1_named(r) || (child2_named(r) && !fs.separate)) {
    double line4 = a[eic_wages];
    if (amounts_only) {
      // Line 4 follows the wages unless it was given an amount of its own.
      if (!a.given(eic_wages) || line4 == 0) {
        line4 = a[f1040_wages];
        char copy[amount_field_size] = {};
        if (a.given(f1040_wages)) amount_store(copy, line4);
        if (carries != nullptr) carries->add(eic_wages, bounded_text(copy, amount_field_size));
      }
    } else if (follows_source(r, eic_wages) || line4 == 0) {
      // Line 4 is a copy of the wages of the 1040 and follows them until the user types over
      // it (a line reading 0 takes them again); a text too long for the line is replaced by the
      // nearest amount that fits.
      std::string_view wages = slot_text(r, f1040_wages);
      char fitted[amount_field_size] = {};
      if (wages.size() >= eic_wages.size) {
        amount_store(fitted, static_cast<double>(amount_value(wages)));
        wages = bounded_text(fitted, amount_field_size);
      }
      if (carries != nullptr) carries->add(eic_wages, wages);
      line4 = amount_value(wages);
    }
    c.eic_line7 = static_cast<double>(line4 + a[eic_nontaxable_amount] + a[eic_se_earned_income]);
    // The schedule's tables, or the credit of 1992 law.
    const bool law_1992 = rules == eic_law::year_1992;
    double (*const table_a)(const tax_return&, double) = law_1992 ? law_1992_basic : eic_table_a;
    double (*const table_b)(const tax_return&, double) = law_1992 ? law_1992_health : eic_table_b;
    double (*const table_c)(const tax_return&, double) =
        law_1992 ? law_1992_young_child : eic_table_c;
    const bool agi_test = c.agi >= (law_1992 ? law_1992_phase_from : agi_test_from);
    *from_agi = c.unknown.agi;

    c.eic_line8 = table_a(r, c.eic_line7);
    c.eic_line10 = agi_test ? table_a(r, c.agi) : 0;
    c.eic_line11 = !agi_test || c.eic_line8 < c.eic_line10 ? c.eic_line8 : c.eic_line10;

    // Premiums below 0 are no premiums: the health insurance credit is never negative.
    double paid = a[eic_insurance_paid];
    if (paid < 0) paid = 0;
    c.eic_line13 = table_b(r, c.eic_line7);
    c.eic_line14 = static_cast<double>(paid < c.eic_line13 ? paid : c.eic_line13);
    c.eic_line15 = agi_test ? table_b(r, c.agi) : 0;
    c.eic_line16 = !agi_test || c.eic_line14 < c.eic_line15 ? c.eic_line14 : c.eic_line15;

    c.eic_line17 = table_c(r, c.eic_line7);
    c.eic_line18 = agi_test ? table_c(r, c.agi) : 0;
    c.eic_line19 = agi_test && c.eic_line18 < c.eic_line17 ? c.eic_line18 : c.eic_line17;

    c.eic_line20 = (static_cast<double>(c.eic_line11) + c.eic_line16 + c.eic_line19);
    if (fs.separate) c.eic_line20 = 0;
  }

  c.unknown.eic_line20 = *from_agi && !fs.separate;
  // Line 45 takes line 20 as the schedule shows it.
  if (carries == nullptr) return;
  char line20[amount_field_size];
  if (c.unknown.eic_line20)
    std::memcpy(line20, "**********", amount_field_size);
  else
    amount_put(line20, c.eic_line20);
  carries->add(f1040_eic, bounded_text(line20, amount_field_size), false);
}
