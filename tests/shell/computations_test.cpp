// The return is computed when it changed, not at every turn of the loop: the report and back, and
// a page turned with nothing changed, compute it at most once, while a change is computed and
// shows at once wherever its figures stand. Driven through the real page loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/return_session.h"
#include "platform/platform.h"
#include "support/forms_support.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {

const std::string to_page3 = "<PgDn><PgDn>";
const std::string type_wages = to_page3 + "30010<Enter>";  // wages 30,010, no exemption
// Wages typed, then a page turned and turned back: the lines the computation carries (the wages
// to the schedules that copy them) are in the return, and it stands as computed.
const std::string settled = type_wages + "<PgDn><PgUp>";

// How many times the return was computed while the script ran.
long computed_by(const std::string& script) {
  const long before = ses.computations;
  EXPECT_EQ(run(script), keys_exhausted_status);
  EXPECT_EQ(headless_keys_left(), 0);
  return ses.computations - before;
}

TEST(Computations, NothingChangedComputesAtMostOnce) {
  // Typing an amount computes it: the counter counts.
  EXPECT_GE(computed_by(type_wages), 1);
  const long typed = computed_by(settled);
  const struct {
    const char* name;
    std::string keys;
  } cases[] = {
      {"F1 and back", "<F1><Esc>"},       {"a page turned", "<PgDn>"},
      {"a page turned back", "<PgUp>"},   {"Enter over a line left as it was", "<Enter>"},
      {"F1 twice", "<F1><Esc><F1><Esc>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LE(computed_by(settled + c.keys) - typed, 1);
  }
}

// A change reaches the figures wherever they are shown: after each script the figures are
// those a computation of the return as it stands gives, and the report shows them.
TEST(Computations, TheFiguresShownAreThoseOfTheReturnAsItStands) {
  const struct {
    const char* name;
    std::string keys;
    const char* taxable;  // the report's taxable income
  } cases[] = {
      {"wages typed, the report", type_wages + "<F1>", "26410"},
      {"wages typed over, the report", type_wages + "<Up>40010<Enter><F1>", "36410"},
      {"the report, back, wages typed over, the report",
       type_wages + "<F1><Esc><Up>40010<Enter><F1>", "36410"},
      {"pages turned, wages typed over, pages turned back",
       type_wages + "<PgDn><PgUp>20010<Enter><PgDn><PgUp><F1>", "16410"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.keys);
    EXPECT_NE(screen_dump().find(c.taxable), std::string::npos) << screen_dump();
    const calc_state shown = calc;
    const other_forms_state shown_forms = other_forms;
    ses.up_to_date = false;
    update_return(ses);
    EXPECT_EQ(std::memcmp(&shown, &calc, sizeof calc), 0);
    EXPECT_EQ(std::memcmp(&shown_forms, &other_forms, sizeof other_forms), 0);
  }
}

}  // namespace
