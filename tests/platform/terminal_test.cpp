// The video mode the terminal stands for, as NO_COLOR decides it (no terminal is started here,
// so the terminal counts as one without colours).
#include "platform/terminal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(TerminalMode, NoColorSetAndNotEmptyGivesMode2) {
  struct {
    const char* no_color;  // nullptr: not set
    int mode;
  } cases[] = {{nullptr, 7}, {"", 7}, {"1", 2}, {"0", 2}, {"yes", 2}};
  for (const auto& c : cases) {
    if (c.no_color)
      setenv("NO_COLOR", c.no_color, 1);
    else
      unsetenv("NO_COLOR");
    EXPECT_EQ(term_detect_mode(), c.mode) << (c.no_color ? c.no_color : "(unset)");
  }
  unsetenv("NO_COLOR");
}

}  // namespace
