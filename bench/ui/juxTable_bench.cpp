// Painting a table grid bound to an SQLite table of 1,000 and of 100,000 rows, with the current row in
// the middle of the table: the paint reads only the cells of the lines it draws, so both should cost
// about the same. The database is the application's, made by its factory from a settings file in a
// station root of its own; the rows are inserted by one statement.
#include "core/juxApplication.h"
#include "core/juxString.h"
#include "db/juxApplicationDatabase.h"
#include "db/sql/juxDatabaseFactory.h"
#include "db/sql/juxDbSQL.h"
#include "platform/canvas/CanvasDevice.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDrawable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int GridWidth = 800;
constexpr int GridHeight = 600;

// The application database on a fresh SQLite file, for the length of the run.
class BenchDatabase {
  public:
    BenchDatabase() {
        m_root = std::filesystem::temp_directory_path() / ("juxbench_grid_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "juxGas");
        ::setenv("JUXGAS_ROOT", m_root.c_str(), 1);
        const std::filesystem::path settings = m_root / "juxGas" / "juxGas.ini";
        std::ofstream(settings) << "[CONNECTIONTYPE]\r\nSqlDb=Y\r\nSqlDialect=SQLITE\r\n[Connection]\r\n"
                                << "ConnectionString=" << (m_root / "grid.db").string() << "\r\n";
        m_settings = Utf8ToWide(settings.string());
        juxRegisterDatabaseFactory();
        g_theApp().CreateDatabaseObject(m_settings);
        m_ok = ConnectApplicationDatabase(g_theApp().GetDatabase(), m_settings) == 1;
    }
    ~BenchDatabase() {
        if (juxDatabase* database = g_theApp().GetDatabase()) {
            database->CloseDatabase();
        }
        juxApplication::SetDatabaseFactory({});
        g_theApp().CreateDatabaseObject(m_settings);
        std::filesystem::remove_all(m_root);
    }

    // A table "bench_grid_<rows>" of that many rows, made once.
    juxString Table(int64_t rows) {
        const juxString table = u"bench_grid_" + juxString::FromInt64(rows);
        juxDatabase* database = g_theApp().GetDatabase();
        std::vector<juxString> tables;
        database->getTablesList(tables);
        for (const juxString& existing : tables) {
            if (existing.EqualsNoCase(table)) {
                return table;
            }
        }
        database->CreateTable(table);
        for (const char16_t* column : {u"itemname", u"itemcode", u"price"}) {
            database->AddColumn(table, column, juxDatabase::ColumnText, 100, 20, 0, 0, 0, 0, 0, u"");
        }
        auto* sql = dynamic_cast<juxDbSQL*>(database);
        sql->ExecuteSQL(
            u"INSERT INTO " + table +
                u" (itemname, itemcode, price, isactive) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                u"SELECT i + 1 FROM n WHERE i < " +
                juxString::FromInt64(rows) + u") SELECT 'Item ' || i, 'C' || i, i || '.5', 'Y' FROM n",
            0);
        return table;
    }
    bool Ok() const { return m_ok; }

  private:
    std::filesystem::path m_root;
    juxString m_settings;
    bool m_ok = false;
};

BenchDatabase& Database() {
    static BenchDatabase database;
    return database;
}

void BM_PaintBoundGrid(benchmark::State& state) {
    if (!Database().Ok()) {
        state.SkipWithError("the SQLite database could not be opened");
        return;
    }
    const int64_t rows = state.range(0);
    const juxString table = Database().Table(rows);
    juxTable grid;
    grid.SetTitle(u"Items");
    for (const char16_t* key : {u"itemname", u"itemcode", u"price"}) {
        grid.AddColumn(key, key, 100, 0, 1, juxTable::KindText, u"", 0, 0, juxColor(), juxColor(), 1, 0, 0, 0,
                       0, u"", u"", 20);
    }
    if (grid.OpenTable(table, 0) != 1 || grid.GetRowCount() != rows) {
        state.SkipWithError("the table could not be opened");
        return;
    }
    grid.SetLocation(0, 0);
    grid.SetSize(GridWidth, GridHeight);
    std::unique_ptr<CanvasDevice> device = CanvasDevice::CreateImage(GridWidth + 1, GridHeight + 1);
    juxDrawable surface;
    surface.GetGraphic()->AttachDC(device.get());
    const juxRect bounds(0, 0, GridWidth, GridHeight);
    grid.Paint(&surface, bounds);
    grid.SetCurrentRow(rows / 2);
    for (auto _ : state) {
        surface.SetFont(u"Arial", 9, 0, 0, 0);
        grid.Paint(&surface, bounds);
    }
    state.counters["lines"] = grid.GetVisibleRowCount();
}
BENCHMARK(BM_PaintBoundGrid)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
