// The editing engine's clipboard through a host in a frame on the headless backend: Ctrl+V, Shift+Insert
// and the context menu's Paste, which give a number, e-mail or mask field only what typing would, each
// leaving the caret where it should; Ctrl+C, Ctrl+Insert and the menu's Copy and Cut, which put the
// whole text on the clipboard.
#include "ui/controls/juxTextFieldHelper.h"

#include "tests/ui/controls/TextEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;
using S = TextEditScene;

// One way of pasting into one kind of field. The kind is set first, then the value and the
// clipboard, and act queues the input that the scene's loop later runs.
struct PasteCase {
    const char* name;
    std::function<void(juxTextFieldHelper&)> kind;
    const char16_t* value;
    // Null: nothing on the clipboard.
    const char16_t* clipboard;
    std::function<void(S&)> act;
    const char16_t* expected;
    // Where the caret stands after the paste, read while the frame still runs.
    int caret;
};

void CtrlV(S& s) {
    s.P().Key('V', kCtrl);
}
void ShiftInsert(S& s) {
    s.P().Key(vk::Insert, kShift);
}
// The menu's entries go by index: 0 is Copy, 1 Paste, 2 Cut, and -1 dismisses the menu.
void MenuPaste(S& s) {
    s.ChooseFromMenu(1);
}
// Taking the paste function as a template argument makes AtEnd<CtrlV> a plain function that fits
// PasteCase::act. End comes first to drop the selection made on focus; without it the paste
// replaces the whole text, as in the case with "old".
template <void (*Paste)(S&)> void AtEnd(S& s) {
    s.P().Key(vk::End);
    Paste(s);
}

TEST(juxTextFieldHelperTest, PastedTextGoesThroughTheRulesOfTypingAndLeavesTheCaretAsEachWayDoes) {
    // Ctrl+V leaves the caret at 0 and Shift+Insert behind the pasted text: "xy" and "a b" give 5.
    // The menu replaces the whole text and keeps the caret as far as the new length allows, so 8
    // in "old text" becomes 3 in "new". In "1x2.345" the x and the third decimal are dropped,
    // leaving "12.34".
    const std::vector<PasteCase> cases = {
        {"number, Ctrl+V: letters and a second point are skipped", Number2, u"", u"12a.3.4", CtrlV, u"12.34",
         0},
        {"telephone, Ctrl+V: the ten digits land in their places", Telephone, u"", u"(555) 123-4567", CtrlV,
         u"(555) 123-4567", 0},
        {"e-mail, Shift+Insert: the blank is skipped, the caret ends behind", Email, u"", u"a b@c",
         ShiftInsert, u"ab@c", 4},
        {"e-mail, Ctrl+V: a pasted c or v is text, not a shortcut", Email, u"", u"vic@cv.com", CtrlV,
         u"vic@cv.com", 0},
        {"plain, Ctrl+V: inserted unfiltered at the caret, the caret to 0", Plain, u"xy", u"a\tb",
         AtEnd<CtrlV>, u"xya\tb", 0},
        {"plain, Shift+Insert: the caret behind the pasted text", Plain, u"xy", u"a b", AtEnd<ShiftInsert>,
         u"xya b", 5},
        {"plain, Ctrl+V: the text selected on focus gives way", Plain, u"old", u"new", CtrlV, u"new", 0},
        {"plain, Ctrl+V with nothing on the clipboard: no change and no v", Plain, u"abc", nullptr, CtrlV,
         u"abc", 0},
        {"plain, menu Paste: the whole text is replaced, the caret kept within it", Plain, u"old text",
         u"new", AtEnd<MenuPaste>, u"new", 3},
        {"number, menu Paste: replaced by what typing would take", Number2, u"5", u"1x2.345", MenuPaste,
         u"12.34", 0},
        {"telephone, menu Paste: the digits in their places", Telephone, u"5551234567", u"(212) 555-0100",
         MenuPaste, u"(212) 555-0100", 0},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps the text, caret and clipboard of one out of the next,
        // which the case without a clipboard text depends on.
        TextEditScene scene;
        c.kind(scene.host.editor);
        scene.host.SetValue(juxString(c.value));
        // Null skips the call altogether, so the clipboard holds no text, which is a different
        // case from an empty one.
        if (c.clipboard != nullptr) {
            scene.P().SetClipboardText(c.clipboard);
        }
        c.act(scene);
        // No case expects -9, so a step that did not run shows up as a failure.
        int caret = -9;
        // Queued after the input of act, so it sees the caret once the paste is done.
        scene.P().Then([&] { caret = scene.host.editor.GetCaret(); });
        scene.Run();
        EXPECT_EQ(scene.host.text, juxString(c.expected));
        EXPECT_EQ(caret, c.caret);
    }
}

// The host's text and the clipboard are both checked, since Cut must change the two and a
// dismissed menu neither.
struct CopyCase {
    const char* name;
    std::function<void(S&)> act;
    const char16_t* text;
    const char16_t* clipboard;
};

TEST(juxTextFieldHelperTest, CopyAndCutPutTheWholeTextOnTheClipboard) {
    const std::vector<CopyCase> cases = {
        {"menu Cut empties the field and keeps its text on the clipboard", [](S& s) { s.ChooseFromMenu(2); },
         u"", u"abc def"},
        {"menu Copy", [](S& s) { s.ChooseFromMenu(0); }, u"abc def", u"abc def"},
        {"a dismissed menu changes nothing", [](S& s) { s.ChooseFromMenu(-1); }, u"abc def", u"before"},
        {"Ctrl+C copies the whole text, not the selection",
         [](S& s) {
             // Leaves just the f selected, so a copy of the selection would give "f" instead of
             // "abc def".
             s.P().Key(vk::End);
             s.P().Key(vk::Left, kShift);
             s.P().Key('C', kCtrl);
         },
         u"abc def", u"abc def"},
        {"Ctrl+Insert copies the whole text",
         [](S& s) {
             s.P().Key(vk::End);
             s.P().Key(vk::Insert, kCtrl);
         },
         u"abc def", u"abc def"},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditScene scene;
        scene.host.SetValue(juxString(u"abc def"));
        // A known earlier content shows whether the clipboard was written at all: the dismissed
        // menu must leave "before" there.
        scene.P().SetClipboardText(u"before");
        c.act(scene);
        scene.Run();
        EXPECT_EQ(scene.host.text, juxString(c.text));
        EXPECT_EQ(scene.Clipboard(), std::u16string(c.clipboard));
    }
}

TEST(juxTextFieldHelperTest, TheMenuEditsCountAsChangesAndADismissedOneDoesNot) {
    for (int entry : {-1, 0, 1, 2}) {
        SCOPED_TRACE(entry);
        TextEditScene scene;
        scene.host.SetValue(juxString(u"abc"));
        scene.ChooseFromMenu(entry);
        scene.Run();
        // Copy counts as an edit too, although it leaves the text as it was. SetValue does not
        // count, or the dismissed menu would give 1 instead of 0.
        EXPECT_EQ(scene.host.edits, entry < 0 ? 0 : 1);
    }
}

} // namespace
