// The planned vacations report over real tables: the weeks shown for a period, the days of leave marked
// (a leave begun before the period on its days inside the shown weeks), the employees left out, the
// period's checks, and the text comparison it relies on.
#include "employees/leave/Shared_VacationReportDialog.h"

#include "employees/leave/ContainsText.h"
#include "tests/employees/PrintedGrids.h"
#include "tests/employees/leave/LeaveFixture.h"

namespace {

struct Leave {
    const char16_t* employee;
    const char16_t* start;
    const char16_t* end;
};

class VacationReportTest : public LeaveTest {
  protected:
    void SetUp() override {
        LeaveTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Monday: the report opens on 06/03/2024 to 06/09/2024.
        ASSERT_TRUE(SetFixedClock(2024, 6, 3, 9, 0, 0));
    }
    void AddLeaves(const std::vector<Leave>& leaves) {
        ClearTable(u"Planned_Vacations");
        for (const Leave& leave : leaves) {
            AddRow(u"Planned_Vacations", {{u"EmployeeId", leave.employee},
                                          {u"StartDate", leave.start},
                                          {u"ReturnDate", leave.end},
                                          {u"isActive", u"Y"}});
        }
    }
    static std::vector<std::string> Shown(juxTable& grid) {
        return GridRows(grid, {u"DateRangeOrEmployeeName", u"Sunday", u"Monday", u"Tuesday", u"Wednesday",
                               u"Thursday", u"Friday", u"Saturday"});
    }
};

const std::string kFirstWeek = "|06/02/2024|06/03/2024|06/04/2024|06/05/2024|06/06/2024|06/07/2024|06/08/2024";
const std::string kSecondWeek = "|06/09/2024|06/10/2024|06/11/2024|06/12/2024|06/13/2024|06/14/2024|06/15/2024";
const std::string kThirdWeek = "|06/16/2024|06/17/2024|06/18/2024|06/19/2024|06/20/2024|06/21/2024|06/22/2024";

TEST_P(VacationReportTest, TheDaysOfLeaveAreMarkedUnderTheirWeeks) {
    const struct Case {
        const char* name;
        std::string start;
        std::string end;
        std::vector<Leave> leaves;
        std::vector<std::string> shown;
    } cases[] = {
        {"Wednesday to Thursday", "20240605", "20240606", {}, {kFirstWeek}},
        {"up to a Sunday", "", "20240609", {}, {kFirstWeek, kSecondWeek}},
        {"the return day marked", "", "", {{u"8", u"20240604", u"20240606"}}, {kFirstWeek, "Ann Lee|||X|X|X||", kSecondWeek}},
        {"one X for two leaves of a day",
         "",
         "",
         {{u"8", u"20240604", u"20240605"}, {u"8", u"20240605", u"20240605"}},
         {kFirstWeek, "Ann Lee|||X|X|||", kSecondWeek}},
        {"begun before the period", "", "", {{u"8", u"20240531", u"20240604"}}, {kFirstWeek, "Ann Lee|X|X|X||||", kSecondWeek}},
        {"beyond the end",
         "",
         "",
         {{u"8", u"20240607", u"20240612"}},
         {kFirstWeek, "Ann Lee||||||X|X", kSecondWeek, "Ann Lee|X|X|X|X|||"}},
        {"two weeks",
         "",
         "20240616",
         {{u"8", u"20240605", u"20240605"}, {u"8", u"20240612", u"20240612"}, {u"9", u"20240614", u"20240614"}},
         {kFirstWeek, "Ann Lee||||X|||", kSecondWeek, "Ann Lee||||X|||", "Bo Park||||||X|", kThirdWeek}},
        {"inactive or unknown employees", "", "", {{u"10", u"20240604", u"20240606"}, {u"77", u"20240604", u"20240606"}},
         {kFirstWeek, kSecondWeek}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddLeaves(c.leaves);
        Shared_VacationReportDialog screen;
        RunDialog(screen, [&] {
            if (!c.start.empty() || !c.end.empty()) {
                ClickTopCaption(u"Select Date Range");
                AnswerDateRange(c.start.empty() ? "20240603" : c.start, c.end.empty() ? "20240609" : c.end);
            }
            Step([&] { EXPECT_EQ(Shown(screen.GetGrid()), c.shown); });
            ClickTopCaption(u"Close");
        });
        EXPECT_TRUE(BoxLines().empty());
    }
}

TEST_P(VacationReportTest, OpensOnTheWeekFromTodayAndRefusesMoreThan180Days) {
    Shared_VacationReportDialog screen;
    RunDialog(screen, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(screen.GetHandle());
            EXPECT_EQ(info.title, u"Planned Vacations Report");
            EXPECT_EQ(screen.GetStartDate(), u"20240603");
            EXPECT_EQ(screen.GetEndDate(), u"20240609");
            EXPECT_EQ(screen.GetStartValueLabel().GetText(), u"06/03/2024");
            EXPECT_EQ(screen.GetGrid().GetTitle(), u"Vacations Report for period 06/03/2024 to 06/09/2024");
        });
        ClickTopCaption(u"Select Date Range");
        AnswerDateRange("20230101", "20230701");
        Step([&] { EXPECT_EQ(screen.GetEndDate(), u"20240609"); });
        ClickTopCaption(u"Select Date Range");
        AnswerDateRange("20230101", "20230630");
        Step([&] {
            EXPECT_EQ(screen.GetStartDate(), u"20230101");
            EXPECT_EQ(screen.GetEndDate(), u"20230630");
            EXPECT_EQ(screen.GetGrid().GetTitle(), u"Vacations Report for period 01/01/2023 to 06/30/2023");
        });
        ClickTopCaption(u"Close");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Invalid date range: Please select a date range that is no more "
                                                   "than 180 days between the start and end dates"});
}

TEST_P(VacationReportTest, PrintSendsTheGridToTheFilePrinter) {
    AddLeaves({{u"8", u"20240604", u"20240606"}});
    const std::vector<std::string> documents = PrintedGrids([&] {
        Shared_VacationReportDialog screen;
        RunDialog(screen, [&] {
            ClickTopCaption(u"Print");
            ClickTopCaption(u"Close");
        });
    });
    ASSERT_EQ(documents.size(), 1u);
    for (const char* expected : {"Vacations Report for period 06/03/2024 to 06/09/2024", "Sun", "Sat",
                                 "06/02/2024", "06/09/2024", "Ann Lee", "X"}) {
        EXPECT_NE(documents[0].find(expected), std::string::npos) << expected << " in " << documents[0];
    }
}

TEST(ContainsTextTest, ComparesWithoutLetterCase) {
    EXPECT_FALSE(ContainsText({}, u""));
    EXPECT_TRUE(ContainsText({u"7", u"Ann"}, u"ANN"));
    EXPECT_FALSE(ContainsText({u"17"}, u"7"));
}

INSTANTIATE_TEST_SUITE_P(Backends, VacationReportTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
