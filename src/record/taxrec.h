// The return record: one 2915-byte block of NUL-terminated text slots at fixed offsets.
// A return file is this block byte for byte. Every slot is defined once, in taxrec_slots.inc.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int taxrec_size = 2915;

// One slot of the record: where it starts and how many bytes it holds (text + NUL).
struct slot_ref {
  uint16_t offset;
  uint16_t size;
};

// The slot table, by name: slots::f1040_wages is {598, 11}.
namespace slots {
#define ORVEX_SLOT(name, off, sz, kind) inline constexpr slot_ref name{off, sz};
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

// Program-wide data that is not part of any screen: the record itself and the name of the
// return file last loaded or saved (shown after "FILE:", never saved in the record).
struct record_state {
  uint8_t taxrec[taxrec_size];
  char cur_file_name[13];
};
extern record_state rec;

// Pointer to the first byte of a slot.
inline char* slot_ptr(slot_ref s) {
  return reinterpret_cast<char*>(rec.taxrec + s.offset);
}

// The text of a slot: up to its first NUL or the end of the slot, whichever comes first.
std::string_view slot_text(slot_ref s);
// Writes a text into a slot, cut to size - 1 characters, NUL inside the slot.
void slot_set(slot_ref s, std::string_view text);
// The text at p, reading at most cap bytes (a bounded strlen for any fixed-size text).
std::string_view bounded_text(const char* p, size_t cap);

// Zeroes the record and the current file name (program start; tests).
void record_reset();
