// The table panel's grid: fill and fixed columns, the sharing of left-over pixels, proportional cuts,
// spans and clamped cells, insets, the single-line height rule, the frame's strips, the title's
// translation menu and the passing on of the shown state.
#include "ui/controls/juxTablePanel.h"

#include "tests/ui/window/ComponentFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A child of a given class name (the name decides the single-line height rule).
class NamedComponent : public juxComponent {
  public:
    // The default name is one without the height rule, so such a child fills its cell.
    explicit NamedComponent(const char16_t* className = u"juxLabel") { m_className = juxString(className); }
};

// The sizes are the result of the last Layout, not the widths requested in AddColumn.
std::vector<int> ColumnSizes(const juxTablePanel& panel) {
    std::vector<int> sizes;
    for (const auto& column : panel.GetColumns()) {
        sizes.push_back(column.size);
    }
    return sizes;
}

std::vector<int> ColumnPositions(const juxTablePanel& panel) {
    std::vector<int> positions;
    for (const auto& column : panel.GetColumns()) {
        positions.push_back(column.position);
    }
    return positions;
}

// The insets are left, top, right, bottom: x = 100 + 20, y = 50 + 10, width = 400 - 25, height =
// 300 - 25. A text field would otherwise be held to 30 pixels and a hidden child would get no
// size; the single fill cell overrides both rules.
TEST(juxTablePanelTest, OneFillCellGivesItsOnlyChildTheInnerRectangleWhateverTheChild) {
    for (const bool hidden : {false, true}) {
        juxTablePanel panel;
        panel.AddColumn(juxTablePanel::Fill);
        panel.AddRow(juxTablePanel::Fill);
        panel.SetInsets(20, 10, 5, 15);
        NamedComponent field(u"juxTextField");
        if (hidden) {
            field.SetVisible(0);
        }
        panel.Add(&field, 0, 0, 1, 1, -1);
        panel.Layout(100, 50, 400, 300);
        EXPECT_EQ(field.GetBounds(), juxRect(120, 60, 375, 275)) << "hidden " << hidden;
    }
}

struct ColumnCase {
    const char* name;
    std::vector<int> requested;
    int width;
    std::vector<int> sizes;
};

// In the first case 303 - 2 gaps - 100 leaves 201 for two fill columns: 100 each, and the odd
// pixel to the first. In the second, 400 is asked of 300, so each column loses a quarter. In the
// third, 450 must shrink to 400: 16 off each leaves 402, and the last 2 come off the first column.
// With 2 pixels for three fill columns the share is 0, so the first two get one each.
TEST(juxTablePanelTest, ColumnSizesShareLeftOversAndCutFixedColumnsProportionally) {
    const int fill = juxTablePanel::Fill;
    // Widths include the 1-pixel gaps: available = width - (columns - 1).
    const std::vector<ColumnCase> cases = {
        {"left-over pixel to the first fill column", {100, fill, fill}, 303, {100, 101, 100}},
        {"two fixed columns cut by 25 percent", {200, 200}, 301, {150, 150}},
        {"three columns cut in two passes", {150, 150, 150}, 402, {132, 134, 134}},
        {"share 0, the pixels one by one", {fill, fill, fill}, 4, {1, 1, 0}},
        {"fixed sum equal to the width", {100, fill, 200}, 302, {100, 0, 200}},
        {"fixed columns without fill end short", {50, 60}, 301, {50, 60}},
        {"a negative size is a fill column", {-5, 100}, 301, {200, 100}},
    };
    for (const ColumnCase& c : cases) {
        juxTablePanel panel;
        for (int size : c.requested) {
            panel.AddColumn(size);
        }
        // The rows have no bearing on the widths, but a panel without rows has no grid to lay out.
        panel.AddRow(fill);
        panel.AddRow(10);
        panel.Layout(0, 0, c.width, 100);
        EXPECT_EQ(ColumnSizes(panel), c.sizes) << c.name;
    }
}

TEST(juxTablePanelTest, PositionsFollowSizesAndGapsFromTheInset) {
    juxTablePanel panel;
    panel.AddColumn(100);
    panel.AddColumn(juxTablePanel::Fill);
    panel.AddColumn(juxTablePanel::Fill);
    panel.AddRow(25);
    panel.SetInsets(7, 3, 0, 0);
    panel.Layout(10, 5, 310, 100);
    // The inset leaves 310 - 7 = 303 pixels. The first column starts at 10 + 7 = 17, the second at
    // 17 + 100 + 1 = 118, the third at 118 + 101 + 1 = 220, and the row at 5 + 3 = 8.
    EXPECT_EQ(ColumnSizes(panel), (std::vector<int>{100, 101, 100}));
    EXPECT_EQ(ColumnPositions(panel), (std::vector<int>{17, 118, 220}));
    EXPECT_EQ(panel.GetRows()[0].position, 8);
}

TEST(juxTablePanelTest, SpansCoverTheGapsAndCellsOutsideTheGridAreClampedInPlace) {
    juxTablePanel panel;
    for (int i = 0; i < 3; ++i) {
        panel.AddColumn(100);
        panel.AddRow(25);
    }
    NamedComponent spanning;
    NamedComponent outside;
    NamedComponent tooWide;
    NamedComponent noSpan;
    panel.Add(&spanning, 0, 0, 2, 2, -1);
    panel.Add(&outside, 7, -3, 1, 1, -1);
    panel.Add(&tooWide, 1, 2, 5, 1, -1);
    panel.Add(&noSpan, 2, 1, 0, -1, -1);
    // The size is exactly three columns of 100 or three rows of 25 plus two gaps, so nothing is
    // cut. Layout also writes the clamped cells and spans back into the components, which is why
    // they are read afterwards.
    panel.Layout(0, 0, 302, 77);

    // Two columns and the gap between them make 201, two rows and their gap 51.
    EXPECT_EQ(spanning.GetBounds(), juxRect(0, 0, 201, 51));
    EXPECT_EQ(outside.GetCellColumn(), 2);
    EXPECT_EQ(outside.GetCellRow(), 0);
    EXPECT_EQ(outside.GetBounds(), juxRect(202, 0, 100, 25));
    // A span of 5 from column 1 is shortened to the 2 columns left in the grid, while spans of 0
    // or below are raised to 1.
    EXPECT_EQ(tooWide.GetColumnSpan(), 2);
    EXPECT_EQ(tooWide.GetBounds(), juxRect(101, 52, 201, 25));
    EXPECT_EQ(noSpan.GetColumnSpan(), 1);
    EXPECT_EQ(noSpan.GetRowSpan(), 1);
}

TEST(juxTablePanelTest, SingleLineControlsAreThirtyPixelsHighInTallerCells) {
    juxTablePanel panel;
    panel.AddColumn(100);
    panel.AddColumn(100);
    panel.AddColumn(100);
    panel.AddRow(40);
    panel.AddRow(31);
    // The capitals show that the class name is compared ignoring case.
    NamedComponent field(u"JUXTEXTFIELD");
    NamedComponent label;
    NamedComponent combo(u"juxComboBox");
    panel.Add(&field, 0, 0, 1, 1, -1);
    panel.Add(&label, 1, 0, 1, 1, -1);
    panel.Add(&combo, 2, 1, 1, 1, -1);
    // The second row is 31 high, one pixel over the limit, so the combo box is still cut to 30; it
    // starts at 40 + 1 = 41.
    panel.Layout(0, 0, 302, 72);
    EXPECT_EQ(field.GetBounds(), juxRect(0, 0, 100, 30));
    EXPECT_EQ(label.GetBounds(), juxRect(101, 0, 100, 40));
    EXPECT_EQ(combo.GetBounds(), juxRect(202, 41, 100, 30));
}

TEST(juxTablePanelTest, HiddenChildrenAndPanelsWithoutGridGetNoSize) {
    juxTablePanel panel;
    NamedComponent child;
    panel.Add(&child, 0, 0, 1, 1, -1);
    panel.Layout(10, 20, 300, 200);
    // Without a grid the child is still moved to the panel's corner, but with no width or height.
    EXPECT_EQ(child.GetBounds(), juxRect(10, 20, 0, 0)) << "no columns or rows";

    panel.AddColumn(100);
    panel.AddRow(25);
    NamedComponent hidden;
    hidden.SetVisible(0);
    panel.Add(&hidden, 0, 0, 1, 1, -1);
    panel.Layout(10, 20, 300, 200);
    // A hidden child is skipped entirely and keeps its initial empty bounds, position included.
    // The exception for an only child in a fill cell does not apply to this fixed cell with two
    // children.
    EXPECT_EQ(hidden.GetBounds(), juxRect(0, 0, 0, 0));
    EXPECT_EQ(child.GetBounds(), juxRect(10, 20, 100, 25));

    panel.SetVisible(0);
    panel.Layout(10, 20, 300, 200);
    // Hiding the panel takes away the size the child had from the layout before.
    EXPECT_EQ(child.GetBounds(), juxRect(10, 20, 0, 0)) << "a hidden panel lays nothing out";
}

TEST(juxTablePanelTest, AddingAComponentAgainKeepsItsFirstCell) {
    juxTablePanel panel;
    NamedComponent child;
    // The panel has no columns or rows, yet cell (1, 2) is kept as given, because clamping waits
    // for Layout. The second Add changes neither cell nor span owner, and a null component is
    // ignored.
    panel.Add(&child, 1, 2, 1, 1, -1);
    panel.Add(&child, 0, 0, 3, 3, -1);
    panel.Add(nullptr, 0, 0, 1, 1, -1);
    ASSERT_EQ(panel.GetChildren().size(), 1u);
    EXPECT_EQ(child.GetCellColumn(), 1);
    EXPECT_EQ(child.GetCellRow(), 2);
    EXPECT_EQ(child.GetParent(), &panel);
}

// The children's area of a panel 200 high, by its border and title: the only child of a single fill
// cell shows it.
TEST(juxTablePanelTest, TheFrameAndTitleStripMoveTheChildrensArea) {
    struct Case {
        bool border;
        const char16_t* title;
        juxRect area;
        int stripHeight;
    };
    // With a border, 10 pixels go at each side and 12 at the bottom: 300 - 20 = 280. The top loses
    // the strip plus 12, so 24 + 12 = 36 with a title and 12 + 12 = 24 without; the heights are
    // 188 - 36 = 152 and 188 - 24 = 164. Without a border one pixel is kept free all round.
    const std::vector<Case> cases = {
        {true, u"Customer", juxRect(10, 36, 280, 152), 24},
        {true, u"", juxRect(10, 24, 280, 164), 12},
        {false, u"", juxRect(1, 1, 298, 198), 0},
    };
    for (const Case& c : cases) {
        TestSurface surface(300, 200);
        juxTablePanel panel;
        panel.AddColumn(juxTablePanel::Fill);
        panel.AddRow(juxTablePanel::Fill);
        NamedComponent child;
        panel.Add(&child, 0, 0, 1, 1, -1);
        panel.SetSize(300, 200);
        if (c.border) {
            panel.SetTitledBorder(juxString(c.title));
        }
        panel.Paint(&surface.Surface(), panel.GetBounds());
        EXPECT_EQ(child.GetBounds(), c.area) << "border " << c.border;
        EXPECT_EQ(panel.GetTitleRect().height, c.stripHeight);
    }
}

TEST(juxTablePanelTest, ARightPressOnTheTitleStripOpensTheTranslationMenu) {
    std::vector<juxString> edited;
    juxPaintEnvironment environment;
    environment.editLabelTranslation = [&](juxComponent*, const juxPoint& point, const juxString& label,
                                           int) {
        edited.push_back(label);
        // The menu's point is the event's screen position, while the position within the panel
        // decides whether the strip was hit.
        EXPECT_EQ(point, juxPoint(500, 400));
        return 0;
    };
    juxSetPaintEnvironment(environment);

    TestSurface surface(300, 200);
    juxTablePanel titled;
    titled.SetSize(300, 200);
    titled.SetTitledBorder(juxString(u"Vendors"));
    titled.Paint(&surface.Surface(), titled.GetBounds());
    juxTablePanel untitled;
    untitled.SetSize(300, 200);
    untitled.SetTitledBorder(juxString());
    untitled.Paint(&surface.Surface(), untitled.GetBounds());

    MouseEvent onStrip;
    onStrip.SetPosition(50, 10);
    onStrip.SetScreenPosition(500, 400);
    // The copy keeps the screen position and differs only in y: 60 lies below the 24-pixel strip,
    // 10 inside it.
    MouseEvent below = onStrip;
    below.SetPosition(50, 60);
    titled.RightMousePressed(&below);
    // An empty title still has a strip 12 pixels high and y = 10 falls in it, so it is the missing
    // text that keeps the menu closed.
    untitled.RightMousePressed(&onStrip);
    EXPECT_TRUE(edited.empty());
    titled.RightMousePressed(&onStrip);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], juxString(u"Vendors"));
    // The hook refers to the local vector, so it must not stay installed after the test.
    juxSetPaintEnvironment(juxPaintEnvironment{});
}

TEST(juxTablePanelTest, TheShownStateReachesNestedPanelsAndTheirChildren) {
    juxTablePanel outer;
    juxTablePanel inner;
    NamedComponent direct;
    NamedComponent nested;
    outer.Add(&inner, 0, 0, 1, 1, -1);
    outer.Add(&direct, 0, 0, 1, 1, -1);
    inner.Add(&nested, 0, 0, 1, 1, -1);

    // Hiding passes down a separate shown-by-parent state through the inner panel, while a child's
    // own visible flag stays 1. Because the two are kept apart, showing the outer panel again
    // brings back the children without having to remember which were visible.
    outer.SetVisible(0);
    EXPECT_EQ(outer.IsVisible(), 0);
    EXPECT_EQ(inner.IsShownByParent(), 0);
    EXPECT_EQ(direct.IsShownByParent(), 0);
    EXPECT_EQ(nested.IsShownByParent(), 0);
    EXPECT_EQ(nested.IsVisible(), 1);

    outer.SetVisible(1);
    EXPECT_TRUE(nested.IsShowing());
    EXPECT_TRUE(direct.IsShowing());
}

} // namespace
