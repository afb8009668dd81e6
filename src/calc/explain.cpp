/*
 * Turns the recorded explanations into text. It names rule kinds as the JSON does, finds a figure
 * by its member name, and formats whole dollars, cents and rates. It builds law texts that live
 * for the whole program. `explanation_lines` uses the private helpers to lay out one figure: a
 * heading with the value at the right edge, the wrapped rule, then one line per term.
 */
#include "calc/explain.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <utility>

const char* rule_kind_name(rule_kind kind) {
  switch (kind) {
    case rule_kind::sum:
      return "sum";
    case rule_kind::sum_not_below_zero:
      return "sum_not_below_zero";
    case rule_kind::rounded_sum:
      return "rounded_sum";
    case rule_kind::table:
      return "table";
    case rule_kind::schedule:
      return "schedule";
    case rule_kind::minimum:
      return "minimum";
    case rule_kind::maximum:
      return "maximum";
    case rule_kind::percentage:
      return "percentage";
    case rule_kind::phase_out:
      return "phase_out";
    case rule_kind::entry:
      return "entry";
  }
  // Reached only for a value outside the enumerators, which is then reported as an entry.
  return "entry";
}

int figure_index(std::string_view name) {
  // A linear search by key, so the first entry with a matching key wins.
  for (int i = 0; i < report_entry_count; ++i)
    if (name == report_entries[i].key) return i;
  return -1;
}

namespace {

std::string without_leaders(std::string_view label) {
  // Trailing dots and blanks both go, so "Total Income ....." becomes "Total Income"; a label made
  // only of dots and blanks becomes empty.
  const size_t end = label.find_last_not_of(". ");
  return std::string(label.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Words of at most `width` characters per line, each line after `indent` blanks.
void wrap(std::vector<std::string>& lines, std::string_view text, int indent, int width) {
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t blank = text.find(' ', at);
    const std::string_view word =
        text.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
    at = blank == std::string_view::npos ? text.size() : blank + 1;
    // Runs of blanks yield empty words, which are skipped. A word wider than `width - indent` is
    // not cut and stands alone on its line.
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width - indent) {
      lines.push_back(std::string(static_cast<size_t>(indent), ' ') + line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::string(static_cast<size_t>(indent), ' ') + line);
}

// Text on the left and an amount ending at the right edge; the text is cut to leave room.
std::string with_amount(std::string left, const std::string& amount, int width) {
  // The extra 1 keeps at least one blank before the amount. With width 20 and "1,234", room is 14:
  // a 16-character text is cut to 14, then padded with one blank.
  const size_t room = static_cast<size_t>(width) - amount.size() - 1;
  if (left.size() > room) left.resize(room);
  left.append(static_cast<size_t>(width) - left.size() - amount.size(), ' ');
  return left + amount;
}

}  // namespace

std::string figure_label(int index) {
  return without_leaders(report_entries[index].label);
}

std::string dollars_text(double whole_dollars) {
  // Rounding happens before the sign test, so -0.4 gives "0". For the digits "1234567", commas go
  // before i = 1 and i = 4, giving "1,234,567".
  const double rounded = std::round(whole_dollars);
  std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
  std::string text = rounded < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string plain_dollars_text(double whole_dollars) {
  return std::to_string(static_cast<long long>(std::round(whole_dollars)));
}

std::string cents_text(double dollars) {
  // Works from the absolute value so the sign is written once, and only when some cents remain.
  // -1234.5 gives 123450 cents, which becomes "-1,234.50".
  const long long cents = std::llround(std::fabs(dollars) * 100);
  char hundredths[4];
  std::snprintf(hundredths, sizeof hundredths, ".%02lld", cents % 100);
  return (dollars < 0 && cents != 0 ? "-" : "") + dollars_text(static_cast<double>(cents / 100)) +
         hundredths;
}

std::string percent_text(double rate) {
  char buf[32];
  // %g drops trailing zeros: 0.075 gives "7.5%" and 0.28 gives "28%".
  std::snprintf(buf, sizeof buf, "%g%%", rate * 100);
  return buf;
}

const char* lasting_text(std::string_view pattern, std::initializer_list<std::string> values) {
  // A deque never moves the texts it holds.
  static std::deque<std::string> kept;
  std::string text;
  const std::string* value = values.begin();
  for (size_t at = 0;;) {
    // Each "{}" takes the next value in order; a pattern without holes and with no values comes
    // back unchanged.
    const size_t hole = pattern.find("{}", at);
    if (hole == std::string_view::npos) {
      text.append(pattern.substr(at));
      break;
    }
    if (value == values.end()) throw std::logic_error("more {} than values in a law text");
    text.append(pattern.substr(at, hole - at));
    text += *value++;
    at = hole + 2;
  }
  if (value != values.end()) throw std::logic_error("more values than {} in a law text");
  // Every call adds a new string, even for a pattern seen before, so `kept` grows with each call.
  return kept.emplace_back(std::move(text)).c_str();
}

std::vector<std::string> explanation_lines(const return_explanations& x, const calc_state& c,
                                           int index, int width) {
  const report_entry& r = report_entries[index];
  const figure_explanation& e = x.of[index];
  const bool unknown = figure_unknown(static_cast<figure>(index), c);
  std::vector<std::string> lines;
  lines.push_back(with_amount(
      figure_label(index), unknown ? "**********" : dollars_text(amount_round(c.*r.value)), width));
  wrap(lines, std::string(e.rule) + " [" + rule_kind_name(e.kind) + "]", 2, width);
  for (int i = 0; i < e.term_count; ++i) {
    const explained_term& t = e.terms[i];
    // A term with sign 0 is shown as added, like a positive one.
    std::string label = t.sign < 0 ? "  - " : "  + ";
    label += without_leaders(t.label);
    lines.push_back(with_amount(label, t.unknown ? "**********" : dollars_text(t.value), width));
  }
  return lines;
}
