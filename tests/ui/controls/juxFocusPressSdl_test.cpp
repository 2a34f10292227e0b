// The first press into a time, a figure and a date, tried as a user would on a real X server through the
// SDL backend: each entry is pressed once with the real pointer (xdotool, through the server) where a
// user happens to press, away from its first place, and the whole value is typed at once. The typed
// value replaces what the entry held, from its first place. Skipped only when Xvfb cannot start.
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

class EntriesFrame : public OpenedFrame {
  public:
    EntriesFrame() { SetTitle(juxString(u"Entries")); }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(200);
        for (int i = 0; i < 4; ++i) {
            pane->AddRow(24);
        }
        pane->Add(&first, 0, 0, 1, 1, -1);
        pane->Add(&punchOut, 0, 1, 1, 1, -1);
        pane->Add(&amount, 0, 2, 1, 1, -1);
        pane->Add(&birthDate, 0, 3, 1, 1, -1);
    }
    juxTextField first;
    juxMaskedField punchOut;
    juxTextField amount;
    juxDateTimeField birthDate;
};

using FocusPressSdlTest = SdlScreenTest;

TEST_F(FocusPressSdlTest, OnePressAnywhereThenTheWholeValueTypedReplacesWhatTheEntryHeld) {
    EntriesFrame frame;
    frame.punchOut.SetMask(juxString(u"##:##"));
    frame.punchOut.SetValue(juxString(u"1800"));
    frame.amount.SetFocusPress(juxFocusPress::SelectsAll);
    frame.amount.SetText(juxString(u"10000"));
    frame.birthDate.SetDate(juxString());

    bool sent = false;
    const auto started = std::chrono::steady_clock::now();
    PollUntil poll([&] {
        const bool arrived = frame.birthDate.GetText() == juxString(u"03/15/1985");
        if (!arrived && std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
            return false;
        }
        frame.Close();
        return true;
    });
    frame.onOpened = [&] {
        frame.Repaint();
        // Where a user presses: about 20 pixels into the time, in the middle of the figure, at the right
        // end of the date.
        const auto pressAndType = [&](juxComponent& entry, int x, const char* typed) {
            juxPoint at(entry.GetX() + x, entry.GetY() + entry.GetHeight() / 2);
            frame.ClientToScreen(at);
            return Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1", "sleep",
                            "0.6", "type", "--delay", "40", typed});
        };
        sent = pressAndType(frame.punchOut, 20, "1745") &&
               pressAndType(frame.amount, frame.amount.GetWidth() / 2, "12000") &&
               pressAndType(frame.birthDate, frame.birthDate.GetWidth() - 4, "03151985");
        if (!sent || juxGetTimerManager().AddTimer(&poll, 1, 50) != 1) {
            frame.Close();
        }
    };
    ASSERT_EQ(frame.Run(), 1);
    juxGetTimerManager().KillTimers(&poll);

    ASSERT_TRUE(sent) << "xdotool is not installed or failed";
    EXPECT_EQ(frame.punchOut.GetText(), juxString(u"17:45"));
    EXPECT_EQ(frame.punchOut.GetValue(), juxString(u"1745"));
    EXPECT_EQ(frame.amount.GetText(), juxString(u"12000"));
    EXPECT_EQ(frame.birthDate.GetText(), juxString(u"03/15/1985"));
    EXPECT_EQ(frame.birthDate.GetDate(), juxString(u"19850315"));
}

} // namespace
