#include "record/taxrec.h"

#include <algorithm>
#include <cstring>

constexpr slot_info slot_table_def[] = {
#define ORVEX_SLOT(name, off, sz, kind) {#name, slots::name, slot_kind::kind},
#include "record/taxrec_slots.inc"
#undef ORVEX_SLOT
};

// Proved at build time: slots are in record order, none overlaps the next, every slot lies
// inside the record and has room for at least one character and its NUL.
consteval bool slots_are_sound() {
  int end = 0;
  for (const slot_info& s : slot_table_def) {
    if (s.ref.offset < end || s.ref.size < 2) return false;
    end = s.ref.offset + s.ref.size;
  }
  return end <= taxrec_size;
}
static_assert(slots_are_sound(), "record slots overlap or leave the record");

// Amount slots hold 10 characters and the NUL; a box holds one character.
consteval bool kinds_fit_sizes() {
  for (const slot_info& s : slot_table_def) {
    if (s.kind == slot_kind::amount && s.ref.size != 11) return false;
    if (s.kind == slot_kind::box && s.ref.size < 2) return false;
  }
  return true;
}
static_assert(kinds_fit_sizes(), "an amount slot does not hold 10 characters and the NUL");

const slot_info* const slot_table = slot_table_def;
const int slot_count = sizeof(slot_table_def) / sizeof(slot_table_def[0]);

// A plain loop: slots are a few bytes long, and the computation reads hundreds of them per
// return, where a library call costs more than the search.
std::string_view bounded_text(const char* p, size_t cap) {
  size_t n = 0;
  while (n < cap && p[n] != '\0') ++n;
  return {p, n};
}

void slot_set(tax_return& r, slot_ref s, std::string_view text) {
  size_t n = std::min<size_t>(text.size(), s.size - 1u);
  char* p = slot_ptr(r, s);
  std::memcpy(p, text.data(), n);
  p[n] = '\0';
}
