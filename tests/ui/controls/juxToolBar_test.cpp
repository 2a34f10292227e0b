// The tool bar's layout as its paint places the entries (widths, the entries that do not fit, the main
// window's bar), and the real window procedure driving it on the headless backend: clicks, releases
// elsewhere, double clicks, the drop-down menu chosen from and dismissed, the right-click translation
// menu.
#include "ui/controls/juxToolBar.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/ComponentFixture.h"
#include "tests/ui/window/MenuFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

// Keeps a copy of every event and not the pointer, so the tests can read the events after the
// call, and even the whole loop, has ended.
struct RecordingHandler : juxActionHandler {
    void HandleAction(ActionEvent* event) override { events.push_back(*event); }
    std::vector<ActionEvent> events;
};

// The width of a caption in the bar's font.
int CaptionWidth(const char16_t* caption) {
    // The surface is only measured on, so its size does not matter. The font must be the one the
    // bar draws captions with, or the expected widths would not match the layout.
    TestSurface surface(10, 10);
    surface.Surface().SetFont(juxString(u"Arial"), 8, 1, 0, 0);
    return surface.Surface().GetTextWidth(juxString(caption));
}

// Painting is what places the entries, so bounds, picture and caption places and the last visible
// index may be read only after this call. The surface is dropped again, as only the layout counts.
void PaintBar(juxToolBar& bar, int width, int height = 60) {
    TestSurface surface(width, height);
    bar.SetSize(width, height);
    bar.Paint(&surface.Surface(), bar.GetBounds());
}

// A button showing its caption is as wide as the caption plus 30, but at least 48 and at most 150
// pixels. The assertions first make sure that the measured font puts the three captions below,
// inside and above this range.
TEST(juxToolBarTest, ButtonWidthsFollowTheCaptionWithinTheirRange) {
    const char16_t* longCaption = u"Administration of the Whole Station";
    const char16_t* middleCaption = u"Logout";
    ASSERT_GT(CaptionWidth(longCaption), 120);
    ASSERT_LT(CaptionWidth(u"OK") + 30, 48);
    ASSERT_GT(CaptionWidth(middleCaption) + 30, 48);
    ASSERT_LT(CaptionWidth(middleCaption) + 30, 150);

    juxToolBar bar;
    bar.AddButton(juxString(longCaption), 1, juxString(), 1, 0);
    bar.AddButton(juxString(u"OK"), 2, juxString(), 1, 0);
    bar.AddButton(juxString(), 3, juxString(), 1, 0);
    bar.AddButton(juxString(middleCaption), 4, juxString(), 1, 0);
    // The same long caption as on the first button, but with the caption not shown. The button
    // falls back to 48 pixels instead of 150.
    bar.AddButton(juxString(longCaption), 5, juxString(), 0, 0);
    PaintBar(bar, 1000);
    const auto& entries = bar.GetEntries();
    ASSERT_EQ(bar.GetLastVisible(), 4);
    EXPECT_EQ(entries[0].bounds, juxRect(10, 4, 150, 51));
    EXPECT_EQ(entries[1].bounds.width, 48) << "a short caption";
    EXPECT_EQ(entries[2].bounds.width, 48) << "an empty caption";
    EXPECT_EQ(entries[3].bounds.width, CaptionWidth(middleCaption) + 30);
    EXPECT_EQ(entries[4].bounds.width, 48) << "a caption not shown does not count";
    // The first button covers 150 pixels from x 10, so 160 would be the next free one; the gap of
    // 2 moves the second button to 162.
    EXPECT_EQ(entries[1].bounds.x, 162) << "2 pixels between neighbours";
    // Without a picture the picture's place reaches down to the caption's line.
    EXPECT_EQ(entries[0].imageRect.width, 32);
    // The 32-pixel picture place is centred in the button: (150 - 32) / 2 is 59, which puts it at
    // x 69. The caption, in contrast, gets the button's full width.
    EXPECT_EQ(entries[0].imageRect.x, 10 + (150 - 32) / 2);
    EXPECT_EQ(entries[0].captionRect.x, 10);
    EXPECT_EQ(entries[0].captionRect.width, 150);
    EXPECT_EQ(entries[0].captionRect.y, entries[0].imageRect.GetBottom());
    EXPECT_EQ(entries[0].captionRect.GetBottom(), entries[0].bounds.GetBottom());
}

TEST(juxToolBarTest, AnEntryPassingTheRightMarginAndAllAfterItAreNotPlaced) {
    // Three 48-pixel buttons end at 57, 107 and 157; the bar's limit is its right edge - 10.
    struct FitCase {
        int width;
        int lastVisible;
    };
    // A bar of 168 pixels has its right edge at 167 and its limit at 157, just where the third
    // button ends. At 167 the limit is 156 and the third is out. At 60 it is 49, so even the
    // first, ending at 57, does not fit and the index is -1.
    const std::vector<FitCase> cases = {
        {168, 2}, // the third ends exactly at the limit
        {167, 1}, // one pixel short: neither it nor the spacer and button after it
        {60, -1},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.width);
        juxToolBar bar;
        for (int i = 0; i < 3; ++i) {
            bar.AddButton(juxString(), 10 + i, juxString(), 0, 0);
        }
        // Even this spacer of one pixel is not placed at width 168: the third button leaves the
        // pen behind the limit. The last visible index therefore stays at 2 and does not count the
        // spacer.
        bar.AddSpacer(1);
        bar.AddButton(juxString(), 20, juxString(), 0, 0);
        PaintBar(bar, c.width);
        EXPECT_EQ(bar.GetLastVisible(), c.lastVisible);
    }

    // Spacers and separators count once the pen has moved past them: the limit of a 100-pixel bar is 89.
    juxToolBar spacers;
    // The pen starts at 10. The first spacer takes it to 70 and the separator, being 10 wide, to
    // 80, both within 89. The second spacer takes it to 90 and is therefore the first entry not
    // placed, so the button is never reached.
    spacers.AddSpacer(60);
    spacers.AddSeparator();
    spacers.AddSpacer(10);
    spacers.AddButton(juxString(), 1, juxString(), 0, 0);
    PaintBar(spacers, 100);
    EXPECT_EQ(spacers.GetLastVisible(), 1) << "the pen at 70, 80, then 90";
}

TEST(juxToolBarTest, TheMainWindowBarPlacesAllNineEntriesOn1024Pixels) {
    juxToolBar bar;
    bar.AddButton(juxString(u"Administrator"), 1, juxString(u"/images/administration.gif"), 1, 0);
    bar.AddSpacer(30);
    bar.AddButton(juxString(u"Logout"), 2, juxString(u"/images/logout.gif"), 1, 0);
    bar.AddSpacer(5);
    bar.AddSeparator();
    bar.AddSpacer(5);
    bar.AddDropDownButton(juxString(u"Punch In/Out"), 880, juxString(u"/images/punchin.gif"), 1, 4);
    // Popup items are attached through the command id of the drop-down, so the button has to be
    // added first. They are kept inside its entry and do not count among the bar's nine.
    bar.SetPopupItems(880, juxString(u"Punch In"), 881);
    bar.SetPopupItems(880, juxString(u"Punch Out"), 882);
    bar.AddSpacer(20);
    bar.AddButton(juxString(u"Help"), 3, juxString(u"/images/help.gif"), 1, 0);
    PaintBar(bar, 1024);
    ASSERT_EQ(bar.GetEntries().size(), 9u);
    EXPECT_EQ(bar.GetLastVisible(), 8);
    EXPECT_EQ(bar.GetEntries()[6].popupItems.size(), 2u);
    EXPECT_EQ(bar.GetEntries()[6].style, 4);
    EXPECT_EQ(bar.GetEntries()[0].imageRect.height, 27) << "the bar's two rows of 30 pixels";

    // On a taller bar a picture's place stops at 32 pixels; without a picture it reaches the caption.
    bar.AddButton(juxString(u"Plain"), 4, juxString(), 1, 0);
    PaintBar(bar, 1024, 100);
    EXPECT_EQ(bar.GetEntries()[0].imageRect.height, 32);
    EXPECT_EQ(bar.GetEntries()[9].imageRect.height, 67);
}

TEST(juxToolBarTest, SetPopupItemsWithAnUnknownCommandChangesNothing) {
    TestWindow window;
    juxToolBar bar;
    // The parent gives the bar a window to repaint through, which makes repaints countable. The
    // count is cleared after the setup, as sizing the bar and adding the button may have caused
    // some.
    bar.SetParent(&window);
    bar.SetSize(400, 60);
    bar.AddDropDownButton(juxString(u"Punch In/Out"), 880, juxString(), 1, 0);
    window.flushed.clear();
    bar.SetPopupItems(999, juxString(u"Punch In"), 881);
    EXPECT_TRUE(bar.GetEntries()[0].popupItems.empty());
    EXPECT_TRUE(window.flushed.empty()) << "nothing is repainted";
    bar.SetPopupItems(880, juxString(u"Punch In"), 881);
    ASSERT_EQ(bar.GetEntries()[0].popupItems.size(), 1u);
    EXPECT_EQ(bar.GetEntries()[0].popupItems[0].enabled, 1);
    // The known command is the counterpart: one item added, one repaint. Without it an empty list
    // would also be found if repaints were never recorded here.
    EXPECT_EQ(window.flushed.size(), 1u);
}

// The bar across a frame's first row: Logout (11), Help (12), the drop-down "Punch In/Out" (880) with
// "Punch In" (881) and "Punch Out" (882), a wide spacer and a button that does not fit.
struct BarScene {
    static constexpr int kBarWidth = 400;

    // The wide spacer uses up the rest of the 400 pixels, so "Hidden" at index 4 is not placed.
    // The last visible index is then 3, the spacer itself, which Run checks before any test acts.
    BarScene() {
        bar.AddButton(juxString(u"Logout"), 11, juxString(), 1, 0);
        bar.AddButton(juxString(u"Help"), 12, juxString(), 1, 0);
        bar.AddDropDownButton(juxString(u"Punch In/Out"), 880, juxString(), 1, 4);
        bar.SetPopupItems(880, juxString(u"Punch In"), 881);
        bar.SetPopupItems(880, juxString(u"Punch Out"), 882);
        bar.AddSpacer(150);
        bar.AddButton(juxString(u"Hidden"), 13, juxString(), 1, 0);
        bar.SetActionHandler(&handler);
        // The frame calls this when it builds its contents, so the bar is added only during
        // frame.Run. Column and row are as large as the bar, whose coordinates can so be used
        // directly as the window's.
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(kBarWidth);
            pane->AddRow(60);
            pane->Add(&bar, 0, 0, 1, 1, -1);
        };
    }

    // Plays the steps inside the frame's loop, after the first paint has laid the bar out.
    void Run(const std::function<void(platform::HeadlessPlatform& p, platform::WindowId frame)>& act) {
        auto& p = scope.Platform();
        p.Then([&] {
            ASSERT_EQ(bar.GetLastVisible(), 3) << "the last button does not fit";
            act(p, frame.GetHandle());
        });
        // Queued before act has run. The tests count on the steps that act adds from inside its
        // own step being played before this close.
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
    }

    // The middle of entry index as the latest paint placed it.
    platform::Point Middle(int index) const {
        // Entry bounds change with the layout, so this is to be called from the steps inside Run
        // and not while a test is still being set up.
        const juxRect& bounds = bar.GetEntries()[static_cast<size_t>(index)].bounds;
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    std::vector<int64_t> FiredIds() const {
        std::vector<int64_t> ids;
        for (const ActionEvent& event : handler.events) {
            ids.push_back(event.GetId());
        }
        return ids;
    }

    // The scope comes first, so that the platform exists before the frame is made and outlives it.
    // The bar and its handler are destroyed before the frame.
    WindowPlatformScope scope;
    TestFrame frame;
    juxToolBar bar;
    RecordingHandler handler;
};

TEST(juxToolBarWindowTest, AClickFiresOnceAndOtherReleasesFireNothing) {
    using P = platform::HeadlessPlatform;
    using W = platform::WindowId;
    struct ClickCase {
        const char* name;
        std::function<void(P& p, W frame, const BarScene& scene)> act;
        std::vector<int64_t> expectedIds;
    };
    // The press and the release must hit the same entry. A drag to 600, 300 ends outside the bar
    // of 400 by 60 pixels, and one to the next entry fires neither of the two. A double click
    // still fires once, not once for each press.
    const std::vector<ClickCase> cases = {
        {"click", [](P& p, W f, const BarScene& s) { p.Click(f, s.Middle(0).x, s.Middle(0).y); }, {11}},
        {"double click",
         [](P& p, W f, const BarScene& s) { p.DoubleClick(f, s.Middle(1).x, s.Middle(1).y); },
         {12}},
        {"released outside the bar",
         [](P& p, W f, const BarScene& s) { p.Drag(f, s.Middle(0).x, s.Middle(0).y, 600, 300); },
         {}},
        {"released over the next entry",
         [](P& p, W f, const BarScene& s) {
             p.Drag(f, s.Middle(0).x, s.Middle(0).y, s.Middle(1).x, s.Middle(1).y);
         },
         {}},
        {"pressed between two entries",
         [](P& p, W f, const BarScene& s) {
             // Neighbours are 2 pixels apart, so 2 behind the right edge is the last pixel of the
             // gap, directly before the next entry.
             p.Click(f, s.bar.GetEntries()[0].bounds.GetRight() + 2, s.Middle(0).y);
         },
         {}},
        {"clicked where the button that did not fit would stand",
         [](P& p, W f, const BarScene&) { p.Click(f, BarScene::kBarWidth - 15, 30); },
         {}},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarScene scene;
        scene.Run([&](P& p, W f) { c.act(p, f, scene); });
        EXPECT_EQ(scene.FiredIds(), c.expectedIds);
        for (const ActionEvent& event : scene.handler.events) {
            EXPECT_EQ(event.GetSourceId(), scene.bar.GetId());
            EXPECT_EQ(event.GetText(), juxString(event.GetId() == 11 ? u"Logout" : u"Help"));
        }
        // Checked in every case, also those that fire nothing: a release elsewhere must still take
        // back the pressed look given by the press.
        for (const auto& entry : scene.bar.GetEntries()) {
            EXPECT_EQ(entry.pressed, 0) << "the pressed look is cleared";
        }
    }
}

// Entry 0 is a plain button and entry 2 the drop-down, so both kinds of press are tried. A menu
// that opened and was dismissed would show up as an event as well.
TEST(juxToolBarWindowTest, ADisabledBarIgnoresTheMouse) {
    BarScene scene;
    scene.bar.SetEnabled(0);
    scene.Run([&](platform::HeadlessPlatform& p, platform::WindowId f) {
        p.Click(f, scene.Middle(0).x, scene.Middle(0).y);
        p.Click(f, scene.Middle(2).x, scene.Middle(2).y);
    });
    EXPECT_TRUE(scene.handler.events.empty());
}

// The drop-down's menu as the tracker lays it out.
std::vector<juxMenuEntry> MenuEntries() {
    // Has to repeat the two items of BarScene in the same order, since EntryMiddle works out the
    // place to click from this list.
    std::vector<juxMenuEntry> entries(2);
    entries[0].text = juxString(u"Punch In");
    entries[0].commandId = 881;
    entries[1].text = juxString(u"Punch Out");
    entries[1].commandId = 882;
    return entries;
}

TEST(juxToolBarWindowTest, TheDropDownFiresTheChosenItemOrTheEntryWhenDismissed) {
    struct DropDownCase {
        const char* name;
        int entryIndex; // of the menu's entry clicked; -1: Escape
        int64_t expectedId;
        const char16_t* expectedText;
    };
    // A chosen item reports its own id and text. Escape does not stay silent: the drop-down itself
    // then fires with id 0, not 880, and its own caption.
    const std::vector<DropDownCase> cases = {
        {"Punch Out chosen", 1, 882, u"Punch Out"},
        {"Punch In chosen", 0, 881, u"Punch In"},
        {"dismissed", -1, 0, u"Punch In/Out"},
    };
    for (const DropDownCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarScene scene;
        platform::HeadlessPlatform::WindowInfo menu;
        platform::HeadlessPlatform::WindowInfo frameInfo;
        scene.Run([&](platform::HeadlessPlatform& p, platform::WindowId f) {
            p.Click(f, scene.Middle(2).x, scene.Middle(2).y);
            // Runs while the menu is open. The bounds of popup and frame are noted here because
            // the popup is gone after the choice, when they are compared.
            p.Then([&, f] {
                const platform::WindowId popup = NewestPopup(p);
                ASSERT_NE(popup, 0u) << "the menu is open";
                ASSERT_TRUE(p.GetWindowInfo(popup, menu));
                ASSERT_TRUE(p.GetWindowInfo(f, frameInfo));
                EXPECT_EQ(scene.bar.GetEntries()[2].pressed, 1) << "pressed while the menu is open";
                if (c.entryIndex < 0) {
                    p.Key(vk::Escape);
                    return;
                }
                const platform::Point at = EntryMiddle(p, popup, MenuEntries(), c.entryIndex);
                p.Click(popup, at.x, at.y);
            });
        });
        ASSERT_EQ(scene.handler.events.size(), 1u);
        EXPECT_EQ(scene.handler.events[0].GetId(), c.expectedId);
        EXPECT_EQ(scene.handler.events[0].GetText(), juxString(c.expectedText));
        EXPECT_EQ(scene.handler.events[0].GetSourceId(), scene.bar.GetId());
        EXPECT_EQ(scene.bar.GetEntries()[2].pressed, 0);
        const juxRect& entry = scene.bar.GetEntries()[2].bounds;
        // The bar starts at the frame's upper-left corner, so the entry's position in the bar only
        // has to be added to the frame's position on the screen.
        EXPECT_EQ(menu.bounds.x, frameInfo.bounds.x + entry.x) << "at the entry's lower-left corner";
        EXPECT_EQ(menu.bounds.y, frameInfo.bounds.y + entry.GetBottom());
    }
}

TEST(juxToolBarWindowTest, ARightClickOnACaptionedEntryOffersTheTranslationMenu) {
    std::vector<juxString> offered;
    int changed = 0;
    juxPaintEnvironment environment;
    // Stands in for the translation menu and only notes the caption offered. It reads changed at
    // each call, so the second part of the test can switch the answer from 0 to 1 without
    // installing it again.
    environment.editLabelTranslation = [&](juxComponent*, const juxPoint&, const juxString& label,
                                           int showMenu) {
        offered.push_back(label);
        EXPECT_EQ(showMenu, 1);
        return changed;
    };
    juxSetPaintEnvironment(environment);
    BarScene scene;
    scene.Run([&](platform::HeadlessPlatform& p, platform::WindowId f) {
        p.RightClick(f, scene.Middle(1).x, scene.Middle(1).y);
        // Aimed at where "Hidden" would stand. It has a caption too, so only its not being placed
        // keeps it from being offered.
        p.RightClick(f, BarScene::kBarWidth - 15, 30);
    });
    EXPECT_EQ(offered, std::vector<juxString>{juxString(u"Help")}) << "not the entry that did not fit";
    EXPECT_TRUE(scene.handler.events.empty());

    // A caption not shown is not offered; a changed translation repaints the bar.
    offered.clear();
    TestWindow window;
    juxToolBar bar;
    bar.SetParent(&window);
    bar.SetSize(300, 60);
    bar.AddButton(juxString(u"Plain"), 1, juxString(), 0, 0);
    bar.AddButton(juxString(u"Shown"), 2, juxString(), 1, 0);
    window.flushed.clear();
    changed = 1;
    // The right press is handed to the bar directly, without a window loop, once for each button.
    // Only "Shown" reaches the function above, and its answer of 1 causes the single repaint
    // counted at the end.
    for (int index = 0; index < 2; ++index) {
        const juxRect& bounds = bar.GetEntries()[static_cast<size_t>(index)].bounds;
        MouseEvent event;
        event.SetPosition(bounds.x + 5, bounds.y + 5);
        bar.RightMousePressed(&event);
    }
    // The installed function refers to variables of this test, so it has to be replaced before
    // they go out of scope and a later right click calls it.
    juxSetPaintEnvironment(juxPaintEnvironment{});
    EXPECT_EQ(offered, std::vector<juxString>{juxString(u"Shown")});
    EXPECT_EQ(window.flushed.size(), 1u);
}

} // namespace
