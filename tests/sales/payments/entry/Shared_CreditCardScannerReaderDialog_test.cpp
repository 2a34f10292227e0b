// The card swipe dialog driven as the cashier and the reader use it: the reader's keys injected at their
// US positions into the focused scan field, with the text a US, German or French layout composes from
// them, and the dialog's own buttons clicked by caption.
#include "sales/payments/entry/Shared_CreditCardScannerReaderDialog.h"

#include "core/juxApplication.h"
#include "tests/sales/payments/entry/CardReaderKeys.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* kTrack = u"%B4111111111111111^SURNAME/GIVEN^2703101000000000?";
constexpr const char* kInvalid =
    "Invalid scan detected.: Scanned credit card information could not be parsed, please try again.";

class CardSwipeTest : public ::testing::Test {
  protected:
    void SetUp() override { g_theApp().SetOnScreenKeyboard(0); }
    void TearDown() override { g_theApp().SetOnScreenKeyboard(1); }

    platform::HeadlessPlatform& P() { return m_scope.Platform(); }
    void Click(Shared_CreditCardScannerReaderDialog& dialog, const char16_t* caption) {
        P().Then([this, &dialog, caption] {
            juxComponent* button = FindByCaption(dialog, juxString(caption));
            ASSERT_NE(button, nullptr) << juxString(caption).ToUtf8();
            ClickControl(P(), dialog, *button);
        });
    }
    // The four result views as the cashier reads them: number, name, expiry, the button's caption.
    static std::vector<std::string> Shown(Shared_CreditCardScannerReaderDialog& dialog) {
        return {dialog.GetCardNumberField().GetText().ToUtf8(), dialog.GetNameField().GetText().ToUtf8(),
                dialog.GetExpiryField().GetText().ToUtf8(), dialog.GetOkButton().GetText().ToUtf8()};
    }

    WindowPlatformScope m_scope;
};

struct SwipeCase {
    const char* name;
    std::u16string scan;
    std::vector<std::string> shown;
    std::vector<std::string> boxes;
};

TEST_F(CardSwipeTest, OkParsesTheSwipeShowsTheNumberMaskedAndEmptiesTheScanField) {
    const SwipeCase cases[] = {
        {"AGoodTrack", kTrack, {"XXXXXXXXXXXX1111", "SURNAME GIVEN", "0327", "Accept"}, {}},
        {"LowerCaseFormatCode", u"%b4111111111111111^SURNAME/GIVEN^2703101", {"", "", "", "OK"}, {kInvalid}},
        {"TrackTwoOnly", u";4111111111111111=2703101?", {"", "", "", "OK"}, {kInvalid}},
        {"OneSeparator", u"%B4111^NAME", {"", "", "", "OK"}, {kInvalid}},
        {"TwoCharactersOfExpiry", u"%B4111^NAME^27", {"", "", "", "OK"}, {kInvalid}},
        {"NothingScanned",
         u"",
         {"", "", "", "OK"},
         {"Nothing has been scanned yet: Please run the credit card through the card reader."}},
    };
    for (const SwipeCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        m_scope.boxes.clear();
        Shared_CreditCardScannerReaderDialog dialog;
        std::string shownWhileFilled;
        const bool open = RunDialogOverFrame(P(), dialog, [&] {
            SwipeCard(P(), entry.scan);
            P().Then([&] { shownWhileFilled = dialog.GetScanField().GetShownText().ToUtf8(); });
            Click(dialog, u"OK");
            P().Then([&] {
                EXPECT_EQ(Shown(dialog), entry.shown);
                EXPECT_TRUE(dialog.GetScanField().GetText().IsEmpty());
                EXPECT_TRUE(dialog.GetScanField().GetRawText().IsEmpty());
            });
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(shownWhileFilled, std::string(entry.scan.size(), '*'));
        EXPECT_EQ(m_scope.BoxLines(), entry.boxes);
        EXPECT_EQ(dialog.IsAccepted(), 0);
        EXPECT_TRUE(dialog.GetCardNumber().IsEmpty());
    }
}

TEST_F(CardSwipeTest, TheSecondPressAcceptsWhatIsShownAndASecondSwipeIsNotParsed) {
    Shared_CreditCardScannerReaderDialog dialog;
    std::vector<std::string> afterEnter;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        // The reader's closing Enter (SwipeCard sends it) changes no state.
        SwipeCard(P(), kTrack);
        P().Then([&] { afterEnter = Shown(dialog); });
        Click(dialog, u"OK");
        SwipeCard(P(), u"%B5500000000000004^OTHER/CARD^2912101?");
        Click(dialog, u"Accept");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(afterEnter, (std::vector<std::string>{"", "", "", "OK"}));
    EXPECT_EQ(m_scope.BoxLines(), std::vector<std::string>());
    EXPECT_EQ(dialog.IsAccepted(), 1);
    EXPECT_EQ(dialog.GetCardNumber(), u"4111111111111111");
    EXPECT_EQ(dialog.GetCardholderName(), u"SURNAME GIVEN");
    EXPECT_EQ(dialog.GetExpirationDate(), u"0327");
}

TEST_F(CardSwipeTest, CancelFromEitherStateAcceptsNothing) {
    for (const bool parsedFirst : {false, true}) {
        SCOPED_TRACE(parsedFirst ? "confirm state" : "scan state");
        Shared_CreditCardScannerReaderDialog dialog;
        const bool open = RunDialogOverFrame(P(), dialog, [&] {
            SwipeCard(P(), kTrack);
            if (parsedFirst) {
                Click(dialog, u"OK");
            }
            Click(dialog, u"Cancel");
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(dialog.IsAccepted(), 0);
        EXPECT_TRUE(dialog.GetCardNumber().IsEmpty());
        EXPECT_TRUE(dialog.GetExpirationDate().IsEmpty());
    }
}

TEST_F(CardSwipeTest, TheReaderParsesTheSameOnAnyKeyboardLayout) {
    const std::u16string track = std::u16string(kTrack) + u";4111111111111111=27031010000?";
    const struct {
        const char* name;
        StationLayout layout;
        bool composedEqualsTrack;
    } cases[] = {
        {"Us", StationLayout::Us, true},
        {"German", StationLayout::German, false},
        {"French", StationLayout::French, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        m_scope.boxes.clear();
        Shared_CreditCardScannerReaderDialog dialog;
        std::u16string composed;
        std::u16string fieldText;
        std::u16string rawText;
        RunDialogOverFrame(P(), dialog, [&] {
            composed = SwipeCard(P(), track, entry.layout);
            P().Then([&] {
                fieldText = dialog.GetScanField().GetText().Str();
                rawText = dialog.GetScanField().GetRawText().Str();
            });
            Click(dialog, u"OK");
            Click(dialog, u"Accept");
        });
        EXPECT_EQ(fieldText, composed);
        EXPECT_EQ(rawText, track);
        EXPECT_EQ(composed == track, entry.composedEqualsTrack);
        EXPECT_EQ(m_scope.BoxLines(), std::vector<std::string>());
        EXPECT_EQ(dialog.IsAccepted(), 1);
        EXPECT_EQ(dialog.GetCardNumber(), u"4111111111111111");
        EXPECT_EQ(dialog.GetCardholderName(), u"SURNAME GIVEN");
        EXPECT_EQ(dialog.GetExpirationDate(), u"0327");
    }
}

TEST_F(CardSwipeTest, TheDialogOpensWithTheFocusInTheScanFieldAndTheResultsDisabled) {
    Shared_CreditCardScannerReaderDialog dialog;
    RunDialogOverFrame(P(), dialog, [&] {
        P().Then([&] {
            platform::HeadlessPlatform::WindowInfo info = m_scope.Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Credit Card Scanner");
            EXPECT_EQ(dialog.GetScanField().IsPasswordMode(), 1);
            for (juxTextField* field :
                 {&dialog.GetCardNumberField(), &dialog.GetNameField(), &dialog.GetExpiryField()}) {
                EXPECT_EQ(field->IsEnabled(), 0);
            }
        });
        P().TypeText(u"%B");
        P().Then([&] { EXPECT_EQ(dialog.GetScanField().GetText(), u"%B"); });
    });
}

} // namespace
