// The start-up check of the terminal type refuses a damaged compiled description before the
// terminal library reads it (the library trusts its sizes and reads past its buffers). The
// descriptions are built byte by byte here; the sanitizer build runs the same cases.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/terminal.h"
#include "support/files_support.h"

namespace {

void put_short(std::vector<uint8_t>& b, size_t at, int value) {
  b[at] = static_cast<uint8_t>(value & 0xFF);
  b[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
void add_short(std::vector<uint8_t>& b, int value) {
  b.resize(b.size() + 2);
  put_short(b, b.size() - 2, value);
}
int short_at(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

// A small description of a terminal that can place the cursor: two booleans, the numbers up to
// colours and pairs, the strings up to cup, and one user-defined boolean (AX) and string (Ss).
// Where its parts start, for the cases that damage them.
struct terminfo_fixture {
  bool numbers_32_bits = true;
  bool user_defined = true;
  size_t numbers_at = 0, offsets_at = 0, table_at = 0, table_size = 0;
  size_t ext_header_at = 0, ext_offsets_at = 0, ext_table_at = 0;

  std::vector<uint8_t> bytes() {
    const std::string names = "orvex-test|a terminal for tests";
    const std::vector<int> numbers = {80, 8, 24, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 8, 64};
    // cbt bel cr csr tbc clear el ed hpa cmdch cup
    const std::string strings[] = {"\a", "\r", "\x1b[H\x1b[2J", "\x1b[%i%p1%d;%p2%dH"};
    const int string_at[11] = {-1, 0, 1, -1, -1, 2, -1, -1, -2, -1, 3};
    std::vector<uint8_t> b;
    add_short(b, numbers_32_bits ? 01036 : 0432);
    add_short(b, static_cast<int>(names.size() + 1));
    add_short(b, 2);
    add_short(b, static_cast<int>(numbers.size()));
    add_short(b, 11);
    add_short(b, 0);  // the string table's size, below
    b.insert(b.end(), names.begin(), names.end());
    b.push_back(0);
    b.push_back(1);  // bw
    b.push_back(1);  // am
    if (b.size() % 2 != 0) b.push_back(0);
    numbers_at = b.size();
    for (int n : numbers) {
      add_short(b, n);
      if (numbers_32_bits) add_short(b, n < 0 ? -1 : 0);
    }
    std::string table;
    std::vector<int> offsets;
    for (const std::string& s : strings) {
      offsets.push_back(static_cast<int>(table.size()));
      table += s;
      table += '\0';
    }
    offsets_at = b.size();
    for (int i : string_at) add_short(b, i < 0 ? i : offsets[static_cast<size_t>(i)]);
    table_at = b.size();
    table_size = table.size();
    put_short(b, 10, static_cast<int>(table.size()));
    b.insert(b.end(), table.begin(), table.end());
    if (!user_defined) return b;
    if (b.size() % 2 != 0) b.push_back(0);
    // One boolean, no numbers, one string; three names.
    const std::string ext_table = std::string("\x1b[%p1%d q") + '\0' + "AX" + '\0' + "Ss" + '\0';
    ext_header_at = b.size();
    for (int v : {1, 0, 1, 3, static_cast<int>(ext_table.size())}) add_short(b, v);
    b.push_back(1);  // AX
    b.push_back(0);  // to an even boundary
    ext_offsets_at = b.size();
    for (int v : {0, 0, 3}) add_short(b, v);  // Ss's value; the names AX and Ss
    ext_table_at = b.size();
    b.insert(b.end(), ext_table.begin(), ext_table.end());
    return b;
  }
};

std::vector<uint8_t> system_entry(const char* type) {
  unsetenv("TERMINFO");
  unsetenv("TERMINFO_DIRS");
  const std::string path = terminfo_entry_path(type);
  return path.empty() ? std::vector<uint8_t>{} : get_file(path);
}

// The type as the terminal library is asked about it, with its description in a TERMINFO
// folder of its own.
int check_in_terminfo(const temp_cwd& dir, const std::vector<uint8_t>& entry) {
  mkdir("ti", 0755);
  mkdir("ti/o", 0755);
  put_file("ti/o/orvex-test", entry);
  setenv("TERMINFO", (dir.path() + "/ti").c_str(), 1);
  std::string damaged;
  const int result = term_type_check("orvex-test", &damaged);
  unsetenv("TERMINFO");
  if (result == 3) {
    EXPECT_EQ(damaged, dir.path() + "/ti/o/orvex-test");
  }
  return result;
}

TEST(TerminfoCheck, SoundDescriptionsAreHandedToTheLibrary) {
  temp_cwd dir;
  terminfo_fixture f;
  EXPECT_TRUE(terminfo_entry_sound(f.bytes().data(), f.bytes().size()));
  EXPECT_EQ(check_in_terminfo(dir, f.bytes()), 0);
  f.numbers_32_bits = false;
  EXPECT_TRUE(terminfo_entry_sound(f.bytes().data(), f.bytes().size()));
  EXPECT_EQ(check_in_terminfo(dir, f.bytes()), 0);
  f.user_defined = false;
  EXPECT_TRUE(terminfo_entry_sound(f.bytes().data(), f.bytes().size()));
  EXPECT_EQ(check_in_terminfo(dir, f.bytes()), 0);
  // The system's own descriptions, as the tic compiler wrote them.
  for (const char* type : {"xterm-256color", "xterm", "screen", "vt100"}) {
    const std::vector<uint8_t> entry = system_entry(type);
    ASSERT_FALSE(entry.empty()) << type << " is not installed";
    EXPECT_TRUE(terminfo_entry_sound(entry.data(), entry.size())) << type;
  }
}

TEST(TerminfoCheck, DamagedDescriptionsAreRefusedBeforeTheLibraryReadsThem) {
  terminfo_fixture layout;
  const std::vector<uint8_t> sound = layout.bytes();
  const size_t end = sound.size();
  const struct {
    const char* damage;
    std::function<void(std::vector<uint8_t>&)> apply;
  } cases[] = {
      {"empty file", [](auto& b) { b.clear(); }},
      {"wrong magic number", [](auto& b) { put_short(b, 0, 0433); }},
      {"negative count of booleans", [](auto& b) { put_short(b, 4, -5); }},
      {"more booleans than the format has", [](auto& b) { put_short(b, 4, 45); }},
      {"more strings than the format has", [](auto& b) { put_short(b, 8, 415); }},
      {"names without their end", [](auto& b) { b[12 + 31] = 'x'; }},
      {"string table larger than the file", [](auto& b) { put_short(b, 10, 2000); }},
      {"a string offset past its table",
       [&](auto& b) { put_short(b, layout.offsets_at + 20, static_cast<int>(layout.table_size)); }},
      {"a string offset below -2", [&](auto& b) { put_short(b, layout.offsets_at + 20, -3); }},
      {"the last string not ended in its table",
       [&](auto& b) { b[layout.table_at + layout.table_size - 1] = 'x'; }},
      {"a number no terminal has (colours)",
       [&](auto& b) { put_short(b, layout.numbers_at + 13 * 4 + 2, 0x3fff); }},
      {"a number below -2",
       [&](auto& b) {
         put_short(b, layout.numbers_at, -7);
         put_short(b, layout.numbers_at + 2, -1);
       }},
      {"user-defined counts larger than the file",
       [&](auto& b) { put_short(b, layout.ext_header_at + 4, 3000); }},
      {"a negative user-defined count", [&](auto& b) { put_short(b, layout.ext_header_at, -1); }},
      {"the user-defined string table not ended", [&](auto& b) { b[end - 1] = 'x'; }},
      {"a user-defined string offset past its table",
       [&](auto& b) { put_short(b, layout.ext_offsets_at, 40); }},
      {"a user-defined capability without a name",
       [&](auto& b) { put_short(b, layout.ext_offsets_at + 2, -1); }},
      {"a user-defined name past the table",
       [&](auto& b) { put_short(b, layout.ext_offsets_at + 4, 6); }},
      {"cut in the header", [](auto& b) { b.resize(7); }},
      {"cut in the names", [](auto& b) { b.resize(20); }},
      {"cut in the numbers", [&](auto& b) { b.resize(layout.numbers_at + 9); }},
      {"cut in the string table", [&](auto& b) { b.resize(layout.table_at + 5); }},
      {"cut in the user-defined part", [&](auto& b) { b.resize(end - 2); }},
      {"longer than any description", [](auto& b) { b.resize(40000); }},
  };
  ASSERT_EQ(short_at(sound, layout.offsets_at + 20), 12) << "cup's offset";
  temp_cwd dir;
  for (const auto& c : cases) {
    std::vector<uint8_t> damaged = sound;
    c.apply(damaged);
    EXPECT_FALSE(terminfo_entry_sound(damaged.data(), damaged.size())) << c.damage;
    EXPECT_EQ(check_in_terminfo(dir, damaged), 3) << c.damage;
  }
}

// The description looked at is the one the library would read: TERMINFO first, then
// TERMINFO_DIRS in order (an empty element standing for the system's folders).
TEST(TerminfoCheck, TheDescriptionLookedAtIsTheOneTheLibraryReads) {
  temp_cwd dir;
  for (const char* sub : {"a", "a/o", "b", "b/o", "c", "c/6f"}) mkdir(sub, 0755);
  terminfo_fixture f;
  put_file("b/o/orvex-test", f.bytes());
  put_file("c/6f/orvex-test", f.bytes());
  const std::string a = dir.path() + "/a", b = dir.path() + "/b", c = dir.path() + "/c";
  unsetenv("TERMINFO");
  setenv("TERMINFO_DIRS", (a + "::" + b).c_str(), 1);
  EXPECT_EQ(terminfo_entry_path("orvex-test"), b + "/o/orvex-test");
  put_file("a/o/orvex-test", f.bytes());
  EXPECT_EQ(terminfo_entry_path("orvex-test"), a + "/o/orvex-test");
  setenv("TERMINFO", c.c_str(), 1);
  EXPECT_EQ(terminfo_entry_path("orvex-test"), c + "/6f/orvex-test");
  EXPECT_EQ(terminfo_entry_path("../orvex-test"), "");
  unsetenv("TERMINFO");
  unsetenv("TERMINFO_DIRS");
  EXPECT_EQ(terminfo_entry_path("orvex-test-nowhere"), "");
}

}  // namespace
