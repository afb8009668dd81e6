// Helpers for driving the form engine and the page loop headless.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "shell/taxrec.h"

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
// An amount as the field checks store it: right-justified to 10 characters.
std::string rjust10(std::string_view s);

// The text of a notice window: row `row` of the screen from column `col`, `len` characters.
std::string at(int col, int row, int len);
