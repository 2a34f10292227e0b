// The saved day's fuel sales typed over and pasted into as a user does, on a real X server through the
// SDL backend over the station day on SQLite: a Dollars Sold cell pressed with the real pointer (xdotool)
// and a figure of three decimals typed, the cell menu's Paste chosen with the pointer on two other cells
// (letters, then a figure followed by a typed digit), Save clicked. What is stored is what the grid
// shows: two decimals at most, nothing pasted that is not a figure. Skipped only when Xvfb cannot start.
#include "station/daily/App_FuelSalesDialog.h"

#include "core/juxApplication.h"
#include "core/juxClipboard.h"
#include "tests/station/StationDayFixture.h"
#include "tests/station/daily/DialogSteps.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"
#include "ui/window/juxMenuTracker.h"
#include "ui/window/juxPopupMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class FuelSalesSdlTest : public SdlDialogTest, public StationDay {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(juxDatabase::TypeSqlite, why, serverMissing)) << why;
        m_opened = true;
        g_theApp().SetCurrentUser(u"12", u"Jane Roe");
        g_theApp().SetOnScreenKeyboard(0);
    }
    void TearDown() override {
        if (m_opened) {
            g_theApp().SetOnScreenKeyboard(1);
            g_theApp().SetCurrentUser(juxString(), juxString());
            Close();
        }
        SdlDialogTest::TearDown();
    }

    bool m_opened = false;
};

// The cell menu of a grid whose sorting is on: its last entry is Paste.
const std::vector<juxMenuEntry>& CellMenuEntries() {
    static const std::vector<juxMenuEntry> entries = [] {
        juxPopupMenu menu;
        menu.AddItem(juxString(u"Search"), 1, 1);
        menu.AddSeparator();
        menu.AddItem(juxString(u"Show full cell value"), 2, 1);
        menu.AddSeparator();
        menu.AddItem(juxString(u"Copy"), 3, 1);
        menu.AddItem(juxString(u"Paste"), 4, 1);
        return juxGetMenuEntries(menu.GetHandle());
    }();
    return entries;
}

std::vector<std::string> MoveTo(const juxPoint& at) {
    return {"mousemove", std::to_string(at.x), std::to_string(at.y)};
}

TEST_F(FuelSalesSdlTest, ACellStoresTwoDecimalsAtMostTypedOrPastedAndTheKeyAfterAPasteGoesOnFromIt) {
    const juxString regularDollars(u"regularDollarsSold");
    const juxString superDollars(u"superDollarsSold");
    ScreenFrame frame(u"Station", u"Fuel Sales");
    App_FuelSalesDialog dialog{juxString(kStationDay)};
    juxTable& grid = dialog.GetGrid();
    int sent = 0;
    std::vector<std::string> shown;
    const auto giveUp = [&] {
        if (auto* box = Active<juxMessageBoxDialog>()) {
            box->Close();
        }
        dialog.Close();
    };
    // The screen point of the middle of a cell.
    const auto cellPoint = [&](int64_t row, const juxString& key) {
        const juxRect cell = GridCellRect(grid, row, key);
        juxPoint at(cell.x + cell.width / 2, cell.y + cell.height / 2);
        dialog.ClientToScreen(at);
        return at;
    };
    // A right press in the cell; then, once its menu is up, a click on Paste and what follows it. The
    // popup opens only once the loop has handled the right press, so xdotool runs beside the loop.
    const auto pasteInto = [&](int64_t row, const juxString& key, const juxString& text,
                               const std::vector<std::string>& after) {
        CopyTextToClipboard(text);
        dialog.Repaint();
        const juxPoint at = cellPoint(row, key);
        const juxRect paste = juxMenuTracker::EntryRect(CellMenuEntries(), 5, juxMenuTracker::kMinimumWidth);
        const juxPoint entry(at.x + paste.x + 20, at.y + paste.y + paste.height / 2);
        std::vector<std::string> commands = {"xdotool"};
        for (const std::vector<std::string>& part : {MoveTo(at),
                                                     {"click", "3", "sleep", "0.8"},
                                                     MoveTo(entry),
                                                     {"click", "1", "sleep", "0.6"},
                                                     after}) {
            commands.insert(commands.end(), part.begin(), part.end());
        }
        std::unique_ptr<juxtest::Child> child = juxtest::Child::Spawn(commands, false, false);
        sent += child ? 1 : 0;
        return child;
    };
    std::unique_ptr<juxtest::Child> user;
    const auto done = [&] { return !user || user->HasExited(); };
    // Save closes the screen; a box refusing an entry would stay over it.
    WhenReady closeFrame([&] { return dialog.IsEnded() != 0; }, [] {}, giveUp);
    // Each step waits for the one before to have arrived whole: its last key, Tab, made the next cell
    // current.
    const auto arrived = [&](int64_t row, const char16_t* key) {
        return done() && grid.GetCurrentRowIndex() == row && grid.GetCurrentColumn() == grid.FindColumn(key);
    };
    // The last step ends with a typed digit: a few ticks after xdotool sent it, it has been handled.
    int ticksSinceSent = 0;
    WhenReady save(
        [&] {
            ticksSinceSent = done() ? ticksSinceSent + 1 : 0;
            return ticksSinceSent > 5;
        },
        [&] {
            for (const auto& [row, key] : std::vector<std::pair<int64_t, juxString>>{
                     {0, regularDollars}, {1, regularDollars}, {1, superDollars}}) {
                juxString value;
                grid.GetCellValue(row, key, value);
                shown.push_back(value.ToUtf8());
            }
            dialog.Repaint();
            sent += XdotoolClick(dialog, *FindByCaption(dialog, u"Save")) ? 1 : 0;
            juxGetTimerManager().AddTimer(&closeFrame, 4, 100);
        },
        giveUp);
    WhenReady pasteFigure([&] { return arrived(1, u"plusGallonsSold"); },
                          [&] {
                              user = pasteInto(1, superDollars, u"12.5", {"type", "0"});
                              juxGetTimerManager().AddTimer(&save, 3, 100);
                          },
                          giveUp);
    WhenReady pasteLetters([&] { return arrived(0, u"plusGallonsSold"); },
                           [&] {
                               user = pasteInto(1, regularDollars, u"abc", {"key", "Tab"});
                               juxGetTimerManager().AddTimer(&pasteFigure, 2, 100);
                           },
                           giveUp);
    WhenReady typeFigure(
        [&] { return Active<App_FuelSalesDialog>() == &dialog && !grid.GetRowRects().empty(); },
        [&] {
            dialog.Repaint();
            std::vector<std::string> commands = MoveTo(cellPoint(0, regularDollars));
            // "type" takes every argument after it as text: Tab, which shows the typing has arrived, is
            // a command of its own.
            for (const char* word : {"click", "1", "sleep", "0.6", "type", "--delay", "40", "1128.695"}) {
                commands.push_back(word);
            }
            const bool typed = Xdotool(commands);
            sent += typed && Xdotool({"key", "Tab"}) ? 1 : 0;
            juxGetTimerManager().AddTimer(&pasteLetters, 1, 100);
        },
        giveUp);
    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&typeFigure, 0, 100);
        dialog.Show(&frame);
        juxGetTimerManager().KillTimers(&closeFrame);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(sent, 4) << "xdotool is not installed or failed";
    EXPECT_EQ(shown, (std::vector<std::string>{"1128.69", "876.40", "12.50"}))
        << "the third decimal refused, letters not pasted, the digit after the paste after the figure";
    EXPECT_EQ(Rows(u"fuel_sales", {u"pumpnumber", u"regulardollarssold", u"superdollarssold"}),
              (std::vector<std::string>{"1|1128.69|", "2|876.40|12.50"}));
}

} // namespace
