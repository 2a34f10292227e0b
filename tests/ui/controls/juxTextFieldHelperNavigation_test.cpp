// The editing engine's caret through a host in a frame on the headless backend: word jumps with Ctrl,
// selections with Shift that typing and Delete replace, the end of a selection at the text's edge, and
// the mouse: a click placing the caret at the clicked character, a drag moving the selection's end,
// Shift+click extending from the anchor.
#include "ui/controls/juxTextFieldHelper.h"

#include "tests/ui/controls/TextEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

// A run of input on "abc def" with the caret noted on the way and the selection and text checked
// at the end.
struct CaretCase {
    const char* name;
    // Keys and clicks on the host, whose text is "abc def"; record() notes the caret at that point.
    std::function<void(TextEditScene&, const std::function<void()>& record)> act;
    // One entry for each call of record, in order. The vectors are compared whole, so a missing or
    // extra record fails as well.
    std::vector<int> carets;
    // The selection at the last record, -1 and -1 for none.
    int selectionStart;
    int selectionEnd;
    // The text after all the input, including what is typed after the last record.
    const char16_t* text;
};

TEST(juxTextFieldHelperTest, KeysAndTheMouseMoveTheCaretAndTheSelection) {
    using S = TextEditScene;
    using R = std::function<void()>;
    const std::vector<CaretCase> cases = {
        {"Ctrl+Left from between e and f, then again; Ctrl+Right from 0",
         [](S& s, const R& record) {
             // End puts the caret at 7 and Left at 6. Ctrl+Left then goes to the start of "def" at
             // 4 and on to 0, and Ctrl+Right comes back by 4 to the end at 7.
             s.P().Key(vk::End);
             s.P().Key(vk::Left);
             s.P().Key(vk::Left, kCtrl);
             s.P().Then(record);
             s.P().Key(vk::Left, kCtrl);
             s.P().Then(record);
             s.P().Key(vk::Right, kCtrl);
             s.P().Then(record);
             s.P().Key(vk::Right, kCtrl);
             s.P().Then(record);
         },
         {4, 0, 4, 7},
         -1,
         -1,
         u"abc def"},
        {"Shift+Left twice from the end selects two characters, typing replaces them",
         [](S& s, const R& record) {
             s.P().Key(vk::End);
             s.P().Key(vk::Left, kShift);
             s.P().Key(vk::Left, kShift);
             // Recorded before the typing, because the X replaces the selection from 5 to 7 and
             // ends it.
             s.P().Then(record);
             s.P().TypeText(u"X");
         },
         {5},
         5,
         7,
         u"abc dX"},
        {"Shift+Home from the middle selects to the start, Delete removes it",
         [](S& s, const R& record) {
             s.P().Key(vk::End);
             s.P().Key(vk::Left);
             s.P().Key(vk::Left);
             // Shift+Home starts from 5, so the selection is 0 to 5, "abc d", and Delete leaves
             // "ef".
             s.P().Key(vk::Home, kShift);
             s.P().Then(record);
             s.P().Key(vk::Delete);
         },
         {0},
         0,
         5,
         u"ef"},
        {"Shift+End from the start selects everything",
         [](S& s, const R& record) {
             // Right and Left end the selection made on focus and bring the caret to 0, so what is
             // recorded comes from Shift+End and not from the focus.
             s.P().Key(vk::Right);
             s.P().Key(vk::Left);
             s.P().Key(vk::End, kShift);
             s.P().Then(record);
         },
         {7},
         0,
         7,
         u"abc def"},
        {"Left at the start ends the selection of the focus, so typing inserts",
         [](S& s, const R& record) {
             // The caret is at 0 and cannot move, yet the key still ends the selection. Otherwise
             // the x would replace the whole text.
             s.P().Key(vk::Left);
             s.P().Then(record);
             s.P().TypeText(u"x");
         },
         {0},
         -1,
         -1,
         u"xabc def"},
        {"a click on the right half of a character puts the caret before it",
         [](S& s, const R& record) {
             // The x is worked out when the step runs in the loop, not when the case is queued.
             // Either half of a character gives the caret before it: the right half of 2 gives 2,
             // not 3, and the left half of 5 gives 5.
             s.P().Then([&s] { s.P().Click(s.Frame(), s.host.RightHalfX(2), kHostY); });
             s.P().Then(record);
             s.P().Then([&s] { s.P().Click(s.Frame(), s.host.LeftHalfX(5), kHostY); });
             s.P().Then(record);
             // x 290 is behind the last character, so the caret goes to the end, 7.
             s.P().Click(s.Frame(), 290, kHostY);
             s.P().Then(record);
         },
         {2, 5, 7},
         -1,
         -1,
         u"abc def"},
        {"a drag with the button down moves the selection's end; typing replaces it",
         [](S& s, const R& record) {
             s.P().Then(
                 [&s] { s.P().Drag(s.Frame(), s.host.LeftHalfX(1), kHostY, s.host.LeftHalfX(4), kHostY); });
             s.P().Then(record);
             // The drag is over, so moving on to character 6 with the button up must not stretch
             // the selection: the second record is 4 again. The X then replaces characters 1 to 3,
             // "bc" and the blank.
             s.P().Then([&s] { s.P().MouseMove(s.Frame(), s.host.LeftHalfX(6), kHostY); });
             s.P().Then(record);
             s.P().TypeText(u"X");
         },
         {4, 4},
         1,
         4,
         u"aXdef"},
        {"Shift+click extends the selection from the anchor",
         [](S& s, const R& record) {
             s.P().Then([&s] {
                 // The plain click sets the anchor at 1, and the click with Shift moves the other
                 // end to 5 while the anchor stays.
                 s.P().Click(s.Frame(), s.host.LeftHalfX(1), kHostY);
                 s.P().Click(s.Frame(), s.host.LeftHalfX(5), kHostY, kShift);
             });
             s.P().Then(record);
         },
         {5},
         1,
         5,
         u"abc def"},
    };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditScene scene;
        scene.host.SetValue(juxString(u"abc def"));
        std::vector<int> carets;
        // -9 differs from the -1 that stands for no selection, so a case that records nothing
        // cannot pass as one without a selection.
        int selectionStart = -9;
        int selectionEnd = -9;
        c.act(scene, [&] {
            const juxTextFieldHelper& editor = scene.host.editor;
            carets.push_back(editor.GetCaret());
            // A text selected as a whole counts by its own flag. Otherwise the range must hold at
            // least one character: a selecting state with equal ends is reported as no selection.
            const bool selected =
                editor.IsAllSelected() != 0 ||
                (editor.IsSelecting() != 0 && editor.GetSelectionEnd() > editor.GetSelectionStart());
            // Overwritten at each record, so the last one counts, while the carets add up in their
            // vector.
            selectionStart = selected ? editor.GetSelectionStart() : -1;
            selectionEnd = selected ? editor.GetSelectionEnd() : -1;
        });
        scene.Run();
        EXPECT_EQ(carets, c.carets);
        EXPECT_EQ(selectionStart, c.selectionStart);
        EXPECT_EQ(selectionEnd, c.selectionEnd);
        EXPECT_EQ(scene.host.text, juxString(c.text));
    }
}

} // namespace
