// Booking a period in one day's 96 flags: the edges of the day and the ranges refused.
#include "employees/schedule/EmployeeScheduleDays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EmployeeScheduleDaysTest, APeriodIsBookedUpToTheLastQuarterOfTheDayAndOutsideRangesAreRefused) {
    const struct {
        const char* name;
        const char* before;
        int first;
        int last;
        bool booked;
        // The booked quarters as a string of 96, or the day unchanged when refused.
        std::string after;
    } cases[] = {
        {"the last quarter", "", 95, 95, true, std::string(95, 'N') + "Y"},
        {"the first quarter of a day held in lower case", "yyN", 0, 0, true, "Y" + std::string(95, 'N')},
        {"an end before the start", "Y", 40, 39, false, "Y"},
        {"past the end of the day", "Y", 90, 96, false, "Y"},
        {"before the start of the day", "Y", -1, 3, false, "Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        juxString flags = Utf8ToWide(c.before);
        EXPECT_EQ(BookScheduleQuarters(flags, c.first, c.last), c.booked);
        EXPECT_EQ(flags.ToUtf8(), c.after);
    }
    EXPECT_EQ(std::u16string(ScheduleDayColumn(u" week3-FRIDAY ")), u"week3_frihours");
    EXPECT_EQ(ScheduleDayColumn(u"Week5-Monday"), nullptr);
}

} // namespace
