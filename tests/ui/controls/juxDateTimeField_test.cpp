// The date-time field on the headless backend: the fixed month/day/year layout, stepping the part under
// the caret, overtyping, Backspace and Delete, pasting whole texts, and a second date typed after the
// focus came back with a press.
#include "ui/controls/juxDateTimeField.h"

#include "core/juxClipboard.h"
#include "core/juxDateTime.h"
#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/FieldFixture.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// Caret places of the layout "mm/dd/yyyy".
constexpr int kMonth = 0;
constexpr int kMonthSlash = 2;
constexpr int kDay = 3;
constexpr int kYear = 6;

struct FieldCase {
    const char* name;
    const char16_t* date;
    int caret;
    std::function<void(platform::HeadlessPlatform&)> act;
    const char16_t* shown;
    const char16_t* stored;
    int caretAfter;
};

TEST(juxDateTimeFieldTest, LayoutStepsTypingAndPaste) {
    using P = platform::HeadlessPlatform;
    const std::vector<FieldCase> cases = {
        {"stored date shown month first", u"20240315", 0, [](P&) {}, u"03/15/2024", u"20240315", 0},
        {"digits taken as they come", u"2024-3-5", 0, [](P&) {}, u"35/00/2024", u"20243500", 0},
        {"day up at the month's end", u"20240131", kDay, [](P& p) { p.Key(vk::Up); }, u"02/01/2024",
         u"20240201", kDay},
        {"month up lowers the day", u"20240131", kMonth, [](P& p) { p.Key(vk::Up); }, u"02/29/2024",
         u"20240229", kMonth},
        {"year up from 9999", u"99990101", kYear, [](P& p) { p.Key(vk::Up); }, u"01/01/0001", u"00010101",
         kYear},
        {"year down from 0000", u"00000101", kYear, [](P& p) { p.Key(vk::Down); }, u"01/01/0000", u"00000101",
         kYear},
        {"day down from 01/01/0000", u"00000101", kDay, [](P& p) { p.Key(vk::Down); }, u"12/31/0000",
         u"00001231", kDay},
        {"a digit typed on the slash lands on the day", u"20240315", kMonthSlash,
         [](P& p) { p.TypeText(u"7"); }, u"03/75/2024", u"20240375", 4},
        {"Backspace after a digit", u"20240315", 1, [](P& p) { p.Key(vk::Back); }, u"03/15/2024", u"20240315",
         0},
        {"Backspace after the second digit", u"20240315", 2, [](P& p) { p.Key(vk::Back); }, u"00/15/2024",
         u"20240015", 1},
        {"Delete on a digit", u"20240315", kDay, [](P& p) { p.Key(vk::Delete); }, u"03/05/2024", u"20240305",
         4},
        {"paste of 9 characters", u"20240315", 0,
         [](P& p) {
             p.Then([] { CopyTextToClipboard(juxString(u"12/31/202")); });
             p.Key('V', platform::Modifiers{false, true});
         },
         u"03/15/2024", u"20240315", 0},
        {"paste of 11 characters", u"20240315", 0,
         [](P& p) {
             p.Then([] { CopyTextToClipboard(juxString(u"12/31/20244")); });
             p.Key(vk::Insert, platform::Modifiers{true, false});
         },
         u"03/15/2024", u"20240315", 0},
        {"paste of 10 characters, letters included", u"20240315", 0,
         [](P& p) {
             p.Then([] { CopyTextToClipboard(juxString(u"ab/cd/efgh")); });
             p.Key('V', platform::Modifiers{false, true});
         },
         u"ab/cd/efgh", u"00000000", 0},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        juxDateTimeField field;
        frame.onBuild = [&] { PlaceInRow(frame, {&field}); };
        p.Then([&] {
            field.RequestFocus();
            field.SetDate(juxString(c.date));
            field.SetCaret(c.caret);
        });
        c.act(p);
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(field.GetText(), juxString(c.shown));
        EXPECT_EQ(field.GetDate(), juxString(c.stored));
        EXPECT_EQ(field.GetCaret(), c.caretAfter);
    }
}

// A date typed once leaves the caret behind its last place. The focus leaves and comes back with a press
// in the middle or at the right end: the press puts the caret on the first place, so the next date typed
// replaces the whole date instead of finding no place left.
TEST(juxDateTimeFieldTest, ThePressThatBringsTheFocusBackTypesTheNextDateFromTheFirstPlace) {
    using Scene = FieldScene<juxDateTimeField>;
    for (const int x : {100, 196}) {
        SCOPED_TRACE(x);
        Scene f;
        auto& p = f.P();
        f.field.SetDate(juxString());
        std::u16string first;
        int caretAfterFirst = -1;
        f.Run([&] {
            // The field held the focus as the window opened.
            p.TypeText(u"03151985");
            p.Then([&] {
                first = f.field.GetText().View();
                caretAfterFirst = f.field.GetCaret();
            });
            p.Key(vk::Tab);
            p.Advance(600);
            p.Click(f.Frame(), x, Scene::kY);
            p.TypeText(u"12282026");
        });
        EXPECT_EQ(first, u"03/15/1985");
        EXPECT_EQ(caretAfterFirst, 10) << "behind the last place";
        EXPECT_EQ(f.field.GetText(), juxString(u"12/28/2026"));
        EXPECT_EQ(f.field.GetDate(), juxString(u"20261228"));
    }
}

TEST(juxDateTimeFieldTest, ANewFieldShowsTodayAndEnterReportsTheText) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    juxDateTimeField field;
    RecordingActionHandler handler;
    field.SetActionHandler(&handler);
    juxString today;
    GetTodayDate(today);
    EXPECT_EQ(field.GetDate(), today);
    frame.onBuild = [&] { PlaceInRow(frame, {&field}); };
    p.Then([&] { field.RequestFocus(); });
    p.Key(vk::Return);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    ASSERT_EQ(handler.events.size(), 1u);
    EXPECT_EQ(handler.events[0].GetText(), field.GetText());
    EXPECT_EQ(handler.events[0].GetId(), field.GetId());
}

} // namespace
