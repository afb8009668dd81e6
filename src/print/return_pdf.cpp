#include "print/return_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "calc/amount.h"
#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "calc/report_table.h"
#include "forms/forms.h"
#include "forms/page_table.h"
#include "forms/session.h"
#include "platform/cp437.h"
#include "record/taxrec.h"
#include "schedules/schedules.h"

namespace {

// ---- What is printed -------------------------------------------------------------------------

// One form as it goes on paper: the name and title of its heading, its page tables as the
// screens show them, and what makes it worth printing.
struct printed_form {
  const char* name;   // "Form 1040", "Schedule A (Form 1040)"
  const char* title;  // "U.S. Individual Income Tax Return"
  fielddef* const* pages;
  int16_t page_count;
  bool always;      // the 1040: printed whatever it holds
  text_ref result;  // a figure of the form that alone makes it hold something, or none
};

std::vector<printed_form> printed_forms() {
  return {
      {"Form 1040",
       "U.S. Individual Income Tax Return",
       form1040_pages,
       form1040_page_count,
       true,
       {}},
      {"Schedule A (Form 1040)",
       "Itemized Deductions",
       schedule_a.pages,
       schedule_a.page_count,
       false,
       {}},
      {"Schedule B (Form 1040)",
       "Interest and Dividend Income",
       schedule_b.pages,
       schedule_b.page_count,
       false,
       {}},
      {"Schedule EIC (Form 1040)", "Earned Income Credit", schedule_eic.pages,
       schedule_eic.page_count, false, calc_text(&calc_state::calc_eic_line20)},
      {"Schedule SE (Form 1040)", "Self-Employment Tax", schedule_se.pages, schedule_se.page_count,
       false, form_text(&other_forms_state::se_tax_text)},
      {"Form 2441", "Child and Dependent Care Expenses", form_2441.pages, form_2441.page_count,
       false, form_text(&other_forms_state::care_credit_text)},
      {"Form 6251", "Alternative Minimum Tax", form_6251.pages, form_6251.page_count, false,
       form_text(&other_forms_state::amt_text)},
      {"Worksheet",
       "IRA Deduction Worksheet",
       ira_worksheet.pages,
       ira_worksheet.page_count,
       false,
       {}},
      {"Worksheet",
       "Standard Deduction of a Dependent",
       dep_worksheet.pages,
       dep_worksheet.page_count,
       false,
       {}},
      {"Worksheet",
       "Social Security Benefits",
       ss_worksheet.pages,
       ss_worksheet.page_count,
       false,
       {}},
      {"Worksheet",
       "Self-Employed Health Insurance",
       sehi_worksheet.pages,
       sehi_worksheet.page_count,
       false,
       {}},
      {"Worksheet", "28% Capital Gain", cg_worksheet.pages, cg_worksheet.page_count, false, {}},
  };
}

// What a descriptor is on paper.
enum class field_kind {
  heading,   // a label alone
  box,       // a check box of the record
  amount,    // an amount of the record or a figure of the computation
  text,      // any other entry of the record (names, numbers, counts, answers), and the figures
             // that are no amounts of money
  left_out,  // the status row and the worksheets' suppression marks: no part of the return
};

bool in_record(const fielddef& f) {
  return f.text.source == text_source::record;
}

// Figures of the computation that are no amounts of money: Form 2441's percent.
bool is_count_figure(const fielddef& f) {
  return f.text == form_text(&other_forms_state::care_rate_text);
}

field_kind kind_of(session& ses, const fielddef& f) {
  if (is_status(f)) return field_kind::left_out;
  if (is_heading(f) || f.text == label_only()) return field_kind::heading;
  // The form engine's own texts: the suppression marks.
  if (f.text.source == text_source::engine) return field_kind::left_out;
  // Anything else outside the record is a figure the computation shows.
  if (!in_record(f)) return is_count_figure(f) ? field_kind::text : field_kind::amount;
  const char* text = field_text(ses, f.text);
  if (is_amount_field(ses, text)) return field_kind::amount;
  if (is_box_field(ses, text)) return field_kind::box;
  return field_kind::text;
}

std::string_view trimmed(std::string_view t) {
  const size_t first = t.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

bool page_shown_on_1040(const text_ref& text) {
  for (int p = 0; p < form1040_page_count; ++p)
    for (const fielddef* f = form1040_pages[p]; f->column != 0; ++f)
      if (f->text == text) return true;
  return false;
}

// Whether a form holds anything of its own: an entry that is not blank (nor an amount of 0)
// and does not also stand on the 1040, a copied line that was typed over, or its result figure.
bool holds_anything(session& ses, const printed_form& form) {
  if (form.always) return true;
  if (form.result.source != text_source::none &&
      amount_value(bounded_text(field_text(ses, form.result), amount_field_size)) != 0)
    return true;
  for (int p = 0; p < form.page_count; ++p) {
    for (const fielddef* f = form.pages[p]; f->column != 0; ++f) {
      const field_kind kind = kind_of(ses, *f);
      if (kind != field_kind::box && kind != field_kind::amount && kind != field_kind::text)
        continue;
      if (!in_record(*f) || page_shown_on_1040(f->text)) continue;
      const std::string_view t = trimmed(box_text(ses, *f));
      if (t.empty()) continue;
      if (kind == field_kind::amount && amount_value(t) == 0) continue;
      // A line copied from the 1040 (and not typed over) is not the form's own.
      const bool copied_from_the_1040 =
          f->text.source == text_source::record &&
          follows_source(ses.rec, slot_ref{f->text.offset, static_cast<uint16_t>(f->text.size)});
      if (f->text == record_text(slots::eic_wages) || copied_from_the_1040) continue;
      return true;
    }
  }
  return false;
}

std::string utf8_of(std::string_view cp437) {
  std::string out;
  for (unsigned char c : cp437) append_cp437(out, c, true);
  return out;
}

// An amount as the paper's two columns show it: whole dollars with thousands separated, and
// "00" cents. A text that is not a whole number (asterisks, or what a damaged return holds)
// stands in the dollars column as it is.
struct amount_columns {
  std::string dollars, cents;
};
amount_columns amount_columns_of(std::string_view text) {
  const std::string_view t = trimmed(text);
  if (t.empty()) return {};
  const bool negative = t[0] == '-';
  const std::string_view digits = negative ? t.substr(1) : t;
  const bool whole = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  if (!whole) return {utf8_of(t), ""};
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return {(negative ? "-" : "") + grouped, "00"};
}

// ---- Drawing -----------------------------------------------------------------------------------

struct paper_geometry {
  double width, height;
};
constexpr paper_geometry letter_paper{612, 792};
constexpr paper_geometry a4_paper{595.276, 841.89};

constexpr double margin_side = 40;
constexpr double margin_top = 36;
constexpr double margin_bottom = 40;
constexpr double cents_width = 20;
constexpr double dollars_width = 70;
constexpr double inner_amount_width = 62;
constexpr double screen_columns = 80;
constexpr double row_height = 11.2;
constexpr double blank_row_gap = 2.2;
constexpr double band_height = 15;
constexpr double rule_height = 6;
constexpr double box_side = 8;

// The typefaces, by family name (fonts-dejavu-core); sizes in points.
struct typeface {
  const char* family;
  PangoWeight weight;
  double size;
};
constexpr typeface label_face{"DejaVu Sans", PANGO_WEIGHT_NORMAL, 8};
constexpr typeface number_face{"DejaVu Sans", PANGO_WEIGHT_BOLD, 8};
constexpr typeface band_face{"DejaVu Sans", PANGO_WEIGHT_BOLD, 8.5};
constexpr typeface value_face{"DejaVu Sans Mono", PANGO_WEIGHT_NORMAL, 8.5};
constexpr typeface mark_face{"DejaVu Sans", PANGO_WEIGHT_BOLD, 8};
constexpr typeface form_name_face{"DejaVu Sans", PANGO_WEIGHT_BOLD, 12};
constexpr typeface title_face{"DejaVu Sans", PANGO_WEIGHT_BOLD, 12};
constexpr typeface year_face{"DejaVu Sans", PANGO_WEIGHT_BOLD, 18};
constexpr typeface small_face{"DejaVu Sans", PANGO_WEIGHT_NORMAL, 7};
constexpr typeface small_bold_face{"DejaVu Sans", PANGO_WEIGHT_BOLD, 7.5};

enum class align { left, right, centre };

struct sheet {
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;
  paper_geometry paper{};
  double y = 0;         // top of the next line
  int page_number = 0;  // pages begun so far in the document
  bool page_open = false;
  std::string footer;  // the form of the current page, "Form 1040 (1992)"

  double left() const { return margin_side; }
  double right() const { return paper.width - margin_side; }
  double amount_right() const { return right(); }
  double amount_left() const { return right() - cents_width - dollars_width; }
  // Where a screen column (from 1) stands on paper: the 80 columns share the width left of the
  // amount column.
  double column_x(int column) const {
    const double unit = (amount_left() - 10 - left()) / screen_columns;
    return left() + (column - 1) * unit;
  }
  double column_unit() const { return (amount_left() - 10 - left()) / screen_columns; }
};

// Draws text with its baseline at y: from x (left), to x (right) or centred on x; answers its
// width.
double show(sheet& s, const typeface& face, std::string_view text, double x, double baseline,
            align how = align::left) {
  if (text.empty()) return 0;
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family_static(desc, face.family);
  pango_font_description_set_weight(desc, face.weight);
  pango_font_description_set_absolute_size(desc, face.size * PANGO_SCALE);
  pango_layout_set_font_description(s.layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(s.layout, text.data(), static_cast<int>(text.size()));
  int width = 0, height = 0;
  pango_layout_get_size(s.layout, &width, &height);
  const double w = static_cast<double>(width) / PANGO_SCALE;
  const double ascent = static_cast<double>(pango_layout_get_baseline(s.layout)) / PANGO_SCALE;
  double at = x;
  if (how == align::right) at = x - w;
  if (how == align::centre) at = x - w / 2;
  cairo_move_to(s.cr, at, baseline - ascent);
  pango_cairo_show_layout(s.cr, s.layout);
  return w;
}

void line(sheet& s, double x1, double y1, double x2, double y2, double width, double grey) {
  cairo_save(s.cr);
  cairo_set_source_rgb(s.cr, grey, grey, grey);
  cairo_set_line_width(s.cr, width);
  cairo_move_to(s.cr, x1, y1);
  cairo_line_to(s.cr, x2, y2);
  cairo_stroke(s.cr);
  cairo_restore(s.cr);
}

// A dotted leader from a label to its entry.
void leader(sheet& s, double x1, double x2, double baseline) {
  if (x2 - x1 < 8) return;
  cairo_save(s.cr);
  cairo_set_source_rgb(s.cr, 0.45, 0.45, 0.45);
  cairo_set_line_width(s.cr, 0.8);
  cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
  const double dash[] = {0, 3};
  cairo_set_dash(s.cr, dash, 2, 0);
  cairo_move_to(s.cr, x1 + 1.5, baseline - 0.5);
  cairo_line_to(s.cr, x2 - 1.5, baseline - 0.5);
  cairo_stroke(s.cr);
  cairo_restore(s.cr);
}

void rectangle(sheet& s, double x, double y, double w, double h, double width) {
  cairo_save(s.cr);
  cairo_set_source_rgb(s.cr, 0, 0, 0);
  cairo_set_line_width(s.cr, width);
  cairo_rectangle(s.cr, x, y, w, h);
  cairo_stroke(s.cr);
  cairo_restore(s.cr);
}

// An amount in a box of the dollars and cents columns, ending at right.
void amount_box(sheet& s, double left, double right, double baseline, std::string_view text) {
  const double top = baseline - 8.5, height = 11;
  rectangle(s, left, top, right - left, height, 0.5);
  line(s, right - cents_width, top, right - cents_width, top + height, 0.5, 0);
  const amount_columns a = amount_columns_of(text);
  show(s, value_face, a.dollars, right - cents_width - 3, baseline, align::right);
  show(s, value_face, a.cents, right - cents_width / 2, baseline, align::centre);
}

std::string taxpayer_names(session& ses) {
  auto name_of = [&ses](slot_ref first, slot_ref last) {
    std::string n(trimmed(slot_text(ses.rec, first)));
    const std::string_view l = trimmed(slot_text(ses.rec, last));
    if (!n.empty() && !l.empty()) n += ' ';
    n += l;
    return n;
  };
  std::string names = name_of(slots::f1040_first_name, slots::f1040_last_name);
  const std::string spouse = name_of(slots::f1040_spouse_first_name, slots::f1040_spouse_last_name);
  if (!spouse.empty()) names += (names.empty() ? "" : " & ") + spouse;
  return utf8_of(names);
}

void footer(sheet& s) {
  const double baseline = s.paper.height - margin_bottom + 18;
  line(s, s.left(), baseline - 9, s.right(), baseline - 9, 0.5, 0);
  show(s, small_bold_face, s.footer, s.left(), baseline);
  show(s, small_face, "Page " + std::to_string(s.page_number), s.right(), baseline, align::right);
}

void new_page(sheet& s) {
  if (s.page_open) {
    footer(s);
    cairo_show_page(s.cr);
  }
  s.page_open = true;
  ++s.page_number;
  s.y = margin_top;
}

// The heading of a form's first page: name, title and year between heavy rules, and on every
// form but the 1040 the names and social security number the 1040 shows.
void form_heading(session& ses, sheet& s, const printed_form& form) {
  new_page(s);
  const std::string year = std::to_string(static_cast<int>(law.tax_year.value));
  s.footer = std::string(form.name) + " (" + year + ")";
  const double top = s.y;
  line(s, s.left(), top, s.right(), top, 1.5, 0);
  const bool long_name = std::strlen(form.name) > 12;
  show(s, long_name ? small_bold_face : form_name_face, form.name, s.left(), top + 20);
  show(s, title_face, form.title, (s.left() + s.right()) / 2, top + 20, align::centre);
  show(s, year_face, year, s.right(), top + 22, align::right);
  line(s, s.left(), top + 28, s.right(), top + 28, 1.5, 0);
  s.y = top + 32;
  if (!form.always) {
    const double baseline = s.y + 10;
    show(s, small_face, "Name(s) shown on Form 1040", s.left(), baseline);
    show(s, value_face, taxpayer_names(ses), s.left() + 110, baseline);
    show(s, small_face, "Your social security number", s.amount_left() - 60, baseline,
         align::right);
    show(s, value_face, utf8_of(trimmed(slot_text(ses.rec, slots::f1040_ssn))),
         s.amount_left() - 55, baseline);
    line(s, s.left(), s.y + 14, s.right(), s.y + 14, 0.5, 0);
    s.y += 18;
  }
}

// The heading of a form's later pages.
void continued_heading(session& ses, sheet& s) {
  new_page(s);
  const double baseline = s.y + 9;
  show(s, small_bold_face, s.footer, s.left(), baseline);
  show(s, small_face, taxpayer_names(ses), s.right(), baseline, align::right);
  line(s, s.left(), s.y + 13, s.right(), s.y + 13, 1, 0);
  s.y += 17;
}

// Room for a line of the given height on this page, or a new page of the same form.
void make_room(session& ses, sheet& s, double height) {
  if (s.y + height > s.paper.height - margin_bottom) continued_heading(ses, s);
}

// ---- One screen row on paper -----------------------------------------------------------------

// A run of a label drawn as one piece: the screens line up columns with runs of blanks and lead
// the eye to an entry with runs of dots; on paper each piece stands at its screen column and a
// run of dots becomes a dotted leader.
struct label_piece {
  int column;
  std::string text;
  bool line_number;   // "7", "8a", "b": the form's line number, in bold
  bool after_leader;  // a run of dots stood before it
};
struct split_label {
  std::vector<label_piece> pieces;
  bool ends_in_leader = false;
};

bool is_line_number(std::string_view t) {
  if (t.size() == 1 && t[0] >= 'a' && t[0] <= 'z') return true;
  size_t digits = 0;
  while (digits < t.size() && std::isdigit(static_cast<unsigned char>(t[digits]))) ++digits;
  if (digits == 0 || digits > 2) return false;
  return t.size() == digits || (t.size() == digits + 1 && t[digits] >= 'a' && t[digits] <= 'z');
}

split_label split(std::string_view label, int column) {
  split_label out;
  std::string current;
  int current_column = 0;
  bool pending_leader = false, current_after_leader = false;
  auto flush = [&] {
    while (!current.empty() && current.back() == ' ') current.pop_back();
    if (!current.empty())
      out.pieces.push_back({current_column, current, false, current_after_leader});
    current.clear();
  };
  size_t i = 0;
  while (i < label.size()) {
    const char c = label[i];
    if (c == ' ') {
      size_t j = i;
      while (j < label.size() && label[j] == ' ') ++j;
      if (j - i >= 2)
        flush();
      else if (!current.empty())
        current += ' ';
      i = j;
      continue;
    }
    if (c == '.' && i + 1 < label.size() && label[i + 1] == '.') {
      while (i < label.size() && label[i] == '.') ++i;
      flush();
      pending_leader = true;
      continue;
    }
    if (current.empty()) {
      current_column = column + static_cast<int>(i);
      current_after_leader = pending_leader;
      pending_leader = false;
    }
    current += c;
    ++i;
  }
  flush();
  out.ends_in_leader = pending_leader;
  // The form's line number before the words of the first piece stands apart.
  if (!out.pieces.empty()) {
    label_piece& first = out.pieces.front();
    const size_t blank = first.text.find(' ');
    const std::string_view head = std::string_view(first.text).substr(0, blank);
    if (is_line_number(head)) {
      if (blank == std::string::npos) {
        first.line_number = true;
      } else {
        label_piece rest{first.column + static_cast<int>(blank) + 1, first.text.substr(blank + 1),
                         false, false};
        first.text = std::string(head);
        first.line_number = true;
        out.pieces.insert(out.pieces.begin() + 1, rest);
      }
    }
  }
  return out;
}

bool is_rule_text(std::string_view t) {
  return !trimmed(t).empty() && t.find_first_not_of("-= )") == std::string_view::npos;
}

// A section's name: a heading alone on its row, in capitals, ruled on the screen, or a Part of
// a schedule, such as "INCOME" or "_______PART I  INTEREST INCOME".
std::string band_text(std::string_view t) {
  std::string_view s = trimmed(t);
  const bool ruled = s.substr(0, 3) == "___";
  while (!s.empty() && (s.front() == '_' || s.front() == ' ')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '_' || s.back() == ' ')) s.remove_suffix(1);
  if (s.empty() || s.find('<') != std::string_view::npos) return "";
  bool letters = false, lower = false;
  for (char c : s) {
    letters |= std::isalpha(static_cast<unsigned char>(c)) != 0;
    lower |= std::islower(static_cast<unsigned char>(c)) != 0;
  }
  if (!letters) return "";
  if (lower && !ruled && s.substr(0, 5) != "PART ") return "";
  return std::string(s);
}

void draw_rule(session& ses, sheet& s, bool heavy) {
  make_room(ses, s, rule_height);
  line(s, s.left(), s.y + rule_height / 2, s.right(), s.y + rule_height / 2, heavy ? 1 : 0.5,
       heavy ? 0 : 0.4);
  s.y += rule_height;
}

void draw_band(session& ses, sheet& s, const std::string& text) {
  make_room(ses, s, band_height + row_height);
  const double top = s.y + 2;
  cairo_save(s.cr);
  cairo_set_source_rgb(s.cr, 0.88, 0.88, 0.88);
  cairo_rectangle(s.cr, s.left(), top, s.right() - s.left(), band_height - 3);
  cairo_fill(s.cr);
  cairo_restore(s.cr);
  line(s, s.left(), top, s.right(), top, 1, 0);
  show(s, band_face, utf8_of(text), s.left() + 3, top + 9.5);
  s.y += band_height;
}

// Draws the descriptors of one screen row as one line of the form.
void draw_row(session& ses, sheet& s, const std::vector<const fielddef*>& row) {
  // Only headings: a rule, a section's band, or lines of text.
  const bool headings_only = std::all_of(row.begin(), row.end(), [&ses](const fielddef* f) {
    return kind_of(ses, *f) == field_kind::heading;
  });
  if (headings_only && row.size() == 1) {
    const std::string_view text = field_label(*row[0], ses.eic_rules);
    if (is_rule_text(text)) return draw_rule(ses, s, text.find('=') != std::string_view::npos);
    if (const std::string band = band_text(text); !band.empty()) return draw_band(ses, s, band);
  }
  make_room(ses, s, row_height);
  const double baseline = s.y + 9;
  size_t main_amount = row.size();
  for (size_t i = 0; i < row.size(); ++i)
    if (kind_of(ses, *row[i]) == field_kind::amount) main_amount = i;

  double end = s.left() - 4;  // the right end of what the row shows so far
  field_kind previous = field_kind::heading;
  for (size_t i = 0; i < row.size(); ++i) {
    const fielddef& f = *row[i];
    const field_kind kind = kind_of(ses, f);
    // The screen draws a box as "[X]" from its label, value and the next heading; on paper the
    // box itself is drawn.
    const char* const full_label = field_label(f, ses.eic_rules);
    std::string_view label = full_label;
    if (kind == field_kind::box) {
      while (!label.empty() && (label.back() == ' ' || label.back() == '[')) label.remove_suffix(1);
    }
    if ((kind == field_kind::box || previous == field_kind::box) && !label.empty() &&
        label.front() == ']') {
      label.remove_prefix(1);
      while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    }
    const int offset = static_cast<int>(label.data() - full_label);
    const split_label pieces = split(label, f.column + offset);
    for (const label_piece& p : pieces.pieces) {
      const double x = std::max(s.column_x(p.column), end + (p.after_leader ? 10 : 4));
      if (p.after_leader) leader(s, end, x, baseline);
      end = x + show(s, p.line_number ? number_face : label_face, utf8_of(p.text), x, baseline);
    }
    const int value_column = f.column + static_cast<int>(std::strlen(f.label)) + 1;
    const double value_x = std::max(s.column_x(value_column), end + 4);
    switch (kind) {
      case field_kind::amount:
        if (i == main_amount) {
          leader(s, end, s.amount_left() - 3, baseline);
          amount_box(s, s.amount_left(), s.amount_right(), baseline, box_text(ses, f));
          end = s.amount_right();
        } else {
          if (pieces.ends_in_leader) leader(s, end, value_x, baseline);
          amount_box(s, value_x, value_x + inner_amount_width, baseline, box_text(ses, f));
          end = value_x + inner_amount_width;
        }
        break;
      case field_kind::box: {
        const double x = std::max(value_x, end + (pieces.ends_in_leader ? 10 : 3));
        if (pieces.ends_in_leader) leader(s, end, x - 2, baseline);
        rectangle(s, x, baseline - box_side + 0.5, box_side, box_side, 0.7);
        const std::string_view t = trimmed(box_text(ses, f));
        if (is_marked(t))
          show(s, mark_face, "X", x + box_side / 2, baseline - 0.5, align::centre);
        else if (!t.empty())
          show(s, value_face, utf8_of(t), x + box_side + 3, baseline);
        end = x + box_side;
        break;
      }
      case field_kind::text: {
        if (pieces.ends_in_leader) leader(s, end, value_x - 2, baseline);
        std::string_view t = box_text(ses, f);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        const double written = show(s, value_face, utf8_of(t), value_x + 1, baseline);
        const double fill = std::max(written + 2, f.width * s.column_unit());
        line(s, value_x, baseline + 2.5, value_x + fill, baseline + 2.5, 0.4, 0.3);
        end = value_x + fill;
        break;
      }
      case field_kind::heading:
      case field_kind::left_out:
        break;
    }
    previous = kind;
  }
  s.y += row_height;
}

// Draws a screen page of a form, row by row; empty rows leave a little room.
void draw_screen_page(session& ses, sheet& s, const fielddef* page) {
  for (int row = 1; row <= 24; ++row) {
    std::vector<const fielddef*> on_row;
    for (const fielddef* f = page; f->column != 0; ++f)
      if (f->row == row && kind_of(ses, *f) != field_kind::left_out) on_row.push_back(f);
    std::stable_sort(on_row.begin(), on_row.end(),
                     [](const fielddef* a, const fielddef* b) { return a->column < b->column; });
    if (on_row.empty()) {
      s.y += blank_row_gap;
      continue;
    }
    draw_row(ses, s, on_row);
  }
}

void draw_form(session& ses, sheet& s, const printed_form& form) {
  form_heading(ses, s, form);
  for (int p = 0; p < form.page_count; ++p) {
    if (p > 0) s.y += 4;
    draw_screen_page(ses, s, form.pages[p]);
  }
}

// The tax report's figures: the 1040's block on the left, Schedules A and B on the right, on
// the rows the report window gives them.
void draw_report(session& ses, sheet& s) {
  const printed_form report{"Tax Report", "Figures of the Return", nullptr, 0, false, {}};
  form_heading(ses, s, report);
  const double top = s.y + 6;
  const double gutter = 24;
  const double half = (s.right() - s.left() - gutter) / 2;
  auto block_left = [&](int column) {
    return column < report_cols / 2 ? s.left() : s.left() + half + gutter;
  };
  constexpr double report_row = 17;
  for (const report_heading& h : report_headings) {
    const double x = block_left(h.col);
    const double y = top + (h.row - 1) * report_row;
    cairo_save(s.cr);
    cairo_set_source_rgb(s.cr, 0.88, 0.88, 0.88);
    cairo_rectangle(s.cr, x, y, half, 13);
    cairo_fill(s.cr);
    cairo_restore(s.cr);
    line(s, x, y, x + half, y, 1, 0);
    show(s, band_face, h.text, x + 3, y + 9.5);
  }
  for (const report_entry& e : report_entries) {
    const double x = block_left(e.label_col);
    const double baseline = top + (e.row - 1) * report_row + 10;
    std::string_view label = e.label;
    while (!label.empty() && label.back() == '.') label.remove_suffix(1);
    const double end = x + 3 + show(s, label_face, label, x + 3, baseline);
    const double box_left = x + half - cents_width - dollars_width;
    leader(s, end, box_left - 3, baseline);
    amount_box(s, box_left, x + half, baseline, bounded_text(ses.calc.*e.text, amount_field_size));
  }
  show(s, label_face, report_credit_text(ses.eic_rules), block_left(report_credit_col) + 3,
       top + (report_credit_row - 1) * report_row + 10);
  s.y = top + report_rows * report_row + 6;
}

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string pdf_creation_date(const char* source_date_epoch) {
  if (source_date_epoch == nullptr || *source_date_epoch == '\0') return pdf_fixed_date;
  errno = 0;
  char* end = nullptr;
  const long long seconds = std::strtoll(source_date_epoch, &end, 10);
  if (errno != 0 || *end != '\0' || seconds < 0 || seconds > 253402300799LL) return pdf_fixed_date;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&t, &utc) == nullptr) return pdf_fixed_date;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return text;
}

std::string return_pdf(session& ses, const pdf_options& options) {
  const std::vector<printed_form> forms_list = printed_forms();
  const printed_form* ira = nullptr;
  for (const printed_form& f : forms_list)
    if (f.pages == ira_worksheet.pages) ira = &f;
  if (ira != nullptr && holds_anything(ses, *ira)) compute_ira_limits(ses);
  // The texts of Schedule SE and Forms 2441 and 6251, which the computation makes only for
  // their screens.
  other_forms_texts(ses.other_forms);

  std::string bytes;
  sheet s;
  s.paper = options.paper == paper_size::a4 ? a4_paper : letter_paper;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(append_to_string, &bytes, s.paper.width, s.paper.height);
  const std::string title = "Form 1040 (1992): " + taxpayer_names(ses);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "ORVEX " ORVEX_VERSION);
  const std::string date =
      options.creation_date.empty() ? std::string(pdf_fixed_date) : options.creation_date;
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
  s.cr = cairo_create(surface);

  // Glyph positions as the font designs them, not fitted to a pixel grid, so that the layout is
  // the same on every machine.
  PangoContext* context = pango_cairo_create_context(s.cr);
  cairo_font_options_t* font_options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(font_options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(font_options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, font_options);
  cairo_font_options_destroy(font_options);
  s.layout = pango_layout_new(context);

  for (const printed_form& f : forms_list)
    if (holds_anything(ses, f)) draw_form(ses, s, f);
  draw_report(ses, s);
  footer(s);

  g_object_unref(s.layout);
  g_object_unref(context);
  cairo_destroy(s.cr);
  cairo_surface_finish(surface);
  const bool sound = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!sound) bytes.clear();
  return bytes;
}

void pdf_release_fonts() {
  pango_cairo_font_map_set_default(nullptr);
  cairo_debug_reset_static_data();
  FcFini();
}

disk_result save_return_pdf(session& ses, const char* return_path, const char* target,
                            const pdf_options& options) {
  if (disk_check_print_target(return_path, target, taxrec_size).refusal != print_refusal::none)
    return disk_refused;
  const std::string bytes = return_pdf(ses, options);
  if (bytes.empty()) return disk_failed;
  return disk_save_atomic(target, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                          save_mode::replace_file_only);
}
