// The session the tests drive, as the program's shell hands one down to the screens, with
// shorthands for its parts and the slot functions on its return.
#pragma once
#include <string_view>

#include "forms/session.h"
#include "support/test_session.h"

session& test_session();

inline session& ses = test_session();
inline record_state& rec = ses.rec;
inline calc_state& calc = ses.calc;
inline other_forms_state& other_forms = ses.other_forms;
inline forms_state& forms = ses.forms;
inline eic_law& eic_rules = ses.eic_rules;

inline char* slot_ptr(slot_ref s) {
  return slot_ptr(ses.rec, s);
}
inline std::string_view slot_text(slot_ref s) {
  return slot_text(ses.rec, s);
}
inline void slot_set(slot_ref s, std::string_view text) {
  slot_set(ses.rec, s, text);
}
