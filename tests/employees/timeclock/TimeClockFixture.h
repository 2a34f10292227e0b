// The fixture of the time clock's tests: the employee screens' fixture with the shell's login check
// registered as the program registers it, employee 7 "jsmith" (password "Secret"), the administrator's
// row, and the clock standing at 2024-01-05 09:05:59. Helpers add and read PunchCards rows past the
// database wrapper.
#pragma once

#include "core/juxDateTime.h"
#include "core/juxRegisteredServices.h"
#include "platform/window/VirtualKey.h"
#include "shell/security/ValidateUserLogin.h"
#include "tests/employees/schedule/EmployeeScreensFixture.h"
#include "ui/controls/juxMaskedField.h"

#include <string>
#include <vector>

class TimeClockTest : public EmployeeScreensTest {
  protected:
    static constexpr const char16_t* kAdminPassword = u"Boss#1";

    void SetUp() override {
        EmployeeScreensTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxSetUserLoginValidator(&ValidateUserLogin);
        AddEmployee(u"7", u"jsmith", u"Secret", u"Y", u"John");
        AddRow(u"adminlogin",
               {{u"username", u"ADMIN"}, {u"userpassword", Cipher(kAdminPassword)}, {u"isActive", u"Y"}});
        ASSERT_TRUE(SetFixedClock(2024, 1, 5, 9, 5, 59));
    }
    void TearDown() override {
        ClearFixedClock();
        juxSetUserLoginValidator({});
        EmployeeScreensTest::TearDown();
    }

    // A PunchCards row: day, employee, start, end, isActive.
    void AddPunch(const juxString& day, const juxString& employee, const juxString& in, const juxString& out,
                  const juxString& active = u"Y") {
        AddRow(u"PunchCards", {{u"CreatedDate", day},
                               {u"identityemployeeno", employee},
                               {u"punchInTime", in},
                               {u"punchOutTime", out},
                               {u"isActive", active}});
    }
    // From a step: a click into the masked field, the field emptied as a user clearing it would, the
    // caret to its start and the text typed.
    void TypeIntoMaskedNow(juxDialog& dialog, juxMaskedField& field, const std::u16string& text) {
        ClickNow(dialog, field);
        field.SetValue(juxString());
        P().Key(platform::vk::Home);
        P().TypeText(text);
    }
    // Every PunchCards row as "day|employee|in|out", in stored order.
    std::vector<std::string> Punches() {
        return Rows(u"PunchCards", {u"CreatedDate", u"identityemployeeno", u"punchInTime", u"punchOutTime"});
    }
};
