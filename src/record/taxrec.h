// The return record: one 2915-byte block of NUL-terminated text slots at fixed offsets.
// A return file is this block byte for byte. Every slot is defined once, in taxrec_slots.inc.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int taxrec_size = 2915;

// Every slot by its place in the slot table (record order).
enum class slot_id : uint16_t {
#define ORVEX_SLOT(name, off, sz, kind) name,
#include "record/taxrec_slots.inc"
#undef ORVEX_SLOT
  count
};
constexpr int slot_id_count = static_cast<int>(slot_id::count);

// One slot of the record: where it starts, how many bytes it holds (text + NUL), and its place
// in the slot table (slot_id_count for a reference to no slot).
struct slot_ref {
  uint16_t offset;
  uint16_t size;
  uint16_t index = slot_id_count;
};

// The slot table, by name: slots::f1040_wages is {598, 11}.
namespace slots {
#define ORVEX_SLOT(name, off, sz, kind) \
  inline constexpr slot_ref name{off, sz, static_cast<uint16_t>(slot_id::name)};
#include "record/taxrec_slots.inc"
#undef ORVEX_SLOT
}  // namespace slots

// What a slot holds, and so how its field is checked (see taxrec_slots.inc).
enum class slot_kind : uint8_t { text, amount, box, number };

struct slot_info {
  const char* name;
  slot_ref ref;
  slot_kind kind;
};
// Every slot in record order (for checks and tests).
extern const slot_info* const slot_table;
extern const int slot_count;

// What is kept of a line the computation copies into (calc/copied_lines.h) beside the record:
// whether the user typed over it, and the text last copied into it. Known only while the
// program runs: it is not part of the return file.
struct copied_mark {
  bool typed;
  char carried[12];  // a slot without its NUL holds 11 characters
};
constexpr int copied_mark_count = 9;

// A return: the record (a return file is these bytes) and the copied-line marks beside it.
struct tax_return {
  uint8_t taxrec[taxrec_size];
  copied_mark copied[copied_mark_count];
};

// Pointer to the first byte of a slot.
inline char* slot_ptr(tax_return& r, slot_ref s) {
  return reinterpret_cast<char*>(r.taxrec + s.offset);
}
inline const char* slot_ptr(const tax_return& r, slot_ref s) {
  return reinterpret_cast<const char*>(r.taxrec + s.offset);
}
// The text at p, reading at most cap bytes (a bounded strlen for any fixed-size text).
std::string_view bounded_text(const char* p, size_t cap);
// The text of a slot: up to its first NUL or the end of the slot, whichever comes first.
inline std::string_view slot_text(const tax_return& r, slot_ref s) {
  return bounded_text(slot_ptr(r, s), s.size);
}
// Writes a text into a slot, cut to size - 1 characters, NUL inside the slot.
void slot_set(tax_return& r, slot_ref s, std::string_view text);
