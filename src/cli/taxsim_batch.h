// The TAXSIM 35 batch inside: the input columns, the 1992 constants the batch checks rows
// against, and the batch itself. The batch is split by what it does with a row: reading and
// checking it (taxsim_read.cpp), putting it onto a return and computing it (taxsim_return.cpp),
// and writing the output columns (taxsim_write.cpp); taxsim.cpp reads the lines and runs the
// rows.
#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "cli/taxsim.h"
#include "record/taxrec.h"

namespace taxsim_batch {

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
inline constexpr column_def columns[column_count] = {
#define ORVEX_TAXSIM_INPUT(name, k, w, line) {#name, kind::k, whose::w, line},
#include "cli/taxsim_inputs.inc"
#undef ORVEX_TAXSIM_INPUT
};
}  // namespace lines
using lines::columns;

inline constexpr column age_columns[] = {c_age1, c_age2, c_age3, c_age4, c_age5,
                                         c_age6, c_age7, c_age8, c_age9, c_age10};

// The filing statuses of the mstat column (3, head of household, as older rows code it).
enum class mstat_code : uint8_t { single = 1, joint = 2, head = 3, separate = 6, dependent = 8 };

// The income (or deduction) whose marginal rate frate and ficar give. Dividends and interest
// are taxed alike in 1992, and so are the itemized deductions outside the minimum tax: TAXSIM 35
// gives codes 12 and 14, and 56 and 66, the same rates.
enum class mtr_code : uint8_t {
  wages = 11,  // both earners' wages, in proportion to them
  dividends = 12,
  interest = 14,
  self_employment = 17,  // the taxpayer's self-employment income
  real_estate_tax = 56,  // Schedule A: a deduction, so its rate is at most 0
  mortgage_interest = 66,
  ltcg = 70,
  primary_wages = 85,
  secondary_wages = 86,
};

// The column that each code adds to (wages: both earners' wages, worked out with the row).
inline constexpr struct {
  mtr_code code;
  int column;
} mtr_columns[] = {
    {mtr_code::dividends, c_dividends},        {mtr_code::interest, c_intrec},
    {mtr_code::self_employment, c_psemp},      {mtr_code::real_estate_tax, c_proptax},
    {mtr_code::mortgage_interest, c_mortgage}, {mtr_code::ltcg, c_ltcg},
    {mtr_code::primary_wages, c_pwages},
};

// The tax year of the return; a row of another year is refused.
inline constexpr int tax_year = static_cast<int>(law.tax_year.value);
// Amounts of the return hold at most 10 characters.
inline constexpr double amount_max = 9999999999.0, amount_min = -999999999.0;
// A single input amount is at most this in magnitude.
inline constexpr double input_limit = 999999999.0;
// The largest taxsimid: a whole number that a double holds exactly.
inline constexpr double id_limit = 1e15;
// The addition to the income that mtr names for the marginal rates: two of the tax table's $50
// brackets, so that the table's steps are measured whole. Every figure is exact at every
// amount a row holds, so the addition is the same at every income.
inline constexpr double marginal_step = 100;

inline void append_int(std::string& s, int64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, static_cast<size_t>(res.ptr - buf));
}

inline int64_t whole(double v) {
  return amount_round(v);
}

// Whole dollars, halves up.
inline int64_t whole_dollars(double v) {
  return static_cast<int64_t>(std::floor(v + 0.5));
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

// The figures of one computation of a row that the marginal rates compare: the federal income
// tax, and the payroll taxes with the self-employment tax before its whole-dollar rounding.
struct row_taxes {
  double federal_income_tax, payroll_tax_unrounded;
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

// The return a row is put onto, with its amounts. Emptying it for the next row clears only the
// slots the last row wrote, unless more was written than it keeps account of (a return that was
// saved carries its copied lines into itself).
struct row_return {
  tax_return ret{};
  return_amounts amounts;
  std::array<slot_ref, 48> written{};
  int written_count = 0;
  bool all_written = false;
  // Whether amounts are written into the slots as text (a return that is saved), or only held
  // in `amounts`.
  bool amount_text = false;

  void empty();
  // Writes text into a slot (cut to the slot's size).
  void set_text(slot_ref s, std::string_view text);
  // An amount onto a line, in whole dollars as the screens store an amount (and as its text, when
  // amounts are written as text); 0 leaves the line empty.
  void put_amount(slot_ref s, double v);
  // A whole number onto a line, and its value as the text in the slot reads.
  void put_whole(slot_ref s, int64_t n);

 private:
  void note(slot_ref s) {
    if (written_count == static_cast<int>(written.size()))
      all_written = true;
    else
      written[static_cast<size_t>(written_count++)] = s;
  }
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
  // A line too long for any row: refused, and the rows after it are read.
  void refuse_long_line(long line_no, size_t limit) {
    refuse(line_no, -1, "longer than " + std::to_string(limit) + " bytes: no TAXSIM row");
  }
  void finish() {
    if (!header_written_) write_header();
    flush_rows();
  }
  // Writes out the rows computed so far.
  void flush_rows();
  bool refused_any = false;

 private:
  // Splits a line into fields_; answers 0, or the number (from 1) of a malformed field.
  int split(std::string& line);
  // Reads a row of plain numbers into fields_ and v_ in one pass; false for any other row (v_ may
  // then hold some of its values).
  bool read_plain_row(const std::string& line);
  bool refuse(long line_no, int field, const std::string& why);
  // Reads the fields of a row into v_ (unless `read`: read_plain_row has) and checks every rule;
  // refuses the row at the first fault.
  bool check_row(long line_no, bool read);
  bool check_children(long line_no);
  row_taxes compute(const std::array<double, column_count>& v, bool whole_return);
  void fill_return(const std::array<double, column_count>& v, bool amount_text);
  double business(const std::array<double, column_count>& v, whose w) const;
  int64_t birth_year(int child) const;
  bool young_child_listed() const;
  percent marginal(double base, double raised) const;  // per step_
  void write_header();
  void write_row(const row_taxes& t, const row_taxes& raised);
  bool save_return(long line_no);

  std::string_view in_name_;
  std::ostream& out_;
  std::ostream& err_;
  const batch_options& opts_;

  bool blank_separated_ = false;      // columns separated by blanks or tabs instead of commas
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
  std::string out_block_;  // the header and rows not yet written out
  std::string id_text_;    // the row's taxsimid as given
  id_set ids_;
  // The row's return and what its computation gives: the figures, the forms' figures and the
  // lines it carries.
  row_return row_;
  tax_return& ret_ = row_.ret;
  return_amounts& amounts_ = row_.amounts;
  calc_state calc_{};
  other_forms_state forms_{};
  return_carries carries_;
};

}  // namespace taxsim_batch
