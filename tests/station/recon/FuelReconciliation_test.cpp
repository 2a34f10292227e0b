// The fuel reconciliation over the station day on the record-file database and an SQLite file: which
// stick reading is a day's start and which its end, readings that were not measured (blank texts, no
// row, an unreadable table), the sums of sales and deliveries with each row cut to whole gallons, the
// pump filter, the blend shares, and one day's row of the monthly reconciliation.
#include "station/recon/FuelReconciliation.h"

#include "tests/station/StationDayFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Changes rows of a copy of the station day and compares the answers of the reconciliation
// functions with figures worked out by hand. Shown, Sales, Purchases and Groups turn the many
// output arguments into one line or list of text, so a failed comparison shows the grades side by
// side. Rows go in first, then the set-up row is rewritten or a table is made unreadable, and the
// reconciliation is asked last. The grade order throughout is regular, plus, super, diesel.
class FuelReconciliationTest : public StationDayTest {
  protected:
    // Overwrites columns of the fixture's one fueltypes row, past the wrapper.
    void SetFuelTypes(const std::vector<StationColumnValue>& values) {
        // Needs at least one row in the table, because it edits the first one in place. Columns
        // not named in values keep what they held, so a test can change isActive alone. A failed
        // ASSERT_EQ leaves only this helper; the calling test goes on.
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"fueltypes"), 1);
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        for (const auto& [column, value] : values) {
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1) << column.ToUtf8();
        }
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // The percentages are stored as text, so a test can also write an empty or an absurdly large
    // one. The low grade's percentage goes to regular and the high grade's to super: 60 and 40 on
    // 101 plus gallons come out as shares of 60 and 40.
    void SetBlend(const juxString& blended, const juxString& low, const juxString& high) {
        SetFuelTypes({{u"plus_is_blended", blended},
                      {u"plus_lowgradepercent", low},
                      {u"plus_highgradepercent", high}});
    }
};

enum class Reading { Starting, Ending };

// The four grades' numbers in grade order, a grade not measured in brackets: "4000 (0) 0 (0)".
std::string Shown(Reading reading, const juxString& date) {
    // Both outputs start at values the expected texts would expose: a number left unwritten shows
    // as -1, and a flag left unwritten shows its grade as measured, without brackets.
    int32_t gallons[4] = {-1, -1, -1, -1};
    FuelGradeFlags measured = {true, true, true, true};
    if (reading == Reading::Starting) {
        GetStartingInventory(date, gallons[0], gallons[1], gallons[2], gallons[3], measured);
    } else {
        GetStickReadings(date, gallons[0], gallons[1], gallons[2], gallons[3], measured);
    }
    std::string text;
    for (int grade = 0; grade < 4; ++grade) {
        const std::string number = std::to_string(gallons[grade]);
        // The number is kept inside the brackets, so the text also pins that an unmeasured grade
        // answers 0. "(0)" and "0" differ: the first means nobody measured, the second is a
        // measured empty tank.
        text += (grade > 0 ? " " : "") + (measured[grade] ? number : "(" + number + ")");
    }
    return text;
}

// Everything SumFuelSales answers: per grade "gallons dollars", then the shares and the blended flag.
std::string Sales(const juxString& start, const juxString& end, const juxString& pump = juxString()) {
    // Starting at -1 rather than 0 proves that the zeros expected for an empty period were written
    // by the call.
    int32_t gallons[4] = {-1, -1, -1, -1};
    double dollars[4] = {-1, -1, -1, -1};
    int32_t regularShare = -1;
    int32_t superShare = -1;
    int32_t blended = -1;
    // Arguments go in as gallons and dollars per grade, then the shares for regular and super, the
    // blended flag and the pump. Neighbouring arguments share types, so a swapped pair would
    // compile and show up only in the figures.
    SumFuelSales(start, end, gallons[0], dollars[0], gallons[1], dollars[1], gallons[2], dollars[2],
                 gallons[3], dollars[3], regularShare, superShare, blended, pump);
    std::string text;
    for (int grade = 0; grade < 4; ++grade) {
        text +=
            std::to_string(gallons[grade]) + " " + juxString::FromDouble(dollars[grade], 2).ToUtf8() + " | ";
    }
    return text + "shares " + std::to_string(regularShare) + " " + std::to_string(superShare) + " blended " +
           std::to_string(blended);
}

// Per grade "gross net amount".
std::string Purchases(const juxString& start, const juxString& end) {
    int32_t gross[4] = {-1, -1, -1, -1};
    int32_t net[4] = {-1, -1, -1, -1};
    double amount[4] = {-1, -1, -1, -1};
    // Each grade takes three outputs here, gross, net and amount, unlike the pairs of
    // SumFuelSales.
    SumFuelPurchases(start, end, gross[0], net[0], amount[0], gross[1], net[1], amount[1], gross[2], net[2],
                     amount[2], gross[3], net[3], amount[3]);
    std::string text;
    for (int grade = 0; grade < 4; ++grade) {
        text += (grade > 0 ? " | " : "") + std::to_string(gross[grade]) + " " + std::to_string(net[grade]) +
                " " + juxString::FromDouble(amount[grade], 2).ToUtf8();
    }
    return text;
}

TEST_P(FuelReconciliationTest, AReadingOnTheDayIsItsEndAndTheNextDaysStart) {
    // Deleted readings that would win if they counted.
    AddDayRow(u"stickreading", {{u"regularstickreading", u"9999"}, {u"isActive", u"N"}}, u"20240304");
    // Without a date the row falls on the station day itself, where 7777 would compete with the
    // active 5445 as the day's end.
    AddDayRow(u"stickreading", {{u"regularstickreading", u"7777"}, {u"isActive", u"N"}});
    AddDayRow(u"stickreading", {{u"regularstickreading", u"6666"}, {u"isActive", u"N"}}, u"20240310");
    struct Case {
        const char* name;
        Reading reading;
        const char16_t* date;
        std::string shown;
    };
    // A start looks only at days before the date, an end also at the date itself. So 5445, read on
    // the 5th, ends the 5th and starts the 6th. With nothing to find, only the start falls back on
    // the set-up inventories; the end stays unmeasured.
    const Case cases[] = {
        {"the day starts from the last earlier reading", Reading::Starting, kStationDay, "4000 (0) 0 (0)"},
        {"the day's own reading is its end", Reading::Ending, kStationDay, "5445 (0) 0 (0)"},
        {"the next day starts from it", Reading::Starting, u"20240306", "5445 (0) 0 (0)"},
        {"a day without a reading ends at the last earlier one", Reading::Ending, u"20240304",
         "4000 (0) 0 (0)"},
        {"a later day past the deleted reading", Reading::Ending, u"20240310", "5445 (0) 0 (0)"},
        {"no earlier reading: the set-up inventories, all measured", Reading::Starting, u"20240101",
         "3000 0 0 0"},
        {"no reading on or before the day", Reading::Ending, u"20240101", "(0) (0) (0) (0)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(c.reading, c.date), c.shown) << c.name;
    }
}

TEST_P(FuelReconciliationTest, BlankReadingsAndAnUnreadableTableAreNotMeasurements) {
    // Four kinds of reading in one row: a text of blanks, a real zero, super's column not given at
    // all, and a fraction. Only the zero and the fraction count as measured, and 12.9 is cut to
    // 12.
    AddDayRow(
        u"stickreading",
        {{u"regularstickreading", u"  "}, {u"plusstickreading", u"0"}, {u"dieselstickreading", u"12.9"}},
        u"20240310");
    EXPECT_EQ(Shown(Reading::Ending, u"20240310"), "(0) 0 (0) 12");
    // Not filled in from the earlier reading of regular.
    EXPECT_EQ(Shown(Reading::Starting, u"20240311"), "(0) 0 (0) 12");

    // Set only now, because the lookups above need the table readable. The first date has readings
    // that can no longer be reached. The second has none, and would start from the set-up's 3000
    // if a failed open were taken for an empty result.
    Counting().failOpenTable = u"stickreading";
    for (const char16_t* date : {kStationDay, u"20240101"}) {
        EXPECT_EQ(Shown(Reading::Starting, date), "(0) (0) (0) (0)") << "no set-up fallback";
        EXPECT_EQ(Shown(Reading::Ending, date), "(0) (0) (0) (0)");
    }
}

TEST_P(FuelReconciliationTest, WithoutAnActiveFuelTypesRowTheSetUpStartIsZero) {
    // The inactive row still holds its inventories, so the zeros show that it is passed over. They
    // carry no brackets: the set-up start counts as measured even without a row. A day with an
    // earlier reading does not depend on the row.
    SetFuelTypes({{u"isActive", u"N"}});
    EXPECT_EQ(Shown(Reading::Starting, u"20240101"), "0 0 0 0");
    EXPECT_EQ(Shown(Reading::Starting, kStationDay), "4000 (0) 0 (0)");
}

TEST_P(FuelReconciliationTest, SalesAndDeliveriesAreCutToWholeGallonsPerRow) {
    // Three halves make 1.5 gallons, so cutting the sum would give 1, while cutting row by row
    // gives 0. The dollars are not cut: 3 times 1.25 is 3.75.
    for (int i = 0; i < 3; ++i) {
        AddDayRow(u"fuel_sales", {{u"regulargallonssold", u"0.5"}, {u"regulardollarssold", u"1.25"}},
                  u"20240310");
    }
    AddDayRow(u"fuel_sales", {{u"plusgallonssold", u"12.9"}, {u"plusdollarssold", u"40.10"}}, u"20240310");
    // A negative amount is cut towards zero, so -3.5 becomes -3; rounding down would give -4.
    AddDayRow(u"fuel_sales", {{u"dieselgallonssold", u"-3.5"}, {u"dieseldollarssold", u"-10"}}, u"20240310");
    AddDayRow(u"fuel_purchases",
              {{u"plusgrossgallons", u"100.9"}, {u"plusnetgallons", u"99.9"}, {u"plusamount", u"280.50"}},
              u"20240310");
    // Deleted rows of the fixture day.
    AddDayRow(u"fuel_sales",
              {{u"regulargallonssold", u"1000"}, {u"regulardollarssold", u"3000"}, {u"isActive", u"N"}});
    AddDayRow(u"fuel_purchases", {{u"reggrossgallons", u"999"},
                                  {u"regnetgallons", u"999"},
                                  {u"regamount", u"99"},
                                  {u"isActive", u"N"}});
    struct Case {
        const char* name;
        const char16_t* start;
        const char16_t* end;
        std::string sales;
        std::string purchases;
    };
    // The month joins both days: 1928.85 and 3.75 give 1932.60 for regular, while its gallons stay
    // at 550. A reversed period matches no row and answers zeros.
    const Case cases[] = {
        {"the fixture day", kStationDay, kStationDay,
         "550 1928.85 | 0 0.00 | 0 0.00 | 0 0.00 | shares 0 0 blended 0",
         "2010 2000 5700.00 | 0 0 0.00 | 0 0 0.00 | 0 0 0.00"},
        {"halves count nothing, 12.9 counts 12, -3.5 counts -3", u"20240310", u"20240310",
         "0 3.75 | 12 40.10 | 0 0.00 | -3 -10.00 | shares 0 0 blended 0",
         "0 0 0.00 | 100 99 280.50 | 0 0 0.00 | 0 0 0.00"},
        {"the month", u"20240301", u"20240331",
         "550 1932.60 | 12 40.10 | 0 0.00 | -3 -10.00 | shares 0 0 blended 0",
         "2010 2000 5700.00 | 100 99 280.50 | 0 0 0.00 | 0 0 0.00"},
        {"a start after the end", u"20240331", u"20240301",
         "0 0.00 | 0 0.00 | 0 0.00 | 0 0.00 | shares 0 0 blended 0",
         "0 0 0.00 | 0 0 0.00 | 0 0 0.00 | 0 0 0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sales(c.start, c.end), c.sales) << c.name;
        EXPECT_EQ(Purchases(c.start, c.end), c.purchases) << c.name;
    }
}

TEST_P(FuelReconciliationTest, APumpNumberTakesOnlyRowsOfThatTextIgnoringCase) {
    // The pair type is borrowed here: the first text is a pump number, not a column name, and the
    // second is its gallons.
    const StationColumnValue rows[] = {{u"01", u"10"}, {u"P1", u"20"}, {u"1", u"40"}};
    for (const auto& [pump, gallons] : rows) {
        AddDayRow(u"fuel_sales", {{u"pumpnumber", pump}, {u"regulargallonssold", gallons}}, u"20240311");
    }
    struct Case {
        const char16_t* pump;
        int32_t regular;
    };
    // Pump numbers are compared as text, so "1" finds 40 and not the 10 of "01", while "p1" does
    // find "P1". The empty text takes 10 + 20 + 40 = 70, and an unknown pump gives 0.
    for (const Case& c : {Case{u"", 70}, Case{u"1", 40}, Case{u"01", 10}, Case{u"p1", 20}, Case{u"9", 0}}) {
        int32_t gallons[4] = {};
        double dollars[4] = {};
        int32_t shares[2] = {};
        int32_t blended = 0;
        // The one-day form takes a single date and otherwise the same arguments as SumFuelSales.
        SumFuelSalesOfDay(u"20240311", gallons[0], dollars[0], gallons[1], dollars[1], gallons[2], dollars[2],
                          gallons[3], dollars[3], shares[0], shares[1], blended, c.pump);
        EXPECT_EQ(gallons[0], c.regular) << "pump \"" << juxString(c.pump).ToUtf8() << "\"";
    }
}

// Shares are cut towards zero after the period's plus gallons are summed. 101 gallons at 60/40
// give 60.6 and 40.4, so 60 and 40, and the two need not add up to the 101 sold.
TEST_P(FuelReconciliationTest, TheBlendSharesComeFromThePeriodsPlusGallons) {
    AddDayRow(u"fuel_sales", {{u"plusgallonssold", u"101"}}, u"20240310");
    // Negative sales show the direction of the cut: -60.6 becomes -60, not -61.
    AddDayRow(u"fuel_sales", {{u"plusgallonssold", u"-101"}}, u"20240311");
    // Two rows whose shares, taken row by row, would lose a gallon each.
    AddDayRow(u"fuel_sales", {{u"plusgallonssold", u"5"}}, u"20240312");
    // Together 10 gallons at 70/30 give 7 and 3. Row by row, 3.5 and 1.5 would be cut to 3 and 1,
    // giving only 6 and 2.
    AddDayRow(u"fuel_sales", {{u"plusgallonssold", u"5"}}, u"20240312");
    struct Case {
        const char16_t* blended;
        const char16_t* low;
        const char16_t* high;
        const char16_t* date;
        std::string tail;
    };
    // Only the single letter, in either case, switches blending on; "Yes" does not. An empty
    // percentage counts as 0, and a share too large for int32_t is held at 2147483647 instead of
    // overflowing.
    const Case cases[] = {
        {u"Y", u"60", u"40", u"20240310", "shares 60 40 blended 1"},
        {u"y", u"60", u"40", u"20240310", "shares 60 40 blended 1"},
        {u"Yes", u"60", u"40", u"20240310", "shares 0 0 blended 0"},
        {u"N", u"60", u"40", u"20240310", "shares 0 0 blended 0"},
        {u"Y", u"60", u"40", u"20240311", "shares -60 -40 blended 1"},
        {u"Y", u"70", u"30", u"20240312", "shares 7 3 blended 1"},
        {u"Y", u"", u"1e300", u"20240310", "shares 0 2147483647 blended 1"},
    };
    for (const Case& c : cases) {
        // Writes all three columns, so nothing of the previous case's blend is left in the shared
        // row.
        SetBlend(c.blended, c.low, c.high);
        const std::string sales = Sales(c.date, c.date);
        EXPECT_EQ(sales.substr(sales.find("shares")), c.tail)
            << juxString(c.blended).ToUtf8() << " " << juxString(c.date).ToUtf8();
    }
}

TEST_P(FuelReconciliationTest, WhenFuelTypesCannotBeReadTheSalesAreSummedUnblended) {
    // Blending is switched on first, so the zero shares and the zero flag can only come from the
    // failed open. The sales themselves must still be there: 550 regular and 101 plus.
    SetBlend(u"Y", u"60", u"40");
    AddDayRow(u"fuel_sales", {{u"plusgallonssold", u"101"}});
    Counting().failOpenTable = u"fueltypes";
    EXPECT_EQ(Sales(kStationDay, kStationDay),
              "550 1928.85 | 101 0.00 | 0 0.00 | 0 0.00 | shares 0 0 blended 0");
}

// The row's field 0, then each grade's seven fields joined by "|".
std::vector<std::string> Groups(const FuelReconRow& row) {
    // Field 0 stands apart from the grades' groups, so it gets an entry of its own and the list
    // holds one more entry than there are grades.
    std::vector<std::string> groups = {row.fields[0].ToUtf8()};
    for (int grade = 0; grade < kFuelGradeCount; ++grade) {
        std::string group;
        for (int item = 0; item < FuelReconRow::kGroupSize; ++item) {
            // Blank fields stay visible as neighbouring bars: "|0||0|||" has only sales and
            // purchases, both 0. The casts need grades and items to be numbered from 0 in display
            // order.
            group += (item > 0 ? "|" : "") +
                     row.At(static_cast<FuelGrade>(grade), static_cast<FuelReconRow::Item>(item)).ToUtf8();
        }
        groups.push_back(group);
    }
    return groups;
}

// Fields: Starting|Sales|Blended Sales|Purchases|Calculated Ending|Actual Ending|DIFF.
TEST_P(FuelReconciliationTest, ADaysRowShowsOnlyWhatMeasuredReadingsAllow) {
    // The blended day: regular starts at 1000, sells 100 and 50 of plus at 60/40, ends at 870.
    AddDayRow(u"stickreading", {{u"regularstickreading", u"1000"}, {u"plusstickreading", u"200"}},
              u"20240309");
    // At 60/40 the 50 plus gallons draw 30 from regular and 20 from super. Regular is then 1000 -
    // 100 - 30 = 870, exactly the reading, so its DIFF is 0.
    AddDayRow(u"fuel_sales", {{u"regulargallonssold", u"100"}, {u"plusgallonssold", u"50"}}, u"20240310");
    AddDayRow(u"stickreading", {{u"regularstickreading", u"870"}, {u"plusstickreading", u"150"}},
              u"20240310");
    // Diesel short by 12; regular measured at the start and left blank at the end.
    AddDayRow(u"stickreading", {{u"regularstickreading", u"100"}, {u"dieselstickreading", u"500"}},
              u"20240311");
    // Diesel should end at 500 - 88 = 412; the 400 read that day makes the DIFF -12.
    AddDayRow(u"fuel_sales", {{u"dieselgallonssold", u"88"}}, u"20240312");
    AddDayRow(u"stickreading", {{u"regularstickreading", u" "}, {u"dieselstickreading", u"400"}},
              u"20240312");
    struct Case {
        const char* name;
        const char16_t* blended;
        const char16_t* date;
        std::vector<std::string> groups;
    };
    // Calculated ending is start - sales - blended sales + purchases, and DIFF is actual minus
    // calculated: 4000 - 550 + 2000 = 5450, and 5445 - 5450 = -5. Purchases are the net 2000, not
    // the gross 2010. An unmeasured start leaves the calculated ending blank, an unmeasured end
    // the actual one, and either one the DIFF. Blended plus shows only its readings and purchases.
    const Case cases[] = {
        {"the fixture day",
         u"N",
         kStationDay,
         {"", "4000|550||2000|5450|5445|-5", "|0||0|||", "0|0||0|0|0|0", "|0||0|||"}},
        {"the fixture day with plus blended",
         u"Y",
         kStationDay,
         {"", "4000|550|0|2000|5450|5445|-5", "|||0|||", "0|0|0|0|0|0|0", "|0||0|||"}},
        {"the blended day",
         u"Y",
         u"20240310",
         {"", "1000|100|30|0|870|870|0", "200|||0||150|", "|0|20|0|||", "|0||0|||"}},
        {"the blended day with plus not blended",
         u"N",
         u"20240310",
         {"", "1000|100||0|900|870|-30", "200|50||0|150|150|0", "|0||0|||", "|0||0|||"}},
        {"a negative DIFF; regular blank at the end",
         u"N",
         u"20240312",
         {"", "100|0||0|100||", "|0||0|||", "|0||0|||", "500|88||0|412|400|-12"}},
    };
    for (const Case& c : cases) {
        SetBlend(c.blended, u"60", u"40");
        // A new row for each case, because a used one would carry old texts into the fields
        // blended plus leaves alone.
        FuelReconRow row;
        BuildFuelReconRow(c.date, row);
        EXPECT_EQ(Groups(row), c.groups) << c.name;
    }
}

TEST_P(FuelReconciliationTest, ARowUsedAgainKeepsWhatBlendedPlusDoesNotWrite) {
    SetBlend(u"Y", u"60", u"40");
    FuelReconRow row;
    // The marker tells a field written as blank from one not touched. Field 0 and plus's sales,
    // blended sales, calculated ending and DIFF keep the x, while its unmeasured readings are
    // overwritten with blanks. A caller that reuses a row must clear it or fill those fields
    // itself.
    row.fields.fill(u"x");
    BuildFuelReconRow(kStationDay, row);
    EXPECT_EQ(Groups(row), (std::vector<std::string>{"x", "4000|550|0|2000|5450|5445|-5", "|x|x|0|x||x",
                                                     "0|0|0|0|0|0|0", "|0||0|||"}));
}

// Runs each test above once per back-end and puts the back-end's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, FuelReconciliationTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

} // namespace
