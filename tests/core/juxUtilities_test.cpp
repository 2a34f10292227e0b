// The small shared helpers: typed characters, card tracks, loan payments, the clipboard through the
// headless window layer, the last error text, the desktop opener and formatting into fixed buffers.
#include "core/juxUtilities.h"

#include "core/juxApplication.h"
#include "core/juxClipboard.h"
#include "core/juxDriveChooser.h"
#include "core/juxShellOpen.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <vector>

namespace {

TEST(juxUtilitiesTest, TextFieldsTakeEveryCharacterButControlCodes) {
    // The loop goes by UTF-16 units, so the emoji arrives as two halves, and both must be accepted
    // for it to be typed at all.
    for (char16_t ch :
         std::u16string(u"aZ09 ~!@#$%^&*()-_=+{}[]\\|:;?/,.<>'\"`\u00e9\u00c9\u00a0\u20ac\u2014\U0001F600")) {
        EXPECT_EQ(IsTextInputChar(ch), 1) << static_cast<int>(ch);
    }
    for (char16_t ch : std::u16string(u"\t\r\n\x1b\x7f\u0080\u009f\ufffe\uffff")) {
        EXPECT_EQ(IsTextInputChar(ch), 0) << static_cast<int>(ch);
    }
    // Tested on its own because a string built from a literal ends at the first NUL.
    EXPECT_EQ(IsTextInputChar(u'\0'), 0);
}

TEST(juxUtilitiesTest, CardTrackOneGivesNumberNameAndExpiry) {
    struct Case {
        const char16_t* track;
        int result;
        const char16_t* number;
        const char16_t* name;
        const char16_t* expiry;
    };
    // The track must start with "%B" and hold a number, a name and at least four characters after
    // the second "^", of which the first four are the expiry. The slash in the name becomes a
    // space, and outer spaces are trimmed.
    const Case cases[] = {
        {u"%B5000111122223333^DOE/JANE^2012101", 1, u"5000111122223333", u"DOE JANE", u"2012"},
        {u"%B 4111 ^ SMITH/JOHN A ^1905", 1, u"4111", u"SMITH JOHN A", u"1905"},
        {u"%A5000111122223333^DOE/JANE^2012101", 0, u"", u"", u""},
        {u"%B5000111122223333^DOE/JANE^201", 0, u"", u"", u""},
        {u"%B5000111122223333^DOE/JANE", 0, u"", u"", u""},
        {u"%B^DOE/JANE^2012", 0, u"", u"", u""},
        {u"%B5000^^2012", 0, u"", u"", u""},
        {u"", 0, u"", u"", u""},
        {u"%", 0, u"", u"", u""},
    };
    for (const Case& c : cases) {
        // The outputs start as "x" to show that a refused track empties them instead of leaving
        // old card data behind.
        juxString number = u"x";
        juxString expiry = u"x";
        juxString name = u"x";
        EXPECT_EQ(ParseCardTrack1(c.track, number, expiry, name), c.result) << juxString(c.track).ToUtf8();
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(expiry, c.expiry);
    }
}

TEST(juxUtilitiesTest, LoanPaymentFormula) {
    double payment = 0;
    // The rate is yearly and in percent: 12 over 12 payments is 1% a month, so 10000 * 0.01 / (1 -
    // 1.01^-12) = 888.49. The result is both returned and stored in payment.
    EXPECT_NEAR(LoanPayment(10000, 12, 12, payment), 888.49, 0.005);
    EXPECT_NEAR(payment, 888.49, 0.005);
    // At rate 0 the formula would divide by zero, so the amount is simply shared out: 1200 / 12 =
    // 100. A rate of 0.009 is treated the same way.
    EXPECT_DOUBLE_EQ(LoanPayment(1200, 0, 12, payment), 100.0);
    EXPECT_DOUBLE_EQ(LoanPayment(1200, 0.009, 12, payment), 100.0);
    // Without a positive number of payments the whole amount is due at once.
    EXPECT_DOUBLE_EQ(LoanPayment(500, 5, 0, payment), 500.0);
    EXPECT_DOUBLE_EQ(LoanPayment(500, 5, -2, payment), 500.0);
}

TEST(juxUtilitiesTest, TheClipboardGoesThroughTheRegisteredWindowLayer) {
    juxString text = u"unchanged";
    EXPECT_EQ(CopyTextToClipboard(u"no layer"), 0);
    EXPECT_EQ(GetTextFromClipboard(text), 0);

    platform::HeadlessPlatform headless;
    g_theApp().SetPlatform(&headless);
    EXPECT_EQ(GetTextFromClipboard(text), 0);
    EXPECT_EQ(text, u"unchanged");
    EXPECT_EQ(CopyTextToClipboard(u"Invoice 58 \u00e9\U0001F600"), 1);
    // Copying empty text is refused and keeps what the clipboard held, as the next read shows.
    EXPECT_EQ(CopyTextToClipboard(u""), 0);
    EXPECT_EQ(GetTextFromClipboard(text), 1);
    EXPECT_EQ(text, u"Invoice 58 \u00e9\U0001F600");
    // The application object holds a pointer to the local platform object, so it must be cleared
    // before that goes out of scope.
    g_theApp().SetPlatform(nullptr);
}

TEST(juxUtilitiesTest, LastErrorTextIsTheSystemsMessage) {
    // Set directly before the call, since other library calls may change errno.
    errno = ENOENT;
    EXPECT_EQ(GetLastErrorText(), u"No such file or directory");
}

TEST(juxUtilitiesTest, TheWebSiteAndTheBackupDriveGoThroughTheirSeams) {
    std::vector<juxString> opened;
    juxSetShellOpener([&](const juxString& address) { opened.push_back(address); });
    EXPECT_EQ(OpenProductWebSite(), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kProductWebSite);
    // The opener refers to the local list and must not outlive it.
    juxSetShellOpener({});

    juxString drive = u"before";
    EXPECT_EQ(juxGetDrive(0, drive, u""), 0);
    EXPECT_EQ(drive, u"before");
    juxSetDriveChooser([](juxNativeWindow, juxString& chosen, const juxString&) {
        chosen = u"/media/station/usb/";
        return 1;
    });
    EXPECT_EQ(juxGetDrive(0, drive, u""), 1);
    EXPECT_EQ(drive, u"/media/station/usb/");
    // This chooser writes a drive and then reports failure; the caller's text must stay as it was.
    juxSetDriveChooser([](juxNativeWindow, juxString& chosen, const juxString&) {
        chosen = u"changed";
        return 0;
    });
    EXPECT_EQ(juxGetDrive(0, drive, u""), 0);
    EXPECT_EQ(drive, u"/media/station/usb/");
    juxSetDriveChooser({});
}

TEST(juxUtilitiesTest, FormattingIntoABufferNeverRunsPastIt) {
    char16_t stamp[25];
    // 4 + 5 * 2 + 3 = 17 characters; the count leaves out the terminator.
    EXPECT_EQ(FormatToBuffer(stamp, u"%04d%02d%02d%02d%02d%02d%03d", 2016, 12, 31, 9, 30, 5, 7), 17u);
    EXPECT_EQ(juxString(stamp), u"20161231093005007");
    char16_t small[6];
    // "abcdef-12" is cut to five characters so that the sixth place can hold the terminator.
    EXPECT_EQ(FormatToBuffer(small, u"%s-%d", u"abcdef", 12), 5u);
    EXPECT_EQ(juxString(small), u"abcde");
    EXPECT_EQ(CopyToBuffer(small, 0, u"x"), 0u);
}

} // namespace
