// The punch record editor driven as a user would: what it shows of the caller's texts, the checks of
// OK in their order (the date, the order of the two times, then their form), what the caller reads
// back after an accepted run, and Cancel.
#include "employees/timeclock/Shared_PunchCardRecordEditDialog.h"

#include "tests/employees/timeclock/TimeClockFixture.h"

namespace {

using PunchRecordEditorTest = TimeClockTest;

constexpr const char* kOrder = "Error: The Punch-In time must be earlier than the Punch-Out time.";
constexpr const char* kForm =
    "Error: Please enter the punch-in and punch-out times as HH:MM, from 00:00 to 23:59.";

TEST_P(PunchRecordEditorTest, OkChecksTheDateTheOrderAndTheFormOfTheTimes) {
    struct Case {
        const char16_t* date; // empty: left untouched
        std::u16string in;
        std::u16string out;
        std::vector<std::string> boxes; // empty: accepted
    };
    const std::vector<Case> cases = {
        {u"", u"0900", u"1700", {"Error: Please enter the punch in/out date"}},
        {u"20240105", u"0900", u"0900", {kOrder}},
        {u"20240105", u"2200", u"0600", {kOrder}},
        {u"20240105", u"0900", u"", {kOrder}},
        {u"20240105", u"9", u"1700", {kOrder}},
        {u"20240105", u"0900", u"2575", {kForm}},
        {u"20240105", u"0930", u"0999", {kForm}},
        {u"20240105", u"0900", u"1730", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.in) + " " + WideToUtf8(c.out));
        Boxes().clear();
        Shared_PunchCardRecordEditDialog editor;
        const bool open = RunDialog(editor, [&] {
            if (c.date[0] != u'\0') {
                Step([&] { editor.GetDateField().SetDate(c.date); });
            }
            Step([&] {
                TypeIntoMaskedNow(editor, editor.GetInField(), c.in);
                TypeIntoMaskedNow(editor, editor.GetOutField(), c.out);
            });
            ClickCaption(editor, u"OK");
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(open, !c.boxes.empty()) << "stays open after a refusal";
        EXPECT_EQ(editor.IsAccepted(), c.boxes.empty() ? 1 : 0);
        if (c.boxes.empty()) {
            EXPECT_EQ(editor.GetRecordDate(), u"20240105");
            EXPECT_EQ(editor.GetInTime(), u"0900");
            EXPECT_EQ(editor.GetOutTime(), u"1730");
        }
    }
}

TEST_P(PunchRecordEditorTest, TheWindowShowsTheCallersTextsAndCancelAcceptsNothing) {
    Shared_PunchCardRecordEditDialog editor;
    editor.SetRecordDate(u"20240104");
    editor.SetInTime(u"0930");
    editor.SetOutTime(u"1715");
    const bool open = RunDialog(editor, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(editor.GetHandle());
            EXPECT_EQ(info.title, u"Punching In/Out record...");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 400);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 200);
            EXPECT_EQ(editor.GetDateField().GetDate(), u"20240104");
            EXPECT_EQ(editor.GetInField().GetText(), u"09:30");
            EXPECT_EQ(editor.GetOutField().GetText(), u"17:15");
            for (const char16_t* caption : {u"Date:", u"Punch-In Time:", u"Punch-Out Time:", u"OK"}) {
                EXPECT_NE(FindByCaption(editor, caption), nullptr) << juxString(caption).ToUtf8();
            }
        });
        ClickCaption(editor, u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(editor.IsAccepted(), 0);
    EXPECT_EQ(editor.GetInTime(), u"0930");
    EXPECT_TRUE(BoxLines().empty());
}

TEST(PunchTimeTest, FourDigitsFromMidnightToOneMinuteBefore) {
    for (const char16_t* good : {u"0000", u"0959", u"2359", u"1200"}) {
        EXPECT_TRUE(IsPunchTime(good)) << juxString(good).ToUtf8();
    }
    for (const char16_t* bad : {u"", u"900", u"09000", u"2400", u"0960", u"09:0", u"-100", u"12a5"}) {
        EXPECT_FALSE(IsPunchTime(bad)) << juxString(bad).ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PunchRecordEditorTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
