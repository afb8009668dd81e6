// Whether a terminal type can carry the screen, asked of the terminal database alone so that a
// refusal leaves nothing behind (the full start-up allocates more than it frees on failure).
//
// The compiled description the terminal library would read is looked at first: the library
// trusts the sizes and offsets written in it, and a damaged one (a user's own TERMINFO
// directory, say) makes it read past what it allocated. A description whose sections do not fit
// the file, whose offsets point outside its string tables or whose strings are not ended inside
// them is refused before the library sees it.
#include <curses.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/terminal.h"

namespace {

// The largest compiled description the library reads.
constexpr size_t terminfo_max_size = 32768;
constexpr int legacy_magic = 0432;     // numbers stored in 16 bits
constexpr int extended_magic = 01036;  // numbers stored in 32 bits
// The largest number a description holds: the colours of a direct-colour terminal. The library
// sizes its colour tables from the numbers, and larger ones overflow its arithmetic.
constexpr int64_t terminfo_max_number = 0x1000000;

// A little-endian signed 16-bit value, as every count and offset of the format is stored.
int short_at(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

// A string table and the offsets into it, each absent (-1), cancelled (-2), or the start of a
// string that ends inside the table. Adds the bytes of the strings present (with their ends) to
// used, when given.
bool offsets_sound(const uint8_t* offsets, int count, const uint8_t* table, int table_size,
                   bool absent_allowed, int* used = nullptr) {
  for (int i = 0; i < count; ++i) {
    const int at = short_at(offsets + 2 * i);
    if (absent_allowed && (at == -1 || at == -2)) continue;
    if (at < 0 || at >= table_size) return false;
    const void* end = std::memchr(table + at, 0, static_cast<size_t>(table_size - at));
    if (end == nullptr) return false;
    if (used != nullptr)
      *used += static_cast<int>(static_cast<const uint8_t*>(end) - (table + at)) + 1;
  }
  return true;
}

// Numbers: absent (-1), cancelled (-2), or from 0 to the largest a description holds.
bool numbers_sound(const uint8_t* numbers, int count, size_t number_size) {
  for (int i = 0; i < count; ++i) {
    const uint8_t* p = numbers + number_size * static_cast<size_t>(i);
    const int64_t value =
        number_size == 2 ? short_at(p)
                         : static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (p[1] << 8) |
                                                (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    if (value < -2 || value > terminfo_max_number) return false;
  }
  return true;
}

// Reads the part of a description at pos: `size` bytes that must be there; answers nullptr
// (and leaves pos) when the file ends first.
const uint8_t* take(const uint8_t* bytes, size_t file_size, size_t& pos, size_t size) {
  if (size > file_size - pos) return nullptr;
  const uint8_t* part = bytes + pos;
  pos += size;
  return part;
}

}  // namespace

bool terminfo_entry_sound(const uint8_t* bytes, size_t size) {
  if (size < 12 || size > terminfo_max_size) return false;
  const int magic = short_at(bytes);
  if (magic != legacy_magic && magic != extended_magic) return false;
  const size_t number_size = magic == extended_magic ? 4 : 2;
  const int name_size = short_at(bytes + 2);
  const int bool_count = short_at(bytes + 4);
  const int num_count = short_at(bytes + 6);
  const int str_count = short_at(bytes + 8);
  const int str_size = short_at(bytes + 10);
  if (name_size <= 0 || bool_count < 0 || num_count < 0 || str_count < 0 || str_size < 0 ||
      bool_count > BOOLCOUNT || num_count > NUMCOUNT || str_count > STRCOUNT)
    return false;

  size_t pos = 12;
  const uint8_t* names = take(bytes, size, pos, static_cast<size_t>(name_size));
  if (names == nullptr || std::memchr(names, 0, static_cast<size_t>(name_size)) == nullptr)
    return false;
  if (take(bytes, size, pos, static_cast<size_t>(bool_count)) == nullptr) return false;
  if (pos % 2 != 0 && take(bytes, size, pos, 1) == nullptr) return false;
  const uint8_t* numbers = take(bytes, size, pos, number_size * static_cast<size_t>(num_count));
  if (numbers == nullptr || !numbers_sound(numbers, num_count, number_size)) return false;
  const uint8_t* offsets = take(bytes, size, pos, 2 * static_cast<size_t>(str_count));
  const uint8_t* table = take(bytes, size, pos, static_cast<size_t>(str_size));
  if (offsets == nullptr || table == nullptr ||
      !offsets_sound(offsets, str_count, table, str_size, true))
    return false;

  // The user-defined capabilities, when the file goes on: five counts, then their booleans,
  // numbers, the offsets of their strings and then of all their names, and their string table.
  // Fewer than five counts' worth of bytes are not read by the library.
  if (pos % 2 != 0 && pos < size) ++pos;
  if (size - pos < 10) return true;
  const uint8_t* header = take(bytes, size, pos, 10);
  const int ext_bools = short_at(header);
  const int ext_nums = short_at(header + 2);
  const int ext_strs = short_at(header + 4);
  const int ext_items = short_at(header + 6);
  const int ext_table_size = short_at(header + 8);
  if (ext_bools < 0 || ext_nums < 0 || ext_strs < 0 || ext_items < 0 || ext_table_size < 0)
    return false;
  const int ext_names = ext_bools + ext_nums + ext_strs;
  if (take(bytes, size, pos, static_cast<size_t>(ext_bools)) == nullptr) return false;
  if (ext_bools % 2 != 0 && take(bytes, size, pos, 1) == nullptr) return false;
  const uint8_t* ext_numbers = take(bytes, size, pos, number_size * static_cast<size_t>(ext_nums));
  if (ext_numbers == nullptr || !numbers_sound(ext_numbers, ext_nums, number_size)) return false;
  const uint8_t* ext_offsets =
      take(bytes, size, pos, 2 * static_cast<size_t>(ext_strs + ext_names));
  const uint8_t* ext_table = take(bytes, size, pos, static_cast<size_t>(ext_table_size));
  if (ext_offsets == nullptr || ext_table == nullptr) return false;
  // The names follow the strings present in the table; every capability has one.
  int strings_used = 0;
  if (!offsets_sound(ext_offsets, ext_strs, ext_table, ext_table_size, true, &strings_used))
    return false;
  return offsets_sound(ext_offsets + 2 * ext_strs, ext_names, ext_table + strings_used,
                       ext_table_size - strings_used, false);
}

std::string terminfo_entry_path(const char* type) {
  // A type that names a path is refused by the library without reading anything.
  if (type == nullptr || *type == '\0' || std::strchr(type, '/') != nullptr ||
      std::strcmp(type, ".") == 0 || std::strcmp(type, "..") == 0)
    return "";
  // The library's search order: TERMINFO, ~/.terminfo, each of TERMINFO_DIRS (an empty one
  // standing for the system's folders), then the system's folders.
  const std::vector<std::string> system_dirs = {"/etc/terminfo", "/lib/terminfo",
                                                "/usr/share/terminfo"};
  std::vector<std::string> dirs;
  if (const char* v = std::getenv("TERMINFO"); v != nullptr && *v != '\0') dirs.emplace_back(v);
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    dirs.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS"); list != nullptr && *list != '\0') {
    std::string all = list;
    for (size_t start = 0;;) {
      const size_t colon = all.find(':', start);
      const std::string dir = all.substr(start, colon == std::string::npos ? colon : colon - start);
      if (dir.empty())
        dirs.insert(dirs.end(), system_dirs.begin(), system_dirs.end());
      else
        dirs.push_back(dir);
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  dirs.insert(dirs.end(), system_dirs.begin(), system_dirs.end());
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(type[0]));
  for (const std::string& dir : dirs) {
    for (const std::string& leaf : {std::string(1, type[0]), std::string(hex)}) {
      const std::string path = dir + "/" + leaf + "/" + type;
      struct stat st {};
      if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), R_OK) == 0)
        return path;
    }
  }
  return "";
}

int term_type_check(const char* type, std::string* damaged_path) {
  if (const std::string path = terminfo_entry_path(type); !path.empty()) {
    std::vector<uint8_t> bytes(terminfo_max_size + 1);
    size_t got = 0;
    bool read_whole = false;
    if (int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
      for (;;) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || (got += static_cast<size_t>(n)) == bytes.size()) {
          read_whole = n == 0;
          break;
        }
      }
      close(fd);
    }
    if (!read_whole || !terminfo_entry_sound(bytes.data(), got)) {
      if (damaged_path != nullptr) *damaged_path = path;
      return 3;
    }
  }
  int err = 0;
  if (setupterm(type, STDOUT_FILENO, &err) != OK) return 1;
  const char* cup = tigetstr("cup");
  bool can_place_cursor = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return can_place_cursor ? 0 : 2;
}
