// The station dashboard in a frame on the headless backend, pressed as a user presses it: a list's
// "Modify" button, one of the four buttons, a day of the calendar. With the steps of DialogSteps.h a
// test then drives the daily screen that opens over the frame, inside that screen's modal loop.
#pragma once

#include "station/daily/App_GasStationMain.h"
#include "tests/station/daily/DialogSteps.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>

class DashboardDriver : public DialogSteps {
  public:
    DashboardDriver(platform::HeadlessPlatform& platform, App_GasStationMain& dashboard)
        : m_platform(platform), m_dashboard(dashboard) {
        m_frame.onBuild = [this] {
            juxTablePanel* pane = m_frame.GetContentPane();
            pane->AddColumn(960);
            pane->AddRow(720);
            pane->Add(&m_dashboard, 0, 0, 1, 1, -1);
        };
    }

    platform::HeadlessPlatform& P() override { return m_platform; }
    TestFrame& Frame() { return m_frame; }

    // A click on the list's "Modify" button, as last painted.
    void PressModify(juxSeries& list) {
        Step([this, &list] { ClickInFrame(list.GetModifyButton()); });
    }
    // A click on the control (one of the four buttons), as last laid out.
    void Press(juxComponent& control) {
        Step([this, &control] { ClickInFrame(control.GetBounds()); });
    }
    // A list's "Modify" button or any other control, whichever the control is.
    void PressControl(juxComponent& control) {
        if (auto* list = dynamic_cast<juxSeries*>(&control)) {
            PressModify(*list);
        } else {
            Press(control);
        }
    }
    // A click on the day of the month the calendar shows.
    void ChooseDay(int day) {
        Step([this, day] {
            ClickInFrame(m_dashboard.GetCalendar().GetDayCells().at(static_cast<size_t>(day - 1)));
        });
    }
    // Runs the frame with the dashboard, plays the steps in its loop, then closes it.
    void Run(const std::function<void()>& steps) {
        Step(steps);
        Step([this] { P().RequestClose(m_frame.GetHandle()); });
        ASSERT_EQ(m_frame.Run(), 1);
        EXPECT_EQ(P().GetScriptLength(), 0u);
    }

  private:
    // Spaced past the double-click time from the click before.
    void ClickInFrame(const juxRect& area) {
        P().Advance(600);
        P().Click(m_frame.GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
    }

    platform::HeadlessPlatform& m_platform;
    App_GasStationMain& m_dashboard;
    TestFrame m_frame;
};
