// The payment calculator driven as a user would: its window, the payment of each case of a table typed
// into one open dialog, the two refusals that leave the fields as typed, and its three ways out.
#include "banking/accounts/Shared_LoanCalculator.h"

#include "BankingDialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LoanCalculatorTest : public BankingDialogTest {
  protected:
    // The three inputs typed in place of what the fields held.
    void TypeLoan(const std::u16string& amount, const std::u16string& payments, const std::u16string& rate) {
        ReplaceText<Shared_LoanCalculator>(
            [](Shared_LoanCalculator& d) -> juxTextField& { return d.GetLoanAmountField(); }, amount);
        ReplaceText<Shared_LoanCalculator>(
            [](Shared_LoanCalculator& d) -> juxTextField& { return d.GetPaymentCountField(); }, payments);
        ReplaceText<Shared_LoanCalculator>(
            [](Shared_LoanCalculator& d) -> juxTextField& { return d.GetRateField(); }, rate);
    }
};

TEST_P(LoanCalculatorTest, TheWindowShowsTheResultInADisabledField) {
    Shared_LoanCalculator dialog;
    const bool open = RunList(dialog, [&] {
        Step([&] {
            ExpectWindow(dialog, u"Payment Calculator", 450, 180);
            EXPECT_EQ(ButtonLines(dialog),
                      (std::vector<std::string>{"Calculate 1 /station/images/recalculate.gif",
                                                "Close 2 /station/images/close.gif"}));
            for (const char16_t* label :
                 {u"Loan Amount:", u"Number Of Payments:", u"Interest Rate:", u"Payment Amount:"}) {
                EXPECT_NE(FindByCaption(dialog, label), nullptr) << juxString(label).ToUtf8();
            }
            EXPECT_EQ(dialog.GetPaymentField().IsEnabled(), 0);
            EXPECT_EQ(dialog.GetLoanAmountField().IsEnabled(), 1);
        });
        ClickCaption(u"Close");
    });
    EXPECT_FALSE(open);
}

TEST_P(LoanCalculatorTest, CalculateGivesTheMonthlyPaymentOrRefusesWhatIsNotAboveZero) {
    struct Case {
        std::u16string amount;
        std::u16string payments;
        std::u16string rate;
        // The payment field afterwards, and the warning ("" for none).
        std::string payment;
        std::string warning;
    };
    const std::string noAmount = ": Please enter a loan amount greater than zero";
    const std::string noPayments = ": Please enter a number of payments greater than zero";
    const std::vector<Case> cases = {
        {u"1200", u"12", u"12", "106.62", ""},
        {u"10000", u"60", u"6", "193.33", ""},
        {u"1000", u"7", u"0", "142.86", ""},
        {u"1000", u"7", u"", "142.86", ""},
        {u"1000", u"7", u"0.009", "142.86", ""},
        {u"1000", u"7", u"abc", "142.86", ""},
        // 0.01 is already an interest rate: the annuity, not the plain share.
        {u"1000000", u"7", u"0.01", "142861.90", ""},
        {u"1000000", u"7", u"0.009", "142857.14", ""},
        {u"1200", u"12.9", u"12", "106.62", ""},
        {u"1000", u"0.5", u"12", "1000.00", ""},
        // Refused: the payment field keeps the last result.
        {u"0", u"12", u"12", "1000.00", noAmount},
        {u"", u"12", u"12", "1000.00", noAmount},
        {u"abc", u"12", u"12", "1000.00", noAmount},
        {u"1000", u"0", u"12", "1000.00", noPayments},
    };
    Shared_LoanCalculator dialog;
    std::vector<std::string> results;
    RunList(dialog, [&] {
        for (const Case& c : cases) {
            TypeLoan(c.amount, c.payments, c.rate);
            Step([&] { Recorder().boxes.clear(); });
            ClickCaption(u"Calculate");
            Step([&] {
                const std::vector<std::string> boxes = BoxLines();
                results.push_back(dialog.GetPaymentField().GetText().ToUtf8() + " " +
                                  (boxes.empty() ? std::string() : boxes[0]) + " " +
                                  dialog.GetLoanAmountField().GetText().ToUtf8());
            });
        }
        ClickCaption(u"Close");
    });
    ASSERT_EQ(results.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i],
                  cases[i].payment + " " + cases[i].warning + " " + juxString(cases[i].amount).ToUtf8());
    }
}

TEST_P(LoanCalculatorTest, OnePressThenAFigureReplacesWhatTheFieldHeldAndASecondPressPlacesTheCaret) {
    using Pick = juxTextField& (*)(Shared_LoanCalculator&);
    struct Case {
        const char* name;
        Pick field;
        std::u16string typed;
        // The payment Calculate then gives, and the field after it was pressed into again, pressed a
        // second time at the right end of its text, and one more digit typed.
        std::string payment;
        std::u16string typedAfter;
        std::string after;
    };
    const Case cases[] = {
        {"Loan Amount", [](Shared_LoanCalculator& d) -> juxTextField& { return d.GetLoanAmountField(); },
         u"12000", "231.99", u"5", "120005"},
        {"Number Of Payments",
         [](Shared_LoanCalculator& d) -> juxTextField& { return d.GetPaymentCountField(); }, u"48", "234.85",
         u"0", "480"},
        {"Interest Rate", [](Shared_LoanCalculator& d) -> juxTextField& { return d.GetRateField(); }, u"4",
         "184.17", u"5", "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_LoanCalculator dialog;
        std::vector<std::string> seen;
        RunList(dialog, [&] {
            TypeLoan(u"10000", u"60", u"6");
            ClickCaption(u"Calculate");
            // Away from the field and back with one press, as a user changing one figure does.
            Step([&] {
                P().Advance(600);
                ClickControl(P(), dialog, c.field(dialog));
                P().TypeText(c.typed);
            });
            ClickCaption(u"Calculate");
            Step([&] {
                seen.push_back(c.field(dialog).GetText().ToUtf8());
                seen.push_back(dialog.GetPaymentField().GetText().ToUtf8());
                // Back into the field (its text selected again), then a further press at the right end
                // of its text.
                P().Advance(600);
                ClickControl(P(), dialog, c.field(dialog));
                const juxRect text = c.field(dialog).GetTextArea();
                P().Advance(600);
                P().Click(dialog.GetHandle(), text.GetRight() - 2, text.y + text.height / 2);
                P().TypeText(c.typedAfter);
            });
            Step([&] { seen.push_back(c.field(dialog).GetText().ToUtf8()); });
            ClickCaption(u"Close");
        });
        EXPECT_EQ(seen, (std::vector<std::string>{juxString(c.typed).ToUtf8(), c.payment, c.after}));
        EXPECT_TRUE(BoxLines().empty());
    }
}

TEST_P(LoanCalculatorTest, OkCancelAndCloseEachCloseIt) {
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        Shared_LoanCalculator dialog;
        const bool open = RunList(dialog, [&] {
            Step([&] {
                if (way == 0) {
                    dialog.OnOK();
                } else if (way == 1) {
                    dialog.OnCancel();
                }
            });
            if (way == 2) {
                ClickCaption(u"Close");
            }
        });
        EXPECT_FALSE(open);
    }
    // It tests no right.
    LogIn(false);
    Shared_LoanCalculator dialog;
    bool shown = false;
    RunList(dialog, [&] {
        Step([&] { shown = Top() == &dialog; });
        ClickCaption(u"Close");
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LoanCalculatorTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         SetupBackendName);

} // namespace
