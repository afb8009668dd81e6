// The PDF as a part of the program of its own (orvex_pdf.so), loaded the first time a PDF is
// asked for: a run that writes none loads neither it nor cairo, pango, glib or fontconfig.
#pragma once
#include <string>

#include "calc/return_session.h"
#include "platform/disk.h"
#include "print/return_pdf.h"

// What the part offers: return_pdf, save_return_pdf and pdf_release_fonts of return_pdf.h, and
// the texts kept from one PDF to the next, made and let go of by the part.
struct pdf_part_functions {
  unsigned size;  // sizeof(pdf_part_functions) where the part was built: a part of another
                  // build is refused
  std::string (*document)(return_session& ses, const pdf_options& options, pdf_layouts& texts);
  disk_result (*save)(return_session& ses, const char* return_path, const char* target,
                      const pdf_options& options, bool replace_existing, pdf_layouts* texts);
  pdf_layouts* (*new_texts)();
  void (*delete_texts)(pdf_layouts* texts);
  void (*release_fonts)();
};

// The part's entry, by this name.
#define ORVEX_PDF_PART_ENTRY "orvex_pdf_part"
extern "C" const pdf_part_functions* orvex_pdf_part();

// The part, loaded on first use; nullptr when it cannot be, with why on `error`.
const pdf_part_functions* pdf_part(std::string* error);
