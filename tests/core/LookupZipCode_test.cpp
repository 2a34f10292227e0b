// The ZIP code lookup over small files of 120-byte records (tests/data/core): found and missing codes,
// codes of the wrong length, empty, short and truncated files, fields that fill their slots.
#include "core/LookupZipCode.h"

#include "core/juxApplication.h"
#include "core/juxFieldKey.h"
#include "core/juxLog.h"
#include "support/juxScopedApplicationLog.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kDataFolder = std::string(JUX_TEST_DATA_DIR) + "/core/";

juxString DataFile(const std::string& name) {
    return Utf8ToWide(kDataFolder + name);
}

TEST(LookupZipCodeTest, FindsEveryRecordAndNothingElse) {
    struct Case {
        const char* zip;
        bool found;
        const char16_t* city;
        const char16_t* state;
    };
    // Misses are tried before the first code (00000), between two (60602) and after the last
    // (99999), then with four, six, ten and no characters.
    const Case cases[] = {
        {"00501", true, u"Holtsville", u"NY"},
        {"00631", true, u"Casta\u00f1er", u"PR"},
        {"10001", true, u"New York", u"NY"},
        {"60601", true, u"Chicago", u"IL"},
        {"94105", true, u"San Francisco", u"CA"},
        {"99950", true, u"Ketchikan", u"AK"},
        {"00000", false, nullptr, nullptr},
        {"60602", false, nullptr, nullptr},
        {"99999", false, nullptr, nullptr},
        {"6060", false, nullptr, nullptr},
        {"606011", false, nullptr, nullptr},
        {"60601-1234", false, nullptr, nullptr},
        {"", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Marker texts show that a miss leaves both outputs untouched, while a hit replaces both.
        juxString city = u"old city";
        juxString state = u"old state";
        EXPECT_EQ(LookupZipCodeInFile(DataFile("juxZipcodes.sbz"), c.zip, city, state), c.found) << c.zip;
        EXPECT_EQ(city, c.found ? c.city : u"old city") << c.zip;
        EXPECT_EQ(state, c.found ? c.state : u"old state") << c.zip;
    }
    juxString city;
    juxString state;
    // A null code is answered with false, like one of the wrong length.
    EXPECT_FALSE(LookupZipCodeInFile(DataFile("juxZipcodes.sbz"), nullptr, city, state));
}

TEST(LookupZipCodeTest, SmallAndDamagedFiles) {
    juxTestFolder folder;
    const std::string whole = juxTestFolder::ReadAll(kDataFolder + "juxZipcodes.sbz");
    // Six records of 120 bytes, 720 in all; the offsets below rest on this count and on the order
    // of the records.
    ASSERT_EQ(whole.size(), 6u * kZipCodeRecordBytes);
    const juxString empty = Utf8ToWide(folder.Write("empty.sbz", ""));
    // Skips three records, 360 bytes, and takes the fourth, Chicago's 60601: a file of one record
    // must still be searched.
    const juxString one = Utf8ToWide(folder.Write("one.sbz", whole.substr(3 * kZipCodeRecordBytes, 120)));
    // A cut last record is ignored; the whole ones are still found.
    const juxString cut = Utf8ToWide(folder.Write("cut.sbz", whole.substr(0, 5 * kZipCodeRecordBytes + 60)));
    juxString city;
    juxString state;
    // A file of no bytes holds no record, so the lookup just misses.
    EXPECT_FALSE(LookupZipCodeInFile(empty, "60601", city, state));
    {
        // A station without the file is no failure: nothing is logged. A folder in its place is.
        juxScopedApplicationLog log(folder.File("application.log"));
        EXPECT_FALSE(LookupZipCodeInFile(Utf8ToWide(folder.File("missing.sbz")), "60601", city, state));
        EXPECT_EQ(log.Read(), "");
        const std::string inPlace = folder.File("folder.sbz");
        ASSERT_TRUE(std::filesystem::create_directory(inPlace));
        EXPECT_FALSE(LookupZipCodeInFile(Utf8ToWide(inPlace), "60601", city, state));
        // The entry must carry the path followed by a colon, so the log tells which path failed.
        EXPECT_NE(log.Read().find(inPlace + ": "), std::string::npos) << log.Read();
    }
    EXPECT_TRUE(LookupZipCodeInFile(one, "60601", city, state));
    EXPECT_EQ(city, u"Chicago");
    // The cut file has 660 bytes: five whole records, the last being 94105, and half of the sixth,
    // 99950, which therefore cannot be found.
    EXPECT_TRUE(LookupZipCodeInFile(cut, "94105", city, state));
    EXPECT_FALSE(LookupZipCodeInFile(cut, "99950", city, state));

    // City and state without their zero bytes end at the end of their slots.
    ASSERT_TRUE(LookupZipCodeInFile(DataFile("juxZipcodes-unterminated.sbz"), "77777", city, state));
    // The city slot gives 100 characters and the state slot 10. A reader that looked for a zero
    // byte alone would run on into the bytes after the slot.
    EXPECT_EQ(city, juxString(std::u16string(100, u'A')));
    EXPECT_EQ(state, juxString(std::u16string(10, u'B')));
}

TEST(LookupZipCodeTest, TheApplicationFolderHoldsTheFile) {
    juxTestFolder folder;
    folder.Write("juxZipcodes.sbz", juxTestFolder::ReadAll(kDataFolder + "juxZipcodes.sbz"));
    // LookupZipCode takes no path and finds the file through the global application object, so
    // Init must come first. Init also sets the log path and installs the field key, which the end
    // of the test undoes for the tests that follow.
    g_theApp().Init(u"GASSTATION", Utf8ToWide(folder.Path()), Utf8ToWide(folder.File("images")),
                    Utf8ToWide(folder.File("juxGas.ini")));
    juxString city;
    juxString state;
    EXPECT_TRUE(LookupZipCode("10001", city, state));
    EXPECT_EQ(city, u"New York");
    EXPECT_FALSE(LookupZipCode("1000", city, state));
    juxSetApplicationLogPath(juxString());
    juxFieldKey::Uninstall();
}

} // namespace
