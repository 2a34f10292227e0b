// The label: its right-click menu copies the English text (not the translation) and opens the
// translation editor, it never takes the focus, and its paint places the text, the frame and the
// underline as screens expect.
#include "ui/controls/juxLabel.h"

#include "core/juxApplication.h"
#include "platform/window/VirtualKey.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/MenuFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The label's menu: Copy, a separator, Change Language Text.
std::vector<juxMenuEntry> LabelMenuEntries() {
    // The positions matter: the tests choose by index, 0 for Copy and 2 for Change Language Text,
    // and the separator takes up index 1. EntryMiddle is given this list to work out where to
    // click.
    juxMenuEntry copy;
    copy.text = juxString(u"Copy");
    juxMenuEntry separator;
    separator.kind = juxMenuEntry::Kind::Separator;
    juxMenuEntry change;
    change.text = juxString(u"Change Language Text");
    return {copy, separator, change};
}

// The fixture installs a translation and a recording editor before the label is used, so a test
// can tell the stored text from the translated one and see whether the editor was called.
class LabelMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        juxPaintEnvironment environment;
        // Name and its translation must differ; with equal texts the clipboard check could not
        // show which of the two was copied.
        environment.translateLabel = [](const juxString& label) {
            return label == juxString(u"Name") ? juxString(u"Nom") : label;
        };
        // Stands in for the translation editor: it notes the label it was handed and returns 1
        // without opening a window.
        environment.editLabelTranslation = [this](juxComponent* component, const juxPoint&,
                                                  const juxString& label, int showMenu) {
            edited.push_back(label);
            EXPECT_EQ(component, &m_label);
            EXPECT_EQ(showMenu, 1);
            return 1;
        };
        juxSetPaintEnvironment(environment);
        m_label.SetText(juxString(u"Name"));
        m_frame.onBuild = [this] { PlaceInRow(m_frame, {&m_label}); };
    }
    // The environment outlives the test, and its editor hook holds a pointer to this fixture, so
    // it is replaced by an empty one before the fixture is destroyed.
    void TearDown() override { juxSetPaintEnvironment(juxPaintEnvironment{}); }

    // Right-clicks the label and clicks entry index of its menu.
    void ChooseFromMenu(int index) {
        auto& p = m_scope.Platform();
        p.RightClick(m_frame.GetHandle(), CellX(0), kCellY);
        // The popup's window id can be asked for only after the right click has been handled,
        // hence the lookup in a queued callback and not directly here.
        p.Then([&, index] {
            const platform::WindowId popup = NewestPopup(p);
            ASSERT_NE(popup, 0u);
            const platform::Point at = EntryMiddle(p, popup, LabelMenuEntries(), index);
            p.Click(popup, at.x, at.y);
        });
        // The click queued inside the callback has to be handled before this close request,
        // although the request is queued first; the choice would otherwise never reach the menu.
        p.RequestClose(m_frame.GetHandle());
        ASSERT_EQ(m_frame.Run(), 1);
    }

    // Declared first so that the platform exists before the frame and the label are built and is
    // destroyed after them.
    WindowPlatformScope m_scope;
    TestFrame m_frame;
    juxLabel m_label;
    std::vector<juxString> edited;
};

TEST_F(LabelMenuTest, CopyPutsTheEnglishTextOnTheClipboard) {
    ChooseFromMenu(0);
    std::u16string clipboard;
    ASSERT_TRUE(m_scope.Platform().GetClipboardText(clipboard));
    EXPECT_EQ(clipboard, u"Name");
    EXPECT_TRUE(edited.empty());
}

TEST_F(LabelMenuTest, ChangeLanguageTextEditsTheEnglishLabel) {
    ChooseFromMenu(2);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], juxString(u"Name"));
    std::u16string clipboard;
    // Nothing was copied in this test, so the clipboard has no text to give; a wrong hit on Copy
    // would show here.
    EXPECT_FALSE(m_scope.Platform().GetClipboardText(clipboard));
}

// The label stands first in the row, where it would be the first to get the focus if it could. The
// four readings are: at opening the first button, after Tab the second, after another Tab the
// first again, past the label, and after a click on the label still the first.
TEST(juxLabelTest, ALabelNeverTakesTheFocus) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    juxLabel label;
    juxButton first;
    juxButton second;
    frame.onBuild = [&] { PlaceInRow(frame, {&label, &first, &second}); };
    std::vector<int32_t> focused;
    p.Then([&] { focused.push_back(g_theApp().GetFocusedComponentId()); });
    p.Key(platform::vk::Tab);
    p.Then([&] { focused.push_back(g_theApp().GetFocusedComponentId()); });
    p.Key(platform::vk::Tab);
    p.Then([&] { focused.push_back(g_theApp().GetFocusedComponentId()); });
    p.Click(frame.GetHandle(), CellX(0), kCellY);
    p.Then([&] { focused.push_back(g_theApp().GetFocusedComponentId()); });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(focused, (std::vector<int32_t>{first.GetId(), second.GetId(), first.GetId(), first.GetId()}));
}

// The rightmost column holding a pixel other than the background, -1 for none.
int RightmostInk(TestSurface& surface, const juxRect& rect, const juxColor& background) {
    int rightmost = -1;
    // The outer columns, the top row and the two bottom rows are left out, so neither a frame nor
    // the underline counts as text. For a box of 100 by 25 at 0, 0 this scans x 1 to 98 and y 1 to
    // 22.
    for (int y = rect.y + 1; y < rect.y + rect.height - 2; ++y) {
        for (int x = rect.x + 1; x < rect.x + rect.width - 1; ++x) {
            if (!(surface.At(x, y) == background)) {
                rightmost = std::max(rightmost, x);
            }
        }
    }
    return rightmost;
}

TEST(juxLabelTest, PaintPlacesTheTextTheFrameAndTheUnderline) {
    const juxRect rect(0, 0, 100, 25);
    const juxColor background = juxSchemeBackgroundColor();
    TestSurface measure(10, 10);
    measure.Surface().SetFont(juxString(u"Arial"), 9, 0, 0, 0);
    // The margin is measured with the font at hand, as a blank's width is not a fixed number of
    // pixels. If it were 3, the text would have to end at column 96 or before.
    const int blank = measure.Surface().GetTextWidth(juxString(u" "));
    ASSERT_GT(blank, 0);

    TestSurface plain(100, 25);
    juxLabel label;
    label.SetSize(100, 25);
    label.SetText(juxString(u"Total"));
    label.Paint(&plain.Surface(), rect);
    const int right = RightmostInk(plain, rect, background);
    EXPECT_GT(right, 50) << "right-aligned";
    EXPECT_LE(right, 99 - blank) << "one blank's width from the right edge";
    EXPECT_TRUE(plain.At(0, 0) == background);

    TestSurface framed(100, 25);
    juxLabel boxed;
    boxed.SetText(juxString(u"Total"));
    boxed.SetAlignment(0);
    boxed.SetBorder(1);
    boxed.SetUnderline(1);
    boxed.Paint(&framed.Surface(), rect);
    EXPECT_TRUE(framed.At(0, 0) == juxColor(128, 128, 128));
    EXPECT_TRUE(framed.At(99, 24) == juxColor(128, 128, 128));
    // Row 23 is where the underline of a box 25 high goes, as the heading below shows; here both
    // settings are on and the border wins.
    EXPECT_TRUE(framed.At(50, 23) == background) << "no underline with a border";

    TestSurface underlined(100, 25);
    juxLabel heading;
    heading.SetUnderline(1);
    heading.SetForegroundColor(juxColor(200, 0, 0));
    // No text is set, so what is painted is the underline alone, in the foreground colour. The
    // last check passes a height of 22 to keep the scan, rows 1 to 19, clear of it.
    heading.Paint(&underlined.Surface(), rect);
    EXPECT_TRUE(underlined.At(50, 23) == juxColor(200, 0, 0)) << "the second row from the bottom";
    EXPECT_TRUE(underlined.At(50, 21) == background);
    EXPECT_EQ(RightmostInk(underlined, juxRect(0, 0, 100, 22), background), -1)
        << "an empty text draws nothing";
}

// A label or a button whose text is wider than its box never cuts it: one line in a smaller size where
// only one line fits, wrapped where two do; a text that fits keeps its line and its size.
TEST(juxLabelTest, ATextWiderThanItsBoxWrapsOrIsMadeSmaller) {
    // Too wide for 220 pixels at the normal size, so the height of the box decides between
    // shrinking and wrapping.
    const juxString longText(u"<< Re-calculate Balance (shown balance might not be accurate)");
    enum Kind { Label, Button };
    struct Case {
        const char* name;
        Kind kind;
        juxString text;
        juxRect box;
        bool wrapped;
        bool smaller;
    };
    const Case cases[] = {
        {"a label one line high", Label, longText, juxRect(0, 0, 220, 25), false, true},
        {"a label three lines high", Label, longText, juxRect(0, 0, 220, 70), true, false},
        {"a button one line high", Button, longText, juxRect(0, 0, 220, 25), false, true},
        {"a text that fits", Label, juxString(u"Total"), juxRect(0, 0, 220, 25), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface surface(c.box.width, c.box.height);
        // The recorder has to be attached to the surface before Paint to see the text being drawn.
        DrawingRecorder recorder(surface.Surface());
        juxLabel label;
        juxButton button;
        // Both controls get the text, but just the one chosen here is sized and painted. The cast
        // gives the two branches of the choice a common type.
        juxComponent& control = c.kind == Label ? static_cast<juxComponent&>(label) : button;
        label.SetText(c.text);
        label.SetAlignment(0);
        button.SetText(c.text);
        control.SetSize(c.box.width, c.box.height);
        control.Paint(&surface.Surface(), c.box);
        const juxDrawnText* drawn = recorder.Find(c.text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->singleLine == 0, c.wrapped);
        EXPECT_EQ(drawn->font.GetPointSize() < 9, c.smaller);
        // A wrapped text may well be wider than its box when measured as one line, so the width is
        // checked for single lines only.
        if (!c.wrapped) {
            // Measured on a surface of its own: setting the font on the painted one would spoil
            // the last check, that Paint restores the size it found.
            TestSurface measure(10, 10);
            measure.Surface().SetFont(drawn->font.GetFaceName(), drawn->font.GetPointSize(), drawn->font.IsBold(),
                                      0, 0);
            EXPECT_LE(measure.Surface().GetTextWidth(c.text), c.box.width) << "the whole text in its box";
        }
        EXPECT_EQ(surface.Surface().GetFont().GetPointSize(), 9) << "the font given back";
    }
}

} // namespace
