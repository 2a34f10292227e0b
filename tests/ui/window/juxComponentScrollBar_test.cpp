// The built-in scroll bar of a row list in a headless window: when it shows, its geometry, the steps of
// its buttons and track, the thumb drag, the 150 ms auto-repeat on the virtual clock, and what reaches
// the component's own mouse operations.
#include "ui/window/juxComponentScrollBar.h"

#include "tests/ui/window/ComponentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A scrollable list of total rows of which visible fit; with visible 0 it learns how many fit (fits)
// only when it paints.
class RowList : public juxComponent {
  public:
    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return total; }
    int64_t GetFirstVisibleRow() override { return first; }
    int GetVisibleRowCount() override { return visible; }
    void SetFirstVisibleRow(int64_t row) override { first = row; }
    void Paint(juxDrawable*, juxRect rect) override {
        paintRects.push_back(rect);
        if (fits > 0) {
            visible = fits;
        }
    }
    void MousePressed(MouseEvent*) override { ++pressed; }
    void MouseReleased(MouseEvent*) override { ++released; }
    void MouseDoubleClicked(MouseEvent*) override { ++doubleClicked; }
    void MouseMoved(MouseEvent*) override { ++moved; }
    void TimerTick(int timerId) override { ticks.push_back(timerId); }

    int64_t total = 100;
    int64_t first = 0;
    int visible = 10;
    int fits = 0;
    std::vector<juxRect> paintRects;
    int pressed = 0;
    int released = 0;
    int doubleClicked = 0;
    int moved = 0;
    std::vector<int> ticks;
};

// The list at (10, 10, 200, 200): bar (189, 10, 21, 200); buttons 21 high: top 10, page up 31, line up
// 52, line down 147, page down 168, bottom 189; track (189, 73, 21, 74).
class juxComponentScrollBarTest : public ::testing::Test {
  protected:
    static constexpr int kBarX = 199; // a column inside the bar

    juxComponentScrollBarTest() : window(&Platform()) {
        list.SetParent(&window);
        list.SetLocation(10, 10);
        list.SetSize(200, 200);
    }
    platform::HeadlessPlatform& Platform() { return scope.Platform(); }
    platform::WindowId Native() const { return window.GetNativeId(); }
    void Play() { PlayScript(Platform(), &list); }
    const juxComponentScrollBar& Bar() const { return list.GetScrollBar(); }
    // A click of its own, never the second of a double click.
    void ClickAt(int x, int y) {
        Platform().Advance(1000);
        Platform().Click(Native(), x, y);
        Play();
    }

    TimerPlatformScope scope;
    TestWindow window;
    RowList list;
};

TEST_F(juxComponentScrollBarTest, Geometry) {
    list.Repaint();
    ASSERT_EQ(list.paintRects.size(), 1u);
    EXPECT_EQ(list.paintRects[0], juxRect(10, 10, 179, 200));
    EXPECT_EQ(Bar().GetBar(), juxRect(189, 10, 21, 200));
    EXPECT_EQ(Bar().GetTopButton(), juxRect(189, 10, 21, 21));
    EXPECT_EQ(Bar().GetPageUpButton(), juxRect(189, 31, 21, 21));
    EXPECT_EQ(Bar().GetLineUpButton(), juxRect(189, 52, 21, 21));
    EXPECT_EQ(Bar().GetLineDownButton(), juxRect(189, 147, 21, 21));
    EXPECT_EQ(Bar().GetPageDownButton(), juxRect(189, 168, 21, 21));
    EXPECT_EQ(Bar().GetBottomButton(), juxRect(189, 189, 21, 21));
    EXPECT_EQ(Bar().GetTrack(), juxRect(189, 73, 21, 74));

    // The thumb at track y + track height x first / (total - visible), kept above the line-down button.
    const struct {
        int64_t first;
        int thumbY;
    } cases[] = {{0, 73}, {45, 110}, {65, 126}, {89, 127}, {90, 127}};
    for (const auto& c : cases) {
        list.first = c.first;
        list.Repaint();
        EXPECT_EQ(Bar().GetThumb(), juxRect(189, c.thumbY, 21, 20)) << c.first;
    }
    EXPECT_EQ(window.flushed.back(), juxRect(10, 10, 200, 200));
}

TEST_F(juxComponentScrollBarTest, NoBarWhenEveryRowFits) {
    list.total = 10;
    list.Repaint();
    ASSERT_EQ(list.paintRects.size(), 1u);
    EXPECT_EQ(list.paintRects[0], juxRect(10, 10, 200, 200));
    EXPECT_EQ(Bar().GetBar().width, 0);
    EXPECT_EQ(Bar().GetLineUpButton().width, 0);
    ClickAt(205, 60);
    EXPECT_EQ(list.first, 0);
    EXPECT_EQ(list.pressed, 1);
    EXPECT_EQ(list.released, 1);
}

TEST_F(juxComponentScrollBarTest, AComponentThatDoesNotKnowItsRowsPaintsOnceToMeasure) {
    list.visible = 0;
    list.fits = 10;
    list.total = 30;
    list.Repaint();
    ASSERT_EQ(list.paintRects.size(), 2u);
    EXPECT_EQ(list.paintRects[0], juxRect(10, 10, 200, 200));
    EXPECT_EQ(list.paintRects[1], juxRect(10, 10, 179, 200));

    // Still not knowing: the bar shows with no rows at all, and no thumb.
    RowList empty;
    empty.SetParent(&window);
    empty.SetLocation(10, 10);
    empty.SetSize(200, 200);
    empty.total = 0;
    empty.visible = 0;
    empty.Repaint();
    EXPECT_EQ(empty.GetScrollBar().GetBar(), juxRect(189, 10, 21, 200));
    EXPECT_EQ(empty.GetScrollBar().GetThumb().height, 0);
    EXPECT_EQ(empty.GetScrollBar().GetTrack().height, 0);
}

TEST_F(juxComponentScrollBarTest, ANarrowComponentIsAllBar) {
    list.SetSize(15, 200);
    list.Repaint();
    EXPECT_EQ(Bar().GetBar(), juxRect(10, 10, 15, 200));
    EXPECT_EQ(list.paintRects.back().width, 0);
    EXPECT_EQ(Bar().GetTopButton().height, 15);
}

TEST_F(juxComponentScrollBarTest, ButtonsStepOnRelease) {
    list.Repaint();
    const struct {
        int64_t from;
        int y;
        int64_t to;
    } cases[] = {
        {5, 150, 6},   // line down
        {5, 60, 4},    // line up
        {0, 60, 0},    // line up at the top
        {3, 40, 0},    // page up from 3 with 10 visible
        {20, 40, 10},  // page up
        {20, 175, 30}, // page down
        {85, 175, 90}, // page down near the end: the last row is the last visible one
        {90, 150, 90}, // line down at the end
        {50, 15, 0},   // top
        {50, 195, 90}, // bottom
    };
    for (const auto& c : cases) {
        list.first = c.from;
        list.Repaint();
        ClickAt(kBarX, c.y);
        EXPECT_EQ(list.first, c.to) << c.from << " at y " << c.y;
    }
    EXPECT_EQ(list.pressed, 10);
    EXPECT_EQ(list.released, 10);
    EXPECT_EQ(Bar().GetPressedPart(), -1);
}

TEST_F(juxComponentScrollBarTest, TheTrackPagesAtOnceOnThePress) {
    list.first = 20;
    list.Repaint(); // thumb at 73 + 74 * 20 / 90 = 89
    ASSERT_EQ(Bar().GetThumb().y, 89);
    Platform().MouseDown(Native(), kBarX, 140);
    Play();
    EXPECT_EQ(list.first, 30);
    Platform().MouseUp(Native(), kBarX, 140);
    Play();
    EXPECT_EQ(list.first, 30);

    list.Repaint(); // thumb at 97
    ClickAt(kBarX, 80);
    EXPECT_EQ(list.first, 20);
}

TEST_F(juxComponentScrollBarTest, ReleasingAwayFromTheHeldButtonChangesNothing) {
    list.first = 5;
    list.Repaint();
    Platform().MouseDown(Native(), kBarX, 150);
    Platform().MouseUp(Native(), 50, 100);
    Play();
    EXPECT_EQ(list.first, 5);
    EXPECT_EQ(list.pressed, 1);
    EXPECT_EQ(list.released, 0);
    EXPECT_TRUE(g_timerRecords().empty());
}

TEST_F(juxComponentScrollBarTest, HoldingALineButtonRepeatsEvery150Milliseconds) {
    list.Repaint();
    Platform().MouseMove(Native(), kBarX, 150);
    Platform().MouseDown(Native(), kBarX, 150);
    Platform().Advance(149);
    Play();
    EXPECT_EQ(list.first, 0);
    EXPECT_EQ(Bar().GetPressedPart(), juxComponentScrollBar::LineDownPart);
    Platform().Advance(1);
    Platform().Advance(150);
    Play();
    EXPECT_EQ(list.first, 2);
    EXPECT_EQ(list.ticks, std::vector<int>({1020, 1020}));

    // Off the button the ticks go on but move nothing.
    Platform().MouseMove(Native(), 50, 50);
    Platform().Advance(150);
    Platform().MouseMove(Native(), kBarX, 150);
    Platform().MouseUp(Native(), kBarX, 150);
    Play();
    EXPECT_EQ(list.first, 3) << "two ticks and the release";
    EXPECT_EQ(list.ticks.size(), 3u);
    Platform().Advance(600);
    Play();
    EXPECT_EQ(list.first, 3);
    EXPECT_EQ(list.ticks.size(), 3u);

    // The top button repeats too, but its ticks scroll nothing; its release goes to the top.
    list.first = 50;
    list.Repaint();
    Platform().MouseDown(Native(), kBarX, 15);
    Platform().Advance(150);
    Platform().Advance(150);
    Platform().MouseUp(Native(), kBarX, 15);
    Play();
    EXPECT_EQ(list.first, 0);
    EXPECT_EQ(list.ticks.size(), 5u);
}

TEST_F(juxComponentScrollBarTest, DraggingTheThumb) {
    list.Repaint();
    // To the very bottom: exactly the last page.
    Platform().Drag(Native(), kBarX, 80, kBarX, 400);
    Play();
    EXPECT_EQ(list.first, 90);
    EXPECT_EQ(Bar().GetThumbDragPosition(), -1);
    EXPECT_EQ(list.moved, 1) << "only the move to the start is passed on, not the drag's move";

    // Into the middle: thumb y = 110 - 10 + 1 = 101, first = (101 - 73 + 1) * 90 / 54 = 48.
    list.Repaint();
    Platform().Drag(Native(), kBarX, Bar().GetThumb().y + 5, kBarX, 110);
    Play();
    EXPECT_EQ(list.first, 48);

    // Back above the top.
    list.Repaint();
    Platform().Drag(Native(), kBarX, Bar().GetThumb().y + 5, kBarX, -50);
    Play();
    EXPECT_EQ(list.first, 0);

    // Moves without a drag reach the component.
    Platform().MouseMove(Native(), 50, 50);
    Play();
    EXPECT_EQ(list.moved, 4);
}

TEST_F(juxComponentScrollBarTest, AShortTrackHasNoThumbAndItsSpaceDoesNothing) {
    list.SetSize(200, 150); // buttons 21 high, track 97 - 72 - 1 = 24 pixels
    list.first = 20;
    list.Repaint();
    EXPECT_EQ(Bar().GetThumb().height, 0);
    EXPECT_EQ(Bar().GetTrack().height, 0);
    ClickAt(kBarX, 85);
    EXPECT_EQ(list.first, 20);
    EXPECT_EQ(list.pressed, 1);
}

TEST_F(juxComponentScrollBarTest, DoubleClicksInTheBarColumnAreIgnored) {
    list.Repaint();
    Platform().DoubleClick(Native(), kBarX, 110);
    Platform().Advance(1000);
    Platform().DoubleClick(Native(), 189, 120);
    Platform().Advance(1000);
    Platform().DoubleClick(Native(), 100, 100);
    Play();
    EXPECT_EQ(list.doubleClicked, 1);
}

TEST_F(juxComponentScrollBarTest, ADestroyedListGetsNoFurtherTicks) {
    auto doomed = std::make_unique<RowList>();
    doomed->SetParent(&window);
    doomed->SetLocation(10, 10);
    doomed->SetSize(200, 200);
    doomed->Repaint();
    Platform().MouseDown(Native(), kBarX, 150);
    PlayScript(Platform(), doomed.get());
    ASSERT_EQ(g_timerRecords().size(), 1u);
    doomed.reset();
    EXPECT_TRUE(g_timerRecords().empty());
    Platform().Advance(300);
    PlayScript(Platform());
}

} // namespace
