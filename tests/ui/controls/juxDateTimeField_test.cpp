// The date-time field on the headless backend: the fixed month/day/year layout, stepping the part under
// the caret, overtyping, Backspace and Delete, and pasting whole texts.
#include "ui/controls/juxDateTimeField.h"

#include "core/juxClipboard.h"
#include "core/juxDateTime.h"
#include "platform/window/VirtualKey.h"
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
