// The tabbed pane in a frame on the headless backend: a tab without a page, the first page shown, a
// click on a tab showing its page (the others take no input) and reaching the pane's handler, tabs
// selected by name in any letter case or by an unknown name, the shown state passed down by its class
// name, the pages' validation and the index source.
#include "ui/controls/juxTabbedPane.h"

#include "tests/ui/controls/ControlInFrame.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct RecordingSelections : juxSelectionHandler {
    void HandleSelection(SelectionEvent* event) override { events.push_back(*event); }
    std::vector<SelectionEvent> events;
};

// A page holding one control in its top-left 100 x 30 cell; it refuses validation on request.
struct Page : juxTablePanel {
    Page() {
        AddColumn(100);
        AddRow(30);
        Add(&control, 0, 0, 1, 1, -1);
    }
    int Validate() override { return refuses ? 0 : 1; }
    RecordingControl control;
    bool refuses = false;
};

// The pane, 400 x 200 at (1, 1) of a frame, with three pages and tab ids 1, 2, 3.
struct PaneScene {
    using P = platform::HeadlessPlatform;

    PaneScene() : scene(400, 200) {
        scene.control.SetSelectionHandler(&selections);
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(
                Pane().AddTab(juxString(kNames[i]), static_cast<int32_t>(i) + 1, &pages[i], 0, juxString()),
                static_cast<int>(i));
        }
        scene.PaintInPlace();
    }
    juxTabbedPane& Pane() { return scene.control; }
    P& Platform() { return scene.Platform(); }
    void ClickTab(int index) {
        const juxPoint at = Middle(Pane().GetTabBar().GetTabs()[static_cast<size_t>(index)].bounds);
        Platform().Click(scene.Frame(), at.x, at.y);
    }
    // A click where every page has its control.
    void ClickControls() {
        const juxPoint at = Middle(pages[0].control.GetBounds());
        Platform().Click(scene.Frame(), at.x, at.y);
    }
    // Which pages show; a page's control is reachable (for the mouse and Tab) exactly when its page shows.
    std::vector<bool> Showing() {
        std::vector<juxComponent*> reachable;
        scene.frame.GetContentPane()->GetShowingChildren(reachable);
        std::vector<bool> showing;
        for (Page& page : pages) {
            showing.push_back(page.IsShowing() != 0);
            const bool controlReachable =
                std::find(reachable.begin(), reachable.end(), &page.control) != reachable.end();
            EXPECT_EQ(controlReachable, showing.back()) << "the controls show with their page";
        }
        return showing;
    }

    static constexpr const char16_t* kNames[3] = {u"Personal", u"Addresses", u"Other Information"};
    ControlInFrame<juxTabbedPane> scene;
    std::array<Page, 3> pages;
    RecordingSelections selections;
};

TEST(juxTabbedPaneTest, ATabWithoutAPageIsNotAdded) {
    juxTabbedPane pane;
    EXPECT_EQ(pane.GetClassName(), juxString(u"juxTabbedPane"));
    EXPECT_EQ(pane.IsTabbedPane(), 1);
    EXPECT_EQ(pane.AddTab(juxString(u"Personal"), 1, nullptr, 0, juxString()), -1);
    EXPECT_TRUE(pane.GetTabBar().GetTabs().empty());
    EXPECT_TRUE(pane.GetPages().GetCards().empty());
    EXPECT_TRUE(pane.GetTabName(0).IsEmpty());
    EXPECT_EQ(pane.GetColumns().size(), 1u);
    ASSERT_EQ(pane.GetRows().size(), 3u);
    EXPECT_EQ(pane.GetRows()[0].requestedSize, 26);
    EXPECT_EQ(pane.GetRows()[1].requestedSize, 2);
    EXPECT_EQ(pane.GetRows()[2].requestedSize, juxTablePanel::Fill);
}

TEST(juxTabbedPaneTest, AClickedTabShowsItsPageAloneAndReachesThePanesHandler) {
    PaneScene s;
    std::vector<bool> atStart;
    std::vector<bool> afterClick;
    s.Platform().Then([&] { atStart = s.Showing(); });
    s.ClickTab(1);
    s.Platform().Then([&] { afterClick = s.Showing(); });
    s.ClickControls();
    s.scene.Run();
    EXPECT_EQ(atStart, (std::vector<bool>{true, false, false})) << "the first page added shows";
    EXPECT_EQ(afterClick, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(s.pages[0].control.presses, 0) << "a hidden page takes no input";
    EXPECT_EQ(s.pages[1].control.presses, 1);
    EXPECT_EQ(s.pages[2].control.presses, 0);
    ASSERT_EQ(s.selections.events.size(), 1u);
    EXPECT_EQ(s.selections.events[0].GetId(), 2) << "the tab's tab id";
    EXPECT_EQ(s.selections.events[0].GetNewText(), juxString(u"Addresses"));
    EXPECT_EQ(s.selections.events[0].GetSourceId(), s.Pane().GetTabBar().GetId())
        << "the bar's event passed on";
    EXPECT_EQ(s.Pane().GetTabName(1), juxString(u"Addresses"));
}

TEST(juxTabbedPaneTest, TabsAreSelectedByNameIgnoringCaseAndAnUnknownNameKeepsTheSelection) {
    PaneScene s;
    std::vector<bool> afterName;
    std::vector<bool> afterUnknown;
    std::vector<bool> afterShowingAgain;
    s.Platform().Then([&] {
        s.Pane().SelectTab(juxString(u"OTHER information"));
        afterName = s.Showing();
        // Another card shown behind the bar's back comes back to the selected tab's page.
        s.Pane().GetPages().ShowCard(juxString(u"Personal"), 1);
        s.Pane().SelectTab(juxString(u"Payroll"));
        afterUnknown = s.Showing();
        s.Pane().SetVisible(0);
        s.Pane().SetVisible(1);
        afterShowingAgain = s.Showing();
    });
    s.scene.Run();
    EXPECT_EQ(afterName, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(afterUnknown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(afterShowingAgain, (std::vector<bool>{false, false, true}))
        << "hiding and showing keeps the page";
    EXPECT_EQ(s.Pane().GetTabBar().GetSelectedName(), juxString(u"Other Information"));
    ASSERT_EQ(s.selections.events.size(), 1u) << "the unknown name fired nothing";
    EXPECT_EQ(s.selections.events[0].GetId(), 3);
}

TEST(juxTabbedPaneTest, ThePaneValidatesByAskingItsPages) {
    PaneScene s;
    EXPECT_EQ(s.Pane().Validate(), 1);
    s.pages[2].refuses = true;
    EXPECT_EQ(s.Pane().Validate(), 0) << "a hidden page refusing counts";
}

struct FixedIndex : juxTabbedPaneListener {
    int GetTabIndexToSelect() override { return index; }
    int index = 0;
};

TEST(juxTabbedPaneTest, TheIndexSourceChoosesTheTabToSelect) {
    PaneScene s;
    EXPECT_EQ(s.Pane().GetTabIndexToSelect(), -1) << "without a source";
    FixedIndex source;
    s.Pane().SetIndexSource(&source);
    source.index = 2;
    EXPECT_EQ(s.Pane().GetTabIndexToSelect(), 2);
    EXPECT_EQ(s.Pane().GetTabBar().GetSelectedIndex(), 2);
    source.index = -4;
    EXPECT_EQ(s.Pane().GetTabIndexToSelect(), -1);
    EXPECT_EQ(s.Pane().GetTabBar().GetSelectedIndex(), 2);
    ASSERT_EQ(s.selections.events.size(), 1u);
    EXPECT_EQ(s.selections.events[0].GetId(), 3);
}

} // namespace
