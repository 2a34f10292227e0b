// The masked field on the headless backend: the stored value of each kind, which keys mark the window
// changed, Enter, the change report at focus loss, the hint on a double click, what it hands the
// on-screen keyboard, and its height in a table panel beside a text field.
#include "ui/controls/juxMaskedField.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/FieldFixture.h"
#include "ui/controls/juxTooltip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using Scene = FieldScene<juxMaskedField>;

juxString J(const std::u16string& text) {
    return juxString(std::u16string_view(text));
}

TEST(juxMaskedFieldTest, TheValueDropsTheLiteralsOfTheMaskKindsOnly) {
    struct Case {
        const char* kind;
        std::function<void(juxMaskedField&)> setUp;
        std::u16string shown;
        std::u16string value;
    };
    // The mask and plain cases show the same date: the slashes are dropped where the mask supplies
    // them and kept where they are ordinary text. The number keeps its decimal point in the same
    // way, and the e-mail address its dots and at sign.
    const std::vector<Case> cases = {
        {"telephone", [](juxMaskedField& f) { f.SetTelephoneFormat(); }, u"(555) 123-4567", u"5551234567"},
        {"mask", [](juxMaskedField& f) { f.SetMask(juxString(u"##/##/####")); }, u"12/31/2024", u"12312024"},
        {"plain", [](juxMaskedField&) {}, u"12/31/2024", u"12/31/2024"},
        {"number", [](juxMaskedField& f) { f.SetNumeric(2); }, u"12.50", u"12.50"},
        {"e-mail", [](juxMaskedField& f) { f.SetEmail(); }, u"pump.one@station.example",
         u"pump.one@station.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The field belongs to no frame here, so its value can be set and read without a window.
        juxMaskedField field;
        c.setUp(field);
        field.SetValue(J(c.shown));
        EXPECT_EQ(field.GetValue(), J(c.value));
        // Reading must leave the field's own text alone; the second call would show it if the
        // first had altered what is stored.
        EXPECT_EQ(field.GetValue(), J(c.value)) << "asking twice gives the same";
    }
}

TEST(juxMaskedFieldTest, AcceptedTypingMarksTheWindowChangedButCaretKeysAndEnterDoNot) {
    Scene f;
    auto& p = f.P();
    f.Run([&] {
        f.field.SetNumeric(2);
        f.field.SetValue(juxString(u"12"));
        // End, Left and Right take the caret from 2 to 1 and back to 2. The caret check in the
        // next step thus covers the moves, and the digit typed later lands behind "12".
        p.Key(vk::End);
        p.Key(vk::Left);
        p.Key(vk::Right);
        p.Then([&] {
            EXPECT_EQ(f.field.GetEditor().GetCaret(), 2);
            EXPECT_EQ(f.frame.IsChanged(), 0) << "caret keys";
        });
        p.TypeText(u"3");
        p.Then([&] {
            EXPECT_EQ(f.field.GetText(), juxString(u"123"));
            EXPECT_EQ(f.frame.IsChanged(), 1) << "an accepted digit";
            // Clears the mark left by the digit; otherwise the check after Enter could not tell an
            // old mark from a new one.
            f.frame.SetChanged(0);
        });
        p.Key(vk::Return);
        p.Then([&] {
            // Enter is reported through the action listener with the field's text. The event names
            // the field both as its id and as its source.
            ASSERT_EQ(f.actions.events.size(), 1u);
            EXPECT_EQ(f.actions.events[0].GetText(), juxString(u"123"));
            EXPECT_EQ(f.actions.events[0].GetId(), f.field.GetId());
            EXPECT_EQ(f.actions.events[0].GetSourceId(), f.field.GetId());
            EXPECT_EQ(f.frame.IsChanged(), 0) << "Enter changes nothing";
            // Emptied inside the step, after the first Enter has been checked, so that only the
            // second Enter meets an empty field.
            f.field.SetValue(juxString());
        });
        p.Key(vk::Return);
        // The count is still that of the first Enter, so the second one added nothing.
        p.Then([&] { EXPECT_EQ(f.actions.events.size(), 1u) << "an empty field ignores Enter"; });
    });
}

TEST(juxMaskedFieldTest, LeavingReportsAChangedValueOnceAndACaseOnlyChangeNever) {
    Scene f;
    auto& p = f.P();
    f.Run([&] {
        // Setting the value also sets what later text is compared with when the focus leaves;
        // "Main St" comes back below as the previous text.
        f.field.SetValue(juxString(u"Main St"));
        // Tab away and back: the whole text is selected, so typing replaces it.
        p.Key(vk::Tab);
        p.Key(vk::Tab);
        p.TypeText(u"MAIN ST");
        p.Key(vk::Tab);
        p.Then([&] {
            // The new spelling stays in the field although it is not reported; only the comparison
            // ignores case.
            EXPECT_EQ(f.field.GetText(), juxString(u"MAIN ST"));
            EXPECT_TRUE(f.changes.events.empty()) << "only the case changed";
        });
        // Brings the focus back to the field, again with its text selected, so "Elm" replaces
        // "MAIN ST" instead of being added to it.
        p.Key(vk::Tab);
        p.TypeText(u"Elm");
        p.Key(vk::Tab);
        // Back into the field, and out again with the next Tab. The focus leaves twice after "Elm"
        // was typed, but the second time nothing differs from what was last reported.
        p.Key(vk::Tab);
        p.Key(vk::Tab);
        p.Then([&] {
            ASSERT_EQ(f.changes.events.size(), 1u) << "once, however often the focus leaves";
            // The previous text is "Main St" and not "MAIN ST": a change of case alone is not
            // reported and does not become the new point of comparison either.
            EXPECT_EQ(f.changes.events[0].GetPreviousText(), juxString(u"Main St"));
            EXPECT_EQ(f.changes.events[0].GetNewText(), juxString(u"Elm"));
            EXPECT_EQ(f.changes.events[0].GetSourceId(), f.field.GetId());
        });
    });
}

TEST(juxMaskedFieldTest, ADoubleClickShowsTheHintBelowTheFieldAndNoBoxWithoutOne) {
    Scene f;
    auto& p = f.P();
    f.Run([&] {
        p.DoubleClick(f.Frame(), 50, Scene::kY);
        p.Then([&] {
            // A popup id of 0 means that no tooltip window is open.
            EXPECT_EQ(f.frame.GetTooltip().GetPopup(), 0u) << "no hint, no box";
            f.field.SetHint(juxString(u"Ten digits, area code first"));
        });
        // Moves the clock on, so the next press starts a double click of its own and is not
        // counted together with the earlier one.
        p.Advance(600);
        p.DoubleClick(f.Frame(), 50, Scene::kY);
        p.Then([&] {
            const platform::WindowId popup = f.frame.GetTooltip().GetPopup();
            ASSERT_NE(popup, 0u);
            EXPECT_EQ(f.frame.GetTooltip().GetText(), juxString(u"Ten digits, area code first"));
            // The field's lower left corner. ClientToScreen converts the point in place, because
            // the popup's bounds are in screen coordinates while the field's are relative to the
            // frame.
            juxPoint below(f.field.GetX(), f.field.GetY() + f.field.GetHeight());
            f.frame.ClientToScreen(below);
            const platform::Rect bounds = f.scope.Info(popup).bounds;
            EXPECT_EQ(bounds.x, below.x);
            EXPECT_EQ(bounds.y, below.y);
        });
    });
}

TEST(juxMaskedFieldTest, TheKeyboardGetsTheKindMaskLimitAndDecimalsOfTheField) {
    struct Case {
        const char* kind;
        std::function<void(juxMaskedField&)> setUp;
        int keyboardKind;
        std::u16string mask;
        int limit;
        int decimals;
    };
    // The mask is handed over for the mask kind only; a telephone field passes an empty one and is
    // known by its kind. The 3 decimals come from SetNumeric(3), the other kinds pass 2, and the
    // limit is 9 except for numbers.
    const std::vector<Case> cases = {
        {"number", [](juxMaskedField& f) { f.SetNumeric(3); }, 6, u"", 99999999, 3},
        {"mask", [](juxMaskedField& f) { f.SetMask(juxString(u"##/##")); }, 3, u"##/##", 9, 2},
        {"telephone", [](juxMaskedField& f) { f.SetTelephoneFormat(); }, 15, u"", 9, 2},
        {"e-mail", [](juxMaskedField& f) { f.SetEmail(); }, 13, u"", 9, 2},
        {"plain", [](juxMaskedField&) {}, 1, u"", 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Scene f;
        auto& p = f.P();
        // The kind is set before the frame runs, so the field already has it when its keyboard
        // button is clicked.
        c.setUp(f.field);
        f.RunUntilClosed([&] {
            f.ClickKeyboardButton();
            // The keyboard is looked up in a step of its own, queued after the click that opens
            // it.
            p.Then([&] {
                juxKeyboardDialog* keyboard = OpenKeyboard(p);
                ASSERT_NE(keyboard, nullptr);
                EXPECT_EQ(keyboard->GetKind(), c.keyboardKind);
                EXPECT_EQ(keyboard->GetMask(), J(c.mask));
                EXPECT_EQ(keyboard->GetLimit(), c.limit);
                EXPECT_EQ(keyboard->GetDecimals(), c.decimals);
                // Kind 1, the plain field, is the one case here whose keyboard does not use the
                // masked entry.
                EXPECT_EQ(keyboard->UsesMaskedEntry(), c.keyboardKind != 1);
                // The keyboard is cancelled before the frame is asked to close, so the run ends
                // with no dialog left open.
                ClickButton(p, *keyboard, keyboard->GetCancelButton());
                p.RequestClose(f.Frame());
            });
        });
    }
}

TEST(juxMaskedFieldTest, ATelephoneTypedOnTheKeyboardComesBackAsItsDigitsWithoutMarkingTheWindow) {
    Scene f;
    auto& p = f.P();
    f.field.SetTelephoneFormat();
    // Already in the mask's shape, so opening the keyboard (a focus loss) reports nothing.
    f.field.SetValue(juxString(u"(   )    -    "));
    f.RunUntilClosed([&] {
        f.ClickKeyboardButton();
        p.Then([&] {
            juxKeyboardDialog* keyboard = OpenKeyboard(p);
            ASSERT_NE(keyboard, nullptr);
            // Pressed one key at a time, as a user would; the masked entry puts the digits into
            // the blanks between its literals.
            for (char16_t digit : std::u16string(u"5551234567")) {
                PressKey(p, *keyboard, std::u16string(1, digit));
            }
            // Captures p alone and looks the dialog up again: keyboard is a local of the enclosing
            // step and may be gone by the time this one runs.
            p.Then([&p] {
                juxKeyboardDialog* open = OpenKeyboard(p);
                ASSERT_NE(open, nullptr);
                EXPECT_EQ(open->GetMaskedEntry().GetText(), juxString(u"(555) 123-4567"));
            });
            ClickButton(p, *keyboard, keyboard->GetOkButton());
            // OK changes the field's value but neither marks the window nor reports a change. The
            // report waits for the Tab below.
            p.Then([&] {
                EXPECT_EQ(f.field.GetValue(), juxString(u"5551234567"));
                EXPECT_EQ(f.frame.IsChanged(), 0);
                EXPECT_TRUE(f.changes.events.empty());
            });
            p.Key(vk::Tab);
            p.Then([&] {
                ASSERT_EQ(f.changes.events.size(), 1u) << "reported when the focus leaves";
                // The event carries the text as shown, with brackets and dash, whereas GetValue
                // gives the bare digits.
                EXPECT_EQ(f.changes.events[0].GetNewText(), juxString(u"(555) 123-4567"));
            });
            p.RequestClose(f.Frame());
        });
    });
}

TEST(juxMaskedFieldTest, InAFortyPixelRowATextFieldIsThirtyHighAndAMaskedFieldFillsTheRow) {
    WindowPlatformScope scope;
    TestFrame frame;
    juxTextField text;
    juxMaskedField masked;
    frame.onBuild = [&] {
        juxTablePanel* pane = frame.GetContentPane();
        pane->AddColumn(200);
        pane->AddColumn(200);
        pane->AddRow(40);
        pane->Add(&text, 0, 0, 1, 1, -1);
        pane->Add(&masked, 1, 0, 1, 1, -1);
    };
    // No steps are needed: the frame is built, laid out and closed, and the heights are read from
    // the controls after Run returns.
    scope.Platform().RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(text.GetHeight(), 30);
    // The masked field is not held to the 30 pixels of the text field beside it but takes the full
    // 40 of the row.
    EXPECT_EQ(masked.GetHeight(), 40);
    EXPECT_EQ(text.GetY(), masked.GetY()) << "both at the top of their cells";
}

} // namespace
