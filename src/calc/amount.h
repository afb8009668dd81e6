// Amount text: every amount of a return is held as text of at most 10 characters in an 11-byte
// field; once normalised it is whole dollars, right-justified with blanks to 10 characters.
#pragma once
#include <cstdint>
#include <string_view>

constexpr int amount_field_size = 11;  // 10 characters and the NUL

// Reads the decimal number at the start of the text (blanks, sign, digits, point, exponent);
// no number gives 0. Never reads infinity, NaN or hexadecimal forms.
double amount_value(std::string_view text);
// Reads an 11-byte amount field, stopping at its NUL or its end.
double amount_value(const char* field);
int32_t amount_round(float x);
float amount_ceil(float x);
// Right-justifies the text in an 11-byte field to 10 characters.
void amount_rjust(char* field);
// Writes amount_round(value) as decimal text into an 11-byte field, right-justified.
void amount_put(char* field, float value);
int amount_has_bad_char(std::string_view text);
int is_marked(std::string_view text);
// 1 when the field was rejected (bad character, left unchanged), 0 when done.
int amount_normalise(char* field);
