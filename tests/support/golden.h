// Golden screens: a file NAME.txt holds the 25 rows of characters a page must show and NAME.map
// one letter per cell naming what the cell is (label, value box, status row, background). A
// mismatch writes the screen as it is to NAME.actual beside them: its characters, then its
// attributes in hexadecimal, so the difference can be read at a glance.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The attribute a map letter stands for.
using golden_attr_fn = std::function<uint8_t(char map_letter)>;

// The attributes the map letters of a form page stand for: B background, L label, D label of a
// display-only line, V value box, S status row label, s status row value. In the monochrome
// modes value boxes and the status values are reverse video and the rest normal.
struct golden_palette {
  uint8_t label;
  uint8_t display_label;
};
uint8_t golden_map_attr(char map_letter, int mode, golden_palette colours);

// Compares the whole screen with the golden pair at base (a path without extension); adds a
// failure naming the first differences and writes base + ".actual" when they differ.
void expect_golden_screen(const std::string& base, const golden_attr_fn& attr_of);
