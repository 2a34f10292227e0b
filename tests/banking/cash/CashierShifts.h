// The worked shift of the cash tests, against the seeded face values: 205.00 counted at the start, cash
// payments 1432.57 with card payments 2310.40 and non-cash payments 185.00, 1545.87 in cash counted at
// the end with the card slips and checks of those payments; the drawer is 18.71 short.
#pragma once

#include "tests/banking/cash/CashierFixture.h"

inline ShiftRow WorkedShift() {
    ShiftRow shift;
    // The start counts numbered from the smallest face value up, unlike the setup.
    shift.Start(1, u"0.01", u"100")
        .Start(2, u"0.05", u"20")
        .Start(3, u"0.10", u"30")
        .Start(4, u"0.25", u"40")
        .Start(5, u"1", u"20")
        .Start(6, u"5", u"4")
        .Start(7, u"10", u"5")
        .Start(8, u"20", u"5");
    const char16_t* endValues[] = {u"100", u"50",   u"20",   u"10",   u"5",    u"2",
                                   u"1",   u"0.50", u"0.25", u"0.10", u"0.05", u"0.01"};
    const char16_t* endCounts[] = {u"5",  u"6", u"25", u"12", u"14", u"0",
                                   u"41", u"4", u"36", u"25", u"18", u"47"};
    for (int n = 1; n <= 12; ++n) {
        shift.End(n, endValues[n - 1], endCounts[n - 1]);
    }
    return shift.Set(u"cashieredInDateTime", u"20240105093000")
        .Set(u"cashieredOutDateTime", u"20240105173000")
        .Set(u"identityemployeeno", u"12")
        .Set(u"cashPayments", u"1432.57")
        .Set(u"creditCardPayments", u"2310.40")
        .Set(u"otherNonCashPayments", u"185.00")
        .Set(u"cashRefunds", u"12.99")
        .Set(u"cashPaidouts", u"60.00")
        .Set(u"tips", u"0")
        .Set(u"outAmountCreditCards", u"2310.40")
        .Set(u"outAmountChecks", u"185.00")
        .Set(u"outAmountNonCash", u"0")
        .Set(u"note", u"Short at close");
}
