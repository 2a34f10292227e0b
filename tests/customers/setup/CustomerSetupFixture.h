// The fixture of the customer setup dialogs: a real database of one back-end (record file or SQLite)
// with the tables a test names, reached by the application through a counting wrapper (so a test can
// make its saves fail), the standard dialogs on the headless backend with the boxes recorded, and the
// helpers that drive a dialog by its captions and grid rows.
#pragma once

#include "core/juxApplication.h"
#include "support/CountingDatabase.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A table and its text columns (40 characters each).
struct CustomerSetupTable {
    const char16_t* name;
    std::vector<const char16_t*> columns;
};

class CustomerSetupTest : public SchemaBackendTest {
  protected:
    explicit CustomerSetupTest(std::vector<CustomerSetupTable> tables) : m_tables(std::move(tables)) {}

    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const CustomerSetupTable& table : m_tables) {
            ASSERT_EQ(m_db->CreateTable(table.name), 1);
            for (const char16_t* column : table.columns) {
                ASSERT_EQ(
                    m_db->AddColumn(table.name, column, juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0, u""),
                    1);
            }
        }
        m_counting = std::make_unique<CountingDatabase>(*m_db);
        juxDatabase* db = m_counting.get();
        juxApplication::SetDatabaseFactory([db](const juxDatabaseRequest&) {
            // The wrapper outlives the application object's hold on it.
            return juxDatabaseOwner(db, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});
        juxInstallStandardDialogs();
        m_scope = std::make_unique<WindowPlatformScope>();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().CreateDatabaseObject(juxString());
        m_counting.reset();
        SchemaBackendTest::TearDown();
    }
    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    CountingDatabase& Counting() { return *m_counting; }

    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    void ClickCaption(juxDialog& dialog, const juxString& caption) {
        Step([this, &dialog, caption] {
            juxComponent* control = FindByCaption(dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), dialog, *control);
        });
    }
    void ClickRow(juxDialog& dialog, juxTable& grid, size_t row, bool twice = false) {
        Step([this, &dialog, &grid, row, twice] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            P().Advance(600);
            const int x = lines[row].x + lines[row].width / 2;
            const int y = lines[row].y + lines[row].height / 2;
            if (twice) {
                P().DoubleClick(dialog.GetHandle(), x, y);
            } else {
                P().Click(dialog.GetHandle(), x, y);
            }
        });
    }
    // Every box shown so far as "title: text".
    std::vector<std::string> BoxLines() {
        std::vector<std::string> lines;
        for (const RecordedBox& box : m_scope->boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }
    // The grid's cells of one column, top to bottom, without trailing blanks.
    static std::vector<std::string> Listed(juxTable& grid, const juxString& column) {
        std::vector<std::string> cells;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            grid.GetCellValue(row, column, value);
            cells.push_back(value.Trim().ToUtf8());
        }
        return cells;
    }

    std::unique_ptr<WindowPlatformScope> m_scope;
    std::unique_ptr<CountingDatabase> m_counting;

  private:
    std::vector<CustomerSetupTable> m_tables;
};

inline std::string CustomerSetupBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param) == juxDatabase::TypeRecordFile ? std::string("RecordFile")
                                                                : std::string("Sqlite");
}

#define JUX_CUSTOMER_SETUP_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
