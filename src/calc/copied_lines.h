// Lines the computation copies from elsewhere in the return: 1040 lines 8a and 9 receive the net
// interest and dividends of Schedule B; Schedule EIC line 4 and the IRA worksheet's earned
// income the wages of line 7; on a return without a spouse Schedule SE's wages the wages of
// line 7 and Form 2441's earned income those with the net earnings from self-employment; and
// lines 28, 29 and 36 the results of Schedule SE, Form 6251 and Form 2441 (calc/other_forms.h). A
// copied line follows its source whenever the return is computed, to 0 or to empty included; once
// the user types over it, it stands. What is copied and what was typed is kept in the return's
// copied-line marks, beside the record: it is not part of the return file.
#pragma once
#include <string_view>

#include "record/taxrec.h"

// The user changed the text at `text` of the return r (the page editor calls this for every
// field it edits; only the copied lines take note).
void note_line_typed(tax_return& r, const char* text);

// Whether `line` still holds what was last copied into it (and was not typed over since), and
// writing a copy into it.
bool follows_source(const tax_return& r, slot_ref line);
void carry_into(tax_return& r, slot_ref line, std::string_view text);
// On loading: the line counts as copied when it equals `source` (or, for a line a form behind F2
// fills, when it is empty: emptied, such a line follows its form), else as typed.
void adopt_line(tax_return& r, slot_ref line, std::string_view source);
// Both texts empty (or blank), or both the same number.
bool same_amount(std::string_view a, std::string_view b);
// Every line counts as copied from an empty source (a new return).
void copied_lines_reset(tax_return& r);
