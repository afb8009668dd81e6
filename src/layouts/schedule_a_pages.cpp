// Schedule A, itemized deductions, on three pages: medical, taxes, interest, gifts, casualty,
// moving, job and other miscellaneous deductions.
#include "calc/explain.h"
#include "calc/law.h"
#include "layouts/form_tables.h"
#include "layouts/page_table.h"

namespace {

// All three pages share this colour set, so changing it recolours every label and value field of
// Schedule A together.
constexpr colour_set sched{0, 14, 0, 7};  // black on yellow labels, black on grey values

// The first page covers medical costs and taxes. Its fields keep the first number fixed and step
// the second down the screen, and the other-tax Name and Amt fields share row 22 at columns 8 and
// 52. So the first number places a field across the screen and the second places it down.
std::vector<fielddef> scha_page1 = page_table({
    heading(16, 1, "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS", sched),
    heading(6, 8, "_______MEDICAL AND DENTAL EXPENSES", sched),
    fd(13, 10, "Medical and dental expenses ..............", record_text(slots::scha_medical), 10,
       sched),
    heading(6, 15, "_______TAXES", sched),
    fd(13, 17, "State and local income taxes..............",
       record_text(slots::scha_state_local_tax), 10, sched),
    fd(13, 19, "Real estate taxes.........................",
       record_text(slots::scha_real_estate_tax), 10, sched),
    heading(13, 21, "Other taxes (List):", sched),
    fd(8, 22, "Name", record_text(slots::scha_other_tax_name), 22, sched),
    fd(52, 22, "Amt", record_text(slots::scha_other_tax_amount), 10, sched),
});
// The second page covers interest and gifts to charity. The non-cash gift label is built with
// lasting_text from law.noncash_gift_form_from, so the dollar amount it shows follows the law
// table. The payee and amount of other mortgage interest sit side by side on row 6 with empty
// labels, under the two headings above them.
std::vector<fielddef> scha_page2 = page_table({
    heading(6, 1, "_______INTEREST PAID", sched),
    fd(13, 2, "Home mortgage interest (from 1098)........",
       record_text(slots::scha_mortgage_interest), 10, sched),
    heading(13, 4, "Other deductible home mortgage interest.", sched),
    heading(13, 5, "If paid to individual,name & address:", sched),
    fd(12, 6, "", record_text(slots::scha_other_mortgage_payee), 37, sched),
    fd(55, 6, "", record_text(slots::scha_other_mortgage_interest), 10, sched),
    fd(13, 8, "Deductible points.........................", record_text(slots::scha_points), 10,
       sched),
    heading(13, 10, "Deductible investment interest (attach 4952", sched),
    fd(13, 11, "if required)..............................",
       record_text(slots::scha_investment_interest), 10, sched),
    heading(6, 17, "_______GIFTS TO CHARITY", sched),
    fd(13, 19, "Contributions by cash or check............", record_text(slots::scha_gifts_cash),
       10, sched),
    fd(13, 21,
       lasting_text("Other than cash/check (8283 if ${}+).....",
                    {plain_dollars_text(law.noncash_gift_form_from.value)}),
       record_text(slots::scha_gifts_other), 10, sched),
    fd(13, 23, "Carryover from prior year.................",
       record_text(slots::scha_gifts_carryover), 10, sched),
});
// The third page covers casualty, moving and miscellaneous deductions. The floor percentage in the
// heading on row 14 comes from law.job_expenses_floor_rate through percent_text, so it tracks the
// law table like the gift limit on page two.
std::vector<fielddef> scha_page3 = page_table({
    heading(6, 1, "_______CASUALTY AND THEFT LOSSES", sched),
    fd(13, 3, "Casualty or theft loss(es)(Attach 4684)...", record_text(slots::scha_casualty_loss),
       10, sched),
    heading(6, 6, "_______MOVING EXPENSES", sched),
    fd(13, 8, "Moving expenses (Attach 3903 or 3903F)....",
       record_text(slots::scha_moving_expenses), 10, sched),
    heading(6, 10, "_______JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS_", sched),
    fd(13, 12, "Unreimbursed employee exp from 2106.......",
       record_text(slots::scha_employee_expenses), 10, sched),
    heading(13, 14,
            lasting_text("Other misc expenses subject to {} AGI limit.",
                         {percent_text(law.job_expenses_floor_rate.value)}),
            sched),
    heading(13, 15, "List Type and Amount:", sched),
    fd(8, 16, "Type", record_text(slots::scha_misc2_type), 36, sched),
    fd(52, 16, "Amt", record_text(slots::scha_misc2_amount), 10, sched),
    heading(6, 18, "_______OTHER MISC DEDUCTIONS   (not subject to AGI limit)", sched),
    fd(13, 20, "Gambling losses...........................",
       record_text(slots::scha_gambling_losses), 10, sched),
    heading(13, 22, "Other.  List type & amount:", sched),
    fd(8, 23, "Type", record_text(slots::scha_other_misc_type), 33, sched),
    fd(52, 23, "Amt", record_text(slots::scha_other_misc_amount), 10, sched),
});

}  // namespace

// These hold data() pointers into the three vectors above, so those vectors must never be resized
// or reassigned after this point. The array must also be defined after them in this file, so that
// they are built before their pointers are taken. If schedule_a_page_count exceeds three, the
// extra entries are null.
fielddef* const schedule_a_pages[schedule_a_page_count] = {scha_page1.data(), scha_page2.data(),
                                                           scha_page3.data()};
