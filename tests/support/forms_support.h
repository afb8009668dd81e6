// Helpers for driving the form engine and the page loop headless.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "record/taxrec.h"
#include "support/test_session.h"

// Queues a key script: characters as typed, and named keys in angle brackets:
// <Enter> <Esc> <BS> <Tab> <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn> <Ins> <Del>
// <F1> <F2> <F3> <F5>, <#n> for the extended key with scan code n, and <@col,row> for a click
// of the mouse on that cell (columns and rows from 1).
void type(std::string_view script);

// Runs the page loop until the program ends; answers its exit status (keys_exhausted_status when
// the scripted keys ran out).
int run_loop();
// A user's session from the start: the program's screen headless in mode 3, then `setup` (when
// given) to prepare the record, then the page loop on the key script; answers the exit status.
int run(std::string_view script, void (*setup)() = nullptr);
// The script s n times over, as in repeat("<Enter>", 8).
std::string repeat(std::string_view s, int n);
// Runs edit_page; answers its result code, or keys_exhausted_status when the keys ran out.
int run_page(fielddef* page, int16_t entry_mode);

std::string slot_str(slot_ref s);
