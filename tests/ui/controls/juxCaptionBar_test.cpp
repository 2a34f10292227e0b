// The caption bar's boxes as its paint places them, and the presses it reports.
#include "ui/controls/juxCaptionBar.h"

#include "tests/ui/window/ComponentFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/MouseEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Paints a caption bar on an off-screen surface, then checks where its boxes stand and which
// listener call a press makes. The listener appends one mark per call to a single string, so one
// comparison covers the kind, number and order of the reports. Paint has to come before the
// presses, because the boxes get their places there.
class RecordingListener : public juxCaptionBarListener {
  public:
    void MinimizeBoxPressed() override { pressed += "-"; }
    void MaximizeBoxPressed() override { pressed += "square"; }
    void CloseBoxPressed() override { pressed += "X"; }
    std::string pressed;
};

void Press(juxCaptionBar& bar, int x, int y) {
    MouseEvent event;
    event.SetPosition(x, y);
    bar.MousePressed(&event);
}

TEST(juxCaptionBarTest, BoxesStandRightToLeftWithoutGapsForHiddenOnes) {
    TestSurface surface(400, 40);
    juxCaptionBar bar;
    bar.SetSize(300, 24);
    bar.showCloseBox = 1;
    bar.showMaximizeBox = 1;
    bar.showMinimizeBox = 1;
    bar.Paint(&surface.Surface(), bar.GetBounds());
    // The places are 25 pixels apart (269, 244, 219), and the rightmost box ends 10 pixels short
    // of the bar's width of 300.
    EXPECT_EQ(bar.GetCloseBox(), juxRect(269, 3, 21, 18));
    EXPECT_EQ(bar.GetMaximizeBox(), juxRect(244, 3, 21, 18));
    EXPECT_EQ(bar.GetMinimizeBox(), juxRect(219, 3, 21, 18));

    bar.showCloseBox = 0;
    bar.SetSize(300, 10);
    bar.Paint(&surface.Surface(), bar.GetBounds());
    EXPECT_EQ(bar.GetCloseBox(), juxRect());
    EXPECT_EQ(bar.GetMaximizeBox(), juxRect(269, 2, 21, 6)) << "takes the rightmost place";
}

TEST(juxCaptionBarTest, ANarrowBarShrinksItsBoxesAndNeverPlacesThemLeftOfIt) {
    TestSurface surface(100, 40);
    juxCaptionBar bar;
    bar.SetLocation(5, 0);
    bar.SetSize(40, 24);
    bar.showCloseBox = 1;
    bar.showMaximizeBox = 1;
    bar.showMinimizeBox = 1;
    bar.Paint(&surface.Surface(), bar.GetBounds());
    EXPECT_EQ(bar.GetCloseBox(), juxRect(14, 3, 21, 18));
    // A full box would start at 14 - 25 = -11 and end before x 10. Its left edge is held at the
    // bar's x 5, its right end stays, and so 5 pixels of width remain.
    EXPECT_EQ(bar.GetMaximizeBox(), juxRect(5, 3, 5, 18));
    EXPECT_EQ(bar.GetMinimizeBox().x, 5);
    EXPECT_EQ(bar.GetMinimizeBox().width, 0);
    RecordingListener listener;
    bar.listener = &listener;
    Press(bar, 5, 10);
    EXPECT_EQ(listener.pressed, "square") << "a box of width 0 cannot be hit";
}

TEST(juxCaptionBarTest, PressesReachTheListenerOnlyOnShownBoxes) {
    TestSurface surface(400, 40);
    juxCaptionBar bar;
    bar.SetSize(300, 24);
    bar.showCloseBox = 1;
    bar.showMinimizeBox = 1;
    RecordingListener listener;
    Press(bar, 279, 10);
    bar.listener = &listener;
    Press(bar, 279, 10);
    EXPECT_EQ(listener.pressed, "") << "nothing before the first paint";
    bar.Paint(&surface.Surface(), bar.GetBounds());
    Press(bar, 279, 10);
    // With the maximize box hidden, the minimize box stands second from the right, from x 244, so
    // 250 hits it, while 100 hits no box.
    Press(bar, 250, 10);
    Press(bar, 100, 10);
    MouseEvent twice;
    twice.SetPosition(279, 10);
    bar.MouseDoubleClicked(&twice);
    EXPECT_EQ(listener.pressed, "X-X");

    bar.SetVisible(0);
    bar.Paint(&surface.Surface(), bar.GetBounds());
    Press(bar, 279, 10);
    EXPECT_EQ(listener.pressed, "X-X") << "a bar not showing draws no box";
}

} // namespace
