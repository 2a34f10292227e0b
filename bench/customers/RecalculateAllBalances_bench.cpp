// The all-customers balance recalculation (Shared_CustomerHelpers::RecalculateAllBalances) over 10,000
// customers and 200,000 invoice lines, with their payments, returns, account charges, refunds, credits
// and late fees, on the record-file database (IndexingEnabled "N" and "Y"), on SQLite and on MariaDB (a
// copy of the SQLite file): the first of three runs and their median ($JUX_BENCH_RUNS sets another count;
// the first run after the open also fills what the record file keeps between opens of a table, its side
// index and its summaries), printed beside
// the number of grouped rows the passes read and the direct SQLite query of the same groups. The rows are drawn from a fixed seed and written once into build/bench/customer-balances/,
// in a folder named by the version text (raised when the rows or the tables they need change). Both
// back-ends must store the same balances, or the run fails.
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "customers/balances/Shared_CustomerHelpers.h"
#include "db/SqliteDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "../db/BenchMariaDb.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/juxSchemaTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Raised whenever what the generator writes changes, so that the rows are made again.
constexpr const char* kVersionText = "customer-balances-1";
constexpr int kCustomers = 10000;
constexpr int kLines = 200000;
// The median of three runs, after none to warm up (the first run reads the files into the page cache the
// way the others find them, and is printed apart).
constexpr int kDefaultRuns = 3;

int Runs() {
    const char* runs = std::getenv("JUX_BENCH_RUNS");
    const int count = runs != nullptr ? std::atoi(runs) : 0;
    return count > 0 ? count : kDefaultRuns;
}

using Values = std::vector<std::pair<const char16_t*, juxString>>;
using Clock = std::chrono::steady_clock;

juxString Money(int cents) {
    return juxString::FromDouble(cents / 100.0, 2);
}

// Rows of one table added to recordsets of kRowsPerWrite rows, each written with one update. On SQL the
// open selects no stored row (a stamp after every row's), so it copies nothing into its local row file.
class Writer {
  public:
    static constexpr int kRowsPerWrite = 5000;

    Writer(juxDatabase& db, const char16_t* table) : m_db(db), m_table(table) { Open(); }
    ~Writer() { Close(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    void Row(const Values& values) {
        if (m_rows == kRowsPerWrite) {
            Close();
            Open();
        }
        ++m_rows;
        m_db.RecordsetAddRow(m_id, -1);
        m_db.RecordsetSetFieldValue(m_id, u"isActive", u"Y", -1);
        for (const auto& [column, value] : values) {
            m_db.RecordsetSetFieldValue(m_id, column, value, -1);
        }
    }

  private:
    void Open() {
        m_rows = 0;
        m_db.CreateRecordset(m_id);
        if (m_db.IsSqlDatabase()) {
            m_db.RecordsetAddFilterColumn(m_id, u"updatedatetime", u">", u"99999999999999999", 0, 0, 0);
        }
        m_db.RecordsetOpen(m_id, m_table);
    }
    void Close() {
        m_db.RecordsetUpdate(m_id, -1);
        m_db.RecordsetClose(m_id);
    }

    juxDatabase& m_db;
    const char16_t* m_table;
    uint32_t m_id = 0;
    int m_rows = 0;
};

void Generate(juxDatabase& db) {
    CreateSchemaTables(db, DatabaseTables());
    SetFixedClock(2024, 6, 1, 9, 0, 0);
    std::mt19937 random(20240601u);
    auto draw = [&](uint32_t below) { return static_cast<int>(random() % below); };
    const auto customer = [&] { return juxString::FromInt(1 + draw(kCustomers)); };
    {
        Writer rows(db, u"customers");
        for (int c = 1; c <= kCustomers; ++c) {
            rows.Row({{u"identitycustomerno", juxString::FromInt(c)},
                      {u"customername", u"Customer " + juxString::FromInt(c)},
                      {u"initialbalance", Money(draw(5) == 0 ? draw(10000) : 0)},
                      {u"customerbalance", u"0.00"}});
        }
    }
    {
        // Prices and rates from small sets, as a station's sales repeat them, so that lines group.
        const int prices[] = {99, 149, 199, 250, 299, 399, 499, 999, 1299, 2500};
        Writer rows(db, u"invoice_detail");
        for (int line = 0; line < kLines; ++line) {
            const int kind = draw(20);
            rows.Row({{u"identityinvoiceno", juxString::FromInt(1 + line / 4)},
                      {u"identitycustomerno", draw(10) == 0 ? juxString(u"0") : customer()},
                      {u"quantity", juxString::FromInt(kind == 0 ? -1 : 1 + draw(3))},
                      {u"unitprice", Money(prices[draw(10)])},
                      {u"optionsprice", Money(kind == 1 ? 50 : 0)},
                      {u"taxrate", draw(2) == 0 ? juxString(u"0") : juxString(u"8.25")},
                      {u"discountpercent", kind == 2 ? juxString(u"10") : juxString(u"0")},
                      {u"discountamount", Money(kind == 3 ? 100 : 0)},
                      {u"itemStatus", kind == 4 ? juxString(u"V") : juxString()}});
        }
    }
    {
        Writer rows(db, u"returns");
        for (int line = 0; line < kLines / 40; ++line) {
            rows.Row({{u"identitycustomerno", customer()},
                      {u"quantity", u"1"},
                      {u"unitprice", Money(99 + 50 * draw(10))},
                      {u"optionsprice", u"0.00"},
                      {u"taxrate", u"8.25"},
                      {u"discountpercent", u"0"},
                      {u"discountamount", u"0.00"}});
        }
    }
    const struct {
        const char16_t* table;
        int rows;
        const char16_t* typeColumn;
    } amounts[] = {{u"payments", kLines / 4, u"paymenttype"},     {u"customer_other_charges", kLines / 40, nullptr},
                   {u"refunds", kLines / 100, u"paymentMethod"},  {u"credits", kLines / 100, u"paymentMethod"},
                   {u"latefees", kLines / 100, nullptr}};
    const char16_t* types[] = {u"CASH", u"CHK", u"VISA", u"OTHER"};
    for (const auto& table : amounts) {
        Writer rows(db, table.table);
        for (int r = 0; r < table.rows; ++r) {
            Values values = {{u"identitycustomerno", customer()}, {u"amount", Money(100 + draw(5000))}};
            if (table.typeColumn != nullptr) {
                values.emplace_back(table.typeColumn, types[draw(4)]);
            }
            rows.Row(values);
        }
    }
    ClearFixedClock();
}

juxString RecordFilePath(const std::string& folder) {
    return Utf8ToWide(folder + "/balances.jdb");
}

juxString SqlitePath(const std::string& folder) {
    return Utf8ToWide(folder + "/balances.db");
}

// The folder of this version and schema with both databases, made when missing; empty with why.
std::string Prepare(std::string& why) {
    const std::string folder = std::string("build/bench/customer-balances/") + kVersionText;
    const std::filesystem::path done = std::filesystem::path(folder) / "complete";
    if (std::filesystem::exists(done)) {
        return folder;
    }
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        juxDb recordFile;
        if (recordFile.CreateDatabase(RecordFilePath(folder), u"", u"", -1, u"", u"") != 1 ||
            recordFile.OpenDatabase(RecordFilePath(folder), u"", -1, u"", u"") != 1) {
            why = "the record-file database could not be made in " + folder;
            return {};
        }
        Generate(recordFile);
        recordFile.CloseDatabase();
    }
    {
        juxDbSQL sqlite;
        sqlite.SetDatabaseType(juxDatabase::TypeSqlite);
        if (sqlite.OpenDatabase(SqlitePath(folder), u"", -1, u"", u"") != 1) {
            why = "the SQLite file could not be made in " + folder;
            return {};
        }
        sqlite.ExecuteSQL(u"PRAGMA synchronous=OFF", 0);
        Generate(sqlite);
        sqlite.CloseDatabase();
    }
    std::ofstream(done) << kVersionText << "\n";
    return folder;
}

// SqliteKeyIndex: a copy of the SQLite file with an index on UPPER(juxuid), which the write-back compared
// before it compared the bare juxuid column the schema indexes: no difference is expected any more.
// The stored balances are right after the first run ever, so the runs measure the passes and a
// write-back of no changed row.
enum class Backend { RecordFileIndexingN, RecordFileIndexingY, Sqlite, SqliteKeyIndex, MariaDb };
constexpr Backend kBackends[] = {Backend::RecordFileIndexingN, Backend::RecordFileIndexingY, Backend::Sqlite,
                                 Backend::SqliteKeyIndex, Backend::MariaDb};

const char* BackendName(Backend backend) {
    switch (backend) {
    case Backend::RecordFileIndexingN:
        return "record-file IndexingEnabled=N";
    case Backend::RecordFileIndexingY:
        return "record-file IndexingEnabled=Y";
    case Backend::Sqlite:
        return "SQLite";
    case Backend::SqliteKeyIndex:
        return "SQLite, write-back key indexed";
    case Backend::MariaDb:
        return "MariaDB";
    }
    return "";
}

std::unique_ptr<juxDatabase> OpenBackend(const std::string& folder, Backend backend) {
    if (backend == Backend::MariaDb) {
        std::string why;
        auto db = BenchMariaDb::OpenCopyOf(
            SqlitePath(folder), std::string("juxbalances_") + kVersionText,
            [](juxDatabase& target) { CreateSchemaTables(target, DatabaseTables()); }, why);
        if (db == nullptr) {
            std::fprintf(stderr, "MariaDB: %s\n", why.c_str());
        }
        return db;
    }
    if (backend == Backend::Sqlite || backend == Backend::SqliteKeyIndex) {
        juxString path = SqlitePath(folder);
        if (backend == Backend::SqliteKeyIndex) {
            path = Utf8ToWide(folder + "/balances-key-indexed.db");
            std::error_code error;
            std::filesystem::copy_file(SqlitePath(folder).ToUtf8(), path.ToUtf8(),
                                       std::filesystem::copy_options::overwrite_existing, error);
            SqliteDatabase copy;
            if (error || !copy.Open(path) ||
                !copy.Execute(u"CREATE INDEX IF NOT EXISTS bench_customers_key ON customers(UPPER(juxuid))")) {
                return nullptr;
            }
        }
        auto db = std::make_unique<juxDbSQL>();
        db->SetDatabaseType(juxDatabase::TypeSqlite);
        return db->OpenDatabase(path, u"", -1, u"", u"") == 1 ? std::move(db) : nullptr;
    }
    const bool indexing = backend == Backend::RecordFileIndexingY;
    const std::string settings = folder + (indexing ? "/indexing-y.ini" : "/indexing-n.ini");
    std::ofstream(settings) << "[Connection]\nIndexingEnabled=" << (indexing ? "Y" : "N") << "\n";
    auto db = std::make_unique<juxDb>();
    db->SetSettingsPath(Utf8ToWide(settings));
    return db->OpenDatabase(RecordFilePath(folder), u"", -1, u"", u"") == 1 ? std::move(db) : nullptr;
}

// The grouped queries the passes send, as SQLite runs them.
std::vector<std::string> PassQueries() {
    const std::string lineGroups = "identitycustomerno, quantity, unitprice, optionsprice, taxrate, discountpercent, "
                                   "discountamount";
    std::vector<std::string> queries = {
        "SELECT " + lineGroups + ", COUNT(updatedatetime) FROM invoice_detail WHERE isActive <> 'N' AND "
        "(itemStatus IS NULL OR itemStatus NOT IN ('V', 'R')) GROUP BY " + lineGroups,
        "SELECT " + lineGroups + ", COUNT(updatedatetime) FROM returns WHERE isActive <> 'N' GROUP BY " + lineGroups,
    };
    for (const char* table : {"customer_other_charges", "payments", "refunds", "credits", "latefees"}) {
        queries.push_back(std::string("SELECT identitycustomerno, SUM(amount) FROM ") + table +
                          " WHERE isActive <> 'N' GROUP BY identitycustomerno");
    }
    return queries;
}

// Runs every query, reading every column; the rows read.
int64_t RunDirect(SqliteDatabase& sqlite, const std::vector<std::string>& queries) {
    int64_t rows = 0;
    std::u16string scratch;
    for (const std::string& sql : queries) {
        SqliteCursor cursor = sqlite.CreateCursor();
        cursor.Prepare(Utf8ToWide(sql));
        const int columns = cursor.GetColumnCount();
        while (cursor.Next()) {
            ++rows;
            for (int column = 0; column < columns; ++column) {
                benchmark::DoNotOptimize(cursor.GetColumnUnits(column, scratch));
            }
        }
    }
    return rows;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timing {
    double first = 0;  // the first run, which also fills what the database keeps for later runs
    double median = 0;
};

// Runs() timed runs of work; the first's and the median's seconds.
template <typename Work> Timing TimeRuns(Work work) {
    std::vector<double> seconds;
    for (int run = 0, runs = Runs(); run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return {seconds.front(), Median(seconds)};
}

// The first customer whose stored balance differs between two back-ends, as text; empty when none.
std::string FirstDifference(const std::map<std::string, std::string>& expected,
                            const std::map<std::string, std::string>& found) {
    for (const auto& [number, balance] : expected) {
        const auto other = found.find(number);
        if (other == found.end()) {
            return "customer " + number + " missing";
        }
        if (other->second != balance) {
            return "customer " + number + ": " + other->second + " in place of " + balance;
        }
    }
    return found.size() != expected.size() ? "customers beyond the first back-end's" : std::string();
}

// Every customers row's stored balance by number.
std::map<std::string, std::string> StoredBalances(juxDatabase& db) {
    std::map<std::string, std::string> balances;
    uint32_t id = 0;
    db.CreateRecordset(id);
    db.RecordsetOpen(id, u"customers");
    for (int more = db.RecordsetMoveFirst(id); more == 1; more = db.RecordsetMoveNext(id)) {
        juxString number;
        juxString balance;
        db.RecordsetGetFieldValue(id, u"identitycustomerno", number);
        db.RecordsetGetFieldValue(id, u"customerbalance", balance);
        balances[number.Trim().ToUtf8()] = balance.Trim().ToUtf8();
    }
    db.RecordsetClose(id);
    return balances;
}

void BM_RecalculateAllBalances(benchmark::State& state) {
    std::string why;
    const std::string folder = Prepare(why);
    if (folder.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    SqliteDatabase sqlite;
    sqlite.Open(SqlitePath(folder));
    const std::vector<std::string> queries = PassQueries();
    const int64_t groups = RunDirect(sqlite, queries);
    const double direct = TimeRuns([&] { RunDirect(sqlite, queries); }).median;
    const juxString settings = Utf8ToWide(folder + "/no-settings/juxGas.ini");
    std::printf("\n%d customers, %d invoice lines, %d runs\n%-30s %10s %10s %12s %10s %7s\n", kCustomers, kLines,
                Runs(), "back-end", "first ms", "median ms", "grouped rows", "direct ms", "ratio");
    bool agree = true;
    for (auto _ : state) {
        std::map<std::string, std::string> first;
        // $JUX_BENCH_ONLY: the back-ends whose names hold that text, when set.
        const char* only = std::getenv("JUX_BENCH_ONLY");
        for (const Backend backend : kBackends) {
            if (only != nullptr && std::string(BackendName(backend)).find(only) == std::string::npos) {
                continue;
            }
            if (backend == Backend::MariaDb && !BenchMariaDb::Available()) {
                std::printf("(MariaDB left out: no test server)\n");
                continue;
            }
            std::unique_ptr<juxDatabase> db = OpenBackend(folder, backend);
            if (db == nullptr) {
                state.SkipWithError("a back-end cannot be opened");
                return;
            }
            juxDatabase* raw = db.get();
            juxApplication::SetDatabaseFactory(
                [raw](const juxDatabaseRequest&) { return juxDatabaseOwner(raw, [](juxDatabase*) {}); });
            g_theApp().CreateDatabaseObject(settings);
            juxApplication::SetDatabaseFactory({});
            int written = 1;
            const Timing timing = TimeRuns([&] {
                Shared_CustomerHelpers helpers;
                written = std::min(written, helpers.RecalculateAllBalances());
            });
            const std::map<std::string, std::string> balances = StoredBalances(*db);
            if (written != 1 || balances.size() != static_cast<size_t>(kCustomers)) {
                std::fprintf(stderr, "%s: written %d, %zu customers\n", BackendName(backend), written,
                             balances.size());
                agree = false;
            }
            if (first.empty()) {
                first = balances;
            } else if (const std::string difference = FirstDifference(first, balances); !difference.empty()) {
                std::fprintf(stderr, "%s stored other balances than the first back-end: %s\n", BackendName(backend),
                             difference.c_str());
                agree = false;
            }
            std::printf("%-30s %10.1f %10.1f %12lld %10.1f %7.2f\n", BackendName(backend), timing.first * 1000,
                        timing.median * 1000, static_cast<long long>(groups), direct * 1000, timing.median / direct);
            std::fflush(stdout);
            g_theApp().CreateDatabaseObject(settings);
            db->CloseDatabase();
        }
    }
    if (!agree) {
        state.SkipWithError("the back-ends differ");
    }
}

BENCHMARK(BM_RecalculateAllBalances)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
