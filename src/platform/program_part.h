// Parts of the program kept in shared objects of their own and loaded only when a run needs
// them (the screens with the terminal library, the PDF with its drawing libraries), so that a
// command-line run loads neither. A part is looked for beside the program itself (the build
// tree), then where the installation puts it relative to the program.
#pragma once
#include <string>

// The entry `symbol` of the part in file `name` ("orvex_pdf.so"), loaded on first use and kept
// for the program's life; nullptr when the part is not found or has no such entry, with why on
// `error`.
void* program_part_entry(const char* name, const char* symbol, std::string* error);
