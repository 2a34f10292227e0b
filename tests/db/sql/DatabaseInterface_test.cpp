// The shared behavioural suite of the database interface on the SQL back-ends: an SQLite file and a
// database of its own on the MariaDB test server, each reached natively and as "SQLSERVER" through the
// ODBC transport (with the MariaDB and SQLite ODBC drivers standing in for SQL Server's). The
// record-file engine runs the same suite from its own tests with RecordFileExpectations().
#include "../DatabaseInterfaceSuite.h"

#include "OdbcStandInDatabase.h"
#include "SqlTestDatabase.h"

#include <cstring>

namespace {

class SqlSession : public DatabaseBackendSession {
  public:
    explicit SqlSession(const char16_t* type) : m_type(type) {}
    juxDatabase* Open(std::string& reason) override {
        if (!m_env.Start(m_type)) {
            reason = m_env.Reason();
            return nullptr;
        }
        if (!m_env.Open(m_db)) {
            reason = "the database could not be opened";
            return nullptr;
        }
        return &m_db;
    }
    void Close() override {
        m_db.CloseDatabase();
        m_env.Stop();
    }
    bool Required() const override { return RunningInCi(); }

  private:
    const char16_t* m_type;
    SqlTestDatabase m_env;
    juxDbSQL m_db;
};

// "SQLSERVER" over a stand-in driver. Totals and numeric filters read text columns with SQL Server's
// TRY_CAST, which neither stand-in knows: those cases skip here, and their texts are tested through the
// recording transport.
class OdbcSession : public DatabaseBackendSession {
  public:
    explicit OdbcSession(OdbcStandIn standIn) : m_standIn(standIn) {}
    juxDatabase* Open(std::string& reason) override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_runnable = test == nullptr || (std::strncmp(test->name(), "TotalsByGroup", 13) != 0 &&
                                         std::strncmp(test->name(), "NumericOrderings", 16) != 0);
        if (!m_runnable) {
            reason = "SQL Server's TRY_CAST runs on SQL Server only; its totals are tested by their texts";
            return nullptr;
        }
        if (!m_database.Start(m_standIn)) {
            reason = m_database.Reason();
            return nullptr;
        }
        if (!m_database.Open(m_db)) {
            reason = "the database could not be opened";
            return nullptr;
        }
        return &m_db;
    }
    void Close() override {
        m_db.CloseDatabase();
        m_database.Stop();
    }
    bool Required() const override { return m_runnable && RunningInCi(); }

  private:
    OdbcStandIn m_standIn;
    bool m_runnable = true;
    OdbcStandInDatabase m_database;
    juxDbSQL m_db;
};

DatabaseBackend OdbcBackend(OdbcStandIn standIn) {
    DatabaseBackend backend;
    backend.name = std::string("SQLSERVER_") + OdbcStandInName(standIn);
    // The SQLite driver has no wide entry points (text crosses as UCS-2) and its own UPPER(); the
    // stand-in's tables on MariaDB keep three-byte UTF-8.
    backend.expect.storesSupplementaryCharacters = false;
    backend.expect.foldsBeyondAscii = standIn != OdbcStandIn::Sqlite;
    backend.expect.keepsBackslashes = standIn != OdbcStandIn::MariaDb;
    backend.makeSession = [standIn] { return std::make_unique<OdbcSession>(standIn); };
    return backend;
}

DatabaseBackend SqlBackend(const char* name, const char16_t* type, const char16_t* wholeTotal) {
    DatabaseBackend backend;
    backend.name = name;
    backend.expect.wholeTotalText = wholeTotal;
    backend.makeSession = [type] { return std::make_unique<SqlSession>(type); };
    return backend;
}

// SQLite keeps a whole decimal as an integer; MariaDB gives the two decimals of decimal(18,2).
INSTANTIATE_TEST_SUITE_P(Sql, DatabaseInterfaceSuite,
                         ::testing::Values(SqlBackend("SQLITE", u"SQLITE", u"10"),
                                           SqlBackend("MARIADB", u"MARIADB", u"10.00"),
                                           OdbcBackend(OdbcStandIn::MariaDb),
                                           OdbcBackend(OdbcStandIn::Sqlite)),
                         BackendName);

} // namespace
