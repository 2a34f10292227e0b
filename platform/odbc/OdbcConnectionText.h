// Translation of the connection texts that settings files and the connection dialogs store, in the
// form of the OLE DB providers of SQL Server ("Provider=SQLOLEDB;Data Source=...;Initial Catalog=...;
// User id=...;Password=...") and DB2 ("Provider=IBMDADB2;Database=...;Hostname=...;Protocol=TCPIP;
// Port=...;Uid=...;Pwd=..."), into ODBC connection strings for the FreeTDS driver and IBM's CLI
// driver.
//
// Every value of the result is brace-quoted ({...}, a "}" inside doubled), so no value can add an
// entry of its own. A text without a provider is an ODBC connection string already and passes
// unchanged (the provider such a text is meant for speaks ODBC). Options with no meaning here
// (Windows authentication, a network library other than TCP/IP, another provider, an option this
// translation does not know) throw OdbcError naming the option but never its value, since the value
// may be a password. Keys compare ignoring case; when a key comes twice the last one holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names the drivers are registered under (odbcinst.ini) and the TDS protocol version asked of
// SQL Server.
struct OdbcDriverNames {
    std::u16string sqlServer = u"FreeTDS";
    std::u16string db2 = u"IBM DB2 ODBC DRIVER";
    std::u16string tdsVersion = u"7.4";
};

class OdbcConnectionText {
  public:
    // Throws OdbcError for a text that cannot be translated.
    static OdbcConnectionText FromProviderText(std::u16string_view text, const OdbcDriverNames& drivers = {});

    const std::u16string& GetConnectionString() const { return m_connectionString; }
    // The text's "Connect Timeout" in seconds, when it names one.
    const std::optional<int>& GetLoginTimeoutSeconds() const { return m_loginTimeoutSeconds; }

  private:
    std::u16string m_connectionString;
    std::optional<int> m_loginTimeoutSeconds;
};

// key={value} with "}" doubled inside the braces.
std::u16string OdbcQuotedEntry(std::u16string_view key, std::u16string_view value);
