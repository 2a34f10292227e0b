// The tab bar's layout as its paint places the tabs (caption widths, the empty caption, the ">>" button
// drawn disabled while every tab shows, the scroll to a tab selected by name), and the real window
// procedure driving it on the headless backend: clicks on the tabs, the ">>" menu moving a hidden tab to
// the front, and the right-click menu renaming a tab through the one-line input dialog.
#include "ui/controls/juxTabBar.h"

#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/MenuFixture.h"
#include "ui/controls/juxStringInput.h"
#include "ui/grids/dialogs/juxGetStringDialog.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawingRecorder.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// Each event is copied as it arrives, so a test can still read ids and texts after the bar has
// finished with its own event object.
struct RecordingSelections : juxSelectionHandler {
    void HandleSelection(SelectionEvent* event) override { events.push_back(*event); }
    std::vector<SelectionEvent> events;
};

// The texts a paint drew, with their colours.
struct TextRecorder : juxDrawingRecorder {
    // Records pile up over successive paints until a test clears the vector.
    void TextDrawn(const juxDrawnText& text) override { texts.push_back(text); }
    void FontSelected(const juxFont&) override {}
    // Returns the first record with exactly this text, or null when none was drawn. The pointer
    // goes into the vector, so it must not be kept across another paint or a clear.
    const juxDrawnText* Find(const char16_t* text) const {
        for (const juxDrawnText& drawn : texts) {
            if (drawn.text == juxString(text)) {
                return &drawn;
            }
        }
        return nullptr;
    }
    std::vector<juxDrawnText> texts;
};

// A caption's width in the bar's font.
int CaptionWidth(const char16_t* caption, int bold) {
    // The surface is there only for its font metrics, so its size does not matter. The bold flag
    // must match how the bar draws that tab: 1 for the selected tab, 0 for the others.
    TestSurface surface(10, 10);
    juxDrawable& s = surface.Surface();
    s.SetFont(s.GetDefaultFontName(), s.GetDefaultFontSize(), bold, 0, 0);
    return s.GetTextWidth(juxString(caption));
}

// The id is taken from the number of tabs before the add, plus one, so ids start at 1 while
// indexes start at 0: in the six-tab list, index 4 gets id 5. The selection tests rely on this
// offset to tell ids from indexes.
void AddTabs(juxTabBar& bar, const std::vector<const char16_t*>& names) {
    for (const char16_t* name : names) {
        bar.AddTab(juxString(name), static_cast<int32_t>(bar.GetTabs().size()) + 1, 0, juxString());
    }
}

// The bar painted alone at (0, 0), width x 32.
void PaintBar(juxTabBar& bar, int width, TestSurface& surface) {
    // The size must be set before the paint, because the tabs' bounds and the visible range that
    // the tests read come out of painting at that width. The surface may be wider than the bar.
    bar.SetSize(width, 32);
    bar.Paint(&surface.Surface(), bar.GetBounds());
}

// For tests that need only the resulting layout; the pixels are dropped with the surface.
void PaintBar(juxTabBar& bar, int width) {
    TestSurface surface(width, 32);
    PaintBar(bar, width, surface);
}

// Gives the names in the bar's present order, which the overflow menu can change. Names are not
// captions: a rename alters the caption alone.
std::vector<juxString> Names(const juxTabBar& bar) {
    std::vector<juxString> names;
    for (const juxTabBar::TabRecord& tab : bar.GetTabs()) {
        names.push_back(tab.name);
    }
    return names;
}

std::vector<juxString> Strings(const std::vector<const char16_t*>& texts) {
    return std::vector<juxString>(texts.begin(), texts.end());
}

// Too wide together for a bar of 400 pixels, so some are always hidden there. The tests count on
// at least two being hidden on one side, which short captions would no longer give.
const std::vector<const char16_t*> kSixTabs = {
    u"Personal", u"Addresses", u"Other Information", u"Custom Data and Note", u"Payroll and Commissions",
    u"Service"};

TEST(juxTabBarTest, TabsTakeTheirCaptionsWidthAndAnEmptyCaptionTenPixelsUndrawn) {
    juxTabBar bar;
    EXPECT_EQ(bar.AddTab(juxString(u"Personal"), 1, 0, juxString(u"personal.gif")), 0);
    EXPECT_EQ(bar.AddTab(juxString(), 2, 0, juxString()), 1);
    EXPECT_EQ(bar.AddTab(juxString(u"Addresses"), 3, 0, juxString()), 2);
    TestSurface surface(500, 32);
    TextRecorder recorder;
    surface.Surface().SetRecorder(&recorder);
    PaintBar(bar, 500, surface);

    const auto& tabs = bar.GetTabs();
    EXPECT_EQ(bar.GetLastVisible(), 2);
    // The 38 pixels are the fixed share of a captioned tab's width besides its text. The height
    // stays 26 although the bar is 32 high.
    EXPECT_EQ(tabs[0].bounds, juxRect(0, 0, CaptionWidth(u"Personal", 1) + 38, 26))
        << "the selected tab is bold";
    // GetRight is the last pixel inside the rectangle, so the next tab starts at right + 2 to
    // leave one pixel free. With a first tab of width w, its right is w - 1, the empty tab starts
    // at w + 1 and Addresses at w + 12.
    EXPECT_EQ(tabs[1].bounds, juxRect(tabs[0].bounds.GetRight() + 2, 0, 10, 26)) << "one pixel between tabs";
    EXPECT_EQ(tabs[2].bounds,
              juxRect(tabs[1].bounds.GetRight() + 2, 0, CaptionWidth(u"Addresses", 0) + 38, 26));
    // The button is 30 wide and sits at the right end: 500 - 30 = 470.
    EXPECT_EQ(bar.GetOverflowButton(), juxRect(470, 0, 30, 26));

    // The empty tab keeps its place and draws nothing: only the scheme's background is inside it.
    const juxColor outline(148, 148, 148);
    // The reference colour is sampled inside the empty tab itself, so the loop proves that its 10
    // x 26 pixels are uniform. The outline checks on both neighbours then show that this paint
    // does draw outlines where a tab has a caption.
    const juxColor background = surface.At(tabs[1].bounds.x, 2);
    for (int y = 0; y < 26; ++y) {
        for (int x = tabs[1].bounds.x; x <= tabs[1].bounds.GetRight(); ++x) {
            ASSERT_EQ(surface.At(x, y), background) << x << ", " << y;
        }
    }
    EXPECT_EQ(surface.At(tabs[0].bounds.x + 10, 0), outline) << "the outline of a drawn tab";
    EXPECT_EQ(surface.At(tabs[2].bounds.GetRight(), 25), outline);

    // White on the selected tab, black on the others; ">>" disabled while every tab shows.
    ASSERT_NE(recorder.Find(u"Personal"), nullptr);
    EXPECT_EQ(recorder.Find(u"Personal")->color, juxColor(255, 255, 255));
    ASSERT_NE(recorder.Find(u"Addresses"), nullptr);
    EXPECT_EQ(recorder.Find(u"Addresses")->color, juxColor(0, 0, 0));
    ASSERT_NE(recorder.Find(u">>"), nullptr);
    const juxColor disabled = recorder.Find(u">>")->color;
    EXPECT_NE(disabled, juxSchemeTextColor());

    // Find returns the first match, so without this the disabled ">>" of the earlier paint would
    // be found again instead of the new one.
    recorder.texts.clear();
    // At 150 pixels the button moves to x = 120. Personal and the empty tab still fit before it,
    // so the last visible index falls from 2 to 1.
    PaintBar(bar, 150, surface);
    EXPECT_EQ(bar.GetLastVisible(), 1) << "Addresses no longer fits";
    ASSERT_NE(recorder.Find(u">>"), nullptr);
    EXPECT_EQ(recorder.Find(u">>")->color, juxSchemeTextColor()) << "enabled once a tab is hidden";
    // The recorder is declared after the surface and is destroyed first, so it is detached while
    // it still exists.
    surface.Surface().SetRecorder(nullptr);
}

TEST(juxTabBarTest, SelectingByNameScrollsTheTabIntoViewAndFiresEachTime) {
    juxTabBar bar;
    RecordingSelections selections;
    bar.SetSelectionHandler(&selections);
    AddTabs(bar, kSixTabs);
    constexpr int kWidth = 400;
    PaintBar(bar, kWidth);
    ASSERT_EQ(bar.GetFirstVisible(), 0);
    // Index 4 has to be hidden at the start, otherwise selecting it would need no scroll and the
    // test would show nothing.
    ASSERT_LT(bar.GetLastVisible(), 4) << "the bar is narrow enough to hide tabs";

    bar.SelectByName(juxString(u"PAYROLL AND COMMISSIONS"));
    EXPECT_EQ(bar.GetSelectedIndex(), 4) << "names compare ignoring case";
    EXPECT_EQ(bar.GetSelectedName(), juxString(u"Payroll and Commissions"));
    // The first visible index is read after this paint, since scrolling to a tab on the right
    // depends on the widths laid out there.
    PaintBar(bar, kWidth);
    const int first = bar.GetFirstVisible();
    EXPECT_GT(first, 0);
    EXPECT_GE(bar.GetLastVisible(), 4) << "the tab is the rightmost visible one or further left";
    // Starting one tab further left would not have shown it.
    const auto& tabs = bar.GetTabs();
    // The first term is the span from the first visible tab to the end of tab 4, both ends
    // included. Added to it are the tab just before, in plain type as it is not selected, and its
    // one-pixel gap. In a bar of 400 the button starts at 370, so a total above 369 means one more
    // tab would not have fitted.
    const int needed = tabs[4].bounds.GetRight() - tabs[static_cast<size_t>(first)].bounds.x + 1 +
                       CaptionWidth(kSixTabs[static_cast<size_t>(first - 1)], 0) + 38 + 1;
    EXPECT_GT(needed, bar.GetOverflowButton().x - 1);

    bar.SelectByName(juxString(u"Addresses"));
    // Moving to a tab on the left takes effect at once, before any paint, and the paint that
    // follows must leave it there.
    EXPECT_EQ(bar.GetFirstVisible(), 1) << "a tab left of the visible ones becomes the first";
    PaintBar(bar, kWidth);
    EXPECT_EQ(bar.GetFirstVisible(), 1);

    bar.SelectByName(juxString(u"Addresses"));
    bar.SelectByName(juxString(u"No such tab"));
    EXPECT_EQ(bar.GetSelectedIndex(), 1);
    // The three are Payroll and Commissions once and Addresses twice.
    ASSERT_EQ(selections.events.size(), 3u) << "the same tab again fires; an unknown name does not";
    EXPECT_EQ(selections.events[0].GetId(), 5);
    EXPECT_EQ(selections.events[0].GetNewText(), juxString(u"Payroll and Commissions"));
    EXPECT_TRUE(selections.events[0].GetPreviousText().IsEmpty());
    EXPECT_EQ(selections.events[0].GetSourceId(), bar.GetId());
    EXPECT_EQ(selections.events[2].GetId(), 2);
    EXPECT_EQ(selections.events[2].GetNewText(), juxString(u"Addresses"));

    EXPECT_EQ(bar.GetTabName(5), juxString(u"Service"));
    // One past the last index, 5, and a negative index both give an empty name.
    EXPECT_TRUE(bar.GetTabName(6).IsEmpty());
    EXPECT_TRUE(bar.GetTabName(-1).IsEmpty());
}

// The bar alone in a frame, 400 x 32 at (1, 1), with the tabs; its selections recorded.
struct BarScene {
    // The scene is painted before any input because clicks are aimed at the bounds that painting
    // sets. Adding the tabs fires no selection, so the recorded list starts empty.
    explicit BarScene(const std::vector<const char16_t*>& names, int width = 400) : scene(width, 32) {
        scene.control.SetSelectionHandler(&selections);
        AddTabs(scene.control, names);
        scene.PaintInPlace();
    }
    juxTabBar& Bar() { return scene.control; }
    P& Platform() { return scene.Platform(); }
    platform::WindowId Frame() const { return scene.Frame(); }
    // The bar's rectangles are already in frame coordinates, as it is painted in place at (1, 1),
    // so their middle can be passed to the platform without an offset.
    void Click(const juxRect& area) {
        const juxPoint at = Middle(area);
        Platform().Click(Frame(), at.x, at.y);
    }
    // The bounds are read when this is called, so a click set up before Run aims at the layout of
    // the last paint before it.
    void ClickTab(int index) { Click(Bar().GetTabs()[static_cast<size_t>(index)].bounds); }

    ControlInFrame<juxTabBar> scene;
    RecordingSelections selections;
};

// The middle of a popup menu's entry; the entries are all items.
platform::Point MenuEntry(const P& p, platform::WindowId popup, size_t count, int index) {
    // Only the number of entries matters for finding the place, so default-made entries serve;
    // count must equal what the open menu really shows. The index starts at 0.
    return EntryMiddle(p, popup, std::vector<juxMenuEntry>(count), index);
}

TEST(juxTabBarWindowTest, ClickingTheSelectedTabFiresNothingAndAnotherSelectsIt) {
    BarScene s({u"Personal", u"Addresses", u"Payroll"});
    s.ClickTab(1);
    s.ClickTab(1);
    s.ClickTab(0);
    // Then keeps this call behind the three clicks, so Personal is already selected when its name
    // is chosen again.
    s.Platform().Then([&] { s.Bar().SelectByName(juxString(u"personal")); });
    s.scene.Run();
    ASSERT_EQ(s.selections.events.size(), 3u);
    EXPECT_EQ(s.selections.events[0].GetId(), 2);
    EXPECT_EQ(s.selections.events[0].GetNewText(), juxString(u"Addresses"));
    EXPECT_EQ(s.selections.events[1].GetId(), 1) << "the second click on Addresses fired nothing";
    EXPECT_EQ(s.selections.events[2].GetId(), 1) << "SelectByName fires for the selected tab";
    EXPECT_EQ(s.Bar().GetSelectedIndex(), 0);
    EXPECT_EQ(g_theApp().GetFocusedComponentId(), s.Bar().GetId()) << "a press focuses the bar";
}

TEST(juxTabBarWindowTest, WithEveryTabShowingTheOverflowButtonDoesNothing) {
    BarScene s({u"Personal", u"Addresses"});
    ASSERT_FALSE(s.Bar().HasHiddenTabs());
    // Starts at 1 so that the check for 0 fails if the callback below never runs.
    size_t popups = 1;
    s.Click(s.Bar().GetOverflowButton());
    s.Platform().Then([&] { popups = PopupCount(s.Platform()); });
    s.scene.Run();
    EXPECT_EQ(popups, 0u) << "no menu opened";
    EXPECT_TRUE(s.selections.events.empty());
    EXPECT_EQ(Names(s.Bar()), Strings({u"Personal", u"Addresses"}));
}

TEST(juxTabBarWindowTest, AHiddenTabChosenBehindTheOverflowButtonBecomesTheFirstVisible) {
    struct MenuCase {
        const char* name;
        const char16_t* scrolledTo; // selected by name first; null: none
        int entry;                  // chosen from the menu
    };
    const std::vector<MenuCase> cases = {
        {"the second tab right of the visible ones", nullptr, 1},
        {"the second tab left of them", u"Service", 1},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarScene s(kSixTabs);
        if (c.scrolledTo != nullptr) {
            s.Bar().SelectByName(juxString(c.scrolledTo));
            // The repaint brings the visible range up to date with the scroll to Service, and
            // clearing the events leaves only the menu's selection to be counted at the end.
            s.scene.PaintInPlace();
            s.selections.events.clear();
        }
        const int firstBefore = s.Bar().GetFirstVisible();
        const int lastBefore = s.Bar().GetLastVisible();
        // The menu: the tabs left of the visible ones nearest first, then those right of them.
        std::vector<int> offered;
        // Rebuilds the menu's order from the visible range. With index 3 as the first visible, the
        // entries on the left are 2, 1, 0, so entry 1 means tab 1.
        for (int i = firstBefore - 1; i >= 0; --i) {
            offered.push_back(i);
        }
        for (int i = lastBefore + 1; i < static_cast<int>(kSixTabs.size()); ++i) {
            offered.push_back(i);
        }
        const bool fromTheLeft = c.scrolledTo != nullptr;
        // The tabs hidden on the tested side must be all that the menu offers. This rules out
        // hidden tabs on the other side, which would shift the entry numbers.
        ASSERT_EQ(fromTheLeft ? firstBefore : static_cast<int>(kSixTabs.size()) - 1 - lastBefore,
                  static_cast<int>(offered.size()));
        ASSERT_GE(offered.size(), 2u) << "two tabs hidden on that side";
        const int chosen = offered[static_cast<size_t>(c.entry)];
        s.Click(s.Bar().GetOverflowButton());
        // The popup exists only once the click on the button has been handled, so it is looked up
        // in a callback and not before Run.
        s.Platform().Then([&] {
            const platform::WindowId popup = NewestPopup(s.Platform());
            ASSERT_NE(popup, 0u) << "the menu of hidden tabs is open";
            const platform::Point at = MenuEntry(s.Platform(), popup, offered.size(), c.entry);
            s.Platform().Click(popup, at.x, at.y);
        });
        s.scene.Run();

        // Taking out a tab left of the visible ones moves those down by one, so the chosen tab
        // lands at firstBefore - 1. With first visible 3 and tab 1 chosen, the old tab 3 slips to
        // 2, the chosen one goes in at 2 and pushes it back to 3. From the right nothing shifts
        // and the place is 0.
        const int first = fromTheLeft ? firstBefore - 1 : 0;
        std::vector<juxString> order = Strings(kSixTabs);
        const juxString moved = order[static_cast<size_t>(chosen)];
        order.erase(order.begin() + chosen);
        order.insert(order.begin() + first, moved);
        EXPECT_EQ(Names(s.Bar()), order) << "the chosen tab first, the others in their order";
        EXPECT_EQ(s.Bar().GetFirstVisible(), first);
        EXPECT_EQ(s.Bar().GetSelectedIndex(), first);
        EXPECT_EQ(s.Bar().GetSelectedName(), moved);
        ASSERT_EQ(s.selections.events.size(), 1u);
        // The id travels with the tab, so it still reflects the original index and not the new
        // position.
        EXPECT_EQ(s.selections.events[0].GetId(), chosen + 1);
        EXPECT_EQ(s.selections.events[0].GetNewText(), moved);
        EXPECT_EQ(s.Bar().GetTabs()[static_cast<size_t>(first)].bounds.x, 1)
            << "painted as the first visible";
    }
}

// The one-line input dialog registered by the dialogs' install call while the object lives.
struct InstalledStandardDialogs {
    // The dialogs are registered through free functions and would outlast this object, so the
    // destructor sets both handlers back to null for the tests that follow.
    InstalledStandardDialogs() { juxInstallStandardDialogs(); }
    ~InstalledStandardDialogs() {
        juxSetStringInputDialog(nullptr);
        juxSetMessageBoxHandler(nullptr);
    }
};

TEST(juxTabBarWindowTest, RenameTabChangesTheCaptionButNeverTheName) {
    struct RenameCase {
        const char* name;
        const char16_t* typed;
        DialogExit exit;
        const char16_t* caption;
    };
    const std::vector<RenameCase> cases = {
        {"a new caption", u"Fuel", DialogExit::Ok, u"Fuel"},
        {"an empty text keeps the caption", u"", DialogExit::Ok, u"Addresses"},
        {"cancelled", u"Fuel", DialogExit::Cancel, u"Addresses"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarScene s({u"Personal", u"Addresses"});
        InstalledStandardDialogs dialogs;
        juxString title;
        juxString prompt;
        platform::WindowId owner = 0;
        // This is the tab that is not selected, so the empty event list at the end also shows that
        // neither the right click nor the rename selects it.
        const juxPoint at = Middle(s.Bar().GetTabs()[1].bounds);
        s.Platform().RightClick(s.Frame(), at.x, at.y);
        s.Platform().Then([&] {
            const platform::WindowId popup = NewestPopup(s.Platform());
            ASSERT_NE(popup, 0u) << "the tab's menu is open";
            // A tab's menu has two entries: 0 renames, 1 changes the language text.
            const platform::Point entry = MenuEntry(s.Platform(), popup, 2, 0);
            s.Platform().Click(popup, entry.x, entry.y);
            // A second callback is needed because the dialog opens only after the click on the
            // menu entry has been handled.
            s.Platform().Then([&] {
                auto* dialog = FindOpenDialog<juxGetStringDialog>(s.Platform());
                ASSERT_NE(dialog, nullptr) << "Rename Tab asks for the name";
                // Title, prompt and owner are copied out while the dialog is open, because
                // answering it on the last line closes it.
                title = dialog->GetTitle();
                prompt = dialog->GetPromptLabel().GetText();
                owner = s.scene.scope.Info(dialog->GetHandle()).owner;
                AnswerGetValueDialog(s.Platform(), {juxString(c.typed)}, c.exit);
            });
        });
        s.scene.Run();
        EXPECT_EQ(title, juxString(u"Renaming Tab"));
        EXPECT_EQ(prompt, juxString(u"Tab (New) Name:"));
        EXPECT_EQ(owner, s.Frame()) << "over the bar's window";
        EXPECT_EQ(s.Bar().GetTabs()[1].caption, juxString(c.caption));
        EXPECT_EQ(s.Bar().GetTabName(1), juxString(u"Addresses")) << "the name stays";
        EXPECT_TRUE(s.selections.events.empty());

        // The caption is what the next paint draws.
        TestSurface surface(400, 32);
        TextRecorder recorder;
        surface.Surface().SetRecorder(&recorder);
        PaintBar(s.Bar(), 400, surface);
        surface.Surface().SetRecorder(nullptr);
        EXPECT_NE(recorder.Find(c.caption), nullptr);
    }
}

TEST(juxTabBarWindowTest, ChangeLanguageTextOpensTheTranslationMenuForTheCaption) {
    std::vector<juxString> offered;
    juxPaintEnvironment environment;
    environment.editLabelTranslation = [&](juxComponent*, const juxPoint&, const juxString& label,
                                           int showMenu) {
        // The hook writes to a local vector, so the default environment is put back before the
        // test ends.
        offered.push_back(label);
        EXPECT_EQ(showMenu, 1);
        return 1;
    };
    juxSetPaintEnvironment(environment);
    BarScene s({u"Personal", u"Addresses"});
    const juxPoint at = Middle(s.Bar().GetTabs()[0].bounds);
    s.Platform().RightClick(s.Frame(), at.x, at.y);
    s.Platform().Then([&] {
        const platform::WindowId popup = NewestPopup(s.Platform());
        ASSERT_NE(popup, 0u);
        const platform::Point entry = MenuEntry(s.Platform(), popup, 2, 1);
        s.Platform().Click(popup, entry.x, entry.y);
    });
    // Beside the tabs: no menu.
    s.Platform().RightClick(s.Frame(), 300, 10);
    s.scene.Run();
    juxSetPaintEnvironment(juxPaintEnvironment{});
    // A single entry shows that the right click beside the tabs offered no caption.
    EXPECT_EQ(offered, std::vector<juxString>{juxString(u"Personal")});
}

} // namespace
