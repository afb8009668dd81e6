// Batches of returns in the TAXSIM 35 format: CSV rows of cases in, one CSV row of federal tax
// figures out for each, in order, in constant memory. Each row becomes a 1992 return in the
// record and is computed exactly as the screens compute it.
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

#include "calc/calc.h"

struct batch_options {
  // When not empty, each computed row's return is also saved as <save_dir>/<taxsimid>.tax.
  std::string save_dir;
  // A return file already under that name is replaced only when this is set; otherwise the run
  // stops at the row whose file is there.
  bool replace_returns = false;
  // The earned income credit: 1992 law's rates, or the 1991 schedule's tables.
  eic_law eic = eic_law::year_1992;
};

// Reads the header row and then the data rows of in (named in_name in messages) and writes the
// output header and one output row per data row to out. A row that is refused gets one line on
// err naming its line and column, and the rows after it go on. Answers 0 when every row was
// computed, 1 when a row was refused, the header could not be used or a return could not be
// saved (the run stops there).
int batch_run(std::istream& in, std::string_view in_name, std::ostream& out, std::ostream& err,
              const batch_options& opts);
