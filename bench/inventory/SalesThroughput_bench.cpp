// Sales per second of a station with several tills: each workstation a process of its own running the
// program's sale path (tests/inventory/SaleWorkstation.h: an invoice of 2-3 lines, nine payments in ten
// sales, every tenth selling a certificate) for a fixed time over one shared database. Printed side by
// side in one row: 1, 3 and 10 workstations on the MariaDB test server, and one on the record file and
// on SQLite. The test server drops durability for speed; for this run it flushes the log at every
// commit (innodb_flush_log_at_trx_commit = 1, set back afterwards), so a commit costs what it costs a
// station. Its flush method (nosync) is fixed at its start and stays as it is.
#include "../db/BenchMariaDb.h"
#include "db/juxDb.h"
#include "db/sql/MariaDbConnection.h"
#include "db/sql/MariaDbResult.h"
#include "db/sql/juxDbSQL.h"
#include "schema/CreateDatabaseTables.h"
#include "tests/inventory/SaleWorkstation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunTime = std::chrono::seconds(8);
constexpr int kProducts = 60;
constexpr int kCustomers = 40;

SaleWorld World() {
    SaleWorld world;
    for (int product = 1; product <= kProducts; ++product) {
        world.products.push_back(juxString::FromInt(100 + product));
    }
    for (int customer = 1; customer <= kCustomers; ++customer) {
        world.customers.push_back(juxString::FromInt(5000 + customer));
    }
    return world;
}

// One workstation's sales until the deadline, in this process; the number stored.
int RunWorkstation(juxDatabase& database, const SaleWorld& world, const std::string& folder, uint32_t seed,
                   Clock::time_point deadline) {
    std::filesystem::create_directories(folder);
    AttachWorkstation(database, folder);
    SaleWorkstation till(world, seed, folder + "/ledger.txt");
    return till.Run(1 << 30, deadline);
}

// The MariaDB side: a database of its own, the server flushing every commit while it lives.
class MariaDbStation {
  public:
    MariaDbStation() {
        BenchMariaDb::Server server;
        const bool known = BenchMariaDb::ReadServer(server);
        m_host = server.host;
        m_port = server.port;
        m_user = server.user;
        m_password = server.password;
        m_database = "juxsales_" + std::to_string(::getpid());
        if (!known || !m_admin.Connect(m_host, m_user, m_password, server.testDatabase, m_port)) {
            return;
        }
        m_admin.SetAutocommit(true);
        if (m_admin.Query("SELECT @@GLOBAL.innodb_flush_log_at_trx_commit")) {
            MariaDbResult result = m_admin.StoreResult();
            if (result.FetchNext()) {
                m_flushBefore = result.GetField(0).ToUtf8();
            }
        }
        m_ok = m_admin.Query("SET GLOBAL innodb_flush_log_at_trx_commit = 1") &&
               m_admin.Query("CREATE DATABASE " + m_database + " CHARACTER SET utf8mb4");
    }
    ~MariaDbStation() {
        if (m_admin.IsOpen()) {
            m_admin.Query("DROP DATABASE IF EXISTS " + m_database);
            if (!m_flushBefore.empty()) {
                m_admin.Query("SET GLOBAL innodb_flush_log_at_trx_commit = " + m_flushBefore);
            }
        }
    }
    bool Ok() const { return m_ok; }
    bool Open(juxDbSQL& db) const {
        return db.OpenDatabase(Utf8ToWide(m_database), Utf8ToWide(m_host), static_cast<int>(m_port),
                               Utf8ToWide(m_user), Utf8ToWide(m_password)) == 1;
    }

  private:
    std::string m_host;
    unsigned m_port = 0;
    std::string m_user;
    std::string m_password;
    std::string m_database;
    std::string m_flushBefore;
    MariaDbConnection m_admin;
    bool m_ok = false;
};

// Sales per second of workstations processes on the MariaDB station's database; 0 when it failed.
double MariaDbSalesPerSecond(const MariaDbStation& station, const SaleWorld& world, const std::string& root,
                             int workstations) {
    int go[2];
    if (::pipe(go) != 0) {
        return 0;
    }
    std::vector<pid_t> children;
    for (int child = 0; child < workstations; ++child) {
        const std::string folder = root + "/mariadb" + std::to_string(workstations) + "_" + std::to_string(child);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            juxDbSQL db;
            int stored = 0;
            if (station.Open(db)) {
                char start = 0;
                if (::read(go[0], &start, 1) >= 0) {
                    stored = RunWorkstation(db, world, folder, 7919u * static_cast<uint32_t>(child + 1) + workstations,
                                            Clock::now() + kRunTime);
                }
                db.CloseDatabase();
            }
            std::ofstream(folder + "/stored.txt") << stored << "\n";
            ::_exit(0);
        }
        children.push_back(pid);
    }
    ::close(go[0]);
    // Every workstation connected before the clock starts.
    ::sleep(1);
    const Clock::time_point start = Clock::now();
    ::close(go[1]);
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    long total = 0;
    for (int child = 0; child < workstations; ++child) {
        std::ifstream stored(root + "/mariadb" + std::to_string(workstations) + "_" + std::to_string(child) +
                             "/stored.txt");
        long count = 0;
        stored >> count;
        total += count;
    }
    return seconds > 0 ? static_cast<double>(total) / seconds : 0;
}

// One workstation in this process on a fresh database of its own; 0 when it failed.
double SingleSalesPerSecond(juxDatabase& database, const SaleWorld& world, const std::string& folder) {
    const Clock::time_point start = Clock::now();
    const int stored = RunWorkstation(database, world, folder, 4242u, start + kRunTime);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // No factory: the application lets go of the database, which stays the caller's.
    g_theApp().CreateDatabaseObject(Utf8ToWide(folder + "/juxGas.ini"));
    return seconds > 0 ? stored / seconds : 0;
}

bool PrepareTables(juxDatabase& database, const SaleWorld& world) {
    CreateDatabaseTables(&database);
    const bool written = WriteSaleWorld(database, world, 1000000);
    database.CommitTransaction(0);
    return written;
}

void BM_SalesPerSecond(benchmark::State& state) {
    const SaleWorld world = World();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("juxsales_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const std::string oldRoot = std::getenv("JUXGAS_ROOT") != nullptr ? std::getenv("JUXGAS_ROOT") : "";
    ::setenv("JUXGAS_ROOT", root.c_str(), 1);
    for (auto _ : state) {
        {
            MariaDbStation station;
            juxDbSQL tables;
            if (!station.Ok() || !station.Open(tables) || !PrepareTables(tables, world)) {
                state.SkipWithError("the MariaDB test server is not there");
                break;
            }
            tables.CloseDatabase();
            for (int workstations : {1, 3, 10}) {
                state.counters["MariaDB_" + std::to_string(workstations)] =
                    MariaDbSalesPerSecond(station, world, root.string(), workstations);
            }
        }
        {
            juxDb file;
            const juxString path = Utf8ToWide((root / "station.jdb").string());
            if (file.CreateDatabase(path, u"", u"", -1, u"", u"") == 1 &&
                file.OpenDatabase(path, u"", -1, u"", u"") == 1 && PrepareTables(file, world)) {
                state.counters["RecordFile_1"] = SingleSalesPerSecond(file, world, (root / "recordfile").string());
            }
            file.CloseDatabase();
        }
        {
            juxDbSQL sqlite;
            sqlite.SetDatabaseType(u"SQLITE");
            if (sqlite.OpenDatabase(Utf8ToWide((root / "station.db").string()), u"", -1, u"", u"") == 1 &&
                PrepareTables(sqlite, world)) {
                state.counters["SQLite_1"] = SingleSalesPerSecond(sqlite, world, (root / "sqlite").string());
            }
            sqlite.CloseDatabase();
        }
    }
    if (oldRoot.empty()) {
        ::unsetenv("JUXGAS_ROOT");
    } else {
        ::setenv("JUXGAS_ROOT", oldRoot.c_str(), 1);
    }
    std::filesystem::remove_all(root);
}

} // namespace

BENCHMARK(BM_SalesPerSecond)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
