// The component: ids, defaults, the inclusive hit test, the window found once through the parents,
// when painting happens and what PaintInto draws and flushes, the hint of F1, the shown state passed on
// by panels, handlers and message boxes.
#include "ui/window/juxComponent.h"

#include "tests/ui/window/ComponentFixture.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/FocusEvent.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxContainer.h"
#include "ui/window/juxDataChangeHandler.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Exercises a component without a running event loop: each test builds components on the stack,
// gives them a test window or a counting parent, and reads back pixels, counters or recorded
// events. A paint starts at Repaint, finds the window through the parents, draws into the window's
// buffer and ends with a flushed rectangle. The focused id and the message box handler are shared
// by the whole process, so the tests that set them also put them back.
const juxColor kPaintColor(10, 200, 30);

// Fills its paint rectangle with one colour and counts its paints.
class PaintingComponent : public juxComponent {
  public:
    // Fills only the rectangle handed in, so a pixel outside it keeps the buffer's white and shows
    // how far the paint reached.
    void Paint(juxDrawable* surface, juxRect rect) override {
        ++paints;
        surface->FillRectColor(rect, kPaintColor);
    }
    int paints = 0;
};

// A parent that counts how often it is asked for its window.
class CountingParent : public juxContainer {
  public:
    explicit CountingParent(juxWindow* window) : m_window(window) {}
    // The window may be null, which stands for a parent that is not attached yet; the question is
    // counted either way.
    juxWindow* GetWindow() override {
        ++asked;
        return m_window;
    }
    int asked = 0;

  private:
    juxWindow* m_window;
};

// A panel of a given class name that records the shown state passed on to it.
class RecordingPanel : public juxContainer {
  public:
    // Replaces the class name set by the base constructor. The choice to pass the shown state on
    // goes by this name, so one class can play every panel.
    explicit RecordingPanel(const char16_t* className) { m_className = juxString(className); }
    // Records the state and does not call the base version, so nothing is handed further down.
    void SetShownRecursive(int shown) override { passed.push_back(shown); }
    std::vector<int> passed;
};

TEST(juxComponentTest, IdsCountUpFromOneAndAreNeverShared) {
    // In a freshly started process of its own, so that no component was built before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process exits with 0 only when the ids are exactly 1 and 2. In the shared process
    // that cannot be checked, because the ids there depend on the tests that ran earlier.
    EXPECT_EXIT(
        {
            juxComponent first;
            juxComponent second;
            std::exit(first.GetId() == 1 && second.GetId() == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    juxComponent a;
    juxContainer b;
    TestWindow c;
    EXPECT_GE(a.GetId(), 1);
    // Plain components, containers and windows draw from the same counter, so three objects built
    // in a row differ by one each, whatever the first id is.
    EXPECT_EQ(b.GetId(), a.GetId() + 1);
    EXPECT_EQ(c.GetId(), a.GetId() + 2);
}

TEST(juxComponentTest, Defaults) {
    juxComponent component;
    EXPECT_EQ(component.GetBounds(), juxRect(0, 0, 100, 20));
    EXPECT_TRUE(component.GetClassName().EqualsNoCase(u"juxComponent"));
    EXPECT_TRUE(component.IsShowing());
    EXPECT_EQ(component.IsEnabled(), 1);
    EXPECT_EQ(component.IsFocusable(), 1);
    EXPECT_EQ(component.FollowsColorScheme(), 1);
    EXPECT_TRUE(component.GetBackgroundColor() == juxDefaultBackgroundColor());
    EXPECT_TRUE(component.GetForegroundColor() == juxDefaultTextColor());
    EXPECT_EQ(component.GetScrollBar().GetPressedPart(), -1);
    EXPECT_EQ(component.GetScrollBar().GetThumbDragPosition(), -1);
    EXPECT_EQ(component.GetWindow(), nullptr);
    EXPECT_EQ(component.Close(), 0);
    EXPECT_EQ(component.IsFocused(), 0);
    // Focus is a comparison of the application's focused id with the component's own, with no flag
    // in the component. Ids start at 1, so setting 0 afterwards leaves no component focused for
    // the tests that follow.
    g_theApp().SetFocusedComponentId(component.GetId());
    EXPECT_EQ(component.IsFocused(), 1);
    g_theApp().SetFocusedComponentId(0);

    juxContainer container;
    EXPECT_TRUE(container.GetClassName().EqualsNoCase(u"juxContainer"));
    EXPECT_EQ(container.IsFocusable(), 0);
    EXPECT_EQ(container.IsContainer(), 1);
    EXPECT_EQ(component.IsContainer(), 0);
}

TEST(juxComponentTest, ContainsIncludesOnePixelBeyondTheRightAndBottomEdges) {
    juxComponent component;
    component.SetLocation(10, 20);
    component.SetSize(30, 40);
    // With x 10 and width 30 the drawn columns are 10 to 39, yet 40 still counts as inside and 41
    // does not. In the same way y 20 and height 40 accept 60 and refuse 61. There is no such extra
    // pixel on the left and top, where 9 and 19 miss.
    const struct {
        int x, y, inside;
    } cases[] = {
        {10, 20, 1}, {40, 60, 1}, {40, 20, 1}, {41, 30, 0}, {30, 61, 0}, {9, 30, 0}, {20, 19, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(component.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST(juxComponentTest, TheWindowIsAskedOfTheParentChainOnlyOnce) {
    TestWindow window;
    CountingParent parent(&window);
    juxComponent child;
    child.SetParent(&parent);
    EXPECT_EQ(child.GetWindow(), &window);
    EXPECT_EQ(child.GetWindow(), &window);
    // The second call was answered from the window remembered by the child. Only a found window is
    // remembered: with the null answer below, the parent is asked both times.
    EXPECT_EQ(parent.asked, 1);

    // A parent without a window yet is asked again next time.
    CountingParent orphanParent(nullptr);
    juxComponent orphan;
    orphan.SetParent(&orphanParent);
    EXPECT_EQ(orphan.GetWindow(), nullptr);
    EXPECT_EQ(orphan.GetWindow(), nullptr);
    EXPECT_EQ(orphanParent.asked, 2);
}

TEST(juxComponentTest, PaintIntoFillsPaintsFramesAndFlushesTheComponentRectangle) {
    TestWindow window;
    PaintingComponent component;
    component.SetParent(&window);
    component.SetLocation(10, 10);
    component.SetSize(50, 30);
    component.SetBorder(1);
    component.Repaint();

    EXPECT_EQ(component.paints, 1);
    EXPECT_EQ(component.WasPaintedOnce(), 1);
    ASSERT_EQ(window.flushed.size(), 1u);
    EXPECT_EQ(window.flushed[0], juxRect(10, 10, 50, 30));
    TestSurface& buffer = window.Buffer();
    // The component covers x 10 to 59 and y 10 to 39, so (30, 20) lies well inside the border,
    // while (9, 9) and (61, 41) lie outside on both axes and must stay white.
    EXPECT_TRUE(buffer.At(30, 20) == kPaintColor);
    EXPECT_FALSE(buffer.At(10, 10) == kPaintColor) << "the border is drawn over the paint";
    EXPECT_TRUE(buffer.At(9, 9) == kTestWhite);
    EXPECT_TRUE(buffer.At(61, 41) == kTestWhite);
    // The component was given no font, so painting must have put its default one on the surface.
    EXPECT_TRUE(buffer.Surface().GetFont().GetFaceName().EqualsNoCase(u"Arial"));
    EXPECT_EQ(buffer.Surface().GetFont().GetPointSize(), 9);
}

TEST(juxComponentTest, NothingPaintsWhenHiddenEmptyOrPaintDisabled) {
    TestWindow window;
    PaintingComponent component;
    component.SetParent(&window);

    // One zero dimension is enough to suppress the paint, so width and height are each tried
    // alone.
    component.SetSize(0, 30);
    component.Repaint();
    component.SetSize(30, 0);
    component.Repaint();
    EXPECT_EQ(component.paints, 0);

    component.SetSize(30, 30);
    // While painting is disabled the setters still store their values, but none of them paints.
    // Enabling it again paints once by itself, without a Repaint call, and it does so although the
    // component is disabled by then.
    component.SetPaintEnabled(0);
    component.SetBackgroundColor(juxColor(1, 2, 3));
    component.SetForegroundColor(juxColor(4, 5, 6));
    component.SetFont(u"Courier New", 10, 1, 0);
    component.SetEnabled(0);
    EXPECT_EQ(component.paints, 0);
    EXPECT_TRUE(component.GetBackgroundColor() == juxColor(1, 2, 3));
    component.SetPaintEnabled(1);
    EXPECT_EQ(component.paints, 1);

    // The parent's state and the component's own visibility are separate, and both must be on for
    // it to show. Turning the parent's state back on does not paint by itself, so the count stays
    // at 1.
    component.SetShownByParent(0);
    component.Repaint();
    component.SetShownByParent(1);
    component.SetVisible(0);
    EXPECT_EQ(component.paints, 1);
    EXPECT_FALSE(component.IsShowing());

    // A surface handed in directly follows the same rules; null is ignored.
    component.PaintInto(&window.Buffer().Surface());
    component.PaintInto(nullptr);
    EXPECT_EQ(component.paints, 1);

    // Without a parent there is no window to draw into; Repaint then returns quietly and the
    // component does not count as painted.
    juxComponent noWindow;
    noWindow.Repaint();
    EXPECT_EQ(noWindow.WasPaintedOnce(), 0);
}

TEST(juxComponentTest, SettingTheBackgroundStopsFollowingTheSchemeEvenWithTheSchemeColour) {
    juxComponent component;
    // The colour set equals the one already in use, so a check by value would see no change. The
    // call itself is what ends the following.
    component.SetBackgroundColor(juxDefaultBackgroundColor());
    EXPECT_EQ(component.FollowsColorScheme(), 0);
    juxColor copy;
    component.GetBackgroundColor(copy);
    EXPECT_TRUE(copy == juxDefaultBackgroundColor());
}

TEST(juxComponentTest, F1ShowsTheHintBelowTheLowerLeftCorner) {
    TestWindow window;
    juxContainer pane;
    pane.SetParent(&window);
    juxComponent field;
    field.SetParent(&pane);
    field.SetLocation(15, 40);
    field.SetSize(80, 25);
    KeyEvent key;

    // Without a hint text the key must not reach the window at all, not even with an empty hint.
    field.KeyF1(&key);
    EXPECT_TRUE(window.hints.empty());

    field.SetHint(u"Enter the pump number");
    field.KeyF1(&key);
    ASSERT_EQ(window.hints.size(), 1u);
    EXPECT_EQ(window.hints[0].x, 15);
    // The top 40 plus the height 25 gives 65, the first row below the field. The hint gets there
    // through the pane, which is the field's link to the window.
    EXPECT_EQ(window.hints[0].y, 65);
    EXPECT_TRUE(window.hints[0].text.EqualsNoCase(u"Enter the pump number"));
}

TEST(juxComponentTest, PanelsPassTheirShownStateOnByClassNameIgnoringCase) {
    const struct {
        const char16_t* className;
        bool passes;
    } cases[] = {
        {u"juxTablePanel", true},        {u"JUXTABLEPANEL", true}, {u"juxTabbedPane", true},
        {u"juxAccordionVertical", true}, {u"juxCardPanel", true},  {u"juxAccordionHorizontal", true},
        {u"juxSplitterPanel", true},     {u"juxContainer", false}, {u"juxTablePanelX", false},
    };
    for (const auto& c : cases) {
        // Hiding and showing again gives the two states 0 and 1 in that order. The name ending in
        // X shows that the whole name is compared and not just its beginning.
        RecordingPanel panel(c.className);
        panel.SetVisible(0);
        panel.SetVisible(1);
        EXPECT_EQ(panel.passed, c.passes ? std::vector<int>({0, 1}) : std::vector<int>())
            << WideToUtf8(c.className);
    }
}

// One object serves as all four handlers and writes into one list, so the list shows the order of
// the calls as well as any call that went to the wrong handler.
struct RecordingHandlers : juxActionHandler, juxDataChangeHandler, juxSelectionHandler, juxMouseHandler {
    void HandleAction(ActionEvent* event) override {
        received.push_back("action " + std::to_string(event->GetId()));
    }
    void HandleDataChange(ChangeEvent* event) override {
        received.push_back("change " + std::to_string(event->GetRow()));
    }
    void HandleSelection(SelectionEvent* event) override {
        received.push_back("selection " + WideToUtf8(event->GetNewText().CStr()));
    }
    void HandleMouse(MouseEvent* event) override {
        received.push_back("mouse " + std::to_string(event->GetClickCount()));
    }
    std::vector<std::string> received;
};

TEST(juxComponentTest, FiringReachesTheSetHandlersAndNothingElse) {
    juxComponent component;
    ActionEvent action;
    action.SetId(2);
    ChangeEvent change;
    // This row is 4294967298 and needs more than 32 bits; if its high word were lost on the way,
    // the handler would record 2.
    change.SetRow(0x100000002LL);
    SelectionEvent selection;
    selection.SetNewText(u"Diesel");
    MouseEvent mouse;
    mouse.SetClickCount(2);
    // The first round runs with no handler set. It must do nothing, and the single set of entries
    // expected at the end comes from the second round.
    component.FireActionEvent(&action);
    component.FireDataChangeEvent(&change);
    component.FireSelectionEvent(&selection);
    component.FireMouseEvent(&mouse);

    RecordingHandlers handlers;
    component.SetActionHandler(&handlers);
    component.SetDataChangeHandler(&handlers);
    component.SetSelectionHandler(&handlers);
    component.SetMouseHandler(&handlers);
    component.FireActionEvent(&action);
    component.FireDataChangeEvent(&change);
    component.FireSelectionEvent(&selection);
    component.FireMouseEvent(&mouse);
    EXPECT_EQ(handlers.received,
              std::vector<std::string>({"action 2", "change 4294967298", "selection Diesel", "mouse 2"}));
}

TEST(juxComponentTest, MessageBoxesGoToTheRegisteredBoxesWithTheWindowAsOwner) {
    struct NativeTestWindow : TestWindow {
        // A made-up native handle is enough here, since the boxes only pass the owner's number on
        // and no real window is opened.
        NativeTestWindow() { SetHandle(42); }
    } window;
    juxComponent component;
    component.SetParent(&window);
    // Asked before any box handler is registered, the question comes back with kAnswerOther
    // instead of waiting for a user.
    EXPECT_EQ(component.AskQuestion(u"Delete?", u"Question", 5), kAnswerOther);

    std::vector<juxNativeWindow> owners;
    // The handler holds a reference to the local owners list, so it has to be removed again before
    // the test ends. It answers Yes only for question kind 5, which proves that the kind arrives
    // unchanged.
    juxSetMessageBoxHandler([&](juxMessageBoxKind kind, juxNativeWindow owner, const juxString&,
                                const juxString&, int questionKind) {
        owners.push_back(owner);
        return kind == juxMessageBoxKind::Question && questionKind == 5 ? kAnswerYes : kAnswerOk;
    });
    component.ShowWarning(u"Careful", u"Warning");
    EXPECT_EQ(component.AskQuestion(u"Delete?", u"Question", 5), kAnswerYes);
    juxComponent loose;
    loose.ShowWarning(u"Careful", u"Warning");
    juxSetMessageBoxHandler({});
    // The warning and the question carry the window's handle 42, and the component without a
    // parent falls back to owner 0.
    EXPECT_EQ(owners, std::vector<juxNativeWindow>({42, 42, 0}));
}

TEST(EventTest, DefaultsAndTheRowOfAChange) {
    MouseEvent mouse;
    EXPECT_EQ(mouse.GetSourceId(), -1);
    EXPECT_EQ(mouse.GetId(), 0);
    EXPECT_EQ(mouse.GetClickCount(), 0);
    mouse.SetWheelDelta(-120);
    EXPECT_EQ(mouse.GetWheelDelta(), -120);

    FocusEvent focus;
    EXPECT_EQ(focus.GetSourceId(), -1);
    EXPECT_EQ(focus.GetGainingWindow(), 0u);
    focus.SetGainingWindow(0x1234567890ULL);
    EXPECT_EQ(focus.GetGainingWindow(), 0x1234567890ULL);

    ChangeEvent change;
    EXPECT_EQ(change.GetSourceId(), -1);
    // A row is kept as two 32-bit words. The values sit where joining them goes wrong most easily:
    // 0x80000000 sets the top bit of the low word, which must not spread into the high word, and
    // -1 sets every bit of both.
    for (int64_t row :
         {int64_t{0}, int64_t{7}, int64_t{0x7FFFFFFF}, int64_t{0x80000000}, int64_t{1} << 40, int64_t{-1}}) {
        change.SetRow(row);
        EXPECT_EQ(change.GetRow(), row);
    }
    change.SetRow(0x300000005LL);
    EXPECT_EQ(change.GetExtra1(), 5) << "low word first";
    EXPECT_EQ(change.GetExtra2(), 3);
}

} // namespace
