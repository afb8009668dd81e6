#include "calc/amount.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "record/taxrec.h"

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Largest and smallest amounts whose text fits in 10 characters.
constexpr int64_t amount_text_max = 9999999999;
constexpr int64_t amount_text_min = -999999999;

// The amount_round rule: the fraction x less its whole part, exact in double for every amount
// below amount_exact_limit. NaN is reported as not whole.
bool amount_round_wide(double x, int64_t* out) {
  if (std::isnan(x)) return false;
  if (x == 0.0) {
    *out = 0;
    return true;
  }
  if (!(std::fabs(x) < amount_exact_limit)) {
    *out = static_cast<int64_t>(x > 0 ? amount_exact_limit : -amount_exact_limit);
    return true;
  }
  const auto t = static_cast<int64_t>(x);
  if (x > 0) {
    *out = x - static_cast<double>(t) > 0.494 ? t + 1 : t;
  } else {
    *out = static_cast<double>(t) - x > 0.494 ? t - 1 : t;
  }
  return true;
}

// Writes n as decimal text, right-justified to 10 characters; n must fit in 10 characters.
void put_whole(char* field, int64_t n) {
  char digits[24];
  auto res = std::to_chars(digits, digits + sizeof digits, n);
  size_t len = static_cast<size_t>(res.ptr - digits);
  std::memset(field, ' ', 10 - len);
  std::memcpy(field + (10 - len), digits, len);
  field[10] = '\0';
}

}  // namespace

double amount_value(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && is_space(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t start = i;
  // Whole dollars, as the return mostly holds them: up to 15 digits not followed by a point or
  // an exponent make a whole number that a double holds exactly.
  int64_t whole = 0;
  while (i < n && is_digit(text[i]) && i - start < 15) whole = whole * 10 + (text[i++] - '0');
  if (i > start &&
      (i == n || (!is_digit(text[i]) && text[i] != '.' && text[i] != 'e' && text[i] != 'E'))) {
    if (whole == 0) return 0.0;
    return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  }
  i = start;
  // Decimal exponent of the first significant digit, to keep the value in range before it is
  // converted: the number is below 10^(lead + 1).
  long lead = 0;
  bool significant = false;
  size_t digits = 0;
  for (; i < n && is_digit(text[i]); ++i, ++digits) {
    if (significant) {
      ++lead;
    } else if (text[i] != '0') {
      significant = true;
      lead = 0;
    }
  }
  if (i < n && text[i] == '.') {
    ++i;
    long place = -1;
    for (; i < n && is_digit(text[i]); ++i, ++digits, --place) {
      if (!significant && text[i] != '0') {
        significant = true;
        lead = place;
      }
    }
  }
  if (digits == 0 || !significant) return 0.0;
  size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool exp_negative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      exp_negative = text[j] == '-';
      ++j;
    }
    long exp = 0;
    bool exp_digits = false;
    for (; j < n && is_digit(text[j]); ++j) {
      exp_digits = true;
      if (exp < 100000) exp = exp * 10 + (text[j] - '0');
    }
    if (exp_digits) {
      end = j;
      lead += exp_negative ? -exp : exp;
    }
  }
  double value = 0.0;
  if (lead > 31) {
    value = amount_value_limit;
  } else if (lead >= -300) {
    std::from_chars(text.data() + start, text.data() + end, value);
    if (value > amount_value_limit) value = amount_value_limit;
  }
  return negative ? -value : value;
}

double amount_value(const char* field) {
  return amount_value(bounded_text(field, amount_field_size));
}

int64_t amount_round(double x) {
  int64_t n;
  return amount_round_wide(x, &n) ? n : 0;
}

double amount_ceil(double x) {
  if (std::isnan(x)) return 0.0;
  if (!(std::fabs(x) < amount_exact_limit)) return x;  // already whole
  const auto t = static_cast<int64_t>(x);
  return static_cast<double>(x - static_cast<double>(t) > 0.01 ? t + 1 : t);
}

void amount_rjust(char* field) {
  size_t len = bounded_text(field, amount_field_size).size();
  if (len == 0 || len >= 10) return;
  std::memmove(field + (10 - len), field, len);
  std::memset(field, ' ', 10 - len);
  field[10] = '\0';
}

void amount_put(char* field, double value) {
  int64_t n;
  if (!amount_round_wide(value, &n) || !(std::fabs(value) < amount_exact_limit) ||
      n > amount_text_max || n < amount_text_min) {
    std::memcpy(field, "**********", amount_field_size);
    return;
  }
  put_whole(field, n);
}

namespace {

int64_t stored_whole(double value) {
  int64_t n;
  if (!amount_round_wide(value, &n)) n = 0;
  if (n > amount_text_max) n = amount_text_max;
  if (n < amount_text_min) n = amount_text_min;
  return n;
}

}  // namespace

double amount_store(char* field, double value) {
  const int64_t n = stored_whole(value);
  put_whole(field, n);
  return static_cast<double>(n);
}

double amount_stored(double value) {
  return static_cast<double>(stored_whole(value));
}

int amount_has_bad_char(std::string_view text) {
  // Blanks around the amount; a minus sign right before its digits; digits with at most one
  // point among or after them. Anything else would be read as some other amount (58 500 as
  // 58, 2000- as 2,000), so it is refused whole.
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i == n) return 0;  // empty or blank
  if (text[i] == '-') ++i;
  size_t digits = 0;
  for (; i < n && is_digit(text[i]); ++i) ++digits;
  if (i < n && text[i] == '.') {
    for (++i; i < n && is_digit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return 1;
  while (i < n && text[i] == ' ') ++i;
  return i == n ? 0 : 1;
}

int is_marked(std::string_view text) {
  return text.find_first_of("xX") != std::string_view::npos ? 1 : 0;
}

int amount_normalise(char* field) {
  std::string_view text = bounded_text(field, amount_field_size);
  if (amount_has_bad_char(text)) return 1;
  if (text.empty()) return 0;
  amount_store(field, amount_value(text));
  return 0;
}
