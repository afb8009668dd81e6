// Schedule B, interest and dividend income, on three pages: Part I interest, Part II dividends
// and Part III foreign accounts and trusts.
#include "layouts/form_tables.h"
#include "layouts/page_table.h"

namespace {

// All entries on the three pages take this one set, so a change here recolours the whole schedule
// at once.
constexpr colour_set sched{0, 14, 0, 7};  // black on yellow labels, black on grey values

std::vector<fielddef> schb_page1 = page_table({
    heading(15, 1, "SCHEDULE B (FORM 1040) INTEREST AND DIVIDEND INCOME", sched),
    heading(6, 5, "_______PART I  INTEREST INCOME", sched),
    heading(13, 7, "Interest income from seller-financed mortgage:", sched),
    fd(13, 9, "List name of payer -", record_text(slots::schb_seller_mortgage_payer), 17, sched),
    fd(52, 9, "Amt", record_text(slots::schb_seller_mortgage_amount), 10, sched),
    heading(13, 11, "List other interest income:", sched),
    fd(8, 12, "Name", record_text(slots::schb_interest1_name), 38, sched),
    fd(52, 12, "Amt", record_text(slots::schb_interest1_amount), 10, sched),
    fd(8, 14, "Name", record_text(slots::schb_interest2_name), 38, sched),
    fd(52, 14, "Amt", record_text(slots::schb_interest2_amount), 10, sched),
    fd(8, 16, "Name", record_text(slots::schb_interest3_name), 38, sched),
    fd(52, 16, "Amt", record_text(slots::schb_interest3_amount), 10, sched),
    fd(8, 18, "Name", record_text(slots::schb_interest4_name), 38, sched),
    fd(52, 18, "Amt", record_text(slots::schb_interest4_amount), 10, sched),
    fd(8, 20, "Name", record_text(slots::schb_interest5_name), 38, sched),
    fd(52, 20, "Amt", record_text(slots::schb_interest5_amount), 10, sched),
    heading(13, 22, "Enter excludable savings bond interest from 8815,", sched),
    fd(13, 23, "line 14. Attach Form 8815 to Form 1040....",
       record_text(slots::schb_excludable_bond_interest), 10, sched),
});
std::vector<fielddef> schb_page2 = page_table({
    heading(6, 3, "_______PART II DIVIDEND INCOME", sched),
    heading(13, 5, "Dividend income.  List name of payer:", sched),
    fd(8, 6, "Name", record_text(slots::schb_dividend1_name), 38, sched),
    fd(52, 6, "Amt", record_text(slots::schb_dividend1_amount), 10, sched),
    fd(8, 8, "Name", record_text(slots::schb_dividend2_name), 38, sched),
    fd(52, 8, "Amt", record_text(slots::schb_dividend2_amount), 10, sched),
    fd(8, 10, "Name", record_text(slots::schb_dividend3_name), 38, sched),
    fd(52, 10, "Amt", record_text(slots::schb_dividend3_amount), 10, sched),
    fd(8, 12, "Name", record_text(slots::schb_dividend4_name), 38, sched),
    fd(52, 12, "Amt", record_text(slots::schb_dividend4_amount), 10, sched),
    fd(8, 14, "Name", record_text(slots::schb_dividend5_name), 38, sched),
    fd(52, 14, "Amt", record_text(slots::schb_dividend5_amount), 10, sched),
    fd(13, 16, "Capital gain distributions. To Sch D......",
       record_text(slots::schb_capital_gain_distributions), 10, sched),
    fd(13, 18, "Nontaxable distributions..................",
       record_text(slots::schb_nontaxable_distributions), 10, sched),
});
// Part III draws each yes/no question as a pair of one-character boxes. The YES entry's label ends
// with "[". The NO entry's label "] [" closes the YES box and opens the NO box, and a lone "]"
// heading closes the NO box on the same row. The country field has an empty label, so only its
// value shows on row 12.
std::vector<fielddef> schb_page3 = page_table({
    heading(6, 3, "_______PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS", sched),
    heading(13, 6, "During 1992, did you have an interest in or a signature", sched),
    heading(13, 7, "or other authority over a financial account in a foreign", sched),
    heading(13, 8, "country (such as a bank account, securities account, or YES  NO", sched),
    fd(13, 9, "other financial account)?...............................[",
       record_text(slots::schb_foreign_account_yes), 1, sched),
    fd(72, 9, "] [", record_text(slots::schb_foreign_account_no), 1, sched),
    heading(77, 9, "]", sched),
    heading(13, 11, "If yes, enter the name of the foreign country:", sched),
    fd(12, 12, "", record_text(slots::schb_foreign_country), 40, sched),
    heading(13, 14, "Were you the grantor of, or transferor to, a foreign", sched),
    heading(13, 15, "trust that existed during 1992, whether or not you have", sched),
    heading(13, 16, "any beneficial interest in it?  If yes, you may have to", sched),
    fd(13, 17, "file 3520, 3520A, or 926................................[",
       record_text(slots::schb_foreign_trust_yes), 1, sched),
    fd(72, 17, "] [", record_text(slots::schb_foreign_trust_no), 1, sched),
    heading(77, 17, "]", sched),
});

}  // namespace

fielddef* const schedule_b_pages[schedule_b_page_count] = {schb_page1.data(), schb_page2.data(),
                                                           schb_page3.data()};
