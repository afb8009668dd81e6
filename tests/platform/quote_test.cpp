// Quoting outside text for messages: control bytes and escape sequences escaped, long text cut.
#include "platform/quote.h"

#include <gtest/gtest.h>

#include <string>

TEST(QuotedInput, EscapesWhatCouldDriveTheTerminal) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"pwages", "pwages"},
      {"a b,c", "a b,c"},
      {"\x1b]0;owned\x07", "\\e]0;owned\\x07"},
      {"\x1b[2J", "\\e[2J"},
      {"tab\there\r\n", "tab\\there\\r\\n"},
      {"back\\slash", "back\\\\slash"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"caf\xc3\xa9\x7f\x9b", "caf\\xc3\\xa9\\x7f\\x9b"},
  };
  for (const auto& c : cases) EXPECT_EQ(quoted_input(c.in), c.out) << c.out;
}

TEST(QuotedInput, LongTextIsCutWithAnEllipsis) {
  EXPECT_EQ(quoted_input(std::string(64, 'a')), std::string(64, 'a'));
  EXPECT_EQ(quoted_input(std::string(10'000'000, 'a')), std::string(64, 'a') + "...");
  EXPECT_EQ(quoted_input("abcdef", 3), "abc...");
  // The limit counts bytes of the original, so an escaped tail is not cut in the middle.
  EXPECT_EQ(quoted_input("ab\x1b", 3), "ab\\e");
}
