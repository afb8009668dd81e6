// Explanations of the report's figures: as the computation works a figure out it records the rule
// in words, what kind of rule it is and each figure or entry that went into it, so that a figure
// and its explanation cannot disagree. The screens' report window, `orvex --explain` and its JSON
// form all show these records.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/report_table.h"

// How a figure's value follows from its terms. The names are those of the JSON explanation.
enum class rule_kind : uint8_t {
  sum,                 // exactly the signed sum of the terms' values
  sum_not_below_zero,  // the signed sum of the terms, which is below 0, held at 0
  rounded_sum,  // the signed sum of the terms before each was rounded to whole dollars, where
                // the form itself rounds the terms: the whole-dollar terms may add up to a
                // dollar or so more or less
  table,        // looked up in the tax table (the tax on the midpoint of the income's bracket)
  schedule,     // worked out by the rate schedule of the filing status
  minimum,      // the smallest of the terms
  maximum,      // the largest of the terms
  percentage,   // a share of the single term, the rate in the rule
  phase_out,    // the term reduced (or lost) step by step as the income passes a threshold
  entry,        // the amount on the line, as typed or as another form carries it there
};
const char* rule_kind_name(rule_kind kind);

// One figure or entry that went into a figure: the member name of a report figure, the name of
// a slot of the return as --export writes it, or (neither) a step of the rule named for itself.
struct explained_term {
  const char* name = "";
  const char* label = "";
  double value = 0;  // whole dollars
  int8_t sign = 1;
  bool unknown = false;  // behind asterisks
};

constexpr int explanation_max_terms = 16;
constexpr int explanation_rule_size = 320;

struct figure_explanation {
  rule_kind kind = rule_kind::entry;
  char rule[explanation_rule_size] = {};
  int term_count = 0;
  explained_term terms[explanation_max_terms];
};

// Every report figure's explanation, in the report's order (indexed by `figure`).
struct return_explanations {
  figure_explanation of[report_entry_count];
};

// The figure whose member name this is, or -1.
int figure_index(std::string_view name);
// The report label of a figure without its leader dots ("Total Income").
std::string figure_label(int index);
// Whole dollars with thousands commas ("-1,234").
std::string dollars_text(double whole_dollars);
// Whole dollars without them ("2250"), as some of the screens' labels write an amount.
std::string plain_dollars_text(double whole_dollars);
// Dollars and cents with thousands commas ("3,441.00").
std::string cents_text(double dollars);
// A rate as a percentage ("7.5%", "28%").
std::string percent_text(double rate);

// A label or help text that states amounts of the law: `pattern` with each "{}" replaced in turn
// by the next of `values` (made with the functions above from the law table). It is made once and
// kept for the program's life, as the page and help tables hold plain character pointers. A
// pattern whose "{}" do not match the values in number is a fault of the program: it throws.
const char* lasting_text(std::string_view pattern, std::initializer_list<std::string> values);

// A figure's explanation as lines of at most `width` characters: the figure and its value, the
// rule in words (wrapped), and one line per term with its sign and value. Unknown amounts show
// as asterisks.
std::vector<std::string> explanation_lines(const return_explanations& x, const calc_state& c,
                                           int index, int width);
