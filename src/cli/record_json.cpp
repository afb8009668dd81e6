#include "cli/record_json.h"

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "calc/written_amount.h"
#include "platform/cp437.h"
#include "platform/quote.h"

namespace {

std::string text_as_utf8(std::string_view text) {
  std::string out;
  for (char c : text) {
    auto b = static_cast<uint8_t>(c);
    append_utf8(out, b < 0x80 ? char32_t{b} : cp437_to_unicode(b));
  }
  return out;
}

// The record's bytes for a UTF-8 text (valid, as the JSON reader has checked), or false with
// the character that has no byte.
bool text_from_utf8(std::string_view s, std::string& bytes, char32_t& bad) {
  bytes.clear();
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<uint8_t>(s[i]);
    char32_t u = b;
    int more = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    if (more > 0) u = b & (0x3F >> more);
    for (int k = 1; k <= more && i + k < s.size(); ++k) u = (u << 6) | (s[i + k] & 0x3F);
    i += static_cast<size_t>(more) + 1;
    uint8_t byte = u < 0x80 ? static_cast<uint8_t>(u) : cp437_from_unicode(u);
    if (byte == 0) {
      bad = u;
      return false;
    }
    bytes += static_cast<char>(byte);
  }
  return true;
}

const slot_info* find_slot(std::string_view name) {
  for (int i = 0; i < slot_count; ++i) {
    if (name == slot_table[i].name) return &slot_table[i];
  }
  return nullptr;
}

// Reads the document event by event, so that a repeated name is seen (a JSON object would keep
// only the last) and the first refusal stops the reading.
class record_reader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit record_reader(uint8_t* record) : record_(record), seen_(slot_count, false) {}
  std::string error;

  bool null() override { return not_a_string(); }
  bool boolean(bool) override { return not_a_string(); }
  bool number_integer(number_integer_t) override { return not_a_string(); }
  bool number_unsigned(number_unsigned_t) override { return not_a_string(); }
  bool number_float(number_float_t, const string_t&) override { return not_a_string(); }
  bool binary(binary_t&) override { return not_a_string(); }
  bool start_array(std::size_t) override { return not_a_string(); }
  bool end_array() override { return false; }

  bool start_object(std::size_t) override {
    if (depth_++ == 0) return true;
    return not_a_string();
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool key(string_t& name) override {
    slot_ = find_slot(name);
    if (!slot_) {
      // Built by appending: GCC 12 at -O2 and above warns falsely (-Wrestrict) of "text" + string.
      std::string why = "\"";
      why += quoted_input(name);
      why += "\" is not the name of a slot of the return";
      return refuse(why);
    }
    size_t index = static_cast<size_t>(slot_ - slot_table);
    if (seen_[index]) return refuse(std::string(slot_->name) + " is given twice");
    seen_[index] = true;
    return true;
  }
  bool string(string_t& value) override {
    if (depth_ == 0) return refuse("the document is not a JSON object");
    std::string bytes;
    char32_t bad = 0;
    if (!text_from_utf8(value, bytes, bad)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(bad));
      return refuse(std::string(slot_->name) + ": the character " + code +
                    " cannot be held in a return");
    }
    if (slot_->kind == slot_kind::amount || slot_->kind == slot_kind::number) {
      // An amount is read as the screens read one typed into its box: "$1,234.50" is 1234.50,
      // "(500)" is -500, and a text that is no amount is refused.
      const std::optional<std::string> plain = plain_amount_text(bytes);
      if (!plain) {
        std::string why = slot_->name;
        why += ": \"";
        why += quoted_input(value, 40);
        why += "\" is not a valid number";
        return refuse(why);
      }
      bytes = *plain;
    }
    size_t room = slot_->ref.size - 1u;
    if (bytes.size() > room) {
      return refuse(std::string(slot_->name) + ": a text of " + std::to_string(bytes.size()) +
                    " characters is longer than the slot's " + std::to_string(room));
    }
    std::memcpy(record_ + slot_->ref.offset, bytes.data(), bytes.size());
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    // The library's message names the line and column; its "[json.exception...] " tag is left
    // off. It ends with the text last read, which comes from the document: quoted, and cut.
    std::string what = ex.what();
    size_t tag_end = what.find("] ");
    if (tag_end != std::string::npos) what.erase(0, tag_end + 2);
    return refuse(quoted_input(what, 200));
  }

 private:
  bool not_a_string() {
    if (depth_ == 0) return refuse("the document is not a JSON object");
    return refuse(std::string(slot_->name) + ": the value is not a string");
  }
  bool refuse(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }

  uint8_t* record_;
  std::vector<bool> seen_;
  const slot_info* slot_ = nullptr;
  int depth_ = 0;
};

}  // namespace

std::string record_to_json(const uint8_t* record) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (int i = 0; i < slot_count; ++i) {
    const slot_info& s = slot_table[i];
    std::string_view text =
        bounded_text(reinterpret_cast<const char*>(record + s.ref.offset), s.ref.size);
    if (!text.empty()) j[s.name] = text_as_utf8(text);
  }
  return j.dump(2) + "\n";
}

bool record_from_json(std::string_view doc, uint8_t (&out)[taxrec_size], std::string& error) {
  // The reader takes a NUL byte for the end of the input, so what follows one would go unseen;
  // JSON text holds none (inside a string it is written \u0000).
  if (const size_t nul = doc.find('\0'); nul != std::string_view::npos) {
    error = "byte " + std::to_string(nul + 1) + " is a NUL byte, which JSON text never holds";
    return false;
  }
  std::vector<uint8_t> built(taxrec_size, 0);
  record_reader reader(built.data());
  bool ok = nlohmann::json::sax_parse(doc, &reader);
  if (!ok || !reader.error.empty()) {
    error = reader.error.empty() ? "the document is not a JSON object" : reader.error;
    return false;
  }
  std::memcpy(out, built.data(), taxrec_size);
  return true;
}
