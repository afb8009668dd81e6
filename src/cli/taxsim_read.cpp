// Reading the batch: the header's column names and each row's fields, checked column by column
// and as a whole before the row is computed.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "cli/csv.h"
#include "cli/taxsim_batch.h"
#include "platform/quote.h"

namespace taxsim_batch {

namespace {

// The common forms, read without the general reader: an optional minus, 1 to 15 digits, and
// optionally a point with 1 or 2 more. The digits make a whole number that a double holds
// exactly, and one division by 10 or 100 rounds it as reading the text would. false for any
// other form.
bool parse_plain_number(std::string_view s, double& out) {
  size_t i = 0;
  const size_t n = s.size();
  const bool minus = n > 0 && s[0] == '-';
  if (minus) ++i;
  int64_t whole = 0;
  const size_t first_digit = i;
  while (i < n && s[i] >= '0' && s[i] <= '9' && i - first_digit < 15) {
    whole = whole * 10 + (s[i++] - '0');
  }
  if (i == first_digit || (i < n && s[i] >= '0' && s[i] <= '9')) return false;
  double scale = 1;
  if (i < n && s[i] == '.') {
    const size_t point = i++;
    while (i < n && s[i] >= '0' && s[i] <= '9' && i - point <= 2) {
      whole = whole * 10 + (s[i++] - '0');
    }
    const size_t decimals = i - point - 1;
    if (decimals == 0 || (i < n && s[i] >= '0' && s[i] <= '9')) return false;
    scale = decimals == 1 ? 10 : 100;
  }
  if (i != n) return false;
  const double magnitude = static_cast<double>(whole) / scale;
  out = minus ? -magnitude : magnitude;
  return true;
}

// Reads a decimal number: optional sign, digits with an optional point, optional exponent;
// nothing else, no blanks.
bool parse_number(std::string_view s, double& out) {
  if (parse_plain_number(s, out)) return true;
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

}  // namespace

bool batch::read_plain_row(const std::string& line) {
  // The common row in one pass: every field is an optional minus, 1 to 15 digits and optionally
  // a point with 1 or 2 more, as parse_plain_number reads them, separated by single commas and
  // perhaps ending in one. Any other row is left to the general reader, which finds the same
  // values or names the fault.
  fields_.clear();
  const char* p = line.data();
  const char* const end = p + line.size();
  const size_t count = field_column_.size();
  for (size_t f = 0; f < count; ++f) {
    const char* const start = p;
    const bool minus = p < end && *p == '-';
    if (minus) ++p;
    const char* const first_digit = p;
    int64_t whole = 0;
    while (p < end && *p >= '0' && *p <= '9' && p - first_digit <= 15)
      whole = whole * 10 + (*p++ - '0');
    const auto digits = p - first_digit;
    if (digits == 0 || digits > 15) return false;
    double scale = 1;
    if (p < end && *p == '.') {
      const char* const point = p++;
      while (p < end && *p >= '0' && *p <= '9' && p - point <= 3) whole = whole * 10 + (*p++ - '0');
      const auto decimals = p - point - 1;
      if (decimals == 0 || decimals > 2) return false;
      scale = decimals == 1 ? 10 : 100;
    }
    const double magnitude = static_cast<double>(whole) / scale;
    v_[field_column_[f]] = minus ? -magnitude : magnitude;
    fields_.emplace_back(start, static_cast<size_t>(p - start));
    if (p == end) return f + 1 == count;
    if (*p != ',') return false;
    ++p;
  }
  return p == end;  // a comma may end the line
}

int batch::split(std::string& line) {
  if (blank_separated_) {
    blank_split(line, fields_);
    return 0;
  }
  const int bad = csv_split(line, fields_);
  // A comma may end any line, whether the header ends with one or not: the empty field after
  // it is no column.
  if (bad == 0 && fields_.size() == field_column_.size() + 1 && fields_.back().empty()) {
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
  if (!blank_separated_ && fields_.size() > 1 && fields_.back().empty()) fields_.pop_back();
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
  // The marginal rate adds to its income even where the header names none.
  for (column c : {c_pwages, c_swages, c_dividends, c_intrec, c_psemp, c_proptax, c_mortgage})
    if (field_at_[c] < 0) add_to_line(c);
  if (!unused.empty()) {
    err_ << "orvex: " << in_name_ << ": " << unused
         << ": read, not used (1992 federal law gives them no meaning)\n";
  }
  has_ages_ = std::any_of(std::begin(age_columns), std::end(age_columns),
                          [&](column c) { return field_at_[c] >= 0; });
  return true;
}

bool batch::check_row(long line_no, bool read) {
  if (!read) v_.fill(0);
  for (size_t f = 0; f < fields_.size(); ++f) {
    const int field = static_cast<int>(f);
    const column c = field_column_[f];
    double& x = v_[c];
    if (!read && !parse_number(fields_[f], x)) {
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
  const bool known_mtr =
      mtr == 0 || mtr == 11 || mtr == 86 ||
      std::any_of(std::begin(mtr_columns), std::end(mtr_columns),
                  [&](const auto& m) { return mtr == static_cast<double>(m.code); });
  if (!known_mtr) {
    return refuse(line_no, field_of(c_mtr), "mtr must be 11, 12, 14, 17, 56, 66, 70, 85 or 86");
  }
  const double mstat = v_[c_mstat];
  if (mstat != 1 && mstat != 2 && mstat != 3 && mstat != 6 && mstat != 8) {
    return refuse(line_no, field_of(c_mstat), "mstat must be 1, 2, 3, 6 or 8");
  }
  if (mstat == 8 && v_[c_depx] > 0) {
    return refuse(line_no, field_of(c_depx), "a dependent taxpayer (mstat 8) has no dependants");
  }
  // Without a spouse, sui, ssemp, sbusinc and sprofinc are read as the filer's own, as TAXSIM 35
  // reads them; a spouse's age or wages are refused.
  if (mstat != 2) {
    for (column c : {c_sage, c_swages}) {
      if (v_[c] != 0)
        return refuse(line_no, field_of(c), "only a joint return (mstat 2) has a spouse");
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
      if (child_care_qualifying_age(age)) ++under13;
      // TAXSIM codes a full-time student under 24 as 19.
      const bool student = std::floor(age) == law.eic_child_age_under.value;
      if (eic_qualifying_age(age, student)) credit_ages_[static_cast<size_t>(credit++)] = age;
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

}  // namespace taxsim_batch
