// The table grid tried as a user would, on a real X server through the SDL backend: a grid bound to an
// SQLite table is scrolled with the wheel, a column is resized by dragging its header border and a cell
// is edited by typing (all injected by xdotool through the server); a screenshot of the frame goes to the
// build folder. Skipped only when Xvfb cannot start.
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "tests/ui/grids/table/TableInputFixture.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"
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

class StockFrame : public OpenedFrame {
  public:
    StockFrame() { SetTitle(juxString(u"Stock")); }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(500);
        pane->AddRow(300);
        pane->Add(&grid, 0, 0, 1, 1, -1);
    }
    juxTable grid;
};

using juxTableSdlTest = SdlScreenTest;

TEST_F(juxTableSdlTest, ABoundGridScrolledByTheWheelResizedByDraggingAndEditedByTyping) {
    GridTestDatabase database("SQLITE");
    ASSERT_TRUE(database.IsOpen());
    database.MakeTable(u"items", {u"itemcode", u"itemname"});
    std::vector<std::vector<std::pair<juxString, juxString>>> rows;
    for (int i = 0; i < 40; ++i) {
        rows.push_back({{u"itemcode", u"c" + juxString::FromInt(i)}, {u"itemname", u""}});
    }
    database.AddRows(u"items", rows);

    StockFrame frame;
    AddTestColumn(frame.grid, u"itemcode", u"Code", juxTable::KindText);
    AddTestColumn(frame.grid, u"itemname", u"Name", juxTable::KindText, {.editable = 1});
    ASSERT_EQ(frame.grid.OpenTable(u"items", 0), 1);
    int widthBefore = 0;
    std::unique_ptr<juxtest::Child> user;
    std::unique_ptr<CanvasDevice> shot;
    std::string screenshotError;
    juxString typed;
    juxPoint body;
    juxPoint border;
    // The user's steps, each sent once the grid shows that the one before arrived: three notches
    // towards the user (button 5), the first column's border dragged 60 pixels right, then the fourth
    // line's name cell pressed and typed into. Only a hung test reaches the bound.
    int step = 0;
    const auto started = std::chrono::steady_clock::now();
    const auto send = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        user = juxtest::Child::Spawn(arguments, false, false);
        ++step;
        return user != nullptr;
    };
    PollUntil poll([&] {
        frame.grid.GetCellValue(3, u"itemname", typed);
        const bool hung = std::chrono::steady_clock::now() - started > std::chrono::seconds(120);
        bool done = typed == juxString(u"Oil");
        if (!done && !hung && user && user->HasExited()) {
            if (step == 1 && frame.grid.GetCurrentRowIndex() == 3) {
                done =
                    !send({"mousemove", std::to_string(border.x), std::to_string(border.y), "mousedown", "1",
                           "mousemove", std::to_string(border.x + 30), std::to_string(border.y), "mousemove",
                           std::to_string(border.x + 60), std::to_string(border.y), "mouseup", "1"});
            } else if (step == 2 && frame.grid.GetColumns()[0].width > widthBefore + 40) {
                done = !send({"mousemove", std::to_string(body.x), std::to_string(body.y), "click", "1",
                              "type", "--delay", "50", "Oil"});
            }
        }
        if (!done && !hung) {
            return false;
        }
        frame.Repaint();
        shot = CaptureWindow(frame, screenshotError);
        frame.Close();
        return true;
    });
    frame.onOpened = [&] {
        frame.Repaint();
        frame.grid.SetCurrentCell(0, 1);
        const juxRect header = frame.grid.GetColumns()[0].headerCellRect;
        widthBefore = frame.grid.GetColumns()[0].width;
        const juxRect line = frame.grid.GetRowRects()[3];
        body = juxPoint(frame.grid.GetColumns()[1].headerCellRect.GetRight() - 30, line.y + line.height / 2);
        border = juxPoint(header.GetRight() - 1, header.y + header.height / 2);
        frame.ClientToScreen(body);
        frame.ClientToScreen(border);
        if (send({"mousemove", std::to_string(body.x), std::to_string(body.y), "click", "--repeat", "3",
                  "--delay", "100", "5"})) {
            ASSERT_EQ(juxGetTimerManager().AddTimer(&poll, 1, 50), 1);
        } else {
            frame.Close();
        }
    };
    ASSERT_EQ(frame.Run(), 1);
    juxGetTimerManager().KillTimers(&poll);

    ASSERT_TRUE(user) << "xdotool is not installed";
    EXPECT_EQ(typed, juxString(u"Oil"));
    EXPECT_EQ(frame.grid.GetCurrentRowIndex(), 3) << "the wheel moved three rows, the press kept the row";
    EXPECT_GT(frame.grid.GetColumns()[0].width, widthBefore + 40) << "the drag widened the first column";
    EXPECT_EQ(frame.grid.GetColumns()[0].requestedWidth, frame.grid.GetColumns()[0].width);
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("table-grid.png")));
}

// A figure typed after one press into a prefilled number cell replaces it: the fuel sales grid stored
// 351350.00 gallons when the typing ran on behind the old figure.
TEST_F(juxTableSdlTest, AFigureTypedAfterOnePressIntoAPrefilledCellReplacesIt) {
    StockFrame frame;
    AddTestColumn(frame.grid, u"pump", u"Pump", juxTable::KindText);
    AddTestColumn(frame.grid, u"gallons", u"Gallons Sold", juxTable::KindNumber, {.editable = 1});
    for (const char16_t* pump : {u"1", u"2"}) {
        ASSERT_TRUE(frame.grid.AppendRow(0));
        frame.grid.SetValue(u"pump", juxString(pump));
        frame.grid.SetValue(u"gallons", juxString(u"350.00"));
    }
    bool sent = false;
    juxString typed;
    const auto started = std::chrono::steady_clock::now();
    PollUntil poll([&] {
        frame.grid.GetCellValue(1, u"gallons", typed);
        if (typed != juxString(u"351") &&
            std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
            return false;
        }
        frame.Close();
        return true;
    });
    frame.onOpened = [&] {
        frame.Repaint();
        const juxRect& header = frame.grid.GetColumns()[1].headerCellRect;
        const juxRect& line = frame.grid.GetRowRects()[1];
        juxPoint at(header.x + header.width / 2, line.y + line.height / 2);
        frame.ClientToScreen(at);
        sent = Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1", "sleep", "0.6",
                        "type", "--delay", "40", "351"});
        if (!sent || juxGetTimerManager().AddTimer(&poll, 1, 50) != 1) {
            frame.Close();
        }
    };
    ASSERT_EQ(frame.Run(), 1);
    juxGetTimerManager().KillTimers(&poll);

    ASSERT_TRUE(sent) << "xdotool is not installed or failed";
    EXPECT_EQ(typed, juxString(u"351"));
    juxString untouched;
    frame.grid.GetCellValue(0, u"gallons", untouched);
    EXPECT_EQ(untouched, juxString(u"350.00"));
}

} // namespace
