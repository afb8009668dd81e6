// The entry of the PDF part (orvex_pdf.so): the drawing of return_pdf.cpp behind the functions
// the rest of the program calls through pdf_part.
#include "print/pdf_part.h"

namespace {

const pdf_part_functions functions{
    .size = sizeof(pdf_part_functions),
    .document = [](return_session& ses, const pdf_options& options,
                   pdf_layouts& texts) { return return_pdf(ses, options, texts); },
    .save = save_return_pdf,
    .new_texts = []() { return new pdf_layouts; },
    .delete_texts = [](pdf_layouts* texts) { delete texts; },
    .release_fonts = pdf_release_fonts,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const pdf_part_functions* orvex_pdf_part() {
  return &functions;
}
