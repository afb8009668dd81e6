// Writing the batch: the output header and each row's columns, and the row's return saved when
// asked.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ostream>
#include <string_view>
#include <type_traits>

#include "calc/filing_status.h"
#include "calc/report_table.h"
#include "cli/taxsim_batch.h"
#include "platform/disk.h"
#include "platform/quote.h"

namespace taxsim_batch {

namespace {

// What a computed row's columns show beside its figures: the id as given, the year and the
// marginal rates.
struct row_figures {
  std::string_view id;
  int year;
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

// Whether the blank-separated list of column names holds the column.
consteval bool names_column(std::string_view list, std::string_view column) {
  while (!list.empty()) {
    const size_t end = std::min(list.find(' '), list.size());
    if (list.substr(0, end) == column) return true;
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return false;
}

// Every figure of the figures list, the report's and the batch's own, in the list's order.
constexpr double calc_state::*figure_values[] = {
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) \
  &calc_state::value,
#define ORVEX_BATCH_FIGURE(name, value, taxsim) &calc_state::value,
#include "calc/figures.inc"
#undef ORVEX_FIGURE
#undef ORVEX_BATCH_FIGURE
};

// The place in figure_values of the figure a column shows, or -1.
consteval int figure_of_column(std::string_view column) {
  int i = 0;
#define ORVEX_FIGURE(name, value, text, unknown, block, row, label, line, taxsim) \
  if (names_column(taxsim, column)) return i;                                     \
  ++i;
#define ORVEX_BATCH_FIGURE(name, value, taxsim) \
  if (names_column(taxsim, column)) return i;   \
  ++i;
#include "calc/figures.inc"
#undef ORVEX_FIGURE
#undef ORVEX_BATCH_FIGURE
  return -1;
}

// The value of a column that shows a figure of the report.
struct from_figures_t {};
constexpr from_figures_t from_figures{};

// A column's value: the figure's, whole dollars, for a column the figures list names (and
// only there), else the value given.
template <int figure_index, typename T>
auto column_value(const calc_state& c, const T& value) {
  if constexpr (std::is_same_v<T, from_figures_t>) {
    static_assert(figure_index >= 0, "from_figures for a column no figure names");
    return whole(c.*figure_values[figure_index]);
  } else {
    static_assert(figure_index < 0, "a column a figure names is written from the figure");
    return value;
  }
}

// The columns of no meaning for a federal 1992 return.
constexpr int64_t no_amount = 0;
constexpr percent no_rate{0};

// The longest text of a number column: a 64-bit whole number with ".00", or a rate.
constexpr size_t column_chars_max = 48;

// Each column's text written at p (room for column_chars_max), answering its end.
char* put_value(char* p, int v) {
  return std::to_chars(p, p + column_chars_max, v).ptr;
}
// An amount: whole dollars, written with two decimals as TAXSIM writes every amount, so that a
// reader takes the column for decimals (and a sum of it does not overflow 32-bit integers).
// Most columns of a row are 0: their text is fixed.
char* put_zero(char* p) {
  std::memcpy(p, "0.00", 4);
  return p + 4;
}
char* put_value(char* p, int64_t v) {
  if (v == 0) return put_zero(p);
  p = std::to_chars(p, p + column_chars_max, v).ptr;
  std::memcpy(p, ".00", 3);
  return p + 3;
}
// A rate: two decimals, correctly rounded from the double as printf's %.2f does.
char* put_value(char* p, percent r) {
  if (r.value == 0) return put_zero(p);
  return std::to_chars(p, p + column_chars_max, r.value, std::chars_format::fixed, 2).ptr;
}

// The rows written go out in blocks of about this many bytes.
constexpr size_t output_block_bytes = 1 << 16;

}  // namespace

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
  out_block_ += s;
  header_written_ = true;
}

void batch::flush_rows() {
  out_.write(out_block_.data(), static_cast<std::streamsize>(out_block_.size()));
  out_block_.clear();
}

void batch::write_row(const row_taxes& t, const row_taxes& raised) {
  const calc_state& c = calc_;
  row_figures f{};
  f.id = id_text_;
  f.year = tax_year;
  f.frate = marginal(t.federal_income_tax, raised.federal_income_tax);
  f.ficar = marginal(t.payroll_tax_unrounded, raised.payroll_tax_unrounded);

  // The number columns go into one buffer and onto the block at once; the id, as given, straight
  // onto the block.
  std::string& s = out_block_;
  constexpr size_t column_count_max = std::size(outputs);
  char numbers[column_count_max * (column_chars_max + 1)];
  char* p = numbers;
  bool first = true;
  const auto put = [&](int detail, const auto& value) {
    if (detail > detail_) return;
    if (!first) *p++ = ',';
    first = false;
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
      if (p != numbers) s.append(numbers, static_cast<size_t>(p - numbers));
      s += value;
      p = numbers;
    } else {
      p = put_value(p, value);
    }
  };
#define ORVEX_TAXSIM_OUTPUT(name, detail, value) \
  put(detail, column_value<figure_of_column(#name)>(c, value));
#include "cli/taxsim_outputs.inc"
#undef ORVEX_TAXSIM_OUTPUT
  *p++ = '\n';
  s.append(numbers, static_cast<size_t>(p - numbers));
  if (s.size() >= output_block_bytes) flush_rows();
}

bool batch::save_return(long line_no) {
  std::string path = opts_.save_dir;
  if (path.back() != '/') path += '/';
  append_int(path, static_cast<int64_t>(v_[c_taxsimid]));
  path += ".tax";
  // Only inside the folder: a symbolic link under the name is never followed, and with
  // --replace-returns only a return file (a regular file) is replaced.
  const disk_result r = disk_save_atomic(
      path.c_str(), ret_.taxrec, taxrec_size,
      opts_.replace_returns ? save_mode::replace_file_only : save_mode::keep_existing);
  if (r == disk_ok) return true;
  const int err = errno;
  std::string why;
  if (r == disk_taken || r == disk_not_a_file) {
    const char* kind = disk_entry_kind(path.c_str());
    if (kind == nullptr || std::strcmp(kind, "a file") == 0)
      why = "a file of that name is there (--replace-returns replaces it)";
    else
      why = std::string(kind) + " of that name is there";
  } else if (r == disk_no_space) {
    why = "the file system is full";
  } else {
    why = std::strerror(err);
  }
  err_ << "orvex: " << quoted_input(path) << ": cannot save the return of line " << line_no << ": "
       << why << "; stopped\n";
  refused_any = true;
  return false;
}

}  // namespace taxsim_batch
