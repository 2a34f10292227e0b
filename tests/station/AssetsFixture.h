// The fixture of the asset screens' tests: one fresh database per test of the back-end given as the
// parameter (the record-file database or an SQLite file) with the counter, asset type and asset tables
// and the default rows of a new database ("IDENTITYASSETNO" at 0), handed to the application object
// through a CountingDatabase (so a test can make every update or one table's open fail); the headless
// window layer with the message boxes recorded; and steps that drive a dialog as a user would.
#pragma once

#include "core/juxFieldKey.h"
#include "db/sql/juxIdentityKeys.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/FuelStationTables.h"
#include "schema/InsertCommonDefaultRows.h"
#include "schema/StoreAssetGarageTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using AssetColumnValue = std::pair<juxString, juxString>;

class AssetsTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        CreateSchemaTables(*m_db, CounterLookupLanguageTables());
        CreateSchemaTables(*m_db, FuelStationTables());
        CreateSchemaTables(*m_db, StoreAssetGarageTables());
        InsertCommonDefaultRows(m_db);
        AttachCountingDatabase(*m_db, SettingsPath());
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxFieldKey::Uninstall();
        SchemaBackendTest::TearDown();
    }

    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }
    CountingDatabase& Counting() { return static_cast<CountingDatabase&>(*g_theApp().GetDatabase()); }
    platform::HeadlessPlatform& P() { return m_scope->Platform(); }

    // Adds one row past the counting wrapper.
    void AddRow(const juxString& table, const std::vector<AssetColumnValue>& values) {
        ::AddRow(*m_db, table, values);
    }
    void AddAssetType(const juxString& number, const juxString& name, const juxString& active = u"Y") {
        AddRow(u"assettypes", {{u"identityassetno", number}, {u"assettype", name}, {u"isActive", active}});
    }
    void AddAsset(const juxString& date, const juxString& number, const juxString& amount) {
        AddRow(u"assets",
               {{u"sdate", date}, {u"identityassetno", number}, {u"amount", amount}, {u"isActive", u"Y"}});
    }
    // Deletes every row of the table, past the wrapper.
    void ClearTable(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        m_db->RecordsetDeleteAll(id, -1);
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // Chosen columns of each row joined by "|", in stored order, read past the wrapper.
    std::vector<std::string> Rows(const juxString& table, const std::vector<juxString>& columns) {
        return ReadRows(*m_db, table, columns);
    }
    // The stored value of the asset counter ("" without its row).
    std::string AssetCounter() {
        for (const std::string& row : Rows(kIdentityKeysTable, {u"keyname", u"keyvalue"})) {
            if (row.rfind("IDENTITYASSETNO|", 0) == 0) {
                return row.substr(16);
            }
        }
        return "";
    }
    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const {
        std::vector<std::string> lines;
        for (const RecordedBox& box : m_scope->boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }
    // The grid's cells of the columns, row by row joined by "|", in the grid's order.
    static std::vector<std::string> GridRows(juxTable& grid, const std::vector<juxString>& columns) {
        std::vector<std::string> rows;
        const int64_t count = grid.GetRowCount();
        for (int64_t row = 0; row < count; ++row) {
            std::string line;
            for (size_t i = 0; i < columns.size(); ++i) {
                juxString value;
                grid.GetCellValue(row, columns[i], value);
                line += (i == 0 ? "" : "|") + value.Trim().ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }

    // Shows the dialog over a frame and plays the steps inside its loop. Answers whether the dialog was
    // still open after them (then the close box ends it); the frame closes last, so every step is played.
    bool RunDialog(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }
    // The open dialog's title and its outer size (the client area and the nominal frame).
    void ExpectWindow(juxDialog& dialog, const juxString& title, int width, int height) {
        const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
        EXPECT_EQ(juxString(info.title), title);
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, width);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, height);
    }
    // A step of the test's own, run when the loop reaches it.
    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // A click on the dialog's showing control of that caption, far enough in time from the last click
    // not to double.
    void ClickCaption(juxDialog& dialog, const juxString& caption) {
        Step([this, &dialog, caption] {
            juxComponent* control = FindByCaption(dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), dialog, *control);
        });
    }
    // A click (or a double click) in the grid's cell of that row and column, as last painted.
    void ClickCell(juxDialog& dialog, juxTable& grid, size_t row, const juxString& key, bool twice = false) {
        Step([this, &dialog, &grid, row, key, twice] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            const int column = grid.FindColumn(key);
            ASSERT_LT(row, lines.size());
            ASSERT_GE(column, 0);
            const juxRect& header = grid.GetColumns()[static_cast<size_t>(column)].headerCellRect;
            const int x = header.x + header.width / 2;
            const int y = lines[row].y + lines[row].height / 2;
            P().Advance(600);
            if (twice) {
                P().DoubleClick(dialog.GetHandle(), x, y);
            } else {
                P().Click(dialog.GetHandle(), x, y);
            }
        });
    }

    juxTestFolder m_folder;
    std::optional<WindowPlatformScope> m_scope;
};

inline std::string AssetsBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_ASSETS_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
