// A return as a JSON document: one member per slot that holds a text, named as the slot in the
// record's slot table, the text exactly as stored. Bytes 128 to 255 are written as the code page
// 437 characters they show on the screen; every other byte is the character of that code.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "record/taxrec.h"

// The record as such a document, members in record order, ended by a newline.
std::string record_to_json(const uint8_t* record);
// Builds a whole record from such a document into out (every byte after a slot's text, and
// every byte outside the slots, is 0). On a refusal answers false with one line in error naming
// what was refused (an unknown or repeated slot name, a value that is not a string, a text
// longer than its slot or holding a character the record cannot hold, or a document that is
// not one JSON object and nothing after it); out is then left as it was.
bool record_from_json(std::string_view doc, uint8_t (&out)[taxrec_size], std::string& error);
