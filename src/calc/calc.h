// The computation of the whole return, a function of the return: its working values (double) and
// display texts (amount text outside the record) in one struct, the amounts it reads, what it is
// asked for, and the lines it carries back into the return.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calc/amount.h"
#include "record/taxrec.h"

using display_text = char[amount_field_size];

struct calc_state {
  // income and adjusted gross income
  double int_total, int_net, div_total, div_net;
  int32_t exempt_boxes;
  double exemption_count, total_income, half_se_tax, sehi_deduction, sehi_excess, adjustments;
  int64_t half_ss;
  double modified_income, ss_base, provisional_income, taxable_ss, agi, exempt_interest;
  // The adjusted gross income as worked out before it is held at 0 (agi, which the later lines
  // read, is never below 0): what a line 31 below 0 would show.
  double agi_before_floor;
  // adjusted gross income figured without the IRA deductions (the IRA limits use it)
  double agi_without_ira;
  // deductions
  double itm_taxes, itm_interest, itm_charity, itm_moving, itm_misc, itm_casualty, itm_medical,
      itm_job, itm_total, itm_reduction;
  // The floors taken from medical and job expenses: their shares of the adjusted gross income.
  double itm_medical_floor, itm_job_floor;
  int32_t age_blind_count;
  double standard_deduction, deduction, agi_less_deduction;
  // exemptions, tax and balance
  double exemption_amount, exemption_reduction, taxable_income, bracket15_top, bracket28_top,
      cg28_amount, income_tax, tax_before_credits, credits, tax_after_credits, total_tax, payments,
      eic, amount_owed, overpaid, refund;
  // Figures that only the batch writes (calc/figures.inc): line 20 (unemployment compensation)
  // as read; the standard deduction and the itemized deductions where each is the one taken,
  // else 0; the regular tax on the taxable income without the 28% limit on capital gain; the
  // results of Schedule SE, Form 2441 and Form 6251 (the minimum tax income before the
  // exemption, and the tax); the federal income tax: the tax after credits with the minimum tax,
  // less Schedule EIC's credit (line 20); and the payroll taxes (compute_payroll_taxes).
  double unemployment, standard_deduction_taken, itemized_taken, regular_tax, se_tax, care_credit,
      amt_income, amt, federal_income_tax, payroll_tax, payroll_tax_own_share,
      payroll_tax_unrounded;
  // IRA limits
  double ira_compensation, ira_max_you, ira_max_spouse, ira_max_spousal;
  // earned income credit, lines 7 to 20
  double eic_line7, eic_line8, eic_line10, eic_line11, eic_line13, eic_line14, eic_line15,
      eic_line16, eic_line17, eic_line18, eic_line19, eic_line20;
  // The tax reached the edge of what a double holds exactly and was held there: it and every
  // amount worked out from it are unknown, and their display texts show asterisks.
  bool tax_clamped;
  // Figures worked out from an amount that had to be held at the edge of what a double holds
  // exactly (amount_exact_limit) on the way: their true value is unknown, and their display
  // texts show asterisks. Figures whose text needs more than 10 characters are shown as
  // asterisks by amount_put whatever these say.
  struct unknown_figures {
    bool adjustments, taxable_ss, total_income, agi, sehi_excess, itm_medical, itm_job,
        itm_reduction, itm_total, standard_deduction, deduction, exemption, taxable_income,
        income_tax, cg28_amount, eic, balance;
    bool eic_agi;     // Schedule EIC's lines worked out from the adjusted gross income
    bool eic_line20;  // line 20 among them (on a separate return it is 0)
  } unknown;

  // Display texts: one for each figure of the report, declared by the figures list, and those
  // that only the screens show.
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) display_text text;
#include "calc/figures.inc"
#undef ORVEX_FIGURE
  display_text calc_sehi_excess, calc_refund;
  display_text calc_ira_compensation, calc_ira_max_you, calc_ira_max_spouse, calc_ira_max_spousal;
  display_text calc_eic_line7, calc_eic_line8, calc_eic_line10, calc_eic_line11, calc_eic_line13,
      calc_eic_line14, calc_eic_line15, calc_eic_line16, calc_eic_line17, calc_eic_line18,
      calc_eic_line19, calc_eic_line20;
};
struct other_forms_state;
struct filing_status;
struct return_explanations;

// Which earned income credit the computation works out: the credit of 1992 law from its rates,
// ceilings and phase-out (the default), or the tables of the original 1991 schedule.
enum class eic_law : uint8_t { schedule, year_1992 };
// The value of --eic: 1992 (1992 law), 1991 or schedule (the 1991 schedule's tables); false for
// any other.
bool read_eic_law(std::string_view value, eic_law& credit);
// The credit in force in a few words, as the report, the explanations and the PDF name it:
// "1992 law" or "1991 schedule".
const char* eic_law_name(eic_law credit);

// The value of each slot of a return as its text reads (amount_value), by slot index: what the
// computation reads amounts from. Either every value is given (the batch sets them, and a slot
// not set reads 0), or each is read from the return's text the first time it is asked for, and
// kept. The amounts the return was given are told apart from those the computation carried into
// its copied lines.
class return_amounts {
 public:
  // Every slot reads 0 until it is set.
  return_amounts() : text_(nullptr), known_{}, given_{} {}
  // Every slot reads as r's text holds it.
  explicit return_amounts(const tax_return& r) : text_(&r), known_{}, given_{} {}
  double operator[](slot_ref s) const {
    const int i = s.index;
    if ((known_[i / 64] >> (i % 64) & 1) == 0) {
      if (text_ == nullptr) return 0;
      of_[i] = amount_value(slot_text(*text_, s));
      known_[i / 64] |= uint64_t{1} << (i % 64);
    }
    return of_[i];
  }
  // Every slot reads 0 again until it is set.
  void clear() {
    text_ = nullptr;
    std::memset(known_, 0, sizeof known_);
    std::memset(given_, 0, sizeof given_);
  }
  // The amount the return holds on a line.
  void set(slot_ref s, double value) {
    carry(s, value);
    given_[s.index / 64] |= uint64_t{1} << (s.index % 64);
  }
  // The amount the computation copied into a line.
  void carry(slot_ref s, double value) {
    const int i = s.index;
    of_[i] = value;
    known_[i / 64] |= uint64_t{1} << (i % 64);
  }
  // Whether set() gave the line an amount.
  bool given(slot_ref s) const { return (given_[s.index / 64] >> (s.index % 64) & 1) != 0; }

 private:
  const tax_return* text_;
  mutable uint64_t known_[(slot_id_count + 63) / 64];  // which of of_ hold their slot's value
  uint64_t given_[(slot_id_count + 63) / 64];          // which were set
  mutable double of_[slot_id_count];                   // read only where known_ marks it
};

// What a computation of a return is asked for.
struct compute_options {
  eic_law eic = eic_law::year_1992;
  // Also Schedule EIC's Part IV and the credit it carries to line 45.
  bool schedule_eic = false;
  // Lines 28, 29 and 36 are read as they stand instead of as their forms would carry them (a
  // return being loaded, whose copied lines are not known yet).
  bool lines_as_loaded = false;
  // Whether the lines the return carries are handed back (the batch asks for them only for a
  // return it saves); the figures are the same either way.
  bool carries = true;
  // The return's amount lines hold no text (the batch's return while it is not saved): every
  // amount is the one `a` was given, and each copied line follows its source unless `a` was
  // given an amount for it, as on a new return where only those lines were typed.
  bool amounts_only = false;
  // Where to record how each report figure was worked out, or nullptr.
  return_explanations* explanations = nullptr;
};

// What a computation carries into the return, in the order it is to be written: copied lines
// (calc/copied_lines.h) and line 45.
struct return_carries {
  struct carry {
    slot_ref line;
    char text[amount_field_size + 1];
    bool copied;  // a copied line (its mark notes the copy), or line 45
  };
  carry list[12];
  int count = 0;
  void add(slot_ref line, std::string_view text, bool copied = true);
};
// Writes the carries into r, noting each copied line's copy in its mark.
void apply_carries(tax_return& r, const return_carries& k);

// The computation of the whole return: every figure is worked out again from the return r
// (whose amounts a holds; the lines the computation carries take their copies' values in a)
// into c and f, and nothing is written into r; what the return is to
// carry into its lines is given back in `carries`. Schedule EIC's lines are worked out only when
// asked for: otherwise c keeps those it holds.
void compute_figures(const tax_return& r, return_amounts& a, const compute_options& o,
                     calc_state& c, other_forms_state& f, return_carries& carries);
// The display texts of the figures of c (the screens and the report show them; the batch never
// asks for them).
void write_display_texts(calc_state& c);
// The display texts of Schedule EIC's lines 7 to 20.
void write_eic_display_texts(calc_state& c);
// Schedule EIC's Part IV from the return and the adjusted gross income c holds; carries the
// wages of line 7 to its line 4 while that line follows them, and the credit to line 45.
void compute_schedule_eic(const tax_return& r, const return_amounts& a, eic_law rules,
                          const filing_status& fs, calc_state& c, return_carries* carries,
                          bool amounts_only = false);
// After a return is loaded into r: a copied line that equals its source counts as copied, any
// other as typed. Leaves in c and f the figures of the return as loaded.
void adopt_copied_lines(tax_return& r, calc_state& c, other_forms_state& f);

// Regular income tax on taxable income x, whole dollars, by the rate schedule of the status.
int64_t compute_income_tax(double x, const filing_status& fs);
double table_income_small(double x);
double table_income_25(double x);
double table_income_50(double x);
double rate_schedule_tax(double y, const filing_status& fs);
// The income the tax is worked out on: below the tax table's top the midpoint of the table's
// bracket holding x, else x itself.
double tax_table_income(double x);
// The rate schedule's tax on y in its three parts: at 15%, 28% and 31%.
struct rate_schedule_steps {
  double at15, at28, at31;
};
rate_schedule_steps rate_schedule_parts(double y, const filing_status& fs);
// Maximum deductible IRA contributions for the IRA worksheet, from the return and the adjusted
// gross income without the IRA deductions that c holds.
void compute_ira_limits(const tax_return& r, calc_state& c);
// The IRA worksheet's earned income is a copy of the wages of line 7, once the worksheet's
// first question is answered and while the user has not typed over it: the carry, if any.
void carry_wages_to_ira_worksheet(const tax_return& r, return_carries& carries);

// Schedule EIC's tables: the basic credit, the health insurance credit and the extra credit for
// a young child on income x, for the children the return r lists.
double eic_table_a(const tax_return& r, double x);
double eic_table_b(const tax_return& r, double x);
double eic_table_c(const tax_return& r, double x);
