// Speed of the database interface per back-end, the same work through the same calls: writing rows
// back, opening and reading them, sorting by a text and by a number column. Runs on an SQLite file, on
// the record-file engine and, when the MariaDB test server is up ($JUX_MARIADB_ENV, else
// build/services/mariadb.env), on a database of its own there; at the end it prints each operation's time per
// back-end side by side with its ratio to the first back-end of the list. A back-end joins by one entry in
// Backends().
#include "core/juxString.h"
#include "db/juxDb.h"
#include "db/sql/MariaDbConnection.h"
#include "db/sql/juxDbSQL.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t RowCount = 2000;
constexpr const char16_t* Table = u"bench_items";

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
        const char* env = std::getenv("JUX_MARIADB_ENV");
        std::ifstream file(env && *env ? env : "build/services/mariadb.env");
        std::map<std::string, std::string> facts;
        std::string line;
        while (std::getline(file, line)) {
            const size_t equals = line.find('=');
            if (equals != std::string::npos) {
                facts[line.substr(0, equals)] = line.substr(equals + 1);
            }
        }
        const std::string host = facts["JUX_MARIADB_HOST"];
        const unsigned port = static_cast<unsigned>(std::atoi(facts["JUX_MARIADB_PORT"].c_str()));
        m_user = facts["JUX_MARIADB_USER"];
        m_password = facts["JUX_MARIADB_PASSWORD"];
        m_database = "juxbench_" + std::to_string(::getpid());
        if (m_user.empty() ||
            !m_admin.Connect(host, m_user, m_password, facts["JUX_MARIADB_DATABASE"], port) ||
            !m_admin.Query("CREATE DATABASE " + m_database + " CHARACTER SET utf8mb4")) {
            return;
        }
        m_ok = m_db.OpenDatabase(Utf8ToWide(m_database), Utf8ToWide(host), static_cast<int>(port),
                                 Utf8ToWide(m_user), Utf8ToWide(m_password)) == 1;
    }
    ~MariaDbSession() override {
        m_db.CloseDatabase();
        if (m_admin.IsOpen()) {
            m_admin.Query("DROP DATABASE IF EXISTS " + m_database);
        }
    }
    juxDatabase* Database() override { return m_ok ? &m_db : nullptr; }

  private:
    MariaDbConnection m_admin;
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

// The first entry is the base of the ratios.
std::vector<Backend> Backends() {
    return {
        {"SQLITE", [] { return std::make_unique<SqliteSession>(); }},
        {"MARIADB", [] { return std::make_unique<MariaDbSession>(); }},
        {"JUXDB", [] { return std::make_unique<RecordFileSession>(); }},
    };
}

bool MakeTable(juxDatabase& db) {
    return db.CreateTable(Table) == 1 && db.AddColumn(Table, u"sku", 4, 100, 20, 0, 0, 0, 0, 0, u"") == 1 &&
           db.AddColumn(Table, u"description", 4, 100, 40, 0, 0, 0, 0, 0, u"") == 1 &&
           db.AddColumn(Table, u"amount", 4, 100, 12, 0, 0, 0, 0, 0, u"") == 1;
}

// RowCount rows of a typical line, keys scrambled so that the sorts have work to do.
bool Fill(juxDatabase& db) {
    uint32_t id = 0;
    if (!db.CreateRecordset(id) || !db.RecordsetOpen(id, Table)) {
        return false;
    }
    for (int64_t row = 0; row < RowCount; ++row) {
        const int64_t key = (row * 7919) % RowCount;
        db.RecordsetAddRow(id, -1);
        db.RecordsetSetFieldValue(id, u"sku", u"SKU" + juxString::FromInt64(key), -1);
        db.RecordsetSetFieldValue(id, u"description", u"Regular unleaded, pump 4", -1);
        db.RecordsetSetFieldValue(id, u"amount",
                                  juxString::FromDouble(static_cast<double>(key % 500) / 4.0, 2), -1);
    }
    const int result = db.RecordsetUpdate(id, -1);
    db.RecordsetClose(id);
    return result == 1;
}

bool Empty(juxDatabase& db) {
    uint32_t id = 0;
    if (!db.CreateRecordset(id) || !db.RecordsetOpen(id, Table)) {
        return false;
    }
    db.RecordsetDeleteAll(id, -1);
    const int result = db.RecordsetUpdate(id, -1);
    db.RecordsetClose(id);
    return result == 1;
}

void BM_WriteBack(benchmark::State& state, const Backend& backend) {
    auto session = backend.make();
    juxDatabase* db = session->Database();
    if (db == nullptr || !MakeTable(*db)) {
        state.SkipWithError("back-end not available");
        return;
    }
    for (auto _ : state) {
        if (!Fill(*db)) {
            state.SkipWithError("write-back failed");
            return;
        }
        state.PauseTiming();
        Empty(*db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}

void BM_OpenAndRead(benchmark::State& state, const Backend& backend) {
    auto session = backend.make();
    juxDatabase* db = session->Database();
    if (db == nullptr || !MakeTable(*db) || !Fill(*db)) {
        state.SkipWithError("back-end not available");
        return;
    }
    juxString value;
    for (auto _ : state) {
        uint32_t id = 0;
        db->CreateRecordset(id);
        db->RecordsetOpen(id, Table);
        for (int ok = db->RecordsetMoveFirst(id); ok == 1; ok = db->RecordsetMoveNext(id)) {
            db->RecordsetGetFieldValue(id, u"sku", value);
            db->RecordsetGetFieldValue(id, u"amount", value);
            benchmark::DoNotOptimize(value.CStr());
        }
        db->RecordsetClose(id);
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}

// Each iteration reverses the direction: sorting again in the remembered order would be free.
void BM_Sort(benchmark::State& state, const Backend& backend, const char16_t* column, int numeric) {
    auto session = backend.make();
    juxDatabase* db = session->Database();
    if (db == nullptr || !MakeTable(*db) || !Fill(*db)) {
        state.SkipWithError("back-end not available");
        return;
    }
    uint32_t id = 0;
    db->CreateRecordset(id);
    db->RecordsetOpen(id, Table);
    int ascending = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db->RecordsetSort(id, column, ascending, numeric));
        ascending = 1 - ascending;
    }
    db->RecordsetClose(id);
    state.SetItemsProcessed(state.iterations() * RowCount);
}

// Keeps every run's time per operation and back-end for the table at the end.
class SideBySideReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const size_t slash = name.find('/');
            if (slash == std::string::npos || run.error_occurred) {
                continue;
            }
            const std::string operation = name.substr(0, slash);
            const std::string backend = name.substr(slash + 1);
            if (m_times.find(operation) == m_times.end()) {
                m_operations.push_back(operation);
            }
            m_times[operation][backend] = run.GetAdjustedRealTime();
        }
    }
    void PrintTable(const std::vector<Backend>& backends) const {
        std::printf("\n%-16s", "operation");
        for (const Backend& backend : backends) {
            std::printf(" %14s %8s", (std::string(backend.name) + " ms").c_str(), "ratio");
        }
        std::printf("\n");
        for (const std::string& operation : m_operations) {
            const auto& times = m_times.at(operation);
            const auto base = times.find(backends.front().name);
            std::printf("%-16s", operation.c_str());
            for (const Backend& backend : backends) {
                const auto found = times.find(backend.name);
                if (found == times.end()) {
                    std::printf(" %14s %8s", "-", "-");
                } else if (base == times.end() || base->second <= 0) {
                    std::printf(" %14.2f %8s", found->second, "-");
                } else {
                    std::printf(" %14.2f %8.2f", found->second, found->second / base->second);
                }
            }
            std::printf("\n");
        }
    }

  private:
    std::vector<std::string> m_operations;
    std::map<std::string, std::map<std::string, double>> m_times;
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<Backend> backends = Backends();
    for (const Backend& backend : backends) {
        const std::string suffix = std::string("/") + backend.name;
        benchmark::RegisterBenchmark(("WriteBack" + suffix).c_str(), BM_WriteBack, backend)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenAndRead" + suffix).c_str(), BM_OpenAndRead, backend)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SortText" + suffix).c_str(), BM_Sort, backend, u"sku", 0)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SortNumber" + suffix).c_str(), BM_Sort, backend, u"amount", 1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(backends);
    benchmark::Shutdown();
    return 0;
}
