// A return exported to JSON and imported again, slot by slot, and every document an import
// refuses.
#include "cli/record_json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "record/taxrec.h"

namespace {

// Every slot of every page, schedule and worksheet holds a text, together using each byte value
// from 1 to 255; an amount's or a count's slot holds digits, as an import takes only numbers
// there. Every
// other slot is full; the rest hold half a slot followed by a NUL and leftover bytes, as a
// shorter text typed over a longer one leaves them.
void fill_every_slot(uint8_t* record) {
  std::memset(record, 0xEE, taxrec_size);  // bytes outside the slots too
  int next = 0;
  for (int i = 0; i < slot_count; ++i) {
    const slot_ref s = slot_table[i].ref;
    const int len = i % 2 == 0 ? s.size - 1 : (s.size - 1 + 1) / 2;
    const bool amount =
        slot_table[i].kind == slot_kind::amount || slot_table[i].kind == slot_kind::number;
    for (int k = 0; k < len; ++k)
      record[s.offset + k] =
          amount ? static_cast<uint8_t>('1' + (i + k) % 9) : static_cast<uint8_t>(1 + next++ % 255);
    record[s.offset + len] = 0;
  }
}

std::string_view text_in(const uint8_t* record, slot_ref s) {
  return bounded_text(reinterpret_cast<const char*>(record + s.offset), s.size);
}

TEST(CliRecordJson, ExportThenImportGivesEverySlotsTextAndZerosAfterIt) {
  uint8_t original[taxrec_size];
  fill_every_slot(original);
  uint8_t back[taxrec_size];
  std::string error;
  ASSERT_TRUE(record_from_json(record_to_json(original), back, error)) << error;

  std::string expected(taxrec_size, '\0');  // outside the slots nothing is carried over
  for (int i = 0; i < slot_count; ++i) {
    const slot_ref s = slot_table[i].ref;
    std::string_view t = text_in(original, s);
    ASSERT_FALSE(t.empty()) << slot_table[i].name;
    expected.replace(s.offset, t.size(), t);
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back), taxrec_size), expected);
}

TEST(CliRecordJson, ExportNamesNonEmptySlotsInRecordOrderWithTextsAsStored) {
  uint8_t record[taxrec_size] = {};
  std::memcpy(record + slots::f1040_first_name.offset, "Ren\x82 \x01", 6);  // 0x82 shows as é
  std::memcpy(record + slots::f1040_wages.offset,
              "   45000\0"
              "99",
              11);  // leftovers after the NUL
  EXPECT_EQ(record_to_json(record),
            "{\n"
            "  \"f1040_first_name\": \"Ren\xC3\xA9 \\u0001\",\n"
            "  \"f1040_wages\": \"   45000\"\n"
            "}\n");
  const uint8_t empty[taxrec_size] = {};
  EXPECT_EQ(record_to_json(empty), "{}\n");
}

TEST(CliRecordJson, ImportRefusesWithTheNameAndWritesNothing) {
  const struct {
    const char* doc;
    const char* error;
  } cases[] = {
      {R"({"f1040_wage": "1"})", "\"f1040_wage\" is not the name of a slot of the return"},
      {R"({"f1040_wages": "1", "f1040_wages": "2"})", "f1040_wages is given twice"},
      {R"({"f1040_wages": 45000})", "f1040_wages: the value is not a string"},
      {R"({"f1040_wages": null})", "f1040_wages: the value is not a string"},
      {R"({"f1040_wages": true})", "f1040_wages: the value is not a string"},
      {R"({"f1040_wages": ["1"]})", "f1040_wages: the value is not a string"},
      {R"({"f1040_wages": {}})", "f1040_wages: the value is not a string"},
      {R"({"f1040_wages": "12345678901"})",
       "f1040_wages: a text of 11 characters is longer than the slot's 10"},
      {R"({"f1040_wages": "1,23"})", "f1040_wages: \"1,23\" is not a valid number"},
      {R"({"f1040_wages": "58 500"})", "f1040_wages: \"58 500\" is not a valid number"},
      {R"({"f1040_ssn": "\u20ac"})", "f1040_ssn: the character U+20AC cannot be held in a return"},
      {R"({"f1040_ssn": "1\u0000"})", "f1040_ssn: the character U+0000 cannot be held in a return"},
      {R"(["f1040_wages"])", "the document is not a JSON object"},
      {R"("f1040_wages")", "the document is not a JSON object"},
      {R"({"f1040_wages": "1",})", "parse error at line 1, column 21"},
      {R"({} {})", "parse error at line 1, column 4"},
      {"", "parse error at line 1, column 1"},
  };
  for (const auto& c : cases) {
    uint8_t out[taxrec_size];
    std::memset(out, 0x55, sizeof out);
    std::string error;
    EXPECT_FALSE(record_from_json(c.doc, out, error)) << c.doc;
    EXPECT_EQ(error.substr(0, std::strlen(c.error)), c.error) << c.doc;
    EXPECT_EQ(out[0], 0x55);
    EXPECT_EQ(std::memcmp(out, out + 1, taxrec_size - 1), 0) << c.doc;
  }
}

TEST(CliRecordJson, ImportTakesATextAsLongAsItsSlotAndCodePage437Characters) {
  uint8_t out[taxrec_size];
  std::string error;
  ASSERT_TRUE(record_from_json(R"({"f1040_wages": "1234567890", "f1040_last_name": "M\u00fcller"})",
                               out, error))
      << error;
  EXPECT_EQ(text_in(out, slots::f1040_wages), "1234567890");
  EXPECT_EQ(text_in(out, slots::f1040_last_name), "M\x81ller");
}

}  // namespace
