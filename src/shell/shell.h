// Program start-up, start screen, page loop and exit.
#pragma once
#include <vector>

#include "forms/session.h"

// Runs the program with its command-line arguments; answers the exit status when it cannot start.
int program_main(int argc, char** argv);
// The ring of seven 1040 pages; never returns (the program ends from the exit screen).
[[noreturn]] void run_page_loop(session& ses);

struct form_def;
// Every form the program shows: the 1040, then each schedule and worksheet.
std::vector<const form_def*> every_form();
