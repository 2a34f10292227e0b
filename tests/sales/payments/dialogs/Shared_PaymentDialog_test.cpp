// The payment dialog as the cashier meets it: the tenders typed into their entry dialogs and posted by the
// real posting functions (cards at the fake gateway), quick cash and its change, the totals, the grid,
// the reference of a payment and the delete buttons, on the record-file database and SQLite.
#include "tests/sales/payments/dialogs/PaymentDialogFixture.h"

#include "ui/window/Win32Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A box line is the title, then a colon and a space, then the text. This box has no title, so the
// line begins with the colon.
const std::string kPaidInFull = ": The balance is already paid in full!";
// The captions must match the buttons exactly, since they are how the tests find them. The window
// test looks for each of these too.
const char16_t* const kTenderButtons[] = {u"CASH", u"CHECK", u"CREDIT CARD", u"GIFT CARD", u"OTHER"};
const char16_t* const kQuickCash[] = {u"$ 5",  u"$ 10",  u"$ 20",  u"$ 40",   u"$ 50", u"$ 60",
                                      u"$ 80", u"$ 100", u"$ 500", u"$ 1000", u"EXACT"};

// One run of the dialog: the state before it opens, the steps taken in it, and what the screen,
// the boxes and the database must hold afterwards.
struct DialogCase {
    const char* name;
    // The invoice total handed to the dialog. A balance of 0.01 still counts as paid, while a
    // balance of 1.00 can be paid.
    double total;
    // An empty string opens the dialog without an invoice: it complains at once, the payments and
    // balance labels stay empty and the grid has no rows.
    const char16_t* invoice;
    // Amounts of the cash rows stored before the dialog opens. They are dated 20240301, unlike the
    // 20240305 that the steps' own postings get by default.
    std::vector<const char16_t*> paid;
    // The user's steps in the open dialog.
    std::function<void(Shared_PaymentDialog&)> steps;
    // The answer to every question box of the case, such as the confirmation of quick cash.
    int answer;
    std::string title;
    std::vector<std::string> boxes;
    // "invoice|payments|balance|change" when the dialog closed.
    std::string totals;
    // The change stored on the invoice header; empty when the case gave none.
    std::string lastChange;
    // The payments recorded by the steps (those of the case's start left out).
    std::vector<std::string> recorded;
};

TEST_P(PaymentDialogTest, EachTenderIsCheckedAgainstTheBalanceAndPostedWithItsChange) {
    // These helpers build the steps of a case without running them. The inner function copies its
    // arguments because it is called long after the helper has returned.
    const auto click = [this](const char16_t* caption) {
        return [this, caption](Shared_PaymentDialog& dialog) { Click(dialog, caption); };
    };
    const auto clickAll = [this](Shared_PaymentDialog& dialog) {
        for (const char16_t* caption : kTenderButtons) {
            Click(dialog, caption);
        }
        for (const char16_t* caption : kQuickCash) {
            Click(dialog, caption);
        }
    };
    // An empty date leaves the entry dialog's own date alone, so the payment is recorded on
    // 20240305, the day of the fixture's clock.
    const auto cash = [this](std::u16string amount, juxString date = juxString()) {
        return [this, amount, date](Shared_PaymentDialog& dialog) {
            Click(dialog, u"CASH");
            // Runs as the step after the click, when the entry dialog is open. The empty reference
            // only fills the place before the date, as the reference is typed just into dialogs
            // derived from the check's.
            FillEntry<Shared_PaymentCash>(amount, u"", date);
        };
    };
    const auto check = [this](std::u16string amount, std::u16string number) {
        return [this, amount, number](Shared_PaymentDialog& dialog) {
            Click(dialog, u"CHECK");
            FillEntry<Shared_PaymentCheck>(amount, number);
        };
    };
    // Five tenders and eleven quick cash buttons, each refused with the same box. No entry dialog
    // opens and no confirmation is asked, because the balance is tested first.
    const std::vector<std::string> sixteen(16, kPaidInFull);
    // Without an invoice number the title is "Invoice Payments". The two cases without an invoice
    // also show the order of the checks: with 100.00 owed the missing invoice is reported, with
    // 0.01 the paid balance is, so the balance comes first.
    const char* const invoice1001 = "Invoice 1001 Payments";
    // Only cash may exceed the balance. With 62.50 of 100.00 paid, 37.50 is owed: a cash 50
    // records 37.50 and gives 12.50 change, a cash 40 records 37.50 and gives 2.50, but a check of
    // 37.51 is refused and nothing is recorded. Overpaid shows a balance of -10.00 from 60.00 and
    // 50.00 already paid, without any change, since change comes from a posting and not from the
    // balance.
    const DialogCase cases[] = {
        {"PaidInFull",
         100.0,
         u"1001",
         {u"100.00"},
         clickAll,
         kAnswerYes,
         invoice1001,
         sixteen,
         "100.00|100.00|0.00|0.00",
         "",
         {}},
        {"OneCentLeftCountsAsPaid",
         100.0,
         u"1001",
         {u"99.99"},
         click(u"CHECK"),
         kAnswerYes,
         invoice1001,
         {kPaidInFull},
         "100.00|99.99|0.01|0.00",
         "",
         {}},
        {"OneLeftTakesACheckOfOne",
         100.0,
         u"1001",
         {u"99.00"},
         check(u"1.00", u"1234"),
         kAnswerYes,
         invoice1001,
         {},
         "100.00|100.00|0.00|0.00",
         "",
         {"CHK|1.00|1234|20240305"}},
        {"QuickCashAboveTheBalanceGivesChange",
         100.0,
         u"1001",
         {u"62.50"},
         click(u"$ 50"),
         kAnswerYes,
         invoice1001,
         {"Confirm Payment...: Post a $ 50.00 ?"},
         "100.00|100.00|0.00|12.50",
         "12.50",
         {"CASH|37.50||20240305"}},
        {"ExactPostsTheBalanceWithoutChange",
         100.0,
         u"1001",
         {u"62.50"},
         click(u"EXACT"),
         kAnswerYes,
         invoice1001,
         {"Confirm Payment...: Post a $ 37.50 ?"},
         "100.00|100.00|0.00|0.00",
         "",
         {"CASH|37.50||20240305"}},
        {"QuickCashAnsweredNo",
         100.0,
         u"1001",
         {u"62.50"},
         click(u"$ 20"),
         kAnswerNo,
         invoice1001,
         {"Confirm Payment...: Post a $ 20.00 ?"},
         "100.00|62.50|37.50|0.00",
         "",
         {}},
        {"CashWithoutAmount",
         100.0,
         u"1001",
         {u"62.50"},
         cash(u""),
         kAnswerYes,
         invoice1001,
         {},
         "100.00|62.50|37.50|0.00",
         "",
         {}},
        {"CashAboveTheBalanceKeepsItsDate",
         100.0,
         u"1001",
         {u"62.50"},
         cash(u"40", u"20240302"),
         kAnswerYes,
         invoice1001,
         {},
         "100.00|100.00|0.00|2.50",
         "2.50",
         {"CASH|37.50||20240302"}},
        {"CheckACentAboveTheBalance",
         100.0,
         u"1001",
         {u"62.50"},
         check(u"37.51", u"1234"),
         kAnswerYes,
         invoice1001,
         {": Payment amount exceeds balance amount. Please enter the payment again."},
         "100.00|62.50|37.50|0.00",
         "",
         {}},
        {"CheckOfTheBalance",
         100.0,
         u"1001",
         {u"62.50"},
         check(u"37.50", u"1234"),
         kAnswerYes,
         invoice1001,
         {},
         "100.00|100.00|0.00|0.00",
         "",
         {"CHK|37.50|1234|20240305"}},
        {"CheckOfLetters",
         100.0,
         u"1001",
         {u"62.50"},
         check(u"abc", u"1234"),
         kAnswerYes,
         invoice1001,
         {": Please enter a valid payment amount"},
         "100.00|62.50|37.50|0.00",
         "",
         {}},
        {"CheckWithoutNumber",
         100.0,
         u"1001",
         {u"62.50"},
         check(u"10", u""),
         kAnswerYes,
         invoice1001,
         {": Please enter a valid check#"},
         "100.00|62.50|37.50|0.00",
         "",
         {}},
        {"GiftCardWithoutNumber",
         100.0,
         u"1001",
         {u"62.50"},
         [this](Shared_PaymentDialog& dialog) {
             Click(dialog, u"GIFT CARD");
             // The amount alone is valid, so the box that follows is about the missing number.
             FillEntry<Shared_PaymentGiftCard>(u"10", u"");
         },
         kAnswerYes,
         invoice1001,
         {": Please enter a valid giftcard number."},
         "100.00|62.50|37.50|0.00",
         "",
         {}},
        {"OtherDropsItsNote",
         100.0,
         u"1001",
         {u"62.50"},
         [this](Shared_PaymentDialog& dialog) {
             Click(dialog, u"OTHER");
             // The payment counts in full, 62.50 and 10.00 making 72.50, but its row is stored
             // with an empty reference.
             FillEntry<Shared_PaymentOther>(u"10", u"N-5");
         },
         kAnswerYes,
         invoice1001,
         {},
         "100.00|72.50|27.50|0.00",
         "",
         {"OTHER|10.00||20240305"}},
        {"Overpaid",
         100.0,
         u"1001",
         {u"60.00", u"50.00"},
         click(u"CASH"),
         kAnswerYes,
         invoice1001,
         {kPaidInFull},
         "100.00|110.00|-10.00|0.00",
         "",
         {}},
        {"NoInvoice",
         100.0,
         u"",
         {},
         click(u"CASH"),
         kAnswerYes,
         "Invoice Payments",
         {": Invoice# not set", ": Customer/Invoice# not set!"},
         "100.00|||0.00",
         "",
         {}},
        {"NoInvoiceNothingOwed",
         0.01,
         u"",
         {},
         click(u"$ 5"),
         kAnswerYes,
         "Invoice Payments",
         {": Invoice# not set", kPaidInFull},
         "0.01|||0.00",
         "",
         {}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the payments and the stored change of the case before
        // have to go first.
        StartDialogCase();
        int number = 1;
        for (const char16_t* amount : c.paid) {
            // Each starting row gets its own payment number, counted from 1.
            AddPayment(juxString::FromInt(number++), u"CASH", u"", amount);
        }
        // Taken before the dialog opens, so that the rows the steps add can be told from those of
        // the start.
        const std::vector<std::string> before = InvoicePayments();
        // This must follow StartDialogCase, which sets the answer back to Yes.
        m_scope->SetQuestionAnswer(c.answer);
        Shared_PaymentDialog dialog(kWorkedSaleCustomer, c.invoice, c.total);
        std::string title;
        Run(dialog, [&] {
            // The title is read from the window itself, so this has to happen in a step while the
            // dialog is open.
            Step([&] { title = juxString(m_scope->Info(dialog.GetHandle()).title).ToUtf8(); });
            c.steps(dialog);
        });
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(Totals(dialog), c.totals);
        EXPECT_EQ(LastChange(), c.lastChange);
        std::vector<std::string> recorded = InvoicePayments();
        // New rows come after the starting ones, so cutting off as many as there were before
        // leaves the rows the steps recorded. One starting row and one posting, for example, leave
        // the second row.
        recorded.erase(recorded.begin(), recorded.begin() + static_cast<std::ptrdiff_t>(before.size()));
        EXPECT_EQ(recorded, c.recorded);
        // The grid must agree with the database: starting rows plus recorded ones, or none when
        // there is no invoice.
        EXPECT_EQ(GridPayments(dialog).size(), c.invoice[0] == 0 ? 0u : before.size() + c.recorded.size());
    }
}

TEST_P(PaymentDialogTest, ACardIsCheckedWithoutItsFeeAndChargedWithIt) {
    SetSetup(0, 1, u"3");
    StartDialogCase();
    AddMerchantAccount();
    AddPayment(u"1", u"CASH", u"", u"62.50");
    Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
    Run(dialog, [&] {
        Click(dialog, u"CREDIT CARD");
        // Exactly the balance of 37.50. If the fee were added before the check, the amount would
        // exceed the balance and be refused.
        FillCard(u"37.50", kApprovedCard);
    });
    EXPECT_THAT(BoxLines(), ElementsAre(::testing::HasSubstr("An additional credit card fee of 3%")));
    // 3% of 37.50 is 1.125, so the charge is 38.625, rounded up to 38.63. The row below is
    // recorded without the fee, which brings the balance to 0.00.
    EXPECT_THAT(SentSummary({"x_amount"}), ElementsAre("AUTH_CAPTURE x_amount=38.63"));
    EXPECT_THAT(InvoicePayments(), ElementsAre("CASH|62.50||20240301", "CR|37.50|4111111111111111|20240305"));
    EXPECT_EQ(Totals(dialog), "100.00|100.00|0.00|0.00");
}

TEST_P(PaymentDialogTest, TheWindowShowsItsButtonsTotalsAndGrid) {
    Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
    std::string size;
    std::vector<std::string> missing;
    Run(dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            // The window's bounds leave out the frame, so its nominal width and height are added
            // to compare the full 700x720.
            size = juxString(info.title).ToUtf8() + " " +
                   std::to_string(info.bounds.width + Win32Window::kNominalFrameWidth) + "x" +
                   std::to_string(info.bounds.height + Win32Window::kNominalFrameHeight);
            // The missing captions are gathered in a list instead of stopping at the first, so one
            // failure names them all.
            std::vector<const char16_t*> captions(std::begin(kTenderButtons), std::end(kTenderButtons));
            captions.insert(captions.end(), std::begin(kQuickCash), std::end(kQuickCash));
            for (const char16_t* caption :
                 {u"Done", u"Show Reference# of Selected Payment", u"Invoice Total:", u"Payments Total:",
                  u"Balance Due:", u"Change Amount:"}) {
                captions.push_back(caption);
            }
            for (const char16_t* caption : captions) {
                if (FindByCaption(dialog, caption) == nullptr) {
                    missing.push_back(juxString(caption).ToUtf8());
                }
            }
            // Enter and Escape stay with the focused control: the dialog stays open.
            P().Key(platform::vk::Return);
            P().Key(platform::vk::Escape);
        });
        // A separate step, so that both keys have been handled before the dialog is asked whether
        // it has ended.
        Step([&] { EXPECT_EQ(dialog.IsEnded(), 0); });
        Click(dialog, u"Done");
    });
    EXPECT_EQ(size, "Invoice 1001 Payments 700x720");
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(dialog.GetGrid().GetTitle(), u"Invoice# 1001");
    // key:caption:width:alignment, the hidden ones by key.
    std::vector<std::string> columns;
    std::vector<std::string> hidden;
    // The columns are checked in their order in the grid. The hidden ones are compared by key
    // alone, as their captions and widths are not shown.
    for (const auto& column : dialog.GetGrid().GetColumns()) {
        if (column.visible == 0) {
            hidden.push_back(column.key.ToUtf8());
            continue;
        }
        columns.push_back(column.key.ToUtf8() + ":" + column.caption.ToUtf8() + ":" +
                          std::to_string(column.requestedWidth) + ":" + std::to_string(column.alignment));
    }
    EXPECT_THAT(columns, ElementsAre("paymenttype:Payment\nType:100:4", "paymentno:Reference\nNumber:200:0",
                                     "amount:Amount:100:2", "sdate:Payment\nDate:100:2"));
    EXPECT_THAT(hidden, ElementsAre("rowIndex", "identityPaymentNo", "paymentexpdate", "paymentauthcode",
                                    "paymenttranscode", "paymentgateway", "approvalstatus"));
    EXPECT_EQ(dialog.GetGrid().IsSortingEnabled(), 0);
}

// The fixture is used here under its own name. The records tests run it under an alias, which
// makes a separate suite with its own instantiation.
INSTANTIATE_TEST_SUITE_P(Backends, PaymentDialogTest, JUX_PAYMENT_ENTRY_BACKENDS, SalesBackendName);

} // namespace
