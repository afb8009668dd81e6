// The seven pages of the 1040 as data: one descriptor per label and value box, in field-index
// order, each page ending with the status line of row 25 and an end mark.
#include "calc/calc.h"
#include "forms/forms.h"
#include "shell/taxrec.h"

namespace {

// The text a value box shows and edits, with the number of bytes that text owns.
struct text_ref {
  // Points straight into global storage (the return record through slot_ptr, or calc, forms or
  // rec), so every descriptor built here is bound to those single objects once the tables are
  // initialized.
  char* data;
  // Bytes the text owns, copied into the descriptor's last field. It can be larger than the box
  // width, as the 58-byte status buffer behind the 57-column status box shows.
  int16_t size;
};

// The four colour words of a descriptor.
struct colour_set {
  // Foreground and background of the label, then of the value box, in the order fd passes them
  // into the descriptor.
  int16_t label_fg, label_bg, value_fg, value_bg;
};

// Green labels, black on light grey values; display entries have a cyan label background; the
// status line is cyan and green on black. label_bg 3 marks display-only, label_fg 3 status.
constexpr colour_set entry{2, 0, 0, 7};
constexpr colour_set display{2, 3, 0, 7};
// Given only to the two row-25 descriptors that every page repeats.
constexpr colour_set status{3, 0, 2, 0};

// The status text as a writable text of its own: descriptors point at writable texts.
struct status_buffer {
  // Holds 57 characters and a terminator; the static_assert below pins that length.
  char text[58];
};
// Copies status_text up to its terminator into zeroed storage, so the bytes past the text stay
// zero. Because the static_assert runs this at compile time, a text too long for the buffer stops
// the build.
constexpr status_buffer make_status_buffer() {
  status_buffer b{};
  for (int i = 0; status_text[i] != '\0'; ++i) b.text[i] = status_text[i];
  return b;
}
// Filled by constant initialization, before any page table that points at it is built.
status_buffer status_line_buffer = make_status_buffer();
// Index 56 is a space and index 57 ends the text, so the text fills the 57-column status box
// exactly.
static_assert(make_status_buffer().text[56] == ' ' && make_status_buffer().text[57] == '\0',
              "the status text is 57 characters");

// Resolves the slot to its address in the return record now, with the slot's own byte count.
text_ref slot(slot_ref s) {
  return {slot_ptr(s), static_cast<int16_t>(s.size)};
}
// Takes the display text by reference, so the pointer lands on that very member of calc; its size
// is the whole display_text array.
text_ref calc_text(display_text& t) {
  return {t, static_cast<int16_t>(sizeof t)};
}
// Every heading on every page points at this one scratch buffer, with the buffer's full size.
const text_ref label_only{forms.label_only_text, sizeof forms.label_only_text};
// Size 58 counts the terminator, while the box drawn from it is 57 wide.
const text_ref status_line{status_line_buffer.text, sizeof status_line_buffer.text};
// The FILE: box of every page shares this pointer to the current file name.
const text_ref file_name{rec.cur_file_name, sizeof rec.cur_file_name};

// Builds the descriptor as an aggregate in field order: position, label, text pointer, width, the
// four colours, then the text's size. Any later fields are value-initialized.
fielddef fd(int16_t column, int16_t row, const char* label, text_ref text, int16_t width,
            colour_set c) {
  // The size sits last, after the colours, so the descriptor carries the owned byte count
  // alongside the drawn width.
  return {column,     row,        label,      text.data,  width,
          c.label_fg, c.label_bg, c.value_fg, c.value_bg, text.size};
}
// A value-initialized descriptor: null label and text, zero width and zero colours. Every page
// array ends with a copy of it.
const fielddef end_mark{};

// Identity and filing status. A check box is split over two descriptors: the "[" label with its
// one-character slot at column 2, then a "]" label with no box at column 6. The married-separate
// and head-of-household lines instead hang a name box on the "]" label. The "no" boxes at column
// 76 have empty labels and rely on the YES NO heading at column 72 for their meaning.
fielddef page1[] = {
    fd(1, 2, "                      1992 ESTIMATED TAX CALCULATOR           ", label_only, 0,
       entry),
    fd(1, 4, "First name & initial", slot(slots::f1040_first_name), 19, entry),
    fd(41, 4, "Last", slot(slots::f1040_last_name), 19, entry),
    fd(65, 4, "SS#", slot(slots::f1040_ssn), 11, entry),
    fd(1, 6, "Spouse first name &I", slot(slots::f1040_spouse_first_name), 19, entry),
    fd(41, 6, "Last", slot(slots::f1040_spouse_last_name), 19, entry),
    fd(65, 6, "SS#", slot(slots::f1040_spouse_ssn), 11, entry),
    fd(9, 8, "Home Address ", slot(slots::f1040_home_address), 46, entry),
    fd(5, 10, "City, State, Zip ", slot(slots::f1040_city_state_zip), 46, entry),
    fd(72, 10, "YES  NO", label_only, 0, entry),
    fd(1, 12, "PRESIDENTIAL ELECTION                 Do you want $1 to go to this fund?",
       slot(slots::f1040_pec_you_yes), 1, entry),
    fd(76, 12, "", slot(slots::f1040_pec_you_no), 1, entry),
    fd(14, 14, "CAMPAIGN       Does your spouse want $1 to go to this fund?",
       slot(slots::f1040_pec_spouse_yes), 1, entry),
    fd(76, 14, "", slot(slots::f1040_pec_spouse_no), 1, entry),
    fd(1, 15, "FILING STATUS", label_only, 0, entry),
    fd(2, 16, "[", slot(slots::f1040_status_single), 1, entry),
    fd(6, 16, "] Single", label_only, 0, entry),
    fd(2, 18, "[", slot(slots::f1040_status_joint), 1, entry),
    fd(6, 18, "] Married filing jointly", label_only, 0, entry),
    fd(2, 20, "[", slot(slots::f1040_status_separate), 1, entry),
    fd(6, 20, "] Married, filing separate - Spouse name (SS # above)",
       slot(slots::f1040_separate_spouse_name), 14, entry),
    fd(2, 22, "[", slot(slots::f1040_status_head), 1, entry),
    fd(6, 22, "] Head of household: name of child if not dependent  ",
       slot(slots::f1040_head_child_name), 21, entry),
    fd(2, 24, "[", slot(slots::f1040_status_widow), 1, entry),
    fd(6, 24, "] Qualifying widow(er) - year spouse died 19", slot(slots::f1040_widow_year), 2,
       entry),
    fd(1, 25, "", status_line, 57, status),
    fd(60, 25, "FILE:", file_name, 12, status),
    end_mark,
};

// Exemptions. Dependents take six rows, 7 to 17 in steps of two. Each row has the same five boxes
// at columns 1, 24, 31, 47 and 66: a 16-character name, a one-character under-1 mark, an
// 11-character SSN, a 9-character relationship and a 2-digit month count. Rows 18 to 24 then hold
// three one-digit counts and a one-character mark.
fielddef page2[] = {
    fd(1, 1, "EXEMPTIONS", label_only, 0, entry),
    fd(1, 2, "6a [", slot(slots::f1040_exempt_self), 1, entry),
    fd(8, 2, "] Yourself (dependent check box line 27b)", label_only, 0, entry),
    fd(2, 4, "b [", slot(slots::f1040_exempt_spouse), 1, entry),
    fd(8, 4, "] Spouse", label_only, 0, entry),
    fd(2, 6, "c DEPENDENTS", label_only, 0, entry),
    fd(1, 7, "Name", slot(slots::f1040_dep1_name), 16, entry),
    fd(24, 7, "< 1", slot(slots::f1040_dep1_under1), 1, entry),
    fd(31, 7, "SSN", slot(slots::f1040_dep1_ssn), 11, entry),
    fd(47, 7, "Rel'ship", slot(slots::f1040_dep1_relation), 9, entry),
    fd(66, 7, "Mos in home", slot(slots::f1040_dep1_months), 2, entry),
    fd(1, 9, "Name", slot(slots::f1040_dep2_name), 16, entry),
    fd(24, 9, "< 1", slot(slots::f1040_dep2_under1), 1, entry),
    fd(31, 9, "SSN", slot(slots::f1040_dep2_ssn), 11, entry),
    fd(47, 9, "Rel'ship", slot(slots::f1040_dep2_relation), 9, entry),
    fd(66, 9, "Mos in home", slot(slots::f1040_dep2_months), 2, entry),
    fd(1, 11, "Name", slot(slots::f1040_dep3_name), 16, entry),
    fd(24, 11, "< 1", slot(slots::f1040_dep3_under1), 1, entry),
    fd(31, 11, "SSN", slot(slots::f1040_dep3_ssn), 11, entry),
    fd(47, 11, "Rel'ship", slot(slots::f1040_dep3_relation), 9, entry),
    fd(66, 11, "Mos in home", slot(slots::f1040_dep3_months), 2, entry),
    fd(1, 13, "Name", slot(slots::f1040_dep4_name), 16, entry),
    fd(24, 13, "< 1", slot(slots::f1040_dep4_under1), 1, entry),
    fd(31, 13, "SSN", slot(slots::f1040_dep4_ssn), 11, entry),
    fd(47, 13, "Rel'ship", slot(slots::f1040_dep4_relation), 9, entry),
    fd(66, 13, "Mos in home", slot(slots::f1040_dep4_months), 2, entry),
    fd(1, 15, "Name", slot(slots::f1040_dep5_name), 16, entry),
    fd(24, 15, "< 1", slot(slots::f1040_dep5_under1), 1, entry),
    fd(31, 15, "SSN", slot(slots::f1040_dep5_ssn), 11, entry),
    fd(47, 15, "Rel'ship", slot(slots::f1040_dep5_relation), 9, entry),
    fd(66, 15, "Mos in home", slot(slots::f1040_dep5_months), 2, entry),
    fd(1, 17, "Name", slot(slots::f1040_dep6_name), 16, entry),
    fd(24, 17, "< 1", slot(slots::f1040_dep6_under1), 1, entry),
    fd(31, 17, "SSN", slot(slots::f1040_dep6_ssn), 11, entry),
    fd(47, 17, "Rel'ship", slot(slots::f1040_dep6_relation), 9, entry),
    fd(66, 17, "Mos in home", slot(slots::f1040_dep6_months), 2, entry),
    fd(1, 18, "Number of children line 6c who lived with you", slot(slots::f1040_children_home), 1,
       entry),
    fd(1, 20, "Number of children who didn't live with you..", slot(slots::f1040_children_away), 1,
       entry),
    fd(1, 22, "Number of other dependents, line 6c..........", slot(slots::f1040_other_dependents),
       1, entry),
    fd(2, 24, "X here if child didn't live with you & is claimed under pre-85 agreement",
       slot(slots::f1040_pre85_agreement), 1, entry),
    fd(1, 25, "", status_line, 57, status),
    fd(60, 25, "FILE:", file_name, 12, status),
    end_mark,
};

fielddef page3[] = {
    fd(1, 1, "INCOME", label_only, 0, entry),
    fd(1, 3, "7   Wages, salaries, tips, etc....................................",
       slot(slots::f1040_wages), 10, entry),
    fd(1, 5, "8a  Taxable interest income.......................................",
       slot(slots::f1040_taxable_interest), 10, entry),
    fd(5, 6, "(if over $400, press F2 and complete Sch B)", label_only, 0, entry),
    fd(1, 7, " b  Tax-exempt interest income.....................",
       slot(slots::f1040_exempt_interest), 10, entry),
    fd(1, 8, "9   Dividend income...............................................",
       slot(slots::f1040_dividends), 10, entry),
    fd(5, 9, "(if over $400, press F2 and complete Sch B)", label_only, 0, entry),
    fd(1, 10, "10  Taxable refunds of state & local income taxes.................",
       slot(slots::f1040_state_refunds), 10, entry),
    fd(1, 12, "11  Alimony received..............................................",
       slot(slots::f1040_alimony_received), 10, entry),
    fd(1, 14, "12  Business income (or loss) from Sch C..........................",
       slot(slots::f1040_business_income), 10, entry),
    fd(1, 16, "13  Capital gain (or loss) from Sch D.............................",
       slot(slots::f1040_capital_gain), 10, entry),
    fd(1, 18, "14  Capital gain distribution not reported on line 13.............",
       slot(slots::f1040_cap_gain_distributions), 10, entry),
    fd(1, 20, "15  Other gains (or losses) from 4797 or other form...............",
       slot(slots::f1040_other_gains), 10, entry),
    fd(1, 22, "16a Total IRA distributions...", slot(slots::f1040_ira_distributions), 10, entry),
    fd(44, 22, "16b Taxable amount.....", slot(slots::f1040_ira_taxable), 10, entry),
    fd(1, 24, "17a Total pensions & annuities", slot(slots::f1040_pensions), 10, entry),
    fd(44, 24, "17b Taxable amount.....", slot(slots::f1040_pensions_taxable), 10, entry),
    fd(1, 25, "", status_line, 57, status),
    fd(60, 25, "FILE:", file_name, 12, status),
    end_mark,
};

fielddef page4[] = {
    fd(1, 1, "18  Rents, royalties, partnerships, estates income................",
       slot(slots::f1040_rents_royalties), 10, entry),
    fd(5, 2, "(From SchE)", label_only, 0, entry),
    fd(1, 3, "19  Farm income  (or loss) from Sch F.............................",
       slot(slots::f1040_farm_income), 10, entry),
    fd(1, 5, "20  Unemployment compensation.....................................",
       slot(slots::f1040_unemployment), 10, entry),
    fd(1, 7, "21a Social security benefits (we calculate taxable amount)........",
       slot(slots::f1040_ss_benefits), 10, entry),
    fd(1, 9, "22  Other income. Type.........", slot(slots::f1040_other_income_type), 9, entry),
    fd(44, 9, "Amount.................", slot(slots::f1040_other_income), 10, entry),
    fd(1, 13, "ADJUSTMENTS", label_only, 0, entry),
    fd(1, 15, "23a Your IRA deduction..............................",
       slot(slots::f1040_ira_deduction), 10, entry),
    fd(5, 16, "(press F2 to calculate maximum deduction)", label_only, 0, entry),
    fd(1, 17, "23b Spouse IRA deduction............................",
       slot(slots::f1040_spouse_ira_deduction), 10, entry),
    fd(1, 19, "24  Keogh plan & self-employed SEP deduction........", slot(slots::f1040_keogh_sep),
       10, entry),
    fd(1, 21, "25  Penalty on early withdrawal of savings..........",
       slot(slots::f1040_early_withdrawal_penalty), 10, entry),
    fd(1, 23, "26  Alimony paid.  Recipient's SSN...", slot(slots::f1040_alimony_recipient_ssn), 11,
       entry),
    fd(52, 23, "...............", slot(slots::f1040_alimony_paid), 10, entry),
    fd(1, 25, "", status_line, 57, status),
    fd(60, 25, "FILE:", file_name, 12, status),
    end_mark,
};

fielddef page5[] = {
    fd(1, 1, "DEDUCTIONS (Press F2 to calculate itemized deductions on Sch A)", label_only, 1,
       entry),
    fd(1, 2, "27 Check if:  You are 65+ >", slot(slots::f1040_age65_you), 1, entry),
    fd(33, 2, "You are blind >", slot(slots::f1040_blind_you), 1, entry),
    fd(15, 3, "Spouse is 65+ >", slot(slots::f1040_age65_spouse), 1, entry),
    fd(32, 3, "Spouse is blind >", slot(slots::f1040_blind_spouse), 1, entry),
    fd(1, 4, "  b If someone can claim you as a dependent, check here.......",
       slot(slots::f1040_claimed_as_dependent), 1, entry),
    fd(1, 5, "  c If married filing separately, and spouse itemizes, or", label_only, 0, entry),
    fd(5, 6, "    you are a dual status alien, check here...............",
       slot(slots::f1040_separate_itemizes), 1, entry),
    fd(1, 8, "OTHER TAXES", label_only, 0, entry),
    fd(1, 9, "28  Self-employment tax...........................................",
       slot(slots::f1040_se_tax), 10, entry),
    fd(5, 10, "(From Sch SE)", label_only, 0, entry),
    fd(1, 12, "29  Alternative minimum tax from form 6251........................",
       slot(slots::f1040_amt), 10, entry),
    fd(1, 14, "30a Recapture tax from form 4255 (Recapture investment credit)....",
       slot(slots::f1040_recapture_4255), 10, entry),
    fd(1, 16, "  b Recapture tax from form 8611..................................",
       slot(slots::f1040_recapture_8611), 10, entry),
    fd(1, 18, "  c Recapture tax from form 8828..................................",
       slot(slots::f1040_recapture_8828), 10, entry),
    fd(1, 20, "31  SS tax on tip income not reported to employer (form 4137).....",
       slot(slots::f1040_tip_ss_tax), 10, entry),
    fd(1, 22, "32  Tax on IRA or qualified retirement plan (from form 5329)......",
       slot(slots::f1040_ira_tax), 10, entry),
    fd(1, 24, "33  Advance earned income credit payments, from W-2...............",
       slot(slots::f1040_advance_eic), 10, entry),
    fd(1, 25, "", status_line, 57, status),
    fd(60, 25, "FILE:", file_name, 12, status),
    end_mark,
};

fielddef page6[] = {
    fd(1, 1, "ADDITIONAL TAXES", label_only, 0, entry),
    fd(1, 2, "34  Amount of tax from form 4970 (Trust accumulations)............",
       slot(slots::f1040_tax_4970), 10, entry),
    fd(1, 4, "35  Amount of tax from form 4972 (Lump sum distributions).........",
       slot(slots::f1040_tax_4972), 10, entry),
    fd(1, 6, "CREDITS", label_only, 0, entry),
    fd(1, 8, "36  Child and dependent care credit...............................",
       slot(slots::f1040_child_care_credit), 10, entry),
    fd(5, 9, "(From form 2441)", label_only, 0, entry),
    fd(1, 11, "37  Credit for elderly or disabled................................",
       slot(slots::f1040_elderly_credit), 10, entry),
    fd(5, 12, "(From Sch R)", label_only, 0, entry),
    fd(1, 14, "38  Foreign tax credit (From form 1116)...........................",
       slot(slots::f1040_foreign_tax_credit), 10, entry),
    fd(1, 16, "39  Form 3800 credit (General business credit)....................",
       slot(slots::f1040_credit_3800), 10, entry),
    fd(1, 18, "40  Form 8396 credit (Mortgage interest credit)...................",
       slot(slots::f1040_credit_8396), 10, entry),
    fd(1, 20, "41  Form 8801 credit (Prior year minimum tax credit)..............",
       slot(slots::f1040_credit_8801), 10, entry),
    fd(1, 22, "42  Other credit..................................................",
       slot(slots::f1040_other_credit), 10, entry),
    fd(5, 24, "(from form", slot(slots::f1040_other_credit_form), 5, entry),
    fd(22, 24, ")", label_only, 0, entry),
    fd(1, 25, "", status_line, 57, status),
    fd(60, 25, "FILE:", file_name, 12, status),
    end_mark,
};

fielddef page7[] = {
    fd(1, 1, "PAYMENTS", label_only, 0, entry),
    fd(1, 3, "43  Federal income tax withheld...................................",
       slot(slots::f1040_withheld), 10, entry),
    fd(5, 4, "(If any is from form 1099, check here", slot(slots::f1040_withheld_1099), 1, entry),
    fd(44, 4, ")", label_only, 0, entry),
    fd(1, 5, "44  1991 estimated tax pymts + amt from 1990 return...............",
       slot(slots::f1040_estimated_payments), 10, entry),
    fd(1, 7, "45  Earned income credit..........................................",
       slot(slots::f1040_eic), 10, display),
    fd(5, 8, "(press F2 to complete Sch EIC)", label_only, 0, entry),
    fd(1, 10, "46  Amount paid with form 4868 (extension request)................",
       slot(slots::f1040_extension_payment), 10, entry),
    fd(1, 12, "47  Excess SS tax and RRTA tax withheld...........................",
       slot(slots::f1040_excess_ss), 10, entry),
    fd(1, 14, "48  Other payments................................................",
       slot(slots::f1040_other_payments), 10, entry),
    fd(5, 15, "From form (2439,4136)", slot(slots::f1040_other_payments_form), 5, entry),
    fd(1, 17, "  YOU HAVE A REFUND DUE YOU FOR............", calc_text(calc.calc_refund), 10,
       display),
    fd(1, 18, " Enter the amount,if any, you wish to apply to 1992 tax.",
       slot(slots::f1040_refund_applied), 10, entry),
    fd(1, 20, "  YOU OWE ADDITIONAL TAXES OF..............", calc_text(calc.calc_amount_owed), 10,
       display),
    fd(1, 21, "Amount of penalty, if any.(Calculated on form 2210).....",
       slot(slots::f1040_penalty), 10, entry),
    fd(1, 23, "Your occupation", slot(slots::f1040_occupation), 15, entry),
    fd(35, 23, "Spouse occupation", slot(slots::f1040_spouse_occupation), 15, entry),
    fd(1, 25, "", status_line, 57, status),
    fd(60, 25, "FILE:", file_name, 12, status),
    end_mark,
};
}  // namespace

// Pointers to the first descriptor of each page, in page order; each array they point at ends with
// its end_mark copy. With fewer initializers than form1040_page_count the remaining pointers would
// be null, and with more the array would not compile.
fielddef* const form1040_pages[form1040_page_count] = {page1, page2, page3, page4,
                                                       page5, page6, page7};
