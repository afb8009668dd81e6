#include "cli/taxsim.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <vector>

#include "calc/calc.h"
#include "cli/csv.h"
#include "platform/disk.h"
#include "platform/quote.h"
#include "record/taxrec.h"

namespace {

enum class kind : uint8_t {
  whole,      // a whole number, checked further by its own rule
  count,      // a whole number from 0 to 99
  age,        // 0 or more
  amount,     // 0 or more, whole dollars or cents
  gain_loss,  // an amount that may be negative
  unused,     // a number that 1992 federal law gives no meaning: read, not used
};

// Whose figure a column holds: only a joint return has a spouse.
enum class whose : uint8_t { row, you, spouse };

// The input columns, by name: c_pwages and so on.
enum column : uint8_t {
#define ORVEX_TAXSIM_INPUT(name, k, w, line) c_##name,
#include "cli/taxsim_inputs.inc"
#undef ORVEX_TAXSIM_INPUT
  column_count
};

struct column_def {
  const char* name;
  kind k;
  whose w;
  slot_ref line;  // the line the figure is added to; size 0 where code places it
};

namespace lines {
using namespace slots;
inline constexpr slot_ref none{0, 0};
constexpr column_def columns[column_count] = {
#define ORVEX_TAXSIM_INPUT(name, k, w, line) {#name, kind::k, whose::w, line},
#include "cli/taxsim_inputs.inc"
#undef ORVEX_TAXSIM_INPUT
};
}  // namespace lines
using lines::columns;

constexpr column age_columns[] = {c_age1, c_age2, c_age3, c_age4, c_age5,
                                  c_age6, c_age7, c_age8, c_age9, c_age10};

// The filing statuses of the mstat column (3, head of household, as older rows code it).
enum class mstat_code : uint8_t { single = 1, joint = 2, head = 3, separate = 6, dependent = 8 };

// The income whose marginal rate frate and ficar give.
enum class mtr_code : uint8_t {
  wages = 11,  // both earners' wages, in proportion to them
  ltcg = 70,
  primary_wages = 85,
  secondary_wages = 86,
};

// The tax year of the return; a row of another year is refused.
constexpr int tax_year = 1992;
// Amounts of the return hold at most 10 characters.
constexpr double amount_max = 9999999999.0, amount_min = -999999999.0;
// A single input amount is at most this in magnitude.
constexpr double input_limit = 999999999.0;
// Every figure of a return is held in 32 bits: the amounts of a row together may not pass this.
constexpr double figures_limit = 2147483647.0;
// The largest taxsimid: a whole number that a double holds exactly.
constexpr double id_limit = 1e15;
// A net capital loss counts on line 13 only up to this (half of it when married filing
// separately).
constexpr double capital_loss_limit = 3000;
// The addition to the income that mtr names for the marginal rates: two of the tax table's $50
// brackets, so that the table's steps are measured whole.
constexpr double marginal_step = 100;

// Payroll taxes of 1992: social security and Medicare, employee and employer together, and the
// wage bases they stop at; Schedule SE counts 92.35% of the net profit, and not below $400.
constexpr double ss_rate = 0.124, medicare_rate = 0.029;
constexpr double ss_wage_base = 55500, medicare_wage_base = 130200;
constexpr double se_earnings_share = 0.9235, se_floor = 400;

// Reads a decimal number: optional sign, digits with an optional point, optional exponent;
// nothing else, no blanks.
bool parse_number(std::string_view s, double& out) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  if (i != n) return false;
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  auto res = std::from_chars(first, s.data() + n, out);
  return res.ec == std::errc() && std::isfinite(out);
}

bool is_whole(double v) {
  return v == std::floor(v);
}

bool same_name(std::string_view a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return i == a.size() && b[i] == '\0';
}

void append_int(std::string& s, int64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, static_cast<size_t>(res.ptr - buf));
}

int64_t whole(float v) {
  return amount_round(v);
}

// Whole dollars, halves up.
int64_t whole_dollars(double v) {
  return static_cast<int64_t>(std::floor(v + 0.5));
}

double value_of(slot_ref s) {
  return amount_value(slot_text(s));
}

// Splits a line of blank-separated columns (runs of blanks or tabs) in place.
void blank_split(std::string& line, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* p = line.data();
  const char* const end = p + line.size();
  for (;;) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p == end) return;
    const char* start = p;
    while (p < end && *p != ' ' && *p != '\t') ++p;
    fields.emplace_back(start, static_cast<size_t>(p - start));
  }
}

// A line of the return and the columns of the header that are added onto it.
struct line_sum {
  slot_ref line;
  std::vector<column> cols;
};

// A percentage, written with two decimals.
struct percent {
  double value;
};

// The figures of a computed row that the output columns show.
struct row_figures {
  std::string_view id;
  int64_t year, fiitax, fica, tfica, agi, ui_in_agi, ss_in_agi, standard_deduction, exemptions,
      exemptions_phased_out, itemized_reduction, itemized_deductions, taxable_income, regular_tax,
      child_care_credit, eic, amt_income, amt, tax_before_credits;
  percent frate, ficar;
};

struct output_def {
  const char* name;
  int detail;  // written from this idtl on
};

constexpr output_def outputs[] = {
#define ORVEX_TAXSIM_OUTPUT(name, detail, value) {#name, detail},
#include "cli/taxsim_outputs.inc"
#undef ORVEX_TAXSIM_OUTPUT
};

void append_value(std::string& s, std::string_view text) {
  s += text;
}
void append_value(std::string& s, int64_t v) {
  append_int(s, v);
}
void append_value(std::string& s, int v) {
  append_int(s, v);
}
void append_value(std::string& s, percent p) {
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%.2f", p.value == 0 ? 0.0 : p.value);
  s.append(buf, static_cast<size_t>(n));
}

// What one computation of a row gives, beyond the working values of the computation.
struct row_taxes {
  double fica, tfica;  // payroll and self-employment taxes: all of them, and the filers' share
  int64_t fiitax, child_care_credit, amt_income, amt;
};

// The marks of ids already seen, as runs of consecutive ids: rows numbered in order take one
// entry whatever their number.
class id_set {
 public:
  // false when id was seen before; else notes it.
  bool insert(int64_t id) {
    auto next = runs_.upper_bound(id);  // the first run starting after id
    if (next != runs_.begin()) {
      auto prev = std::prev(next);
      if (id <= prev->second) return false;
      if (id == prev->second + 1) {
        prev->second = id;
        if (next != runs_.end() && next->first == id + 1) {
          prev->second = next->second;
          runs_.erase(next);
        }
        return true;
      }
    }
    if (next != runs_.end() && next->first == id + 1) {
      const int64_t last = next->second;
      runs_.erase(next);
      runs_.emplace(id, last);
      return true;
    }
    runs_.emplace(id, id);
    return true;
  }

 private:
  std::map<int64_t, int64_t> runs_;  // first id -> last id
};

// One batch: the header's columns and what the rows so far have fixed.
class batch {
 public:
  batch(std::string_view in_name, std::ostream& out, std::ostream& err, const batch_options& opts)
      : in_name_(in_name), out_(out), err_(err), opts_(opts) {
    field_at_.fill(-1);
  }

  bool read_header(std::string& line);
  // false when the run must stop (a return could not be saved).
  bool run_row(std::string& line, long line_no);
  void finish() {
    if (!header_written_) write_header();
  }
  bool refused_any = false;

 private:
  // Splits a line into fields_; answers 0, or the number (from 1) of a malformed field.
  int split(std::string& line);
  bool refuse(long line_no, int field, const std::string& why);
  bool check_row(long line_no);
  bool check_children(long line_no);
  row_taxes compute(const std::array<double, column_count>& v, bool whole_return);
  void fill_return(const std::array<double, column_count>& v) const;
  double self_employment_tax(const std::array<double, column_count>& v, whose w) const;
  double business(const std::array<double, column_count>& v, whose w) const;
  int64_t child_care_credit(const std::array<double, column_count>& v, double se_you,
                            double se_spouse) const;
  void alternative_minimum_tax(row_taxes& t) const;
  percent marginal(double base, double raised) const;
  void write_header();
  void write_row(const row_taxes& t, const row_taxes& raised);
  bool save_return(long line_no);

  std::string_view in_name_;
  std::ostream& out_;
  std::ostream& err_;
  const batch_options& opts_;

  bool blank_separated_ = false;      // columns separated by blanks or tabs instead of commas
  bool trailing_comma_ = false;       // the header ends with a comma: so may every row
  std::vector<column> field_column_;  // the column of each field of a row
  std::vector<line_sum> line_sums_;   // the lines that columns of the header add onto
  std::array<int, column_count> field_at_{};  // the field (from 0) of each column, -1 when absent
  bool has_ages_ = false;
  int detail_ = -1;  // the idtl of the run, fixed by the first row that gives a valid one
  bool header_written_ = false;
  std::vector<std::string_view> fields_;
  std::array<double, column_count> v_{};
  // The children of the row: under 13 (child care), credit children (earned income credit), and
  // the credit children's ages, youngest first, when the row gives ages.
  int under13_ = 0, credit_children_ = 0;
  std::array<double, std::size(age_columns)> credit_ages_{};
  std::string out_line_;
  std::string id_text_;  // the row's taxsimid as given
  id_set ids_;
};

int batch::split(std::string& line) {
  if (blank_separated_) {
    blank_split(line, fields_);
    return 0;
  }
  const int bad = csv_split(line, fields_);
  if (bad == 0 && trailing_comma_ && fields_.size() > 1 && fields_.back().empty()) {
    fields_.pop_back();
  }
  return bad;
}

bool batch::refuse(long line_no, int field, const std::string& why) {
  err_ << "orvex: " << in_name_ << ':' << line_no << ": ";
  if (field >= 0) {
    err_ << "column " << field + 1 << " ("
         << (static_cast<size_t>(field) < field_column_.size()
                 ? columns[field_column_[static_cast<size_t>(field)]].name
                 : "?")
         << "): ";
  }
  err_ << why << '\n';
  refused_any = true;
  return false;
}

bool batch::read_header(std::string& line) {
  // Commas separate the columns when the header has one; else runs of blanks or tabs do.
  blank_separated_ = line.find(',') == std::string::npos;
  int bad = split(line);
  if (bad != 0) {
    refuse(1, -1, "column " + std::to_string(bad) + " of the header is not a well-formed field");
    return false;
  }
  if (!blank_separated_ && fields_.size() > 1 && fields_.back().empty()) {
    trailing_comma_ = true;
    fields_.pop_back();
  }
  for (size_t f = 0; f < fields_.size(); ++f) {
    const std::string col_no = "column " + std::to_string(f + 1) + ": ";
    int found = -1;
    for (int c = 0; c < column_count; ++c) {
      if (same_name(fields_[f], columns[c].name)) found = c;
    }
    if (found < 0) {
      refuse(1, -1, col_no + '"' + quoted_input(fields_[f]) + "\" is not a TAXSIM 35 input column");
      return false;
    }
    if (field_at_[static_cast<size_t>(found)] >= 0) {
      refuse(1, -1, col_no + columns[found].name + " is named twice");
      return false;
    }
    field_at_[static_cast<size_t>(found)] = static_cast<int>(f);
    field_column_.push_back(static_cast<column>(found));
  }
  for (column c : {c_taxsimid, c_year, c_mstat}) {
    if (field_at_[c] < 0) {
      refuse(1, -1, std::string("the header has no ") + columns[c].name + " column");
      return false;
    }
  }
  auto add_to_line = [&](column c) {
    if (columns[c].line.size == 0) return;
    auto same = [&](const line_sum& l) { return l.line.offset == columns[c].line.offset; };
    auto it = std::find_if(line_sums_.begin(), line_sums_.end(), same);
    if (it == line_sums_.end()) it = line_sums_.insert(it, line_sum{columns[c].line, {}});
    it->cols.push_back(c);
  };
  std::string unused;
  for (column c : field_column_) {
    if (columns[c].k == kind::unused)
      unused += std::string(unused.empty() ? "" : ", ") + columns[c].name;
    add_to_line(c);
  }
  // The marginal rate adds to the wages even where the header names none.
  for (column c : {c_pwages, c_swages})
    if (field_at_[c] < 0) add_to_line(c);
  if (!unused.empty()) {
    err_ << "orvex: " << in_name_ << ": " << unused
         << ": read, not used (1992 federal law gives them no meaning)\n";
  }
  has_ages_ = std::any_of(std::begin(age_columns), std::end(age_columns),
                          [&](column c) { return field_at_[c] >= 0; });
  return true;
}

// Reads the fields of a row into v_ and checks every rule; refuses the row at the first fault.
bool batch::check_row(long line_no) {
  v_.fill(0);
  for (size_t f = 0; f < fields_.size(); ++f) {
    const int field = static_cast<int>(f);
    const column c = field_column_[f];
    double& x = v_[c];
    if (!parse_number(fields_[f], x)) {
      return refuse(line_no, field, '"' + quoted_input(fields_[f]) + "\" is not a number");
    }
    switch (columns[c].k) {
      case kind::whole:
        if (!is_whole(x)) return refuse(line_no, field, "a whole number is needed");
        break;
      case kind::count:
        if (!is_whole(x)) return refuse(line_no, field, "a whole number is needed");
        if (x < 0 || x > 99) {
          return refuse(line_no, field, std::string(columns[c].name) + " must be from 0 to 99");
        }
        break;
      case kind::age:
        if (x < 0) return refuse(line_no, field, "an age cannot be negative");
        break;
      case kind::amount:
        if (x < 0) return refuse(line_no, field, "this amount cannot be negative");
        [[fallthrough]];
      case kind::gain_loss:
        if (std::fabs(x) > input_limit) {
          return refuse(line_no, field, "an amount may be at most 999999999 in size");
        }
        break;
      case kind::unused:
        break;
    }
  }
  auto field_of = [&](column c) { return field_at_[c]; };
  if (v_[c_taxsimid] < 0 || v_[c_taxsimid] >= id_limit) {
    return refuse(line_no, field_of(c_taxsimid), "a taxsimid is a whole number from 0 to 10^15");
  }
  if (v_[c_year] != tax_year) return refuse(line_no, field_of(c_year), "only 1992 is computed");
  if (v_[c_state] != 0) {
    return refuse(line_no, field_of(c_state), "only federal tax is computed: state must be 0");
  }
  if (v_[c_statefip] != 0) {
    return refuse(line_no, field_of(c_statefip),
                  "only federal tax is computed: statefip must be 0");
  }
  // 10 and 12 mark the last row of a run for some clients: the same as 0 and 2.
  double idtl = v_[c_idtl];
  if (idtl == 10 || idtl == 12) idtl -= 10;
  if (idtl != 0 && idtl != 2) return refuse(line_no, field_of(c_idtl), "idtl must be 0 or 2");
  if (detail_ >= 0 && idtl != detail_) {
    return refuse(
        line_no, field_of(c_idtl),
        "idtl must be the same on every row; the first row asked for " + std::to_string(detail_));
  }
  detail_ = static_cast<int>(idtl);
  const double mtr = v_[c_mtr];
  if (mtr != 0 && mtr != 11 && mtr != 70 && mtr != 85 && mtr != 86) {
    return refuse(line_no, field_of(c_mtr), "mtr must be 11, 70, 85 or 86");
  }
  const double mstat = v_[c_mstat];
  if (mstat != 1 && mstat != 2 && mstat != 3 && mstat != 6 && mstat != 8) {
    return refuse(line_no, field_of(c_mstat), "mstat must be 1, 2, 3, 6 or 8");
  }
  if (mstat == 8 && v_[c_depx] > 0) {
    return refuse(line_no, field_of(c_depx), "a dependent taxpayer (mstat 8) has no dependants");
  }
  if (mstat != 2) {
    for (int c = 0; c < column_count; ++c) {
      if (columns[c].w == whose::spouse && v_[static_cast<size_t>(c)] != 0) {
        return refuse(line_no, field_of(static_cast<column>(c)),
                      "only a joint return (mstat 2) has a spouse");
      }
    }
  }
  double total = 0;
  for (const line_sum& l : line_sums_) {
    double sum = 0;
    for (column c : l.cols) sum += v_[c], total += std::fabs(v_[c]);
    if (sum < amount_min || sum > amount_max) {
      std::string names;
      for (column c : l.cols) names += std::string(names.empty() ? "" : " + ") + columns[c].name;
      return refuse(line_no, field_of(l.cols.back()),
                    names + " is too large for one line of the return");
    }
  }
  for (column c : {c_stcg, c_ltcg, c_childcare}) total += std::fabs(v_[c]);
  // The marginal rates compute the row again with a little more income: that must fit too.
  if (total + marginal_step > figures_limit) {
    return refuse(line_no, -1,
                  "the amounts of taxsimid " +
                      quoted_input(fields_[static_cast<size_t>(field_of(c_taxsimid))]) +
                      " add up to more than the 32-bit figures of a return hold");
  }
  if (!check_children(line_no)) return false;
  if (!ids_.insert(static_cast<int64_t>(v_[c_taxsimid]))) {
    return refuse(line_no, field_of(c_taxsimid), "this taxsimid was given to an earlier row");
  }
  return true;
}

// Counts the row's children: a count column where the row has one, else the ages (an age of 0
// is no dependant), else depx.
bool batch::check_children(long line_no) {
  const int depx = static_cast<int>(v_[c_depx]);
  int aged = 0, credit = 0, under13 = 0;
  if (has_ages_) {
    for (column c : age_columns) {
      const double age = v_[c];
      if (age == 0) continue;
      ++aged;
      if (age < 13) ++under13;
      // Students up to 23 are coded 19.
      if (age < 20) credit_ages_[static_cast<size_t>(credit++)] = age;
    }
    if (aged > depx) {
      return refuse(line_no, field_at_[c_depx],
                    "depx is " + std::to_string(depx) + ", but the ages name " +
                        std::to_string(aged) + " dependants");
    }
    std::sort(credit_ages_.begin(), credit_ages_.begin() + credit);
  } else {
    credit = under13 = depx;
  }
  if (field_at_[c_dep13] >= 0) under13 = static_cast<int>(v_[c_dep13]);
  if (field_at_[c_dep18] >= 0) credit = static_cast<int>(v_[c_dep18]);
  if (field_at_[c_dep19] >= 0) credit = static_cast<int>(v_[c_dep19]);
  under13_ = under13;
  credit_children_ = credit;
  return true;
}

void put_amount(slot_ref s, double v) {
  if (v != 0) amount_store(slot_ptr(s), static_cast<float>(v));
}

void put_whole(slot_ref s, int64_t n) {
  std::string text;
  append_int(text, n);
  slot_set(s, text);
}

double batch::business(const std::array<double, column_count>& v, whose w) const {
  return w == whose::you ? v[c_psemp] + v[c_pbusinc] + v[c_pprofinc]
                         : v[c_ssemp] + v[c_sbusinc] + v[c_sprofinc];
}

// Schedule SE of one filer, whole dollars: 92.35% of the net profit, when that is at least $400,
// taxed for social security up to the wage base less the filer's wages and for Medicare up to
// its own base less the wages.
double batch::self_employment_tax(const std::array<double, column_count>& v, whose w) const {
  const double earnings = business(v, w) * se_earnings_share;
  if (earnings < se_floor) return 0;
  const double wages = w == whose::you ? v[c_pwages] : v[c_swages];
  const double ss = std::min(earnings, std::max(0.0, ss_wage_base - wages)) * ss_rate;
  const double medicare =
      std::min(earnings, std::max(0.0, medicare_wage_base - wages)) * medicare_rate;
  return static_cast<double>(whole_dollars(ss + medicare));
}

// Social security and Medicare tax on one filer's wages, employee and employer together.
double wage_payroll_tax(double wages) {
  return std::min(wages, ss_wage_base) * ss_rate +
         std::min(wages, medicare_wage_base) * medicare_rate;
}

// Writes the row's case into a new return in the record.
void batch::fill_return(const std::array<double, column_count>& v) const {
  using namespace slots;
  record_reset();
  const auto mstat = static_cast<mstat_code>(v[c_mstat]);
  const int depx = static_cast<int>(v[c_depx]);

  switch (mstat) {
    case mstat_code::single:
      slot_set(depx > 0 ? f1040_status_head : f1040_status_single, "X");
      break;
    case mstat_code::head:
      slot_set(f1040_status_head, "X");
      break;
    case mstat_code::joint:
      slot_set(f1040_status_joint, "X");
      slot_set(f1040_exempt_spouse, "X");
      break;
    case mstat_code::separate:
      slot_set(f1040_status_separate, "X");
      // Taken as having lived with the spouse at some time in the year.
      slot_set(wks_ss_lived_with_spouse_yes, "X");
      break;
    case mstat_code::dependent:
      slot_set(f1040_status_single, "X");
      slot_set(f1040_claimed_as_dependent, "X");
      break;
  }
  if (mstat != mstat_code::dependent) slot_set(f1040_exempt_self, "X");
  if (v[c_page] >= 65) slot_set(f1040_age65_you, "X");
  if (v[c_sage] >= 65) slot_set(f1040_age65_spouse, "X");
  if (depx > 0) put_whole(f1040_children_home, depx);

  // The straight sums: each column given is added to its line.
  for (const line_sum& l : line_sums_) {
    double sum = 0;
    for (column c : l.cols) sum += v[c];
    put_amount(l.line, sum);
  }
  // Line 16a holds the pensions that line 16b counts.
  put_amount(f1040_pensions, v[c_pensions]);
  double gain = v[c_stcg] + v[c_ltcg];
  const double loss_limit =
      mstat == mstat_code::separate ? capital_loss_limit / 2 : capital_loss_limit;
  if (gain < -loss_limit) gain = -loss_limit;
  put_amount(f1040_capital_gain, gain);
  if (v[c_ltcg] > 0) put_amount(wks_cg_net_long_term_gain, v[c_ltcg]);
  const double se_tax = self_employment_tax(v, whose::you) + self_employment_tax(v, whose::spouse);
  put_amount(f1040_se_tax, se_tax);

  // Schedule EIC lists the two youngest credit children.
  const int children = credit_children_;
  const slot_ref names[2] = {eic_child1_name1, eic_child2_name1};
  const slot_ref births[2] = {eic_child1_birth_year, eic_child2_birth_year};
  for (int i = 0; i < std::min(children, 2); ++i) {
    slot_set(names[i], i == 0 ? "CHILD 1" : "CHILD 2");
    if (has_ages_ && field_at_[c_dep18] < 0 && field_at_[c_dep19] < 0) {
      put_whole(births[i],
                tax_year - static_cast<int64_t>(std::floor(credit_ages_[static_cast<size_t>(i)])));
    }
  }
  // Earned income from self-employment is net of the deduction for half the tax on it.
  const double business_total = business(v, whose::you) + business(v, whose::spouse);
  if (children > 0) put_amount(eic_se_earned_income, business_total - std::floor(se_tax / 2 + 0.5));
}

// Form 2441: the credit for child care expenses, limited to the tax.
int64_t batch::child_care_credit(const std::array<double, column_count>& v, double se_you,
                                 double se_spouse) const {
  const auto mstat = static_cast<mstat_code>(v[c_mstat]);
  if (under13_ == 0 || v[c_childcare] <= 0 || mstat == mstat_code::separate) return 0;
  // Earned income of each filer: wages and self-employment earnings less half the tax on them.
  const double you = v[c_pwages] + business(v, whose::you) - std::floor(se_you / 2 + 0.5);
  const double spouse = v[c_swages] + business(v, whose::spouse) - std::floor(se_spouse / 2 + 0.5);
  double earned = mstat == mstat_code::joint ? std::min(you, spouse) : you;
  if (earned < 0) earned = 0;
  const double expenses = std::min({v[c_childcare], under13_ == 1 ? 2400.0 : 4800.0, earned});
  const double agi = static_cast<double>(whole(calc.agi));
  int rate = 30;
  if (agi > 10000) rate -= static_cast<int>(std::ceil((agi - 10000) / 2000));
  if (rate < 20) rate = 20;
  const int64_t credit = whole_dollars(expenses * rate / 100);
  return std::min(credit, whole(calc.tax_before_credits));
}

// Form 6251: the 1040's income before exemptions with the standard deduction (or the taxes of
// Schedule A, less their share of the reduction of itemized deductions) added back; the
// exemption by filing status, reduced by a quarter of the income above its threshold; 24% of
// the rest, less the regular tax.
void batch::alternative_minimum_tax(row_taxes& t) const {
  const calc_state& c = calc;
  const auto mstat = static_cast<mstat_code>(v_[c_mstat]);
  const bool itemizing = !(c.standard_deduction >= c.itm_total);
  // Line 35 as it stands, below 0 too: deductions above the income are partly added back.
  double income = static_cast<double>(whole(c.agi) - whole(c.deduction));
  if (itemizing) {
    income += whole(c.itm_taxes) - whole(c.itm_reduction);
  } else {
    income += whole(c.standard_deduction);
  }
  double exemption = 30000, threshold = 112500;
  if (mstat == mstat_code::joint) exemption = 40000, threshold = 150000;
  if (mstat == mstat_code::separate) {
    exemption = 20000, threshold = 75000;
    income += std::min(20000.0, std::max(0.0, (income - 155000) * 0.25));
  }
  exemption = std::max(0.0, exemption - std::max(0.0, income - threshold) * 0.25);
  const double tentative =
      static_cast<double>(whole_dollars(std::max(0.0, income - exemption) * 0.24));
  t.amt_income = static_cast<int64_t>(std::max(0.0, income));
  t.amt = std::max<int64_t>(0, static_cast<int64_t>(tentative) - whole(c.income_tax));
}

// Computes the case v as the screens do, with the taxes the batch works out itself: Schedule
// SE, Form 2441 and Form 6251.
row_taxes batch::compute(const std::array<double, column_count>& v, bool whole_return) {
  row_taxes t{};
  fill_return(v);
  // The return brought up to date as the report does it; the second pass, which only carries
  // Schedule B's totals and the credit's line to the totals after it, is left out where only
  // the figures for the marginal rates are wanted.
  if (whole_return) {
    update_return();
  } else {
    compute_eic();
  }
  const double se_you = self_employment_tax(v, whose::you);
  const double se_spouse = self_employment_tax(v, whose::spouse);
  t.child_care_credit = child_care_credit(v, se_you, se_spouse);
  alternative_minimum_tax(t);
  if (t.child_care_credit > 0 || t.amt > 0) {
    put_amount(slots::f1040_child_care_credit, static_cast<double>(t.child_care_credit));
    put_amount(slots::f1040_amt, static_cast<double>(t.amt));
    compute_return();
  }
  const calc_state& c = calc;
  t.fiitax = whole(c.tax_after_credits) + t.amt - whole(c.eic_line20);
  const double wages = wage_payroll_tax(v[c_pwages]) + wage_payroll_tax(v[c_swages]);
  t.fica = wages + se_you + se_spouse;
  t.tfica = wages / 2 + se_you + se_spouse;
  return t;
}

percent batch::marginal(double base, double raised) const {
  return {(raised - base) / marginal_step * 100};
}

void batch::write_header() {
  std::string s;
  for (const output_def& o : outputs) {
    if (o.detail > std::max(detail_, 0)) break;
    if (!s.empty()) s += ',';
    s += o.name;
  }
  s += '\n';
  out_ << s;
  header_written_ = true;
}

void batch::write_row(const row_taxes& t, const row_taxes& raised) {
  const calc_state& c = calc;
  const bool itemizing = !(c.standard_deduction >= c.itm_total);
  row_figures f{};
  f.id = id_text_;
  f.year = tax_year;
  f.fiitax = t.fiitax;
  f.fica = whole_dollars(t.fica);
  f.tfica = whole_dollars(t.tfica);
  f.frate = marginal(static_cast<double>(t.fiitax), static_cast<double>(raised.fiitax));
  f.ficar = marginal(t.fica, raised.fica);
  f.agi = whole(c.agi);
  f.ui_in_agi = whole(static_cast<float>(value_of(slots::f1040_unemployment)));
  f.ss_in_agi = whole(c.taxable_ss);
  f.standard_deduction = itemizing ? 0 : whole(c.standard_deduction);
  f.exemptions = whole(c.exemption_amount);
  f.exemptions_phased_out = whole(c.exemption_reduction);
  f.itemized_reduction = whole(c.itm_reduction);
  f.itemized_deductions = itemizing ? whole(c.itm_total) : 0;
  f.taxable_income = whole(c.taxable_income);
  f.regular_tax = compute_income_tax(c.taxable_income);  // at the regular rates, no 28% limit
  f.child_care_credit = t.child_care_credit;
  f.eic = whole(c.eic);
  f.amt_income = t.amt_income;
  f.amt = t.amt;
  f.tax_before_credits = whole(c.tax_before_credits);

  std::string& s = out_line_;
  s.clear();
  const auto put = [&](int detail, const auto& value) {
    if (detail > detail_) return;
    if (!s.empty()) s += ',';
    append_value(s, value);
  };
#define ORVEX_TAXSIM_OUTPUT(name, detail, value) put(detail, value);
#include "cli/taxsim_outputs.inc"
#undef ORVEX_TAXSIM_OUTPUT
  s += '\n';
  out_.write(s.data(), static_cast<std::streamsize>(s.size()));
}

bool batch::save_return(long line_no) {
  std::string path = opts_.save_dir;
  if (path.back() != '/') path += '/';
  append_int(path, static_cast<int64_t>(v_[c_taxsimid]));
  path += ".tax";
  const disk_result r =
      disk_save_atomic(path.c_str(), rec.taxrec, taxrec_size,
                       opts_.replace_returns ? save_mode::replace : save_mode::keep_existing);
  if (r == disk_ok) return true;
  err_ << "orvex: " << quoted_input(path) << ": cannot save the return of line " << line_no
       << (r == disk_no_space ? ": the file system is full" : "")
       << (r == disk_taken ? ": a file of that name is there (--replace-returns replaces it)" : "")
       << "; stopped\n";
  refused_any = true;
  return false;
}

bool batch::run_row(std::string& line, long line_no) {
  int bad = split(line);
  if (bad != 0) {
    refuse(line_no, bad - 1, "not a well-formed field");
    return true;
  }
  if (fields_.size() != field_column_.size()) {
    refuse(line_no, -1,
           std::to_string(fields_.size()) + " fields, but the header names " +
               std::to_string(field_column_.size()));
    return true;
  }
  if (!check_row(line_no)) return true;
  id_text_.assign(fields_[static_cast<size_t>(field_at_[c_taxsimid])]);

  // The marginal rates: the return computed again with a little more of the income mtr names.
  std::array<double, column_count> raised = v_;
  switch (static_cast<mtr_code>(v_[c_mtr] == 0 ? 11 : v_[c_mtr])) {
    case mtr_code::ltcg:
      raised[c_ltcg] += marginal_step;
      break;
    case mtr_code::primary_wages:
      raised[c_pwages] += marginal_step;
      break;
    case mtr_code::secondary_wages:
      // A return without a spouse has no secondary earner: the filer's wages stand in.
      raised[v_[c_mstat] == 2 ? c_swages : c_pwages] += marginal_step;
      break;
    case mtr_code::wages: {
      const double wages = v_[c_pwages] + v_[c_swages];
      const double you =
          wages > 0 ? static_cast<double>(whole_dollars(marginal_step * v_[c_pwages] / wages))
                    : marginal_step;
      raised[c_pwages] += you;
      raised[c_swages] += marginal_step - you;
      break;
    }
  }
  const row_taxes with_more = compute(raised, false);
  const row_taxes t = compute(v_, true);
  if (!header_written_) write_header();
  write_row(t, with_more);
  if (!opts_.save_dir.empty()) return save_return(line_no);
  return true;
}

bool is_blank_line(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

// The longest line read: a row of every column with long figures is a few kilobytes, so a
// longer one is no TAXSIM row (an endless source such as /dev/zero is one endless line).
constexpr size_t max_line_bytes = 1 << 20;

enum class line_read { line, too_long, end };

// Reads the next line without its newline, holding at most max_line_bytes of it.
line_read read_line(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& buf = *in.rdbuf();
  for (;;) {
    const int c = buf.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return line.empty() ? line_read::end : line_read::line;
    }
    if (c == '\n') return line_read::line;
    if (line.size() == max_line_bytes) return line_read::too_long;
    line += static_cast<char>(c);
  }
}

}  // namespace

int batch_run(std::istream& in, std::string_view in_name, std::ostream& out, std::ostream& err,
              const batch_options& opts) {
  const std::string name = quoted_input(in_name, 4096);
  const eic_law law_before = eic_rules;
  eic_rules = opts.eic;
  batch b(name, out, err, opts);
  std::string line;
  long line_no = 0;
  bool header = false;
  int status = -1;
  line_read got;
  while ((got = read_line(in, line)) != line_read::end) {
    ++line_no;
    if (got == line_read::too_long) {
      err << "orvex: " << name << ": line " << line_no << " is longer than " << max_line_bytes
          << " bytes; no TAXSIM row is\n";
      status = 1;
      break;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line_no == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (is_blank_line(line)) continue;
    if (!header) {
      if (!b.read_header(line)) {
        status = 1;
        break;
      }
      header = true;
      continue;
    }
    if (!b.run_row(line, line_no)) break;
  }
  eic_rules = law_before;
  if (status >= 0) return status;
  if (in.bad()) {
    err << "orvex: " << name << ": cannot be read\n";
    return 1;
  }
  if (!header) {
    err << "orvex: " << name << ": no header row of TAXSIM 35 column names\n";
    return 1;
  }
  b.finish();
  out.flush();
  return b.refused_any ? 1 : 0;
}
