// The on-screen keyboard on the headless backend, opened from the keyboard buttons of real fields: what
// each key types or does to the entry line, that the entry line's own rules apply (a number entry takes
// no letters), and that the keyboard cannot open itself.
#include "ui/controls/juxKeyboardDialog.h"

#include "tests/ui/controls/FieldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two scenarios open the on-screen keyboard from a field's own keyboard button and drive it by
// queued input. The work is nested: a callback queued after the button click looks up the open
// dialog, then queues key presses with checks between them, then the OK button, whose effect is
// read from the field behind the dialog. The order of queueing is therefore the order in which
// user and checks take turns.
juxString J(const std::u16string& text) {
    return juxString(std::u16string_view(text));
}

// Each step's text and caret are the state after that key, so the rows depend on one another and
// cannot be reordered. DEL at the end and BACK at place 0 change nothing; the closing 7 lands
// before the A and gives "7AB  &(" with the caret at 1.
TEST(juxKeyboardDialogTest, EachKeyTypesItsCharacterOrMovesAndDeletesAsThePhysicalKeyDoes) {
    struct Step {
        std::u16string key;
        std::u16string text;
        int caret;
    };
    // The entry starts with "AB", the caret at its end.
    const std::vector<Step> steps = {
        {u"SPACE", u"AB ", 3},   {u" ", u"AB  ", 4},      {u"&", u"AB  &", 5},      {u"(", u"AB  &(", 6},
        {u":", u"AB  &(:", 7},   {u"Q", u"AB  &(:Q", 8},  {u"DEL", u"AB  &(:Q", 8}, {u"LEFT", u"AB  &(:Q", 7},
        {u"DEL", u"AB  &(:", 7}, {u"BACK", u"AB  &(", 6}, {u"LEFT", u"AB  &(", 5},  {u"RIGHT", u"AB  &(", 6},
        {u"LEFT", u"AB  &(", 5}, {u"LEFT", u"AB  &(", 4}, {u"LEFT", u"AB  &(", 3},  {u"LEFT", u"AB  &(", 2},
        {u"LEFT", u"AB  &(", 1}, {u"LEFT", u"AB  &(", 0}, {u"BACK", u"AB  &(", 0},  {u"7", u"7AB  &(", 1},
    };
    // Declared after the steps, which the queued checks hold by reference and read during the run.
    FieldScene<juxTextField> f;
    auto& p = f.P();
    f.RunUntilClosed([&] {
        f.field.SetText(juxString(u"AB"));
        f.ClickKeyboardButton();
        p.Then([&] {
            juxKeyboardDialog* keyboard = OpenKeyboard(p);
            ASSERT_NE(keyboard, nullptr);
            EXPECT_EQ(keyboard->GetTitle(), juxString()) << "a text field's caption replaces the title";
            EXPECT_EQ(keyboard->GetTextEntry().GetKeyboardRect().width, 1) << "no keyboard button of its own";
            juxTextField& entry = keyboard->GetTextEntry();
            for (const Step& step : steps) {
                PressKey(p, *keyboard, step.key);
                p.Then([&entry, &step] {
                    EXPECT_EQ(entry.GetText(), J(step.text)) << "after " << WideToUtf8(step.key);
                    EXPECT_EQ(entry.GetCaret(), step.caret) << "after " << WideToUtf8(step.key);
                });
            }
            ClickButton(p, *keyboard, keyboard->GetOkButton());
            p.Then([&] { EXPECT_EQ(f.field.GetText(), juxString(u"7AB  &(")); });
            p.RequestClose(f.Frame());
        });
    });
}

TEST(juxKeyboardDialogTest, ANumberEntryTakesDigitsAndOnePointButNoLetters) {
    FieldScene<juxMaskedField> f;
    auto& p = f.P();
    f.field.SetNumeric(2);
    f.RunUntilClosed([&] {
        f.ClickKeyboardButton();
        p.Then([&] {
            juxKeyboardDialog* keyboard = OpenKeyboard(p);
            ASSERT_NE(keyboard, nullptr);
            ASSERT_TRUE(keyboard->UsesMaskedEntry());
            EXPECT_EQ(keyboard->GetTitle(), juxString(u"Keyboard"));
            EXPECT_EQ(keyboard->GetMaskedEntry().GetKeyboardRect().width, 1)
                << "no keyboard button of its own";
            // Q and A are refused, 1 . 5 give "1.5", the second point is refused, 0 gives "1.50",
            // and the last 5 would be a third decimal.
            for (const char16_t* key : {u"Q", u"1", u"A", u".", u"5", u".", u"0", u"5"}) {
                PressKey(p, *keyboard, key);
            }
            p.Then([&p] {
                // The dialog is looked up again because the local pointer of the enclosing
                // callback is gone when this check runs.
                juxKeyboardDialog* open = OpenKeyboard(p);
                ASSERT_NE(open, nullptr);
                EXPECT_EQ(open->GetMaskedEntry().GetText(), juxString(u"1.50")) << "two decimals at most";
            });
            ClickButton(p, *keyboard, keyboard->GetOkButton());
            p.Then([&] { EXPECT_EQ(f.field.GetValue(), juxString(u"1.50")); });
            p.RequestClose(f.Frame());
        });
    });
}

} // namespace
