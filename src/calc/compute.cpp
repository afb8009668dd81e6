// The computation of the whole return in one pass: every total is worked out again from the
// return and its amounts into the working values (double: every amount a box or a batch column
// holds, and every figure worked out from them, to the cent). Nothing is written into the
// return: the lines it carries are handed back to the caller.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/explain.h"
#include "calc/filing_status.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "record/taxrec.h"

namespace {

// amount_round, noting in `held` when x lay beyond the amounts a double holds exactly and was
// held at that edge: whatever is worked out from the result is then unknown.
int64_t round_noted(double x, bool& held) {
  if (!(std::fabs(x) < amount_exact_limit)) held = true;
  return amount_round(x);
}
double floor0(double v) {
  return v < 0 ? 0.0 : v;
}
// The product x * k rounded to whole dollars.
int64_t round_product(double x, double k, bool& held) {
  return round_noted(x * k, held);
}

// ---- Explanations: recorded only while the computation was asked for them.
void say(figure_explanation* e, const std::string& words) {
  const size_t n = std::min(words.size(), sizeof e->rule - 1);
  std::memcpy(e->rule, words.data(), n);
  e->rule[n] = '\0';
}
void add_term(figure_explanation* e, const char* name, const char* label, double value, int sign,
              bool unknown = false) {
  if (e->term_count == explanation_max_terms) return;
  // An amount beyond what a double holds exactly shows as asterisks: its whole dollars are
  // unknown.
  unknown = unknown || !(std::fabs(value) < amount_exact_limit);
  e->terms[e->term_count++] = {name, label,
                               static_cast<double>(amount_round(static_cast<double>(value))),
                               static_cast<int8_t>(sign), unknown};
}
// A slot of the return, by its name as --export writes it; an empty or 0 entry adds nothing and
// is left out.
void slot_term(figure_explanation* e, const char* name, const char* label, double value, int sign) {
  if (value != 0) add_term(e, name, label, value, sign);
}
// A report figure, as it stands in the working values.
void figure_term(figure_explanation* e, const calc_state& c, figure f, int sign) {
  const report_entry& r = report_entries[static_cast<int>(f)];
  add_term(e, r.key, r.label, c.*r.value, sign, figure_unknown(f, c));
}
// Settles a sum's kind by the arithmetic of the whole-dollar terms: exactly their sum, their sum
// held at 0, or their sum before each was rounded.
void settle_sum(figure_explanation* e, double value) {
  double sum = 0;
  for (int i = 0; i < e->term_count; ++i) sum += e->terms[i].sign * e->terms[i].value;
  const double shown = amount_round(value);
  if (sum == shown)
    e->kind = rule_kind::sum;
  else if (shown == 0 && sum < 0)
    e->kind = rule_kind::sum_not_below_zero;
  else
    e->kind = rule_kind::rounded_sum;
}
std::string money(double v) {
  return dollars_text(amount_round(static_cast<double>(v)));
}

// The steps of the exemptions' phase-out in x, a part of a step counting whole unless it is 1% of
// a step or less (x of 2,525 is 1 step of 2,500, 2,525.01 is 2). Worked out from the remainder,
// which is exact, instead of the fraction of the quotient, which is not.
double phase_out_steps(double x, double step) {
  const double whole = std::floor(x / step);
  const double rest = x - whole * step;
  return rest > step / 100 ? whole + 1 : whole;
}

// Truncation toward zero to whole dollars, held inside the amounts a double holds exactly.
int64_t truncate_whole(double v) {
  if (!(v > -amount_exact_limit)) return v != v ? 0 : static_cast<int64_t>(-amount_exact_limit);
  if (v >= amount_exact_limit) return static_cast<int64_t>(amount_exact_limit);
  return static_cast<int64_t>(v);
}

// The Schedule B lines behind a copied 1040 line, and its net amount.
constexpr slot_ref schedule_b_interest_slots[] = {
    slots::schb_seller_mortgage_amount,  slots::schb_interest1_amount, slots::schb_interest2_amount,
    slots::schb_interest3_amount,        slots::schb_interest4_amount, slots::schb_interest5_amount,
    slots::schb_excludable_bond_interest};
constexpr slot_ref schedule_b_dividend_slots[] = {
    slots::schb_dividend1_amount,        slots::schb_dividend2_amount,
    slots::schb_dividend3_amount,        slots::schb_dividend4_amount,
    slots::schb_dividend5_amount,        slots::schb_capital_gain_distributions,
    slots::schb_nontaxable_distributions};
struct schedule_b_carry {
  slot_ref line;
  const slot_ref (&from)[7];
  double net;
};
struct amount_text {
  char text[amount_field_size] = {};
  double value = 0;  // the amount the text holds
};

// What Schedule SE, Form 2441 or Form 6251 carries to its 1040 line: the amount text of its
// figure when above 0, else nothing.
amount_text form_line_text(double figure) {
  amount_text t;
  if (figure > 0) t.value = amount_store(t.text, static_cast<double>(figure));
  return t;
}

// Lines 8a and 9 with the Schedule B lines behind each and the net the totals give it.
std::array<schedule_b_carry, 2> schedule_b_carries(const calc_state& c) {
  return {{{slots::f1040_taxable_interest, schedule_b_interest_slots, c.int_net},
           {slots::f1040_dividends, schedule_b_dividend_slots, c.div_net}}};
}

}  // namespace

namespace {

// Writes each value's text, or asterisks for a value worked out from an amount held at the edge
// of what a double holds exactly.
struct shown_figure {
  char* text;
  const double* value;
  bool unknown = false;
};
template <size_t n>
void write_texts(const shown_figure (&table)[n]) {
  for (const shown_figure& s : table) {
    if (s.unknown)
      std::memcpy(s.text, "**********", amount_field_size);
    else
      amount_put(s.text, *s.value);
  }
}

}  // namespace

void write_display_texts(calc_state& c) {
  const calc_state::unknown_figures& u = c.unknown;
  // The report's figures, and the two that only the screens show.
  const shown_figure table[] = {
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) \
  {c.text, &c.value, unknown},
#include "calc/figures.inc"
#undef ORVEX_FIGURE
      {c.calc_sehi_excess, &c.sehi_excess, u.sehi_excess},
      {c.calc_refund, &c.refund, u.balance},
  };
  write_texts(table);
}

void write_eic_display_texts(calc_state& c) {
  // Lines 10, 11, 15, 16, 18, 19 and 20 are worked out from the adjusted gross income, and are
  // unknown when it is (line 20 but on a separate return, where it is 0).
  const bool agi = c.unknown.eic_agi;
  const shown_figure table[] = {
      {c.calc_eic_line7, &c.eic_line7},
      {c.calc_eic_line8, &c.eic_line8},
      {c.calc_eic_line10, &c.eic_line10, agi},
      {c.calc_eic_line11, &c.eic_line11, agi},
      {c.calc_eic_line13, &c.eic_line13},
      {c.calc_eic_line14, &c.eic_line14},
      {c.calc_eic_line15, &c.eic_line15, agi},
      {c.calc_eic_line16, &c.eic_line16, agi},
      {c.calc_eic_line17, &c.eic_line17},
      {c.calc_eic_line18, &c.eic_line18, agi},
      {c.calc_eic_line19, &c.eic_line19, agi},
      {c.calc_eic_line20, &c.eic_line20, c.unknown.eic_line20},
  };
  write_texts(table);
}

namespace {

// One computation of a return: the return, its amounts (lines 28, 29 and 36 and Schedule EIC's
// line 4 as the copies carried into them make them), what is asked for, and where the
// explanations go.
struct computation {
  computation(const tax_return& r, return_amounts& a, const compute_options& o,
              return_carries& carries)
      : r_(r), a_(a), o_(o), recording(o.explanations), carries_(carries) {}
  void run(calc_state& c, other_forms_state& f);

  const tax_return& r_;
  return_amounts& a_;  // the carried lines take their copies' values here
  const compute_options& o_;
  return_explanations* recording;
  return_carries& carries_;

  double value_of(slot_ref s) const { return a_[s]; }
  double rounded(slot_ref s, bool& held) const { return round_noted(value_of(s), held); }
  int marked(slot_ref s) const { return is_marked(::slot_text(r_, s)); }
  std::string_view slot_text(slot_ref s) const { return ::slot_text(r_, s); }
  // The amount a copy of value holds, and its text in t where the copy is carried.
  double copy_value(double value, amount_text& t) const {
    return o_.carries ? amount_store(t.text, value) : amount_stored(value);
  }
  // What a form carries to its 1040 line (form_line_text), its text only where it is carried.
  amount_text line_copy(double figure) const {
    if (o_.carries) return form_line_text(figure);
    amount_text t;
    if (figure > 0) t.value = amount_stored(figure);
    return t;
  }
  // Whether a copied line still takes its source's amount.
  bool follows(slot_ref line) const {
    return o_.amounts_only ? !a_.given(line) : follows_source(r_, line);
  }

  // The explanation of figure f, begun afresh, or nullptr when none is being recorded.
  figure_explanation* explain(figure f, rule_kind kind) {
    if (recording == nullptr) return nullptr;
    figure_explanation& e = recording->of[static_cast<int>(f)];
    e = figure_explanation{};
    e.kind = kind;
    return &e;
  }
#define ORVEX_SLOT_TERM(e, slot, label, sign) \
  slot_term(e, #slot, label, value_of(slots::slot), sign)

  void schedule_a_groups(calc_state& c) {
    using namespace slots;
    c.itm_taxes =
        static_cast<double>(value_of(scha_state_local_tax) + value_of(scha_real_estate_tax) +
                            value_of(scha_other_tax_amount));
    c.itm_interest = static_cast<double>(
        value_of(scha_mortgage_interest) + value_of(scha_other_mortgage_interest) +
        value_of(scha_points) + value_of(scha_investment_interest));
    c.itm_charity = static_cast<double>(value_of(scha_gifts_cash) + value_of(scha_gifts_other) +
                                        value_of(scha_gifts_carryover));
    c.itm_moving = static_cast<double>(value_of(scha_moving_expenses));
    c.itm_misc =
        static_cast<double>(value_of(scha_other_misc_amount) + value_of(scha_gambling_losses));
    c.itm_casualty = static_cast<double>(value_of(scha_casualty_loss));
    if (recording == nullptr) return;
    if (figure_explanation* e = explain(figure::taxes_paid, rule_kind::sum)) {
      say(e, "Schedule A, taxes: state and local income taxes, real estate taxes and other taxes.");
      ORVEX_SLOT_TERM(e, scha_state_local_tax, "State and local income taxes", 1);
      ORVEX_SLOT_TERM(e, scha_real_estate_tax, "Real estate taxes", 1);
      ORVEX_SLOT_TERM(e, scha_other_tax_amount, "Other taxes", 1);
      settle_sum(e, c.itm_taxes);
    }
    if (figure_explanation* e = explain(figure::interest_paid, rule_kind::sum)) {
      say(e,
          "Schedule A, interest: home mortgage interest and points, and deductible investment "
          "interest.");
      ORVEX_SLOT_TERM(e, scha_mortgage_interest, "Home mortgage interest (1098)", 1);
      ORVEX_SLOT_TERM(e, scha_other_mortgage_interest, "Other home mortgage interest", 1);
      ORVEX_SLOT_TERM(e, scha_points, "Points", 1);
      ORVEX_SLOT_TERM(e, scha_investment_interest, "Deductible investment interest", 1);
      settle_sum(e, c.itm_interest);
    }
    if (figure_explanation* e = explain(figure::charitable_contributions, rule_kind::sum)) {
      say(e,
          "Schedule A, gifts to charity: gifts by cash or check, other gifts and the carryover.");
      ORVEX_SLOT_TERM(e, scha_gifts_cash, "Gifts by cash or check", 1);
      ORVEX_SLOT_TERM(e, scha_gifts_other, "Other than cash or check", 1);
      ORVEX_SLOT_TERM(e, scha_gifts_carryover, "Carryover from prior year", 1);
      settle_sum(e, c.itm_charity);
    }
    if (figure_explanation* e = explain(figure::casualty_theft_loss, rule_kind::sum)) {
      say(e, "Schedule A, casualty and theft: the casualty or theft loss as entered (Form 4684).");
      ORVEX_SLOT_TERM(e, scha_casualty_loss, "Casualty or theft loss", 1);
      settle_sum(e, c.itm_casualty);
    }
    if (figure_explanation* e = explain(figure::moving_expenses, rule_kind::sum)) {
      say(e, "Schedule A, moving: the moving expenses as entered (Form 3903).");
      ORVEX_SLOT_TERM(e, scha_moving_expenses, "Moving expenses", 1);
      settle_sum(e, c.itm_moving);
    }
    if (figure_explanation* e = explain(figure::misc_itemized, rule_kind::sum)) {
      say(e,
          "Schedule A, other miscellaneous: other miscellaneous deductions and gambling losses, "
          "not subject to the " +
              percent_text(law.job_expenses_floor_rate.value) + " floor.");
      ORVEX_SLOT_TERM(e, scha_other_misc_amount, "Other miscellaneous deductions", 1);
      ORVEX_SLOT_TERM(e, scha_gambling_losses, "Gambling losses", 1);
      settle_sum(e, c.itm_misc);
    }
  }

  void schedule_b_totals(calc_state& c) {
    using namespace slots;
    c.int_total = static_cast<double>(
        value_of(schb_seller_mortgage_amount) + value_of(schb_interest1_amount) +
        value_of(schb_interest2_amount) + value_of(schb_interest3_amount) +
        value_of(schb_interest4_amount) + value_of(schb_interest5_amount));
    c.int_net = floor0(c.int_total - value_of(schb_excludable_bond_interest));
    c.div_total =
        static_cast<double>(value_of(schb_dividend1_amount) + value_of(schb_dividend2_amount) +
                            value_of(schb_dividend3_amount) + value_of(schb_dividend4_amount) +
                            value_of(schb_dividend5_amount));
    c.div_net = floor0(c.div_total - value_of(schb_capital_gain_distributions) -
                       value_of(schb_nontaxable_distributions));
    if (recording == nullptr) return;
    if (figure_explanation* e = explain(figure::schedule_b_interest, rule_kind::sum)) {
      say(e,
          "Schedule B, interest: the interest listed on Schedule B, seller-financed mortgage "
          "interest included. Line 8a is this less the excludable savings bond interest.");
      ORVEX_SLOT_TERM(e, schb_seller_mortgage_amount, "Seller-financed mortgage interest", 1);
      ORVEX_SLOT_TERM(e, schb_interest1_amount, "Interest, first payer", 1);
      ORVEX_SLOT_TERM(e, schb_interest2_amount, "Interest, second payer", 1);
      ORVEX_SLOT_TERM(e, schb_interest3_amount, "Interest, third payer", 1);
      ORVEX_SLOT_TERM(e, schb_interest4_amount, "Interest, fourth payer", 1);
      ORVEX_SLOT_TERM(e, schb_interest5_amount, "Interest, fifth payer", 1);
      settle_sum(e, c.int_total);
    }
    if (figure_explanation* e = explain(figure::schedule_b_dividends, rule_kind::sum)) {
      say(e,
          "Schedule B, dividends: the dividends listed on Schedule B. Line 9 is this less capital "
          "gain and nontaxable distributions.");
      ORVEX_SLOT_TERM(e, schb_dividend1_amount, "Dividends, first payer", 1);
      ORVEX_SLOT_TERM(e, schb_dividend2_amount, "Dividends, second payer", 1);
      ORVEX_SLOT_TERM(e, schb_dividend3_amount, "Dividends, third payer", 1);
      ORVEX_SLOT_TERM(e, schb_dividend4_amount, "Dividends, fourth payer", 1);
      ORVEX_SLOT_TERM(e, schb_dividend5_amount, "Dividends, fifth payer", 1);
      settle_sum(e, c.div_total);
    }
  }

  // Lines 13 and 14 together: a loss counts only up to the yearly limit (lower for married filing
  // separately); the lines themselves keep what was typed.
  double capital_gain_or_loss(const filing_status& fs) {
    using namespace slots;
    const double limit = -status_amount(law.capital_loss_limit.value, fs, {filing::separate});
    const double sum = value_of(f1040_capital_gain) + value_of(f1040_cap_gain_distributions);
    return sum < limit ? limit : sum;
  }

  // Taxable social security benefits, given total income before them and the adjustments;
  // `held` is set when an amount was held at the edge of what a double holds exactly on the way.
  double taxable_benefits(const calc_state& c, double adjustments, bool& held) {
    using namespace slots;
    const double modified = static_cast<double>(
        (static_cast<double>(c.total_income) - adjustments) +
        rounded(wks_ss_sec135_exclusion, held) + rounded(wks_ss_sec911_exclusion, held) +
        rounded(wks_ss_sec931_exclusion, held) + rounded(wks_ss_sec933_exclusion, held) +
        rounded(f1040_exempt_interest, held));
    const double provisional = static_cast<double>(modified + c.half_ss);
    double e = static_cast<double>(provisional) - c.ss_base;
    if (e <= 0) return 0;
    const double share = law.ss_taxable_share.value;
    int64_t h = round_product(value_of(f1040_ss_benefits), share, held);
    return static_cast<double>(e * share <= h ? e * share : h);
  }

  void explain_income_and_agi(const calc_state& c, const filing_status& fs) {
    using namespace slots;
    if (figure_explanation* e = explain(figure::total_income, rule_kind::sum)) {
      say(e,
          "Total income: the income of lines 7 to 22, with the taxable part of the social "
          "security benefits (line 21a) in place of the benefits; not below 0.");
      ORVEX_SLOT_TERM(e, f1040_wages, "Wages, salaries, tips (line 7)", 1);
      ORVEX_SLOT_TERM(e, f1040_taxable_interest, "Taxable interest (line 8a)", 1);
      ORVEX_SLOT_TERM(e, f1040_dividends, "Dividends (line 9)", 1);
      ORVEX_SLOT_TERM(e, f1040_state_refunds, "State and local tax refunds (line 10)", 1);
      ORVEX_SLOT_TERM(e, f1040_alimony_received, "Alimony received (line 11)", 1);
      ORVEX_SLOT_TERM(e, f1040_business_income, "Business income (line 12)", 1);
      const double lines13_14 = capital_gain_or_loss(fs);
      if (lines13_14 == value_of(f1040_capital_gain) + value_of(f1040_cap_gain_distributions)) {
        ORVEX_SLOT_TERM(e, f1040_capital_gain, "Capital gain or loss (line 13)", 1);
        ORVEX_SLOT_TERM(e, f1040_cap_gain_distributions, "Capital gain distributions (line 14)", 1);
      } else {
        add_term(e, "capital_loss_allowed", "Capital loss allowed (lines 13 and 14, limited)",
                 lines13_14, 1);
      }
      ORVEX_SLOT_TERM(e, f1040_other_gains, "Other gains or losses (line 15)", 1);
      ORVEX_SLOT_TERM(e, f1040_ira_taxable, "Taxable IRA distributions (line 16b)", 1);
      ORVEX_SLOT_TERM(e, f1040_pensions_taxable, "Taxable pensions (line 17b)", 1);
      ORVEX_SLOT_TERM(e, f1040_rents_royalties, "Rents, royalties, partnerships (line 18)", 1);
      ORVEX_SLOT_TERM(e, f1040_farm_income, "Farm income (line 19)", 1);
      ORVEX_SLOT_TERM(e, f1040_unemployment, "Unemployment compensation (line 20)", 1);
      ORVEX_SLOT_TERM(e, f1040_other_income, "Other income (line 22)", 1);
      figure_term(e, c, figure::taxable_social_security, 1);
      settle_sum(e, c.total_income);
    }
    if (figure_explanation* e = explain(figure::total_adjustments, rule_kind::sum)) {
      say(e,
          "Adjustments to income, lines 23a to 26: the IRA deductions, half the "
          "self-employment tax of line 28, the self-employed health insurance deduction (" +
              percent_text(law.sehi_share.value) +
              " of the premiums, at most the business income), Keogh and SEP, the early "
              "withdrawal penalty and alimony paid.");
      ORVEX_SLOT_TERM(e, f1040_ira_deduction, "Your IRA deduction (line 23a)", 1);
      ORVEX_SLOT_TERM(e, f1040_spouse_ira_deduction, "Spouse IRA deduction (line 23b)", 1);
      add_term(e, "half_self_employment_tax", "Half the self-employment tax (line 28)",
               c.half_se_tax, 1, c.unknown.adjustments);
      add_term(e, "self_employed_health_insurance", "Self-employed health insurance deduction",
               c.sehi_deduction, 1, c.unknown.sehi_excess);
      ORVEX_SLOT_TERM(e, f1040_keogh_sep, "Keogh plan and SEP deduction (line 24)", 1);
      ORVEX_SLOT_TERM(e, f1040_early_withdrawal_penalty, "Early withdrawal penalty (line 25)", 1);
      ORVEX_SLOT_TERM(e, f1040_alimony_paid, "Alimony paid (line 26)", 1);
      settle_sum(e, c.adjustments);
    }
    if (figure_explanation* e = explain(figure::agi, rule_kind::sum)) {
      say(e, "Adjusted gross income: total income less the adjustments; not below 0.");
      figure_term(e, c, figure::total_income, 1);
      figure_term(e, c, figure::total_adjustments, -1);
      settle_sum(e, c.agi);
    }
    if (figure_explanation* e = explain(figure::exempt_interest, rule_kind::entry)) {
      say(e,
          "Line 8b: the tax-exempt interest as entered (not below 0); it is not taxed, but it "
          "counts toward the provisional income of the social security benefits.");
      ORVEX_SLOT_TERM(e, f1040_exempt_interest, "Tax-exempt interest (line 8b)", 1);
    }
    if (figure_explanation* e = explain(figure::taxable_social_security, rule_kind::minimum)) {
      bool held = false;
      const double share = law.ss_taxable_share.value;
      const double excess = static_cast<double>(c.provisional_income) - c.ss_base;
      const std::string provisional =
          "the provisional income " + money(c.provisional_income) +
          " (income less adjustments, with the exclusions, the tax-exempt interest and half the "
          "benefits)";
      if (!(excess > 0)) {
        e->kind = rule_kind::sum;
        say(e, "Line 21a, taxable part: none, " + provisional + " is not above the base amount " +
                   money(c.ss_base) + ".");
      } else {
        say(e, "Line 21a, taxable part: the smaller of half the benefits and half of " +
                   provisional + " above the base amount " + money(c.ss_base) + ".");
        add_term(e, "half_benefits", "Half the social security benefits",
                 round_product(value_of(f1040_ss_benefits), share, held), 1, c.unknown.taxable_ss);
        add_term(e, "half_provisional_income_above_base",
                 "Half the provisional income above the base", excess * share, 1,
                 c.unknown.taxable_ss);
      }
    }
  }

  void income_and_agi(calc_state& c, const filing_status& fs) {
    using namespace slots;
    c.exempt_boxes = marked(f1040_exempt_self) + marked(f1040_exempt_spouse);
    c.exemption_count =
        static_cast<double>(value_of(f1040_children_home) + value_of(f1040_children_away) +
                            value_of(f1040_other_dependents) + c.exempt_boxes);

    c.total_income = static_cast<double>(
        value_of(f1040_wages) + value_of(f1040_taxable_interest) + value_of(f1040_dividends) +
        value_of(f1040_state_refunds) + value_of(f1040_alimony_received) +
        value_of(f1040_business_income) + capital_gain_or_loss(fs) + value_of(f1040_other_gains) +
        value_of(f1040_ira_taxable) + value_of(f1040_pensions_taxable) +
        value_of(f1040_rents_royalties) + value_of(f1040_farm_income) +
        value_of(f1040_unemployment) + value_of(f1040_other_income));

    calc_state::unknown_figures& u = c.unknown;
    bool half_se_held = false;
    if (!(std::fabs(value_of(f1040_se_tax)) < amount_exact_limit)) half_se_held = true;
    c.half_se_tax = half_self_employment_tax(value_of(f1040_se_tax));
    // Self-employed health insurance: a quarter of the premiums, at most the business income,
    // is an adjustment; the rest of the premiums is carried to medical expenses.
    c.sehi_excess = 0;
    c.sehi_deduction = 0;
    u.sehi_excess = false;
    if (value_of(f1040_business_income) > 0) {
      int64_t q = round_product(value_of(wks_sehi_premiums), law.sehi_share.value, u.sehi_excess);
      int64_t b = round_noted(value_of(f1040_business_income), u.sehi_excess);
      c.sehi_deduction = static_cast<double>(q <= b ? q : b);
      c.sehi_excess = floor0(rounded(wks_sehi_premiums, u.sehi_excess) - c.sehi_deduction);
    }
    u.adjustments = half_se_held || u.sehi_excess;

    c.adjustments = static_cast<double>(
        value_of(f1040_ira_deduction) + value_of(f1040_spouse_ira_deduction) + c.half_se_tax +
        c.sehi_deduction + value_of(f1040_keogh_sep) + value_of(f1040_early_withdrawal_penalty) +
        value_of(f1040_alimony_paid));

    // Taxable social security benefits.
    u.taxable_ss = u.adjustments;
    bool& held = u.taxable_ss;
    c.half_ss = round_noted(value_of(f1040_ss_benefits), held) / 2;
    c.modified_income = static_cast<double>(
        (static_cast<double>(c.total_income) - c.adjustments) +
        rounded(wks_ss_sec135_exclusion, held) + rounded(wks_ss_sec911_exclusion, held) +
        rounded(wks_ss_sec931_exclusion, held) + rounded(wks_ss_sec933_exclusion, held) +
        rounded(f1040_exempt_interest, held));
    // The base of the last status that matches, in the order single, head of household or
    // widow(er), joint, separate having lived with the spouse (0), separate having lived apart
    // (25,000). Married filing separately without an answer matches none of these: the base is 0,
    // as for one who lived with the spouse, only when no other status is marked either.
    const by_status& base = law.ss_base.value;
    bool base_matched = fs.single || fs.head || fs.widow;
    c.ss_base = static_cast<double>(base.single);
    if (fs.joint) c.ss_base = static_cast<double>(base.joint), base_matched = true;
    if (fs.separate && marked(wks_ss_lived_with_spouse_yes))
      c.ss_base = static_cast<double>(base.separate), base_matched = true;
    if (fs.separate && marked(wks_ss_lived_with_spouse_no))
      c.ss_base = static_cast<double>(law.ss_base_separate_apart.value), base_matched = true;
    if (fs.separate && !base_matched) c.ss_base = static_cast<double>(base.separate);
    c.provisional_income = (static_cast<double>(c.modified_income) + c.half_ss);
    c.taxable_ss = taxable_benefits(c, c.adjustments, held);

    // The income the IRA limits are measured against: the adjusted gross income figured without
    // the IRA deductions (the taxable benefits too), so that entering a deduction never moves the
    // limit it is checked against. The limits are no figure of the report, so whether an amount
    // was held on the way is not kept.
    const double adjustments_without_ira =
        (static_cast<double>(c.adjustments) - value_of(f1040_ira_deduction) -
         value_of(f1040_spouse_ira_deduction));
    bool ira_held = false;
    const double income_without_ira =
        floor0(static_cast<double>(c.total_income) +
               taxable_benefits(c, adjustments_without_ira, ira_held));
    c.agi_without_ira = floor0(static_cast<double>(income_without_ira) - adjustments_without_ira);

    c.agi_before_floor =
        static_cast<double>((static_cast<double>(c.total_income) + c.taxable_ss) - c.adjustments);
    c.total_income = floor0(static_cast<double>(c.total_income) + c.taxable_ss);
    c.agi = floor0(static_cast<double>(c.total_income) - c.adjustments);
    u.total_income = u.taxable_ss;
    u.agi = u.total_income || u.adjustments;
    c.exempt_interest = floor0(value_of(f1040_exempt_interest));
    if (recording != nullptr) explain_income_and_agi(c, fs);
  }

  void deductions(calc_state& c, const filing_status& fs) {
    using namespace slots;
    calc_state::unknown_figures& u = c.unknown;
    // Medical expenses above 7.5% and job expenses above 2% of adjusted gross income.
    u.itm_medical = u.agi || u.sehi_excess;
    int64_t m = round_product(c.agi, law.medical_floor_rate.value, u.itm_medical);
    c.itm_medical_floor = static_cast<double>(m);
    c.itm_medical = floor0((static_cast<double>(c.sehi_excess) + value_of(scha_medical)) -
                           static_cast<double>(m));
    u.itm_job = u.agi;
    int64_t j = round_product(c.agi, law.job_expenses_floor_rate.value, u.itm_job);
    c.itm_job_floor = static_cast<double>(j);
    c.itm_job = floor0((value_of(scha_employee_expenses) + value_of(scha_misc2_amount)) -
                       static_cast<double>(j));
    c.itm_total = (static_cast<double>(c.itm_medical) + c.itm_taxes + c.itm_interest +
                   c.itm_charity + c.itm_moving + c.itm_job + c.itm_misc + c.itm_casualty);

    // High incomes lose up to 80% of the deductions other than medical expenses, investment
    // interest, casualty and gambling losses: 3% of the income above the threshold.
    const double threshold =
        status_amount(law.itemized_reduction_threshold.value, fs, {filing::separate});
    u.itm_reduction = u.agi || u.itm_medical || u.itm_job;
    u.itm_total = u.itm_reduction;
    c.itm_reduction = 0;
    double reduction_most = 0,
           reduction_share = 0;  // the two limits of the reduction, for its explanation
    if (c.agi > threshold) {
      double p = (static_cast<double>(c.itm_medical) + value_of(scha_investment_interest) +
                  c.itm_casualty + value_of(scha_gambling_losses));
      double s = (static_cast<double>(c.itm_total) - p);
      if (s > 0) {
        double a = static_cast<double>(s * law.itemized_reduction_most.value);
        double b = static_cast<double>((static_cast<double>(c.agi) - threshold) *
                                       law.itemized_reduction_rate.value);
        c.itm_reduction = a <= b ? a : b;
        reduction_most = a, reduction_share = b;
        if (c.itm_reduction > 0) {
          c.itm_total =
              (static_cast<double>(c.itm_total) - round_noted(c.itm_reduction, u.itm_total));
        }
      }
    }

    // Standard deduction: a basic amount by filing status and an additional amount for each
    // age-65 and blindness box.
    c.age_blind_count = marked(f1040_age65_you) + marked(f1040_blind_you) +
                        marked(f1040_age65_spouse) + marked(f1040_blind_spouse);
    const std::initializer_list<filing> order = {filing::joint, filing::widow, filing::separate,
                                                 filing::head};
    const double basic = status_amount(law.standard_deduction.value, fs, order);
    const double extra = status_amount(law.standard_deduction_additional.value, fs, order);
    c.standard_deduction = static_cast<double>(basic + extra * c.age_blind_count);
    double additional = extra;
    double dependant_basic = -1;  // the basic amount of one whom someone else can claim
    u.standard_deduction = false;
    if (marked(f1040_claimed_as_dependent)) {
      // Someone else can claim the filer: the basic amount is limited to the earned income,
      // but is at least 600.
      bool& held = u.standard_deduction;
      held = u.adjustments;  // the half of the self-employment tax
      double e = static_cast<double>(
          rounded(f1040_business_income, held) + rounded(f1040_wages, held) - c.half_se_tax +
          rounded(f1040_farm_income, held) + rounded(wks_dep_disability_income, held) +
          rounded(wks_dep_parsonage, held) + rounded(wks_dep_meals_lodging, held) +
          rounded(wks_dep_military_allowances, held));
      const double floor = static_cast<double>(law.dependant_standard_deduction_floor.value);
      double f = e >= floor ? e : floor;
      double g = f <= basic ? f : static_cast<double>(basic);
      dependant_basic = g;
      // The additional amount has a rule of its own: the single filer's amount for a single filer
      // or head of household, then the married statuses' and a qualifying widow(er)'s.
      const double dependant_extra =
          status_amount(law.standard_deduction_additional.value, fs,
                        {filing::joint, filing::widow, filing::separate});
      c.standard_deduction = static_cast<double>(g + dependant_extra * c.age_blind_count);
      additional = dependant_extra;
    }
    if (marked(f1040_separate_itemizes)) c.standard_deduction = 0, u.standard_deduction = false;

    c.deduction = c.standard_deduction >= c.itm_total ? c.standard_deduction : c.itm_total;
    u.deduction = u.standard_deduction || u.itm_total;
    u.taxable_income = u.agi || u.deduction;
    c.agi_less_deduction =
        floor0(static_cast<double>(c.agi) - round_noted(c.deduction, u.taxable_income));
    if (recording == nullptr) return;

    if (figure_explanation* e = explain(figure::medical_allowed, rule_kind::sum)) {
      say(e,
          "Schedule A, medical: medical and dental expenses, with the self-employed health "
          "insurance premiums not deducted on the 1040, less " +
              percent_text(law.medical_floor_rate.value) + " of the adjusted gross income " +
              money(c.agi) + "; not below 0.");
      ORVEX_SLOT_TERM(e, scha_medical, "Medical and dental expenses", 1);
      add_term(e, "self_employed_health_insurance_excess",
               "Self-employed health insurance not deducted", c.sehi_excess, 1, u.sehi_excess);
      add_term(e, "medical_floor", "Floor: share of adjusted gross income", m, -1, u.itm_medical);
      settle_sum(e, c.itm_medical);
    }
    if (figure_explanation* e = explain(figure::job_expenses_allowed, rule_kind::sum)) {
      say(e,
          "Schedule A, job expenses: unreimbursed employee expenses and other expenses subject to "
          "the floor, less " +
              percent_text(law.job_expenses_floor_rate.value) + " of the adjusted gross income " +
              money(c.agi) + "; not below 0.");
      ORVEX_SLOT_TERM(e, scha_employee_expenses, "Unreimbursed employee expenses (2106)", 1);
      static const char* const subject_to_floor =
          lasting_text("Other expenses subject to the {} floor",
                       {percent_text(law.job_expenses_floor_rate.value)});
      ORVEX_SLOT_TERM(e, scha_misc2_amount, subject_to_floor, 1);
      add_term(e, "job_expenses_floor", "Floor: share of adjusted gross income", j, -1, u.itm_job);
      settle_sum(e, c.itm_job);
    }
    if (figure_explanation* e = explain(figure::itemized_total, rule_kind::sum)) {
      say(e,
          "Schedule A, total: the itemized deductions added up, less the reduction for "
          "incomes above " +
              money(threshold) + ".");
      for (figure f :
           {figure::medical_allowed, figure::taxes_paid, figure::interest_paid,
            figure::charitable_contributions, figure::casualty_theft_loss, figure::moving_expenses,
            figure::job_expenses_allowed, figure::misc_itemized})
        figure_term(e, c, f, 1);
      if (c.itm_reduction > 0) figure_term(e, c, figure::itemized_reduction, -1);
      settle_sum(e, c.itm_total);
    }
    if (figure_explanation* e = explain(figure::itemized_reduction, rule_kind::minimum)) {
      if (!(c.agi > threshold)) {
        e->kind = rule_kind::sum;
        say(e, "No reduction: the adjusted gross income " + money(c.agi) +
                   " is not above the threshold " + money(threshold) + ".");
      } else {
        say(e, "Itemized deductions worksheet: the smaller of " +
                   percent_text(law.itemized_reduction_most.value) +
                   " of the deductions other than medical expenses, investment interest, casualty "
                   "and gambling losses, and " +
                   percent_text(law.itemized_reduction_rate.value) +
                   " of the adjusted gross income " + money(c.agi) + " above " + money(threshold) +
                   "; none when those deductions come to 0 or less.");
        if (reduction_most != 0 || reduction_share != 0) {
          add_term(e, "reduction_share_of_deductions", "Share of the deductions reduced",
                   reduction_most, 1, u.itm_reduction);
          add_term(e, "reduction_share_of_income", "Share of the income above the threshold",
                   reduction_share, 1, u.itm_reduction);
        } else {
          e->kind = rule_kind::sum;
        }
      }
    }
    if (figure_explanation* e = explain(figure::standard_deduction, rule_kind::sum)) {
      if (marked(f1040_separate_itemizes)) {
        say(e, "None: married filing separately with a spouse who itemizes.");
      } else {
        say(e, dependant_basic >= 0
                   ? "Standard deduction of one whom someone else can claim: the earned income, at "
                     "least " +
                         money(law.dependant_standard_deduction_floor.value) +
                         " and at most the basic amount " + money(basic) + ", plus " +
                         money(additional) + " for each box of line 27 (65 or older, blind)."
                   : "Standard deduction: the basic amount of the filing status, plus " +
                         money(additional) + " for each box of line 27 (65 or older, blind).");
        add_term(e, "basic_standard_deduction", "Basic amount",
                 dependant_basic >= 0 ? dependant_basic : basic, 1, u.standard_deduction);
        if (c.age_blind_count > 0)
          add_term(e, "additional_standard_deduction",
                   c.age_blind_count == 1 ? "Additional amount, 1 box" : "Additional amount, boxes",
                   additional * c.age_blind_count, 1);
      }
      settle_sum(e, c.standard_deduction);
    }
    if (figure_explanation* e = explain(figure::deductions, rule_kind::maximum)) {
      say(e, "Deductions: the larger of the standard deduction and the itemized deductions.");
      figure_term(e, c, figure::standard_deduction, 1);
      figure_term(e, c, figure::itemized_total, 1);
    }
  }

  void exemptions(calc_state& c, const filing_status& fs) {
    // Exemptions are phased out by 2% for each step (or part of one) of income above the
    // threshold, and lost entirely beyond the range.
    c.exemption_amount = (static_cast<double>(c.exemption_count) * law.exemption_amount.value);
    const std::initializer_list<filing> order = {filing::separate, filing::single, filing::head,
                                                 filing::joint, filing::widow};
    const double threshold = status_amount(law.exemption_phase_out_threshold.value, fs, order);
    const double step = status_amount(law.exemption_phase_out_step.value, fs, order);
    const double range = status_amount(law.exemption_phase_out_range.value, fs, order);
    c.exemption_reduction = 0;
    if (c.agi > threshold) {
      double x = (static_cast<double>(c.agi) - threshold);
      if (x > range) {
        c.exemption_reduction = c.exemption_amount;
        c.exemption_amount = 0;
      } else {
        const double n = phase_out_steps(x, step);
        const double k = n * law.exemption_phase_out_rate.value;
        c.exemption_reduction = (static_cast<double>(c.exemption_amount) * k);
        c.exemption_amount = (static_cast<double>(c.exemption_amount) - c.exemption_reduction);
      }
    }
    c.taxable_income = floor0(static_cast<double>(c.agi_less_deduction) - c.exemption_amount);
    c.unknown.exemption = c.unknown.agi;
    c.unknown.taxable_income = c.unknown.taxable_income || c.unknown.exemption;
    if (recording == nullptr) return;

    const double before = static_cast<double>(c.exemption_count) * law.exemption_amount.value;
    const std::string count = dollars_text(c.exemption_count);
    if (figure_explanation* e = explain(figure::exemption_reduction, rule_kind::phase_out)) {
      say(e, "Deduction for exemptions worksheet: " +
                 percent_text(law.exemption_phase_out_rate.value) + " of the exemptions for each " +
                 money(step) + " (or part of it) of adjusted gross income " + money(c.agi) +
                 " above " + money(threshold) + ", all of them above " + money(threshold + range) +
                 ".");
      add_term(e, "exemptions_before_phase_out", "Exemptions before the phase-out", before, 1);
    }
    if (figure_explanation* e = explain(figure::exemption_amount, rule_kind::sum)) {
      say(e, "Exemptions: " + count + " exemptions (boxes 6a and 6b, children and dependants) at " +
                 money(law.exemption_amount.value) +
                 " each, less the phase-out for incomes above " + money(threshold) + ".");
      add_term(e, "exemptions_before_phase_out", "Exemptions before the phase-out", before, 1);
      figure_term(e, c, figure::exemption_reduction, -1);
      settle_sum(e, c.exemption_amount);
    }
    if (figure_explanation* e = explain(figure::taxable_income, rule_kind::sum)) {
      say(e,
          "Taxable income: adjusted gross income less the deductions and the exemption "
          "amount; not below 0.");
      figure_term(e, c, figure::agi, 1);
      figure_term(e, c, figure::deductions, -1);
      figure_term(e, c, figure::exemption_amount, -1);
      settle_sum(e, c.taxable_income);
    }
  }

  void income_tax(calc_state& c, const filing_status& fs) {
    using namespace slots;
    c.income_tax = static_cast<double>(compute_income_tax(c.taxable_income, fs));
    c.regular_tax = c.income_tax;
    bracket_tops b = status_bracket_tops(fs);
    c.bracket15_top = b.top15;
    c.bracket28_top = b.top28;
    c.cg28_amount = 0;
    double regular_rates_income = 0;
    int64_t with_gain_rate = 0;
    // Long-term capital gain is taxed at no more than 28%: the income without the gain is taxed
    // at the regular rates (at least up to the top of the 15% bracket), the gain at 28%.
    double gain = value_of(f1040_capital_gain);
    double worksheet_gain = value_of(wks_cg_net_long_term_gain);
    // Without a gain there is no amount at 28%, whatever the taxable income.
    c.unknown.cg28_amount = c.unknown.taxable_income && gain > 0 && worksheet_gain > 0;
    if (c.taxable_income > c.bracket28_top && gain > 0 && worksheet_gain > 0) {
      double o =
          static_cast<double>(c.taxable_income - (gain < worksheet_gain ? gain : worksheet_gain));
      double f = c.taxable_income >= c.bracket15_top ? c.bracket15_top : c.taxable_income;
      double r = f >= o ? f : o;
      c.cg28_amount = (static_cast<double>(c.taxable_income) - r);
      int64_t capped =
          truncate_whole(static_cast<double>(c.cg28_amount) * law.capital_gain_rate.value +
                         compute_income_tax(r, fs));
      regular_rates_income = r, with_gain_rate = capped;
      if (capped < c.income_tax) c.income_tax = static_cast<double>(capped);
    }
    if (c.income_tax < 0) c.income_tax = 0;
    c.tax_clamped = c.income_tax >= amount_exact_limit;
    c.unknown.income_tax = c.tax_clamped || c.unknown.taxable_income;
    if (recording == nullptr) return;

    const bool worksheet = c.taxable_income > c.bracket28_top && gain > 0 && worksheet_gain > 0;
    const std::string rates = percent_text(law.rate15.value) + " up to " + money(c.bracket15_top) +
                              ", " + percent_text(law.rate28.value) + " up to " +
                              money(c.bracket28_top) + ", " + percent_text(law.rate31.value) +
                              " above";
    if (figure_explanation* e = explain(figure::income_tax, rule_kind::table)) {
      const double x = c.taxable_income;
      const double y = tax_table_income(x);
      const int64_t regular = compute_income_tax(x, fs);
      if (worksheet) {
        e->kind = rule_kind::minimum;
        say(e, "Income tax: the smaller of the regular tax on the taxable income " + money(x) +
                   " and the capital gain tax worksheet's tax: the regular tax on " +
                   money(regular_rates_income) + " plus " +
                   percent_text(law.capital_gain_rate.value) + " of the gain " +
                   money(c.cg28_amount) + " (rate schedule: " + rates + ").");
        add_term(e, "regular_tax", "Regular tax on the taxable income", regular, 1,
                 c.unknown.income_tax);
        static const char* const with_gain =
            lasting_text("Tax with the gain at {}", {percent_text(law.capital_gain_rate.value)});
        add_term(e, "tax_with_capital_gain_at_28", with_gain, with_gain_rate, 1,
                 c.unknown.income_tax);
      } else {
        const rate_schedule_steps parts = rate_schedule_parts(y, fs);
        if (y != x) {
          const double whole = std::floor(static_cast<double>(y));
          const int cents = static_cast<int>(std::lround((static_cast<double>(y) - whole) * 100));
          std::string midpoint = dollars_text(whole);
          if (cents != 0) midpoint += "." + std::to_string(cents);
          say(e, "Income tax, tax table: the taxable income " + money(x) +
                     " is taxed as the midpoint of its table bracket, " + midpoint +
                     ", by the rate schedule of the filing status: " + rates + ".");
        } else {
          e->kind = rule_kind::schedule;
          say(e, "Income tax, rate schedule of the filing status (taxable income of " +
                     money(law.tax_table_top.value) + " or more): " + rates + ".");
        }
        static const char* const at15 =
            lasting_text("Part taxed at {}", {percent_text(law.rate15.value)});
        static const char* const at28 =
            lasting_text("Part taxed at {}", {percent_text(law.rate28.value)});
        static const char* const at31 =
            lasting_text("Part taxed at {}", {percent_text(law.rate31.value)});
        add_term(e, "tax_at_15", at15, parts.at15, 1, c.unknown.income_tax);
        if (parts.at28 > 0) add_term(e, "tax_at_28", at28, parts.at28, 1, c.unknown.income_tax);
        if (parts.at31 > 0) add_term(e, "tax_at_31", at31, parts.at31, 1, c.unknown.income_tax);
      }
    }
    if (figure_explanation* e = explain(figure::capital_gain_at_28, rule_kind::sum)) {
      if (worksheet) {
        say(e,
            "Capital gain tax worksheet: the taxable income less the part taxed at the regular "
            "rates (the larger of the income without the net capital gain and the income up to "
            "the top of the " +
                percent_text(law.rate15.value) + " bracket, " + money(c.bracket15_top) + ").");
        figure_term(e, c, figure::taxable_income, 1);
        add_term(e, "income_at_regular_rates", "Income taxed at the regular rates",
                 regular_rates_income, -1, c.unknown.cg28_amount);
      } else {
        say(e,
            "None: the worksheet applies only with a gain on line 13 and on the worksheet and "
            "a taxable income above the top of the " +
                percent_text(law.rate28.value) + " bracket, " + money(c.bracket28_top) + ".");
      }
      settle_sum(e, c.cg28_amount);
    }
  }

  void explain_taxes_and_balance(const calc_state& c) {
    using namespace slots;
    if (figure_explanation* e = explain(figure::tax_before_credits, rule_kind::sum)) {
      say(e, "Tax before credits: the income tax with the taxes of lines 34 and 35.");
      figure_term(e, c, figure::income_tax, 1);
      ORVEX_SLOT_TERM(e, f1040_tax_4970, "Tax from Form 4970 (line 34)", 1);
      ORVEX_SLOT_TERM(e, f1040_tax_4972, "Tax from Form 4972 (line 35)", 1);
      settle_sum(e, c.tax_before_credits);
    }
    if (figure_explanation* e = explain(figure::nonrefundable_credits, rule_kind::sum)) {
      say(e, "Nonrefundable credits: the credits of lines 36 to 42.");
      ORVEX_SLOT_TERM(e, f1040_child_care_credit, "Child and dependent care credit (line 36)", 1);
      ORVEX_SLOT_TERM(e, f1040_elderly_credit, "Credit for the elderly or disabled (line 37)", 1);
      ORVEX_SLOT_TERM(e, f1040_foreign_tax_credit, "Foreign tax credit (line 38)", 1);
      ORVEX_SLOT_TERM(e, f1040_credit_3800, "General business credit (line 39)", 1);
      ORVEX_SLOT_TERM(e, f1040_credit_8396, "Mortgage interest credit (line 40)", 1);
      ORVEX_SLOT_TERM(e, f1040_credit_8801, "Prior year minimum tax credit (line 41)", 1);
      ORVEX_SLOT_TERM(e, f1040_other_credit, "Other credit (line 42)", 1);
      settle_sum(e, c.credits);
    }
    if (figure_explanation* e = explain(figure::total_tax, rule_kind::sum)) {
      say(e,
          "Total tax: the tax less the credits (not below 0), with the other taxes of lines 28 "
          "to 33.");
      if (c.tax_before_credits >= c.credits) {
        figure_term(e, c, figure::tax_before_credits, 1);
        figure_term(e, c, figure::nonrefundable_credits, -1);
      } else {
        add_term(e, "tax_after_credits", "Tax after credits (credits above the tax)", 0, 1);
      }
      ORVEX_SLOT_TERM(e, f1040_se_tax, "Self-employment tax (line 28)", 1);
      ORVEX_SLOT_TERM(e, f1040_amt, "Alternative minimum tax (line 29)", 1);
      ORVEX_SLOT_TERM(e, f1040_recapture_4255, "Recapture tax, Form 4255 (line 30a)", 1);
      ORVEX_SLOT_TERM(e, f1040_recapture_8611, "Recapture tax, Form 8611 (line 30b)", 1);
      ORVEX_SLOT_TERM(e, f1040_recapture_8828, "Recapture tax, Form 8828 (line 30c)", 1);
      ORVEX_SLOT_TERM(e, f1040_tip_ss_tax, "Social security tax on tips (line 31)", 1);
      ORVEX_SLOT_TERM(e, f1040_ira_tax, "Tax on IRAs and plans (line 32)", 1);
      ORVEX_SLOT_TERM(e, f1040_advance_eic, "Advance earned income credit (line 33)", 1);
      settle_sum(e, c.total_tax);
    }
    if (figure_explanation* e = explain(figure::total_payments, rule_kind::sum)) {
      say(e,
          "Total payments: lines 43, 44, 46, 47 and 48 (the earned income credit, line 45, is "
          "counted on its own).");
      ORVEX_SLOT_TERM(e, f1040_withheld, "Federal income tax withheld (line 43)", 1);
      ORVEX_SLOT_TERM(e, f1040_estimated_payments, "Estimated tax payments (line 44)", 1);
      ORVEX_SLOT_TERM(e, f1040_extension_payment, "Paid with Form 4868 (line 46)", 1);
      ORVEX_SLOT_TERM(e, f1040_excess_ss, "Excess social security tax withheld (line 47)", 1);
      ORVEX_SLOT_TERM(e, f1040_other_payments, "Other payments (line 48)", 1);
      settle_sum(e, c.payments);
    }
    if (figure_explanation* e = explain(figure::earned_income_credit, rule_kind::entry)) {
      const double from_schedule = static_cast<double>(c.eic_line11) + c.eic_line16 + c.eic_line19;
      if (c.eic != 0 && amount_round(c.eic) == amount_round(c.eic_line20) &&
          c.eic_line20 == static_cast<double>(from_schedule)) {
        say(e, std::string("Line 45, from Schedule EIC line 20 (earned income credit: ") +
                   eic_law_name(o_.eic) +
                   "): the basic credit (line 11), the health insurance credit (line 16) and the "
                   "extra credit for a young child (line 19).");
        add_term(e, "schedule_eic_line11", "Basic credit (Schedule EIC line 11)", c.eic_line11, 1,
                 c.unknown.eic);
        add_term(e, "schedule_eic_line16", "Health insurance credit (Schedule EIC line 16)",
                 c.eic_line16, 1, c.unknown.eic);
        add_term(e, "schedule_eic_line19", "Extra credit for a young child (Schedule EIC line 19)",
                 c.eic_line19, 1, c.unknown.eic);
        settle_sum(e, c.eic);
      } else {
        say(e, std::string("Line 45, as Schedule EIC (line 20) carries it there (earned income "
                           "credit: ") +
                   eic_law_name(o_.eic) +
                   "); none without a qualifying child listed on Schedule EIC.");
        add_term(e, "f1040_eic", "Earned income credit (line 45)", c.eic, 1, c.unknown.eic);
      }
    }
    if (figure_explanation* e = explain(figure::amount_owed, rule_kind::sum)) {
      say(e,
          "Amount owed: the total tax less the payments and the earned income credit; none "
          "when they cover the tax.");
      figure_term(e, c, figure::total_tax, 1);
      figure_term(e, c, figure::total_payments, -1);
      figure_term(e, c, figure::earned_income_credit, -1);
      settle_sum(e, c.amount_owed);
    }
    if (figure_explanation* e = explain(figure::refund, rule_kind::sum)) {
      say(e,
          "Refund due (the overpayment): the payments and the earned income credit less the "
          "total tax; none when they do not cover it. The page shows it less any amount "
          "applied to next year's tax.");
      figure_term(e, c, figure::total_payments, 1);
      figure_term(e, c, figure::earned_income_credit, 1);
      figure_term(e, c, figure::total_tax, -1);
      settle_sum(e, c.overpaid);
    }
  }

  void tax_before_credits(calc_state& c) {
    using namespace slots;
    c.tax_before_credits =
        (static_cast<double>(c.income_tax) + value_of(f1040_tax_4970) + value_of(f1040_tax_4972));
  }

  void taxes_and_balance(calc_state& c) {
    using namespace slots;
    c.credits =
        static_cast<double>(value_of(f1040_elderly_credit) + value_of(f1040_foreign_tax_credit) +
                            value_of(f1040_child_care_credit) +
                            (value_of(f1040_credit_8396) + value_of(f1040_credit_3800) +
                             value_of(f1040_credit_8801) + value_of(f1040_other_credit)));
    c.tax_after_credits = floor0(static_cast<double>(c.tax_before_credits) - c.credits);
    c.total_tax = static_cast<double>(
        static_cast<double>(c.tax_after_credits) + value_of(f1040_se_tax) + value_of(f1040_amt) +
        value_of(f1040_recapture_4255) + value_of(f1040_recapture_8611) +
        value_of(f1040_recapture_8828) + value_of(f1040_tip_ss_tax) + value_of(f1040_ira_tax) +
        value_of(f1040_advance_eic));

    c.payments = static_cast<double>(value_of(f1040_withheld) + value_of(f1040_estimated_payments) +
                                     value_of(f1040_extension_payment) + value_of(f1040_excess_ss) +
                                     value_of(f1040_other_payments));
    c.eic = static_cast<double>(value_of(f1040_eic));
    // Schedule EIC writes asterisks on line 45 when the credit is unknown.
    c.unknown.eic = slot_text(f1040_eic).find('*') != std::string_view::npos;
    c.unknown.balance = c.unknown.income_tax || c.unknown.eic;
    c.amount_owed = floor0(static_cast<double>(c.total_tax) - c.payments - c.eic);
    c.overpaid = floor0(static_cast<double>(c.eic) + c.payments - c.total_tax);
    // The part applied to next year's tax is taken from the overpayment; a negative entry there
    // must not turn an amount owed into a refund.
    double applied = value_of(f1040_refund_applied);
    c.refund = floor0(static_cast<double>(c.overpaid) - (applied > 0 ? applied : 0));
    if (recording != nullptr) explain_taxes_and_balance(c);
  }

  // What Schedule B carries to a line: nothing while every one of its lines is empty, else the net
  // amount (0 included).
  amount_text schedule_b_source(const schedule_b_carry& b) {
    amount_text t;
    for (slot_ref s : b.from) {
      if (slot_text(s).find_first_not_of(' ') != std::string_view::npos) {
        amount_store(t.text, b.net);
        break;
      }
    }
    return t;
  }

  // A copied line of a form takes its source while it follows it: the computation reads the line
  // as the copy makes it, and the copy is carried into the return. A return being loaded reads
  // the lines as they stand.
  void carry_copy(slot_ref line, const amount_text& t) {
    if (o_.lines_as_loaded || !follows(line)) return;
    a_.carry(line, t.value);
    if (o_.carries) carries_.add(line, bounded_text(t.text, amount_field_size));
  }
  // The wages of line 7 as a copy: empty when line 7 is; nothing while line 7 is no number (the
  // copy stays as it was).
  std::optional<amount_text> wages_copy() const {
    if (o_.amounts_only) {
      // The return was given line 7's amount, whole dollars that fit the line, or none.
      amount_text t;
      if (a_.given(slots::f1040_wages)) t.value = copy_value(value_of(slots::f1040_wages), t);
      return t;
    }
    const std::string_view wages = slot_text(slots::f1040_wages);
    if (amount_has_bad_char(wages) != 0) return std::nullopt;
    amount_text t;
    if (wages.find_first_not_of(' ') != std::string_view::npos)
      t.value = amount_store(t.text, static_cast<double>(amount_value(wages)));
    return t;
  }

  // Lines 28, 29 and 36 take their form's figure (its amount text when above 0, else nothing)
  // while they follow it: the computation reads the line as the copy makes it, and the copy is
  // carried into the return. A return being loaded reads the lines as they stand.
  void carry_other_form(slot_ref line, double figure) {
    if (o_.lines_as_loaded || !follows(line)) return;
    const amount_text t = line_copy(figure);
    a_.carry(line, t.value);
    if (o_.carries) carries_.add(line, bounded_text(t.text, amount_field_size));
  }
};

}  // namespace

void computation::run(calc_state& c, other_forms_state& f) {
  const filing_status fs = read_filing_status(r_);
  schedule_a_groups(c);
  schedule_b_totals(c);
  // On a return without a spouse, Schedule SE's wages and Form 2441's earned income are the
  // filer's own and follow line 7 (with the net earnings from self-employment less half their
  // tax for Form 2441); on a joint return line 7 holds both spouses' wages, and the copies are
  // empty: each person's own is typed on the forms.
  const bool one_filer = !(fs.joint && !fs.separate);
  if (const std::optional<amount_text> wages = wages_copy())
    carry_copy(slots::sse_wages_you, one_filer ? *wages : amount_text{});
  // Schedule SE reaches line 28 before the adjustments take half of it.
  compute_schedule_se(a_, f, fs);
  carry_other_form(slots::f1040_se_tax, f.se_tax);
  income_and_agi(c, fs);
  deductions(c, fs);
  exemptions(c, fs);
  income_tax(c, fs);
  tax_before_credits(c);
  // Forms 2441 and 6251 reach lines 36 and 29 before the credits and other taxes are added up.
  if (wages_copy())
    carry_copy(slots::f2441_earned_income_you,
               one_filer ? line_copy(form_2441_earned_income(value_of(slots::f1040_wages),
                                                             f.se_net_you, f.se_tax_you))
                         : amount_text{});
  compute_form_2441(a_, f, c, fs);
  compute_form_6251(a_, f, c, fs);
  carry_other_form(slots::f1040_child_care_credit, f.care_credit);
  carry_other_form(slots::f1040_amt, f.amt);
  taxes_and_balance(c);
  c.unemployment = value_of(slots::f1040_unemployment);
  const bool itemizing = !(c.standard_deduction >= c.itm_total);
  c.standard_deduction_taken = itemizing ? 0 : c.standard_deduction;
  c.itemized_taken = itemizing ? c.itm_total : 0;
  c.se_tax = f.se_tax;
  c.care_credit = f.care_credit;
  c.amt_income = f.amt_income;
  c.amt = f.amt;
  if (o_.lines_as_loaded) return;
  // Schedule B totals reach lines 8a and 9 of the 1040; total income reads them on the next run.
  // A line that holds the last copy follows the schedule wherever its net goes; a line the user
  // typed stands until the net is above 0 again.
  if (o_.carries) {
    for (const schedule_b_carry& b : schedule_b_carries(c)) {
      if (follows_source(r_, b.line) || b.net > 0) carries_.add(b.line, schedule_b_source(b).text);
    }
    carry_wages_to_ira_worksheet(r_, carries_);
  }
  if (o_.schedule_eic)
    compute_schedule_eic(r_, a_, o_.eic, fs, c, o_.carries ? &carries_ : nullptr, o_.amounts_only);
  c.federal_income_tax = static_cast<double>(amount_round(c.tax_after_credits)) + c.amt -
                         static_cast<double>(amount_round(c.eic_line20));
}

void return_carries::add(slot_ref line, std::string_view text, bool copied) {
  if (count == static_cast<int>(std::size(list))) return;
  carry& k = list[count++];
  k.line = line;
  const size_t n = std::min(text.size(), sizeof k.text - 1);
  std::memcpy(k.text, text.data(), n);
  k.text[n] = '\0';
  k.copied = copied;
}

void apply_carries(tax_return& r, const return_carries& k) {
  for (int i = 0; i < k.count; ++i) {
    const return_carries::carry& c = k.list[i];
    if (c.copied)
      carry_into(r, c.line, c.text);
    else
      slot_set(r, c.line, c.text);
  }
}

void compute_figures(const tax_return& r, return_amounts& a, const compute_options& o,
                     calc_state& c, other_forms_state& f, return_carries& carries) {
  carries.count = 0;
  computation(r, a, o, carries).run(c, f);
}

void adopt_copied_lines(tax_return& r, calc_state& c, other_forms_state& f) {
  calc_state totals{};
  return_amounts a(r);
  return_carries unused;
  compute_options loading;
  loading.lines_as_loaded = true;
  computation loaded(r, a, loading, unused);
  loaded.schedule_b_totals(totals);
  for (const schedule_b_carry& b : schedule_b_carries(totals))
    adopt_line(r, b.line, loaded.schedule_b_source(b).text);
  adopt_line(r, slots::eic_wages, slot_text(r, slots::f1040_wages));
  adopt_line(r, slots::wks_ira_earned_income, slot_text(r, slots::f1040_wages));
  // Schedule SE's wages and Form 2441's earned income are copies only on a return without a
  // spouse (on a joint return what they hold was typed).
  const filing_status fs = read_filing_status(r);
  const bool one_filer = !(fs.joint && !fs.separate);
  adopt_line(r, slots::sse_wages_you, one_filer ? slot_text(r, slots::f1040_wages) : "");
  // Lines 28, 29 and 36 are compared with what their forms give for the return as loaded.
  compute_figures(r, a, loading, c, f, unused);
  adopt_line(r, slots::f2441_earned_income_you,
             one_filer
                 ? bounded_text(form_line_text(form_2441_earned_income(a[slots::f1040_wages],
                                                                       f.se_net_you, f.se_tax_you))
                                    .text,
                                amount_field_size)
                 : "");
  const std::pair<slot_ref, double> lines[] = {{slots::f1040_se_tax, f.se_tax},
                                               {slots::f1040_child_care_credit, f.care_credit},
                                               {slots::f1040_amt, f.amt}};
  for (const auto& [line, figure] : lines)
    adopt_line(r, line, bounded_text(form_line_text(figure).text, amount_field_size));
}
