// The editing engine's kinds and masks through a host in a frame on the headless backend, keys
// injected: what each kind takes and refuses, how a mask fills its places and skips its literals,
// Backspace and Delete, typing over the text selected on focus, and the value a mask gives and takes
// back at the next paint.
#include "ui/controls/juxTextFieldHelper.h"

#include "tests/ui/controls/TextEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// Like a paste case but with typed input: kind sets the rules, value is the text at focus, act
// queues keys on the platform, and caret is the position once the loop has ended.
struct TypingCase {
    const char* name;
    std::function<void(juxTextFieldHelper&)> kind;
    const char16_t* value;
    std::function<void(P&)> act;
    const char16_t* expected;
    int caret;
};

// Wraps a mask as a kind for the table. The pointer is captured, not the characters, so the mask
// must outlive the function; the string literals passed here do.
std::function<void(juxTextFieldHelper&)> Mask(const char16_t* mask) {
    return [mask](juxTextFieldHelper& editor) { editor.SetMask(juxString(mask)); };
}
// Keeps the pointer alone, as Mask() does, and queues the typing when the case runs.
std::function<void(P&)> Type(const char16_t* text) {
    return [text](P& p) { p.TypeText(text); };
}

TEST(juxTextFieldHelperTest, EachKindTakesWhatItsRulesAllowAndIgnoresTheRest) {
    // In "12.345." the 5 would be a third decimal and the last point a second one, so both are
    // dropped. A mask text keeps its full length with blanks in open places. After "555" the caret
    // waits at 4, before the bracket, and a refused letter still moves it from 0 to the first
    // place at 1. With "*-#", "aab1" gives "a-1": the digit place turns down a and b and takes the
    // 1.
    const std::vector<TypingCase> cases = {
        {"number: a third decimal and a second point are ignored", Number2, u"", Type(u"12.345."), u"12.34",
         5},
        {"number: a digit before the point is taken", Number2, u"",
         [](P& p) {
             // The number already has its two decimals, but that limit applies behind the point,
             // so the 9 typed at the start is taken.
             p.TypeText(u"12.34");
             p.Key(vk::Home);
             p.TypeText(u"9");
         },
         u"912.34", 1},
        {"number: letters and signs are refused", Number2, u"", Type(u"1a-2"), u"12", 2},
        {"number: no decimals take no point", [](juxTextFieldHelper& editor) { editor.SetNumeric(0); }, u"",
         Type(u"2.5"), u"25", 2},
        {"e-mail: a second @ is ignored", Email, u"", Type(u"a@b@c"), u"a@bc", 4},
        {"e-mail: a point at the start is ignored", Email, u"", Type(u".a"), u"a", 1},
        {"e-mail: a point after a point is ignored", Email, u"", Type(u"a..b"), u"a.b", 3},
        {"e-mail: a point before a point is ignored", Email, u"",
         [](P& p) {
             p.TypeText(u"a.b");
             // Puts the caret between the a and the point. The typed point would stand next to the
             // other one and is refused, and the caret stays at 1.
             p.Key(vk::Home);
             p.Key(vk::Right);
             p.TypeText(u".");
         },
         u"a.b", 1},
        {"e-mail: blanks and other signs are refused", Email, u"", Type(u"a b+c_d"), u"abc_d", 5},
        {"telephone: ten digits fill the places, the caret skipping the literals", Telephone, u"",
         Type(u"5551234567"), u"(555) 123-4567", 14},
        {"telephone: the caret waits after a group until the next digit", Telephone, u"", Type(u"555"),
         u"(555)    -    ", 4},
        {"telephone: Backspace after the last digit blanks it", Telephone, u"",
         [](P& p) {
             p.TypeText(u"5551234567");
             // The last digit's place, 13, becomes a blank instead of being removed, so the text
             // is still 14 long and the caret stands on the open place.
             p.Key(vk::Back);
         },
         u"(555) 123-456 ", 13},
        {"telephone: Delete clears the field to the empty mask", Telephone, u"",
         [](P& p) {
             p.TypeText(u"5551234567");
             p.Key(vk::Delete);
         },
         u"(   )    -    ", 0},
        {"telephone: a letter changes nothing", Telephone, u"", Type(u"x"), u"(   )    -    ", 1},
        {"mask: 1 2 3 0 jumps over the colon", Mask(u"##:##"), u"", Type(u"1230"), u"12:30", 5},
        {"mask: a character past the last place is ignored", Mask(u"##:##"), u"", Type(u"12345"), u"12:34",
         5},
        {"mask: a star place takes a letter, a digit place does not", Mask(u"*-#"), u"", Type(u"aab1"),
         u"a-1", 3},
        {"mask: digits typed into date places stay at the next paint", Mask(u"mm/dd/yyyy"), u"",
         Type(u"1231202"), u"12/31/202 ", 9},
        {"plain: after the focus is gained the first character replaces the text", Plain, u"old", Type(u"x"),
         u"x", 1},
        {"plain: Backspace removes before the caret, Delete at it", Plain, u"abcd",
         [](P& p) {
             // End also drops the selection made on focus, so Backspace takes the d alone. Delete
             // at the start then takes the a.
             p.Key(vk::End);
             p.Key(vk::Back);
             p.Key(vk::Home);
             p.Key(vk::Delete);
         },
         u"bc", 0},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditScene scene;
        // The kind comes before the value, so the value is already handled under the rules of that
        // kind.
        c.kind(scene.host.editor);
        scene.host.SetValue(juxString(c.value));
        c.act(scene.P());
        scene.Run();
        EXPECT_EQ(scene.host.text, juxString(c.expected));
        EXPECT_EQ(scene.host.editor.GetCaret(), c.caret);
    }
}

TEST(juxTextFieldHelperTest, KindTestsAndConstantsAnswerAsHostsExpect) {
    juxTextFieldHelper editor;
    EXPECT_EQ(editor.GetKind(), juxTextFieldHelper::kPlainText);
    // The limit of a new editor, in force until SetNumeric gives another.
    EXPECT_EQ(editor.GetMaxDecimals(), 20);
    editor.SetNumeric(3);
    EXPECT_EQ(editor.IsNumeric(), 1);
    EXPECT_EQ(editor.GetMaxDecimals(), 3);
    editor.SetTelephoneMask();
    EXPECT_EQ(editor.IsTelephone(), 1);
    // The telephone kind has a mask text but is a kind of its own: IsMask() answers 0 for it
    // although GetMask() returns a format. Setting it also replaces the numeric kind from above.
    EXPECT_EQ(editor.IsMask(), 0);
    EXPECT_EQ(editor.GetMask(), juxString(u"(###) ###-####")) << "the general setup's default format";
    EXPECT_EQ(editor.IsKind7(), 0);
    EXPECT_EQ(editor.IsKind14(), 0);
    EXPECT_EQ(editor.GetNumberLimit(), 99999999);
}

// The value of a telephone text, its shape at the next paint, and a blanked digit closing up.
TEST(juxTextFieldHelperTest, TheValueLosesTheLiteralsUntilTheNextPaintPutsThemBack) {
    TextEditScene scene;
    TextEditHost& host = scene.host;
    host.editor.SetTelephoneMask();
    host.SetValue(juxString(u"5551234567"));
    juxString value;
    juxString filtered;
    juxString shapedAgain;
    scene.P().Then([&] {
        EXPECT_EQ(host.text, juxString(u"(555) 123-4567")) << "a value without literals is shown in shape";
        // Writes the bare digits to value and also strips the literals from the text passed in, so
        // a host that hands over its own text sees it change until the next paint.
        host.editor.FilterValue(value, host.text);
        filtered = host.text;
        // The shape must be back as soon as this returns, because the text is read in the same
        // step.
        host.Repaint();
        shapedAgain = host.text;
    });
    scene.P().Key(vk::End);
    // Six steps from 14 put the caret at 8, behind the 2 at place 7. Backspace blanks that place,
    // and the digits behind it then move up across the hyphen, leaving the open place at the end.
    for (int i = 0; i < 6; ++i) {
        scene.P().Key(vk::Left);
    }
    scene.P().Key(vk::Back);
    scene.Run();
    EXPECT_EQ(value, juxString(u"5551234567"));
    EXPECT_EQ(filtered, juxString(u"5551234567")) << "the host's text keeps the digits alone";
    EXPECT_EQ(shapedAgain, juxString(u"(555) 123-4567"));
    EXPECT_EQ(host.text, juxString(u"(555) 134-567 ")) << "the digits after the blanked 2 move left";
}

TEST(juxTextFieldHelperTest, TheMaskKindKeepsLettersAndDigitsAndAnEmptyMaskEmptiesTheText) {
    juxTextFieldHelper editor;
    editor.SetMask(juxString(u"**-##"));
    juxString text(u"a1-23");
    juxString value;
    editor.FilterValue(value, text);
    EXPECT_EQ(value, juxString(u"a123"));
    // Takes the text as FilterValue left it and puts the hyphen of the mask back in its place.
    editor.FormatForMask(text);
    EXPECT_EQ(text, juxString(u"a1-23"));
    editor.SetMask(juxString());
    text = u"abc";
    editor.FilterValue(value, text);
    EXPECT_EQ(value, juxString(u"abc")) << "no mask, no filter";
    // An empty mask has no places to put characters in, so formatting leaves nothing. FilterValue
    // lets the same text through whole, so the value has to be taken before the text is formatted.
    editor.FormatForMask(text);
    EXPECT_EQ(text, juxString());
}

} // namespace
