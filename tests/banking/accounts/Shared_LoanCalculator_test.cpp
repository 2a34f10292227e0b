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
