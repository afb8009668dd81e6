// The 1992 law as data: every amount, rate and threshold the computation, the field checks, the
// notices and the batch use, each with the line of the form it belongs to. Nothing else in the
// program writes a 1992 amount; a rule reads its numbers from here.
//
// Amounts that differ by filing status are held for each of the five statuses of the 1040's
// boxes 1 to 5. Which one applies is the rule's own business (see status_amount): each rule tests
// the boxes in its own order, the last marked one winning, and a return with no box marked gets
// the single filer's amount.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "calc/filing_status.h"

// The five filing statuses, in the order of their boxes on the 1040.
enum class filing : uint8_t { single, joint, separate, head, widow };

struct by_status {
  double single, joint, separate, head, widow;
};

// The amount of the last status in `order` whose box is marked; the single filer's amount when
// none of them is.
inline double status_amount(const by_status& amounts, const filing_status& fs,
                            std::initializer_list<filing> order) {
  double amount = amounts.single;
  for (filing f : order) {
    switch (f) {
      case filing::single:
        if (fs.single) amount = amounts.single;
        break;
      case filing::joint:
        if (fs.joint) amount = amounts.joint;
        break;
      case filing::separate:
        if (fs.separate) amount = amounts.separate;
        break;
      case filing::head:
        if (fs.head) amount = amounts.head;
        break;
      case filing::widow:
        if (fs.widow) amount = amounts.widow;
        break;
    }
  }
  return amount;
}

// One amount or rate of the law and the line of the form it belongs to.
struct law_amount {
  double value;
  const char* line;
};
struct law_amount_by_status {
  by_status value;
  const char* line;
};

// The earned income credit's tables on Schedule EIC: each credit rises with the income up to a
// plateau and falls from 11,250 along a line, credit = P - R * (m - 11,250), m the midpoint of the
// $50 bracket holding the income; P and R are held in units of 1/100,000 so that the line is
// worked out exactly.
struct eic_phase_out_line {
  int64_t p, r;
};
// The credit of 1992 law, worked out from its rates instead of looked up: a share of the income up
// to a ceiling, then from the phase-out start the ceiling less a share of the income above.
struct eic_law_part {
  double rate, ceiling, phase_out;
};

// One of the tax table's first rows, narrower than its brackets: an income below `below` (and
// from the previous row's `below` on) is taxed as if it were `taxed_as`.
struct tax_table_row {
  double below, taxed_as;
  const char* line;
};

struct law_1992_table {
  // ---- The years: the return's, and that of Schedule EIC's tables (its extra credit is for a
  // child born in the schedule's year).
  law_amount tax_year{1992, "1040"};
  law_amount schedule_eic_year{1991, "Schedule EIC"};

  // ---- Income (lines 7 to 22)
  // Lines 8a and 9: over this much interest, or dividends, each payer is listed on Schedule B.
  law_amount schedule_b_from{400, "1040 lines 8a and 9"};
  // Line 13: a net capital loss counts only up to this (half of it, married filing separately).
  law_amount_by_status capital_loss_limit{{3000, 3000, 1500, 3000, 3000}, "1040 line 13"};
  // Line 21b: the base amounts of the social security benefits worksheet. Married filing
  // separately: 0 having lived with the spouse at any time in the year, else the single amount.
  law_amount_by_status ss_base{{25000, 32000, 0, 25000, 25000}, "1040 line 21b"};
  law_amount ss_base_separate_apart{25000, "1040 line 21b"};
  law_amount ss_taxable_share{0.5, "1040 line 21b"};  // of the benefits and of the excess

  // ---- Adjustments (lines 24 to 30)
  law_amount half_se_tax_share{0.5, "1040 line 25"};
  law_amount sehi_share{0.25, "1040 line 26"};  // of the self-employed health insurance

  // ---- Schedule A
  law_amount medical_floor_rate{0.075, "Schedule A line 3"};
  law_amount job_expenses_floor_rate{0.02, "Schedule A line 22"};
  // What the help names for working out an entry (the entries are taken as typed): property
  // given over this value needs Form 8283; each casualty loss less the floor, then less a share of
  // the adjusted gross income; a move for a new job at least this many miles farther away.
  law_amount noncash_gift_form_from{500, "Schedule A line 14"};
  law_amount casualty_loss_floor{100, "Schedule A line 17"};
  law_amount casualty_loss_agi_rate{0.1, "Schedule A line 17"};
  law_amount moving_distance_miles{35, "Schedule A line 18"};
  // Line 34 (the itemized deductions): reduced by 3% of the income above the threshold, at most
  // by 80% of the deductions it reduces.
  law_amount_by_status itemized_reduction_threshold{{105250, 105250, 52625, 105250, 105250},
                                                    "1040 line 34"};
  law_amount itemized_reduction_rate{0.03, "1040 line 34"};
  law_amount itemized_reduction_most{0.8, "1040 line 34"};

  // ---- Standard deduction (line 34)
  law_amount_by_status standard_deduction{{3600, 6000, 3000, 5250, 6000}, "1040 line 34"};
  // For each box of line 33a (65 or older, blind).
  law_amount_by_status standard_deduction_additional{{900, 700, 700, 900, 700}, "1040 line 34"};
  // One whom someone else can claim: the basic amount is the earned income, at least this.
  law_amount dependant_standard_deduction_floor{600, "1040 line 34"};

  // ---- Exemptions (line 36): the amount per exemption, lost by 2% for each step (or part of
  // one) of the income above the threshold, and entirely beyond the range.
  law_amount exemption_amount{2300, "1040 line 36"};
  law_amount_by_status exemption_phase_out_threshold{{105250, 157900, 78950, 131550, 157900},
                                                     "1040 line 36"};
  law_amount_by_status exemption_phase_out_step{{2500, 2500, 1250, 2500, 2500}, "1040 line 36"};
  law_amount_by_status exemption_phase_out_range{{122500, 122500, 61250, 122500, 122500},
                                                 "1040 line 36"};
  law_amount exemption_phase_out_rate{0.02, "1040 line 36"};

  // ---- Tax (line 38): the rate schedules' brackets and the tax table's layout.
  law_amount_by_status bracket15_top{{21450, 35800, 17900, 28750, 35800}, "1040 line 38"};
  law_amount_by_status bracket28_top{{51900, 86500, 43250, 74150, 86500}, "1040 line 38"};
  law_amount rate15{0.15, "1040 line 38"};
  law_amount rate28{0.28, "1040 line 38"};
  law_amount rate31{0.31, "1040 line 38"};
  // The tax table: taxable income below 50,000 is taxed at the midpoint of its bracket, narrow
  // brackets below 3,000 (the first rows narrower still), wide brackets above.
  law_amount tax_table_top{50000, "1040 line 38"};
  law_amount tax_table_narrow_top{3000, "1040 line 38"};
  law_amount tax_table_narrow_bracket{25, "1040 line 38"};
  law_amount tax_table_wide_bracket{50, "1040 line 38"};
  tax_table_row tax_table_first_rows[3]{
      {5, 1, "1040 line 38"}, {15, 13, "1040 line 38"}, {25, 20, "1040 line 38"}};
  // Long-term capital gain is taxed at no more than this (capital gain tax worksheet).
  law_amount capital_gain_rate{0.28, "1040 line 38"};

  // ---- IRA deduction worksheet (lines 24a and 24b)
  law_amount ira_limit{2000, "1040 line 24a"};
  law_amount ira_spousal_addition{250, "1040 line 24b"};  // also the spouse's income test
  // Covered by a plan at work: the limit shrinks over this range of income above the threshold,
  // in steps of 10 and never below the floor.
  law_amount_by_status ira_phase_out_threshold{{35000, 50000, 10000, 35000, 50000},
                                               "1040 line 24a"};
  law_amount ira_phase_out_range{10000, "1040 line 24a"};
  law_amount ira_phase_out_rounding{10, "1040 line 24a"};
  law_amount ira_reduced_limit_floor{200, "1040 line 24a"};

  // ---- Earned income credit (line 45, Schedule EIC): the schedule's tables.
  law_amount eic_income_limit{21250, "Schedule EIC line 8"};  // above it no credit
  law_amount eic_agi_test_from{11250, "Schedule EIC line 9"};
  law_amount eic_plateau_from{7100, "Schedule EIC line 8"};
  // Table A (basic credit), one child then two or more: the rate below the plateau (the bracket
  // midpoint times it, truncated), the plateau, the 11,250-11,300 bracket, the phase-out line.
  law_amount eic_a_rate_one{0.167, "Schedule EIC line 8"};
  law_amount eic_a_rate_two{0.173, "Schedule EIC line 8"};
  law_amount eic_a_plateau_one{1192, "Schedule EIC line 8"};
  law_amount eic_a_plateau_two{1235, "Schedule EIC line 8"};
  law_amount eic_a_first_bracket_one{1189, "Schedule EIC line 8"};
  law_amount eic_a_first_bracket_two{1232, "Schedule EIC line 8"};
  eic_phase_out_line eic_a_line_one{119238000, 11930};
  eic_phase_out_line eic_a_line_two{123522000, 12360};
  // The tables' brackets: each credit is looked up for the $50 bracket holding the income.
  law_amount eic_bracket{50, "Schedule EIC line 8"};
  // The table's own entry for two children in the bracket from 12,550, off the phase-out line.
  law_amount eic_a_two_odd_bracket_from{12550, "Schedule EIC line 8"};
  law_amount eic_a_two_odd_bracket_credit{1072, "Schedule EIC line 8"};
  // Table B (health insurance credit).
  law_amount eic_b_rate{0.06, "Schedule EIC line 13"};
  law_amount eic_b_plateau{428, "Schedule EIC line 13"};
  law_amount eic_b_first_bracket{427, "Schedule EIC line 13"};
  eic_phase_out_line eic_b_line{42840000, 4285};
  // Table C (extra credit for a child born in the year): its first three brackets stand in the
  // table as printed.
  law_amount eic_c_rate{0.05, "Schedule EIC line 17"};
  law_amount eic_c_plateau{357, "Schedule EIC line 17"};
  law_amount eic_c_11250{356, "Schedule EIC line 17"};
  law_amount eic_c_11300{354, "Schedule EIC line 17"};
  law_amount eic_c_11350{353, "Schedule EIC line 17"};
  eic_phase_out_line eic_c_line{35700000, 3570};
  // The credit of 1992 law (the default; orvex --eic 1991 gives the schedule's tables): no credit
  // from this much earned income or adjusted gross income, each part falling from the phase-out
  // start.
  law_amount eic_1992_income_limit{22370, "Schedule EIC line 7"};
  law_amount eic_1992_phase_out_from{11840, "Schedule EIC line 9"};
  eic_law_part eic_1992_one{0.176, 1324, 0.1257};
  eic_law_part eic_1992_two{0.184, 1384, 0.1314};
  eic_law_part eic_1992_insurance{0.06, 451, 0.04285};
  eic_law_part eic_1992_young{0.05, 376, 0.0357};

  // ---- Schedule SE (line 28): net earnings are this share of the net profit, none below the
  // floor; social security tax up to its wage base less the wages, Medicare up to its own.
  law_amount se_earnings_share{0.9235, "Schedule SE line 4"};
  law_amount se_floor{400, "Schedule SE line 4"};
  law_amount ss_rate{0.124, "Schedule SE line 5"};  // employee and employer together
  law_amount ss_wage_base{55500, "Schedule SE line 5"};
  law_amount medicare_rate{0.029, "Schedule SE line 5"};
  law_amount medicare_wage_base{130200, "Schedule SE line 5"};

  // ---- The ages that count (at the end of the year): 65 or older for the larger standard
  // deduction; a qualifying person of Form 2441 is a child under 13; a qualifying child of
  // Schedule EIC is under 19, or a full-time student under 24.
  law_amount elderly_age{65, "1040 line 33a"};
  law_amount child_care_age_under{13, "Form 2441 line 2"};
  law_amount eic_child_age_under{19, "Schedule EIC line 2"};
  law_amount eic_student_age_under{24, "Schedule EIC line 2"};

  // ---- Form 2441 (line 41): expenses up to the limit for one qualifying person or more, the
  // rate falling by a point for each step (or part of one) of income above the threshold down to
  // the lowest rate (reached over 28,000).
  law_amount child_care_limit_one{2400, "Form 2441 line 3"};
  law_amount child_care_limit_more{4800, "Form 2441 line 3"};
  law_amount child_care_top_rate{30, "Form 2441 line 6"};  // percent
  law_amount child_care_lowest_rate{20, "Form 2441 line 6"};
  law_amount child_care_rate_threshold{10000, "Form 2441 line 6"};
  law_amount child_care_rate_step{2000, "Form 2441 line 6"};

  // ---- Form 6251 (line 29): the exemption by filing status, lost by a quarter of the income
  // above its threshold; married filing separately adds back a quarter of the income above the
  // add-back start, at most the add-back; 24% of the rest.
  law_amount_by_status amt_exemption{{30000, 40000, 20000, 30000, 40000}, "Form 6251 line 12"};
  law_amount_by_status amt_exemption_threshold{{112500, 150000, 75000, 112500, 150000},
                                               "Form 6251 line 12"};
  law_amount amt_exemption_phase_out_rate{0.25, "Form 6251 line 12"};
  law_amount amt_separate_add_back_from{155000, "Form 6251 line 11"};
  law_amount amt_separate_add_back_most{20000, "Form 6251 line 11"};
  law_amount amt_rate{0.24, "Form 6251 line 14"};
  // An itemizer adds back the part of the medical deduction between the 7.5% floor and the
  // minimum tax's 10%: at most this share of the adjusted gross income.
  law_amount amt_medical_add_back_rate{0.025, "Form 6251 line 2a"};
};

inline constexpr law_1992_table law{};

// The tops of the 15% and 28% brackets of the filing status.
struct bracket_tops {
  double top15, top28;
};

inline bracket_tops status_bracket_tops(const filing_status& fs) {
  const std::initializer_list<filing> order = {filing::joint, filing::widow, filing::separate,
                                               filing::head};
  return {static_cast<double>(status_amount(law.bracket15_top.value, fs, order)),
          static_cast<double>(status_amount(law.bracket28_top.value, fs, order))};
}
