// The fixture of the leave screens' tests: the employee screens' fixture with the payroll and leave
// tables, employees 8 "Ann Lee" and 9 "Bo Park" (active) and 10 "Gone Away" (inactive), the user 7 logged
// in, and the clock standing at 2024-01-05. Helpers choose an employee and a date range as a user does.
#pragma once

#include "core/juxDateTime.h"
#include "schema/PayrollTables.h"
#include "tests/employees/schedule/EmployeeScreensFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"

#include <string>
#include <vector>

class LeaveTest : public EmployeeScreensTest {
  protected:
    void SetUp() override {
        EmployeeScreensTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSchemaTables(*m_db, PayrollTables());
        AddStaff(u"8", u"Ann", u"Lee");
        AddStaff(u"9", u"Bo", u"Park");
        AddStaff(u"10", u"Gone", u"Away", u"N");
        g_theApp().SetCurrentUser(u"7", u"jsmith");
        ASSERT_TRUE(SetFixedClock(2024, 1, 5, 9, 0, 0));
    }
    void TearDown() override {
        ClearFixedClock();
        g_theApp().SetCurrentUser(juxString(), juxString());
        EmployeeScreensTest::TearDown();
    }

    void AddStaff(const juxString& number, const juxString& first, const juxString& last,
                  const juxString& active = u"Y") {
        AddRow(u"employee", {{u"identityemployeeno", number},
                             {u"firstname", first},
                             {u"lastname", last},
                             {u"isActive", active}});
    }
    // "Select Employee" clicked and the search answered with that number (empty: cancelled).
    void ChooseEmployee(const char16_t* number) {
        ClickTopCaption(u"Select Employee");
        Step([this, number] { AnswerSearchDialog(P(), u"identityemployeeno", number); });
    }
    // The open date range dialog answered with the two dates ("YYYYMMDD"), or cancelled.
    void AnswerDateRange(const std::string& start, const std::string& end, DialogExit exit = DialogExit::Ok) {
        Step([this, start, end, exit] {
            auto* dialog = FindOpenDialog<juxGetDateRangeDialog>(P());
            ASSERT_NE(dialog, nullptr) << "the date range is not asked";
            if (exit == DialogExit::Ok) {
                Pick(*dialog, dialog->GetStartCalendar(), start);
                Pick(*dialog, dialog->GetEndCalendar(), end);
            }
            P().Then([this, dialog, exit] { LeaveDialog(P(), *dialog, exit); });
        });
    }

  private:
    void Pick(juxWindow& window, juxVerticalCalendar& calendar, const std::string& date) {
        PickCalendarDate(P(), window, calendar, std::stoi(date.substr(0, 4)), std::stoi(date.substr(4, 2)),
                         std::stoi(date.substr(6, 2)));
    }
};
