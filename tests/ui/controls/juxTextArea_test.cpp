// The text area on the headless backend: how text is cut into lines and joined again (also pasted
// text), editing with and without a selection, word selection by double click, drag scrolling on the
// virtual clock, and the wheel by whole notches.
#include "ui/controls/juxTextArea.h"

#include "core/juxClipboard.h"
#include "platform/window/VirtualKey.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using Position = juxTextArea::Position;

// Copies each line's characters into strings of their own, so the result does not change with
// later edits of the area and one EXPECT_EQ can compare the whole cut of the text.
std::vector<std::u16string> Lines(const juxTextArea& area) {
    std::vector<std::u16string> lines;
    for (const juxTextArea::TextLine& line : area.GetLines()) {
        lines.emplace_back(line.text.View());
    }
    return lines;
}

// A frame holding the text area in a 300 x 120 cell at the top left, the clipboard on the headless
// backend.
struct AreaFrame {
    // The lambda holds this, and the pane is given the address of a member, so the object must
    // stay where it is while the frame runs. p is a reference into the scope, which therefore has
    // to be created first and outlive it.
    explicit AreaFrame(WindowPlatformScope& scope) : p(scope.Platform()) {
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(300);
            pane->AddRow(120);
            pane->Add(&area, 0, 0, 1, 1, -1);
        };
    }
    // Runs the steps inside the frame's loop with the text area focused, then closes the frame.
    void Run(const std::function<void()>& steps) {
        // Focus, steps and close are all queued before frame.Run() starts the loop. The steps may
        // queue more keys and steps while they run, as the editing test does, and count on those
        // coming before the close.
        p.Then([this] { area.RequestFocus(); });
        p.Then(steps);
        p.RequestClose(frame.GetHandle());
        // A fatal assertion returns from this function alone, so the test body goes on after
        // f.Run(). It also needs the function to return void.
        ASSERT_EQ(frame.Run(), 1);
    }
    // The middle of column `column` of a drawn line.
    juxPoint At(int line, int column) const {
        // The bounds are those of the line's drawing, so the text must have been drawn before this
        // is called, and the line must exist. The x assumes characters of equal width: with a
        // width of 8 and b.x 0, column 6 gives 48 + 4 = 52.
        const juxRect& b = area.GetLines()[static_cast<size_t>(line)].bounds;
        const int charWidth = area.GetCharWidth();
        return juxPoint(b.x + column * charWidth + charWidth / 2, b.y + b.height / 2);
    }
    platform::HeadlessPlatform& p;
    TestFrame frame;
    juxTextArea area;
};

TEST(juxTextAreaTest, LineBreaksAndTabsInSetTextAndPaste) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
        std::u16string back;
    };
    // CR, LF and CR LF each count as one break, and n breaks give n + 1 lines, so an ending break
    // leaves an empty last line and an empty text is still one line. Joining writes CR LF whatever
    // came in, and the tab comes back as four blanks.
    const std::vector<Case> cases = {
        {u"a\r\n\r\nb", {u"a", u"", u"b"}, u"a\r\n\r\nb"},
        {u"a\nb", {u"a", u"b"}, u"a\r\nb"},
        {u"a\rb", {u"a", u"b"}, u"a\r\nb"},
        {u"a\r\nb", {u"a", u"b"}, u"a\r\nb"},
        {u"a\r\n", {u"a", u""}, u"a\r\n"},
        {u"\n\n", {u"", u"", u""}, u"\r\n\r\n"},
        {u"x\ty", {u"x    y"}, u"x    y"},
        {u"", {u""}, u""},
    };
    WindowPlatformScope scope;
    AreaFrame f(scope);
    f.Run([&] {
        for (const Case& c : cases) {
            // Narrows each UTF-16 unit to a char, which loses nothing as the case texts are ASCII.
            SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
            f.area.SetText(juxString(std::u16string_view(c.text)));
            EXPECT_EQ(Lines(f.area), c.lines);
            EXPECT_EQ(f.area.GetText(), juxString(std::u16string_view(c.back)));
            // The same text pasted into "[]" between the brackets.
            f.area.SetText(juxString(u"[]"));
            // One call without an event and one with a default event must together leave the caret
            // one column in, not two. The assertion stops here otherwise, since the paste goes in
            // at the caret.
            f.area.KeyRight(nullptr);
            KeyEvent right;
            f.area.KeyRight(&right);
            ASSERT_EQ(f.area.GetCaret(), (Position{0, 1}));
            // The empty text is checked through SetText alone, as it gives the clipboard nothing
            // to paste.
            if (c.text.empty()) {
                continue;
            }
            ASSERT_EQ(CopyTextToClipboard(juxString(std::u16string_view(c.text))), 1);
            ASSERT_EQ(f.area.Paste(), 1);
            std::vector<std::u16string> expected = c.lines;
            // For a one-line case front and back are the same string, which gets both brackets:
            // "[x    y]". With "a\r\n" they fall on two lines, "[a" and "]".
            expected.front() = u"[" + expected.front();
            expected.back() += u"]";
            EXPECT_EQ(Lines(f.area), expected);
            EXPECT_EQ(f.area.GetCaret(), (Position{0, 1})) << "the caret keeps its place";
        }
    });
}

TEST(juxTextAreaTest, EditingWithAndWithoutASelection) {
    WindowPlatformScope scope;
    AreaFrame f(scope);
    auto& p = f.p;
    // The first flag is Shift and the second Ctrl, as the Ctrl+B below shows.
    const platform::Modifiers shift{true, false};
    f.Run([&] {
        f.area.SetText(juxString(u"abcdef\r\nsecond"));
        // Select "cd" with Shift+Right from column 2, then Delete keeps what follows.
        p.Key(vk::Right);
        p.Key(vk::Right);
        p.Key(vk::Right, shift);
        p.Key(vk::Right, shift);
        p.Then([&] {
            EXPECT_EQ(f.area.GetSelectedText(), juxString(u"cd")) << "within one line: no line break";
            ASSERT_EQ(f.area.Copy(), 1);
            juxString copied;
            GetTextFromClipboard(copied);
            EXPECT_EQ(copied, juxString(u"cd"));
        });
        p.Key(vk::Delete);
        p.Then([&] {
            EXPECT_EQ(f.area.GetLines()[0].text, juxString(u"abef"));
            // The selection ran from column 2 to 4, and deleting it puts the caret back at its
            // start.
            EXPECT_EQ(f.area.GetCaret(), (Position{0, 2}));
        });
        // Enter with a selection only deletes it.
        p.Key(vk::Right, shift);
        // The selected character is the e of "abef". Its line becomes "abf" and is not split, so
        // there are still two lines.
        p.Key(vk::Return);
        p.Then([&] { EXPECT_EQ(Lines(f.area), (std::vector<std::u16string>{u"abf", u"second"})); });
        // Home and End keep a selection; Left, Right, Up and Down clear it.
        for (int key : {vk::Home, vk::End}) {
            p.Key(vk::Home);
            p.Key(vk::Right, shift);
            p.Key(key);
            // key is captured by value because the step runs after the loop has moved on, when a
            // reference to it would dangle.
            p.Then([&, key] { EXPECT_TRUE(f.area.HasSelection()) << "key " << key; });
            p.Key(vk::Escape);
        }
        for (int key : {vk::Left, vk::Right, vk::Up, vk::Down}) {
            // Up needs a line above the caret, the others a line below.
            p.Key(key == vk::Up ? vk::Down : vk::Up);
            p.Key(vk::Home);
            p.Key(vk::Right, shift);
            p.Key(key);
            p.Then([&, key] { EXPECT_FALSE(f.area.HasSelection()) << "key " << key; });
        }
        // SetText has to be a queued step here: called directly, it would replace the text before
        // the keys queued above had run.
        p.Then([&] { f.area.SetText(juxString(u"x")); });
        p.Key(vk::End);
        p.Key('B', platform::Modifiers{false, true});
        p.TypeText(u"é");
        p.Then([&] { EXPECT_EQ(f.area.GetText(), juxString(u"xBé")) << "Ctrl+B and an accented letter"; });
    });
}

TEST(juxTextAreaTest, DoubleClickSelectsTheWordAndDraggingBelowScrollsByTheClock) {
    WindowPlatformScope scope;
    AreaFrame f(scope);
    auto& p = f.p;
    const auto w = f.frame.GetHandle();
    f.Run([&] {
        juxString text(u"fill up tank");
        // Gives 20 lines in all, so the caret has lines to move to when the drag goes below the
        // area.
        for (int i = 1; i < 20; ++i) {
            text += u"\r\nline";
        }
        f.area.SetText(text);
        p.Then([&] {
            // Column 6 is the p of "up", which takes columns 5 and 6. The point is worked out in a
            // nested step, after the new text is set, because At() reads the drawn bounds.
            const juxPoint on = f.At(0, 6);
            p.DoubleClick(w, on.x, on.y);
            p.Then([&] {
                EXPECT_EQ(f.area.GetSelectedText(), juxString(u"up"));
                EXPECT_EQ(f.area.GetCaret().line, 0);
                EXPECT_EQ(f.area.GetCaret().column, 6) << "the caret stays where it was";
            });
            p.Advance(600);
            const juxPoint start = f.At(0, 1);
            p.MouseDown(w, start.x, start.y);
            p.MouseMove(w, start.x, 200);
            p.Then([&] { EXPECT_EQ(f.area.GetCaret().line, 0); });
            p.Advance(25);
            p.Then([&] { EXPECT_EQ(f.area.GetCaret().line, 1); });
            p.Advance(25);
            p.Advance(25);
            p.Then([&] {
                EXPECT_EQ(f.area.GetCaret().line, 3) << "one line per 25 ms tick";
                EXPECT_EQ(f.area.GetSelectionStart(), (Position{0, f.area.GetSelectionStart().column}));
            });
            p.MouseUp(w, start.x, 200);
            // Would be time for four more ticks. The pointer was released at y 200, still below
            // the area, so it is the release and not the position that ends the scrolling.
            p.Advance(100);
            p.Then([&] { EXPECT_EQ(f.area.GetCaret().line, 3) << "the release stops the scrolling"; });
        });
    });
}

TEST(juxTextAreaTest, TheWheelMovesOneLinePerWholeNotch) {
    WindowPlatformScope scope;
    AreaFrame f(scope);
    auto& p = f.p;
    const auto w = f.frame.GetHandle();
    f.Run([&] {
        f.area.SetText(juxString(u"1\r\n2\r\n3\r\n4\r\n5"));
        p.Wheel(w, 50, 50, -1);
        p.Then([&] { EXPECT_EQ(f.area.GetCaret().line, 1) << "one notch toward the user: one line down"; });
        p.Wheel(w, 50, 50, 1);
        p.Then([&] {
            EXPECT_EQ(f.area.GetCaret().line, 0) << "one notch away: one line up";
            MouseEvent half;
            // A whole notch is 120 units. The first -60 is kept by the area without moving the
            // caret, and the second brings the sum to -120, one line down. The event goes straight
            // to the area, past the platform's queue.
            half.SetWheelDelta(-60);
            f.area.MouseWheel(&half);
            EXPECT_EQ(f.area.GetCaret().line, 0) << "half a notch waits";
            f.area.MouseWheel(&half);
            EXPECT_EQ(f.area.GetCaret().line, 1) << "two halves: one line";
        });
    });
}

} // namespace
