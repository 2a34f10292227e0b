// Speed of the record-file database's recordsets at station size: adding 10,000 rows and writing them
// back, opening a 100,000-row table with filters (by walking the row chain and through the side
// index), and reading a field of every row; and the peak resident memory of opening a 1,000,000-row
// table and reading two fields of every row, with the time per row beside it, and of a filtered open of it
// (what the table summary, or the side index, keeps of it). The SQL back-end's benchmark
// uses the same table and names, so the two can be run side by side.
//
// And the cost of storing one document as a unit of work: an invoice (a header appended, three lines
// appended, a product's stock and a customer's balance rewritten in place) and a payment posting (a
// payment appended, the invoice's payment total and the balance rewritten), each made outside any
// unit (every pass flushed as it is written), as one unit (held, one journal and one data flush), and
// with every pass a unit of its own (what a journal flushed before each pass's overwrites costs at
// most); beside them the cost of one data flush and of one folder flush on the same disk.
#include "core/juxFile.h"
#include "db/juxDb.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t TableRows = 100000;
constexpr int64_t AddedRows = 10000;

// The moves are not part of this engine yet: the benchmark places the current row itself.
class BenchDb : public juxDb {
  public:
    void SetCurrent(uint32_t id, int64_t row) { FindRecordset(m_recordsets, id)->currentRow = row; }
};

// A private folder for the database, its temporary files and the settings, removed at exit.
struct BenchFolder {
    std::string path;
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "juxdb-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string("juxdb-bench");
        ::setenv("JUXGAS_ROOT", path.c_str(), 1);
        std::ofstream(path + "/indexed.ini") << "[Connection]\r\nIndexingEnabled=Y\r\n";
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    juxString File(const char* name) const { return Utf8ToWide(path + "/" + name); }
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// A sale line: product code, description, pump, amount; four standard columns before them.
void MakeTable(juxDb& db) {
    db.CreateTable(u"saleslines");
    db.AddColumn(u"saleslines", u"sku", juxDatabase::ColumnText, 100, 20, 0, 0, 0, 0, 0, u"");
    db.AddColumn(u"saleslines", u"description", juxDatabase::ColumnText, 100, 40, 0, 0, 0, 0, 0, u"");
    db.AddColumn(u"saleslines", u"pump", juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u"");
    db.AddColumn(u"saleslines", u"amount", juxDatabase::ColumnText, 100, 12, 0, 0, 0, 0, 0, u"");
}

void AddRows(juxDb& db, int64_t rows, int64_t first) {
    uint32_t id = 0;
    db.CreateRecordset(id);
    db.RecordsetOpen(id, u"saleslines");
    for (int64_t row = first; row < first + rows; ++row) {
        db.RecordsetAddRow(id, -1);
        db.RecordsetSetFieldValue(id, u"sku", u"SKU" + juxString::FromInt64((row * 7919) % TableRows), -1);
        db.RecordsetSetFieldValue(id, u"description", u"Regular unleaded", -1);
        db.RecordsetSetFieldValue(id, u"pump", juxString::FromInt64(row % 8), -1);
        db.RecordsetSetFieldValue(id, u"amount",
                                  juxString::FromDouble(static_cast<double>(row % 5000) / 4.0, 2), -1);
        db.RecordsetSetFieldValue(id, u"isactive", row % 10 == 0 ? u"N" : u"Y", -1);
    }
    db.RecordsetUpdate(id, -1);
    db.RecordsetClose(id);
}

// The 100,000-row database, made once per run.
const juxString& LargeDatabase() {
    static const juxString path = [] {
        const juxString file = Folder().File("large.jdb");
        juxDb db;
        db.CreateDatabase(file, u"", u"", -1, u"", u"");
        db.OpenDatabase(file, u"", -1, u"", u"");
        MakeTable(db);
        AddRows(db, TableRows, 0);
        db.CloseDatabase();
        return file;
    }();
    return path;
}

void BM_AddRowsAndUpdate(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const juxString file = Folder().File(("added" + std::to_string(run++) + ".jdb").c_str());
        juxDb db;
        db.CreateDatabase(file, u"", u"", -1, u"", u"");
        db.OpenDatabase(file, u"", -1, u"", u"");
        MakeTable(db);
        state.ResumeTiming();
        AddRows(db, AddedRows, 0);
        state.PauseTiming();
        db.CloseDatabase();
        juxFile::Delete(file);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * AddedRows);
}
BENCHMARK(BM_AddRowsAndUpdate)->Unit(benchmark::kMillisecond);

// The record file of path opened, with the side index when indexed.
void OpenBenchDb(BenchDb& db, const juxString& path, bool indexed) {
    if (indexed) {
        db.SetSettingsPath(Folder().File("indexed.ini"));
    }
    db.OpenDatabase(path, u"", -1, u"", u"");
}

// Opens the live rows of pump 3, what a shift report asks for, and closes them again; their count.
int64_t OpenPumpThree(juxDb& db) {
    int64_t count = 0;
    uint32_t id = 0;
    db.CreateRecordset(id);
    db.RecordsetAddFilterColumn(id, u"isactive", u"<>", u"N", 1, 0, 0);
    db.RecordsetAddFilterColumn(id, u"pump", u"=", u"3", 1, 0, 0);
    db.RecordsetOpen(id, u"saleslines");
    db.RecordsetGetRowCount(id, count);
    db.RecordsetClose(id);
    return count;
}

void FilteredOpen(benchmark::State& state, bool indexed) {
    BenchDb db;
    OpenBenchDb(db, LargeDatabase(), indexed);
    // With the side index, this first open fills it; the timed ones ask it.
    int64_t count = OpenPumpThree(db);
    for (auto _ : state) {
        count = OpenPumpThree(db);
    }
    state.counters["rows"] = static_cast<double>(count);
    state.SetItemsProcessed(state.iterations() * TableRows);
}

void BM_FilteredOpen(benchmark::State& state) {
    FilteredOpen(state, false);
}
BENCHMARK(BM_FilteredOpen)->Unit(benchmark::kMillisecond);

void BM_FilteredOpenSideIndex(benchmark::State& state) {
    FilteredOpen(state, true);
}
BENCHMARK(BM_FilteredOpenSideIndex)->Unit(benchmark::kMillisecond);

void BM_ReadFieldOfEveryRow(benchmark::State& state) {
    BenchDb db;
    db.OpenDatabase(LargeDatabase(), u"", -1, u"", u"");
    uint32_t id = 0;
    db.CreateRecordset(id);
    db.RecordsetOpen(id, u"saleslines");
    int64_t count = 0;
    db.RecordsetGetRowCount(id, count);
    juxString value;
    for (auto _ : state) {
        for (int64_t row = 0; row < count; ++row) {
            db.SetCurrent(id, row);
            db.RecordsetGetFieldValue(id, u"amount", value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadFieldOfEveryRow)->Unit(benchmark::kMillisecond);

// The process's peak resident size in MiB since the last reset (VmHWM), and that reset.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kib = 0;
            fields >> kib;
            return kib / 1024.0;
        }
    }
    return -1;
}
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

constexpr int64_t MillionRows = 1000000;

// The 1,000,000-row table, made once.
const juxString& MillionRowDatabase() {
    static const juxString path = [] {
        const juxString file = Folder().File("million.jdb");
        juxDb db;
        db.CreateDatabase(file, u"", u"", -1, u"", u"");
        db.OpenDatabase(file, u"", -1, u"", u"");
        MakeTable(db);
        for (int64_t first = 0; first < MillionRows; first += 100000) {
            AddRows(db, 100000, first);
        }
        db.CloseDatabase();
        return file;
    }();
    return path;
}

void BM_OpenAndReadMillionRows(benchmark::State& state) {
    const juxString& path = MillionRowDatabase();
    BenchDb db;
    db.OpenDatabase(path, u"", -1, u"", u"");
    const double before = PeakResidentMiB();
    ResetPeakResident();
    int64_t count = 0;
    juxString value;
    for (auto _ : state) {
        uint32_t id = 0;
        db.CreateRecordset(id);
        db.RecordsetOpen(id, u"saleslines");
        db.RecordsetGetRowCount(id, count);
        for (int64_t row = 0; row < count; ++row) {
            db.SetCurrent(id, row);
            db.RecordsetGetFieldValue(id, u"sku", value);
            db.RecordsetGetFieldValue(id, u"amount", value);
            benchmark::DoNotOptimize(value);
        }
        db.RecordsetClose(id);
    }
    state.counters["rows"] = static_cast<double>(count);
    state.counters["peak_rss_mib"] = PeakResidentMiB();
    state.counters["rss_before_mib"] = before;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OpenAndReadMillionRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// What a filtered open of the 1,000,000 rows keeps in memory for the next ones: the table summary of
// its columns without the side index, the side index's share with it; the growth of the peak resident
// memory over the first open, per row.
void FilteredMillionRowsMemory(benchmark::State& state, bool indexed) {
    BenchDb db;
    OpenBenchDb(db, MillionRowDatabase(), indexed);
    int64_t count = 0;
    double growth = 0;
    for (auto _ : state) {
        ResetPeakResident();
        const double before = PeakResidentMiB();
        count = OpenPumpThree(db);
        growth = PeakResidentMiB() - before;
    }
    state.counters["rows"] = static_cast<double>(count);
    state.counters["peak_growth_mib"] = growth;
    state.counters["bytes_per_table_row"] = growth * 1024 * 1024 / static_cast<double>(MillionRows);
}

void BM_FilteredMillionRowsMemory(benchmark::State& state) {
    FilteredMillionRowsMemory(state, false);
}
BENCHMARK(BM_FilteredMillionRowsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FilteredMillionRowsMemorySideIndex(benchmark::State& state) {
    FilteredMillionRowsMemory(state, true);
}
BENCHMARK(BM_FilteredMillionRowsMemorySideIndex)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- One document as a unit of work ------------------------------------------------------------

constexpr int DocumentProducts = 200;
constexpr int DocumentCustomers = 50;

void MakeDocumentTables(juxDb& db) {
    const auto text = [&db](const char16_t* table, const char16_t* column, int size) {
        db.AddColumn(table, column, juxDatabase::ColumnText, 100, size, 0, 0, 0, 0, 0, u"");
    };
    for (const char16_t* table : {u"invoices", u"invoicelines", u"products", u"customers", u"payments"}) {
        db.CreateTable(table);
        text(table, u"juxuid", 22);
        text(table, u"amount", 12);
    }
    text(u"invoices", u"paymentTotal", 12);
    text(u"invoicelines", u"sku", 20);
    text(u"products", u"sku", 20);
    text(u"products", u"actualinventory", 12);
    text(u"customers", u"customerbalance", 12);
    const auto fill = [&db](const char16_t* table, int rows, const char16_t* column) {
        uint32_t id = 0;
        db.CreateRecordset(id);
        db.RecordsetOpen(id, table);
        for (int row = 0; row < rows; ++row) {
            db.RecordsetAddRow(id, -1);
            db.RecordsetSetFieldValue(id, u"juxuid", juxString::FromInt(row), -1);
            db.RecordsetSetFieldValue(id, column, u"100.00", -1);
        }
        db.RecordsetUpdate(id, -1);
        db.RecordsetClose(id);
    };
    fill(u"products", DocumentProducts, u"actualinventory");
    fill(u"customers", DocumentCustomers, u"customerbalance");
}

// Appends rows to the table in one pass, each with its key and amount.
void AppendRows(juxDb& db, const char16_t* table, int rows, int64_t key) {
    uint32_t id = 0;
    db.CreateRecordset(id);
    db.RecordsetOpen(id, table);
    for (int row = 0; row < rows; ++row) {
        db.RecordsetAddRow(id, -1);
        db.RecordsetSetFieldValue(id, u"juxuid", juxString::FromInt64(key * 10 + row), -1);
        db.RecordsetSetFieldValue(id, u"amount", u"12.34", -1);
    }
    db.RecordsetUpdate(id, -1);
    db.RecordsetClose(id);
}

// Rewrites one column of the row with the key in place (the value keeps its stored length).
void RewriteRow(juxDb& db, const char16_t* table, int64_t key, const char16_t* column, const juxString& value) {
    uint32_t id = 0;
    db.CreateRecordset(id);
    db.RecordsetAddFilterColumn(id, u"juxuid", u"=", juxString::FromInt64(key), 1, 0, 0);
    db.RecordsetOpen(id, table);
    db.RecordsetSetFieldValue(id, column, value, -1);
    db.RecordsetUpdate(id, -1);
    db.RecordsetClose(id);
}

enum class Storing { PassByPass, OneUnit, UnitPerPass };

// Runs the passes as the mode says: outside any unit, all in one unit, or each in its own.
void StoreDocument(juxDb& db, Storing storing, const std::vector<std::function<void()>>& passes) {
    if (storing == Storing::OneUnit) {
        db.BeginTransaction(0);
    }
    for (const auto& pass : passes) {
        if (storing == Storing::UnitPerPass) {
            db.BeginTransaction(0);
        }
        pass();
        if (storing == Storing::UnitPerPass) {
            db.CommitTransaction(0);
        }
    }
    if (storing == Storing::OneUnit) {
        db.CommitTransaction(0);
    }
}

void Document(benchmark::State& state, bool invoice) {
    const auto storing = static_cast<Storing>(state.range(0));
    const juxString file =
        Folder().File(("document" + std::to_string(invoice) + std::to_string(state.range(0)) + ".jdb").c_str());
    juxFile::Delete(file);
    juxDb db;
    db.CreateDatabase(file, u"", u"", -1, u"", u"");
    db.OpenDatabase(file, u"", -1, u"", u"");
    MakeDocumentTables(db);
    int64_t document = 0;
    for (auto _ : state) {
        ++document;
        const juxString balance = juxString::FromDouble(static_cast<double>(document % 9000) / 100.0 + 10.0, 2);
        std::vector<std::function<void()>> passes;
        if (invoice) {
            passes = {[&] { AppendRows(db, u"invoices", 1, document); },
                      [&] { AppendRows(db, u"invoicelines", 3, document); },
                      [&] { RewriteRow(db, u"products", document % DocumentProducts, u"actualinventory", balance); },
                      [&] { RewriteRow(db, u"customers", document % DocumentCustomers, u"customerbalance", balance); }};
        } else {
            passes = {[&] { AppendRows(db, u"payments", 1, document); },
                      [&] { RewriteRow(db, u"products", document % DocumentProducts, u"amount", balance); },
                      [&] { RewriteRow(db, u"customers", document % DocumentCustomers, u"customerbalance", balance); }};
        }
        StoreDocument(db, storing, passes);
    }
    db.CloseDatabase();
    juxFile::Delete(file);
    state.SetItemsProcessed(state.iterations());
}

void BM_InvoiceDocument(benchmark::State& state) {
    Document(state, true);
}
BENCHMARK(BM_InvoiceDocument)->ArgName("pass_by_pass_0_one_unit_1_unit_per_pass_2")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PostingDocument(benchmark::State& state) {
    Document(state, false);
}
BENCHMARK(BM_PostingDocument)->ArgName("pass_by_pass_0_one_unit_1_unit_per_pass_2")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One small write and the data flush that makes it durable; and the flush of a folder, which makes
// a new or removed name durable: the prices the units above pay per flush.
void BM_DataFlush(benchmark::State& state) {
    const juxString path = Folder().File("flush.bin");
    juxFile file;
    file.Create(path, false);
    const std::string bytes(4096, 'x');
    for (auto _ : state) {
        file.Seek(0);
        file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        file.Flush();
    }
    file.Close();
    juxFile::Delete(path);
}
BENCHMARK(BM_DataFlush)->Unit(benchmark::kMillisecond);

void BM_FolderFlush(benchmark::State& state) {
    const juxString folder = Utf8ToWide(Folder().path);
    for (auto _ : state) {
        juxFile::FlushFile(folder);
    }
}
BENCHMARK(BM_FolderFlush)->Unit(benchmark::kMillisecond);

} // namespace
