// Amount text: every amount of a return is held as text of at most 10 characters in an 11-byte
// field; once normalised it is whole dollars, right-justified with blanks to 10 characters.
#pragma once
#include <cstdint>
#include <string_view>

constexpr int amount_field_size = 11;  // 10 characters and the NUL

// Reads the decimal number at the start of the text (blanks, sign, digits, point, exponent);
// no number gives 0. Never reads infinity, NaN or hexadecimal forms, whatever the locale. A
// magnitude above amount_value_limit reads as amount_value_limit, so that every sum and product
// of the computation stays finite.
double amount_value(std::string_view text);
// Reads an 11-byte amount field, stopping at its NUL or its end.
double amount_value(const char* field);
constexpr double amount_value_limit = 1e30;

// Every whole dollar amount up to this magnitude is held exactly by a double, and so is every
// amount in cents far beyond what a box or a batch column holds: the computation is exact below
// it. A figure at or beyond it is unknown.
constexpr double amount_exact_limit = 9007199254740992.0;  // 2^53

// Whole dollars: a fraction above 0.494 rounds away from zero (so .495 and more round up, .494
// and less down). Values beyond amount_exact_limit give the nearest whole number there; NaN
// gives 0.
int64_t amount_round(double x);
// Up to the next whole number unless the fraction is 0.01 or less.
double amount_ceil(double x);
// Right-justifies the text in an 11-byte field to 10 characters.
void amount_rjust(char* field);
// Writes amount_round(value) as decimal text into an 11-byte field, right-justified. An amount
// whose text would need more than 10 characters, or one beyond amount_exact_limit, is shown as
// "**********".
void amount_put(char* field, double value);
// As amount_put, for a field of the return record: an amount whose text would not fit is
// written as the nearest amount that fits (9999999999 or -999999999). Answers the amount the
// text holds, as amount_value reads it.
double amount_store(char* field, double value);
// The amount amount_store would write for value, without writing it.
double amount_stored(double value);
// 1 unless the text is blank or one amount: blanks, a minus sign right before the digits, digits
// with at most one decimal point, blanks. A blank between digits, a sign after them, a comma or
// a lone sign makes it no number.
int amount_has_bad_char(std::string_view text);
int is_marked(std::string_view text);
// 1 when the field was rejected (bad character, left unchanged), 0 when done.
int amount_normalise(char* field);
