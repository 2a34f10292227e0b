// The fixture of the store entries' tests: the station day on the back-end given as the parameter, with
// employee 12 logged in, the headless window layer with the message boxes recorded and the questions
// answered as a test says, and steps that drive the store entry grid as a user does (a click on a line's
// first cell, then per cell Delete to empty it, the text and Tab), a text field and the search dialog,
// and read back the grid and the day's rows.
#pragma once

#include "core/juxPoint.h"
#include "platform/window/VirtualKey.h"
#include "tests/station/StationDayFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/grouped/juxGroupItemControl.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The middle of a cell of the store entry grid's line of that kind and key, in the window's client
// coordinates as the grid last painted: the column is the grid's header cell of that column
// (GetQuantityColumnRect ...). False, with a failure added, when the line is missing or off the page.
inline bool StoreCellPoint(const juxGroupItemControl& grid, bool department, const juxString& key,
                           const juxRect& column, juxPoint& at) {
    const std::vector<juxGroupItemControl::ItemRow>& rows = grid.GetRows();
    size_t line = 0;
    while (line < rows.size() && !((rows[line].isGroup != 0) == department && rows[line].key == key)) {
        ++line;
    }
    if (line >= rows.size() || static_cast<int>(line) < grid.GetFirstVisible() ||
        static_cast<int>(line) > grid.GetLastVisible()) {
        ADD_FAILURE() << "no line " << key.ToUtf8() << " on the page";
        return false;
    }
    const juxRect& bounds = rows[line].bounds;
    at = juxPoint(column.x + column.width / 2, bounds.y + bounds.height / 2);
    return true;
}

// The grid's lines in order: a department as "Name|amount", a product under it as
// "  Name|quantity|unit price|amount", every value as the grid holds it.
inline std::vector<std::string> StoreGridLines(const juxGroupItemControl& grid) {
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

// A press in the middle of a cell of the store entry grid's line of that kind and key (StoreCellPoint);
// false when there is none. Acts at once: call it inside a script step, while the dialog is open.
inline bool PressStoreCell(platform::HeadlessPlatform& p, juxDialog& dialog, juxGroupItemControl& grid,
                           bool department, const juxString& key, const juxRect& column) {
    juxPoint at(0, 0);
    if (!StoreCellPoint(grid, department, key, column, at)) {
        return false;
    }
    p.Advance(600);
    p.Click(dialog.GetHandle(), at.x, at.y);
    return true;
}

// Types into the store entry grid's line of that kind and key as a user does: a click on its first cell
// (a product's quantity, a department's amount), then for each text the cell emptied with Delete, the
// text typed and Tab. Acts at once: call it inside a script step, while the dialog is open.
inline void TypeStoreLine(platform::HeadlessPlatform& p, juxDialog& dialog, juxGroupItemControl& grid,
                          bool department, const juxString& key, const std::vector<std::u16string>& cells) {
    if (!PressStoreCell(p, dialog, grid, department, key,
                        department ? grid.GetAmountColumnRect() : grid.GetQuantityColumnRect())) {
        return;
    }
    for (const std::u16string& text : cells) {
        p.Key(platform::vk::Delete);
        p.TypeText(text);
        p.Key(platform::vk::Tab);
    }
}

// A line to type: a department's amount (unitPrice null) or a product's quantity and unit price.
struct TypedStoreLine {
    const char16_t* key;
    const char16_t* quantityOrAmount;
    const char16_t* unitPrice = nullptr;
};

class StoreEntryTest : public StationDayTest {
  protected:
    static constexpr const char16_t* kUser = u"12";
    static constexpr const char16_t* kImages = u"/station/images";

    void SetUp() override {
        StationDayTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The buttons take their pictures from the paint environment; a folder of our own keeps what
        // earlier tests left in the application object out of the expected paths.
        juxPaintEnvironment environment;
        environment.imagesFolder = kImages;
        juxSetPaintEnvironment(environment);
        m_scope.emplace();
        g_theApp().SetCurrentUser(kUser, u"Jane Roe");
    }
    void TearDown() override {
        // The database lives on into the next test: the triggers go with this one.
        for (const juxString& trigger : m_triggers) {
            m_env->Sql().ExecuteSQL(u"DROP TRIGGER IF EXISTS " + trigger, 0);
        }
        g_theApp().SetCurrentUser(juxString(), juxString());
        m_scope.reset();
        juxSetPaintEnvironment({});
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

    void TypeLines(juxDialog& dialog, juxGroupItemControl& grid, const std::vector<TypedStoreLine>& lines) {
        for (const TypedStoreLine& line : lines) {
            if (line.unitPrice == nullptr) {
                TypeDepartment(dialog, grid, line.key, line.quantityOrAmount);
            } else {
                TypeProduct(dialog, grid, line.key, line.quantityOrAmount, line.unitPrice);
            }
        }
    }
    // A click into the field, its text selected whole (Ctrl+A) and replaced by text; an empty text
    // deletes it.
    void TypeOver(juxDialog& dialog, juxComponent& field, const std::u16string& text) {
        Step([this, &dialog, &field, text] {
            P().Advance(600);
            ClickControl(P(), dialog, field);
            P().TypeText(u"A", {false, true});
            if (text.empty()) {
                P().Key(platform::vk::Delete);
            } else {
                P().TypeText(text);
            }
        });
    }
    // In the open search dialog: a double click on the listed row whose column holds value, or, for an
    // empty value, its Cancel button.
    void AnswerSearch(const juxString& column, const juxString& value) {
        Step([this, column, value] { AnswerSearchDialog(P(), column, value); });
    }
    // From now on every question box answers this (kAnswerYes, kAnswerNo ...).
    void AnswerQuestions(int answer) { m_scope->SetQuestionAnswer(answer); }

    // The grid's lines in order (StoreGridLines).
    static std::vector<std::string> Lines(const juxGroupItemControl& grid) { return StoreGridLines(grid); }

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

    // A product and a department of the set-up.
    void AddProduct(const char16_t* number, const char16_t* name, const char16_t* department,
                    const char16_t* active = u"Y") {
        AddRow(u"inventory", {{u"identityitemno", number},
                              {u"scancode", number},
                              {u"itemdescription", name},
                              {u"identitydeptno", department},
                              {u"isActive", active}});
    }
    void AddDepartment(const char16_t* number, const char16_t* name, const char16_t* active = u"Y") {
        AddRow(u"department",
               {{u"identitydeptno", number}, {u"deptdescription", name}, {u"isActive", active}});
    }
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

    // SQLite only: every statement of those kinds ("insert", "update", "delete") on table fails, until
    // AllowWrites or the end of the test.
    void RefuseWrites(const juxString& table, const std::vector<const char16_t*>& kinds) {
        for (const char16_t* kind : kinds) {
            const juxString trigger = u"refuse_" + juxString(kind) + u"_" + table;
            ASSERT_EQ(m_env->Sql().ExecuteSQL(u"CREATE TRIGGER " + trigger + u" BEFORE " + kind + u" ON " +
                                                  table + u" BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                              0),
                      1);
            m_triggers.push_back(trigger);
        }
    }
    void AllowWrites() {
        for (const juxString& trigger : m_triggers) {
            ASSERT_EQ(m_env->Sql().ExecuteSQL(u"DROP TRIGGER " + trigger, 0), 1);
        }
        m_triggers.clear();
    }

    std::optional<WindowPlatformScope> m_scope;
    std::vector<juxString> m_triggers;
};
