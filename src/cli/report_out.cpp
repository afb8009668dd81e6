/*
 * Lays out the text report by writing each heading, the credit line, and every entry's label and
 * amount text into a grid of blank rows, then trims each row. The JSON forms read the same
 * report_entries table: they give the entry's value where its amount text shows no asterisk and
 * null where it does. Every function reads ses.calc as it stands, so the return must have been
 * computed first.
 */
#include "cli/report_out.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "calc/amount.h"
#include "calc/explain.h"
#include "calc/report_table.h"
#include "calc/return_session.h"
#include "record/taxrec.h"

namespace {

// Writes text into a row of the report from column col (from 1), cut at the right edge.
void put(std::string& row, int col, std::string_view text) {
  // Columns past the row's end are ignored, and both the replaced span and the text are cut to the
  // remaining width, so a row never grows: at col 75 of an 80-column row, only the first 6
  // characters of a 9-character amount land.
  size_t at = static_cast<size_t>(col - 1);
  if (at >= row.size()) return;
  row.replace(at, std::min(text.size(), row.size() - at), text.substr(0, row.size() - at));
}

// A figure counts as unknown when the report's own amount text holds an asterisk, so the text and
// JSON outputs agree on which amounts are null.
bool shows_asterisks(return_session& ses, const report_entry& e) {
  return bounded_text(ses.calc.*e.text, amount_field_size).find('*') != std::string_view::npos;
}

}  // namespace

std::string report_text(return_session& ses) {
  std::vector<std::string> rows(report_rows, std::string(report_cols, ' '));
  for (const report_heading& h : report_headings) put(rows[h.row - 1], h.col, h.text);
  put(rows[report_credit_row - 1], report_credit_col, report_credit_text(ses.eic_rules));
  for (const report_entry& e : report_entries) {
    put(rows[e.row - 1], e.label_col, e.label);
    put(rows[e.row - 1], e.amount_col, bounded_text(ses.calc.*e.text, amount_field_size));
  }
  std::string out;
  for (std::string& row : rows) {
    // In a row of all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, which empties
    // the row.
    row.erase(row.find_last_not_of(' ') + 1);
    out += row;
    out += '\n';
  }
  return out;
}

std::string report_json(return_session& ses, std::string_view file) {
  nlohmann::ordered_json j;
  j["file"] = std::string(file);
  j["earned_income_credit_law"] = eic_law_name(ses.eic_rules);
  for (const report_entry& e : report_entries) {
    if (shows_asterisks(ses, e))
      j[e.key] = nullptr;
    else
      j[e.key] = amount_round(ses.calc.*e.value);
  }
  // A file name need not be UTF-8: bytes that are not are shown as U+FFFD.
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string report_unknown_keys(return_session& ses) {
  std::string keys;
  for (const report_entry& e : report_entries) {
    if (!shows_asterisks(ses, e)) continue;
    if (!keys.empty()) keys += ", ";
    keys += e.key;
  }
  return keys;
}

std::string explain_text(return_session& ses, const return_explanations& explanations) {
  std::string out;
  for (int i = 0; i < report_entry_count; ++i) {
    // The newline written before every explanation but the first gives the single blank line
    // between figures.
    if (i > 0) out += '\n';
    for (const std::string& line : explanation_lines(explanations, ses.calc, i, report_cols)) {
      out += line;
      out += '\n';
    }
  }
  return out;
}

std::string explain_json(return_session& ses, const return_explanations& explanations,
                         std::string_view file) {
  nlohmann::ordered_json j;
  j["file"] = std::string(file);
  j["earned_income_credit_law"] = eic_law_name(ses.eic_rules);
  nlohmann::ordered_json figures = nlohmann::ordered_json::array();
  for (int i = 0; i < report_entry_count; ++i) {
    const report_entry& e = report_entries[i];
    const figure_explanation& x = explanations.of[i];
    nlohmann::ordered_json f;
    f["name"] = e.key;
    f["label"] = figure_label(i);
    if (shows_asterisks(ses, e))
      f["value"] = nullptr;
    else
      f["value"] = amount_round(ses.calc.*e.value);
    f["rule"] = x.rule;
    f["kind"] = rule_kind_name(x.kind);
    nlohmann::ordered_json terms = nlohmann::ordered_json::array();
    for (int t = 0; t < x.term_count; ++t) {
      const explained_term& term = x.terms[t];
      nlohmann::ordered_json o;
      o["name"] = term.name;
      std::string_view label = term.label;
      // Trailing dots and blanks are dropped from the label; a label made only of them becomes
      // empty.
      o["label"] = std::string(label.substr(0, label.find_last_not_of(". ") + 1));
      if (term.unknown)
        o["value"] = nullptr;
      else
        o["value"] = static_cast<int64_t>(term.value);
      o["sign"] = term.sign;
      terms.push_back(std::move(o));
    }
    f["terms"] = std::move(terms);
    figures.push_back(std::move(f));
  }
  j["figures"] = std::move(figures);
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
