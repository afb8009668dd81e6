// Program start-up: the command-line screen options and the start screen.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "forms/session.h"

// What the screen options ask for. A value of 0 leaves the detected setting.
struct start_options {
  int segment = 0;       // S: screen buffer segment (accepted, no effect here)
  int offset = 0;        // O: screen buffer offset (accepted, no effect here)
  int rows = 0;          // R
  int cols = 0;          // C
  bool mono = false;     // B: video mode 2
  bool no_snow = false;  // N: never wait for retrace
};

// The number an option carries: up to four characters from its third on, leading blanks and a
// sign allowed, read up to the first non-digit. 0 when there are no digits.
int option_value(const char* arg);
// Reads every argument after the program name; a later one overrides an earlier one.
start_options parse_start_options(int argc, char** argv);
// The error line for a screen size the terminal layer cannot hold, or "" when it fits.
std::string screen_size_error(int rows, int cols);
// Applies the options to the started screen (after scr_init and scr_query_shadow).
void apply_start_options(const start_options& opts);
// The screen start-up in its order: detect, shadow buffer, the options, the base window.
void prepare_screen(const start_options& opts);
// Shows the start screen, waits for one key and closes it again.
void show_start_screen();
