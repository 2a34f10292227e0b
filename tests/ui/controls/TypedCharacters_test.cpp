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

using Script = std::function<void(platform::HeadlessPlatform&)>;

void TypeTheCharacters(platform::HeadlessPlatform& p) {
    p.TypeText(kTyped);
}

template <typename Control>
juxString TypeInto(const std::function<void(Control&)>& prepare,
                   const std::function<juxString(Control&)>& read, const Script& script = TypeTheCharacters) {
    ControlInFrame<Control> setup(300, 24);
    prepare(setup.control);
    auto& p = setup.Platform();
    p.Click(setup.Frame(), 10, 10);
    script(p);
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
// of one is ever left in the text or split by what is typed next.
TEST(TypedCharactersTest, CaretBackspaceAndDeleteTakeASurrogatePairAsOneCharacter) {
    const Script edit = [](platform::HeadlessPlatform& p) {
        p.TypeText(u"a\U0001F600\U0001F600b");
        p.Key(platform::vk::End);
        p.Key(platform::vk::Left);
        p.Key(platform::vk::Back); // "a😀b", the caret before "b"
        p.Key(platform::vk::Left);
        p.Key(platform::vk::Delete); // "ab"
        p.TypeText(u"\U0001F600");
        p.Key(platform::vk::Left, {.shift = true});
        p.TypeText(u"c"); // the selected emoji replaced
        p.Key(platform::vk::Right);
        p.Key(platform::vk::Home);
        p.Key(platform::vk::Right);
        p.TypeText(u"-"); // after "a", not inside anything
    };
    const std::u16string expected = u"a-cb";
    EXPECT_EQ(TypeInto<juxTextField>([](juxTextField&) {}, [](juxTextField& f) { return f.GetText(); }, edit)
                  .Str(),
              expected)
        << "text field";
    EXPECT_EQ(
        TypeInto<juxTextArea>([](juxTextArea&) {}, [](juxTextArea& a) { return a.GetText(); }, edit).Str(),
        expected)
        << "text area";
    EXPECT_EQ(TypeInto<juxMaskedField>([](juxMaskedField&) {}, [](juxMaskedField& f) { return f.GetText(); },
                                       edit)
                  .Str(),
              expected)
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
