// The rota's days and the booking of a period in one day.
#include "employees/schedule/EmployeeScheduleDays.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"

#include <cstdint>
#include <string>

const std::array<EmployeeScheduleDay, kScheduleDayCount> kEmployeeScheduleDays = {{
    {u"Monday", u"monhours"},
    {u"Tuesday", u"tuehours"},
    {u"Wednesday", u"wedhours"},
    {u"Thursday", u"thuhours"},
    {u"Friday", u"frihours"},
    {u"Saturday", u"sathours"},
    {u"Sunday", u"sunhours"},
    {u"Week2-Monday", u"week2_monhours"},
    {u"Week2-Tuesday", u"week2_tuehours"},
    {u"Week2-Wednesday", u"week2_wedhours"},
    {u"Week2-Thursday", u"week2_thuhours"},
    {u"Week2-Friday", u"week2_frihours"},
    {u"Week2-Saturday", u"week2_sathours"},
    {u"Week2-Sunday", u"week2_sunhours"},
    {u"Week3-Monday", u"week3_monhours"},
    {u"Week3-Tuesday", u"week3_tuehours"},
    {u"Week3-Wednesday", u"week3_wedhours"},
    {u"Week3-Thursday", u"week3_thuhours"},
    {u"Week3-Friday", u"week3_frihours"},
    {u"Week3-Saturday", u"week3_sathours"},
    {u"Week3-Sunday", u"week3_sunhours"},
    {u"Week4-Monday", u"week4_monhours"},
    {u"Week4-Tuesday", u"week4_tuehours"},
    {u"Week4-Wednesday", u"week4_wedhours"},
    {u"Week4-Thursday", u"week4_thuhours"},
    {u"Week4-Friday", u"week4_frihours"},
    {u"Week4-Saturday", u"week4_sathours"},
    {u"Week4-Sunday", u"week4_sunhours"},
}};

int ScheduleWeeksInUse() {
    GeneralSetupInfo setup;
    if (g_theApp().LoadGeneralSetup(setup) != 1) {
        return 1;
    }
    const int32_t weeks = setup.weeksPerSchedule.ToLong();
    if (weeks < 1) {
        return 1;
    }
    return weeks > kScheduleMaxWeeks ? kScheduleMaxWeeks : static_cast<int>(weeks);
}

const char16_t* ScheduleDayColumn(const juxString& name) {
    juxString key = name;
    key.Trim();
    for (const EmployeeScheduleDay& day : kEmployeeScheduleDays) {
        if (key.EqualsNoCase(juxString(day.name))) {
            return day.column;
        }
    }
    return nullptr;
}

bool BookScheduleQuarters(juxString& flags, int first, int last) {
    if (first < 0 || first > last || last >= kScheduleQuarterCount) {
        return false;
    }
    juxString day = flags.Left(kScheduleQuarterCount);
    while (day.GetLength() < kScheduleQuarterCount) {
        day += u'N';
    }
    day.MakeUpper();
    std::u16string quarters(day.CStr(), static_cast<size_t>(kScheduleQuarterCount));
    // The periods that hold first or last go whole (a single quarter: the one period around it); what
    // lies between them is booked below anyway.
    const auto clearPeriodAt = [&quarters](int at) {
        if (quarters[static_cast<size_t>(at)] != u'Y') {
            return;
        }
        for (int i = at; i < kScheduleQuarterCount && quarters[static_cast<size_t>(i)] == u'Y'; ++i) {
            quarters[static_cast<size_t>(i)] = u'N';
        }
        for (int i = at - 1; i >= 0 && quarters[static_cast<size_t>(i)] == u'Y'; --i) {
            quarters[static_cast<size_t>(i)] = u'N';
        }
    };
    clearPeriodAt(last);
    clearPeriodAt(first);
    for (int i = first; i <= last; ++i) {
        quarters[static_cast<size_t>(i)] = u'Y';
    }
    flags = juxString(quarters.c_str());
    return true;
}
