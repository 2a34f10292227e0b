// The five tender dialogs as the payment dialog runs them: opened over a frame on the headless backend,
// typed into by key injection, closed by their buttons clicked by caption, then read through their
// getters. The clock stands at 2024-03-05; the card fee and the merchant account are set per case.
#include "sales/payments/entry/Shared_CreditCardScannerReaderDialog.h"
#include "sales/payments/entry/Shared_CustomerCreditCards.h"
#include "sales/payments/entry/Shared_PaymentCash.h"
#include "sales/payments/entry/Shared_PaymentCheck.h"
#include "sales/payments/entry/Shared_PaymentCreditCard.h"
#include "sales/payments/entry/Shared_PaymentGiftCard.h"
#include "sales/payments/entry/Shared_PaymentOther.h"

#include "tests/sales/payments/entry/PaymentEntryFixture.h"
#include "ui/window/Win32Window.h"

#include <memory>

namespace {

class PaymentEntryDialogsTest : public PaymentEntryTest {
  protected:
    std::string TitleAndSize(juxWindow& window) {
        const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(window.GetHandle());
        return juxString(info.title).ToUtf8() + " " +
               std::to_string(info.bounds.width + Win32Window::kNominalFrameWidth) + "x" +
               std::to_string(info.bounds.height + Win32Window::kNominalFrameHeight);
    }
    // Every getter the payment dialog reads, as "name=value" joined by "|".
    static std::string Getters(PaymentEntryDialog& dialog) {
        std::string text = "accepted=" + std::to_string(dialog.IsAccepted()) +
                           "|amount=" + dialog.GetAmount().ToUtf8() +
                           "|date=" + dialog.GetPaymentDate().ToUtf8();
        if (auto* check = dynamic_cast<Shared_PaymentCheck*>(&dialog)) {
            text += "|reference=" + check->GetReferenceNumber().ToUtf8();
        }
        if (auto* card = dynamic_cast<Shared_PaymentCreditCard*>(&dialog)) {
            text += "|card=" + card->GetCardNumber().ToUtf8() +
                    "|expiry=" + card->GetExpirationDate().ToUtf8() + "|zip=" + card->GetZipCode().ToUtf8() +
                    "|ccv=" + card->GetCCV().ToUtf8() + "|debit=" + std::to_string(card->IsDebitCard()) +
                    "|fee=" + card->GetAdditionalFee().ToUtf8();
        }
        return text;
    }
};

// The five tenders, as the payment dialog makes them.
std::unique_ptr<PaymentEntryDialog> MakeCash() {
    return std::make_unique<Shared_PaymentCash>();
}
std::unique_ptr<PaymentEntryDialog> MakeCheck() {
    return std::make_unique<Shared_PaymentCheck>();
}
std::unique_ptr<PaymentEntryDialog> MakeGiftCard() {
    return std::make_unique<Shared_PaymentGiftCard>();
}
std::unique_ptr<PaymentEntryDialog> MakeOther() {
    return std::make_unique<Shared_PaymentOther>();
}
std::unique_ptr<PaymentEntryDialog> MakeCard() {
    return std::make_unique<Shared_PaymentCreditCard>(juxString(kWorkedSaleCustomer));
}

struct EntryCase {
    const char* name;
    std::function<std::unique_ptr<PaymentEntryDialog>()> make;
    std::string titleAndSize;
    const char16_t* referenceCaption;
    const char16_t* exit;
    std::string getters;
};

TEST_P(PaymentEntryDialogsTest, EachTenderLaysOutTakesItsEntriesAndAnswersItsGetters) {
    const std::string cardCancelled =
        "accepted=0|amount=0|date=20240305|card=|expiry=0|zip=|ccv=|debit=0|fee=";
    const EntryCase cases[] = {
        {"CashCancel", MakeCash, "Cash Payment 430x230", nullptr, u"Cancel",
         "accepted=0|amount=0|date=20240305"},
        {"CashOk", MakeCash, "Cash Payment 430x230", nullptr, u"OK", "accepted=1|amount=45.10|date=20240305"},
        {"CheckCancel", MakeCheck, "Check Payment Information 470x240", u"Check#:", u"Cancel",
         "accepted=0|amount=0|date=20240305|reference="},
        {"CheckOk", MakeCheck, "Check Payment Information 470x240", u"Check#:", u"OK",
         "accepted=1|amount=45.10|date=20240305|reference=R-77"},
        {"GiftCardCancel", MakeGiftCard, "Gift Card Payment Information 450x240", u"Gift Card#:", u"Cancel",
         "accepted=0|amount=0|date=20240305|reference="},
        {"GiftCardOk", MakeGiftCard, "Gift Card Payment Information 450x240", u"Gift Card#:", u"OK",
         "accepted=1|amount=45.10|date=20240305|reference=R-77"},
        {"OtherCancel", MakeOther, "Payment Information 450x240", u"Note#:", u"Cancel",
         "accepted=0|amount=0|date=20240305|reference="},
        {"OtherOk", MakeOther, "Payment Information 450x240", u"Note#:", u"OK",
         "accepted=1|amount=45.10|date=20240305|reference=R-77"},
        {"CardCancel", MakeCard, "Credit Card Payment Information 480x400", nullptr, u"Cancel",
         cardCancelled},
    };
    for (const EntryCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        m_scope->boxes.clear();
        std::unique_ptr<PaymentEntryDialog> dialog = entry.make();
        dialog->SetBalance(u"100.00");
        std::string layout;
        const bool open = Run(*dialog, [&] {
            Step([&] {
                layout = TitleAndSize(*dialog);
                EXPECT_EQ(dialog->GetEntryPanel().GetBalanceLabel().GetText(), u"100.00");
                EXPECT_EQ(dialog->GetEntryPanel().GetDateField().GetDate(), u"20240305");
                for (const char16_t* caption :
                     {u"Balance:", u"Payment Amount:", u"Payment Date:", u"OK", u"Cancel"}) {
                    EXPECT_NE(FindByCaption(*dialog, caption), nullptr) << juxString(caption).ToUtf8();
                }
                if (entry.referenceCaption != nullptr) {
                    EXPECT_NE(FindByCaption(*dialog, entry.referenceCaption), nullptr);
                }
            });
            TypeInto(*dialog, dialog->GetEntryPanel().GetAmountField(), u"45.10");
            if (auto* withReference = dynamic_cast<Shared_PaymentCheck*>(dialog.get())) {
                TypeInto(*dialog, withReference->GetPanel().GetReferenceField(), u"R-77");
            }
            if (auto* cardDialog = dynamic_cast<Shared_PaymentCreditCard*>(dialog.get())) {
                Shared_PaymentCreditCardPanel& panel = cardDialog->GetPanel();
                TypeInto(*dialog, panel.GetCardNumberField(), u"4111111111111111");
                TypeInto(*dialog, panel.GetExpiryField(), u"1227");
                TypeInto(*dialog, panel.GetZipField(), u"75001");
                TypeInto(*dialog, panel.GetCCVField(), u"123");
                Click(*dialog, u"Is Debit Card");
            }
            Click(*dialog, entry.exit);
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(layout, entry.titleAndSize);
        EXPECT_EQ(Getters(*dialog), entry.getters);
        EXPECT_EQ(BoxLines(), std::vector<std::string>());
    }
}

// Enter in a field takes OK and Escape cancels in the cash, check, gift card and other tenders, as in
// every dialog; the card tender leaves both keys to its fields, as the card reader's dialogs do.
TEST_P(PaymentEntryDialogsTest, EnterTakesOkAndEscapeCancelsEveryTenderButTheCard) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<PaymentEntryDialog>()> make;
        int key;
        bool ends;
        std::string getters;
    } cases[] = {
        {"CashEnter", MakeCash, platform::vk::Return, true, "accepted=1|amount=45.10|date=20240305"},
        {"CashEscape", MakeCash, platform::vk::Escape, true, "accepted=0|amount=0|date=20240305"},
        {"CheckEnter", MakeCheck, platform::vk::Return, true,
         "accepted=1|amount=45.10|date=20240305|reference=R-77"},
        {"CheckEscape", MakeCheck, platform::vk::Escape, true,
         "accepted=0|amount=0|date=20240305|reference="},
        {"GiftCardEnter", MakeGiftCard, platform::vk::Return, true,
         "accepted=1|amount=45.10|date=20240305|reference=R-77"},
        {"OtherEscape", MakeOther, platform::vk::Escape, true,
         "accepted=0|amount=0|date=20240305|reference="},
        {"CardEnter", MakeCard, platform::vk::Return, false, ""},
        {"CardEscape", MakeCard, platform::vk::Escape, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        std::unique_ptr<PaymentEntryDialog> dialog = c.make();
        dialog->SetBalance(u"100.00");
        int ended = -1;
        const bool open = Run(*dialog, [&] {
            TypeInto(*dialog, dialog->GetEntryPanel().GetAmountField(), u"45.10");
            if (auto* withReference = dynamic_cast<Shared_PaymentCheck*>(dialog.get())) {
                TypeInto(*dialog, withReference->GetPanel().GetReferenceField(), u"R-77");
            }
            // The focus stands in the field just typed into.
            Step([&] { P().Key(c.key); });
            Step([&] { ended = dialog->IsEnded(); });
            if (!c.ends) {
                Click(*dialog, u"Cancel");
            }
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(ended, c.ends ? 1 : 0);
        if (c.ends) {
            EXPECT_EQ(Getters(*dialog), c.getters);
        }
        EXPECT_EQ(BoxLines(), std::vector<std::string>());
    }
}

TEST_P(PaymentEntryDialogsTest, CashWithAnEmptyAmountIsAcceptedAsItStands) {
    Shared_PaymentCash dialog;
    const bool open = Run(dialog, [&] { Click(dialog, u"OK"); });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.IsAccepted(), 1);
    EXPECT_EQ(dialog.GetAmount(), u"");
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

enum class Merchant { None, SetUp };

struct CardCase {
    const char* name;
    int applyFee;
    const char16_t* feePercent;
    Merchant merchant;
    std::u16string number;
    std::u16string expiry;
    int answer;
    bool staysOpen;
    std::vector<std::string> boxes;
    // card|expiry|amount|fee as the getters give them after the dialog closed.
    std::string result;
};

constexpr const char* kFeeQuestion =
    "Warning: An additional credit card fee of 3% will be automatically added to the payment, proceed?";
constexpr const char* kMissingQuestion =
    "Confirm processing despite missing info: You did not enter a credit card "
    "# and/or a credit card expiration date, do you want to process the "
    "payment anyway?";
constexpr const char* kExpiryError = ": Please enter the card's expiration date as MMYY.";

TEST_P(PaymentEntryDialogsTest, CardOkAsksForTheFeeAndMissingDetailsAndRefusesAnUnusableExpiry) {
    const std::string notAccepted = "|0|0|";
    const CardCase cases[] = {
        {"FeeNotApplied",
         0,
         u"3",
         Merchant::None,
         u"4111111111111111",
         u"1227",
         kAnswerYes,
         false,
         {},
         "4111111111111111|1227|200|"},
        {"FeePercentZero",
         1,
         u"0",
         Merchant::None,
         u"4111111111111111",
         u"1227",
         kAnswerYes,
         false,
         {},
         "4111111111111111|1227|200|"},
        {"FeePercentNegative",
         1,
         u"-2",
         Merchant::None,
         u"4111111111111111",
         u"1227",
         kAnswerYes,
         false,
         {},
         "4111111111111111|1227|200|"},
        {"FeeOnYes",
         1,
         u"3",
         Merchant::None,
         u"4111111111111111",
         u"1227",
         kAnswerYes,
         false,
         {kFeeQuestion},
         "4111111111111111|1227|200|6.00"},
        {"FeeOnNo",
         1,
         u"3",
         Merchant::None,
         u"4111111111111111",
         u"1227",
         kAnswerNo,
         true,
         {kFeeQuestion},
         notAccepted},
        {"NothingEnteredYes",
         0,
         u"",
         Merchant::None,
         u"",
         u"",
         kAnswerYes,
         false,
         {kMissingQuestion},
         "9999999999999999|1299|200|"},
        {"NothingEnteredNo",
         0,
         u"",
         Merchant::None,
         u"",
         u"",
         kAnswerNo,
         true,
         {kMissingQuestion},
         notAccepted},
        {"MerchantSlashedExpiry",
         0,
         u"",
         Merchant::SetUp,
         u"4111111111111111",
         u"12/19",
         kAnswerYes,
         true,
         {kExpiryError},
         notAccepted},
        {"MerchantMonth13",
         0,
         u"",
         Merchant::SetUp,
         u"4111111111111111",
         u"1327",
         kAnswerYes,
         true,
         {kExpiryError},
         notAccepted},
        {"MerchantNoExpiry",
         0,
         u"",
         Merchant::SetUp,
         u"4111111111111111",
         u"",
         kAnswerYes,
         true,
         {kExpiryError},
         notAccepted},
        {"MerchantGoodExpiry",
         0,
         u"",
         Merchant::SetUp,
         u"4111111111111111",
         u"1227",
         kAnswerYes,
         false,
         {},
         "4111111111111111|1227|200|"},
        {"MerchantNoNumberYes",
         0,
         u"",
         Merchant::SetUp,
         u"",
         u"",
         kAnswerYes,
         false,
         {kMissingQuestion},
         "9999999999999999|1299|200|"},
        {"NoMerchantSlashedExpiryYes",
         0,
         u"",
         Merchant::None,
         u"4111111111111111",
         u"12/19",
         kAnswerYes,
         false,
         {kMissingQuestion},
         "4111111111111111|1299|200|"},
    };
    for (const CardCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        SetCardFee(entry.applyFee, entry.feePercent);
        ClearTable(u"MerchantAccount");
        if (entry.merchant == Merchant::SetUp) {
            AddMerchantAccount();
        }
        m_scope->boxes.clear();
        m_scope->SetQuestionAnswer(entry.answer);
        Shared_PaymentCreditCard dialog(kWorkedSaleCustomer);
        bool feeRow = false;
        std::string feeLabel;
        const bool open = Run(dialog, [&] {
            Step([&] {
                feeRow = FindByCaption(dialog, u"Additional Fee:") != nullptr;
                feeLabel = FindByCaption(dialog, u"<  3% >") != nullptr ? "<  3% >" : "";
            });
            TypeInto(dialog, dialog.GetPanel().GetAmountField(), u"200");
            TypeInto(dialog, dialog.GetPanel().GetCardNumberField(), entry.number);
            TypeInto(dialog, dialog.GetPanel().GetExpiryField(), entry.expiry);
            Click(dialog, u"OK");
        });
        EXPECT_EQ(open, entry.staysOpen);
        EXPECT_EQ(BoxLines(), entry.boxes);
        const bool feeOn = entry.applyFee != 0 && juxString(entry.feePercent).ToDouble() > 0;
        EXPECT_EQ(feeRow, feeOn);
        EXPECT_EQ(feeLabel, feeOn ? "<  3% >" : "");
        EXPECT_EQ(dialog.GetCardNumber().ToUtf8() + "|" + dialog.GetExpirationDate().ToUtf8() + "|" +
                      dialog.GetAmount().ToUtf8() + "|" + dialog.GetAdditionalFee().ToUtf8(),
                  entry.result);
    }
}

TEST_P(PaymentEntryDialogsTest, SavedCardsAndTheSwipeFillTheNumberMaskedAndKeepItWhole) {
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"5500000000000004", u"1128"));
    static_cast<void>(SaveCustomerCreditCard(u"99999999", u"6011000000000012", u"0130"));
    // The walk-in customer and customer 0 have no saved cards to offer: the button does nothing.
    for (const char16_t* customer : {u"99999999", u"0", u""}) {
        SCOPED_TRACE(juxString(customer).ToUtf8());
        m_scope->boxes.clear();
        Shared_PaymentCreditCard dialog(customer);
        size_t windowsAfter = 0;
        Run(dialog, [&] {
            Click(dialog, u"Select Previously used Card");
            Step([&] { windowsAfter = P().GetWindows().size(); });
        });
        EXPECT_EQ(windowsAfter, 2u);
        EXPECT_EQ(BoxLines(), std::vector<std::string>());
        EXPECT_EQ(dialog.GetPanel().GetCardNumberField().GetText(), u"");
        EXPECT_EQ(dialog.GetPanel().GetCardNumberField().IsEnabled(), 1);
    }

    Shared_PaymentCreditCard dialog(kWorkedSaleCustomer);
    std::vector<std::string> afterPick;
    std::vector<std::string> afterSwipe;
    const auto view = [&dialog] {
        Shared_PaymentCreditCardPanel& panel = dialog.GetPanel();
        return std::vector<std::string>{panel.GetCardNumberField().GetText().ToUtf8(),
                                        std::to_string(panel.GetCardNumberField().IsEnabled()),
                                        panel.GetExpiryField().GetText().ToUtf8(),
                                        panel.GetCardNumber().ToUtf8()};
    };
    const bool open = Run(dialog, [&] {
        TypeInto(dialog, dialog.GetPanel().GetAmountField(), u"50");
        Click(dialog, u"Select Previously used Card");
        Step([&] {
            auto* cards = FindOpenDialog<Shared_CustomerCreditCards>(P());
            ASSERT_NE(cards, nullptr);
            ClickControl(P(), *cards, *FindByCaption(*cards, u"Select"));
        });
        Step([&] { afterPick = view(); });
        Click(dialog, u"Scan Card");
        Step([&] {
            auto* swipe = FindOpenDialog<Shared_CreditCardScannerReaderDialog>(P());
            ASSERT_NE(swipe, nullptr);
            swipe->GetScanField().SetText(u"%B4111111111111111^SURNAME/GIVEN^2703101");
            swipe->AcceptScan();
            swipe->AcceptScan();
        });
        Step([&] { afterSwipe = view(); });
        Click(dialog, u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(afterPick, (std::vector<std::string>{"XXXXXXXXXXXX0004", "0", "1128", "5500000000000004"}));
    EXPECT_EQ(afterSwipe, (std::vector<std::string>{"XXXXXXXXXXXX1111", "0", "0327", "4111111111111111"}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    EXPECT_EQ(dialog.GetCardNumber(), u"4111111111111111");
    EXPECT_EQ(dialog.GetExpirationDate(), u"0327");
}

TEST_P(PaymentEntryDialogsTest, TheCardCodeShowsOnlyStars) {
    Shared_PaymentCreditCard dialog(kWorkedSaleCustomer);
    std::string shown;
    Run(dialog, [&] {
        TypeInto(dialog, dialog.GetPanel().GetCCVField(), u"737");
        Step([&] { shown = dialog.GetPanel().GetCCVField().GetShownText().ToUtf8(); });
        Click(dialog, u"OK");
    });
    EXPECT_EQ(shown, "***");
    EXPECT_EQ(dialog.GetCCV(), u"");
}

INSTANTIATE_TEST_SUITE_P(Backends, PaymentEntryDialogsTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace
