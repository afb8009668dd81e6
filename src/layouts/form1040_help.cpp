// Help on every field of the 1040's seven pages (F3), in page order: what the line is, what
// belongs there for 1992 and how ORVEX uses it.
#include <string>

#include "calc/calc.h"
#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"
#include "record/taxrec.h"

namespace {

// The texts that state amounts of the law, made from the law table.
const by_status& standard_deduction = law.standard_deduction.value;
// Like standard_deduction above, this is a reference into the law table, not a copy. The Single,
// Joint and Head of household entries put the matching member after rate15, which gives "{rate15}
// up to {amount}". The separate and widow(er) entries do not use it.
const by_status& bracket15_top = law.bracket15_top.value;
const by_status& capital_loss_limit = law.capital_loss_limit.value;
// Formatted once into a std::string and shared by the Single, Joint and Head of household entries.
// It is a namespace-scope object with dynamic initialization. It is built before the table below
// only because it is defined above it in this same file, so every helper text must stay above
// form1040_help.
const std::string rate15 = percent_text(law.rate15.value);
// The exemption amount as dollars text. It is used by dependant_belongs, counts_one_exemption and
// the 6a, 6b and 6c children-home entries. dependant_belongs and counts_one_exemption read it
// while they are being initialized, so this definition has to stay above them.
const std::string exemption = dollars_text(law.exemption_amount.value);

// A plain literal, so it needs no dynamic initialization. Each of the five filing status entries
// passes it to lasting_text as the first argument, filling the {} at the very start of the format.
// Its closing newline puts the status sentence on a line of its own, as in "Mark one status
// only.\nSingle: standard deduction ...".
const char* const filing_status_uses =
    "The filing status chooses the standard deduction, the tax rate schedule,\n"
    "the limits where itemized deductions and exemptions begin to shrink, and\n"
    "whether the earned income credit can be taken. Mark one status only.\n";

// lasting_text fills each {} in order from the list and returns a const char*, which is what the
// table holds in its text columns. This one result is the belongs text of all six dependant name
// entries, so a change here shows on each of them.
const char* const dependant_belongs = lasting_text(
    "First name and last name of a dependant: a relative or member of your\n"
    "household whom you supported, with income under {} unless a child\n"
    "under 19 or a student under 24.\n",
    {exemption});
// Shared by the children-away and other-dependants entries. The children-home entry builds its own
// text from the same first sentence plus the earned income credit notice. A change to this wording
// therefore has to be made there too, to keep the three 6c counts alike.
const char* const counts_one_exemption =
    lasting_text("Each counts one exemption of {}.\n", {exemption});
// The arguments fill the {} marks in the order they appear: first the joint additional amount,
// then the single one, which the text also gives for head of household. It is the usage text of
// the four 27a boxes: age 65 and blind, for you and for your spouse.
const char* const adds_to_standard_deduction = lasting_text(
    "Each box marked adds {} to the standard deduction ({} single or head\n"
    "of household).\n",
    {dollars_text(law.standard_deduction_additional.value.joint),
     dollars_text(law.standard_deduction_additional.value.single)});
const std::string schedule_b_from = "$" + plain_dollars_text(law.schedule_b_from.value);

}  // namespace

const help_table form1040_help = {
    {record_text(slots::f1040_first_name), "Your first name and initial",
     "Your first name and middle initial, as on your social security card and\n"
     "your Forms W-2.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_last_name), "Your last name",
     "Your last name, as on your social security card.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_ssn), "Your social security number",
     "Your social security number, as on your card (box a of your Forms W-2).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_spouse_first_name), "Spouse's first name and initial",
     "On a joint return, your spouse's first name and initial; married filing\n"
     "separately, the spouse's name goes in the filing status line below.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_spouse_last_name), "Spouse's last name",
     "Your spouse's last name, on a joint return or married filing separately.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_spouse_ssn), "Spouse's social security number",
     "Your spouse's social security number, on a joint return and also when\n"
     "you file separately.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_home_address), "Home address",
     "Number and street (or P.O. box if mail is not delivered to the street),\n"
     "and apartment number.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_city_state_zip), "City, state and ZIP code",
     "City, town or post office, state and ZIP code of your home address.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_pec_you_yes), "Presidential Election Campaign Fund: you, YES",
     "X if you want $1 of your tax to go to the Presidential Election Campaign\n"
     "Fund.\n",
     "Checking a box does not change your tax or refund. Marking YES and NO of\n"
     "the same question is refused until one is cleared.\n"},
    {record_text(slots::f1040_pec_you_no), "Presidential Election Campaign Fund: you, NO",
     "X if you do not want $1 to go to the fund.\n",
     "Checking a box does not change your tax or refund. Marking YES and NO of\n"
     "the same question is refused until one is cleared.\n"},
    {record_text(slots::f1040_pec_spouse_yes), "Presidential Election Campaign Fund: spouse, YES",
     "On a joint return, X if your spouse wants $1 to go to the fund.\n",
     "Checking a box does not change your tax or refund. Marking YES and NO of\n"
     "the same question is refused until one is cleared.\n"},
    {record_text(slots::f1040_pec_spouse_no), "Presidential Election Campaign Fund: spouse, NO",
     "On a joint return, X if your spouse does not want $1 to go to the fund.\n",
     "Checking a box does not change your tax or refund. Marking YES and NO of\n"
     "the same question is refused until one is cleared.\n"},
    {record_text(slots::f1040_status_single), "Filing status: Single",
     "X if you were unmarried or legally separated on December 31, 1992 and do\n"
     "not qualify as head of household or qualifying widow(er).\n",
     lasting_text("{}Single: standard deduction {}; {} up to {} of taxable income.\n",
                  {filing_status_uses, dollars_text(standard_deduction.single), rate15,
                   dollars_text(bracket15_top.single)})},
    {record_text(slots::f1040_status_joint), "Filing status: Married filing jointly",
     "X if you were married on December 31, 1992 (or your spouse died in 1992)\n"
     "and you file one return together, even if only one of you had income.\n",
     lasting_text("{}Joint: standard deduction {}; {} up to {}.\n",
                  {filing_status_uses, dollars_text(standard_deduction.joint), rate15,
                   dollars_text(bracket15_top.joint)})},
    {record_text(slots::f1040_status_separate), "Filing status: Married filing separately",
     "X if you were married and each of you files a return of your own.\n",
     lasting_text("{}Separate: standard deduction {}, a capital loss of at most {}, and\n"
                  "no earned income credit.\n",
                  {filing_status_uses, dollars_text(standard_deduction.separate),
                   dollars_text(capital_loss_limit.separate)})},
    {record_text(slots::f1040_separate_spouse_name), "Married filing separately: spouse's name",
     "Your spouse's full name when you file separately (the social security\n"
     "number goes in the spouse's box above).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_status_head), "Filing status: Head of household",
     "X if you were unmarried at the end of 1992 and paid over half the cost\n"
     "of keeping up a home for a qualifying child or dependant.\n",
     lasting_text("{}Head of household: standard deduction {}; {} up to {}.\n",
                  {filing_status_uses, dollars_text(standard_deduction.head), rate15,
                   dollars_text(bracket15_top.head)})},
    {record_text(slots::f1040_head_child_name), "Head of household: child's name",
     "If the child who qualifies you as head of household is not your\n"
     "dependant, the child's name.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_status_widow), "Filing status: Qualifying widow(er)",
     "X if your spouse died in 1990 or 1991, you did not remarry, and you kept\n"
     "up a home for your dependent child.\n",
     lasting_text("{}Qualifying widow(er): the joint return's standard deduction and rates.\n",
                  {filing_status_uses})},
    {record_text(slots::f1040_widow_year), "Qualifying widow(er): year spouse died",
     "The last two digits of the year your spouse died (90 or 91).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_exempt_self), "6a Exemption: yourself",
     "X unless someone else (a parent, for example) can claim you as a\n"
     "dependant; then leave it blank and mark line 27b.\n",
     lasting_text("Each exemption box counts one exemption of {}, reduced by {} for each\n"
                  "{} ({} married filing separately) of adjusted gross income above\n"
                  "the limit for your status.\n",
                  {exemption, percent_text(law.exemption_phase_out_rate.value),
                   dollars_text(law.exemption_phase_out_step.value.single),
                   dollars_text(law.exemption_phase_out_step.value.separate)})},
    {record_text(slots::f1040_exempt_spouse), "6b Exemption: spouse",
     "X on a joint return; filing separately, only if your spouse had no\n"
     "income and cannot be claimed by someone else.\n",
     lasting_text("Counts one exemption of {} (see line 6a). Refused for single and\n"
                  "separate filers' spouses, as the notice says.\n",
                  {exemption})},
    {record_text(slots::f1040_dep1_name), "c Dependant 1: name", dependant_belongs,
     "Kept with the return. The number of dependants that counts is what you\n"
     "type in the three count lines below this list.\n"},
    {record_text(slots::f1040_dep1_under1), "c Dependant 1: under age 1",
     "X if the dependant was born in 1992 (no social security number is needed\n"
     "then).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep1_ssn), "c Dependant 1: social security number",
     "The dependant's social security number; a dependant age 1 or older needs\n"
     "one.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep1_relation), "c Dependant 1: relationship",
     "The dependant's relationship to you: son, daughter, parent, and so on.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep1_months), "c Dependant 1: months lived in your home",
     "How many months of 1992 the dependant lived in your home (12 for a child\n"
     "born in 1992 who lived with you since birth).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep2_name), "c Dependant 2: name", dependant_belongs,
     "Kept with the return. The number of dependants that counts is what you\n"
     "type in the three count lines below this list.\n"},
    {record_text(slots::f1040_dep2_under1), "c Dependant 2: under age 1",
     "X if the dependant was born in 1992 (no social security number is needed\n"
     "then).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep2_ssn), "c Dependant 2: social security number",
     "The dependant's social security number; a dependant age 1 or older needs\n"
     "one.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep2_relation), "c Dependant 2: relationship",
     "The dependant's relationship to you: son, daughter, parent, and so on.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep2_months), "c Dependant 2: months lived in your home",
     "How many months of 1992 the dependant lived in your home (12 for a child\n"
     "born in 1992 who lived with you since birth).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep3_name), "c Dependant 3: name", dependant_belongs,
     "Kept with the return. The number of dependants that counts is what you\n"
     "type in the three count lines below this list.\n"},
    {record_text(slots::f1040_dep3_under1), "c Dependant 3: under age 1",
     "X if the dependant was born in 1992 (no social security number is needed\n"
     "then).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep3_ssn), "c Dependant 3: social security number",
     "The dependant's social security number; a dependant age 1 or older needs\n"
     "one.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep3_relation), "c Dependant 3: relationship",
     "The dependant's relationship to you: son, daughter, parent, and so on.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep3_months), "c Dependant 3: months lived in your home",
     "How many months of 1992 the dependant lived in your home (12 for a child\n"
     "born in 1992 who lived with you since birth).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep4_name), "c Dependant 4: name", dependant_belongs,
     "Kept with the return. The number of dependants that counts is what you\n"
     "type in the three count lines below this list.\n"},
    {record_text(slots::f1040_dep4_under1), "c Dependant 4: under age 1",
     "X if the dependant was born in 1992 (no social security number is needed\n"
     "then).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep4_ssn), "c Dependant 4: social security number",
     "The dependant's social security number; a dependant age 1 or older needs\n"
     "one.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep4_relation), "c Dependant 4: relationship",
     "The dependant's relationship to you: son, daughter, parent, and so on.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep4_months), "c Dependant 4: months lived in your home",
     "How many months of 1992 the dependant lived in your home (12 for a child\n"
     "born in 1992 who lived with you since birth).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep5_name), "c Dependant 5: name", dependant_belongs,
     "Kept with the return. The number of dependants that counts is what you\n"
     "type in the three count lines below this list.\n"},
    {record_text(slots::f1040_dep5_under1), "c Dependant 5: under age 1",
     "X if the dependant was born in 1992 (no social security number is needed\n"
     "then).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep5_ssn), "c Dependant 5: social security number",
     "The dependant's social security number; a dependant age 1 or older needs\n"
     "one.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep5_relation), "c Dependant 5: relationship",
     "The dependant's relationship to you: son, daughter, parent, and so on.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep5_months), "c Dependant 5: months lived in your home",
     "How many months of 1992 the dependant lived in your home (12 for a child\n"
     "born in 1992 who lived with you since birth).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep6_name), "c Dependant 6: name", dependant_belongs,
     "Kept with the return. The number of dependants that counts is what you\n"
     "type in the three count lines below this list.\n"},
    {record_text(slots::f1040_dep6_under1), "c Dependant 6: under age 1",
     "X if the dependant was born in 1992 (no social security number is needed\n"
     "then).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep6_ssn), "c Dependant 6: social security number",
     "The dependant's social security number; a dependant age 1 or older needs\n"
     "one.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep6_relation), "c Dependant 6: relationship",
     "The dependant's relationship to you: son, daughter, parent, and so on.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_dep6_months), "c Dependant 6: months lived in your home",
     "How many months of 1992 the dependant lived in your home (12 for a child\n"
     "born in 1992 who lived with you since birth).\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_children_home), "6c Number of children who lived with you",
     "How many of the dependants listed are your children who lived with you.\n",
     lasting_text("Each counts one exemption of {}. A child here and a low income bring\n"
                  "the earned income credit notice on line 45.\n",
                  {exemption})},
    {record_text(slots::f1040_children_away), "6c Number of children who did not live with you",
     "How many listed children did not live with you because of divorce or\n"
     "separation.\n",
     counts_one_exemption},
    {record_text(slots::f1040_other_dependents), "6c Number of other dependants",
     "How many other dependants are listed (parents and other relatives, for\n"
     "example).\n",
     counts_one_exemption},
    {record_text(slots::f1040_pre85_agreement), "6c Child claimed under a pre-1985 agreement",
     "X if a child who did not live with you is claimed under an agreement\n"
     "made before 1985.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_wages), "7  Wages, salaries, tips, etc.",
     "Box 10 (wages, tips, other compensation) of every Form W-2 you and, on a\n"
     "joint return, your spouse received, added up.\n",
     "Part of total income; copied to Schedule EIC line 4 and to the IRA\n"
     "worksheet's earned income while those follow it; counts as compensation\n"
     "for the IRA limit.\n"},
    {record_text(slots::f1040_taxable_interest), "8a Taxable interest income",
     lasting_text("Interest from banks, savings and loans, bonds (box 1 of Forms 1099-INT).\n"
                  "Over {}, list each payer on Schedule B (F2).\n",
                  {schedule_b_from}),
     "Part of total income. While Schedule B is used, ORVEX copies its net\n"
     "interest here; a typed amount stands until the schedule's net is above 0\n"
     "again.\n"},
    {record_text(slots::f1040_exempt_interest), "8b Tax-exempt interest income",
     "Interest on state and local bonds and other interest that is not taxed,\n"
     "from your broker's or fund's statements.\n",
     "Not taxed: it only counts in the income that decides how much of your\n"
     "social security benefits is taxable.\n"},
    {record_text(slots::f1040_dividends), "9  Dividend income",
     lasting_text("Dividends (box 1a of Forms 1099-DIV). Over {}, list each payer on\n"
                  "Schedule B (F2).\n",
                  {schedule_b_from}),
     "Part of total income. While Schedule B is used, ORVEX copies its net\n"
     "dividends here.\n"},
    {record_text(slots::f1040_state_refunds), "10 Taxable refunds of state and local income taxes",
     "The 1992 refund of state or local income tax (Form 1099-G) if you\n"
     "itemized and deducted that tax in 1991.\n",
     "Part of total income.\n"},
    {record_text(slots::f1040_alimony_received), "11 Alimony received",
     "Alimony or separate maintenance received under a divorce or separation\n"
     "decree (not child support).\n",
     "Part of total income; counts as compensation for the IRA limit.\n"},
    {record_text(slots::f1040_business_income), "12 Business income (or loss) from Schedule C",
     "Net profit or loss from Schedule C, line 31 (a loss with a minus sign).\n",
     "Part of total income; a profit counts as compensation for the IRA limit\n"
     "and, when positive, opens the self-employed health insurance worksheet.\n"},
    {record_text(slots::f1040_capital_gain), "13 Capital gain (or loss) from Schedule D",
     "The net gain or loss from Schedule D (sales of stock, bonds, property;\n"
     "Forms 1099-B). Use a minus sign for a loss.\n",
     lasting_text(
         "Part of total income; a loss counts up to {} ({} separate). A gain\n"
         "with taxable income above the {} bracket opens the {} capital gain\n"
         "worksheet.\n",
         {dollars_text(capital_loss_limit.single), dollars_text(capital_loss_limit.separate),
          percent_text(law.rate28.value), percent_text(law.capital_gain_rate.value)})},
    {record_text(slots::f1040_cap_gain_distributions),
     "14 Capital gain distributions not on line 13",
     "Capital gain distributions (box 1c of Form 1099-DIV) when you need no\n"
     "Schedule D.\n",
     "Part of total income; with line 13 it is held to the capital loss limit.\n"},
    {record_text(slots::f1040_other_gains), "15 Other gains (or losses) from Form 4797",
     "Gain or loss on business property from Form 4797.\n", "Part of total income.\n"},
    {record_text(slots::f1040_ira_distributions), "16a Total IRA distributions",
     "The total you took out of IRAs in 1992 (box 1 of Forms 1099-R).\n",
     "Kept with the return; only the taxable amount of line 16b is income.\n"},
    {record_text(slots::f1040_ira_taxable), "16b IRA distributions: taxable amount",
     "The part of line 16a that is taxable (all of it unless you made\n"
     "nondeductible contributions; Form 8606).\n",
     "Part of total income.\n"},
    {record_text(slots::f1040_pensions), "17a Total pensions and annuities",
     "Pension and annuity payments received (box 1 of Forms 1099-R).\n",
     "Kept with the return; only the taxable amount of line 17b is income.\n"},
    {record_text(slots::f1040_pensions_taxable), "17b Pensions and annuities: taxable amount",
     "The taxable part of line 17a (box 2a of Form 1099-R, or figured by the\n"
     "simplified method).\n",
     "Part of total income.\n"},
    {record_text(slots::f1040_rents_royalties),
     "18 Rents, royalties, partnerships, estates, trusts",
     "The total from Schedule E: rents and royalties, partnerships, S\n"
     "corporations, estates and trusts (Schedules K-1).\n",
     "Part of total income.\n"},
    {record_text(slots::f1040_farm_income), "19 Farm income (or loss) from Schedule F",
     "Net farm profit or loss from Schedule F.\n",
     "Part of total income; a profit counts as compensation for the IRA limit.\n"},
    {record_text(slots::f1040_unemployment), "20 Unemployment compensation",
     "Unemployment compensation received in 1992 (box 1 of Form 1099-G).\n",
     "Part of total income.\n"},
    {record_text(slots::f1040_ss_benefits), "21a Social security benefits",
     "Net benefits from box 5 of Forms SSA-1099 and RRB-1099 (yours and, on a\n"
     "joint return, your spouse's).\n",
     lasting_text("ORVEX works out the taxable part: up to half the benefits once half of\n"
                  "them plus other income passes {} ({} joint; {} separate filers\n"
                  "who lived together). Opens the benefits worksheet.\n",
                  {dollars_text(law.ss_base.value.single), dollars_text(law.ss_base.value.joint),
                   dollars_text(law.ss_base.value.separate)})},
    {record_text(slots::f1040_other_income_type), "22 Other income: type",
     "What the other income is: prizes, jury duty pay, gambling winnings, and\n"
     "the like.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_other_income), "22 Other income: amount",
     "The amount of income not reported on lines 7 to 21.\n", "Part of total income.\n"},
    {record_text(slots::f1040_ira_deduction), "23a Your IRA deduction",
     lasting_text("The deductible part of your 1992 IRA contributions, paid by April 15,\n"
                  "1993: at most {} or your compensation; less if you were covered by a\n"
                  "retirement plan at work. F2 works out the maximum.\n",
                  {dollars_text(law.ira_limit.value)}),
     "An adjustment: subtracted from total income to give adjusted gross\n"
     "income.\n"},
    {record_text(slots::f1040_spouse_ira_deduction), "23b Spouse's IRA deduction",
     "On a joint return, the deductible part of your spouse's IRA\n"
     "contributions (F2 on line 23a works out the maximum).\n",
     "An adjustment: subtracted from total income to give adjusted gross\n"
     "income.\n"},
    {record_text(slots::f1040_keogh_sep), "24 Keogh retirement plan and SEP deduction",
     "Contributions to a Keogh (H.R. 10) or simplified employee pension plan\n"
     "for self-employed persons.\n",
     "An adjustment: subtracted from total income to give adjusted gross\n"
     "income.\n"},
    {record_text(slots::f1040_early_withdrawal_penalty),
     "25 Penalty on early withdrawal of savings",
     "The penalty a bank charged for withdrawing a time deposit early (box 2\n"
     "of Form 1099-INT).\n",
     "An adjustment: subtracted from total income to give adjusted gross\n"
     "income.\n"},
    {record_text(slots::f1040_alimony_recipient_ssn), "26 Alimony paid: recipient's SSN",
     "The social security number of the person you paid alimony to.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_alimony_paid), "26 Alimony paid",
     "Alimony or separate maintenance you paid under a divorce or separation\n"
     "decree (not child support).\n",
     "An adjustment: subtracted from total income to give adjusted gross\n"
     "income.\n"},
    {engine_text(&form_marks::label_only_text), "Deductions: Schedule A",
     "Press F2 here to fill in Schedule A (itemized deductions): medical\n"
     "costs, taxes, interest, gifts, losses and job expenses.\n",
     lasting_text("ORVEX takes the larger of your itemized deductions (less {} of the\n"
                  "adjusted gross income above {}, or {} separate) and your\n"
                  "standard deduction.\n",
                  {percent_text(law.itemized_reduction_rate.value),
                   dollars_text(law.itemized_reduction_threshold.value.single),
                   dollars_text(law.itemized_reduction_threshold.value.separate)})},
    {record_text(slots::f1040_age65_you), "27a You were 65 or older",
     "X if you were born before January 2, 1928.\n", adds_to_standard_deduction},
    {record_text(slots::f1040_blind_you), "27a You are blind",
     "X if you were blind at the end of 1992 (a statement from an eye doctor\n"
     "if partly blind).\n",
     adds_to_standard_deduction},
    {record_text(slots::f1040_age65_spouse), "27a Spouse was 65 or older",
     "X if your spouse (joint return, or claimed as an exemption) was born\n"
     "before January 2, 1928.\n",
     adds_to_standard_deduction},
    {record_text(slots::f1040_blind_spouse), "27a Spouse is blind",
     "X if your spouse was blind at the end of 1992.\n", adds_to_standard_deduction},
    {record_text(slots::f1040_claimed_as_dependent), "27b Someone can claim you as a dependant",
     "X if your parents or someone else can claim you as a dependant (line 6a\n"
     "must then be blank).\n",
     lasting_text("Your standard deduction is then your earned income (at least {}) up to\n"
                  "the usual amount; opens the dependant's worksheet for the income it\n"
                  "needs.\n",
                  {dollars_text(law.dependant_standard_deduction_floor.value)})},
    {record_text(slots::f1040_separate_itemizes), "27c Spouse itemizes, or dual-status alien",
     "X if you are married filing separately and your spouse itemizes, or you\n"
     "were a dual-status alien.\n",
     "Your standard deduction is then 0: only itemized deductions count.\n"},
    {record_text(slots::f1040_se_tax), "28 Self-employment tax",
     lasting_text("Social security and Medicare tax on self-employment earnings of ${} or\n"
                  "more. Press F2 for Schedule SE.\n",
                  {dollars_text(law.se_floor.value)}),
     "ORVEX fills it from Schedule SE and follows it until you type over it.\n"
     "Added to the tax; half of it is an adjustment to income.\n"},
    {record_text(slots::f1040_amt), "29 Alternative minimum tax",
     lasting_text("The minimum tax of Form 6251, owed when {} of the minimum tax income is\n"
                  "more than the regular tax. Press F2 for Form 6251.\n",
                  {percent_text(law.amt_rate.value)}),
     "ORVEX fills it from Form 6251 and follows it until you type over it.\n"
     "Added to the tax.\n"},
    {record_text(slots::f1040_recapture_4255), "30a Recapture tax from Form 4255",
     "Investment credit recapture from Form 4255 when property was disposed of\n"
     "early.\n",
     "Added to the tax.\n"},
    {record_text(slots::f1040_recapture_8611), "30b Recapture tax from Form 8611",
     "Low-income housing credit recapture from Form 8611.\n", "Added to the tax.\n"},
    {record_text(slots::f1040_recapture_8828), "30c Recapture tax from Form 8828",
     "Federal mortgage subsidy recapture from Form 8828.\n", "Added to the tax.\n"},
    {record_text(slots::f1040_tip_ss_tax), "31 Social security tax on unreported tips",
     "Social security and Medicare tax on tips not reported to your employer,\n"
     "from Form 4137.\n",
     "Added to the tax.\n"},
    {record_text(slots::f1040_ira_tax), "32 Tax on an IRA or qualified retirement plan",
     "Additional tax from Form 5329 (early distributions, excess\n"
     "contributions).\n",
     "Added to the tax.\n"},
    {record_text(slots::f1040_advance_eic), "33 Advance earned income credit payments",
     "Advance earned income credit payments your employer paid you (box 7 of\n"
     "Form W-2).\n",
     "Added to the tax.\n"},
    {record_text(slots::f1040_tax_4970), "34 Tax from Form 4970",
     "Tax on accumulation distributions of trusts, from Form 4970.\n", "Added to the tax.\n"},
    {record_text(slots::f1040_tax_4972), "35 Tax from Form 4972",
     "Tax on a lump-sum distribution from a retirement plan, from Form 4972.\n",
     "Added to the tax.\n"},
    {record_text(slots::f1040_child_care_credit), "36 Child and dependent care credit",
     lasting_text("The credit of Form 2441 for care of a child under 13 or a disabled\n"
                  "dependant while you worked: {} to {} of up to {} of expenses ({}\n"
                  "for two or more). Press F2 for Form 2441.\n",
                  {percent_text(law.child_care_lowest_rate.value / 100),
                   percent_text(law.child_care_top_rate.value / 100),
                   dollars_text(law.child_care_limit_one.value),
                   dollars_text(law.child_care_limit_more.value)}),
     "ORVEX fills it from Form 2441 and follows it until you type over it. A\n"
     "credit: subtracted from the tax (never below 0).\n"},
    {record_text(slots::f1040_elderly_credit), "37 Credit for the elderly or the disabled",
     "The credit from Schedule R for persons 65 or older, or retired on\n"
     "permanent disability.\n",
     "A credit: subtracted from the tax (never below 0).\n"},
    {record_text(slots::f1040_foreign_tax_credit), "38 Foreign tax credit",
     "Income tax paid to a foreign country, from Form 1116 (foreign tax shown\n"
     "on Forms 1099-DIV and 1099-INT).\n",
     "A credit: subtracted from the tax (never below 0).\n"},
    {record_text(slots::f1040_credit_3800), "39 General business credit (Form 3800)",
     "Business credits from Form 3800 or the form of the credit.\n",
     "A credit: subtracted from the tax (never below 0).\n"},
    {record_text(slots::f1040_credit_8396), "40 Mortgage interest credit (Form 8396)",
     "The credit from Form 8396 for holders of a mortgage credit certificate.\n",
     "A credit: subtracted from the tax (never below 0).\n"},
    {record_text(slots::f1040_credit_8801), "41 Prior year minimum tax credit (Form 8801)",
     "The credit from Form 8801 for minimum tax paid in earlier years.\n",
     "A credit: subtracted from the tax (never below 0).\n"},
    {record_text(slots::f1040_other_credit), "42 Other credit",
     "Any other nonrefundable credit, with the form it comes from in the box\n"
     "below.\n",
     "A credit: subtracted from the tax (never below 0).\n"},
    {record_text(slots::f1040_other_credit_form), "42 Other credit: form number",
     "The number of the form the credit on line 42 comes from.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_withheld), "43 Federal income tax withheld",
     "Box 9 of your Forms W-2 and the tax withheld on Forms 1099 and W-2G,\n"
     "added up.\n",
     "A payment: subtracted from the total tax to give the refund or the\n"
     "amount you owe.\n"},
    {record_text(slots::f1040_withheld_1099), "43 Some withholding is from Form 1099",
     "X if any of the tax withheld is shown on a Form 1099.\n",
     "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_estimated_payments), "44 1992 estimated tax payments",
     "Estimated tax paid for 1992 (Form 1040-ES) and any overpayment of 1991\n"
     "applied to 1992.\n",
     "A payment: subtracted from the total tax to give the refund or the\n"
     "amount you owe.\n"},
    {record_text(slots::f1040_eic), "45 Earned income credit",
     "The earned income credit of a worker with a qualifying child whose\n"
     "earned income and adjusted gross income are under the limit Schedule EIC\n"
     "names. Press F2 to fill in Schedule EIC.\n",
     "ORVEX works it out on Schedule EIC from your earned income, your\n"
     "adjusted gross income and your children, and shows it here; it counts as\n"
     "a payment, so it can give a refund.\n"},
    {record_text(slots::f1040_extension_payment), "46 Amount paid with Form 4868",
     "What you paid with a request for an automatic extension (Form 4868).\n",
     "A payment: subtracted from the total tax to give the refund or the\n"
     "amount you owe.\n"},
    {record_text(slots::f1040_excess_ss), "47 Excess social security and RRTA tax withheld",
     lasting_text(
         "With two or more employers, the social security tax withheld above\n"
         "{} ({} of {}) and Medicare tax above {} ({} of\n"
         "{}).\n",
         // The employee's half of each tax, up to its wage base.
         {cents_text(law.ss_wage_base.value * law.ss_rate.value / 2),
          percent_text(law.ss_rate.value / 2), dollars_text(law.ss_wage_base.value),
          cents_text(law.medicare_wage_base.value* law.medicare_rate.value / 2),
          percent_text(law.medicare_rate.value / 2), dollars_text(law.medicare_wage_base.value)}),
     "A payment: subtracted from the total tax to give the refund or the\n"
     "amount you owe.\n"},
    {record_text(slots::f1040_other_payments), "48 Other payments",
     "Credits from Form 2439 (undistributed capital gains) and Form 4136 (fuel\n"
     "tax).\n",
     "A payment: subtracted from the total tax to give the refund or the\n"
     "amount you owe.\n"},
    {record_text(slots::f1040_other_payments_form), "48 Other payments: form number",
     "Which form the other payments come from: 2439 or 4136.\n",
     "Kept with the return; no figure uses it.\n"},
    {calc_text(&calc_state::calc_refund), "Refund due you", "Nothing to type: ORVEX shows it.\n",
     "The payments (lines 43 to 48) less the total tax, when they are more,\n"
     "less the part you apply to next year's tax.\n"},
    {record_text(slots::f1040_refund_applied), "Amount applied to 1993 estimated tax",
     "The part of your overpayment you want applied to your 1993 estimated tax\n"
     "instead of refunded.\n",
     "Subtracted from the refund.\n"},
    {calc_text(&calc_state::calc_amount_owed), "Amount you owe",
     "Nothing to type: ORVEX shows it.\n",
     "The total tax less the payments (lines 43 to 48), when the tax is more.\n"},
    {record_text(slots::f1040_penalty), "Estimated tax penalty (Form 2210)",
     "The penalty for paying too little estimated tax during the year, from\n"
     "Form 2210.\n",
     "Kept with the return as typed; ORVEX does not add it to the amount you\n"
     "owe.\n"},
    {record_text(slots::f1040_occupation), "Your occupation",
     "Your occupation, as for the signature area.\n", "Kept with the return; no figure uses it.\n"},
    {record_text(slots::f1040_spouse_occupation), "Spouse's occupation",
     "Your spouse's occupation, on a joint return.\n",
     "Kept with the return; no figure uses it.\n"},
};
