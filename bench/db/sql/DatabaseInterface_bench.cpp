// Speed of the database interface per back-end beside the same work done directly by the library
// beneath it, measured in the same run: writing new rows back, opening the rows and reading two fields,
// sorting by a text column, and finding a value of the last row again and again. Runs on an SQLite file,
// on the record-file engine and, when the MariaDB test server is up ($JUX_MARIADB_ENV, else
// build/services/mariadb.env), on a database of its own there, each on 10,000 and 100,000 rows (and
// the counts $JUX_BENCH_ROWS adds). The references: SQLite prepared statements in one transaction
// (also for the record-file engine, as the reference embedded database), multi-row INSERTs in one
// transaction and a stored SELECT on MariaDB, an in-memory stable sort of the keys for the sorts. At the end
// it prints each work's time through the interface, the reference's time and their ratio. A back-end joins by
// one entry in Backends().
#include "../BenchMariaDb.h"
#include "core/juxString.h"
#include "db/juxDb.h"
#include "db/sql/MariaDbConnection.h"
#include "db/sql/MariaDbResult.h"
#include "db/sql/juxDbSQL.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// 10,000 and 100,000 rows, and the further counts $JUX_BENCH_ROWS names (separated by commas), such
// as 1000000 to see whether the cost per row stays the same.
std::vector<int64_t> RowCounts() {
    std::vector<int64_t> counts = {10000, 100000};
    const char* more = std::getenv("JUX_BENCH_ROWS");
    for (const char* at = more != nullptr ? more : ""; *at != '\0';) {
        char* end = nullptr;
        const long long count = std::strtoll(at, &end, 10);
        if (end == at) {
            break;
        }
        if (count > 0) {
            counts.push_back(count);
        }
        at = *end == ',' ? end + 1 : end;
    }
    return counts;
}
constexpr const char16_t* Table = u"bench_items";
constexpr const char* TableName = "bench_items";

// Row n's values: keys scrambled so that the sorts have work to do.
int64_t Key(int64_t row, int64_t rows) {
    return (row * 7919) % rows;
}
std::string Sku(int64_t row, int64_t rows) {
    return "SKU" + std::to_string(Key(row, rows));
}
constexpr const char* Description = "Regular unleaded, pump 4";
// The amounts are 500 texts, formatted once before any timing (both as the interface takes them and as
// the library does): formatting a number costs about as much as writing it, and neither side should
// be measured doing it.
constexpr int64_t AmountCount = 500;
struct AmountTexts {
    std::vector<std::string> utf8;
    std::vector<juxString> wide;
};
const AmountTexts& Amounts() {
    static const AmountTexts texts = [] {
        AmountTexts made;
        for (int64_t n = 0; n < AmountCount; ++n) {
            made.wide.push_back(juxString::FromDouble(static_cast<double>(n) / 4.0, 2));
            made.utf8.push_back(made.wide.back().ToUtf8());
        }
        return made;
    }();
    return texts;
}
const std::string& Amount(int64_t row, int64_t rows) {
    return Amounts().utf8[static_cast<size_t>(Key(row, rows) % AmountCount)];
}
const juxString& WideAmount(int64_t row, int64_t rows) {
    return Amounts().wide[static_cast<size_t>(Key(row, rows) % AmountCount)];
}

// A fresh, empty, connected database of one back-end, dropped again by the destructor.
class BenchSession {
  public:
    virtual ~BenchSession() = default;
    virtual juxDatabase* Database() = 0;
};

class SqliteSession : public BenchSession {
  public:
    SqliteSession() {
        m_path = std::filesystem::temp_directory_path() / ("juxbench_" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(m_path);
        m_db.SetDatabaseType(u"SQLITE");
        m_ok = m_db.OpenDatabase(Utf8ToWide(m_path.string()), u"", -1, u"", u"") == 1;
    }
    ~SqliteSession() override {
        m_db.CloseDatabase();
        std::filesystem::remove(m_path);
    }
    juxDatabase* Database() override { return m_ok ? &m_db : nullptr; }

  private:
    std::filesystem::path m_path;
    juxDbSQL m_db;
    bool m_ok = false;
};

// The record-file engine in a folder of its own, which is also the station root for the time of the
// session, so that its row files and sort work file stay there.
class RecordFileSession : public BenchSession {
  public:
    RecordFileSession() {
        m_folder = std::filesystem::temp_directory_path() / ("juxbench_jdb_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        if (const char* old = std::getenv("JUXGAS_ROOT")) {
            m_oldRoot = old;
        }
        ::setenv("JUXGAS_ROOT", m_folder.c_str(), 1);
        const juxString path = Utf8ToWide((m_folder / "bench.jdb").string());
        m_ok = m_db.CreateDatabase(path, u"", u"", -1, u"", u"") == 1 &&
               m_db.OpenDatabase(path, u"", -1, u"", u"") == 1;
    }
    ~RecordFileSession() override {
        if (m_db.IsConnected()) {
            m_db.CloseDatabase();
        }
        std::filesystem::remove_all(m_folder);
        if (m_oldRoot) {
            ::setenv("JUXGAS_ROOT", m_oldRoot->c_str(), 1);
        } else {
            ::unsetenv("JUXGAS_ROOT");
        }
    }
    juxDatabase* Database() override { return m_ok ? &m_db : nullptr; }

  private:
    std::filesystem::path m_folder;
    std::optional<std::string> m_oldRoot;
    juxDb m_db;
    bool m_ok = false;
};

class MariaDbSession : public BenchSession {
  public:
    MariaDbSession() {
        BenchMariaDb::Server server;
        const bool known = BenchMariaDb::ReadServer(server);
        const std::string& host = server.host;
        const unsigned port = server.port;
        m_user = server.user;
        m_password = server.password;
        m_database = "juxbench_" + std::to_string(::getpid());
        if (!known || !m_admin.Connect(host, m_user, m_password, server.testDatabase, port) ||
            !m_admin.Query("CREATE DATABASE " + m_database + " CHARACTER SET utf8mb4") ||
            !m_direct.Connect(host, m_user, m_password, m_database, port)) {
            return;
        }
        m_ok = m_db.OpenDatabase(Utf8ToWide(m_database), Utf8ToWide(host), static_cast<int>(port),
                                 Utf8ToWide(m_user), Utf8ToWide(m_password)) == 1;
    }
    ~MariaDbSession() override {
        m_db.CloseDatabase();
        m_direct.Close();
        if (m_admin.IsOpen()) {
            m_admin.Query("DROP DATABASE IF EXISTS " + m_database);
        }
    }
    juxDatabase* Database() override { return m_ok ? &m_db : nullptr; }
    // A connection of the client library of its own to the same database, automatic commit on.
    MariaDbConnection* Direct() { return m_ok ? &m_direct : nullptr; }

  private:
    MariaDbConnection m_admin;
    MariaDbConnection m_direct;
    std::string m_user;
    std::string m_password;
    std::string m_database;
    juxDbSQL m_db;
    bool m_ok = false;
};

struct Backend {
    const char* name;
    std::function<std::unique_ptr<BenchSession>()> make;
};

std::vector<Backend> Backends() {
    return {
        {"SQLITE", [] { return std::make_unique<SqliteSession>(); }},
        {"MARIADB", [] { return std::make_unique<MariaDbSession>(); }},
        {"JUXDB", [] { return std::make_unique<RecordFileSession>(); }},
    };
}

// One session per back-end for the whole run, so a table filled once serves every reading work.
std::map<std::string, std::unique_ptr<BenchSession>>& Sessions() {
    static std::map<std::string, std::unique_ptr<BenchSession>> sessions;
    return sessions;
}

BenchSession& SessionOf(const Backend& backend) {
    auto& session = Sessions()[backend.name];
    if (!session) {
        session = backend.make();
    }
    return *session;
}

juxString TableOf(int64_t rows) {
    return juxString(Table) + u"_" + juxString::FromInt64(rows);
}

bool MakeNewTable(juxDatabase& db, const juxString& table) {
    return db.CreateTable(table) == 1 && db.AddColumn(table, u"sku", 4, 100, 20, 0, 0, 0, 0, 0, u"") == 1 &&
           db.AddColumn(table, u"description", 4, 100, 40, 0, 0, 0, 0, 0, u"") == 1 &&
           db.AddColumn(table, u"amount", 4, 100, 12, 0, 0, 0, 0, 0, u"") == 1;
}

// The benchmark library may run a benchmark more than once: a table is made at its first use only.
bool MakeTable(juxDatabase& db, const juxString& table) {
    static std::map<std::pair<const juxDatabase*, std::u16string>, bool> made;
    auto [place, fresh] = made.emplace(std::make_pair(&db, std::u16string(table.View())), false);
    if (fresh) {
        place->second = MakeNewTable(db, table);
    }
    return place->second;
}

// rows new rows of a typical line, written back in one pass.
bool Fill(juxDatabase& db, const juxString& table, int64_t rows) {
    uint32_t id = 0;
    if (!db.CreateRecordset(id) || !db.RecordsetOpen(id, table)) {
        return false;
    }
    const juxString description = Utf8ToWide(Description);
    for (int64_t row = 0; row < rows; ++row) {
        db.RecordsetAddRow(id, -1);
        db.RecordsetSetFieldValue(id, u"sku", Utf8ToWide(Sku(row, rows)), -1);
        db.RecordsetSetFieldValue(id, u"description", description, -1);
        db.RecordsetSetFieldValue(id, u"amount", WideAmount(row, rows), -1);
    }
    const int result = db.RecordsetUpdate(id, -1);
    db.RecordsetClose(id);
    return result == 1;
}

// Between the rounds of the write-back, untimed: the SQL back-ends delete row by row by a key that is
// compared in upper case, which no index serves, so one statement empties their table.
bool Empty(juxDatabase& db, const juxString& table) {
    if (auto* sql = dynamic_cast<juxDbSQL*>(&db)) {
        return sql->ExecuteSQL(u"DELETE FROM " + table, 0) == 1 && sql->CommitTrans(0) == 1;
    }
    uint32_t id = 0;
    if (!db.CreateRecordset(id) || !db.RecordsetOpen(id, table)) {
        return false;
    }
    db.RecordsetDeleteAll(id, -1);
    const int result = db.RecordsetUpdate(id, -1);
    db.RecordsetClose(id);
    return result == 1;
}

// The table of rows rows, made and filled at its first use.
juxDatabase* FilledDatabase(const Backend& backend, int64_t rows) {
    static std::map<std::pair<std::string, int64_t>, bool> filled;
    juxDatabase* db = SessionOf(backend).Database();
    if (db == nullptr) {
        return nullptr;
    }
    auto [place, fresh] = filled.emplace(std::make_pair(std::string(backend.name), rows), false);
    if (fresh) {
        place->second = MakeTable(*db, TableOf(rows)) && Fill(*db, TableOf(rows), rows);
    }
    return place->second ? db : nullptr;
}

// ---- Through the interface -------------------------------------------------------------------------

MariaDbConnection* MariaDbDirect(const Backend& backend);

// The server's commit counter (all connections: the test server serves this run alone); -1 without
// a MariaDB connection.
double ServerCommits(MariaDbConnection* link) {
    if (link == nullptr || !link->Query("SHOW GLOBAL STATUS LIKE 'Handler_commit'")) {
        return -1;
    }
    MariaDbResult result = link->StoreResult();
    return result.FetchNext() ? std::atof(result.GetField(1).ToUtf8().c_str()) : -1;
}

// The process's peak resident memory in MB since the last ResetPeakResident (VmHWM); -1 when the
// system does not say.
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return -1;
}

void BM_WriteBack(benchmark::State& state, const Backend& backend) {
    const int64_t rows = state.range(0);
    Amounts();
    juxDatabase* db = SessionOf(backend).Database();
    const juxString table = juxString(u"bench_writes_") + juxString::FromInt64(rows);
    if (db == nullptr || !MakeTable(*db, table)) {
        state.SkipWithError("back-end not available");
        return;
    }
    MariaDbConnection* link = std::string(backend.name) == "MARIADB" ? MariaDbDirect(backend) : nullptr;
    double commits = 0;
    ResetPeakResident();
    // The record file's deleted rows stay in their table's chain, which the next round's open would
    // walk: each of its rounds writes into a table of its own, made untimed, as a new table is.
    const bool recordFile = dynamic_cast<juxDbSQL*>(db) == nullptr;
    static int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ServerCommits(link);
        const juxString target = recordFile ? table + u"_" + juxString::FromInt64(++round) : table;
        if (recordFile && !MakeNewTable(*db, target)) {
            state.SkipWithError("table not made");
            return;
        }
        state.ResumeTiming();
        if (!Fill(*db, target, rows)) {
            state.SkipWithError("write-back failed");
            return;
        }
        state.PauseTiming();
        commits = ServerCommits(link) - before;
        if (!recordFile) {
            Empty(*db, target);
        }
        state.ResumeTiming();
    }
    if (link != nullptr) {
        state.counters["server_commits"] = commits;
    }
    state.counters["peak_rss_MB"] = PeakResidentMb();
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_OpenAndRead(benchmark::State& state, const Backend& backend) {
    const int64_t rows = state.range(0);
    juxDatabase* db = FilledDatabase(backend, rows);
    if (db == nullptr) {
        state.SkipWithError("back-end not available");
        return;
    }
    juxString value;
    for (auto _ : state) {
        uint32_t id = 0;
        db->CreateRecordset(id);
        db->RecordsetOpen(id, TableOf(rows));
        for (int ok = db->RecordsetMoveFirst(id); ok == 1; ok = db->RecordsetMoveNext(id)) {
            db->RecordsetGetFieldValue(id, u"sku", value);
            db->RecordsetGetFieldValue(id, u"amount", value);
            benchmark::DoNotOptimize(value.CStr());
        }
        db->RecordsetClose(id);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// Each iteration reverses the direction: sorting again in the remembered order would be free.
void BM_SortText(benchmark::State& state, const Backend& backend) {
    const int64_t rows = state.range(0);
    juxDatabase* db = FilledDatabase(backend, rows);
    if (db == nullptr) {
        state.SkipWithError("back-end not available");
        return;
    }
    uint32_t id = 0;
    db->CreateRecordset(id);
    db->RecordsetOpen(id, TableOf(rows));
    int ascending = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db->RecordsetSort(id, u"sku", ascending, 0));
        ascending = 1 - ascending;
    }
    db->RecordsetClose(id);
    state.SetItemsProcessed(state.iterations() * rows);
}

// One find of the last row's value per iteration, on one open recordset.
void BM_FindLast(benchmark::State& state, const Backend& backend) {
    const int64_t rows = state.range(0);
    juxDatabase* db = FilledDatabase(backend, rows);
    if (db == nullptr) {
        state.SkipWithError("back-end not available");
        return;
    }
    uint32_t id = 0;
    db->CreateRecordset(id);
    db->RecordsetOpen(id, TableOf(rows));
    juxString last;
    db->RecordsetMoveLast(id);
    db->RecordsetGetFieldValue(id, u"sku", last);
    for (auto _ : state) {
        benchmark::DoNotOptimize(db->RecordsetFindRow(id, u"sku", last));
    }
    db->RecordsetClose(id);
}

// ---- The same work done directly --------------------------------------------------------------------

// The columns every table has, then the three of the benchmark, as the interface writes them.
constexpr const char* InsertColumns =
    "(juxuid,lastupdatedate,updatedatetime,locationid,isactive,CreatedDate,sku,description,amount)";

class SqliteReference {
  public:
    SqliteReference() {
        m_path =
            std::filesystem::temp_directory_path() / ("juxbench_ref_" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(m_path);
        m_ok = sqlite3_open(m_path.c_str(), &m_db) == SQLITE_OK &&
               Exec("CREATE TABLE writes(juxuid VARCHAR(30),lastupdatedate VARCHAR(8),updatedatetime "
                    "VARCHAR(17),locationid VARCHAR(20),isactive VARCHAR(1),CreatedDate VARCHAR(10),sku "
                    "VARCHAR(60),description VARCHAR(120),amount VARCHAR(36))") &&
               Exec("CREATE TABLE reads AS SELECT * FROM writes WHERE 0");
    }
    ~SqliteReference() {
        sqlite3_close(m_db);
        std::filesystem::remove(m_path);
    }
    bool Ok() const { return m_ok; }
    bool Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Prepared INSERTs with bound values in one transaction.
    bool Insert(const char* table, int64_t rows) {
        sqlite3_stmt* insert = nullptr;
        const std::string sql =
            std::string("INSERT INTO ") + table + InsertColumns + " VALUES(?,'','','','','',?,?,?)";
        if (!Exec("BEGIN") || sqlite3_prepare_v2(m_db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
            return false;
        }
        bool ok = true;
        for (int64_t row = 0; ok && row < rows; ++row) {
            const std::string key = "20250101120000000" + std::to_string(row);
            const std::string sku = Sku(row, rows);
            const std::string& amount = Amount(row, rows);
            sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, sku.c_str(), static_cast<int>(sku.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, Description, -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, amount.c_str(), static_cast<int>(amount.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
        }
        sqlite3_finalize(insert);
        return Exec("COMMIT") && ok;
    }
    // SELECT * stepping, reading the two columns' texts.
    int64_t Read() {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT * FROM reads", -1, &select, nullptr) != SQLITE_OK) {
            return 0;
        }
        int64_t count = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text16(select, 6));
            benchmark::DoNotOptimize(sqlite3_column_text16(select, 8));
            ++count;
        }
        sqlite3_finalize(select);
        return count;
    }

  private:
    std::filesystem::path m_path;
    sqlite3* m_db = nullptr;
    bool m_ok = false;
};

SqliteReference& Sqlite() {
    static SqliteReference reference;
    return reference;
}

bool IsMariaDb(const Backend& backend) {
    return std::string(backend.name) == "MARIADB";
}

MariaDbConnection* MariaDbDirect(const Backend& backend) {
    auto* session = dynamic_cast<MariaDbSession*>(&SessionOf(backend));
    return session ? session->Direct() : nullptr;
}

// Multi-row INSERTs of 1,000 rows each in one transaction.
bool MariaDbInsert(MariaDbConnection& link, const std::string& table, int64_t rows) {
    if (!link.Query("START TRANSACTION")) {
        return false;
    }
    constexpr int64_t Batch = 1000;
    for (int64_t first = 0; first < rows; first += Batch) {
        std::string sql = "INSERT INTO " + table + InsertColumns + " VALUES";
        for (int64_t row = first; row < std::min(rows, first + Batch); ++row) {
            sql += (row == first ? "('" : ",('") + std::string("20250101120000000") + std::to_string(row) +
                   "','','','','','','" + Sku(row, rows) + "','" + Description + "','" + Amount(row, rows) +
                   "')";
        }
        if (!link.Query(sql)) {
            link.Rollback();
            return false;
        }
    }
    return link.Commit();
}

void BM_WriteBackReference(benchmark::State& state, const Backend& backend) {
    const int64_t rows = state.range(0);
    Amounts();
    MariaDbConnection* link = IsMariaDb(backend) ? MariaDbDirect(backend) : nullptr;
    const std::string table = "bench_direct_" + std::to_string(rows);
    if (IsMariaDb(backend) ? link == nullptr || !link->Query("CREATE TABLE IF NOT EXISTS " + table +
                                                             " LIKE bench_writes_" + std::to_string(rows))
                           : !Sqlite().Ok()) {
        state.SkipWithError("back-end not available");
        return;
    }
    for (auto _ : state) {
        if (!(link ? MariaDbInsert(*link, table, rows) : Sqlite().Insert("writes", rows))) {
            state.SkipWithError("insert failed");
            return;
        }
        state.PauseTiming();
        if (link) {
            link->Query("DELETE FROM " + table);
        } else {
            Sqlite().Exec("DELETE FROM writes");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_OpenAndReadReference(benchmark::State& state, const Backend& backend) {
    const int64_t rows = state.range(0);
    MariaDbConnection* link = IsMariaDb(backend) ? MariaDbDirect(backend) : nullptr;
    if (IsMariaDb(backend) ? link == nullptr || FilledDatabase(backend, rows) == nullptr : !Sqlite().Ok()) {
        state.SkipWithError("back-end not available");
        return;
    }
    if (!link) {
        Sqlite().Exec("DELETE FROM reads");
        Sqlite().Insert("reads", rows);
    }
    const std::string select = "SELECT * FROM " + TableOf(rows).ToUtf8();
    for (auto _ : state) {
        if (link) {
            link->Query(select);
            MariaDbResult result = link->StoreResult();
            while (result.FetchNext()) {
                benchmark::DoNotOptimize(result.GetField(6).CStr());
                benchmark::DoNotOptimize(result.GetField(8).CStr());
            }
        } else {
            benchmark::DoNotOptimize(Sqlite().Read());
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The keys sorted in memory, stable, by the interface's own order.
void BM_SortTextReference(benchmark::State& state, const Backend&) {
    const int64_t rows = state.range(0);
    std::vector<juxString> keys;
    for (int64_t row = 0; row < rows; ++row) {
        keys.push_back(Utf8ToWide(Sku(row, rows)));
    }
    for (auto _ : state) {
        std::vector<juxString> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const juxString& a, const juxString& b) {
            return juxDbSQL::SortKeyLess(a, b, 0);
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// Keeps every run's time per work, back-end and size, through the interface and directly.
class SideBySideReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // "Work/BACKEND/side/rows"
            std::vector<std::string> parts;
            std::string name = run.benchmark_name();
            for (size_t slash; (slash = name.find('/')) != std::string::npos; name = name.substr(slash + 1)) {
                parts.push_back(name.substr(0, slash));
            }
            parts.push_back(name);
            if (parts.size() < 4 || run.error_occurred) {
                continue;
            }
            const Key key{parts[0], parts[1], std::atoll(parts[3].c_str())};
            if (m_times.find(key) == m_times.end()) {
                m_keys.push_back(key);
            }
            m_times[key][parts[2]] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            const auto peak = run.counters.find("peak_rss_MB");
            if (peak != run.counters.end()) {
                m_peaks[key] = peak->second.value;
            }
        }
    }
    // The CPU ratio is the fairer one for the in-process back-ends on a busy machine; the MariaDB
    // server's work is not in this process's CPU time, so there only the wall ratio counts.
    void PrintTable() const {
        std::printf("\n%-12s %-8s %8s %14s %14s %8s %9s\n", "work", "back-end", "rows", "interface ms",
                    "direct ms", "ratio", "cpu ratio");
        for (const Key& key : m_keys) {
            const auto& sides = m_times.at(key);
            const auto through = sides.find("interface");
            const auto direct = sides.find("direct");
            std::printf("%-12s %-8s %8lld", std::get<0>(key).c_str(), std::get<1>(key).c_str(),
                        static_cast<long long>(std::get<2>(key)));
            const bool both = through != sides.end() && direct != sides.end();
            for (const auto& side : {through, direct}) {
                if (side != sides.end()) {
                    std::printf(" %14.3f", side->second.wall);
                } else {
                    std::printf(" %14s", "-");
                }
            }
            if (both && direct->second.wall > 0 && direct->second.cpu > 0) {
                std::printf(" %8.2f %9.2f\n", through->second.wall / direct->second.wall,
                            through->second.cpu / direct->second.cpu);
            } else {
                std::printf(" %8s %9s\n", "-", "-");
            }
        }
        // The whole process's peak while the write-back ran through the interface (the rows the
        // reading works keep are made later).
        for (const auto& [key, peak] : m_peaks) {
            std::printf("peak resident MB, %s %s %lld rows: %.1f\n", std::get<0>(key).c_str(),
                        std::get<1>(key).c_str(), static_cast<long long>(std::get<2>(key)), peak);
        }
    }

  private:
    using Key = std::tuple<std::string, std::string, long long>;
    struct Times {
        double wall = 0;
        double cpu = 0;
    };
    std::vector<Key> m_keys;
    std::map<Key, std::map<std::string, Times>> m_times;
    std::map<Key, double> m_peaks;
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<Backend> backends = Backends();
    using Work = void (*)(benchmark::State&, const Backend&);
    const std::tuple<const char*, Work, Work> works[] = {
        {"WriteBack", BM_WriteBack, BM_WriteBackReference},
        {"OpenAndRead", BM_OpenAndRead, BM_OpenAndReadReference},
        {"SortText", BM_SortText, BM_SortTextReference},
        {"FindLast", BM_FindLast, nullptr},
    };
    for (const Backend& backend : backends) {
        for (const auto& [work, interface, direct] : works) {
            for (const int64_t rows : RowCounts()) {
                const std::string prefix = std::string(work) + "/" + backend.name + "/";
                benchmark::RegisterBenchmark((prefix + "interface").c_str(), interface, backend)
                    ->Arg(rows)
                    ->Unit(benchmark::kMillisecond);
                if (direct != nullptr) {
                    benchmark::RegisterBenchmark((prefix + "direct").c_str(), direct, backend)
                        ->Arg(rows)
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    Sessions().clear();
    benchmark::Shutdown();
    return 0;
}
