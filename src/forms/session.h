// A session of the screens: the return's session (the return, its figures, the credit in force,
// the file name and whether it is saved) and beside it the state of the form engine, which only
// the screens keep. The program shell owns it and hands it down to every screen, the report and
// the file commands.
#pragma once
#include <cstdint>

#include "calc/return_session.h"
#include "layouts/page_table.h"

// State of the form engine; the texts its page tables show (form_marks) among it.
struct forms_state : form_marks {
  int16_t current_field;          // field the page editor is on
  int16_t resume_field;           // where editing resumes in entry mode 1
  int16_t schedule_resume_field;  // where editing resumes in entry mode 2
  int16_t current_page;           // 1040 page, 0..6
  // Line 13 as it stood when the 28% capital gain worksheet was last opened: it is offered
  // again before the report only once line 13 has changed.
  char cg_offered_line13[11];
  // The box the cursor is to go to next, on whatever form it stands (the first box of a yes/no
  // pair that is marked both ways), or nullptr.
  const char* pending_box;
  // The key that left the field whose check asked for a worksheet: once the worksheet closes,
  // the key is carried out from that field.
  int16_t worksheet_leaving_key;
  // What boxes held before their last change, for Alt+U: one entry a box, given back once; when
  // every entry is taken, the one changed longest ago is given up.
  struct box_change {
    const char* box;  // the box's text, or nullptr for a free entry
    uint32_t when;    // the change's place in the order of changes
    char before[64];
  } changes[16];
  uint32_t change_count;
};

struct session : return_session {
  forms_state forms;
};

// The text t names in the session, the form engine's own texts included.
inline char* field_text(session& ses, const text_ref& t) {
  return session_text(ses, t, &ses.forms);
}
// The text a value box shows and edits in the session, within the bytes it owns.
inline std::string_view box_text(session& ses, const fielddef& f) {
  return box_text(ses, f, &ses.forms);
}
