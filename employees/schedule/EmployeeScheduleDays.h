// The days of an employee's rota of up to four weeks, as table employee_schedule keeps them: one
// column of 96 "Y"/"N" characters per day, one character per quarter-hour from 00:00 (character i
// covers the quarter that starts 15 x i minutes after midnight). The general setup's weeksPerSchedule
// says how many weeks are in use; the days always run in table order, week 1 Monday to Sunday first.
#pragma once

#include "core/juxString.h"

#include <array>
#include <cstddef>

struct EmployeeScheduleDay {
    // The name shown as the day's row: "Monday", ..., "Week4-Sunday".
    const char16_t* name;
    // Its column of employee_schedule.
    const char16_t* column;
};

inline constexpr int kScheduleDaysPerWeek = 7;
inline constexpr int kScheduleMaxWeeks = 4;
inline constexpr int kScheduleQuarterCount = 96;
inline constexpr size_t kScheduleDayCount = kScheduleDaysPerWeek * kScheduleMaxWeeks;

extern const std::array<EmployeeScheduleDay, kScheduleDayCount> kEmployeeScheduleDays;

// 1 to 4 from the general setup's weeksPerSchedule (any value above 4 is 4); 1 when it cannot be
// loaded or holds less than 2.
int ScheduleWeeksInUse();

// The column of the day of that name (compared without regard to case, blanks around it ignored);
// null when no day has it.
const char16_t* ScheduleDayColumn(const juxString& name);

// Books the quarter-hours first to last (both included) in a day's 96 flags, replacing every period
// that holds first or last (also the parts outside the range) and every period inside it; periods that
// touch neither stay, and one that ends right before first or starts right after last joins the new
// one. flags is padded with "N" to 96 characters and upper-cased first. False, with flags untouched,
// when first is above last or either lies outside 0 to 95.
bool BookScheduleQuarters(juxString& flags, int first, int last);
