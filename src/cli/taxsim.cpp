#include "cli/taxsim.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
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
  age,        // 0 or more
  amount,     // 0 or more, whole dollars or cents
  gain_loss,  // an amount that may be negative
  zero_only,  // not computed here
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

// The tax year of the return; a row of another year is refused.
constexpr int tax_year = 1992;
// Amounts of the return hold at most 10 characters.
constexpr double amount_max = 9999999999.0, amount_min = -999999999.0;
// A single input amount is at most this in magnitude.
constexpr double input_limit = 999999999.0;
// The largest taxsimid: a whole number that a double holds exactly.
constexpr double id_limit = 1e15;
// A net capital loss counts on line 13 only up to this (half of it when married filing
// separately).
constexpr double capital_loss_limit = 3000;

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

// A line of the return and the columns of the header that are added onto it.
struct line_sum {
  slot_ref line;
  std::vector<column> cols;
};

// The figures of a computed row that the output columns show.
struct row_figures {
  std::string_view id;
  int64_t year, fiitax, agi, ui_in_agi, ss_in_agi, standard_deduction, exemptions,
      exemptions_phased_out, itemized_reduction, itemized_deductions, taxable_income, regular_tax,
      eic, tax_before_credits;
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
  bool refuse(long line_no, int field, const std::string& why);
  bool check_row(long line_no);
  void fill_return() const;
  void write_header();
  void write_row();
  bool save_return(long line_no);

  std::string_view in_name_;
  std::ostream& out_;
  std::ostream& err_;
  const batch_options& opts_;

  std::vector<column> field_column_;          // the column of each field of a row
  std::vector<line_sum> line_sums_;           // the lines that columns of the header add onto
  std::array<int, column_count> field_at_{};  // the field (from 0) of each column, -1 when absent
  bool has_ages_ = false;
  int detail_ = -1;  // the idtl of the run, fixed by the first row that gives a valid one
  bool header_written_ = false;
  std::vector<std::string_view> fields_;
  std::array<double, column_count> v_{};
  std::string out_line_;
  std::string id_text_;  // the row's taxsimid as given
};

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
  int bad = csv_split(line, fields_);
  if (bad != 0) {
    refuse(1, -1, "column " + std::to_string(bad) + " of the header is not a well-formed field");
    return false;
  }
  for (size_t f = 0; f < fields_.size(); ++f) {
    const std::string col_no = "column " + std::to_string(f + 1) + ": ";
    int found = -1;
    for (int c = 0; c < column_count; ++c) {
      if (same_name(fields_[f], columns[c].name)) found = c;
    }
    if (found < 0) {
      refuse(1, -1, col_no + '"' + std::string(fields_[f]) + "\" is not a TAXSIM 35 input column");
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
  for (column c : field_column_) {
    if (columns[c].line.size == 0) continue;
    auto same = [&](const line_sum& l) { return l.line.offset == columns[c].line.offset; };
    auto it = std::find_if(line_sums_.begin(), line_sums_.end(), same);
    if (it == line_sums_.end()) it = line_sums_.insert(it, line_sum{columns[c].line, {}});
    it->cols.push_back(c);
  }
  has_ages_ = field_at_[c_age1] >= 0 || field_at_[c_age2] >= 0 || field_at_[c_age3] >= 0;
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
      return refuse(line_no, field, '"' + std::string(fields_[f]) + "\" is not a number");
    }
    switch (columns[c].k) {
      case kind::whole:
        if (!is_whole(x)) return refuse(line_no, field, "a whole number is needed");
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
      case kind::zero_only:
        if (x != 0) {
          return refuse(line_no, field,
                        "the 1992 federal return here does not compute this; only 0 is accepted");
        }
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
  const double idtl = v_[c_idtl];
  if (idtl != 0 && idtl != 2) return refuse(line_no, field_of(c_idtl), "idtl must be 0 or 2");
  if (detail_ >= 0 && idtl != detail_) {
    return refuse(
        line_no, field_of(c_idtl),
        "idtl must be the same on every row; the first row asked for " + std::to_string(detail_));
  }
  detail_ = static_cast<int>(idtl);
  const double mstat = v_[c_mstat];
  if (mstat != 1 && mstat != 2 && mstat != 6 && mstat != 8) {
    return refuse(line_no, field_of(c_mstat), "mstat must be 1, 2, 6 or 8");
  }
  if (v_[c_depx] < 0 || v_[c_depx] > 99) {
    return refuse(line_no, field_of(c_depx), "depx must be from 0 to 99");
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
  for (const line_sum& l : line_sums_) {
    double sum = 0;
    for (column c : l.cols) sum += v_[c];
    if (sum < amount_min || sum > amount_max) {
      std::string names;
      for (column c : l.cols) names += std::string(names.empty() ? "" : " + ") + columns[c].name;
      return refuse(line_no, field_of(l.cols.back()),
                    names + " is too large for one line of the return");
    }
  }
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

// Writes the row's case into a new return in the record.
void batch::fill_return() const {
  using namespace slots;
  record_reset();
  const auto& v = v_;
  const int mstat = static_cast<int>(v[c_mstat]);
  const int depx = static_cast<int>(v[c_depx]);

  if (mstat == 1) slot_set(depx > 0 ? f1040_status_head : f1040_status_single, "X");
  if (mstat == 2) slot_set(f1040_status_joint, "X");
  if (mstat == 6) {
    slot_set(f1040_status_separate, "X");
    // Taken as having lived with the spouse at some time in the year.
    slot_set(wks_ss_lived_with_spouse_yes, "X");
  }
  if (mstat == 8) {
    slot_set(f1040_status_single, "X");
    slot_set(f1040_claimed_as_dependent, "X");
  } else {
    slot_set(f1040_exempt_self, "X");
  }
  if (mstat == 2) slot_set(f1040_exempt_spouse, "X");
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
  const double business = v[c_psemp] + v[c_ssemp];
  double gain = v[c_stcg] + v[c_ltcg];
  const double loss_limit = mstat == 6 ? capital_loss_limit / 2 : capital_loss_limit;
  if (gain < -loss_limit) gain = -loss_limit;
  put_amount(f1040_capital_gain, gain);
  if (v[c_ltcg] > 0) put_amount(wks_cg_net_long_term_gain, v[c_ltcg]);

  // Earned-income-credit children: dependants under 19 when ages are given (the first three
  // dependants have ages), else every dependant. Schedule EIC lists the two youngest.
  std::array<double, 3> ages{};
  int children = 0;
  if (has_ages_) {
    const double given[3] = {v[c_age1], v[c_age2], v[c_age3]};
    for (int i = 0; i < std::min(depx, 3); ++i) {
      if (given[i] < 19) ages[static_cast<size_t>(children++)] = given[i];
    }
    for (int i = 1; i < children; ++i) {  // youngest first
      for (int j = i; j > 0 && ages[static_cast<size_t>(j)] < ages[static_cast<size_t>(j - 1)]; --j)
        std::swap(ages[static_cast<size_t>(j)], ages[static_cast<size_t>(j - 1)]);
    }
  } else {
    children = depx;
  }
  const slot_ref names[2] = {eic_child1_name1, eic_child2_name1};
  const slot_ref births[2] = {eic_child1_birth_year, eic_child2_birth_year};
  for (int i = 0; i < std::min(children, 2); ++i) {
    slot_set(names[i], i == 0 ? "CHILD 1" : "CHILD 2");
    if (has_ages_) put_whole(births[i], tax_year - static_cast<int64_t>(std::floor(ages[i])));
  }
  if (children > 0) put_amount(eic_se_earned_income, business);
}

void batch::write_header() {
  std::string s;
  for (const output_def& o : outputs) {
    if (o.detail > detail_) break;
    if (!s.empty()) s += ',';
    s += o.name;
  }
  s += '\n';
  out_ << s;
  header_written_ = true;
}

void batch::write_row() {
  const calc_state& c = calc;
  const bool itemizing = !(c.standard_deduction >= c.itm_total);
  row_figures f{};
  f.id = id_text_;
  f.year = tax_year;
  // Income tax after the nonrefundable credits, less the (refundable) earned income credit.
  f.fiitax = whole(c.tax_after_credits) - whole(c.eic);
  f.agi = whole(c.agi);
  f.ui_in_agi = whole(static_cast<float>(amount_value(slot_text(slots::f1040_unemployment))));
  f.ss_in_agi = whole(c.taxable_ss);
  f.standard_deduction = itemizing ? 0 : whole(c.standard_deduction);
  f.exemptions = whole(c.exemption_amount + c.exemption_reduction);
  f.exemptions_phased_out = whole(c.exemption_reduction);
  f.itemized_reduction = whole(c.itm_reduction);
  f.itemized_deductions = itemizing ? whole(c.itm_total) : 0;
  f.taxable_income = whole(c.taxable_income);
  f.regular_tax = compute_income_tax(c.taxable_income);  // at the regular rates, no 28% limit
  f.eic = whole(c.eic);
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
  int r = disk_save_atomic(path.c_str(), rec.taxrec, taxrec_size,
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
  int bad = csv_split(line, fields_);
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
  fill_return();
  update_return();
  if (!header_written_) write_header();
  write_row();
  if (!opts_.save_dir.empty()) return save_return(line_no);
  return true;
}

bool is_blank_line(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

int batch_run(std::istream& in, std::string_view in_name, std::ostream& out, std::ostream& err,
              const batch_options& opts) {
  batch b(in_name, out, err, opts);
  std::string line;
  long line_no = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line_no == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (is_blank_line(line)) continue;
    if (!header) {
      if (!b.read_header(line)) return 1;
      header = true;
      continue;
    }
    if (!b.run_row(line, line_no)) break;
  }
  if (in.bad()) {
    err << "orvex: " << in_name << ": cannot be read\n";
    return 1;
  }
  if (!header) {
    err << "orvex: " << in_name << ": no header row of TAXSIM 35 column names\n";
    return 1;
  }
  b.finish();
  out.flush();
  return b.refused_any ? 1 : 0;
}
