// The fixture of the station's dialog tests: the shell dialogs' fixture (a fresh database of the
// back-end given as the parameter, an installation set up by Init, the headless window layer with the
// message boxes recorded, the controls driven by caption) with the station's fuel tables, a logged-in
// employee, the default general setup, and a database wrapper that can also make the update of one
// table fail. Helpers store rows past the wrapper and read them back.
#pragma once

#include "core/GeneralSetupInfo.h"
#include "schema/FuelStationTables.h"
#include "tests/shell/security/SecurityDialogFixture.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The counting wrapper that also fails every update of the recordsets opened on one table.
class TableFailingDatabase : public CountingDatabase {
  public:
    using CountingDatabase::CountingDatabase;

    // Not empty: the update of a recordset opened on this table (ignoring case) answers 0, writing nothing.
    juxString failUpdateTable;

    int RecordsetOpen(uint32_t id, const juxString& table) override {
        m_tables[id] = table;
        return CountingDatabase::RecordsetOpen(id, table);
    }
    int RecordsetUpdate(uint32_t id, int tag) override {
        if (!failUpdateTable.IsEmpty() && m_tables[id].EqualsNoCase(failUpdateTable)) {
            ++updates;
            return 0;
        }
        return CountingDatabase::RecordsetUpdate(id, tag);
    }

  private:
    std::map<uint32_t, juxString> m_tables;
};

class StationDialogTest : public SecurityDialogTest {
  protected:
    void SetUp() override {
        SecurityDialogTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSchemaTables(*m_db, FuelStationTables());
        juxDatabase* inner = m_db;
        juxApplication::SetDatabaseFactory([inner](const juxDatabaseRequest&) {
            return juxDatabaseOwner(std::make_unique<TableFailingDatabase>(*inner).release(),
                                    [](juxDatabase* database) { delete database; });
        });
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxApplication::SetDatabaseFactory({});
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
        g_theApp().ApplyGeneralSetup(GeneralSetupInfo());
        g_theApp().SetCurrentUser(u"12", u"Jane Roe");
    }
    void TearDown() override {
        g_theApp().SetCurrentUser(juxString(), juxString());
        g_theApp().ApplyGeneralSetup(GeneralSetupInfo());
        SecurityDialogTest::TearDown();
    }

    TableFailingDatabase& Failing() { return static_cast<TableFailingDatabase&>(*g_theApp().GetDatabase()); }

    // A pump row; active unless told.
    void AddPump(const juxString& number, const juxString& location = juxString(),
                 const juxString& active = u"Y") {
        AddRow(u"fuelpumps", {{u"pumpnumber", number}, {u"pumplocation", location}, {u"isActive", active}});
    }

    // The grid's values of one column, in the grid's order.
    static std::vector<std::string> Column(juxTable& grid, const juxString& key) {
        std::vector<std::string> values;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            grid.GetCellValue(row, key, value);
            values.push_back(value.ToUtf8());
        }
        return values;
    }
    // The cell as laid out by the grid's last paint (the row must be showing).
    static juxRect CellRect(juxTable& grid, int64_t row, const juxString& key) {
        const int column = grid.FindColumn(key);
        const juxRect header = grid.GetColumns().at(static_cast<size_t>(column)).headerCellRect;
        const juxRect line = grid.GetRowRects().at(static_cast<size_t>(row - grid.GetFirstVisibleRow()));
        return juxRect(header.x, line.y, header.width, line.height);
    }
    // A click on the cell and the text typed into it, as a user would.
    void TypeIntoCell(juxDialog& dialog, juxTable& grid, int64_t row, const juxString& key,
                      const std::u16string& text) {
        P().Then([this, &dialog, &grid, row, key, text] {
            const juxRect cell = CellRect(grid, row, key);
            P().Advance(600);
            P().Click(dialog.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
            P().TypeText(text);
        });
    }
};
