// The 1992 paper forms as data: Form 1040 on its two pages, Schedules A and B and Schedule SE
// (one for each person with self-employment), each a list of rows in the form's own order and
// numbering, with where each line's entries and amounts come from in the return and its
// figures. No drawing here: the printed return reads these tables.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "calc/other_forms.h"
#include "record/taxrec.h"

// Line 6c's dependants, a row of five entries each (name, under 1, social security number,
// relationship, months lived in the home) for the six the screens hold.
inline constexpr slot_ref form1040_dependants[6][5] = {
    {slots::f1040_dep1_name, slots::f1040_dep1_under1, slots::f1040_dep1_ssn,
     slots::f1040_dep1_relation, slots::f1040_dep1_months},
    {slots::f1040_dep2_name, slots::f1040_dep2_under1, slots::f1040_dep2_ssn,
     slots::f1040_dep2_relation, slots::f1040_dep2_months},
    {slots::f1040_dep3_name, slots::f1040_dep3_under1, slots::f1040_dep3_ssn,
     slots::f1040_dep3_relation, slots::f1040_dep3_months},
    {slots::f1040_dep4_name, slots::f1040_dep4_under1, slots::f1040_dep4_ssn,
     slots::f1040_dep4_relation, slots::f1040_dep4_months},
    {slots::f1040_dep5_name, slots::f1040_dep5_under1, slots::f1040_dep5_ssn,
     slots::f1040_dep5_relation, slots::f1040_dep5_months},
    {slots::f1040_dep6_name, slots::f1040_dep6_under1, slots::f1040_dep6_ssn,
     slots::f1040_dep6_relation, slots::f1040_dep6_months},
};

// What a paper line reads its entries and amounts from.
struct paper_source {
  const tax_return& r;
  const calc_state& c;
  const other_forms_state& f;
};

// Where the amount of a line comes from: one slot of the return as it stands, a figure's display
// text, or slots and working values added up (shown as asterisks when `unknown` marks the sum as
// unknown). An amount with none of these is a line left empty.
struct paper_amount {
  std::vector<slot_ref> slots;
  display_text calc_state::*figure = nullptr;
  display_text other_forms_state::*form_figure = nullptr;
  std::vector<double calc_state::*> values;
  bool calc_state::unknown_figures::*unknown = nullptr;
  bool empty() const { return slots.empty() && !figure && !form_figure && values.empty(); }
};
// The amount text of the line (an amount of the return as its slot holds it, or whole dollars
// right-justified), "" for an empty line or an empty slot.
std::string paper_amount_text(const paper_amount& a, const paper_source& s);

// An entry inside a line's words: a check box, a text (a name, a number) or a count.
enum class paper_entry_kind : uint8_t { box, text, count };
struct paper_entry {
  paper_entry_kind kind;
  const char* label;  // the words before it, "" for none
  slot_ref slot{0, 0, slot_id_count};
  // A box or count the computation gives, instead of a slot.
  bool (*marked)(const paper_source&) = nullptr;
  double (*count)(const paper_source&) = nullptr;
  int width = 0;  // characters a text entry has room for (0: as many as it holds)
};
// The text of a text or count entry; for a box, "X" when marked, else "".
std::string paper_entry_text(const paper_entry& e, const paper_source& s);

enum class paper_row_kind : uint8_t {
  band,        // a section's name across the page: "Income", "Part I Interest Income"
  line,        // a numbered line (or a line of a list) with its entries and amounts
  note,        // words alone, such as the standard deductions under line 34
  label_area,  // the 1040's label: names, address, social security numbers, the campaign fund
  dependants,  // the 1040's table of dependants, line 6c
  signature,   // the 1040's signature and preparer's area, left for the filers to sign
};

// One row of a paper form. A line's words may run over several printed lines ('\n'); its
// entries follow the words, and its amounts stand in the inner column (a line that is added up
// on a later one) and in the right-hand column, each box headed by the line's number.
struct paper_row {
  paper_row_kind kind = paper_row_kind::line;
  const char* number = "";  // "7", "8a", "b"; "" for none
  const char* label = "";
  std::vector<paper_entry> entries;
  const char* inner_number = nullptr;  // the inner column's box, or none
  paper_amount inner;
  const char* second_label = "";      // words between the inner and the right-hand box
  const char* main_number = nullptr;  // the right-hand column's box, or none
  paper_amount main;
};

struct paper_form {
  const char* name;   // "Form 1040", "Schedule A (Form 1040)"
  const char* title;  // "U.S. Individual Income Tax Return"
  std::vector<std::vector<paper_row>> pages;
};

extern const paper_form form1040_paper;
extern const paper_form schedule_a_paper;
extern const paper_form schedule_b_paper;
// Schedule SE of each filer: the first for you, the second for your spouse.
extern const paper_form schedule_se_paper[2];

// Whether words are an instruction of the screens (a key to press, a screen to come, a box that
// keeps a screen from coming back), which has no place on paper.
bool is_screen_instruction(std::string_view words);

// The line numbers of a form's page in order, as they head its lines: "1", "6a", "b", "c", ...
std::vector<std::string> paper_line_numbers(const std::vector<paper_row>& page);
