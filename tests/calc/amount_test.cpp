// Amount text: reading, rounding, writing and checking amounts.
#include "calc/amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "calc_fixture.h"

namespace {

// Each case pairs a text with the exact double that amount_value must return; EXPECT_EQ compares
// the two with no tolerance.
struct value_case {
  const char* text;
  double value;
};

// The cases show how the reading works: leading whitespace is skipped, then an optional sign,
// digits with at most one point, and an exponent only when digits follow it. Anything else ends
// the read, so "1 234" and "1,234" give 1, "1e+" gives 1, and a lone sign or point gives 0.
TEST(AmountValue, ReadsTheDecimalNumberAtTheStart) {
  const value_case cases[] = {
      {"", 0},
      {"   ", 0},
      {"12", 12},
      {"  -12.5", -12.5},
      {"+7", 7},
      {"\t\n42", 42},
      {"1 234", 1},
      {"12-3", 12},
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"2.5e1x", 25},
      {"1e", 1},
      {"1e+", 1},
      {"7e-x", 7},
      {".5", 0.5},
      {"5.", 5},
      {"-.25", -0.25},
      {"-", 0},
      {".", 0},
      {"- 5", 0},
      {"12abc", 12},
      {"$5", 0},
      {"1,234", 1},
      {"0000123", 123},
      {"9999999999", 9999999999.0},
      {"-999999999", -999999999.0},
  };
  for (const value_case& c : cases) {
    // Wrapping the text in a string_view reads the whole text; a bare char buffer is read as an
    // 11-byte field instead, as FieldReadStopsAtTheEleventhByte shows.
    EXPECT_EQ(amount_value(std::string_view(c.text)), c.value) << '"' << c.text << '"';
  }
}

// Forms that a general number reader would take as special values read as the decimal number
// before them, or 0.
TEST(AmountValue, NeverReadsInfinityNanOrHexadecimal) {
  // The read stops at the first letter, so "5inf" gives 5 and "0x10" gives the 0 before the x.
  const value_case cases[] = {
      {"inf", 0},   {"-inf", 0},  {"INFINITY", 0}, {"nan", 0},  {"NaN(1)", 0}, {"0x10", 0},
      {"0X1p4", 0}, {"-0x1A", 0}, {"5inf", 5},     {"3nan", 3}, {"12x0", 12},
  };
  for (const value_case& c : cases) {
    double v = amount_value(std::string_view(c.text));
    EXPECT_TRUE(std::isfinite(v)) << c.text;
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
}

TEST(AmountValue, HugeExponentsStayFiniteAndTinyOnesReadAsZero) {
  // A huge exponent is clamped to amount_value_limit instead of giving infinity. 1e31 is clamped
  // and 1e29 is not, so the limit lies between them.
  EXPECT_EQ(amount_value(std::string_view("1e400")), amount_value_limit);
  EXPECT_EQ(amount_value(std::string_view("-9e99999999999")), -amount_value_limit);
  EXPECT_EQ(amount_value(std::string_view("1e31")), amount_value_limit);
  EXPECT_EQ(amount_value(std::string_view("1e29")), 1e29);
  // An underflowing exponent reads as 0, and so does any exponent on a zero mantissa.
  EXPECT_EQ(amount_value(std::string_view("1e-400")), 0.0);
  EXPECT_EQ(amount_value(std::string_view("0.0000e999")), 0.0);
  // The limit keeps sums and products of many fields finite.
  EXPECT_TRUE(std::isfinite(20 * 2300 * amount_value_limit));
}

TEST(AmountValue, FieldReadStopsAtTheEleventhByte) {
  char field[16];
  // The 16 copied bytes include the literal's NUL at index 15, past the 11 bytes read, so the
  // value is the first 11 digits: 12345678901.
  std::memcpy(field, "123456789012345", 16);  // no NUL inside the first 11 bytes
  EXPECT_EQ(amount_value(field), 12345678901.0);
  // These seven bytes are "  42", a NUL, then "99"; the read stops at the NUL, so the stale "99"
  // is ignored.
  std::memcpy(field,
              "  42\0"
              "99",
              7);  // bytes after the NUL are old text
  EXPECT_EQ(amount_value(field), 42);
}

TEST(AmountRound, HalfDollarsAndExactFractions) {
  struct round_case {
    double x;
    int64_t expected;
  };
  // The split point is just above .494, not .5: 12.494 goes to 12 but 12.4941 to 13. Negatives
  // round away from zero the same way (-12.5 gives -13). Values past 2^53 are held at
  // 9007199254740992, and NaN gives 0.
  const round_case cases[] = {
      {0.0, 0},
      {12.5, 13},
      {12.49, 12},
      {12.495, 13},
      // A fraction of .494 or less rounds down, one above it up, at every size.
      {12.494, 12},
      {12.4941, 13},
      {1.494, 1},
      {-12.5, -13},
      {-12.4, -12},
      {-12.494, -12},
      {0.4, 0},
      {-0.5, -1},
      {14254.5, 14255},
      // Whole dollars and cents beyond single precision's 2^24 and the 32-bit range.
      {16777217.0, 16777217},
      {16777216.5, 16777217},
      {20000000.49, 20000000},
      {327227.49, 327227},
      {2147483648.0, 2147483648},
      {3e9, 3000000000},
      {-3e9, -3000000000},
      {9999999999.0, 9999999999},
      {-999999999.5, -1000000000},
      // Beyond what a double holds to the dollar: held at that edge.
      {1e20, 9007199254740992},
      {-1e20, -9007199254740992},
      {std::numeric_limits<double>::infinity(), 9007199254740992},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const round_case& c : cases) EXPECT_EQ(amount_round(c.x), c.expected) << c.x;
}

TEST(AmountCeil, RoundsUpPastOneCent) {
  struct ceil_case {
    double x, expected;
  };
  // A fraction up to about one cent is dropped and anything above it rounds up: 40.009 gives 40
  // but 40.012 gives 41. -1.5 goes up to -1.
  const ceil_case cases[] = {{40.0, 40}, {40.012, 41}, {40.009, 40}, {2.004, 2},
                             {2.02, 3},  {-1.5, -1},   {1e10, 1e10}, {1e10 + 0.5, 1e10 + 1}};
  for (const ceil_case& c : cases) EXPECT_EQ(amount_ceil(c.x), c.expected) << c.x;
}

// An 11-byte field inside a larger buffer, so a write past it shows in the guard bytes.
struct guarded_field {
  // The first amount_field_size bytes are the field under test; the rest are '#' guards.
  char bytes[16];
  guarded_field(const char* text) {
    std::memset(bytes, '#', sizeof bytes);
    // The text is copied with its NUL, so "old text!!" fills exactly 11 bytes and leaves every
    // guard untouched.
    std::memcpy(bytes, text, std::strlen(text) + 1);
  }
  bool guard_intact() const {
    // Only bytes past the field are checked, so a 12th byte written by the code under test fails
    // guard_intact.
    for (int i = amount_field_size; i < 16; ++i) {
      if (bytes[i] != '#') return false;
    }
    return true;
  }
};

TEST(AmountPut, WholeDollarsRightJustified) {
  struct put_case {
    double value;
    const char* expected;
  };
  // amount_put writes the amount_round result right-justified in 10 characters. When the digits
  // and sign need 11, as "-1000000000" does for -1e9, or the value is NaN, it writes ten asterisks
  // instead.
  const put_case cases[] = {
      {0, "         0"},
      {1500.6, "      1501"},
      {-12.4, "       -12"},
      {-12.5, "       -13"},
      {-16777217.0, " -16777217"},
      {16777217.0, "  16777217"},
      {-999999999.0, "-999999999"},
      {1234567890.0, "1234567890"},
      {2147483648.0, "2147483648"},
      {9999999999.0, "9999999999"},
      // Amounts whose text needs more than 10 characters are visibly not numbers.
      {9999999999.5, "**********"},
      {1e10, "**********"},
      {-999999999.5, "**********"},
      {-1e9, "**********"},
      {1e30, "**********"},
      {std::numeric_limits<double>::quiet_NaN(), "**********"},
  };
  for (const put_case& c : cases) {
    // Starting from ten non-blank characters shows that all ten are overwritten and the NUL lands
    // at the 11th byte.
    guarded_field f("old text!!");
    amount_put(f.bytes, c.value);
    EXPECT_EQ(text_of(f.bytes), c.expected) << c.value;
    EXPECT_TRUE(f.guard_intact());
  }
}

TEST(AmountStore, RecordSlotsGetTheNearestAmountThatFits) {
  struct store_case {
    double value;
    const char* expected;
  };
  // Unlike amount_put, amount_store clamps out-of-range values to the nearest 10-character amount
  // (9999999999 or -999999999) and stores NaN as 0.
  const store_case cases[] = {
      {1234, "      1234"}, {1234567890, "1234567890"},
      {1e10, "9999999999"}, {1e30, "9999999999"},
      {-1e9, "-999999999"}, {-5e20, "-999999999"},
      {-999, "      -999"}, {std::numeric_limits<double>::quiet_NaN(), "         0"}};
  for (const store_case& c : cases) {
    guarded_field f("");
    amount_store(f.bytes, c.value);
    EXPECT_EQ(text_of(f.bytes), c.expected) << c.value;
    EXPECT_TRUE(f.guard_intact());
  }
}

TEST(AmountRjust, PadsShortTextsToTenCharacters) {
  struct rjust_case {
    const char* before;
    const char* after;
  };
  // Text shorter than 10 characters is padded with leading blanks to 10; empty text stays empty.
  const rjust_case cases[] = {{"", ""},
                              {"12", "        12"},
                              {"-5", "        -5"},
                              {"1234567890", "1234567890"},
                              {"  x", "         x"}};
  for (const rjust_case& c : cases) {
    guarded_field f(c.before);
    amount_rjust(f.bytes);
    EXPECT_EQ(text_of(f.bytes), c.after) << c.before;
    EXPECT_TRUE(f.guard_intact());
  }
  // A field without a NUL in its 11 bytes is left as it is.
  guarded_field full("");
  // These 11 non-NUL bytes have no terminator inside the field, so amount_rjust must leave them
  // unchanged.
  std::memcpy(full.bytes, "12345678901", 11);
  amount_rjust(full.bytes);
  EXPECT_EQ(std::string(full.bytes, 11), "12345678901");
  EXPECT_TRUE(full.guard_intact());
}

TEST(AmountNormalise, RewritesAcceptedEntriesAsWholeDollars) {
  struct normalise_case {
    const char* entry;
    int result;
    const char* after;
  };
  // An entry is accepted (0) only when, apart from surrounding blanks, it is one optional minus,
  // digits and at most one point. It is then rewritten as amount_put would write it. Anything else
  // returns 1 and keeps the typed text, so "1 234" is never stored as 1.
  const normalise_case cases[] = {
      {"1500.6", 0, "      1501"},
      {"12.50", 0, "        13"},
      {"12.49", 0, "        12"},
      {"12.494", 0, "        12"},
      {"12.4941", 0, "        13"},
      {"1.494", 0, "         1"},
      {"-12.5", 0, "       -13"},
      {"-12.4", 0, "       -12"},
      {"0", 0, "         0"},
      {"", 0, ""},
      // Text that reads as another amount than the one meant is refused whole.
      {"1 234", 1, "1 234"},
      {"58 500", 1, "58 500"},
      {"12-3", 1, "12-3"},
      {"2000-", 1, "2000-"},
      {"- 5", 1, "- 5"},
      {" - ", 1, " - "},
      {".", 1, "."},
      {"1.2.3", 1, "1.2.3"},
      {" -12.5 ", 0, "       -13"},
      {".5", 0, "         1"},
      // The digits that stand in the box are the amount, at every size.
      {"9999999999", 0, "9999999999"},
      {"1234567890", 0, "1234567890"},
      {"16777217", 0, "  16777217"},
      {"20000001.5", 0, "  20000002"},
      {"-999999999", 0, "-999999999"},
      {"1,500", 1, "1,500"},
      {"$5", 1, "$5"},
      {"1e3", 1, "1e3"},
  };
  for (const normalise_case& c : cases) {
    guarded_field f(c.entry);
    EXPECT_EQ(amount_normalise(f.bytes), c.result) << c.entry;
    EXPECT_EQ(text_of(f.bytes), c.after) << c.entry;
    EXPECT_TRUE(f.guard_intact());
  }
}

TEST(AmountChecks, BadCharactersAndMarks) {
  // Blanks, digits, a minus and a point pass; a comma, a dollar sign, a letter or a plus each give
  // 1.
  EXPECT_EQ(amount_has_bad_char(""), 0);
  EXPECT_EQ(amount_has_bad_char(" -1.50 "), 0);
  EXPECT_EQ(amount_has_bad_char("1,234"), 1);
  EXPECT_EQ(amount_has_bad_char("$5"), 1);
  EXPECT_EQ(amount_has_bad_char("1e3"), 1);
  EXPECT_EQ(amount_has_bad_char("+5"), 1);

  // An x in either case counts as a mark, even after other characters as in "ox" or " X"; empty,
  // blank and "Y" do not.
  for (const char* yes : {"x", "X", " X", "ox"}) EXPECT_EQ(is_marked(yes), 1) << yes;
  for (const char* no : {"", " ", "Y", "y"}) EXPECT_EQ(is_marked(no), 0) << no;
}

}  // namespace
