// The translation of stored provider connection texts into ODBC connection strings: both provider
// forms, the quoting of values, and the options that have no translation.
#include "platform/odbc/OdbcConnectionText.h"
#include "platform/odbc/OdbcError.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Two tables drive OdbcConnectionText::FromProviderText: rows that must translate are compared
// with a complete connection string and login time-out, and rows that must be refused have to
// throw an OdbcError. As the strings are compared whole, the order of entries and the braces
// around values are part of what is checked. Refusals are matched by a fragment of the message,
// and several texts carry the word hush, which must not come back in it. The remaining tests cover
// replaced driver names and the brace quoting by itself.
struct TranslationCase {
    const char* what;
    std::u16string text;
    std::u16string connectionString;
    // Stays nullopt when the text gives no time-out.
    std::optional<int> loginTimeout;
};

// Entries come out in a fixed order, whatever the order in the text: Application Name stands
// before User id in one row, yet APP follows PWD and TDS_Version. Port 1433 is filled in when the
// data source gives neither a port nor an instance, and an absent database gets no entry. The
// value x};UID={admin becomes {x}};UID={admin}: the doubled brace reads as one literal }, so the
// value ends only at the last brace.
const TranslationCase kTranslations[] = {
    {"SQL Server as the connection dialog writes it",
     u"Provider=SQLOLEDB;Data Source=srv01;Initial Catalog=shop;User id=sa;Password=secret",
     u"Driver={FreeTDS};Server={srv01};Port={1433};Database={shop};UID={sa};PWD={secret};TDS_Version={7.4}",
     std::nullopt},
    {"keys ignore case, versioned provider, tcp: prefix and a port after the comma",
     u"provider=SQLOLEDB.1; DATA SOURCE = tcp:10.0.0.5,14330 ;initial catalog=shop;UID=u;PWD=p;",
     u"Driver={FreeTDS};Server={10.0.0.5};Port={14330};Database={shop};UID={u};PWD={p};TDS_Version={7.4}",
     std::nullopt},
    {"a named instance of this machine is looked up, so no port",
     u"Provider=SQLOLEDB;Data Source=(local)\\SQLEXPRESS;Initial Catalog=shop;User id=u;Password=p",
     u"Driver={FreeTDS};Server={localhost\\SQLEXPRESS};Database={shop};UID={u};PWD={p};TDS_Version={7.4}",
     std::nullopt},
    {"a quoted value keeps ; = and its doubled quote, and } is doubled inside the braces",
     u"Provider=SQLOLEDB;Data Source=srv;User id=u;Password='a;b}c=d''e'",
     u"Driver={FreeTDS};Server={srv};Port={1433};UID={u};PWD={a;b}}c=d'e};TDS_Version={7.4}", std::nullopt},
    {"a value that tries to add an entry of its own stays one value",
     u"Provider=SQLOLEDB;Data Source=srv;User id=u;Password=\"x};UID={admin\"",
     u"Driver={FreeTDS};Server={srv};Port={1433};UID={u};PWD={x}};UID={admin};TDS_Version={7.4}",
     std::nullopt},
    {"the time-out leaves the string; harmless options go; encryption and the name are kept",
     u"Provider=SQLOLEDB;Data Source=srv;Persist Security Info=False;Connect Timeout=20;"
     u"Application Name=juxgas;Use Encryption for Data=True;User id=u;Password=p",
     u"Driver={FreeTDS};Server={srv};Port={1433};UID={u};PWD={p};TDS_Version={7.4};APP={juxgas};"
     u"Encryption={require}",
     20},
    {"the last of a repeated key holds",
     u"Provider=SQLOLEDB;Data Source=old;Data Source=new;User id=u;Password=p",
     u"Driver={FreeTDS};Server={new};Port={1433};UID={u};PWD={p};TDS_Version={7.4}", std::nullopt},
    {"DB2 as the connection dialog writes it",
     u"Provider=IBMDADB2;Database=SAMPLE;Hostname=db2host;Protocol=TCPIP;Port=50000;Uid=db2inst1;Pwd=pw",
     u"Driver={IBM DB2 ODBC DRIVER};Database={SAMPLE};Hostname={db2host};Port={50000};Protocol={TCPIP};"
     u"Uid={db2inst1};Pwd={pw}",
     std::nullopt},
    {"DB2 with a named client copy and a catalogued alias in place of a host",
     u"Provider=IBMDADB2.DB2COPY1;Data Source=SHOPDB;User ID=u;Password=p}q;Connect Timeout=5",
     u"Driver={IBM DB2 ODBC DRIVER};Database={SHOPDB};Uid={u};Pwd={p}}q}", 5},
    {"a text without a provider is an ODBC string already",
     u"Driver={MariaDB Unicode};Server=127.0.0.1;Database=shop",
     u"Driver={MariaDB Unicode};Server=127.0.0.1;Database=shop", std::nullopt},
};

TEST(OdbcConnectionText, TranslatesBothProviderForms) {
    for (const TranslationCase& test : kTranslations) {
        SCOPED_TRACE(test.what);
        // A throw here ends the test and leaves the later rows untried, while the mismatches below
        // are recorded and the loop goes on.
        OdbcConnectionText text = OdbcConnectionText::FromProviderText(test.text);
        EXPECT_EQ(text.GetConnectionString(), test.connectionString);
        // An empty optional equals only another empty one, so a time-out of 0 would not pass for
        // none given.
        EXPECT_EQ(text.GetLoginTimeoutSeconds(), test.loginTimeout);
    }
}

TEST(OdbcConnectionText, UsesTheGivenDriverNames) {
    // The names differ from the defaults expected in the table above, so a default that slipped
    // through would show.
    OdbcDriverNames drivers;
    drivers.sqlServer = u"TDS 1.3";
    drivers.db2 = u"DB2";
    drivers.tdsVersion = u"7.3";
    EXPECT_EQ(
        OdbcConnectionText::FromProviderText(u"Provider=SQLOLEDB;Data Source=s;User id=u;Password=p", drivers)
            .GetConnectionString(),
        u"Driver={TDS 1.3};Server={s};Port={1433};UID={u};PWD={p};TDS_Version={7.3}");
    // A database alone is enough for DB2, and tdsVersion leaves no trace in its string.
    EXPECT_EQ(
        OdbcConnectionText::FromProviderText(u"Provider=IBMDADB2;Database=d", drivers).GetConnectionString(),
        u"Driver={DB2};Database={d}");
}

struct RefusalCase {
    const char* what;
    std::u16string text;
    // A fragment that the description must contain, so the rest of the wording may change freely.
    std::u16string reason;
};

// Key names may be shown but values may not: the MultiSubnetFailover row expects the key in the
// message and hush left out. In the row without "=", hush is the entry itself, so the message
// cannot quote that entry either. Port 99999 lies above 65535, the highest TCP port.
const RefusalCase kRefusals[] = {
    {"Windows authentication", u"Provider=SQLOLEDB;Data Source=srv;Integrated Security=SSPI;Password=hush",
     u"Windows authentication"},
    {"Windows authentication, the other spelling",
     u"Provider=SQLOLEDB;Data Source=srv;Trusted_Connection=yes", u"Windows authentication"},
    {"Windows authentication on DB2", u"Provider=IBMDADB2;Database=d;Integrated Security=true",
     u"Windows authentication"},
    {"another provider", u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=shop.mdb", u"provider"},
    {"an option the translation does not know", u"Provider=SQLOLEDB;Data Source=srv;MultiSubnetFailover=hush",
     u"\"MultiSubnetFailover\" is not supported"},
    {"named pipes as the network library", u"Provider=SQLOLEDB;Data Source=srv;Network Library=dbnmpntw",
     u"TCP/IP"},
    {"named pipes in the server name", u"Provider=SQLOLEDB;Data Source=np:\\\\srv\\pipe\\sql\\query",
     u"TCP/IP"},
    {"no server", u"Provider=SQLOLEDB;Initial Catalog=shop;User id=u;Password=hush", u"server"},
    {"a port out of range", u"Provider=SQLOLEDB;Data Source=srv,99999", u"port"},
    {"a quote that is not closed", u"Provider=SQLOLEDB;Data Source=srv;Password='hush", u"not closed"},
    {"text after a quoted value", u"Provider=SQLOLEDB;Data Source=srv;Password='a'hush", u"followed by"},
    {"an entry without a value", u"Provider=SQLOLEDB;Data Source=srv;hush", u"has no \"=\""},
    {"a time-out that is no number", u"Provider=SQLOLEDB;Data Source=srv;Connect Timeout=soon", u"seconds"},
    {"a DB2 protocol other than TCP/IP", u"Provider=IBMDADB2;Database=d;Protocol=IPX", u"TCP/IP"},
    {"a DB2 text without a database", u"Provider=IBMDADB2;Hostname=h;Port=50000;Pwd=hush", u"database"},
};

TEST(OdbcConnectionText, RefusesWhatHasNoTranslationWithoutShowingValues) {
    for (const RefusalCase& test : kRefusals) {
        SCOPED_TRACE(test.what);
        try {
            OdbcConnectionText::FromProviderText(test.text);
            // Reached only when nothing was thrown; it records the failure without leaving the
            // loop.
            ADD_FAILURE() << "translated";
        } catch (const OdbcError& error) {
            EXPECT_NE(error.GetDescription().find(test.reason), std::u16string::npos) << error.what();
            // Values, passwords among them, never reach the message.
            EXPECT_EQ(error.GetDescription().find(u"hush"), std::u16string::npos) << error.what();
        }
    }
}

TEST(OdbcQuotedEntry, DoublesClosingBraces) {
    EXPECT_EQ(OdbcQuotedEntry(u"PWD", u""), u"PWD={}");
    // Only closing braces are doubled: the three in }{}} become six, the opening one stays single,
    // and the last } ends the value.
    EXPECT_EQ(OdbcQuotedEntry(u"PWD", u"}{}}"), u"PWD={}}{}}}}}");
}

} // namespace
