// The fixture of the employee screens' tests: the security dialogs' fixture (a fresh database of the
// back-end given as the parameter with the employee tables, an installation set up by Init, the
// employee readers registered, the headless window layer with the boxes recorded) with the named
// counters ("IDENTITYJOBTITLENO" at 0), a user logged in through the rights gate with every right, and
// the general setup read from table generalsetup as the program reads it. Steps drive the newest open
// dialog by its captions as a user would.
#pragma once

#include "core/UserRightsColumns.h"
#include "core/juxRightsGate.h"
#include "db/juxApplicationDatabase.h"
#include "db/sql/juxIdentityKeys.h"
#include "schema/CounterLookupLanguageTables.h"
#include "tests/shell/security/SecurityDialogFixture.h"
#include "ui/controls/juxComboBox.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/Win32Window.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class EmployeeScreensTest : public SecurityDialogTest {
  protected:
    static constexpr const char16_t* kImages = u"/station/images";

    void SetUp() override {
        SecurityDialogTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSchemaTables(*m_db, CounterLookupLanguageTables());
        AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYJOBTITLENO"}, {u"keyvalue", u"0"}});
        LogIn(AllRightsBut(nullptr));
        StoreGeneralSetup({});
        juxPaintEnvironment environment;
        environment.imagesFolder = kImages;
        juxSetPaintEnvironment(environment);
    }
    void TearDown() override {
        juxSetPaintEnvironment({});
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        juxApplication::SetGeneralSetupReader({});
        SecurityDialogTest::TearDown();
    }

    static void LogIn(const UserRights& rights) {
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    static UserRights AllRightsBut(int UserRights::*right) {
        UserRights rights;
        for (const UserRightsColumn& column : kUserRightsColumns) {
            rights.*column.flag = column.flag == right ? 0 : 1;
        }
        return rights;
    }

    // Table generalsetup holds one row of these columns, or none for an empty list; the application
    // reads it again when next asked.
    void StoreGeneralSetup(const std::vector<EmployeeColumnValue>& values) {
        ClearTable(u"generalsetup");
        if (!values.empty()) {
            std::vector<EmployeeColumnValue> row = values;
            row.emplace_back(u"isActive", u"Y");
            AddRow(u"generalsetup", row);
        }
        juxApplication::SetGeneralSetupReader(&ReadGeneralSetupRow);
        // A new database object reads the setup again.
        AttachCountingDatabase(*m_db, SettingsPath());
    }
    // Deletes every row of the table, past the wrapper.
    void ClearTable(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1) << table.ToUtf8();
        if (m_db->RecordsetMoveFirst(id) == 1) {
            m_db->RecordsetDeleteAll(id, -1);
            EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        }
        m_db->RecordsetClose(id);
    }
    // The stored value of a named counter ("" without its row).
    std::string Counter(const std::string& name) {
        for (const std::string& row : Rows(kIdentityKeysTable, {u"keyname", u"keyvalue"})) {
            if (row.rfind(name + "|", 0) == 0) {
                return row.substr(name.size() + 1);
            }
        }
        return "";
    }

    // A step of the test's own, run when the loop reaches it.
    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // The newest open dialog of that class; the step fails without one.
    template <typename Dialog> Dialog& Open() {
        Dialog* dialog = FindOpenDialog<Dialog>(P());
        EXPECT_NE(dialog, nullptr) << "the dialog is not open";
        return *dialog;
    }
    // A click on the showing control of that caption in the newest open dialog, far enough in time
    // from the last click not to double.
    void ClickTopCaption(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), *dialog, *control);
        });
    }
    // A click (or a double click) in the middle of the grid's line of that row, as last painted.
    void ClickGridRow(juxDialog& dialog, juxTable& grid, size_t row, bool twice = false) {
        Step([this, &dialog, &grid, row, twice] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            const int x = lines[row].x + lines[row].width / 2;
            const int y = lines[row].y + lines[row].height / 2;
            P().Advance(600);
            if (twice) {
                P().DoubleClick(dialog.GetHandle(), x, y);
            } else {
                P().Click(dialog.GetHandle(), x, y);
            }
        });
    }

    // Shows the dialog over a frame that is the main frame; steps must leave it. The frame closes last.
    void ShowOverMainFrame(juxDialog& dialog, const std::function<void()>& steps = {}) {
        TestFrame frame;
        g_theApp().SetMainFrame(&frame);
        Step([this, &dialog, &frame] {
            m_mainFrameWindow = frame.GetHandle();
            EXPECT_EQ(dialog.Show(&frame), 1);
            P().RequestClose(frame.GetHandle());
        });
        if (steps) {
            steps();
        }
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(P().GetScriptLength(), 0u);
        g_theApp().SetMainFrame(nullptr);
    }

    // The list's items as "value text", in list order.
    static std::vector<std::string> Items(const juxComboBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            juxString text;
            juxString value;
            list.GetItem(i, text, value);
            items.push_back(value.ToUtf8() + " " + text.ToUtf8());
        }
        return items;
    }
    // The grid's cells of the columns, row by row joined by "|", blanks around each cell dropped.
    static std::vector<std::string> GridRows(juxTable& grid, const std::vector<juxString>& columns) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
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

    juxNativeWindow m_mainFrameWindow = 0;
};

#define JUX_EMPLOYEE_SCREEN_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
