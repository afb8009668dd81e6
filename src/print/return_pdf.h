// The return on paper: the 1040, each schedule and worksheet that holds anything, and the tax
// report's figures, drawn as a PDF with cairo and laid out with pango. The labels come from the
// forms' own page tables, the entries from the record and the figures from the computation, so
// the paper says what the screens say. Nothing here draws on the screen.
#pragma once
#include <cstdint>
#include <string>

#include "forms/session.h"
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

// The return in the record as a whole PDF document. The return must be up to date
// (update_return); the IRA worksheet's maxima are worked out here when the worksheet holds
// anything. Empty when cairo could not make the document.
std::string return_pdf(session& ses, const pdf_options& options);

// Frees the font tables that drawing keeps for the next PDF (fontconfig's, pango's and
// cairo's), so that a program that has drawn its last PDF ends holding none of them; a later
// PDF loads them again.
void pdf_release_fonts();

// Writes the return's PDF as the whole content of target, through the atomic save of the disk
// layer: nothing is left under the name unless the document is complete. return_path is the
// return's file ("" for a return not saved yet): a target disk_check_print_target refuses is not
// written (disk_refused), and a link under the name is never followed, not even one put there
// after that check. disk_failed also answers a document cairo could not make.
disk_result save_return_pdf(session& ses, const char* return_path, const char* target,
                            const pdf_options& options);
