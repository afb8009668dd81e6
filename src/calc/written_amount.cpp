#include "calc/written_amount.h"

#include "calc/amount.h"

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The digits of a whole part written with or without thousands commas: with them, a first
// group of one to three digits and then groups of exactly three.
std::optional<std::string> whole_digits(std::string_view part) {
  if (part.find(',') == std::string_view::npos) return std::string(part);
  std::string digits;
  size_t group = 0;
  bool first = true;
  for (char c : part) {
    if (c == ',') {
      if (group == 0 || (first && group > 3) || (!first && group != 3)) return std::nullopt;
      first = false;
      group = 0;
    } else {
      digits += c;
      ++group;
    }
  }
  if (group != 3) return std::nullopt;
  return digits;
}

}  // namespace

std::optional<std::string> plain_amount_text(std::string_view written) {
  if (written.find_first_of("$,()+") == std::string_view::npos) {
    if (amount_has_bad_char(written)) return std::nullopt;
    return std::string(written);
  }
  std::string_view s = written;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && s.front() == '(') {
    // A loss in brackets: the bracket closes at the end, and no sign stands inside.
    if (s.size() < 2 || s.back() != ')') return std::nullopt;
    s = s.substr(1, s.size() - 2);
    negative = true;
  } else if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (!s.empty() && s.front() == '$') s.remove_prefix(1);
  // What is left: digits and thousands commas, then at most one point and digits.
  const size_t point = s.find('.');
  const std::string_view whole = s.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
  for (char c : whole)
    if (!is_digit(c) && c != ',') return std::nullopt;
  for (char c : fraction)
    if (!is_digit(c)) return std::nullopt;
  const std::optional<std::string> digits = whole_digits(whole);
  if (!digits || digits->size() + fraction.size() == 0) return std::nullopt;
  std::string plain = negative ? "-" : "";
  plain += *digits;
  if (point != std::string_view::npos) plain += "." + std::string(fraction);
  if (amount_has_bad_char(plain)) return std::nullopt;
  return plain;
}
