/*
 * Opens MariaDB databases for the benchmarks, either by name or as a copy of a SQLite file. The
 * server's address and login come from a file of KEY=value lines, and without a user name in it
 * nothing is opened. A copy is made once: the tables are created by the caller's function, the
 * rows follow in batches, and a marker table comes last. Later calls that find the marker reuse
 * the database; without it, the database is dropped and copied again.
 */
#include "BenchMariaDb.h"

#include "db/SqliteDatabase.h"
#include "db/sql/MariaDbConnection.h"
#include "db/sql/juxDbSQL.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace {

// Marks a database whose copy is complete.
constexpr const char* kCompleteTable = "juxbench_complete";
// Rows sent in one INSERT: few round trips, well under the server's packet limit.
constexpr size_t kRowsPerInsert = 500;

// An unset or empty variable falls back to the default path, and a file that cannot be opened
// gives an empty map. Lines are split at the first equals sign, so KEY=a=b yields the value a=b;
// blanks are kept.
std::map<std::string, std::string> Facts() {
    const char* env = std::getenv("JUX_MARIADB_ENV");
    std::ifstream file(env != nullptr && *env != 0 ? env : "build/services/mariadb.env");
    std::map<std::string, std::string> facts;
    std::string line;
    while (std::getline(file, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) {
            facts[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return facts;
}

} // namespace

bool BenchMariaDb::ReadServer(Server& server) {
    std::map<std::string, std::string> facts = Facts();
    // A missing key reads as empty text, and a missing port as 0. Only the user name decides the
    // result.
    server.host = facts["JUX_MARIADB_HOST"];
    server.port = static_cast<unsigned>(std::atoi(facts["JUX_MARIADB_PORT"].c_str()));
    server.user = facts["JUX_MARIADB_USER"];
    server.password = facts["JUX_MARIADB_PASSWORD"];
    server.testDatabase = facts["JUX_MARIADB_DATABASE"];
    return !server.user.empty();
}

namespace {

// Copies every row of one table: the SQLite file's columns by name, each value as text or NULL.
bool CopyTable(SqliteDatabase& sqlite, MariaDbConnection& target, const juxString& table, std::string& why) {
    std::vector<juxString> names;
    {
        SqliteCursor heads = sqlite.CreateCursor();
        heads.Prepare(u"SELECT * FROM " + table + u" LIMIT 0");
        heads.ReadColumnNames(names);
    }
    // Each value beside whether it is NULL, which the cursor's text does not tell.
    juxString select = u"SELECT ";
    // Column i lands at position 2i and its NULL flag at 2i + 1: for columns a and b, the text of
    // b is at 2 and its flag at 3.
    for (size_t i = 0; i < names.size(); ++i) {
        select += juxString(i > 0 ? u"," : u"") + names[i] + u"," + names[i] + u" IS NULL";
    }
    SqliteCursor cursor = sqlite.CreateCursor();
    if (names.empty() || !cursor.Prepare(select + u" FROM " + table) || !cursor.HasStatement()) {
        why = "cannot read " + table.ToUtf8();
        return false;
    }
    std::string head = "INSERT INTO " + table.ToUtf8() + " (";
    for (size_t i = 0; i < names.size(); ++i) {
        head += (i > 0 ? "," : "") + names[i].ToUtf8();
    }
    head += ") VALUES ";
    std::string sql;
    size_t rows = 0;
    // Sends the collected rows and starts a new batch. With no rows it succeeds without a query,
    // which covers an empty table and a count that fills its last batch exactly: 1,200 rows go out
    // as 500, 500 and 200, but 1,000 rows leave nothing for the final call.
    const auto send = [&] {
        if (rows > 0 && !target.Query(sql)) {
            why = "cannot copy " + table.ToUtf8() + ": " + target.GetError().ToUtf8();
            return false;
        }
        rows = 0;
        sql.clear();
        return true;
    };
    std::u16string scratch;
    const int columns = static_cast<int>(names.size());
    while (cursor.Next()) {
        sql += rows == 0 ? head : ",";
        sql += "(";
        for (int column = 0; column < columns; ++column) {
            sql += column > 0 ? "," : "";
            if (cursor.GetColumnUnits(2 * column + 1, scratch) == u"1") {
                sql += "NULL";
            } else {
                sql +=
                    "'" + target.Escape(juxString(cursor.GetColumnUnits(2 * column, scratch)).ToUtf8()) + "'";
            }
        }
        sql += ")";
        if (++rows == kRowsPerInsert && !send()) {
            return false;
        }
    }
    return send();
}

} // namespace

// The name as MariaDB takes it without quotes: letters, digits and underscores.
static std::string PlainName(std::string name) {
    // Names that differ only in punctuation end up as the same database: a-b and a.b both become
    // a_b. The cast is needed because isalnum is undefined for negative char values.
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// Tests only that the login facts are there; a server that is down shows up later, when Open or
// OpenCopyOf connects.
bool BenchMariaDb::Available() {
    BenchMariaDb::Server server;
    return ReadServer(server);
}

std::unique_ptr<juxDatabase> BenchMariaDb::Open(const std::string& name, bool fresh, std::string& why) {
    const std::string database = PlainName(name);
    BenchMariaDb::Server server;
    if (!ReadServer(server)) {
        why = "no MariaDB test server (scripts/with-services starts one)";
        return nullptr;
    }
    MariaDbConnection admin;
    // The connection goes through the test database because the wanted one may not exist yet. The
    // drop has to come before the create, or a fresh database would keep its old tables.
    if (!admin.Connect(server.host, server.user, server.password, server.testDatabase, server.port) ||
        (fresh && !admin.Query("DROP DATABASE IF EXISTS " + database)) ||
        !admin.Query("CREATE DATABASE IF NOT EXISTS " + database + " CHARACTER SET utf8mb4")) {
        why = "cannot make the MariaDB database " + database + ": " + admin.GetError().ToUtf8();
        return nullptr;
    }
    auto db = std::make_unique<juxDbSQL>();
    db->SetDatabaseType(juxDatabase::TypeMariaDb);
    if (db->OpenDatabase(Utf8ToWide(database), Utf8ToWide(server.host), static_cast<int>(server.port),
                         Utf8ToWide(server.user), Utf8ToWide(server.password)) != 1) {
        why = "cannot open the MariaDB database " + database;
        return nullptr;
    }
    return db;
}

std::unique_ptr<juxDatabase> BenchMariaDb::OpenCopyOf(const juxString& sqlitePath, const std::string& name,
                                                      void (*create)(juxDatabase& db), std::string& why) {
    const std::string database = PlainName(name);
    BenchMariaDb::Server server;
    if (!ReadServer(server)) {
        why = "no MariaDB test server (scripts/with-services starts one)";
        return nullptr;
    }
    {
        MariaDbConnection probe;
        // A failed connection here is no error: it usually means the database does not exist yet,
        // and the copy is then made below.
        if (probe.Connect(server.host, server.user, server.password, database, server.port) &&
            probe.Query(std::string("SELECT 1 FROM ") + kCompleteTable)) {
            probe.StoreResult();
            return Open(database, false, why);
        }
    }
    std::unique_ptr<juxDatabase> db = Open(database, true, why);
    if (db == nullptr) {
        return nullptr;
    }
    // The tables must exist before the copy, since CopyTable only inserts, using the column names
    // of the SQLite file.
    create(*db);
    SqliteDatabase sqlite;
    MariaDbConnection target;
    if (!sqlite.Open(sqlitePath) ||
        !target.Connect(server.host, server.user, server.password, database, server.port)) {
        why = "cannot reach both databases to copy the year";
        return nullptr;
    }
    // Without this each INSERT would be committed on its own, which is much slower for many
    // batches.
    target.SetAutocommit(false);
    for (const juxString& table : sqlite.GetTables()) {
        if (!CopyTable(sqlite, target, table, why)) {
            return nullptr;
        }
    }
    // The marker comes after the last table, so a copy that broke off never has it. CREATE TABLE
    // itself commits the open transaction in MariaDB, so the rows are stored by the time the
    // marker exists.
    if (!target.Query(std::string("CREATE TABLE ") + kCompleteTable + " (done INT)") || !target.Commit()) {
        why = "cannot finish the copy: " + target.GetError().ToUtf8();
        return nullptr;
    }
    return db;
}
