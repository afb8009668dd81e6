// Amount text: every amount of a return is held as text of at most 10 characters in an 11-byte
// field; once normalised it is whole dollars, right-justified with blanks to 10 characters.
#pragma once
#include <cstdint>
#include <string_view>

constexpr int amount_field_size = 11;  // 10 characters and the NUL

// Reads the decimal number at the start of the text (blanks, sign, digits, point, exponent);
// no number gives 0. Never reads infinity, NaN or hexadecimal forms, whatever the locale. A
// magnitude above amount_value_limit reads as amount_value_limit, so that every sum and product
// of the computation stays finite in single precision.
double amount_value(std::string_view text);
// Reads an 11-byte amount field, stopping at its NUL or its end.
double amount_value(const char* field);
constexpr double amount_value_limit = 1e30;

// Whole dollars: a fraction above 0.494 (held in single precision) rounds away from zero.
// Values beyond the 32-bit range give the nearest 32-bit value; NaN gives 0.
int32_t amount_round(float x);
// Up to the next whole number unless the fraction is 0.01 or less.
float amount_ceil(float x);
// Right-justifies the text in an 11-byte field to 10 characters.
void amount_rjust(char* field);
// Writes amount_round(value) as decimal text into an 11-byte field, right-justified. An amount
// outside the 32-bit range (which amount_round would clamp) or whose text would need more than
// 10 characters is shown as "**********".
void amount_put(char* field, float value);
// As amount_put, for a field of the return record: an amount whose text would not fit is
// written as the nearest amount that fits (9999999999 or -999999999). Answers the amount the
// text holds, as amount_value reads it.
double amount_store(char* field, float value);
// 1 unless the text is blank or one amount: blanks, a minus sign right before the digits, digits
// with at most one decimal point, blanks. A blank between digits, a sign after them, a comma or
// a lone sign makes it no number.
int amount_has_bad_char(std::string_view text);
int is_marked(std::string_view text);
// 1 when the field was rejected (bad character, left unchanged), 0 when done.
int amount_normalise(char* field);
