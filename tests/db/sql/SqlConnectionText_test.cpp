/*
 * Checks connection texts of the form key=value;key=value by building them from typed parts,
 * reading them back, changing one entry, masking passwords and translating them for ODBC. The
 * inputs hold semicolons, braces, quotes and text that looks like another entry, so a value that
 * escapes its own entry shows up as a wrong string or a wrong entry count. The tests share only
 * the constant list of catalogue keys and need no server. The last test chains the steps: build,
 * re-quote in double quotes, then hand over to OdbcConnectionText.
 */
#include "db/sql/SqlConnectionText.h"
#include "platform/odbc/OdbcConnectionText.h"

#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

// Both names count as the catalogue entry. The replace test finds the first of them in one text
// and neither in another.
const std::vector<juxString> kCatalogue = {juxString(u"Initial Catalog"), juxString(u"Database")};

TEST(SqlConnectionTextTest, TypedValuesStayInsideTheirEntry) {
    const juxString text = BuildSqlServerConnectionText(u"db.station.lan", u"shop", SqlServerLogin::Password,
                                                        u"clerk", u"pa;ss}=x;Integrated Security=SSPI");
    // The closing brace inside the password is doubled, so pa;ss}=x is written as pa;ss}}=x and
    // only the last single brace ends the value.
    EXPECT_EQ(text, u"Provider=SQLOLEDB;Data Source={db.station.lan};Initial Catalog={shop};User id={clerk};"
                    u"Password={pa;ss}}=x;Integrated Security=SSPI}");
    const std::vector<SqlConnectionEntry> entries = ParseConnectionText(text);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[4].key, u"Password");
    EXPECT_EQ(entries[4].value, u"pa;ss}=x;Integrated Security=SSPI");
    // Key lookup ignores case, so this lower-case key would find the entry if the password's tail
    // had been read as one.
    EXPECT_EQ(GetConnectionValue(text, {juxString(u"integrated security")}), u"");

    // With the integrated login the user and password arguments are left out of the text
    // altogether.
    EXPECT_EQ(BuildSqlServerConnectionText(u"h", u"d", SqlServerLogin::Integrated, u"u", u"p"),
              u"Provider=SQLOLEDB;Data Source={h};Initial Catalog={d};Integrated Security=SSPI");
    EXPECT_EQ(BuildDb2ConnectionText(u"shop", u"h", 50000, u"u", u"p"),
              u"Provider=IBMDADB2;Database={shop};Hostname={h};Protocol=TCPIP;Port={50000};Uid={u};Pwd={p}");
}

TEST(SqlConnectionTextTest, ReadsBareAndQuotedValues) {
    // A doubled quote inside the same quotes stands for one, so "a;""b" reads as a;"b. Blanks
    // around a bare key or value are dropped, empty entries are skipped, an unclosed brace runs to
    // the end, and a key without an equals sign gives an empty value.
    struct Case {
        const char16_t* text;
        const char16_t* key;
        const char16_t* value;
    } cases[] = {
        {u"Data Source = srv ; User id=sa", u"User ID", u"sa"},
        {u"Password=\"a;\"\"b\";Uid=x", u"password", u"a;\"b"},
        {u"Pwd='it''s';", u"PWD", u"it's"},
        {u";;Database={open", u"database", u"open"},
        {u"Database", u"database", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetConnectionValue(c.text, {juxString(c.key)}), c.value) << juxString(c.text).ToUtf8();
    }
}

// Reaching the server without the new database changes the catalogue entry alone, even where the
// database's name is also the user's or part of the password.
TEST(SqlConnectionTextTest, ReplaceChangesOnlyTheCatalogueEntry) {
    juxString text =
        u"Provider=SQLOLEDB;Data Source=shop-server;Initial Catalog=shop;User id=shop;Password={shop!}";
    ASSERT_TRUE(ReplaceConnectionValue(text, kCatalogue, u"master"));
    // The new value is written in braces although the old one was bare. The other entries keep
    // their spelling.
    EXPECT_EQ(text, u"Provider=SQLOLEDB;Data Source=shop-server;Initial Catalog={master};User id=shop;"
                    u"Password={shop!}");
    juxString db2 = u"Provider=IBMDADB2;Database=ma;Hostname=ma;Uid=ma";
    ASSERT_TRUE(ReplaceConnectionValue(db2, {juxString(u"database")}, u"SAMPLE"));
    EXPECT_EQ(db2, u"Provider=IBMDADB2;Database={SAMPLE};Hostname=ma;Uid=ma");
    juxString none = u"Provider=SQLOLEDB;Data Source=h";
    EXPECT_FALSE(ReplaceConnectionValue(none, kCatalogue, u"master"));
    // When no key matches, no entry is appended.
    EXPECT_EQ(none, u"Provider=SQLOLEDB;Data Source=h");
}

TEST(SqlConnectionTextTest, LoggedTextsHaveTheirPasswordsMasked) {
    // The mask replaces the whole braced value; stopping at the first semicolon would leave cret}
    // in the log.
    EXPECT_EQ(MaskConnectionPasswords(u"Data Source=h;Password={se;cret};User id=u;PWD=plain"),
              u"Data Source=h;Password=****;User id=u;PWD=****");
    EXPECT_EQ(MaskConnectionPasswords(u"juxdb"), u"juxdb");
}

// The texts the program builds reach the ODBC driver with every value whole, whatever it holds.
TEST(SqlConnectionTextTest, BuiltTextsTranslateToDriverStringsWithTheirValuesWhole) {
    const juxString password(u"pa;ss}=x\"y';Integrated Security=SSPI");
    const juxString sqlServer = BuildSqlServerConnectionText(u"db.station.lan", u"shop;x",
                                                             SqlServerLogin::Password, u"clerk", password);
    // Braces become double quotes with inner ones doubled, and bare values such as the provider
    // are quoted too.
    EXPECT_EQ(DoubleQuoteConnectionValues(u"Provider=SQLOLEDB;Data Source={a\"b}"),
              u"Provider=\"SQLOLEDB\";Data Source=\"a\"\"b\"");
    const std::u16string server =
        OdbcConnectionText::FromProviderText(DoubleQuoteConnectionValues(sqlServer).View())
            .GetConnectionString();
    // The translation renames the keys: Initial Catalog becomes Database, User id becomes UID and
    // Password becomes PWD. Searching for each entry leaves their order open.
    for (const std::u16string& entry :
         {OdbcQuotedEntry(u"Database", u"shop;x"), OdbcQuotedEntry(u"UID", u"clerk"),
          OdbcQuotedEntry(u"PWD", password.Str())}) {
        EXPECT_NE(server.find(entry), std::u16string::npos)
            << juxString(std::u16string_view(server)).ToUtf8();
    }
    const juxString db2 = BuildDb2ConnectionText(u"shop", u"db2.lan", 50000, u"u", password);
    const std::u16string driver =
        OdbcConnectionText::FromProviderText(DoubleQuoteConnectionValues(db2).View()).GetConnectionString();
    EXPECT_NE(driver.find(OdbcQuotedEntry(u"Pwd", password.Str())), std::u16string::npos);
    EXPECT_NE(driver.find(u"50000"), std::u16string::npos);
}

} // namespace
