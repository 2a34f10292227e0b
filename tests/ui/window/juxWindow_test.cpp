// The window's routing, driven through the headless backend and the window procedure: Tab traversal,
// keys to the focused control (arrows even when it is disabled), typed text, presses, moves that follow
// the pressed control, double clicks, the wheel, Escape and Enter options, hints, and the export shortcut.
#include "ui/window/juxWindow.h"

#include "core/juxLog.h"
#include "platform/window/VirtualKey.h"
#include "support/juxTestFolder.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/controls/juxTooltip.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace vk = platform::vk;

TEST(juxWindowTest, TabAndShiftTabWrapAndSkipDisabledAndHiddenControls) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl a, b, c, d;
    b.SetEnabled(0);
    c.SetVisible(0);
    frame.onBuild = [&] { PlaceInRow(frame, {&a, &b, &c, &d}); };
    std::vector<int32_t> focus;
    const auto record = [&] { focus.push_back(g_theApp().GetFocusedComponentId()); };
    p.Then(record);
    p.Key(vk::Tab);
    p.Then(record);
    p.Key(vk::Tab);
    p.Then(record);
    p.Key(vk::Tab, {.shift = true});
    p.Then(record);
    p.Key(vk::Tab, {.shift = true});
    p.Then(record);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);

    // The first focusable control takes the focus when the window gets it.
    EXPECT_EQ(focus, (std::vector<int32_t>{a.GetId(), d.GetId(), a.GetId(), d.GetId(), a.GetId()}));
    EXPECT_EQ(a.focusGained, 3);
    EXPECT_EQ(a.focusLost, 2);
    EXPECT_EQ(b.focusGained + c.focusGained, 0);
}

// Tab walks the fields as they stand on the screen, line by line and left to right, whatever order the
// screen added them in, and the buttons after them.
TEST(juxWindowTest, TabFollowsTheScreensOrderAndTakesTheButtonsLast) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    // Three lines: a; b and c beside it; d. The buttons stand in a column right of the fields.
    juxTextField a, b, c, d;
    juxButton ok, cancel;
    frame.onBuild = [&] {
        juxTablePanel* pane = frame.GetContentPane();
        for (int column = 0; column < 3; ++column) {
            pane->AddColumn(100);
        }
        for (int row = 0; row < 3; ++row) {
            pane->AddRow(30);
        }
        pane->Add(&a, 0, 0, 1, 1, -1);
        pane->Add(&d, 0, 2, 1, 1, -1);
        pane->Add(&ok, 2, 0, 1, 1, -1);
        pane->Add(&c, 1, 1, 1, 1, -1);
        pane->Add(&cancel, 2, 1, 1, 1, -1);
        pane->Add(&b, 0, 1, 1, 1, -1);
    };
    std::vector<int32_t> focus;
    const auto record = [&] { focus.push_back(g_theApp().GetFocusedComponentId()); };
    p.Then(record);
    for (int i = 0; i < 6; ++i) {
        p.Key(vk::Tab);
        p.Then(record);
    }
    p.Key(vk::Tab, {.shift = true});
    p.Then(record);
    p.Key(vk::Tab, {.shift = true});
    p.Then(record);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(focus, (std::vector<int32_t>{a.GetId(), b.GetId(), c.GetId(), d.GetId(), ok.GetId(),
                                           cancel.GetId(), a.GetId(), cancel.GetId(), ok.GetId()}));
}

// Tab walks the fields of one titled box line by line before the next box, the boxes and the fields
// outside them as they stand, then the option groups, then the buttons: what is typed field after
// field never lands in a box beside it or in an option group. A framed group without a title (the gift
// certificate's groups) is no box: its fields are walked line by line across the groups beside it.
TEST(juxWindowTest, TabWalksEachTitledBoxBeforeTheNextThenTheOptionGroupsThenTheButtons) {
    enum Field { LeftTop, LeftBottom, RightTop, RightBottom, Below, Options, Ok };
    const struct Case {
        const char* name;
        const char16_t* leftTitle;
        const char16_t* rightTitle;
        std::vector<Field> order; // from the left box's top field: seven Tabs, then one Shift+Tab
    } cases[] = {
        {"titled boxes",
         u"Left",
         u"Right",
         {LeftTop, LeftBottom, RightTop, RightBottom, Below, Options, Ok, LeftTop, Ok}},
        {"framed groups without a title",
         u"",
         u"",
         {LeftTop, RightTop, LeftBottom, RightBottom, Below, Options, Ok, LeftTop, Ok}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        // Two panels side by side on the first three lines, each with two fields one above the other; an
        // option group right of them on the first line; a field under the left panel and a button under
        // the option group on the fourth line.
        juxTablePanel left, right;
        juxTextField leftTop, leftBottom, rightTop, rightBottom, below;
        juxRadioButton options;
        juxButton ok;
        frame.onBuild = [&] {
            juxTablePanel* pane = frame.GetContentPane();
            for (int column = 0; column < 3; ++column) {
                pane->AddColumn(150);
            }
            for (int row = 0; row < 4; ++row) {
                pane->AddRow(30);
            }
            const struct {
                juxTablePanel& box;
                const char16_t* title;
                int column;
                juxTextField& top;
                juxTextField& bottom;
            } boxes[] = {{right, c.rightTitle, 1, rightTop, rightBottom},
                         {left, c.leftTitle, 0, leftTop, leftBottom}};
            for (const auto& b : boxes) {
                b.box.SetTitledBorder(juxString(b.title));
                b.box.AddColumn(juxTablePanel::Fill);
                for (int row = 0; row < 3; ++row) {
                    b.box.AddRow(28);
                }
                b.box.Add(&b.bottom, 0, 2, 1, 1, -1);
                b.box.Add(&b.top, 0, 1, 1, 1, -1);
                pane->Add(&b.box, b.column, 0, 1, 3, -1);
            }
            options.AddOption(juxString(u"One"), 1);
            options.AddOption(juxString(u"Two"), 2);
            pane->Add(&ok, 2, 3, 1, 1, -1);
            pane->Add(&below, 0, 3, 1, 1, -1);
            pane->Add(&options, 2, 0, 1, 1, -1);
        };
        std::vector<int32_t> focus;
        const auto record = [&] { focus.push_back(g_theApp().GetFocusedComponentId()); };
        p.Then([&] { frame.SetFocusTo(&leftTop); });
        p.Then(record);
        for (int i = 0; i < 7; ++i) {
            p.Key(vk::Tab);
            p.Then(record);
        }
        p.Key(vk::Tab, {.shift = true});
        p.Then(record);
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        const juxComponent* const byField[] = {&leftTop, &leftBottom, &rightTop, &rightBottom,
                                               &below,   &options,    &ok};
        std::vector<int32_t> expected;
        for (const Field field : c.order) {
            expected.push_back(byField[field]->GetId());
        }
        EXPECT_EQ(focus, expected);
    }
}

TEST(juxWindowTest, TabWithOneFocusableControlKeepsTheFocus) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl only;
    RecordingControl disabled;
    disabled.SetEnabled(0);
    frame.onBuild = [&] { PlaceInRow(frame, {&disabled, &only}); };
    p.Key(vk::Tab);
    p.Key(vk::Tab, {.shift = true});
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(g_theApp().GetFocusedComponentId(), only.GetId());
    EXPECT_EQ(only.focusGained, 1);
    EXPECT_EQ(only.focusLost, 0);
}

TEST(juxWindowTest, ArrowsReachADisabledFocusedControlWhileEnterAndFunctionKeysDoNot) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl a;
    frame.onBuild = [&] { PlaceInRow(frame, {&a}); };
    p.Key(vk::Left);
    p.Key(vk::Return);
    p.Then([&] { a.SetEnabled(0); });
    p.Key(vk::Left);
    p.Key(vk::Return);
    p.Key(vk::F12);
    p.TypeText(u"q");
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(a.lefts, 2);
    EXPECT_EQ(a.enters, 1);
    EXPECT_EQ(a.f12s, 0);
    EXPECT_TRUE(a.typed.empty());
}

TEST(juxWindowTest, EveryTextCharacterIsTypedAndCtrlLettersArriveAsTheirLetter) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl a;
    frame.onBuild = [&] { PlaceInRow(frame, {&a}); };
    p.TypeText(u"a1 @\u00e9`\u20ac\u2014\U0001F600");
    // Characters a text control never takes: Tab, a line feed, control codes.
    p.TypeText(u"\t\n\x01\x7f\u0085");
    p.Key('C', {.ctrl = true});
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(a.typed,
              (std::vector<int>{'a', '1', ' ', '@', 0xe9, '`', 0x20ac, 0x2014, 0xd83d, 0xde00, 'C'}));
    EXPECT_EQ(a.typedWithCtrl.back(), 1);
}

TEST(juxWindowTest, MovesFollowThePressedControlUntilItsRelease) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl a, b;
    frame.onBuild = [&] { PlaceInRow(frame, {&a, &b}); };
    int movesOfBDuringDrag = -1;
    p.MouseMove(0, CellX(0), kCellY);
    p.MouseDown(0, CellX(0), kCellY);
    p.MouseMove(0, CellX(1), kCellY);
    p.MouseMove(0, 900, 900);
    p.Then([&] {
        movesOfBDuringDrag = b.moves;
        EXPECT_EQ(frame.GetPressedComponent(), &a);
    });
    p.MouseUp(0, CellX(1), kCellY);
    p.MouseMove(0, CellX(1), kCellY);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(movesOfBDuringDrag, 0);
    EXPECT_EQ(a.presses, 1);
    EXPECT_EQ(a.releases, 1);
    EXPECT_EQ(b.presses + b.releases, 0);
    EXPECT_EQ(b.moves, 1);
    EXPECT_EQ(frame.GetPressedComponent(), nullptr);
    EXPECT_EQ(frame.GetHoveredComponent(), &b);
}

// A control that deletes itself when pressed, as a handler that closes a panel does.
class SelfDeletingControl : public RecordingControl {
  public:
    explicit SelfDeletingControl(std::unique_ptr<SelfDeletingControl>& owner) : m_owner(owner) {}
    void MousePressed(MouseEvent*) override { m_owner.reset(); }

  private:
    std::unique_ptr<SelfDeletingControl>& m_owner;
};

TEST(juxWindowTest, AControlDeletedByItsOwnPressLeavesNoPointerBehind) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    std::unique_ptr<SelfDeletingControl> doomed;
    doomed = std::make_unique<SelfDeletingControl>(doomed);
    RecordingControl other;
    frame.onBuild = [&] { PlaceInRow(frame, {doomed.get(), &other}); };
    p.MouseMove(0, CellX(0), kCellY);
    p.MouseDown(0, CellX(0), kCellY);
    p.Then([&] {
        EXPECT_EQ(doomed, nullptr);
        EXPECT_EQ(frame.GetPressedComponent(), nullptr);
        EXPECT_EQ(frame.GetHoveredComponent(), nullptr);
        EXPECT_EQ(frame.GetContentPane()->GetChildren().size(), 1u);
    });
    // Each of these would reach the deleted control through a pointer kept by the window or the pane.
    p.MouseUp(0, CellX(0), kCellY);
    p.MouseMove(0, CellX(0) + 5, kCellY);
    p.Click(0, CellX(1), kCellY);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(other.presses, 1);
    EXPECT_EQ(other.releases, 1);
    EXPECT_EQ(frame.GetHoveredComponent(), &other);
}

TEST(juxWindowTest, APressReachesADisabledControlButADoubleClickDoesNot) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl disabled, enabled;
    disabled.SetEnabled(0);
    frame.onBuild = [&] { PlaceInRow(frame, {&disabled, &enabled}); };
    p.DoubleClick(0, CellX(0), kCellY);
    p.Advance(1000);
    p.DoubleClick(0, CellX(1), kCellY);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(disabled.presses, 1);
    EXPECT_EQ(disabled.releases, 1);
    EXPECT_EQ(disabled.doubleClicks, 0);
    EXPECT_EQ(enabled.presses, 1);
    EXPECT_EQ(enabled.doubleClicks, 1);
}

TEST(juxWindowTest, TheWheelGoesToTheControlUnderTheMouseNotToTheFocusedOne) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl focused, under;
    frame.onBuild = [&] { PlaceInRow(frame, {&focused, &under}); };
    p.Wheel(0, CellX(1), kCellY, -2);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(g_theApp().GetFocusedComponentId(), focused.GetId());
    EXPECT_EQ(focused.wheel, 0);
    EXPECT_EQ(under.wheel, -240);
}

TEST(juxWindowTest, EscapeCancelsAndEnterAcceptsInsteadOfReachingTheFocusedControl) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl a;
    frame.onBuild = [&] { PlaceInRow(frame, {&a}); };
    p.Key(vk::Escape);
    p.Key(vk::Return);
    p.Then([&] {
        frame.SetEscapeCancels(1);
        frame.SetEnterAccepts(1);
    });
    p.Key(vk::Escape);
    p.Key(vk::Return);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(a.escapes, 1);
    EXPECT_EQ(a.enters, 1);
    EXPECT_EQ(frame.cancels, 1);
    EXPECT_EQ(frame.oks, 1);
}

TEST(juxWindowTest, F1ShowsTheHintOnScreenAndEscapeInItClosesIt) {
    WindowPlatformScope scope({1280, 1024});
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl plain, hinted, nearEdge;
    hinted.SetHint(juxString(u"Enter the pump number"));
    nearEdge.SetHint(juxString(u"Near the edge"));
    frame.onBuild = [&] {
        PlaceInRow(frame, {&plain, &hinted});
        frame.GetContentPane()->AddRow(juxTablePanel::Fill);
        frame.GetContentPane()->Add(&nearEdge, 1, 1, 1, 1, -1);
    };
    auto popups = [&] {
        std::vector<juxNativeWindow> found;
        for (juxNativeWindow window : p.GetWindows()) {
            if (scope.Info(window).kind == platform::WindowKind::Popup) {
                found.push_back(window);
            }
        }
        return found;
    };
    p.Key(vk::F1);
    p.Then([&] { EXPECT_TRUE(popups().empty()) << "no hint, no box"; });
    p.Key(vk::Tab);
    p.Key(vk::F1);
    p.Then([&] {
        ASSERT_EQ(popups().size(), 1u);
        const auto info = scope.Info(popups()[0]);
        // Below the control's lower left corner, 300 x 300.
        EXPECT_EQ(info.bounds, (platform::Rect{hinted.GetX(), hinted.GetY() + hinted.GetHeight(), 300, 300}));
        EXPECT_EQ(info.owner, frame.GetHandle());
        EXPECT_EQ(frame.GetTooltip().GetText(), juxString(u"Enter the pump number"));
    });
    p.Key(vk::Escape, {}, 0);
    p.Then([&] {
        // The popup did not take the focus, so Escape went to the frame; a click into it gives it the
        // focus, and Escape there closes it.
        ASSERT_EQ(popups().size(), 1u);
        p.Click(popups()[0], 10, 10);
        p.Key(vk::Escape);
    });
    p.Then([&] { EXPECT_TRUE(popups().empty()); });
    p.Key(vk::Tab);
    p.Key(vk::F1);
    p.Then([&] {
        ASSERT_EQ(popups().size(), 1u);
        // The control's corner is low on the screen: the box moves up, 40 pixels above the bottom.
        const auto info = scope.Info(popups()[0]);
        EXPECT_EQ(info.bounds, (platform::Rect{nearEdge.GetX(), 1024 - 40 - 299, 300, 300}));
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(p.GetWindows().size(), 0u) << "the hint goes with its owner";
}

TEST(juxWindowTest, AHintNearTheRightEdgeStaysOnTheScreen) {
    WindowPlatformScope scope({800, 600});
    juxTooltip tooltip;
    TestFrame frame;
    juxComponent owner;
    owner.SetParent(&frame);
    tooltip.SetText(juxString(u"hint"));
    tooltip.Show(&owner, 700, 500, 300, 300, 1);
    platform::HeadlessPlatform::WindowInfo info = scope.Info(tooltip.GetPopup());
    // The frame's window sits at 100, 100 until it is placed.
    EXPECT_EQ(info.bounds, (platform::Rect{500, 261, 300, 300}));
    tooltip.Show(&owner, 0, 0, 1000, 1000, 1);
    EXPECT_EQ(scope.Info(tooltip.GetPopup()).bounds, info.bounds) << "an open box stays";
    tooltip.Close(1);
    EXPECT_EQ(tooltip.GetPopup(), 0u);
    tooltip.Show(&owner, -200, -200, 1000, 1000, 1);
    EXPECT_EQ(scope.Info(tooltip.GetPopup()).bounds, (platform::Rect{0, 0, 800, 561}));
}

TEST(juxWindowTest, CtrlShiftF12OpensTheExportOnlyForALoggedInAdministratorAndLogsWho) {
    juxTestFolder folder;
    juxSetApplicationLogPath(Utf8ToWide(folder.File("log.txt")));
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl a;
    frame.onBuild = [&] { PlaceInRow(frame, {&a}); };
    juxString user;
    std::vector<juxWindow*> opened;
    const platform::Modifiers both{.shift = true, .ctrl = true};
    p.Key(vk::F12, both);
    p.Then([&] {
        juxSetDatabaseExportShortcut(
            {[&] { return user; }, [&](juxWindow* parent) { opened.push_back(parent); }});
    });
    p.Key(vk::F12, both);
    p.Then([&] { user = juxString(u"manager"); });
    p.Key(vk::F12, both);
    p.Key(vk::F12, {.ctrl = true});
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    juxSetDatabaseExportShortcut({});
    juxSetApplicationLogPath(juxString());

    EXPECT_EQ(opened, (std::vector<juxWindow*>{&frame}));
    EXPECT_EQ(a.f12s, 1) << "F12 without both Ctrl and Shift is an ordinary key";
    EXPECT_NE(juxTestFolder::ReadAll(folder.File("log.txt")).find("Database export opened by manager"),
              std::string::npos);
}

} // namespace
