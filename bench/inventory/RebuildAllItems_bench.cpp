// Rebuilding the counted stock of 10,000 products from 200,000 history rows on the record-file
// database and on SQLite. The rebuild reads each history table once, grouped by product, and the
// package memberships once, then makes one pass over the products and writes them in one update, so
// its cost follows the number of rows, not products times rows. Each run writes every product again.
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxString.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "inventory/stock/Shared_InventoryHelpers.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "schema/InvoiceTables.h"
#include "schema/ProductTables.h"
#include "schema/StoreAssetGarageTables.h"
#include "schema/VendorPurchasingTables.h"
#include "schema/juxSchemaTable.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kProducts = 10000;
// One product in a hundred is a package, so the 10,000 products hold 100 packages.
constexpr int kPackageEvery = 100;

// The history rows of each table; 200,000 in all.
const std::pair<const char16_t*, int> kHistory[] = {
    {u"invoice_detail", 80000}, {u"received_inventory", 40000}, {u"purchase_order", 30000},
    {u"returns", 20000},        {u"store_item_sales", 20000},   {u"store_purchases", 10000},
};

// Adds count rows to table in one update, each row's values given by fill.
template <typename Fill> void AddRows(juxDatabase& db, const juxString& table, int count, Fill fill) {
    // The handle ties the calls below together: all rows gather on one recordset and
    // RecordsetUpdate after the loop writes them, so it must come before the close.
    uint32_t id = 0;
    db.CreateRecordset(id);
    db.RecordsetOpen(id, table);
    for (int i = 0; i < count; ++i) {
        db.RecordsetAddRow(id, 0);
        for (const auto& [column, value] : fill(i)) {
            db.RecordsetSetFieldValue(id, column, value, 0);
        }
        // Set after the columns from fill, so a fill that gave its own isActive would be
        // overridden.
        db.RecordsetSetFieldValue(id, u"isActive", u"Y", 0);
    }
    db.RecordsetUpdate(id, 0);
    db.RecordsetClose(id);
}

// One back-end's database with the tables and rows, given to the application object.
class StockDatabase {
  public:
    // The back-end type and the process id in the folder name keep the two benchmarks, and runs in
    // parallel, out of each other's files.
    explicit StockDatabase(const juxString& type) {
        m_folder = std::filesystem::temp_directory_path() /
                   ("juxbench_stock_" + type.ToUtf8() + "_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so the tables are created
        // in an empty folder.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        if (type == juxDatabase::TypeRecordFile) {
            auto recordFile = std::make_unique<juxDb>();
            const juxString path = Utf8ToWide((m_folder / "stock.jdb").string());
            recordFile->CreateDatabase(path, u"", u"", -1, u"", u"");
            recordFile->OpenDatabase(path, u"", -1, u"", u"");
            m_database = std::move(recordFile);
        } else {
            auto sql = std::make_unique<juxDbSQL>();
            sql->SetDatabaseType(type);
            sql->OpenDatabase(Utf8ToWide((m_folder / "stock.db").string()), u"", -1, u"", u"");
            sql->ExecuteSQL(u"PRAGMA synchronous=OFF", 0);
            m_database = std::move(sql);
        }
        juxDatabase& db = *m_database;
        const char16_t* const wanted[] = {
            u"inventory",       u"inventory_groups", u"purchase_order", u"received_inventory",
            u"store_purchases", u"store_item_sales", u"returns",        u"invoice_detail"};
        // Only tables named in wanted are created, in the order of the schema groups. A new table
        // in Fill or kHistory needs its name there too.
        for (std::span<const juxSchemaTable> group :
             {ProductTables(), VendorPurchasingTables(), StoreAssetGarageTables(),
              ChargeReturnShipmentTables(), InvoiceTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : wanted) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(db, table);
                    }
                }
            }
        }
        Fill(db);
        // The application borrows the database: the owner it gets has a deleter that does nothing,
        // and m_database stays the real owner. The factory is needed only while
        // CreateDatabaseObject runs and is cleared right after.
        juxDatabase* raw = m_database.get();
        juxApplication::SetDatabaseFactory(
            [raw](const juxDatabaseRequest&) { return juxDatabaseOwner(raw, [](juxDatabase*) {}); });
        m_settings = Utf8ToWide((m_folder / "juxGas.ini").string());
        g_theApp().CreateDatabaseObject(m_settings);
        juxApplication::SetDatabaseFactory({});
    }
    // With no factory set, CreateDatabaseObject makes the application let go of the borrowed
    // pointer. This has to come before the reset, or the application would keep a pointer to a
    // destroyed database. The folder goes last, once the database is closed.
    ~StockDatabase() {
        juxApplication::SetDatabaseFactory({});
        g_theApp().CreateDatabaseObject(m_settings);
        m_database->CloseDatabase();
        m_database.reset();
        std::filesystem::remove_all(m_folder);
    }

  private:
    // Wraps any row number into the item numbers 1 to 10,000 that Fill gives the products: 10,500
    // becomes 501.
    static juxString Item(int i) { return juxString::FromInt(i % kProducts + 1); }

    static void Fill(juxDatabase& db) {
        AddRows(db, u"inventory", kProducts, [](int i) {
            // Item numbers start at 1, so i = 99 makes product 100 the first package and i = 9,999
            // makes product 10,000 the last.
            const bool package = (i + 1) % kPackageEvery == 0;
            return std::vector<std::pair<juxString, juxString>>{
                {u"identityitemno", juxString::FromInt(i + 1)},
                {u"scancode", u"S" + juxString::FromInt(i + 1)},
                {u"initialinventory", u"10"},
                {u"groupitem", package ? u"Y" : u"N"}};
        });
        // Two rows for each package, 200 in all. Rows 0 and 1 give package 100 the members 99
        // (quantity 1) and 98 (quantity 0.5). Members sit just below a multiple of 100, so no
        // package contains another.
        AddRows(db, u"inventory_groups", 2 * kProducts / kPackageEvery, [](int i) {
            const int package = (i / 2 + 1) * kPackageEvery;
            return std::vector<std::pair<juxString, juxString>>{
                {u"identitygroupno", juxString::FromInt(package)},
                {u"identityitemno", juxString::FromInt(package - 1 - i % 2)},
                {u"quantity", i % 2 == 0 ? u"1" : u"0.5"}};
        });
        // Stepping by 7, which shares no factor with 10,000, visits every product once in each
        // 10,000 rows while scattering neighbouring rows. Invoice_detail thus gives each product 8
        // rows, store_purchases 1, and all six tables together 20.
        for (const auto& [table, count] : kHistory) {
            AddRows(db, table, count, [](int i) {
                return std::vector<std::pair<juxString, juxString>>{{u"identityitemno", Item(i * 7)},
                                                                    {u"quantity", u"1.5"}};
            });
        }
    }

    std::filesystem::path m_folder;
    // Kept because the destructor passes the same settings path again when it detaches the
    // database.
    juxString m_settings;
    std::unique_ptr<juxDatabase> m_database;
};

// The database is built before the timed loop and torn down after it, so neither counts.
// RebuildAllItems takes no database argument; it relies on the one StockDatabase has given the
// application.
void RebuildAllItems(benchmark::State& state, const juxString& type) {
    StockDatabase database(type);
    // Answers yes to any message box, so an unattended run does not stop to wait for a click.
    juxSetMessageBoxHandler([](juxMessageBoxKind, juxNativeWindow, const juxString&, const juxString&, int) {
        return kAnswerYes;
    });
    for (auto _ : state) {
        Shared_InventoryHelpers::RebuildAllItems();
    }
    juxSetMessageBoxHandler({});
    // The rate counts products, not history rows: three iterations make 30,000 items.
    state.SetItemsProcessed(state.iterations() * kProducts);
}

void BM_RebuildAllItemsRecordFile(benchmark::State& state) {
    RebuildAllItems(state, juxDatabase::TypeRecordFile);
}
void BM_RebuildAllItemsSqlite(benchmark::State& state) {
    RebuildAllItems(state, juxDatabase::TypeSqlite);
}

// A fixed count keeps the library from calling the function again with growing counts to find one,
// which would rebuild the whole database each time.
BENCHMARK(BM_RebuildAllItemsRecordFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RebuildAllItemsSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
