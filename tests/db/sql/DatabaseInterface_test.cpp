// The shared behavioural suite of the database interface on the SQL back-ends: an SQLite file and a
// database of its own on the MariaDB test server. The record-file engine runs the same suite from its
// own tests with RecordFileExpectations().
#include "../DatabaseInterfaceSuite.h"

#include "SqlTestDatabase.h"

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
                                           SqlBackend("MARIADB", u"MARIADB", u"10.00")),
                         BackendName);

} // namespace
