/*
 * Turns key scripts into queued keystrokes and runs the page loop or a single page, turning the
 * program's exit into a return value. type reads the script left to right, queuing plain
 * characters as bytes and bracketed names as keys or mouse clicks. run chains the steps a test
 * usually needs: headless start, the optional setup, the script, then the loop.
 */
#include "support/forms_support.h"

#include <stdexcept>

#include "platform/platform.h"
#include "screen/scr.h"
#include "shell/shell.h"
#include "support/headless.h"
#include "support/test_session.h"

namespace {
// A name in angle brackets with its key: either a plain character (ch) or, when ch is 0, an
// extended key given by its scan code.
struct named_key {
  std::string_view name;
  int ch;    // the character, or 0 for an extended key
  int scan;  // the scan code of an extended key
};
constexpr named_key named_keys[] = {
    {"Enter", 13, 0},       {"Esc", 27, 0},           {"BS", 8, 0},
    {"Tab", 9, 0},          {"Up", 0, scan_up},       {"Down", 0, scan_down},
    {"Left", 0, scan_left}, {"Right", 0, scan_right}, {"Home", 0, scan_home},
    {"End", 0, scan_end},   {"PgUp", 0, scan_pgup},   {"PgDn", 0, scan_pgdn},
    {"Ins", 0, scan_ins},   {"Del", 0, scan_del},     {"F1", 0, scan_f1},
    {"F2", 0, scan_f2},     {"F3", 0, scan_f3},       {"F5", 0, scan_f5},
};
}  // namespace

void type(std::string_view script) {
  while (!script.empty()) {
    // A '<' without a closing '>' or with an unknown name is typed as a plain '<' and the rest
    // follows byte by byte, so "a<b" queues 'a', '<', 'b'.
    if (script[0] == '<') {
      size_t close = script.find('>');
      if (close != std::string_view::npos) {
        std::string_view name = script.substr(1, close - 1);
        bool found = false;
        // "<#59>" queues key(59); "<#>" is too short to match and is typed literally.
        if (name.size() > 1 && name[0] == '#' &&
            name.find_first_not_of("0123456789", 1) ==
                std::string_view::npos) {  // <#n>: the extended key with scan code n
          key(std::stoi(std::string(name.substr(1))));
          found = true;
        }
        // A size above 3 asks for at least "@c,r", for example "@1,1"; "<@12,5>" clicks column 12
        // row 5.
        if (name.size() > 3 && name[0] == '@' && name.find(',') != std::string_view::npos) {
          // <@col,row>: a click of the mouse on that cell
          const size_t comma = name.find(',');
          headless_click(std::stoi(std::string(name.substr(1, comma - 1))),
                         std::stoi(std::string(name.substr(comma + 1))));
          found = true;
        }
        for (const named_key& k : named_keys) {
          if (k.name != name) continue;
          if (k.ch)
            keys(std::string(1, static_cast<char>(k.ch)));
          else
            key(k.scan);
          found = true;
        }
        if (found) {
          script.remove_prefix(close + 1);
          continue;
        }
      }
    }
    keys(script.substr(0, 1));
    script.remove_prefix(1);
  }
}

int run_loop() {
  try {
    // The exit status reaches this catch as program_ended, thrown by the exit hook that
    // headless_start installs.
    run_page_loop(ses);
  } catch (const program_ended& e) {
    return e.status;
  }
}

int run(std::string_view script, void (*setup)()) {
  headless_start(3);
  if (setup) setup();
  type(script);
  return run_loop();
}

std::string repeat(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

int run_page(fielddef* page, int16_t entry_mode) {
  try {
    return edit_page(ses, page, entry_mode);
  } catch (const program_ended& e) {
    // Only running out of scripted keys is absorbed here; any other exit is rethrown, so the
    // caller still sees it.
    if (e.status != keys_exhausted_status) throw;
    return keys_exhausted_status;
  }
}

std::string slot_str(slot_ref s) {
  // The copy outlives later changes to the slot, which a string_view into the record would not.
  return std::string(slot_text(s));
}
