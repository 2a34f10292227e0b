// The lookup field in a frame on the headless backend: which part of it asks for the lookup or the
// add, F4, no focus on a click, nothing without a handler or while disabled, the value given back as
// set; and the 30-pixel rule of single-line controls in a taller table-panel row.
#include "ui/controls/juxLookupField.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/window/juxListHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Function keys have consecutive codes, so three past F1 is F4.
constexpr int kF4 = platform::vk::F1 + 3;

// Logs "?" when the reported control is not the expected field, so a wrong sender fails the
// comparison just as a wrong call does. The field pointer must be set before the first event.
struct RecordingListHandler : juxListHandler {
    void AddRequested(juxComponent* control) override { calls.push_back(control == field ? "add" : "?"); }
    void LookupRequested(juxComponent* control) override {
        calls.push_back(control == field ? "lookup" : "?");
    }
    juxComponent* field = nullptr;
    std::vector<std::string> calls;
};

struct PressCase {
    const char* name;
    // x of the press from the field's right edge (0 = the rightmost column), -1 for F4 after Tab.
    int fromRight;
    bool handler;
    int enabled;
    std::vector<std::string> expected;
};

TEST(juxLookupFieldTest, ButtonsAndF4AskTheScreen) {
    // Counted from the right edge, the lookup button takes columns 0 to 25 and the add button 26
    // to 50. The cases press both ends of each button, and 51 is the first column that belongs to
    // the text.
    const std::vector<PressCase> cases = {
        {"rightmost column", 0, true, 1, {"lookup"}},
        {"leftmost column of the lookup button", 25, true, 1, {"lookup"}},
        {"rightmost column of the add button", 26, true, 1, {"add"}},
        {"leftmost column of the add button", 50, true, 1, {"add"}},
        {"on the text", 51, true, 1, {}},
        {"F4", -1, true, 1, {"lookup"}},
        {"no handler: lookup button", 0, false, 1, {}},
        {"no handler: F4", -1, false, 1, {}},
        {"disabled: both buttons", 0, true, 0, {}},
        {"disabled: F4", -1, true, 0, {}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Platform, frame and field are built anew for each case, so no focus, click or logged
        // call carries over to the next one.
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        juxLookupField field;
        RecordingControl before;
        RecordingListHandler handler;
        handler.field = &field;
        // The add button is off by default, so without this call the presses on columns 26 to 50
        // would have no button to hit.
        field.SetShowAddButton(1);
        field.SetEnabled(c.enabled);
        // Without a handler the log can only stay empty; those cases check that the press or key
        // does no harm.
        if (c.handler) {
            field.SetListHandler(&handler);
        }
        frame.onBuild = [&] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(100);
            pane->AddColumn(200);
            pane->AddRow(30);
            // Put ahead of the field, so the field is not the first control in the pane and the
            // focus check after a click means something.
            pane->Add(&before, 0, 0, 1, 1, -1);
            pane->Add(&field, 1, 0, 1, 1, -1);
        };
        p.Then([&] {
            if (c.fromRight < 0) {
                // The F4 cases give the field the focus directly and return before the click, so
                // the key is the only input they test.
                field.RequestFocus();
                p.Key(kF4);
                return;
            }
            // The bounds are read inside the step because the table panel has placed the field by
            // then.
            const juxRect bounds = field.GetBounds();
            p.Click(frame.GetHandle(), bounds.GetRight() - c.fromRight, bounds.y + bounds.height / 2);
        });
        p.Then([&] {
            // The F4 cases are left out, since they focused the field on purpose.
            if (c.fromRight >= 0) {
                EXPECT_FALSE(field.IsFocused()) << "a click never takes the focus";
            }
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        // The full lists are compared, so a request reported twice fails as surely as one that is
        // missing.
        EXPECT_EQ(handler.calls, c.expected);
    }
}

TEST(juxLookupFieldTest, GetValueGivesBackExactlyWhatWasSet) {
    juxLookupField field;
    // Both strings start out filled, so finding them empty after the first GetValue proves that it
    // overwrites its arguments even when no value was set.
    juxString text(u"x");
    juxString key(u"y");
    EXPECT_EQ(field.GetValue(text, key), 1);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(key.IsEmpty());
    // An empty text beside a key: the key must come back by itself and not depend on there being a
    // text.
    field.SetValue(juxString(), juxString(u"17"));
    field.GetValue(text, key);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(key, juxString(u"17"));
}

TEST(juxLookupFieldTest, SingleLineControlsAreThirtyPixelsHighInATallerRow) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    juxLookupField field;
    juxCheckBox box;
    frame.onBuild = [&] {
        juxTablePanel* pane = frame.GetContentPane();
        pane->AddColumn(150);
        pane->AddColumn(150);
        // Ten pixels more than the controls should take; a control stretched to its cell would
        // report 40.
        pane->AddRow(40);
        pane->Add(&field, 0, 0, 1, 1, -1);
        pane->Add(&box, 1, 0, 1, 1, -1);
    };
    p.Then([&] {
        EXPECT_EQ(field.GetHeight(), 30);
        EXPECT_EQ(box.GetHeight(), 30);
        // These 26 pixels are the columns 0 to 25 that the press cases above count as the lookup
        // button.
        EXPECT_EQ(field.GetLookupButton().width, 26);
        EXPECT_EQ(field.GetAddButton().width, 0) << "no add button unless asked for";
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
}

} // namespace
