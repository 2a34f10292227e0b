// The popup menu on the headless backend, shown from inside the frame's loop as controls show it: the
// answer for a click, the keys, a press outside and Escape, greyed items and separators that are never
// chosen, cascading submenus, timers that keep ticking, a second Show, and the menu handles' rule that
// a parent takes its submenus with it.
#include "ui/window/juxPopupMenu.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/MenuFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxMenu.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace vk = platform::vk;

// Entries 0 Copy (10), 1 separator, 2 Paste (11, greyed), 3 Delete (12), 4 the "More" submenu with
// 0 Export (20) and 1 Print (21).
void BuildMenu(juxPopupMenu& menu, juxMenu& more) {
    // The order of the calls fixes the entry indexes that the tests click on, separator included.
    // The ASSERT leaves just this helper when it fails, not the test that called it.
    more.AddItem(juxMenuItem(juxString(u"Export"), 20));
    more.AddItem(juxMenuItem(juxString(u"Print"), 21));
    menu.AddItem(juxString(u"Copy"), 10, 1);
    menu.AddSeparator();
    menu.AddItem(juxString(u"Paste"), 11, 0);
    menu.AddItem(juxString(u"Delete"), 12, 1);
    ASSERT_EQ(menu.AddSubmenu(more), 1);
}

// Holds the platform, a frame and the state that the queued steps share. m_scope is declared
// before m_frame, so the platform exists when the frame is made and is still there when the frame
// is destroyed.
class MenuTest : public ::testing::Test {
  protected:
    void Build(juxPopupMenu& menu, juxMenu& more) {
        BuildMenu(menu, more);
        // Read before the menu is shown, because showing uses the menu up. The entries are needed
        // later to work out where each one lies in the popup.
        m_entries = juxGetMenuEntries(menu.GetHandle());
        m_moreEntries = juxGetMenuEntries(more.GetHandle());
    }

    // Shows the menu at (300, 200) from inside the frame's loop, plays script (the steps run while the
    // menu tracks), and answers the result.
    int32_t Run(const std::function<void(platform::HeadlessPlatform&, platform::WindowId)>& script) {
        // Everything is queued first and played by m_frame.Run(). Show does not return while the
        // menu tracks, so the script's steps run inside that call, and chosen is filled in when
        // the menu closes. The script may queue further steps; the count and the close request
        // below rely on those running first.
        auto& p = m_scope.Platform();
        juxPopupMenu menu;
        juxMenu more(juxString(u"More"), 30);
        Build(menu, more);
        // -7 is no answer that these menus give, so a Show that was not reached or did not return
        // is noticed.
        int32_t chosen = -7;
        p.Then([&] { chosen = menu.Show(300, 200, &m_frame); });
        p.Then([&] {
            m_popup = NewestPopup(p);
            ASSERT_NE(m_popup, 0u);
            script(p, m_popup);
        });
        p.Then([&] { m_popupsAfter = PopupCount(p); });
        p.RequestClose(m_frame.GetHandle());
        EXPECT_EQ(m_frame.Run(), 1);
        return chosen;
    }

    // Usable from inside a script, once Run has stored the popup in m_popup; before that there is
    // no window to measure.
    platform::Point At(int index) { return EntryMiddle(m_scope.Platform(), m_popup, m_entries, index); }

    WindowPlatformScope m_scope;
    TestFrame m_frame;
    std::vector<juxMenuEntry> m_entries;
    std::vector<juxMenuEntry> m_moreEntries;
    platform::WindowId m_popup = 0;
    // A count no test expects, so a step that did not run cannot pass for an empty screen.
    size_t m_popupsAfter = 99;
};

TEST_F(MenuTest, AClickOnAnEnabledItemAnswersItsIdAndClosesTheMenu) {
    const int32_t chosen = Run([&](platform::HeadlessPlatform& p, platform::WindowId popup) {
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(p.GetWindowInfo(popup, info));
        // The menu opens with its corner at the requested point, is owned by the frame, and is as
        // high as the tracker computes from the entries.
        EXPECT_EQ(info.bounds.x, 300);
        EXPECT_EQ(info.bounds.y, 200);
        EXPECT_EQ(info.owner, m_frame.GetHandle());
        EXPECT_EQ(info.bounds.height, juxMenuTracker::MenuHeight(m_entries));
        p.Click(popup, At(3).x, At(3).y);
    });
    EXPECT_EQ(chosen, 12);
    EXPECT_EQ(m_popupsAfter, 0u);
}

struct MenuCase {
    const char* name;
    // What the user does with the menu open: at(i) is the middle of entry i of the menu.
    std::function<void(platform::HeadlessPlatform& p, platform::WindowId popup, platform::WindowId frame,
                       const std::function<platform::Point(int)>& at)>
        act;
    // The answer of Show: the id of the chosen item, or 0 when the menu was dismissed.
    int32_t expected;
};

TEST(juxPopupMenuTest, KeysChooseAndGreyedItemsSeparatorsAndOutsideClicksNeverDo) {
    using P = platform::HeadlessPlatform;
    using W = platform::WindowId;
    using At = std::function<platform::Point(int)>;
    const std::vector<MenuCase> cases = {
        {"Escape", [](P& p, W, W, const At&) { p.Key(vk::Escape); }, 0},
        {"greyed item clicked, then Escape",
         [](P& p, W popup, W, const At& at) {
             // The click must neither choose nor close. Had it chosen, the answer would be 11; the
             // menu stays open and needs the Escape that follows.
             p.Click(popup, at(2).x, at(2).y);
             p.Key(vk::Escape);
         },
         0},
        {"separator clicked, then Escape",
         [](P& p, W popup, W, const At& at) {
             p.Click(popup, at(1).x, at(1).y);
             p.Key(vk::Escape);
         },
         0},
        {"press outside on the owner's control",
         [](P& p, W, W frame, const At&) { p.Click(frame, CellX(0), kCellY); }, 0},
        {"Down Return chooses the first item",
         [](P& p, W, W, const At&) {
             // Nothing is highlighted when the menu opens, so the first Down goes to entry 0,
             // Copy.
             p.Key(vk::Down);
             p.Key(vk::Return);
         },
         10},
        {"Down skips the separator; Return on the greyed item does nothing",
         [](P& p, W, W, const At&) {
             // The highlight goes from entry 0 over the separator to entry 2. A greyed item can be
             // highlighted but not chosen, so Return leaves the menu open, and the third Down
             // reaches entry 3 with id 12.
             p.Key(vk::Down);
             p.Key(vk::Down);
             p.Key(vk::Return);
             p.Key(vk::Down);
             p.Key(vk::Return);
         },
         12},
        {"Up wraps to the submenu; Right opens it, Return chooses its first item",
         [](P& p, W, W, const At&) {
             // From no highlight, Up goes to the last entry, the submenu. Right opens it with its
             // first item highlighted, so Return answers 20 straight away.
             p.Key(vk::Up);
             p.Key(vk::Right);
             p.Key(vk::Return);
         },
         20},
        {"Escape in the submenu closes only the submenu",
         [](P& p, W, W, const At&) {
             // After the Escape the parent menu is still open with entry 4 highlighted, so Up
             // leads to entry 3 and Return answers 12.
             p.Key(vk::Up);
             p.Key(vk::Right);
             p.Key(vk::Escape);
             p.Key(vk::Up);
             p.Key(vk::Return);
         },
         12},
        {"right button release chooses too",
         [](P& p, W popup, W, const At& at) {
             p.MouseDown(popup, at(0).x, at(0).y, platform::MouseButton::Right);
             p.MouseUp(popup, at(0).x, at(0).y, platform::MouseButton::Right);
         },
         10},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        TestFrame frame;
        RecordingControl control;
        // The control lies in the frame where the outside press lands. It counts its presses,
        // which shows whether the press that closes the menu also gets through to it.
        frame.onBuild = [&] { PlaceInRow(frame, {&control}); };
        auto& p = scope.Platform();
        juxPopupMenu menu;
        juxMenu more(juxString(u"More"), 30);
        BuildMenu(menu, more);
        const std::vector<juxMenuEntry> entries = juxGetMenuEntries(menu.GetHandle());
        int32_t chosen = -7;
        p.Then([&] { chosen = menu.Show(300, 200, &frame); });
        p.Then([&] {
            const platform::WindowId popup = NewestPopup(p);
            ASSERT_NE(popup, 0u);
            c.act(p, popup, frame.GetHandle(),
                  [&p, popup, &entries](int index) { return EntryMiddle(p, popup, entries, index); });
        });
        // Runs after the steps of the case and shows that the menu is gone before the frame is
        // asked to close.
        p.Then([&] { EXPECT_EQ(PopupCount(p), 0u); });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(chosen, c.expected);
        EXPECT_EQ(control.presses, 0) << "the press that dismissed the menu was consumed";
    }
}

TEST_F(MenuTest, HoveringASubmenuEntryCascadesAndItsItemsCanBeChosen) {
    const int32_t chosen = Run([&](platform::HeadlessPlatform& p, platform::WindowId popup) {
        p.MouseMove(popup, At(4).x, At(4).y);
        // The check is queued so that the move is handled first. popup is a parameter of the
        // enclosing lambda, which has returned by the time this step runs, so it has to be
        // captured by value.
        p.Then([&, popup] {
            const platform::WindowId submenu = NewestPopup(p);
            ASSERT_NE(submenu, popup);
            EXPECT_EQ(PopupCount(p), 2u);
            platform::HeadlessPlatform::WindowInfo parent;
            platform::HeadlessPlatform::WindowInfo child;
            ASSERT_TRUE(p.GetWindowInfo(popup, parent));
            ASSERT_TRUE(p.GetWindowInfo(submenu, child));
            // The submenu overlaps its parent by the width of the border, leaving no gap for the
            // pointer to cross.
            EXPECT_EQ(child.bounds.x, parent.bounds.x + parent.bounds.width - juxMenuTracker::kBorder);
            // Moving back over a plain item closes the submenu; hovering the entry again reopens it.
            p.MouseMove(popup, At(0).x, At(0).y);
            p.Then([&, popup] {
                EXPECT_EQ(PopupCount(p), 1u);
                EXPECT_EQ(p.GetStackingOrder().back(), popup) << "closing the submenu never lowers its menu";
                ASSERT_FALSE(p.GetStackingOrder().empty());
                // The list runs from the lowest window to the topmost. Activating the lowest one
                // must not put it above the open menu.
                p.ActivateWindow(p.GetStackingOrder().front());
                EXPECT_EQ(p.GetStackingOrder().back(), popup) << "nor does raising the main window";
            });
            p.MouseMove(popup, At(4).x, At(4).y);
            p.Then([&, popup] {
                // Looked up again, since the submenu that was open before has been closed. Entry 1
                // of the submenu is Print, id 21.
                const platform::WindowId reopened = NewestPopup(p);
                const platform::Point print = EntryMiddle(p, reopened, m_moreEntries, 1);
                p.Click(reopened, print.x, print.y);
            });
        });
    });
    EXPECT_EQ(chosen, 21);
}

// The pointer going between a menu and its submenu as the SDL backend reports it on X: the window the
// pointer leaves gets a last move at the point it went to, and while a button is held the events stay
// on the pressed window. What counts is the menu under the point; outside them all nothing changes.
TEST(juxPopupMenuTest, MovesAcrossAMenuAndItsSubmenuCountForTheMenuUnderThePointer) {
    using P = platform::HeadlessPlatform;
    using W = platform::WindowId;
    using At = std::function<platform::Point(int)>;
    struct Case {
        const char* name;
        // at: an entry's middle in the menu; sub: in the submenu; subInMenu: the same point in the menu's
        // client coordinates.
        std::function<void(P&, W popup, W submenu, const At& at, const At& sub, const At& subInMenu,
                           const std::function<void()>& counted)>
            act;
        // The count is taken after the moves, because the final answer alone would not show that a
        // submenu had been closed on the way.
        size_t popupsAfterMove;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"the menu's last move lies on a submenu item, which is then clicked",
         [](P& p, W popup, W submenu, const At&, const At& sub, const At& subInMenu,
            const std::function<void()>& counted) {
             // Both moves are about the same spot, entry 1 of the submenu, first in the menu's
             // coordinates and then in the submenu's. Taking the first as a move off the submenu's
             // entry would close the submenu.
             p.MouseMove(popup, subInMenu(1).x, subInMenu(1).y);
             p.MouseMove(submenu, sub(1).x, sub(1).y);
             p.Then(counted);
             p.Click(submenu, sub(1).x, sub(1).y);
         },
         2, 21},
        {"a move on the menu's frame under the submenu",
         [](P& p, W popup, W submenu, const At& at, const At& sub, const At&,
            const std::function<void()>& counted) {
             platform::HeadlessPlatform::WindowInfo info;
             ASSERT_TRUE(p.GetWindowInfo(popup, info));
             // The menu's last column lies in the border strip that the submenu overlaps. The move
             // reaches the menu, but it must not close the submenu.
             p.MouseMove(popup, info.bounds.width - 1, at(4).y);
             p.Then(counted);
             p.Click(submenu, sub(0).x, sub(0).y);
         },
         2, 20},
        {"pressed on the submenu's entry, released on a submenu item with the events on the menu",
         [](P& p, W popup, W, const At& at, const At&, const At& subInMenu,
            const std::function<void()>& counted) {
             // The button goes down in the menu, which then keeps getting the events. The release
             // must still choose the submenu's item 1, found by its position and not by the window
             // that was told.
             p.MouseDown(popup, at(4).x, at(4).y);
             p.MouseMove(popup, subInMenu(1).x, subInMenu(1).y);
             p.Then(counted);
             p.MouseUp(popup, subInMenu(1).x, subInMenu(1).y);
         },
         2, 21},
        {"the submenu's last move lies on a plain item of the menu, which closes the submenu",
         [](P& p, W popup, W submenu, const At& at, const At& sub, const At& subInMenu,
            const std::function<void()>& counted) {
             // Turns the middle of Copy into submenu coordinates by taking off the distance
             // between the two windows. With the submenu 120 to the right and 90 below, a point
             // (60, 12) in the menu becomes (-60, -78), outside the submenu but on the menu.
             const platform::Point copy{at(0).x - subInMenu(0).x + sub(0).x,
                                        at(0).y - subInMenu(0).y + sub(0).y};
             p.MouseMove(submenu, copy.x, copy.y);
             p.Then(counted);
             p.Click(popup, at(0).x, at(0).y);
         },
         1, 10},
        {"a move outside both menus keeps the submenu open",
         [](P& p, W popup, W submenu, const At& at, const At& sub, const At&,
            const std::function<void()>& counted) {
             // 600 pixels to the right is meant to lie beyond both menus, whichever window reports
             // it. No entry is under the point, so both popups stay and the submenu can still be
             // clicked.
             p.MouseMove(popup, at(4).x + 600, at(4).y);
             p.MouseMove(submenu, sub(0).x + 600, sub(0).y);
             p.Then(counted);
             p.Click(submenu, sub(0).x, sub(0).y);
         },
         2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        TestFrame frame;
        auto& p = scope.Platform();
        juxPopupMenu menu;
        juxMenu more(juxString(u"More"), 30);
        BuildMenu(menu, more);
        const std::vector<juxMenuEntry> entries = juxGetMenuEntries(menu.GetHandle());
        const std::vector<juxMenuEntry> moreEntries = juxGetMenuEntries(more.GetHandle());
        int32_t chosen = -7;
        size_t popupsAfterMove = 99;
        // The menus open after the moves, before the closing click.
        const std::function<void()> counted = [&] { popupsAfterMove = PopupCount(p); };
        p.Then([&] { chosen = menu.Show(300, 200, &frame); });
        p.Then([&] {
            const W popup = NewestPopup(p);
            ASSERT_NE(popup, 0u);
            const At at = [&p, popup, &entries](int index) { return EntryMiddle(p, popup, entries, index); };
            // Hovering the submenu's entry opens it; the step queued next is the first that can
            // find its window.
            p.MouseMove(popup, at(4).x, at(4).y);
            p.Then([&, popup, at] {
                const W submenu = NewestPopup(p);
                ASSERT_NE(submenu, popup);
                platform::HeadlessPlatform::WindowInfo parent;
                platform::HeadlessPlatform::WindowInfo child;
                ASSERT_TRUE(p.GetWindowInfo(popup, parent));
                ASSERT_TRUE(p.GetWindowInfo(submenu, child));
                const At sub = [&p, submenu, &moreEntries](int index) {
                    return EntryMiddle(p, submenu, moreEntries, index);
                };
                // Adds the distance between the windows to a submenu point. With the submenu at x
                // 420 and the menu at x 300, x 30 in the submenu is x 150 in the menu. Both window
                // positions are copied, since these locals end before the queued steps do.
                const At subInMenu = [sub, parent, child](int index) {
                    return platform::Point{sub(index).x + child.bounds.x - parent.bounds.x,
                                           sub(index).y + child.bounds.y - parent.bounds.y};
                };
                c.act(p, popup, submenu, at, sub, subInMenu, counted);
            });
        });
        p.Then([&] { EXPECT_EQ(PopupCount(p), 0u); });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(chosen, c.expected);
        EXPECT_EQ(popupsAfterMove, c.popupsAfterMove);
    }
}

TEST_F(MenuTest, TimersTickWhileTheMenuIsOpen) {
    struct Ticker : juxTimerHandler {
        void OnTimer(int) override { ++ticks; }
        int ticks = 0;
    } ticker;
    const int32_t chosen = Run([&](platform::HeadlessPlatform& p, platform::WindowId) {
        // Added while the menu tracks. Two advances of 100 at an interval of 100 give two ticks,
        // and a tracking loop that held timers back would give none.
        ASSERT_EQ(juxGetTimerManager().AddTimer(&ticker, 3, 100), 1);
        p.Advance(100);
        p.Advance(100);
        p.Key(vk::Escape);
    });
    // ticker is a local object, so the manager must let go of it before it is destroyed.
    juxGetTimerManager().KillTimers(&ticker);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(MenuTest, ASecondShowShowsNothingAndAnswersTheFirstAnswer) {
    // Queued by hand and not through Run, because the same menu object is needed again after its
    // first Show has returned.
    auto& p = m_scope.Platform();
    juxPopupMenu menu;
    menu.AddItem(juxString(u"Copy"), 10, 1);
    const std::vector<juxMenuEntry> entries = juxGetMenuEntries(menu.GetHandle());
    int32_t first = -7;
    int32_t second = -7;
    size_t popupsDuringSecond = 99;
    p.Then([&] { first = menu.Show(10, 10, &m_frame); });
    p.Then([&] {
        const platform::WindowId popup = NewestPopup(p);
        const platform::Point copy = EntryMiddle(p, popup, entries, 0);
        p.Click(popup, copy.x, copy.y);
    });
    p.Then([&] {
        EXPECT_EQ(menu.IsValid(), 0);
        // The menu is used up by now. The second Show answers at once with the remembered 10 and
        // opens no popup, which is why the count can be taken in the same step.
        second = menu.Show(10, 10, &m_frame);
        popupsDuringSecond = PopupCount(p);
        menu.AddItem(juxString(u"Late"), 99, 1);
    });
    p.RequestClose(m_frame.GetHandle());
    ASSERT_EQ(m_frame.Run(), 1);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 10);
    EXPECT_EQ(popupsDuringSecond, 0u);
}

TEST(juxPopupMenuTest, WithoutOwnerOrMainFrameNothingShowsAndTheAnswerIsMinusOne) {
    WindowPlatformScope scope;
    juxPopupMenu menu;
    menu.AddItem(juxString(u"Copy"), 10, 1);
    // There is no frame in this test to stand in for the missing owner. -1 keeps this apart from
    // 0, a menu that was shown and dismissed.
    EXPECT_EQ(menu.Show(0, 0, nullptr), -1);
    EXPECT_EQ(menu.IsValid(), 1) << "a menu that was not shown can still be shown";
    EXPECT_TRUE(scope.Platform().GetWindows().empty());
}

TEST(juxPopupMenuTest, ItemTextsAndSubmenuNamesAreTranslatedAsTheyAreAdded) {
    juxPaintEnvironment environment;
    environment.translateLabel = [](const juxString& label) {
        return label == juxString(u"Copy")   ? juxString(u"Copier")
               : label == juxString(u"More") ? juxString(u"Plus")
                                             : label;
    };
    // The environment is shared by the whole process, so it is put back before the checks. The
    // texts stay translated after that, which shows that the menu stores the translated text and
    // does not look it up when asked.
    juxSetPaintEnvironment(environment);
    juxPopupMenu menu;
    juxMenu more(juxString(u"More"), 30);
    menu.AddItem(juxString(u"Copy"), 10, 1);
    menu.AddSubmenu(more);
    juxSetPaintEnvironment(juxPaintEnvironment{});
    const std::vector<juxMenuEntry> entries = juxGetMenuEntries(menu.GetHandle());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, juxString(u"Copier"));
    EXPECT_EQ(entries[1].text, juxString(u"Plus"));
    // The submenu's entry carries the id given to the submenu object itself.
    EXPECT_EQ(entries[1].commandId, 30);
}

TEST(juxMenuTest, AParentTakesItsSubmenusAlongAndTheirObjectsThenDestroyNothing) {
    // Held by pointer so that the objects can outlive the bar and be destroyed at a chosen point.
    auto more = std::make_unique<juxMenu>(juxString(u"More"), 30);
    auto inner = std::make_unique<juxMenu>(juxString(u"Inner"), 31);
    const juxMenuHandle moreHandle = more->GetHandle();
    const juxMenuHandle innerHandle = inner->GetHandle();
    // inner hangs below more before more joins the bar, so destroying the bar has to reach down
    // two levels.
    ASSERT_EQ(more->AddSubmenu(*inner), 1);
    EXPECT_EQ(inner->AddSubmenu(*more), 0) << "a menu cannot become its own descendant";
    EXPECT_EQ(more->AddSubmenu(*more), 0);
    {
        juxMenu bar(juxString(u"Bar"), 1);
        ASSERT_EQ(bar.AddSubmenu(*more), 1);
    }
    EXPECT_FALSE(juxIsMenu(moreHandle));
    EXPECT_FALSE(juxIsMenu(innerHandle));
    // inner still exists as an object but its handle is gone: adding an item must be tolerated,
    // and it can no longer become a submenu.
    inner->AddItem(juxMenuItem(juxString(u"Lost"), 5));
    EXPECT_EQ(more->AddSubmenu(*inner), 0);
    more.reset();
    inner.reset();
    // Made after both objects are gone. Because numbers are not given out twice, an old handle
    // kept by such an object cannot name a newer menu and destroy it.
    const juxMenuHandle fresh = juxCreateMenuHandle();
    EXPECT_GT(fresh, innerHandle) << "handles are never reused";
    // No juxMenu object owns this handle, so it is destroyed by hand.
    juxDestroyMenuHandle(fresh);
}

} // namespace
