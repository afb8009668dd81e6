/*
 * Walks the line once with a read pointer p and a write pointer stop that never runs ahead of p,
 * so copying a quoted field down over its doubled quotes cannot overwrite text not yet read.
 */
#include "cli/csv.h"

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

int csv_split(std::string& line, std::vector<std::string_view>& fields) {
  fields.clear();
  char* p = line.data();
  char* const end = p + line.size();
  for (;;) {
    const int number = static_cast<int>(fields.size()) + 1;
    while (p < end && is_blank(*p)) ++p;
    char* start = p;
    char* stop = p;
    if (p < end && *p == '"') {
      // Quoted: the text is copied down over the doubled quotes as it is read.
      start = stop = ++p;
      for (;;) {
        if (p == end) return number;  // no closing quote
        if (*p == '"') {
          if (p + 1 < end && p[1] == '"') {
            *stop++ = '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        *stop++ = *p++;
      }
      while (p < end && is_blank(*p)) ++p;
      if (p < end && *p != ',') return number;
    } else {
      while (p < end && *p != ',') {
        if (*p == '"') return number;
        ++p;
      }
      stop = p;
      while (stop > start && is_blank(stop[-1])) --stop;
    }
    fields.emplace_back(start, static_cast<size_t>(stop - start));
    // Only reaching the end of the line answers success: a trailing comma loops once more and adds
    // an empty last field, and an empty line gives one empty field.
    if (p == end) return 0;
    ++p;  // the comma
  }
}
