// The fixture of the states and SMS carriers setups and the company profile screen: the security
// dialogs' fixture (a fresh database of the back-end given as the parameter behind a CountingDatabase,
// an installation set up by Init with its field key, the headless window layer with the boxes recorded)
// with the counter and lookup tables, empty or seeded with the default rows. A test logs a user in with
// the rights it needs; nobody is logged in at the end.
#pragma once

#include "schema/CounterLookupLanguageTables.h"
#include "schema/InsertCommonDefaultRows.h"
#include "core/juxRightsGate.h"
#include "tests/shell/setup/SetupRightsFixture.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class LookupSetupTest : public SetupRightsTest {
  protected:
    void SetUp() override {
        SetupRightsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSchemaTables(*m_db, CounterLookupLanguageTables());
    }
    // The default rows: 48 states, 13 carriers and the carrier counter at 14, among the others.
    void Seed() { InsertCommonDefaultRows(m_db); }

    // A click in the middle of the grid's line of that row (as last painted); a double click with
    // twice.
    void ClickRow(juxDialog& dialog, juxTable& grid, size_t row, bool twice = false) {
        P().Then([this, &dialog, &grid, row, twice] {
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
    // Shows the dialog over a frame that is the main frame; for a dialog that never opens: Show must
    // come back without playing a step of its own.
    void ShowOverMainFrame(juxDialog& dialog) {
        TestFrame frame;
        g_theApp().SetMainFrame(&frame);
        P().Then([this, &dialog, &frame] {
            m_mainFrameWindow = frame.GetHandle();
            EXPECT_EQ(dialog.Show(&frame), 1);
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        g_theApp().SetMainFrame(nullptr);
    }

    juxNativeWindow m_mainFrameWindow = 0;
};

inline std::string LookupBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}
