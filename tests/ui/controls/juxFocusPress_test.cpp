// The first press into an entry after it took the focus, over every control that takes a time, a mask,
// a number or a date (the masked field's kinds, the date field, the spinner) on the headless backend:
// the press that gives the focus, wherever it lands, and the first press after a Tab, leave the entry
// typed from its first place, so the whole value typed is shown and stored; a further press places the
// caret and the typing overtypes or inserts from there. Kinds that place the caret on every press, and a
// screen's explicit setting, keep doing so.
#include "ui/controls/juxFocusPress.h"

#include "core/juxApplication.h"
#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/FieldFixture.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxSpinner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

enum class Control { Time, SocialSecurity, Telephone, Number, Email, Date, Spinner };
// How the entry gets the focus before the whole value is typed: a press near its left edge, in its
// middle or at its right end, or a Tab followed by a press in its middle.
enum class Focus { PressStart, PressMiddle, PressEnd, TabThenPress };
const Focus kEveryFocus[] = {Focus::PressStart, Focus::PressMiddle, Focus::PressEnd, Focus::TabThenPress};

struct Case {
    const char* name;
    Control control;
    std::u16string start;
    std::u16string typed;
    std::u16string shown;
    std::u16string stored;
    // A further press before the character of that index of the shown text, then typing.
    int pressedIndex;
    std::u16string typedAfter;
    std::u16string shownAfter;
    std::vector<Focus> focus = {std::begin(kEveryFocus), std::end(kEveryFocus)};
};

// The field of the scene lies at x 1 to 200; its text starts where each control draws it.
constexpr int kMaskedTextLeft = 5;
constexpr int kDateTextLeft = 4;
// The spinner's number is centred between its buttons (x 20 to 180).
constexpr int kSpinnerTextX = 20;
constexpr int kSpinnerTextWidth = 161;

int WidthIn(const juxString& font, const juxString& text) {
    TestSurface surface(10, 10);
    surface.Surface().SetFont(font, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    return surface.Surface().GetTextWidth(text);
}

int MiddleOf(const juxString& font, const juxString& text, int index) {
    return (WidthIn(font, text.Left(index)) + WidthIn(font, text.Left(index + 1))) / 2;
}

juxString DefaultFont() {
    juxString font;
    juxApplication::GetDefaultFontName(font);
    return font;
}

// The x of the middle of the character of that index, as each control lays its text out.
int XOfCharacter(Control control, const juxString& shown, int index) {
    switch (control) {
    case Control::Date:
        return kDateTextLeft + MiddleOf(DefaultFont(), shown, index);
    case Control::Spinner: {
        TestSurface surface(10, 10);
        const juxString font = surface.Surface().GetDefaultFontName();
        const int left = kSpinnerTextX + (kSpinnerTextWidth - WidthIn(font, shown)) / 2;
        return left + MiddleOf(font, shown, index);
    }
    default:
        return kMaskedTextLeft + MiddleOf(juxString(u"Courier New"), shown, index);
    }
}

int XOfFocusPress(Focus focus) {
    switch (focus) {
    case Focus::PressStart:
        return kMaskedTextLeft;
    case Focus::PressEnd:
        return 196;
    default:
        return 100;
    }
}

// The shown text, the stored value, and how the control was set up, for each kind of control.
template <typename Field> struct Access {
    std::function<void(Field&, const std::u16string&)> setUp;
    std::function<std::u16string(Field&)> shown;
    std::function<std::u16string(Field&)> stored;
};

// What a case saw: the text shown and the value a screen reads after the first typing, the text shown
// after the further press and its typing.
struct Seen {
    std::u16string shown;
    std::u16string stored;
    std::u16string shownAfter;
};

template <typename Field> Seen RunCase(const Case& c, Focus focus, const Access<Field>& access) {
    FieldScene<Field> f;
    auto& p = f.P();
    g_theApp().SetOnScreenKeyboard(0);
    access.setUp(f.field, c.start);
    Seen seen;
    f.Run([&] {
        // The field held the focus as the window opened: to the other control first.
        p.Key(vk::Tab);
        if (focus == Focus::TabThenPress) {
            p.Key(vk::Tab);
        }
        p.Click(f.Frame(), XOfFocusPress(focus), FieldScene<Field>::kY);
        p.TypeText(c.typed);
        p.Then([&] {
            seen.shown = access.shown(f.field);
            seen.stored = access.stored(f.field);
            p.Advance(600);
            const juxString shown(std::u16string_view(seen.shown));
            p.Click(f.Frame(), XOfCharacter(c.control, shown, c.pressedIndex), FieldScene<Field>::kY);
            p.TypeText(c.typedAfter);
            p.Then([&] { seen.shownAfter = access.shown(f.field); });
        });
    });
    return seen;
}

std::u16string Text(const juxString& text) {
    return std::u16string(text.View());
}

Seen RunCase(const Case& c, Focus focus) {
    switch (c.control) {
    case Control::Date: {
        const Access<juxDateTimeField> access{
            [](juxDateTimeField& field, const std::u16string& start) { field.SetDate(juxString(start)); },
            [](juxDateTimeField& field) { return Text(field.GetText()); },
            [](juxDateTimeField& field) { return Text(field.GetDate()); }};
        return RunCase(c, focus, access);
    }
    case Control::Spinner: {
        const Access<juxSpinner> access{
            [](juxSpinner& field, const std::u16string& start) { field.SetValue(juxString(start)); },
            [](juxSpinner& field) { return Text(field.GetValue()); },
            [](juxSpinner& field) { return Text(field.GetValue()); }};
        return RunCase(c, focus, access);
    }
    default: {
        const Control control = c.control;
        const Access<juxMaskedField> access{[control](juxMaskedField& field, const std::u16string& start) {
                                                switch (control) {
                                                case Control::Time:
                                                    field.SetMask(juxString(u"##:##"));
                                                    break;
                                                case Control::SocialSecurity:
                                                    field.SetMask(juxString(u"###-##-####"));
                                                    break;
                                                case Control::Telephone:
                                                    field.SetTelephoneFormat();
                                                    break;
                                                case Control::Number:
                                                    field.SetNumeric(3);
                                                    break;
                                                default:
                                                    field.SetEmail();
                                                    break;
                                                }
                                                field.SetValue(juxString(start));
                                            },
                                            [](juxMaskedField& field) { return Text(field.GetText()); },
                                            // The bare value stays in the text until the next paint reshapes
                                            // it; the shown text is read first.
                                            [](juxMaskedField& field) { return Text(field.GetValue()); }};
        return RunCase(c, focus, access);
    }
    }
}

TEST(juxFocusPressTest, ThePressThatGivesTheFocusTypesFromTheFirstPlaceAndAFurtherPressFromThePlacePressed) {
    const Case cases[] = {
        {"an empty time", Control::Time, u"", u"0800", u"08:00", u"0800", 3, u"45", u"08:45"},
        {"a time shown", Control::Time, u"1800", u"1745", u"17:45", u"1745", 0, u"09", u"09:45"},
        {"a social security number", Control::SocialSecurity, u"", u"123456789", u"123-45-6789", u"123456789",
         4, u"99", u"123-99-6789"},
        {"a telephone number", Control::Telephone, u"", u"5551234567", u"(555) 123-4567", u"5551234567", 6,
         u"888", u"(555) 888-4567"},
        {"a price", Control::Number, u"3.259", u"3.249", u"3.249", u"3.249", 1, u"1", u"31.249"},
        {"an empty date", Control::Date, u"", u"12282026", u"12/28/2026", u"20261228", 3, u"01",
         u"12/01/2026"},
        {"a date shown", Control::Date, u"20240315", u"03151985", u"03/15/1985", u"19850315", 6, u"2001",
         u"03/15/2001"},
        {"a count", Control::Spinner, u"10", u"25", u"25", u"25", 1, u"7", u"27"},
        // An address keeps placing the caret, also on the press that gives the focus.
        {"an e-mail address",
         Control::Email,
         u"ab@c",
         u"d",
         u"ab@cd",
         u"ab@cd",
         0,
         u"x",
         u"xab@cd",
         {Focus::PressEnd}},
    };
    for (const Case& c : cases) {
        for (Focus focus : c.focus) {
            SCOPED_TRACE(std::string(c.name) + ", focus " + std::to_string(static_cast<int>(focus)));
            const Seen seen = RunCase(c, focus);
            EXPECT_EQ(seen.shown, c.shown) << "the whole value typed after the focus came";
            EXPECT_EQ(seen.stored, c.stored);
            EXPECT_EQ(seen.shownAfter, c.shownAfter) << "typed from the place of the further press";
        }
    }
}

} // namespace
