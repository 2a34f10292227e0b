#include "core/juxGlobals.h"
#include "core/juxBase64.h"

#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

// Lays out a stored date and time the way the date-time field reads the digit map.
juxString ShowThroughDigitMap(const juxString& date, const juxString& time) {
    const juxString& map = g_dateTimeDigitMap();
    const int timeStart = map.Find(u"-", 0, 1);
    juxString shown;
    for (int i = 0; i < map.GetLength(); ++i) {
        const char16_t place = map.GetAt(i);
        if (place < u'0' || place > u'9') {
            shown += place;
        } else {
            shown += (i < timeStart ? date : time).GetAt(place - u'0');
        }
    }
    return shown;
}

TEST(juxGlobalsTest, InitialValues) {
    EXPECT_EQ(g_versionString(), u"11.97");
    EXPECT_DOUBLE_EQ(g_versionString().ToDouble(), 11.97);
    EXPECT_EQ(g_loadedLanguageName(), u"");
    EXPECT_EQ(g_languageName(), u"");
    EXPECT_EQ(g_languageDateFormat(), u"");
    EXPECT_EQ(g_languageRightToLeft(), u"");
    EXPECT_EQ(g_fileBrowserFolder(), u"");
    EXPECT_EQ(g_dateMask(), u"dd/dd/dddd");
    EXPECT_EQ(g_base64Alphabet.size(), 64u);
    EXPECT_EQ(g_base64Alphabet.substr(60), "89+/");
    // The standard alphabet, written out, and the standard's own examples through the encoder.
    EXPECT_EQ(g_base64Alphabet, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    const std::string foobar = "foobar";
    EXPECT_EQ(BytesToBase64String(reinterpret_cast<const uint8_t*>(foobar.data()), foobar.size()), "Zm9vYmFy");
    const uint8_t highBytes[] = {0xFB, 0xEF, 0xBE, 0xFF};
    EXPECT_EQ(BytesToBase64String(highBytes, sizeof highBytes), "++++/w==");
    EXPECT_EQ(ShowThroughDigitMap(u"20161231", u"0930"), u"12/31/2016-09:30");
    // The map itself: month, day, year of the date, then hours and minutes of the time.
    EXPECT_EQ(g_dateTimeDigitMap(), u"45/67/0123-01:23");
}

TEST(juxGlobalsTest, FilledTextsStayFilled) {
    g_languageName() = u"Español";
    EXPECT_EQ(g_languageName(), u"Español");
    g_languageName() = u"";
}

} // namespace
