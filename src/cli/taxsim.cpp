#include "cli/taxsim.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "cli/taxsim_batch.h"
#include "platform/quote.h"

namespace taxsim_batch {

bool batch::run_row(std::string& line, long line_no) {
  // Columns absent from the header read 0.
  v_.fill(0);
  const bool read = !blank_separated_ && read_plain_row(line);
  if (!read) {
    const int bad = split(line);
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
  }
  if (!check_row(line_no, read)) return true;
  id_text_.assign(fields_[static_cast<size_t>(field_at_[c_taxsimid])]);

  // The marginal rates: the return computed again with a little more of the income mtr names.
  std::array<double, column_count> raised = v_;
  const auto code = static_cast<mtr_code>(v_[c_mtr] == 0 ? 11 : v_[c_mtr]);
  for (const auto& m : mtr_columns) {
    if (m.code == code) raised[static_cast<size_t>(m.column)] += marginal_step;
  }
  switch (code) {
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
    default:
      break;
  }
  const row_taxes with_more = compute(raised, false);
  const row_taxes t = compute(v_, true);
  if (!header_written_) write_header();
  write_row(t, with_more);
  if (!opts_.save_dir.empty()) return save_return(line_no);
  return true;
}

namespace {

bool is_blank_line(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

// The longest line read: a row of every column with long figures is a few kilobytes, so a
// longer one is no TAXSIM row. Such a line is refused and passed over to its end, reading at
// most max_skipped_bytes of it: an endless source such as /dev/zero is one endless line.
constexpr size_t max_line_bytes = 1 << 20;
constexpr size_t max_skipped_bytes = 64 << 20;

enum class line_read { line, too_long, endless, end };

// Reads the input's lines through a buffer of its own, a block at a time.
class line_reader {
 public:
  explicit line_reader(std::istream& in) : in_(in), buf_(1 << 16) {}

  // Reads the next line without its newline, holding at most max_line_bytes of it; a longer
  // line is read to its end and answered too_long, or endless where it has no end within
  // max_skipped_bytes.
  line_read next(std::string& line) {
    line.clear();
    size_t length = 0;  // of the line so far, held or not
    for (;;) {
      if (pos_ == end_ && !fill()) {
        if (length > max_line_bytes) return line_read::too_long;
        return length == 0 ? line_read::end : line_read::line;
      }
      const char* start = buf_.data() + pos_;
      const size_t avail = end_ - pos_;
      const auto* newline = static_cast<const char*>(std::memchr(start, '\n', avail));
      const size_t take = newline ? static_cast<size_t>(newline - start) : avail;
      pos_ += take + (newline ? 1 : 0);
      length += take;
      if (length <= max_line_bytes) {
        line.append(start, take);
      } else {
        line.clear();
        if (length > max_skipped_bytes) return line_read::endless;
      }
      if (newline) return length > max_line_bytes ? line_read::too_long : line_read::line;
    }
  }

 private:
  bool fill() {
    const std::streamsize n =
        in_.rdbuf()->sgetn(buf_.data(), static_cast<std::streamsize>(buf_.size()));
    pos_ = 0;
    end_ = n > 0 ? static_cast<size_t>(n) : 0;
    if (end_ == 0) in_.setstate(std::ios::eofbit);
    return end_ > 0;
  }

  std::istream& in_;
  std::vector<char> buf_;
  size_t pos_ = 0, end_ = 0;
};

}  // namespace
}  // namespace taxsim_batch

using namespace taxsim_batch;

int batch_run(std::istream& in, std::string_view in_name, std::ostream& out, std::ostream& err,
              const batch_options& opts) {
  const std::string name = quoted_input(in_name, 4096);
  batch b(name, out, err, opts);
  std::string line;
  long line_no = 0;
  bool header = false;
  int status = -1;
  line_reader reader(in);
  line_read got;
  while ((got = reader.next(line)) != line_read::end) {
    ++line_no;
    if (got == line_read::endless) {
      err << "orvex: " << name << ": line " << line_no << " goes on past " << max_skipped_bytes
          << " bytes; nothing after it is read\n";
      status = 1;
      break;
    }
    if (got == line_read::too_long) {
      if (header) {
        b.refuse_long_line(line_no, max_line_bytes);
        continue;
      }
      err << "orvex: " << name << ": line " << line_no << " is longer than " << max_line_bytes
          << " bytes; no TAXSIM header is\n";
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
  b.flush_rows();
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
