// A database of the test's own reached through an ODBC driver that stands in for the SQL Server and
// DB2 drivers, which cannot run here: the MariaDB test server through the MariaDB ODBC driver, or an
// SQLite file through the SQLite ODBC driver. The SQL object gets a plain ODBC connection string as
// its connection text (a text without a provider goes to the driver as it is).
//
// The statements the object sends are SQL Server's (or DB2's); the tests use only those the stand-in
// also understands, and test the others by their texts through the recording transport.
#pragma once

#include "SqlTestDatabase.h"
#include "platform/odbc/OdbcConnectionText.h"

#include <filesystem>
#include <optional>
#include <string>

enum class OdbcStandIn { MariaDb, Sqlite };

inline const char* OdbcStandInName(OdbcStandIn standIn) {
    return standIn == OdbcStandIn::MariaDb ? "MariaDbOdbc" : "SqliteOdbc";
}

// A driver library as its Debian package installs it: /usr/lib/<multiarch>/odbc/<file>.
inline std::optional<std::filesystem::path> FindOdbcDriver(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::path& base : {fs::path("/usr/lib"), fs::path("/usr/local/lib")}) {
        if (fs::exists(base / "odbc" / file, error)) {
            return base / "odbc" / file;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(base, error)) {
            const fs::path candidate = entry.path() / "odbc" / file;
            if (fs::exists(candidate, error)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

class OdbcStandInDatabase {
  public:
    // Leaves the reason in Reason() when the driver or the server is not there.
    bool Start(OdbcStandIn standIn) {
        m_standIn = standIn;
        const bool mariaDb = standIn == OdbcStandIn::MariaDb;
        const std::optional<std::filesystem::path> driver =
            FindOdbcDriver(mariaDb ? "libmaodbc.so" : "libsqlite3odbc.so");
        if (!driver) {
            m_reason = mariaDb ? "the MariaDB ODBC driver (odbc-mariadb) is not installed"
                               : "the SQLite ODBC driver (libsqliteodbc) is not installed";
            return false;
        }
        if (!m_env.Start(mariaDb ? u"MARIADB" : u"SQLITE")) {
            m_reason = m_env.Reason();
            return false;
        }
        const std::u16string path = Utf8ToWide(driver->string()).Str();
        if (mariaDb) {
            m_connection = juxString(std::u16string_view(
                OdbcQuotedEntry(u"Driver", path) + u";" + OdbcQuotedEntry(u"Server", m_env.Host().Str()) +
                u";" + OdbcQuotedEntry(u"Port", juxString::FromInt(m_env.Port()).Str()) + u";" +
                OdbcQuotedEntry(u"Database", m_env.Connection().Str()) + u";" +
                OdbcQuotedEntry(u"UID", m_env.User().Str()) + u";" +
                OdbcQuotedEntry(u"PWD", m_env.Password().Str())));
        } else {
            // This driver takes its values as written, braces included; the test folder holds no ";".
            m_connection = juxString(std::u16string_view(OdbcQuotedEntry(u"Driver", path))) + u";Database=" +
                           m_env.Connection();
        }
        return true;
    }
    void Stop() { m_env.Stop(); }

    // Opens db as type on this test's database.
    int Open(juxDbSQL& db, const juxString& type = juxString(u"SQLSERVER")) const {
        db.SetDatabaseType(type);
        return db.OpenDatabase(m_connection, u"", -1, u"", u"");
    }

    bool IsMariaDb() const { return m_standIn == OdbcStandIn::MariaDb; }
    const juxString& Connection() const { return m_connection; }
    const std::string& Reason() const { return m_reason; }
    SqlTestDatabase& Env() { return m_env; }

  private:
    OdbcStandIn m_standIn = OdbcStandIn::Sqlite;
    SqlTestDatabase m_env;
    juxString m_connection;
    std::string m_reason;
};

#define JUX_REQUIRE_ODBC_STAND_IN(started, database)                                                         \
    do {                                                                                                     \
        if (!(started)) {                                                                                    \
            if (RunningInCi()) {                                                                             \
                FAIL() << (database).Reason();                                                               \
            }                                                                                                \
            GTEST_SKIP() << (database).Reason();                                                             \
        }                                                                                                    \
    } while (false)
