/*
 * Checks how an ini file is parsed, changed in memory and written back. Each test plants exact
 * bytes through the fixture, loads them, and then asks for values or compares the saved bytes.
 * SetValue changes only the loaded object until Save writes it out, and two tests reload the file
 * with a second object to see what a later reader gets.
 */
#include "core/juxIniFile.h"

#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

class juxIniFileTest : public ::testing::Test {
  protected:
    // Every call uses the same file name, so a path kept from an earlier call names the same file.
    juxString Write(const std::string& bytes) { return Utf8ToWide(m_folder.Write("juxGas.ini", bytes)); }

    juxTestFolder m_folder;
};

TEST_F(juxIniFileTest, FindsSectionsAndKeysWithoutRegardToCaseOrBlanks) {
    juxIniFile ini;
    ASSERT_TRUE(ini.Load(Write("ignored=before any section\r\n"
                               "[CONNECTIONTYPE]\r\n"
                               "SqlDb = Y\r\n"
                               "Multiuser\n"
                               "=orphan value\r\n"
                               "   \r\n"
                               "[ Connection ] trailing words\r\n"
                               "ConnectionString=Provider=x;Data Source=y\r\n"
                               "\tTabbed =  v\t \r\n"
                               "[Connection\r\n"
                               "UserName=second\r\n"
                               "ConnectionString=shadowed\r\n")));
    EXPECT_EQ(ini.GetValue(u"connectiontype", u" sqldb "), u"Y");
    // GetValue answers empty both for a key without an equals sign and for an absent key, so
    // callers cannot tell the two apart.
    EXPECT_EQ(ini.GetValue(u"CONNECTIONTYPE", u"Multiuser"), u"");
    // The line is split at its first equals sign, so the value keeps its own. The header's inner
    // blanks and trailing words are ignored, and the first match wins over the later "shadowed"
    // one.
    EXPECT_EQ(ini.GetValue(u"Connection", u"ConnectionString"), u"Provider=x;Data Source=y");
    // A header without its closing bracket still opens a section.
    EXPECT_EQ(ini.GetValue(u"Connection", u"UserName"), u"second")
        << "the second section of a name is searched";
    EXPECT_EQ(ini.GetValue(u"Connection", u"\tTabbed"), u"v\t") << "only blanks are trimmed";
    EXPECT_EQ(ini.GetValue(u"Connection", u"ignored"), u"");
    EXPECT_EQ(ini.GetValue(u"Missing", u"SqlDb"), u"");
}

TEST_F(juxIniFileTest, SaveKeepsOtherLinesAndWritesCrLf) {
    const juxString path =
        Write("[CONNECTIONTYPE]\nSqlDb=N\nMultiuser\n\n[Connection]\nPassword=p=w\n[Empty]\n");
    juxIniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_TRUE(ini.SetValue(u" connectiontype ", u"SQLDB", u"Y"));
    // False is no failure here: the key was not there and has been added, as the saved bytes below
    // show. True means an existing key was given a new value.
    EXPECT_FALSE(ini.SetValue(u"CONNECTIONTYPE", u" RebuildDatabase ", u"N"));
    EXPECT_FALSE(ini.SetValue(u"IMAGES", u"Folder", u" images "));
    EXPECT_TRUE(ini.Save());
    // Saving drops the blank line, ends each line with CRLF, gives the bare key an equals sign and
    // keeps the file's own spelling SqlDb. The blanks around "images" are written too, but loading
    // trims them.
    EXPECT_EQ(juxTestFolder::ReadAll(path.ToUtf8()), "[CONNECTIONTYPE]\r\n"
                                                     "SqlDb=Y\r\n"
                                                     "Multiuser=\r\n"
                                                     "RebuildDatabase=N\r\n"
                                                     "[Connection]\r\n"
                                                     "Password=p=w\r\n"
                                                     "[Empty]\r\n"
                                                     "[IMAGES]\r\n"
                                                     "Folder= images \r\n");
    juxIniFile again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.GetValue(u"IMAGES", u"Folder"), u"images");
}

TEST_F(juxIniFileTest, TextIsUtf8AndValuesCannotAddLines) {
    // The lone byte E9 is not valid UTF-8 and is read as é, while the next value is decoded as
    // UTF-8, so one file may mix both. Saving turns both into UTF-8.
    const juxString path =
        Write("\xEF\xBB\xBF[Connection]\r\nUserName=Jos\xE9\r\nServerIPAddress=caf\xC3\xA9\r\n");
    juxIniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.GetValue(u"Connection", u"UserName"), u"José");
    EXPECT_EQ(ini.GetValue(u"Connection", u"ServerIPAddress"), u"café");
    // Written as it stands, this value would open a new section on the next load.
    ini.SetValue(u"Connection", u"Password", u"x\r\n[CONNECTIONTYPE]\r\nSqlDb=Y");
    ASSERT_TRUE(ini.Save());
    const std::string bytes = juxTestFolder::ReadAll(path.ToUtf8());
    EXPECT_NE(bytes.find("UserName=Jos\xC3\xA9\r\n"), std::string::npos);
    juxIniFile again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.GetValue(u"CONNECTIONTYPE", u"SqlDb"), u"");

    const std::string longValue(1000, 'v');
    ASSERT_TRUE(again.Load(Write("[Connection]\r\nConnectionString=" + longValue + "\r\n")));
    EXPECT_EQ(again.GetValue(u"Connection", u"ConnectionString").ToUtf8(), longValue)
        << "long lines stay whole";
}

TEST_F(juxIniFileTest, FailuresLeaveStateAndFilesAlone) {
    juxIniFile ini;
    EXPECT_FALSE(ini.Save()) << "nothing loaded";
    EXPECT_FALSE(ini.Load(Utf8ToWide(m_folder.File("missing.ini"))));
    EXPECT_EQ(ini.GetPath(), u"");

    const juxString empty = Write("");
    // An empty file loads, but an object without sections refuses to save and leaves the target's
    // content alone.
    ASSERT_TRUE(ini.Load(empty));
    const std::string other = m_folder.Write("other.ini", "untouched");
    EXPECT_FALSE(ini.SaveAs(Utf8ToWide(other))) << "no sections";
    EXPECT_EQ(juxTestFolder::ReadAll(other), "untouched");
    EXPECT_FALSE(ini.SaveAs(u""));

    ini.SetValue(u"A", u"k", u"v");
    ASSERT_TRUE(ini.Load(Write("[B]\r\nk=w\r\n")));
    EXPECT_FALSE(ini.Load(Utf8ToWide(m_folder.File("missing.ini"))));
    EXPECT_EQ(ini.GetValue(u"B", u"k"), u"w") << "a failed load keeps what was held";
    // One byte over the limit is refused, and the values loaded before remain.
    EXPECT_FALSE(ini.Load(Write(std::string(juxIniFile::MaxFileBytes + 1, 'x'))));
    EXPECT_EQ(ini.GetValue(u"B", u"k"), u"w");
    EXPECT_FALSE(ini.SaveAs(Utf8ToWide(m_folder.File("no/such/dir.ini"))));
}

} // namespace
