/*
 * Finds the PDF part's entry through program_part_entry, calls it for its table of functions, and
 * gives that table back only if it comes from this build.
 */
#include "print/pdf_part.h"

#include "platform/program_part.h"

const pdf_part_functions* pdf_part(std::string* error) {
  using entry_fn = const pdf_part_functions* (*)();
  auto entry =
      reinterpret_cast<entry_fn>(program_part_entry("orvex_pdf.so", ORVEX_PDF_PART_ENTRY, error));
  if (entry == nullptr) return nullptr;
  const pdf_part_functions* part = entry();
  // A table whose size differs from this build's struct would call through the wrong slots, so it
  // is refused like a null table.
  if (part == nullptr || part->size != sizeof(pdf_part_functions)) {
    if (error != nullptr) *error = "orvex_pdf.so belongs to another build of orvex";
    return nullptr;
  }
  return part;
}
