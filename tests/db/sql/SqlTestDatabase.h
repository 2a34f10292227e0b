// A fixture base for the SQL object's tests: a fresh station root (the work folder lives there), an
// application log of the test's own, and a database of the test's own on one back-end: a new SQLite
// file, or a new database on the MariaDB test server, dropped again at the end. Every test process
// works in its own database, so tests run in parallel without meeting.
#pragma once

#include "MariaDbTestServer.h"
#include "core/juxLog.h"
#include "db/sql/MariaDbConnection.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// Exposes what the tests look at behind the interface.
class juxDbSQLProbe : public juxDbSQL {
  public:
    using juxDbSQL::m_attachedToSql;
    using juxDbSQL::m_cursorPosition;
    using juxDbSQL::m_groupingEnabled;
    using juxDbSQL::m_locationRecord;
};

class SqlTestDatabase {
  public:
    // type: "SQLITE" or "MARIADB". Leaves the reason in Reason() when the back-end is not there.
    bool Start(const juxString& type) {
        m_type = type;
        m_rootEnv.emplace("JUXGAS_ROOT", m_folder.Path());
        m_logPath = Utf8ToWide(m_folder.File("application.log"));
        juxSetApplicationLogPath(m_logPath);
        if (!IsMariaDb()) {
            m_connection = Utf8ToWide(m_folder.File("test.db"));
            return true;
        }
        m_facts = LoadMariaDbServer(m_reason);
        if (!m_facts) {
            return false;
        }
        static int counter = 0;
        m_databaseName = "juxt_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        if (!Admin("CREATE DATABASE " + m_databaseName + " CHARACTER SET utf8mb4")) {
            m_reason = "cannot create a test database: " + m_admin.GetError().ToUtf8();
            m_facts.reset();
            return false;
        }
        m_connection = Utf8ToWide(m_databaseName);
        return true;
    }

    void Stop() {
        if (m_facts && !m_databaseName.empty()) {
            Admin("DROP DATABASE IF EXISTS " + m_databaseName);
            for (const std::string& extra : m_extraDatabases) {
                Admin("DROP DATABASE IF EXISTS " + extra);
            }
        }
        m_admin.Close();
        juxSetApplicationLogPath(juxString());
    }

    bool IsMariaDb() const { return m_type.EqualsNoCase(u"MARIADB"); }
    const juxString& Type() const { return m_type; }
    const std::string& Reason() const { return m_reason; }
    const std::optional<MariaDbServerFacts>& Facts() const { return m_facts; }
    const juxString& Connection() const { return m_connection; }
    juxTestFolder& Folder() { return m_folder; }

    juxString Host() const { return m_facts ? Utf8ToWide(m_facts->host) : juxString(); }
    int Port() const { return m_facts ? m_facts->port : -1; }
    juxString User() const { return m_facts ? Utf8ToWide(m_facts->user) : juxString(); }
    juxString Password() const { return m_facts ? Utf8ToWide(m_facts->password) : juxString(); }

    // Opens db on this test's database.
    int Open(juxDbSQL& db) const {
        db.SetDatabaseType(m_type);
        return db.OpenDatabase(m_connection, Host(), Port(), User(), Password());
    }

    // A statement on the server outside the object under test (MariaDB only; autocommit on).
    bool Admin(const std::string& sql) {
        if (!m_facts) {
            return false;
        }
        if (!m_admin.IsOpen() && !m_admin.Connect(m_facts->host, m_facts->user, m_facts->password,
                                                  m_facts->database, static_cast<unsigned>(m_facts->port))) {
            return false;
        }
        return m_admin.Query(sql);
    }
    // The first column of each row a statement gives on the server, as text (MariaDB only); empty when
    // the statement fails.
    std::vector<std::string> AdminColumn(const std::string& sql) {
        std::vector<std::string> values;
        if (!Admin(sql)) {
            return values;
        }
        MariaDbResult result = m_admin.StoreResult();
        while (result.IsValid() && result.FetchNext()) {
            values.emplace_back(result.GetFieldBytes(0));
        }
        return values;
    }
    // This test's database on the server (empty on SQLite).
    const std::string& DatabaseName() const { return m_databaseName; }
    // A database another test step creates, dropped at the end.
    void DropAtEnd(const std::string& database) { m_extraDatabases.push_back(database); }

    std::string ReadLog() const { return juxTestFolder::ReadAll(m_logPath.ToUtf8()); }
    std::string LogPath() const { return m_logPath.ToUtf8(); }
    void ClearLog() const { ::unlink(m_logPath.ToUtf8().c_str()); }

  private:
    juxTestFolder m_folder;
    std::optional<juxScopedEnv> m_rootEnv;
    juxString m_type;
    juxString m_logPath;
    juxString m_connection;
    std::string m_reason;
    std::optional<MariaDbServerFacts> m_facts;
    std::string m_databaseName;
    std::vector<std::string> m_extraDatabases;
    MariaDbConnection m_admin;
};

// One value of a column read through the cursor; empty when the query gives no row.
inline juxString QueryValue(juxDbSQL& db, const juxString& sql) {
    juxRecordsetInfo recordset;
    recordset.columns.resize(1);
    recordset.columns[0].name = u"v";
    if (!db.CursorOpen(recordset, sql)) {
        return u"<cursor failed>";
    }
    juxString value;
    if (db.CursorFetchNext()) {
        db.CursorGetField(recordset, 0, value);
    }
    db.CursorClose();
    return value;
}
