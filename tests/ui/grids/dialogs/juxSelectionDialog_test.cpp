// The selection dialog on the headless backend: where it opens against the screen's edges, the entries
// in the order added, the keys that stay with the list, and what Choose answers for each way out.
#include "ui/grids/dialogs/juxSelectionDialog.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// A frame with one control (the anchor) in the cell after the given column and row sizes.
struct AnchorFrame {
    AnchorFrame(int left, int top) {
        // The sizes are captured by value since the frame builds its content after this
        // constructor has returned. The lambda also keeps this, so an AnchorFrame must stay where
        // it was created.
        frame.onBuild = [this, left, top] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(left);
            pane->AddColumn(150);
            pane->AddRow(top);
            pane->AddRow(30);
            pane->Add(&anchor, 1, 1, 1, 1, -1);
        };
    }
    TestFrame frame;
    RecordingControl anchor;
};

// anchor is in the coordinates of its parent, while corner, once converted, and window are in
// screen coordinates.
struct Placement {
    juxRect anchor;
    juxPoint corner;
    platform::Rect window;
};

TEST(juxSelectionDialogTest, TheListOpensUnderTheAnchorAndTurnsAtTheScreensEdges) {
    struct Case {
        const char* name;
        int left;
        int top;
        bool alignsRight;
        bool opensAbove;
    };
    // The list is 400 by 400 on a 1280 by 1024 screen. From 1000 it would reach 1400 across, and
    // below an anchor at 850 that is 30 high it would reach about 1280 down, so each has to turn;
    // from 100 both fit.
    const std::vector<Case> cases = {
        {"room on both sides", 100, 100, false, false},
        {"near the right edge", 1000, 100, true, false},
        {"near the bottom", 100, 850, false, true},
        {"near both", 1000, 850, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope({1280, 1024});
        auto& p = scope.Platform();
        AnchorFrame host(c.left, c.top);
        Placement seen;
        juxSelectionDialog dialog(&host.anchor);
        dialog.AddItem(juxString(u"State"));
        dialog.SetTitle(juxString(u"Fuel Tax List"));
        p.Then([&] {
            seen.anchor = host.anchor.GetBounds();
            // The left end of the anchor's last pixel row: an anchor at y 100 with height 30 gives
            // 129. ClientToScreen then converts the point in place.
            seen.corner = juxPoint(seen.anchor.x, seen.anchor.y + seen.anchor.height - 1);
            host.frame.ClientToScreen(seen.corner);
            juxString chosen;
            dialog.Choose(&host.frame, juxString(), chosen);
        });
        // Choose does not return until the dialog is left, so this second step runs inside that
        // call and is what ends it.
        p.Then([&] {
            auto* open = FindOpenDialog<juxSelectionDialog>(p);
            ASSERT_NE(open, nullptr);
            seen.window = scope.Info(open->GetHandle()).bounds;
            EXPECT_EQ(open->GetList().GetTitle(), juxString(u"Fuel Tax List"));
            LeaveDialog(p, *open, DialogExit::Cancel);
        });
        // Asked for before Run so that the frame closes, and Run returns, once the dialog is gone.
        p.RequestClose(host.frame.GetHandle());
        ASSERT_EQ(host.frame.Run(), 1);
        // Turned, the right edges line up: a corner at x 1000 and an anchor 150 wide give 1000 +
        // 150 - 400 = 750, and the list ends at 1150 like the anchor.
        const int expectedX = c.alignsRight ? seen.corner.x + seen.anchor.width - 400 : seen.corner.x;
        // Turned, the list ends just over the anchor: a corner at y 879 and a height of 30 give
        // 879 - 30 - 400 = 449, so its lower edge is 849 against the anchor's top at 850.
        const int expectedY = c.opensAbove ? seen.corner.y - seen.anchor.height - 400 : seen.corner.y;
        EXPECT_EQ(seen.window.x, expectedX);
        EXPECT_EQ(seen.window.y, expectedY);
        // The window layer reports the client area: the outer size less the nominal frame.
        EXPECT_EQ(seen.window.width + Win32Window::kNominalFrameWidth, 400);
        EXPECT_EQ(seen.window.height + Win32Window::kNominalFrameHeight, 400);
    }
}

TEST(juxSelectionDialogTest, ChooseAnswersTheCurrentEntryOnlyWhenAccepted) {
    struct Case {
        const char* name;
        std::vector<const char16_t*> entries;
        std::function<void(P&, juxSelectionDialog&)> act;
        int result;
        const char16_t* chosen;
    };
    auto leave = [](DialogExit exit) {
        return [exit](P& p, juxSelectionDialog& dialog) { LeaveDialog(p, dialog, exit); };
    };
    // "B" comes before "A" so that a sorted list would fail, both in the rows shown and in the
    // entry that OK answers.
    const std::vector<Case> cases = {
        {"OK on the first entry", {u"B", u"A"}, leave(DialogExit::Ok), 1, u"B"},
        {"Down, then OK",
         {u"B", u"A"},
         [](P& p, juxSelectionDialog& dialog) {
             p.Key(vk::Down);
             p.Then([&p, &dialog] { LeaveDialog(p, dialog, DialogExit::Ok); });
         },
         1,
         u"A"},
        {"Cancel", {u"B", u"A"}, leave(DialogExit::Cancel), 0, u"unchanged"},
        {"close box", {u"B", u"A"}, leave(DialogExit::CloseBox), 0, u"unchanged"},
        {"Enter and Escape stay with the list",
         {u"B", u"A"},
         [](P& p, juxSelectionDialog& dialog) {
             p.Key(vk::Return);
             p.Key(vk::Escape);
             // Had either key closed the dialog, it would no longer be found here; only the close
             // box afterwards may end it.
             p.Then([&p, &dialog] {
                 ASSERT_EQ(FindOpenDialog<juxSelectionDialog>(p), &dialog);
                 LeaveDialog(p, dialog, DialogExit::CloseBox);
             });
         },
         0,
         u"unchanged"},
        {"OK with no entry", {}, leave(DialogExit::Ok), 0, u"unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        AnchorFrame host(100, 100);
        // No case expects -1, so a Choose that never ran cannot pass for a cancelled one.
        int result = -1;
        // Cases that answer 0 expect this text back, which shows that Choose writes the entry only
        // on acceptance.
        juxString chosen(u"unchanged");
        std::vector<juxString> shown;
        juxSelectionDialog dialog(&host.anchor);
        for (const char16_t* entry : c.entries) {
            EXPECT_EQ(dialog.AddItem(juxString(entry)), 1);
        }
        p.Then([&] {
            // The text passed as second argument must turn up neither in the result nor among the
            // rows.
            result = dialog.Choose(&host.frame, juxString(u"not used"), chosen);
            EXPECT_EQ(FindOpenDialog<juxSelectionDialog>(p), nullptr);
        });
        // Runs while Choose is waiting; the rows are copied before act, which may close the
        // dialog.
        p.Then([&] {
            juxListBox& list = dialog.GetList();
            for (int i = 0; i < list.GetItemCount(); ++i) {
                juxString text;
                juxString value;
                list.GetItem(i, text, value);
                shown.push_back(text);
            }
            c.act(p, dialog);
        });
        p.RequestClose(host.frame.GetHandle());
        ASSERT_EQ(host.frame.Run(), 1);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(chosen, juxString(c.chosen));
        // With no entries both vectors are empty, so that case also checks that the list shows no
        // row of its own.
        std::vector<juxString> expected;
        for (const char16_t* entry : c.entries) {
            expected.emplace_back(entry);
        }
        EXPECT_EQ(shown, expected) << "in the order added";
    }
}

} // namespace
