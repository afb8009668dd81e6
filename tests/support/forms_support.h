// Helpers for driving the form engine and the page loop headless.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "record/taxrec.h"

// Queues a key script: characters as typed, and named keys in angle brackets:
// <Enter> <Esc> <BS> <Tab> <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn> <Ins> <Del>
// <F1> <F2> <F5>, and <#n> for the extended key with scan code n.
void type(std::string_view script);

// Runs the page loop until the program ends; answers its exit status (keys_exhausted_status when
// the scripted keys ran out).
int run_loop();
// Runs edit_page; answers its result code, or keys_exhausted_status when the keys ran out.
int run_page(fielddef* page, int16_t entry_mode);

std::string slot_str(slot_ref s);
