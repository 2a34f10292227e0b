// The fixture of the store entries' tests: the station day on the back-end given as the parameter, with
// employee 12 logged in, the headless window layer with the message boxes recorded, and steps that drive
// the store entry grid as a user does (a click on a line's first cell, then per cell Delete to empty it,
// the text and Tab) and read back the grid and the day's rows.
#pragma once

#include "platform/window/VirtualKey.h"
#include "tests/station/StationDayFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/grouped/juxGroupItemControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Types into the store entry grid's line of that kind and key as a user does: a click on its first cell
// (a product's quantity, a department's amount), then for each text the cell emptied with Delete, the
// text typed and Tab. Acts at once: call it inside a script step, while the dialog is open.
inline void TypeStoreLine(platform::HeadlessPlatform& p, juxDialog& dialog, juxGroupItemControl& grid,
                          bool department, const juxString& key, const std::vector<std::u16string>& cells) {
    const std::vector<juxGroupItemControl::ItemRow>& rows = grid.GetRows();
    size_t line = 0;
    while (line < rows.size() && !((rows[line].isGroup != 0) == department && rows[line].key == key)) {
        ++line;
    }
    ASSERT_LT(line, rows.size()) << "no line " << key.ToUtf8();
    ASSERT_GE(static_cast<int>(line), grid.GetFirstVisible());
    ASSERT_LE(static_cast<int>(line), grid.GetLastVisible());
    const juxRect column = department ? grid.GetAmountColumnRect() : grid.GetQuantityColumnRect();
    const juxRect& bounds = rows[line].bounds;
    p.Advance(600);
    p.Click(dialog.GetHandle(), column.x + column.width / 2, bounds.y + bounds.height / 2);
    for (const std::u16string& text : cells) {
        p.Key(platform::vk::Delete);
        p.TypeText(text);
        p.Key(platform::vk::Tab);
    }
}

class StoreEntryTest : public StationDayTest {
  protected:
    static constexpr const char16_t* kUser = u"12";

    void SetUp() override {
        StationDayTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        m_scope.emplace();
        g_theApp().SetCurrentUser(kUser, u"Jane Roe");
    }
    void TearDown() override {
        g_theApp().SetCurrentUser(juxString(), juxString());
        m_scope.reset();
        StationDayTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    void Step(std::function<void()> step) { P().Then(std::move(step)); }

    // Shows the dialog over a frame and plays the steps inside its loop; answers whether it was still
    // open after them (the close box then ends it).
    bool RunDialog(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }
    // A click on the dialog's button of that caption, far enough in time from the last click not to double.
    void ClickCaption(juxDialog& dialog, const juxString& caption) {
        Step([this, &dialog, caption] {
            juxComponent* control = FindByCaption(dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), dialog, *control);
        });
    }
    // Types into the line of that kind and key (TypeStoreLine).
    void TypeLine(juxDialog& dialog, juxGroupItemControl& grid, bool department, const juxString& key,
                  const std::vector<std::u16string>& cells) {
        Step([this, &dialog, &grid, department, key, cells] {
            TypeStoreLine(P(), dialog, grid, department, key, cells);
        });
    }
    void TypeProduct(juxDialog& dialog, juxGroupItemControl& grid, const juxString& key,
                     const std::u16string& quantity, const std::u16string& unitPrice) {
        TypeLine(dialog, grid, false, key, {quantity, unitPrice});
    }
    void TypeDepartment(juxDialog& dialog, juxGroupItemControl& grid, const juxString& key,
                        const std::u16string& amount) {
        TypeLine(dialog, grid, true, key, {amount});
    }

    // The grid's lines in order: a department as "Name|amount", a product under it as
    // "  Name|quantity|unit price|amount", every value as the grid holds it.
    static std::vector<std::string> Lines(const juxGroupItemControl& grid) {
        std::vector<std::string> lines;
        for (const juxGroupItemControl::ItemRow& row : grid.GetRows()) {
            if (row.isGroup != 0) {
                lines.push_back(row.description.ToUtf8() + "|" + row.amount.ToUtf8());
            } else {
                lines.push_back("  " + row.description.ToUtf8() + "|" + row.quantity.ToUtf8() + "|" +
                                row.unitPrice.ToUtf8() + "|" + row.amount.ToUtf8());
            }
        }
        return lines;
    }

    // The rows of table whose sdate is day, as their columns joined by "|", in stored order.
    std::vector<std::string> DayRows(const juxString& table, const std::vector<juxString>& columns,
                                     const juxString& day = kStationDay) {
        std::vector<juxString> withDate = {u"sdate"};
        withDate.insert(withDate.end(), columns.begin(), columns.end());
        const std::string prefix = day.ToUtf8() + "|";
        std::vector<std::string> rows;
        for (const std::string& row : Rows(table, withDate)) {
            if (row.rfind(prefix, 0) == 0) {
                rows.push_back(row.substr(prefix.size()));
            }
        }
        return rows;
    }
    // Every row of the table with every column as stored, sorted.
    std::vector<std::string> WholeTable(const juxString& table) { return ReadWholeTable(*m_db, table); }

    // Sets column to value in the rows of table whose keyColumn equals key, past the wrapper.
    void SetColumn(const juxString& table, const juxString& keyColumn, const juxString& key,
                   const juxString& column, const juxString& value) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, keyColumn, u"=", key, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            EXPECT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1);
        }
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    void Deactivate(const juxString& table, const juxString& keyColumn, const juxString& key) {
        SetColumn(table, keyColumn, key, u"isActive", u"N");
    }

    std::optional<WindowPlatformScope> m_scope;
};
