// Every character the window layer delivers as text reaches the focused field as the UTF-16 it came as
// ("€", "—", an emoji as its surrogate pair), unless the field's input kind refuses it; what a field took
// is saved and read back unchanged on the record-file and the SQLite back-end.
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/table/TableGridFixture.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextArea.h"
#include "ui/controls/juxTextField.h"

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
