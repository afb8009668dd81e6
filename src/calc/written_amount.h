// Amounts as people write them in the statements they copy from: "$1,234.50", "1,234", "(500)"
// for a loss, "+500". The screens' field checks and the import of a return take them by this
// one rule.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The plain number text a return holds for a written amount: an optional minus, digits, and at
// most one point ("$1,234.50" gives "1234.50", "(500)" gives "-500", "+500" gives "500"). A
// text without a dollar sign, comma, bracket or plus sign is given back as it is when it is one
// amount (blanks around it included). Nothing when the text is no amount: a comma that does not
// separate thousands ("1,23", "1.234,50"), a bracket without its pair, a sign inside brackets,
// or anything the plain form refuses.
std::optional<std::string> plain_amount_text(std::string_view written);
