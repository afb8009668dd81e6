/*
 * Escapes text for a one-line message byte by byte, after cutting it to limit bytes.
 */
#include "platform/quote.h"

std::string quoted_input(std::string_view text, size_t limit) {
  static constexpr char hex[] = "0123456789abcdef";
  // The cut counts original bytes, so escapes can make the result longer: 70 bytes with limit 64
  // keep 64, then "..." follows.
  const bool cut = text.size() > limit;
  if (cut) text = text.substr(0, limit);
  std::string out;
  out.reserve(text.size() + 3);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    switch (b) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case 0x1B:
        out += "\\e";
        break;
      default:
        if (b >= 0x20 && b < 0x7F) {
          out += c;
        } else {
          out += "\\x";
          // High four bits, then low: byte 0x01 becomes \x01.
          out += hex[b >> 4];
          out += hex[b & 15];
        }
    }
  }
  if (cut) out += "...";
  return out;
}
