// The group item control tried as a user would, on a real X server through the SDL backend: three
// departments with items are filled by typing and Tab (injected by xdotool through the server), and a
// screenshot of the frame goes to the build folder. Skipped only when Xvfb cannot start.
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/grouped/juxGroupItemControl.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxTimerHandler.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

class StoreSalesFrame : public OpenedFrame {
  public:
    StoreSalesFrame() { SetTitle(juxString(u"Store Sales")); }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(600);
        pane->AddRow(400);
        pane->Add(&grid, 0, 0, 1, 1, -1);
        const char16_t* departments[3][3] = {{u"SNACKS", u"Snacks", u"Chips"},
                                             {u"DRINKS", u"Drinks", u"Soda"},
                                             {u"AUTO", u"Auto Parts", u"Oil"}};
        for (const auto& department : departments) {
            grid.AddGroup(juxString(department[0]), juxString(department[1]));
            grid.AddItem(juxString(department[0]), juxString(department[0]) + u"-1",
                         juxString(department[2]));
        }
    }
    juxGroupItemControl grid;
};

using juxGroupItemControlSdlTest = SdlScreenTest;

TEST_F(juxGroupItemControlSdlTest, ThreeDepartmentsFilledByTypingAndTab) {

    StoreSalesFrame frame;
    std::unique_ptr<juxtest::Child> typist;
    std::unique_ptr<CanvasDevice> shot;
    std::string screenshotError;
    const auto started = std::chrono::steady_clock::now();
    PollUntil poll([&] {
        const auto& rows = frame.grid.GetRows();
        const bool filled = rows[5].amount == juxString(u"6.00");
        // Only a hung test reaches the bound; a slow one waits for the last amount.
        if (!filled && std::chrono::steady_clock::now() - started < std::chrono::seconds(120)) {
            return false;
        }
        frame.Repaint();
        shot = CaptureWindow(frame, screenshotError);
        frame.Close();
        return true;
    });
    frame.onOpened = [&] {
        frame.Repaint();
        frame.grid.SetCurrentCell(1, juxString(u"Quantity"));
        juxPoint at(frame.grid.GetX() + 50, frame.grid.GetY() + 50);
        frame.ClientToScreen(at);
        // Pointer over the grid, so the keys reach its window; 2 x 4.50, 3 x 1.25 and 4 x 1.50.
        typist = juxtest::Child::Spawn({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y),
                                        "type", "--delay", "30", "2\t4.50\t3\t1.25\t4\t1.5"},
                                       false, false);
        ASSERT_EQ(juxGetTimerManager().AddTimer(&poll, 1, 50), 1);
    };
    ASSERT_EQ(frame.Run(), 1);
    juxGetTimerManager().KillTimers(&poll);

    ASSERT_TRUE(typist) << "xdotool is not installed";
    const auto& rows = frame.grid.GetRows();
    EXPECT_EQ(rows[1].amount, juxString(u"9.00"));
    EXPECT_EQ(rows[3].amount, juxString(u"3.75"));
    EXPECT_EQ(rows[5].amount, juxString(u"6.00"));
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("group-item-control.png")));
}

} // namespace
