// Steps of the report dialogs' tests on the headless backend: a day clicked on a calendar, a control
// clicked by its caption, and the registered screen name opened over a frame.
#pragma once

#include "core/juxRegisteredServices.h"
#include "reports/juxReportsRegistration.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/controls/juxVerticalCalendar.h"

#include <gtest/gtest.h>

// A click on a day of the calendar's shown month, spaced from the last click so as not to double.
inline void ClickDay(platform::HeadlessPlatform& p, juxWindow& window, juxVerticalCalendar& calendar,
                     int day) {
    p.Then([&p, &window, &calendar, day] {
        const juxRect cell = calendar.GetDayCells().at(static_cast<size_t>(day - 1));
        ASSERT_GT(cell.width, 0) << "day " << day << " is shown";
        p.Advance(600);
        p.Click(window.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
    });
}

// A click on the showing button, check box or label with that caption.
inline void ClickButton(platform::HeadlessPlatform& p, juxWindow& window, const char16_t* caption) {
    p.Then([&p, &window, caption] {
        juxComponent* button = FindByCaption(window, juxString(caption));
        ASSERT_NE(button, nullptr) << juxString(caption).ToUtf8();
        p.Advance(600);
        ClickControl(p, window, *button);
    });
}

// The reports module's registered name opens a dialog of that type over a frame; the name is
// registered empty again afterwards.
template <typename Dialog>
void ExpectTheRegisteredNameOpens(platform::HeadlessPlatform& p, const char16_t* name) {
    juxRegisterReportsEntries();
    TestFrame frame;
    bool found = false;
    bool opened = false;
    p.Then([&] {
        juxOpenScreen(name, &frame, {}, &found);
        p.RequestClose(frame.GetHandle());
    });
    p.Then([&] {
        auto* dialog = FindOpenDialog<Dialog>(p);
        ASSERT_NE(dialog, nullptr);
        opened = true;
        dialog->Close();
    });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_TRUE(found);
    EXPECT_TRUE(opened);
    juxRegisterScreen(name, {});
}
