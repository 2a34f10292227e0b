// Every character the window layer delivers as text reaches the focused field as the UTF-16 it came as
// ("€", "—", an emoji as its surrogate pair), unless the field's input kind refuses it; what a field took
// is saved and read back unchanged on the record-file and the SQLite back-end.
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/table/TableGridFixture.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextArea.h"
#include "ui/controls/juxTextField.h"
#include "platform/window/VirtualKey.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const std::u16string kTyped = u"\u20ac 12 \u2014 caf\u00e9 \U0001F600";

template <typename Control>
juxString TypeInto(const std::function<void(Control&)>& prepare,
                   const std::function<juxString(Control&)>& read) {
    ControlInFrame<Control> setup(300, 24);
    prepare(setup.control);
    auto& p = setup.Platform();
    p.Click(setup.Frame(), 10, 10);
    p.TypeText(kTyped);
    juxString got;
    p.Then([&] { got = read(setup.control); });
    setup.Run();
    return got;
}

TEST(TypedCharactersTest, EveryTypedCharacterArrivesUnlessTheKindRefusesIt) {
    struct Case {
        const char* name;
        std::function<juxString()> type;
        std::u16string expected;
    };
    const std::vector<Case> cases = {
        {"text field",
         [] {
             return TypeInto<juxTextField>([](juxTextField&) {}, [](juxTextField& f) { return f.GetText(); });
         },
         kTyped},
        {"text area",
         [] {
             return TypeInto<juxTextArea>([](juxTextArea&) {}, [](juxTextArea& a) { return a.GetText(); });
         },
         kTyped},
        {"number field keeps its digits only",
         [] {
             return TypeInto<juxMaskedField>([](juxMaskedField& f) { f.SetNumeric(2); },
                                             [](juxMaskedField& f) { return f.GetText(); });
         },
         u"12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type().Str(), c.expected) << c.name;
    }
}

// An emoji is two UTF-16 units: the caret keys, Backspace and Delete step over both at once, so no half
// of one is ever left in the text or split by what is typed next. The text after each step, in each kind
// of field.
struct EditStep {
    std::function<void(platform::HeadlessPlatform&)> keys;
    std::u16string text;
};

const std::vector<EditStep>& SurrogateEditSteps() {
    using platform::vk::Back;
    using platform::vk::Delete;
    using platform::vk::End;
    using platform::vk::Home;
    using platform::vk::Left;
    using platform::vk::Right;
    static const std::vector<EditStep> steps = {
        {[](auto& p) { p.TypeText(u"a\U0001F600\U0001F600b"); }, u"a\U0001F600\U0001F600b"},
        {[](auto& p) {
             p.Key(End);
             p.Key(Left);
             p.Key(Back);
         },
         u"a\U0001F600b"},
        {[](auto& p) {
             p.Key(Left);
             p.Key(Delete);
         },
         u"ab"},
        {[](auto& p) { p.TypeText(u"\U0001F600"); }, u"a\U0001F600b"},
        {[](auto& p) {
             p.Key(Left, {.shift = true});
             p.TypeText(u"c");
         },
         u"acb"},
        {[](auto& p) {
             p.Key(Home);
             p.Key(Right);
             p.TypeText(u"-");
         },
         u"a-cb"},
    };
    return steps;
}

template <typename Control>
std::vector<std::u16string> EditTexts(const std::function<juxString(Control&)>& read) {
    ControlInFrame<Control> setup(300, 24);
    auto& p = setup.Platform();
    // Into the field by the keyboard: a click's caret is settled at a later paint, which would move it
    // between the keys.
    p.Key(platform::vk::Tab);
    std::vector<std::u16string> texts;
    for (const EditStep& step : SurrogateEditSteps()) {
        step.keys(p);
        p.Then([&] { texts.push_back(read(setup.control).Str()); });
    }
    setup.Run();
    return texts;
}

TEST(TypedCharactersTest, CaretBackspaceAndDeleteTakeASurrogatePairAsOneCharacter) {
    std::vector<std::u16string> expected;
    for (const EditStep& step : SurrogateEditSteps()) {
        expected.push_back(step.text);
    }
    EXPECT_EQ(EditTexts<juxTextField>([](juxTextField& f) { return f.GetText(); }), expected) << "text field";
    EXPECT_EQ(EditTexts<juxTextArea>([](juxTextArea& a) { return a.GetText(); }), expected) << "text area";
    EXPECT_EQ(EditTexts<juxMaskedField>([](juxMaskedField& f) { return f.GetText(); }), expected)
        << "plain field of the editing engine";
}

TEST(TypedCharactersTest, WhatWasTypedIsSavedAndReadBackUnchanged) {
    const juxString typed =
        TypeInto<juxTextField>([](juxTextField&) {}, [](juxTextField& f) { return f.GetText(); });
    ASSERT_EQ(typed.Str(), kTyped);
    for (const char* backend : {"JUXDB", "SQLITE"}) {
        SCOPED_TRACE(backend);
        GridTestDatabase database(backend);
        ASSERT_TRUE(database.IsOpen());
        database.MakeTable(u"typed_notes", {u"note"});
        database.AddRows(u"typed_notes", {{{u"note", typed}}});
        EXPECT_EQ(database.ColumnValues(u"typed_notes", u"note"), std::vector<juxString>{typed});
    }
}

} // namespace
