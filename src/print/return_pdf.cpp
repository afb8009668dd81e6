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
#include <tuple>
#include <unordered_map>
#include <vector>

#include "calc/amount.h"
#include "calc/calc.h"
#include "calc/copied_lines.h"
#include "calc/law.h"
#include "calc/other_forms.h"
#include "calc/report_table.h"
#include "calc/return_session.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "layouts/paper_forms.h"
#include "platform/cp437.h"
#include "record/taxrec.h"

namespace {

// ---- What is printed -------------------------------------------------------------------------

// One form as it goes on paper: the name and title of its heading, its page tables as the
// screens show them, and what makes it worth printing. A form with a paper table is drawn from
// it, in the 1992 form's lines; one without, from its screen pages less their instructions.
struct printed_form {
  const char* name;   // "Form 1040", "Schedule A (Form 1040)"
  const char* title;  // "U.S. Individual Income Tax Return"
  fielddef* const* pages;
  int16_t page_count;
  bool always;      // the 1040: printed whatever it holds
  text_ref result;  // a figure of the form that alone makes it hold something, or none
  const paper_form* paper = nullptr;
  // Whether it holds anything, where the entries of its pages do not tell (Schedule SE of one
  // filer); nullptr to look at its pages.
  bool (*holds)(return_session& ses) = nullptr;
};

// Schedule SE goes on paper for each filer with self-employment income.
bool se_of_you(return_session& ses) {
  return ses.other_forms.se_net_you != 0 || ses.other_forms.se_tax_you != 0;
}
bool se_of_spouse(return_session& ses) {
  return ses.other_forms.se_net_spouse != 0 || ses.other_forms.se_tax_spouse != 0;
}

std::vector<printed_form> printed_forms() {
  return {
      {"Form 1040",
       "U.S. Individual Income Tax Return",
       form1040_pages,
       form1040_page_count,
       true,
       {},
       &form1040_paper},
      {"Schedule A (Form 1040)",
       "Itemized Deductions",
       schedule_a_pages,
       schedule_a_page_count,
       false,
       {},
       &schedule_a_paper},
      {"Schedule B (Form 1040)",
       "Interest and Dividend Income",
       schedule_b_pages,
       schedule_b_page_count,
       false,
       {},
       &schedule_b_paper},
      {"Schedule EIC (Form 1040)", "Earned Income Credit", schedule_eic_pages,
       schedule_eic_page_count, false, calc_text(&calc_state::calc_eic_line20)},
      {"Schedule SE (Form 1040)",
       "Self-Employment Tax",
       schedule_se_pages,
       schedule_se_page_count,
       false,
       {},
       &schedule_se_paper[0],
       se_of_you},
      {"Schedule SE (Form 1040)",
       "Self-Employment Tax",
       schedule_se_pages,
       schedule_se_page_count,
       false,
       {},
       &schedule_se_paper[1],
       se_of_spouse},
      {"Form 2441", "Child and Dependent Care Expenses", form_2441_pages, form_2441_page_count,
       false, form_text(&other_forms_state::care_credit_text)},
      {"Form 6251", "Alternative Minimum Tax", form_6251_pages, form_6251_page_count, false,
       form_text(&other_forms_state::amt_text)},
      {"Worksheet",
       "IRA Deduction Worksheet",
       ira_worksheet_pages,
       ira_worksheet_page_count,
       false,
       {}},
      {"Worksheet",
       "Standard Deduction of a Dependent",
       dep_worksheet_pages,
       dep_worksheet_page_count,
       false,
       {}},
      {"Worksheet",
       "Social Security Benefits",
       ss_worksheet_pages,
       ss_worksheet_page_count,
       false,
       {}},
      {"Worksheet",
       "Self-Employed Health Insurance",
       sehi_worksheet_pages,
       sehi_worksheet_page_count,
       false,
       {}},
      {"Worksheet", "28% Capital Gain", cg_worksheet_pages, cg_worksheet_page_count, false, {}},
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

field_kind kind_of(const fielddef& f) {
  if (is_status(f)) return field_kind::left_out;
  if (is_heading(f) || f.text == label_only()) return field_kind::heading;
  // The form engine's own texts: the suppression marks.
  if (f.text.source == text_source::engine) return field_kind::left_out;
  // Anything else outside the record is a figure the computation shows.
  if (!in_record(f)) return is_count_figure(f) ? field_kind::text : field_kind::amount;
  if (is_amount(f)) return field_kind::amount;
  if (is_box(f)) return field_kind::box;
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
bool holds_anything(return_session& ses, const printed_form& form) {
  if (form.always) return true;
  if (form.holds != nullptr) return form.holds(ses);
  if (form.result.source != text_source::none &&
      amount_value(bounded_text(session_text(ses, form.result), amount_field_size)) != 0)
    return true;
  for (int p = 0; p < form.page_count; ++p) {
    for (const fielddef* f = form.pages[p]; f->column != 0; ++f) {
      const field_kind kind = kind_of(*f);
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

// The typefaces, by family name (fonts-dejavu-core); sizes in points. Each has its own number,
// by which the texts laid out in it are kept.
struct typeface {
  uint8_t id;
  const char* family;
  PangoWeight weight;
  double size;
};
constexpr typeface label_face{1, "DejaVu Sans", PANGO_WEIGHT_NORMAL, 7.5};
constexpr typeface number_face{2, "DejaVu Sans", PANGO_WEIGHT_BOLD, 7.5};
constexpr typeface band_face{3, "DejaVu Sans", PANGO_WEIGHT_BOLD, 8};
constexpr typeface value_face{4, "DejaVu Sans Mono", PANGO_WEIGHT_NORMAL, 8.5};
constexpr typeface mark_face{5, "DejaVu Sans", PANGO_WEIGHT_BOLD, 8};
constexpr typeface form_name_face{6, "DejaVu Sans", PANGO_WEIGHT_BOLD, 12};
constexpr typeface title_face{7, "DejaVu Sans", PANGO_WEIGHT_BOLD, 12};
constexpr typeface year_face{8, "DejaVu Sans", PANGO_WEIGHT_BOLD, 18};
constexpr typeface small_face{9, "DejaVu Sans", PANGO_WEIGHT_NORMAL, 6.5};
constexpr typeface small_bold_face{10, "DejaVu Sans", PANGO_WEIGHT_BOLD, 7.5};
// Smaller sizes of the label face, for words that do not fit their room at the usual size.
constexpr typeface narrow_label_faces[] = {{11, "DejaVu Sans", PANGO_WEIGHT_NORMAL, 6.8},
                                           {12, "DejaVu Sans", PANGO_WEIGHT_NORMAL, 6.1},
                                           {13, "DejaVu Sans", PANGO_WEIGHT_NORMAL, 5.5}};
constexpr typeface tiny_face{14, "DejaVu Sans", PANGO_WEIGHT_NORMAL, 5.5};
constexpr typeface narrow_value_face{15, "DejaVu Sans Mono", PANGO_WEIGHT_NORMAL, 6.5};

enum class align { left, right, centre };

struct sheet {
  cairo_t* cr = nullptr;
  pdf_layouts::impl* texts = nullptr;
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

}  // namespace

// Texts laid out in a context of their own (not tied to one document), with glyph positions as
// the font designs them, not fitted to a pixel grid, so that the layout is the same on every
// machine and in every PDF.
struct pdf_layouts::impl {
  struct laid_out {
    PangoLayout* layout;
    double width, ascent;
  };
  PangoContext* context = nullptr;
  std::unordered_map<std::string, laid_out> texts;
  // The most texts kept: amounts differ from return to return, and a long run of returns would
  // otherwise keep every one of them.
  static constexpr size_t most_kept = 20000;

  impl() {
    context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* font_options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(font_options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(font_options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, font_options);
    cairo_font_options_destroy(font_options);
  }
  ~impl() {
    forget();
    g_object_unref(context);
  }
  void forget() {
    for (auto& [key, t] : texts) g_object_unref(t.layout);
    texts.clear();
  }
  // The text laid out in the face, from the kept ones when it has been laid out before.
  const laid_out& of(const typeface& face, std::string_view text) {
    std::string key(1, static_cast<char>(face.id));
    key.append(text);
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    if (texts.size() >= most_kept) forget();
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family_static(desc, face.family);
    pango_font_description_set_weight(desc, face.weight);
    pango_font_description_set_absolute_size(desc, face.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    const laid_out t{layout, static_cast<double>(width) / PANGO_SCALE,
                     static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE};
    return texts.emplace(std::move(key), t).first->second;
  }
};

pdf_layouts::pdf_layouts() : p(new impl) {}
pdf_layouts::~pdf_layouts() {
  delete p;
}

namespace {

// The width text would take in the face.
double text_width(sheet& s, const typeface& face, std::string_view text) {
  return text.empty() ? 0 : s.texts->of(face, text).width;
}

// Draws text with its baseline at y: from x (left), to x (right) or centred on x; answers its
// width.
double show(sheet& s, const typeface& face, std::string_view text, double x, double baseline,
            align how = align::left) {
  if (text.empty()) return 0;
  const pdf_layouts::impl::laid_out& t = s.texts->of(face, text);
  double at = x;
  if (how == align::right) at = x - t.width;
  if (how == align::centre) at = x - t.width / 2;
  // A text of one line (every text but a few) is drawn as its line from the baseline, which
  // costs cairo less than the whole layout.
  if (pango_layout_get_line_count(t.layout) == 1) {
    cairo_move_to(s.cr, at, baseline);
    pango_cairo_show_layout_line(s.cr, pango_layout_get_line_readonly(t.layout, 0));
  } else {
    cairo_move_to(s.cr, at, baseline - t.ascent);
    pango_cairo_show_layout(s.cr, t.layout);
  }
  return t.width;
}

// The label face, or a smaller size of it, in which text fits the width.
const typeface& fitting_label_face(sheet& s, std::string_view text, double width) {
  if (text_width(s, label_face, text) <= width) return label_face;
  for (const typeface& f : narrow_label_faces)
    if (text_width(s, f, text) <= width) return f;
  return narrow_label_faces[std::size(narrow_label_faces) - 1];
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

std::string taxpayer_names(return_session& ses) {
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
void form_heading(return_session& ses, sheet& s, const printed_form& form) {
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
void continued_heading(return_session& ses, sheet& s) {
  new_page(s);
  const double baseline = s.y + 9;
  show(s, small_bold_face, s.footer, s.left(), baseline);
  show(s, small_face, taxpayer_names(ses), s.right(), baseline, align::right);
  line(s, s.left(), s.y + 13, s.right(), s.y + 13, 1, 0);
  s.y += 17;
}

// Room for a line of the given height on this page, or a new page of the same form.
void make_room(return_session& ses, sheet& s, double height) {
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

void draw_rule(return_session& ses, sheet& s, bool heavy) {
  make_room(ses, s, rule_height);
  line(s, s.left(), s.y + rule_height / 2, s.right(), s.y + rule_height / 2, heavy ? 1 : 0.5,
       heavy ? 0 : 0.4);
  s.y += rule_height;
}

void draw_band(return_session& ses, sheet& s, const std::string& text) {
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
void draw_row(return_session& ses, sheet& s, const std::vector<const fielddef*>& row) {
  // Only headings: a rule, a section's band, or lines of text.
  const bool headings_only = std::all_of(
      row.begin(), row.end(), [](const fielddef* f) { return kind_of(*f) == field_kind::heading; });
  if (headings_only && row.size() == 1) {
    const std::string_view text = field_label(*row[0], ses.eic_rules);
    if (is_rule_text(text)) return draw_rule(ses, s, text.find('=') != std::string_view::npos);
    if (const std::string band = band_text(text); !band.empty()) return draw_band(ses, s, band);
  }
  make_room(ses, s, row_height);
  const double baseline = s.y + 9;
  size_t main_amount = row.size();
  for (size_t i = 0; i < row.size(); ++i)
    if (kind_of(*row[i]) == field_kind::amount) main_amount = i;

  double end = s.left() - 4;  // the right end of what the row shows so far
  field_kind previous = field_kind::heading;
  for (size_t i = 0; i < row.size(); ++i) {
    const fielddef& f = *row[i];
    const field_kind kind = kind_of(f);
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
void draw_screen_page(return_session& ses, sheet& s, const fielddef* page) {
  for (int row = 1; row <= 24; ++row) {
    std::vector<const fielddef*> on_row;
    for (const fielddef* f = page; f->column != 0; ++f)
      if (f->row == row && kind_of(*f) != field_kind::left_out &&
          !(kind_of(*f) == field_kind::heading && is_screen_instruction(f->label)))
        on_row.push_back(f);
    std::stable_sort(on_row.begin(), on_row.end(),
                     [](const fielddef* a, const fielddef* b) { return a->column < b->column; });
    if (on_row.empty()) {
      s.y += blank_row_gap;
      continue;
    }
    draw_row(ses, s, on_row);
  }
}

void draw_paper_form(return_session& ses, sheet& s, const printed_form& form);

void draw_form(return_session& ses, sheet& s, const printed_form& form) {
  if (form.paper != nullptr) return draw_paper_form(ses, s, form);
  form_heading(ses, s, form);
  for (int p = 0; p < form.page_count; ++p) {
    if (p > 0) s.y += 4;
    draw_screen_page(ses, s, form.pages[p]);
  }
}

// ---- The paper forms ---------------------------------------------------------------------------

// Where the columns of a paper form stand: the line numbers and words from the left, the inner
// column's boxes and the right-hand column's, each headed by its line's number.
constexpr double paper_row_height = 10;
constexpr double paper_band_height = 12;
constexpr double paper_words_indent = 18;
constexpr double paper_box_width = 84;
constexpr double paper_box_number_width = 17;
constexpr double paper_gap = 6;

double main_box_left(const sheet& s) {
  return s.right() - paper_box_width;
}
double inner_box_right(const sheet& s) {
  return main_box_left(s) - paper_box_number_width - paper_gap;
}

// An amount's box headed by its line's number; the amount in dollars and cents.
void numbered_amount_box(sheet& s, const char* number, double left, double baseline,
                         const std::string& text) {
  show(s, number_face, number, left - 3, baseline, align::right);
  const double right = left + paper_box_width;
  const double top = baseline - 7.5, height = 9.5;
  rectangle(s, left, top, paper_box_width, height, 0.5);
  line(s, right - cents_width, top, right - cents_width, top + height, 0.5, 0);
  const amount_columns a = amount_columns_of(text);
  // An amount too wide for the dollars column at the usual size is set smaller.
  const double room = paper_box_width - cents_width - 5;
  const typeface& face =
      text_width(s, value_face, a.dollars) <= room ? value_face : narrow_value_face;
  show(s, face, a.dollars, right - cents_width - 3, baseline, align::right);
  show(s, value_face, a.cents, right - cents_width / 2, baseline, align::centre);
}

void paper_band(return_session& ses, sheet& s, const char* words) {
  make_room(ses, s, paper_band_height + paper_row_height);
  const double top = s.y + 1.5;
  cairo_save(s.cr);
  cairo_set_source_rgb(s.cr, 0.88, 0.88, 0.88);
  cairo_rectangle(s.cr, s.left(), top, s.right() - s.left(), paper_band_height - 2.5);
  cairo_fill(s.cr);
  cairo_restore(s.cr);
  line(s, s.left(), top, s.right(), top, 0.8, 0);
  show(s, band_face, words, s.left() + 3, top + 7.5);
  s.y += paper_band_height;
}

// A caption over a boxed entry, as the label of the 1040 holds the names and address.
void captioned_entry(sheet& s, const char* caption, std::string_view value, double left,
                     double right, double top, double height) {
  rectangle(s, left, top, right - left, height, 0.5);
  show(s, small_face, caption, left + 2, top + 6.5);
  show(s, value_face, utf8_of(value), left + 4, top + height - 3);
}

std::string_view slot_words(return_session& ses, slot_ref slot) {
  return trimmed(slot_text(ses.rec, slot));
}

// The 1040's label: names, social security numbers and address in boxes, then the Presidential
// Election Campaign's questions.
void label_area(return_session& ses, sheet& s) {
  using namespace slots;
  const double height = 17;
  const double ssn_left = s.right() - 110;
  const double last_left = s.left() + (ssn_left - s.left()) * 0.45;
  const struct {
    const char* caption;
    slot_ref slot;
    double left, right;
  } boxes[][3] = {
      {{"Your first name and initial", f1040_first_name, s.left(), last_left},
       {"Last name", f1040_last_name, last_left, ssn_left},
       {"Your social security number", f1040_ssn, ssn_left, s.right()}},
      {{"If a joint return, spouse's first name and initial", f1040_spouse_first_name, s.left(),
        last_left},
       {"Last name", f1040_spouse_last_name, last_left, ssn_left},
       {"Spouse's social security number", f1040_spouse_ssn, ssn_left, s.right()}},
      {{"Home address (number and street). If you have a P.O. box, see page 10.",
        f1040_home_address, s.left(), ssn_left},
       {nullptr, {}, 0, 0},
       {nullptr, {}, 0, 0}},
      {{"City, town or post office, state, and ZIP code", f1040_city_state_zip, s.left(), ssn_left},
       {nullptr, {}, 0, 0},
       {nullptr, {}, 0, 0}},
  };
  show(s, small_bold_face, "Label", s.left(), s.y + 8);
  s.y += 10;
  for (const auto& row : boxes) {
    for (const auto& b : row)
      if (b.caption != nullptr)
        captioned_entry(s, b.caption, slot_words(ses, b.slot), b.left, b.right, s.y, height);
    s.y += height;
  }
  s.y += 3;
  const struct {
    const char* question;
    slot_ref yes, no;
  } campaign[] = {
      {"Presidential Election Campaign: Do you want $1 to go to this fund?", f1040_pec_you_yes,
       f1040_pec_you_no},
      {"If a joint return, does your spouse want $1 to go to this fund?", f1040_pec_spouse_yes,
       f1040_pec_spouse_no},
  };
  for (const auto& q : campaign) {
    const double baseline = s.y + 7.5;
    const double end = s.left() + show(s, label_face, q.question, s.left(), baseline);
    const double yes_x = s.right() - 90;
    leader(s, end, yes_x - 2, baseline);
    for (const auto& [x, slot, word] :
         {std::tuple{yes_x, q.yes, "Yes"}, {yes_x + 45, q.no, "No"}}) {
      rectangle(s, x, baseline - box_side + 0.5, box_side, box_side, 0.7);
      if (is_marked(slot_text(ses.rec, slot)))
        show(s, mark_face, "X", x + box_side / 2, baseline - 0.5, align::centre);
      show(s, label_face, word, x + box_side + 3, baseline);
    }
    s.y += paper_row_height;
  }
}

// Line 6c's table of dependants: a heading of its five columns and a row for each of the six.
void dependants_table(return_session& ses, sheet& s) {
  using namespace slots;
  const double left = s.left() + paper_words_indent;
  const double right = inner_box_right(s);
  const double w = right - left;
  const double edges[] = {left, left + w * 0.34, left + w * 0.45, left + w * 0.69, left + w * 0.87,
                          right};
  const char* const captions[][2] = {
      {"(1) Name (first, initial, and last name)", ""},
      {"(2) Check if", "under age 1"},
      {"(3) If age 1 or older, dependent's", "social security number"},
      {"(4) Dependent's", "relationship to you"},
      {"(5) No. of months", "lived in your home"}};
  const double head = 14, row = 9.5;
  make_room(ses, s, head + row * 6);
  line(s, left, s.y, right, s.y, 0.5, 0);
  for (int c = 0; c < 5; ++c) {
    show(s, tiny_face, captions[c][0], edges[c] + 2, s.y + 6);
    show(s, tiny_face, captions[c][1], edges[c] + 2, s.y + 12);
  }
  const double top = s.y;
  s.y += head;
  for (const auto& r : form1040_dependants) {
    line(s, left, s.y, right, s.y, 0.4, 0.3);
    const double baseline = s.y + 7.5;
    for (int c = 0; c < 5; ++c) {
      const std::string_view t = slot_words(ses, r[c]);
      if (c == 1) {
        const double x = (edges[1] + edges[2]) / 2 - box_side / 2;
        rectangle(s, x, baseline - box_side + 0.5, box_side, box_side, 0.6);
        if (is_marked(t)) show(s, mark_face, "X", x + box_side / 2, baseline - 0.5, align::centre);
      } else {
        show(s, value_face, utf8_of(t), edges[c] + 3, baseline);
      }
    }
    s.y += row;
  }
  line(s, left, s.y, right, s.y, 0.5, 0);
  for (double x : edges) line(s, x, top, x, s.y, 0.4, 0);
  s.y += 2;
}

// The signature and the paid preparer's area, left for the filers and the preparer; the
// occupations the return holds are filled in.
void signature_area(return_session& ses, sheet& s) {
  using namespace slots;
  paper_band(ses, s, "Sign Here");
  make_room(ses, s, 80);
  show(s, tiny_face,
       "Under penalties of perjury, I declare that I have examined this return and accompanying "
       "schedules and statements, and to the best of my",
       s.left(), s.y + 7);
  show(s, tiny_face,
       "knowledge and belief, they are true, correct, and complete. Declaration of preparer (other "
       "than taxpayer) is based on all information of which preparer has any knowledge.",
       s.left(), s.y + 14);
  s.y += 17;
  const double date_left = s.left() + (s.right() - s.left()) * 0.45;
  const double occupation_left = date_left + 70;
  const double height = 17;
  captioned_entry(s, "Your signature", "", s.left(), date_left, s.y, height);
  captioned_entry(s, "Date", "", date_left, occupation_left, s.y, height);
  captioned_entry(s, "Your occupation", slot_words(ses, f1040_occupation), occupation_left,
                  s.right(), s.y, height);
  s.y += height;
  captioned_entry(s, "Spouse's signature. If a joint return, BOTH must sign.", "", s.left(),
                  date_left, s.y, height);
  captioned_entry(s, "Date", "", date_left, occupation_left, s.y, height);
  captioned_entry(s, "Spouse's occupation", slot_words(ses, f1040_spouse_occupation),
                  occupation_left, s.right(), s.y, height);
  s.y += height + 3;
  paper_band(ses, s, "Paid Preparer's Use Only");
  captioned_entry(s, "Preparer's signature", "", s.left(), date_left, s.y, height);
  captioned_entry(s, "Date", "", date_left, occupation_left, s.y, height);
  captioned_entry(s, "Check if self-employed  /  Preparer's social security no.", "",
                  occupation_left, s.right(), s.y, height);
  s.y += height;
  captioned_entry(s, "Firm's name (or yours if self-employed) and address", "", s.left(),
                  occupation_left, s.y, height);
  captioned_entry(s, "E.I. No.  /  ZIP code", "", occupation_left, s.right(), s.y, height);
  s.y += height;
}

// Draws one entry of a line from x on the baseline; answers where it ends.
double paper_entry_at(sheet& s, const paper_entry& e, const paper_source& src, double x,
                      double baseline, double limit) {
  const std::string value = paper_entry_text(e, src);
  switch (e.kind) {
    case paper_entry_kind::box: {
      rectangle(s, x, baseline - box_side + 0.5, box_side, box_side, 0.7);
      if (!value.empty()) show(s, mark_face, "X", x + box_side / 2, baseline - 0.5, align::centre);
      double end = x + box_side;
      if (*e.label != '\0') {
        const typeface& face = fitting_label_face(s, e.label, limit - end - 3);
        end += 3 + show(s, face, e.label, end + 3, baseline);
      }
      return end;
    }
    case paper_entry_kind::count: {
      double end = x + show(s, label_face, e.label, x, baseline);
      const double box_w = 18;
      rectangle(s, end + 3, baseline - 7.5, box_w, 9.5, 0.5);
      show(s, value_face, value, end + 3 + box_w / 2, baseline, align::centre);
      return end + 3 + box_w;
    }
    case paper_entry_kind::text: {
      double end = x + show(s, label_face, e.label, x, baseline);
      if (e.slot.index == slot_id_count) return end;  // words alone
      if (*e.label != '\0') end += 3;
      const std::string shown = utf8_of(value);
      const double written = show(s, value_face, shown, end + 1, baseline);
      const double room = std::max(written + 2, e.width * 5.1);
      line(s, end, baseline + 2, end + room, baseline + 2, 0.4, 0.3);
      return end + room;
    }
  }
  return x;
}

// The room an entry takes on its line.
double paper_entry_width(sheet& s, const paper_entry& e, const paper_source& src) {
  const double words = text_width(s, label_face, e.label);
  switch (e.kind) {
    case paper_entry_kind::box:
      return box_side + (words > 0 ? 3 + words : 0);
    case paper_entry_kind::count:
      return words + 21;
    case paper_entry_kind::text:
      if (e.slot.index == slot_id_count) return words;
      return words + 3 +
             std::max(text_width(s, value_face, utf8_of(paper_entry_text(e, src))) + 2,
                      e.width * 5.1);
  }
  return 0;
}

// Draws one line of a paper form: its number, its words (over as many printed lines as they
// take), its entries after them, and its amounts in their columns on its last printed line.
void paper_line(return_session& ses, sheet& s, const paper_row& r, const paper_source& src) {
  std::vector<std::string_view> words;
  for (std::string_view rest = r.label;;) {
    const size_t end = rest.find('\n');
    words.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  make_room(ses, s, paper_row_height * static_cast<double>(words.size()));
  const double words_left = s.left() + paper_words_indent;
  // The inner box of a pair of lines stands further left, so that the second line's words fit
  // between it and the right-hand box.
  const double second_width = text_width(s, label_face, r.second_label);
  const double inner_right = *r.second_label != '\0' ? main_box_left(s) - paper_box_number_width -
                                                           2 * paper_gap - second_width
                                                     : inner_box_right(s);
  const double inner_left = inner_right - paper_box_width;
  // Where the words and entries must end: before the first box of the line.
  double limit = main_box_left(s) - paper_box_number_width - 4;
  if (r.inner_number != nullptr) limit = inner_left - paper_box_number_width - 4;
  double entries_width = 0;
  for (const paper_entry& e : r.entries) entries_width += 6 + paper_entry_width(s, e, src);
  double baseline = s.y + 7.5;
  show(s, number_face, r.number, s.left(), baseline);
  double end = words_left;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) {
      s.y += paper_row_height;
      baseline = s.y + 7.5;
    }
    // The last printed line of words keeps room for the entries when they take less than half.
    double room = limit - words_left;
    if (i + 1 == words.size() && entries_width < room / 2) room -= entries_width;
    const typeface& face = fitting_label_face(s, words[i], room);
    end = words_left + show(s, face, words[i], words_left, baseline);
  }
  for (const paper_entry& e : r.entries) {
    const double w = paper_entry_width(s, e, src);
    double x = end + 6;
    if (x + w > limit && end > words_left) {
      // No room left on this printed line: the entry begins the next one.
      s.y += paper_row_height;
      baseline = s.y + 7.5;
      x = words_left;
    }
    end = paper_entry_at(s, e, src, x, baseline, limit);
  }
  if (r.inner_number != nullptr) {
    leader(s, end, inner_left - paper_box_number_width - 2, baseline);
    numbered_amount_box(s, r.inner_number, inner_left, baseline, paper_amount_text(r.inner, src));
    end = inner_right;
  }
  if (*r.second_label != '\0') {
    show(s, label_face, r.second_label, end + paper_gap, baseline);
    end += paper_gap + second_width;
  }
  if (r.main_number != nullptr) {
    if (r.inner_number == nullptr)
      leader(s, end, main_box_left(s) - paper_box_number_width - 2, baseline);
    numbered_amount_box(s, r.main_number, main_box_left(s), baseline,
                        paper_amount_text(r.main, src));
  }
  s.y += paper_row_height;
}

void draw_paper_page(return_session& ses, sheet& s, const std::vector<paper_row>& page) {
  const paper_source src{ses.rec, ses.calc, ses.other_forms};
  for (const paper_row& r : page) {
    switch (r.kind) {
      case paper_row_kind::band:
        paper_band(ses, s, r.label);
        break;
      case paper_row_kind::note:
        make_room(ses, s, paper_row_height);
        show(s, fitting_label_face(s, r.label, main_box_left(s) - s.left() - paper_words_indent),
             r.label, s.left() + paper_words_indent, s.y + 7);
        s.y += paper_row_height;
        break;
      case paper_row_kind::label_area:
        label_area(ses, s);
        break;
      case paper_row_kind::dependants:
        dependants_table(ses, s);
        break;
      case paper_row_kind::signature:
        signature_area(ses, s);
        break;
      case paper_row_kind::line:
        paper_line(ses, s, r, src);
        break;
    }
  }
}

// A paper form: its heading, then each of its pages on a page of its own, the later ones headed
// "Page N" as the form's own are.
void draw_paper_form(return_session& ses, sheet& s, const printed_form& form) {
  form_heading(ses, s, form);
  for (size_t p = 0; p < form.paper->pages.size(); ++p) {
    if (p > 0) continued_heading(ses, s);
    draw_paper_page(ses, s, form.paper->pages[p]);
  }
}

// The tax report's figures: the 1040's block on the left, Schedules A and B on the right, on
// the rows the report window gives them.
void draw_report(return_session& ses, sheet& s) {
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

std::string return_pdf(return_session& ses, const pdf_options& options, pdf_layouts& texts) {
  const std::vector<printed_form> forms_list = printed_forms();
  const printed_form* ira = nullptr;
  for (const printed_form& f : forms_list)
    if (f.pages == ira_worksheet_pages) ira = &f;
  if (ira != nullptr && holds_anything(ses, *ira)) compute_ira_limits(ses);
  // The texts of Schedule SE and Forms 2441 and 6251, which the computation makes only for
  // their screens.
  other_forms_texts(ses.other_forms);

  std::string bytes;
  sheet s;
  s.texts = texts.p;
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

  for (const printed_form& f : forms_list)
    if (holds_anything(ses, f)) draw_form(ses, s, f);
  draw_report(ses, s);
  footer(s);

  cairo_destroy(s.cr);
  cairo_surface_finish(surface);
  const bool sound = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!sound) bytes.clear();
  return bytes;
}

std::string return_pdf(return_session& ses, const pdf_options& options) {
  pdf_layouts texts;
  return return_pdf(ses, options, texts);
}

void pdf_release_fonts() {
  pango_cairo_font_map_set_default(nullptr);
  cairo_debug_reset_static_data();
  FcFini();
}

disk_result save_return_pdf(return_session& ses, const char* return_path, const char* target,
                            const pdf_options& options, bool replace_existing, pdf_layouts* texts) {
  if (disk_check_print_target(return_path, target, taxrec_size).refusal != print_refusal::none)
    return disk_refused;
  const std::string bytes = texts ? return_pdf(ses, options, *texts) : return_pdf(ses, options);
  if (bytes.empty()) return disk_failed;
  // Only a regular file is ever replaced: a link under the name is never followed.
  return disk_save_atomic(
      target, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
      replace_existing ? save_mode::replace_file_only : save_mode::keep_existing);
}
