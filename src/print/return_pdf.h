// The return on paper: the 1040 on the two pages of the 1992 form, each schedule and form that
// holds anything, the worksheets, and the tax report's figures last, drawn as a PDF with cairo
// and laid out with pango. The 1040 and Schedules A, B and SE follow the 1992 paper forms'
// tables (layouts/); the other forms and the worksheets follow their screens' page tables,
// without the screens' instructions. Entries come from the record and the figures from the
// computation, so the paper says what the screens say. Nothing here draws on the screen.
#pragma once
#include <cstdint>
#include <string>

#include "calc/return_session.h"
#include "platform/disk.h"

enum class paper_size : uint8_t { letter, a4 };

struct pdf_options {
  paper_size paper = paper_size::letter;
  // The document's creation date, "YYYY-MM-DDThh:mm:ss" (UTC); see pdf_creation_date.
  std::string creation_date;
};

// The creation date a PDF carries: the time SOURCE_DATE_EPOCH gives (seconds since 1970, as
// reproducible builds set it) when it is a number, otherwise a fixed date, so that the same
// return always gives the same bytes.
std::string pdf_creation_date(const char* source_date_epoch);
// The fixed creation date: the day 1992 returns were due.
inline constexpr const char* pdf_fixed_date = "1993-04-15T00:00:00";

// Texts laid out for PDFs, kept from one PDF to the next so that each text is laid out once per
// font face and size: one for a run of many PDFs. Let go of it before pdf_release_fonts.
class pdf_layouts {
 public:
  pdf_layouts();
  ~pdf_layouts();
  pdf_layouts(const pdf_layouts&) = delete;
  pdf_layouts& operator=(const pdf_layouts&) = delete;
  struct impl;

 private:
  impl* p;
  friend std::string return_pdf(return_session& ses, const pdf_options& options,
                                pdf_layouts& texts);
};

// The return in the record as a whole PDF document. The return must be up to date
// (update_return); the IRA worksheet's maxima are worked out here when the worksheet holds
// anything. Empty when cairo could not make the document.
std::string return_pdf(return_session& ses, const pdf_options& options, pdf_layouts& texts);
std::string return_pdf(return_session& ses, const pdf_options& options);

// Frees the font tables that drawing keeps for the next PDF (fontconfig's, pango's and
// cairo's), so that a program that has drawn its last PDF ends holding none of them; a later
// PDF loads them again.
void pdf_release_fonts();

// Writes the return's PDF as the whole content of target, through the atomic save of the disk
// layer: nothing is left under the name unless the document is complete. return_path is the
// return's file ("" for a return not saved yet): a target disk_check_print_target refuses is not
// written (disk_refused), and a link under the name is never followed, not even one put there
// after that check. A regular file under the name is replaced only with `replace_existing`
// (else disk_taken). disk_failed also answers a document cairo could not make. `texts`, when
// given, keeps the texts laid out for the next PDF.
disk_result save_return_pdf(return_session& ses, const char* return_path, const char* target,
                            const pdf_options& options, bool replace_existing = true,
                            pdf_layouts* texts = nullptr);
