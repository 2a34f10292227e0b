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
    EXPECT_EQ(ShowThroughDigitMap(u"20161231", u"0930"), u"12/31/2016-09:30");
}

TEST(juxGlobalsTest, FilledTextsStayFilled) {
    g_languageName() = u"Español";
    EXPECT_EQ(g_languageName(), u"Español");
    g_languageName() = u"";
}

} // namespace
