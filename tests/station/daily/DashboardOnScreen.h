// The station dashboard on a real X server with the SDL backend: a frame that holds it and the fixture
// that opens the station day on an SQLite file under the backend. Skipped, as SdlScreenTest is, when
// Xvfb cannot start.
#pragma once

#include "station/daily/App_GasStationMain.h"
#include "tests/station/StationDayFixture.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/controls/juxTablePanel.h"

#include <gtest/gtest.h>

#include <string>

// A main window of 980 x 760 whose content pane is the dashboard.
class DashboardFrame : public OpenedFrame {
  public:
    explicit DashboardFrame(juxComponent& dashboard) : m_dashboard(dashboard) {
        SetTitle(juxString(u"Station"));
        SetSize(980, 760);
    }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->AddColumn(juxTablePanel::Fill);
        pane->AddRow(juxTablePanel::Fill);
        pane->Add(&m_dashboard, 0, 0, 1, 1, -1);
    }

  private:
    juxComponent& m_dashboard;
};

class DashboardOnScreenTest : public SdlScreenTest, public StationDay {
  protected:
    void SetUp() override {
        SdlScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string error;
        bool serverMissing = false;
        ASSERT_TRUE(Open(juxDatabase::TypeSqlite, error, serverMissing)) << error;
        m_opened = true;
    }
    void TearDown() override {
        if (m_opened) {
            Close();
        }
        juxClearRegisteredEntries();
        SdlScreenTest::TearDown();
    }

    bool m_opened = false;
};
