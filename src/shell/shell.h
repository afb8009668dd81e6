// Program start-up, start screen, page loop and exit.
#pragma once

// Runs the program with its command-line arguments; answers the exit status when it cannot start.
int program_main(int argc, char** argv);
// The ring of seven 1040 pages; never returns (the program ends from the exit screen).
[[noreturn]] void run_page_loop();
