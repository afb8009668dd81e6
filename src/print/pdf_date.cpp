// The creation date a PDF carries: no drawing, so that a program can ask for it without the PDF
// libraries.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "print/return_pdf.h"

std::string pdf_creation_date(const char* source_date_epoch) {
  if (source_date_epoch == nullptr || *source_date_epoch == '\0') return pdf_fixed_date;
  errno = 0;
  char* end = nullptr;
  const long long seconds = std::strtoll(source_date_epoch, &end, 10);
  if (errno != 0 || *end != '\0' || seconds < 0 || seconds > 253402300799LL) return pdf_fixed_date;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&t, &utc) == nullptr) return pdf_fixed_date;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}
