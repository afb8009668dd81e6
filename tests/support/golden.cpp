/*
 * Checks the headless screen against a golden pair of files: the rows of text and a letter map
 * that the caller's function turns into attributes. Every cell is compared, the first five
 * differences are reported, and any difference also writes the shown screen to base + ".actual".
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "support/headless.h"

namespace {

// A missing file gives an empty vector, which the size checks in expect_golden_screen then report.
std::vector<std::string> read_lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Always 25 rows of 80 cells: the text rows, a blank line, then one two-digit hex attribute per
// cell, so a row is 160 characters.
void write_actual(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  for (int r = 1; r <= 25; ++r) out << screen_row(r) << '\n';
  out << '\n';
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", cell_attr(c, r));
      out << hex;
    }
    out << '\n';
  }
}

}  // namespace

void expect_golden_screen(const std::string& base, const golden_attr_fn& attr_of) {
  const std::vector<std::string> text = read_lines(base + ".txt");
  const std::vector<std::string> map = read_lines(base + ".map");
  ASSERT_EQ(text.size(), 25u) << base << ".txt";
  ASSERT_EQ(map.size(), 25u) << base << ".map";
  int wrong = 0;
  for (int r = 1; r <= 25; ++r) {
    // wrong counts every difference, but only the first five raise their own failure; with 12
    // differences, five are named and the summary says 12.
    if (screen_row(r) != text[r - 1] && ++wrong <= 5)
      ADD_FAILURE() << "row " << r << "\n  is:   [" << screen_row(r) << "]\n  want: ["
                    << text[r - 1] << "]";
    for (int c = 1; c <= 80; ++c) {
      const uint8_t want = attr_of(map[r - 1][c - 1]);
      if (cell_attr(c, r) != want && ++wrong <= 5)
        ADD_FAILURE() << "attribute at column " << c << " row " << r << ": " << int(cell_attr(c, r))
                      << " instead of " << int(want);
    }
  }
  if (wrong > 0) {
    write_actual(base + ".actual");
    ADD_FAILURE() << wrong << " difference(s); the screen as shown is in " << base << ".actual";
  }
}

uint8_t golden_map_attr(char map_letter, int mode, golden_palette colours) {
  // In modes other than 3 the palette is ignored: V and s become reverse video 0x70, and every
  // other letter normal 0x07.
  if (mode != 3) return map_letter == 'V' || map_letter == 's' ? 0x70 : 0x07;
  switch (map_letter) {
    case 'L':
      return colours.label;
    case 'D':
      return colours.display_label;
    case 'V':
      return 0x70;
    case 'S':
      return 0x03;
    case 's':
      return 0x02;
    default:
      return 0x07;
  }
}
