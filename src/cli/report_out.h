// The tax report of the return in the record, as plain text and as JSON: the labels and the 31
// amounts of the screen report, from the same table.
#pragma once
#include <string>
#include <string_view>

#include "calc/return_session.h"

// The report window's 21 rows as text, each at most 80 characters, blanks at the ends of rows
// left off, every row ended by a newline. The return must be up to date (update_return).
std::string report_text(return_session& ses);
// One JSON object: "file", then one member per amount, named by its report key, the amount in
// whole dollars as a JSON number, or null where the report shows asterisks (an amount whose text
// needs more than 10 characters, or worked out from one). Ends with a newline.
std::string report_json(return_session& ses, std::string_view file);
// The report keys of the amounts the report shows as asterisks, separated by ", "; empty when
// every amount is a figure.
std::string report_unknown_keys(return_session& ses);

struct return_explanations;
// Every report figure's explanation in the report's order, as text of at most 80 columns: the
// figure and its value, the rule in words and the kind of rule in brackets, one line per term;
// a blank line between figures. The explanations are those of the last update_return.
std::string explain_text(return_session& ses, const return_explanations& explanations);
// One JSON object: "file", then "figures", one object per report figure in the report's order
// with "name", "label", "value" (whole dollars, null behind asterisks), "rule", "kind" and
// "terms", each {"name", "label", "value", "sign"}. Ends with a newline.
std::string explain_json(return_session& ses, const return_explanations& explanations,
                         std::string_view file);
