// A strict reader of one line of comma-separated values: fields separated by commas, each plain
// or enclosed in double quotes (a quote inside written twice), blanks around a field dropped.
// Anything else, such as a quote inside a plain field or text after a closing quote, is refused.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Splits line (without its line end) into fields, in place: the fields point into line, which
// is rewritten where a quoted field held doubled quotes. Answers 0, or the number (from 1) of
// the first field that is malformed.
int csv_split(std::string& line, std::vector<std::string_view>& fields);
