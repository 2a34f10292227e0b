// The profit and pool margin dialog over the station day on real databases: the figures of a day from
// fuel_sales and fuelcost (one table of days), its fields on the headless backend, and what Save,
// Cancel and the close box leave in fuelcost, a date that cannot be saved and a refused write.
#include "station/daily/App_ProfitsPoolMargin.h"

#include "tests/station/StationDayFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture has no fuelcost row for this date, so a save here adds a row, while one on
// kStationDay changes the existing row.
constexpr const char16_t* kOtherDay = u"20240402";

// The order matters in two places: Figures puts no bar before Cost, so Cost has to come first, and
// the window test matches its captions to these fields by position.
constexpr App_ProfitsPoolMargin::GradeField kGradeFields[] = {
    App_ProfitsPoolMargin::Cost, App_ProfitsPoolMargin::Volume, App_ProfitsPoolMargin::Sales,
    App_ProfitsPoolMargin::Profit, App_ProfitsPoolMargin::Margin};

// Per grade "cost|volume|sales|profit|margin", then "total profit|total margin".
std::vector<std::string> Figures(App_ProfitsPoolMargin& dialog) {
    // Reads the text the fields show, not the values behind them, so number formats and rounding
    // are compared too. The result has one row per grade and the totals last.
    std::vector<std::string> rows;
    for (size_t grade = 0; grade < App_ProfitsPoolMargin::kGrades; ++grade) {
        std::string row;
        for (auto field : kGradeFields) {
            row += (field == App_ProfitsPoolMargin::Cost ? "" : "|") +
                   dialog.GetField(grade, field).GetText().ToUtf8();
        }
        rows.push_back(row);
    }
    rows.push_back(dialog.GetTotalProfitField().GetText().ToUtf8() + "|" +
                   dialog.GetTotalMarginField().GetText().ToUtf8());
    return rows;
}

// A grade without sales or cost. The margin is a bare 0 there, with no decimals, since there is no
// volume to divide by.
const std::string kNoSales = "|0.000|0.00|0.00|0";

class ProfitsTest : public StationDayTest {
  protected:
    void SetUp() override {
        StationDayTest::SetUp();
        // This number ends up in identityemployeeno of the saved cost rows. The fixture's row has
        // it empty, which shows whether a row was written by the dialog.
        g_theApp().SetCurrentUser(u"12", u"Jane Roe");
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
    }
    void TearDown() override {
        // Keyboard and user are settings of the application object, which outlives the test, so
        // they are put back before the base class cleans up.
        g_theApp().SetOnScreenKeyboard(1);
        g_theApp().SetCurrentUser(juxString(), juxString());
        StationDayTest::TearDown();
    }
    // sdate|identityemployeeno|the four costs of every fuelcost row, in stored order.
    std::vector<std::string> Costs() {
        return Rows(u"fuelcost", {u"sdate", u"identityemployeeno", u"regularcost", u"pluscost", u"supercost",
                                  u"dieselcost"});
    }
    // The figures of date in a new dialog.
    std::vector<std::string> FiguresOf(const juxString& date) {
        // A new dialog holds nothing from an earlier one, so its figures have to come from the
        // tables. SetDate alone is enough to load and compute them.
        App_ProfitsPoolMargin dialog;
        dialog.SetDate(date);
        return Figures(dialog);
    }
};

using ProfitsDayTest = ProfitsTest;

TEST_P(ProfitsDayTest, TheFixtureDayBeforeAndAfterANewCostIsSaved) {
    // 1928.85 - 2.80 x 551.1 = 385.77, and 385.77 / 551.1 = 0.70. The total margin is the same
    // quotient with three decimals.
    EXPECT_EQ(FiguresOf(kStationDay), (std::vector<std::string>{"2.80|551.100|1928.85|385.77|0.70", kNoSales,
                                                                kNoSales, kNoSales, "385.77|0.700"}));
    {
        App_ProfitsPoolMargin dialog;
        dialog.SetDate(kStationDay);
        EXPECT_EQ(dialog.GetDateTitle().GetText(), u"Date: 03/05/2024");
        dialog.GetField(0, App_ProfitsPoolMargin::Cost).SetText(u"2.85");
        EXPECT_EQ(Figures(dialog)[0], "2.85|551.100|1928.85|385.77|0.70")
            << "nothing recomputes before saving";
        ASSERT_TRUE(dialog.SaveCosts());
    }
    // 1928.85 - 2.85 x 551.1 is 358.2149... in doubles.
    EXPECT_EQ(FiguresOf(kStationDay), (std::vector<std::string>{"2.85|551.100|1928.85|358.21|0.65", kNoSales,
                                                                kNoSales, kNoSales, "358.21|0.650"}));
}

struct FuelSale {
    const char16_t* gallonsColumn;
    const char16_t* gallons;
    const char16_t* dollarsColumn;
    const char16_t* dollars;
};

struct ProfitCase {
    const char* name;
    std::vector<FuelSale> sales;
    // The fuelcost row of the day; none when empty.
    std::vector<StationColumnValue> costs;
    std::vector<std::string> expected;
};

TEST_P(ProfitsDayTest, EachDaysProfitsAndMargins) {
    // Profit is sales less cost times volume: 2500.00 - 2.1 x 1000 = 400.00. The total margin is
    // not a mean of the margins but total profit over total volume: 500.00 / 1500 = 0.333. A
    // missing cost or one that is no number counts as 0, so with abc the profit is the full 16.50
    // and the margin 16.50 / 5 = 3.30, while the cost field still shows abc.
    const ProfitCase cases[] = {
        {"one grade",
         {{u"regulargallonssold", u"1000", u"regulardollarssold", u"2500.00"}},
         {{u"regularcost", u"2.1"}},
         {"2.1|1000.000|2500.00|400.00|0.40", kNoSales, kNoSales, kNoSales, "400.00|0.400"}},
        {"the total margin divides the total profit by every grade's volume",
         {{u"regulargallonssold", u"1000", u"regulardollarssold", u"2500.00"},
          {u"dieselgallonssold", u"500", u"dieseldollarssold", u"1100.00"}},
         {{u"regularcost", u"2.1"}, {u"dieselcost", u"2"}},
         {"2.1|1000.000|2500.00|400.00|0.40", kNoSales, kNoSales, "2|500.000|1100.00|100.00|0.20",
          "500.00|0.333"}},
        {"sales of two pumps are summed per grade",
         {{u"supergallonssold", u"4.5", u"superdollarssold", u"15.10"},
          {u"supergallonssold", u"0.5", u"superdollarssold", u"1.40"}},
         {{u"supercost", u"abc"}},
         {kNoSales, kNoSales, "abc|5.000|16.50|16.50|3.30", kNoSales, "16.50|3.300"}},
        {"without a fuelcost row each profit equals its sales",
         {{u"regulargallonssold", u"10", u"regulardollarssold", u"30"},
          {u"plusgallonssold", u"3", u"plusdollarssold", u"10"}},
         {},
         {"|10.000|30.00|30.00|3.00", "|3.000|10.00|10.00|3.33", kNoSales, kNoSales, "40.00|3.077"}},
        {"without fuel_sales rows",
         {},
         {{u"regularcost", u"2.5"}, {u"dieselcost", u"3"}},
         {"2.5|0.000|0.00|0.00|0", kNoSales, kNoSales, "3|0.000|0.00|0.00|0", "0.00|0"}},
    };
    // Every case gets a date of its own in one database, 20240410 for the first. Starting at 10
    // keeps the day at two digits, and the expected figures hold only while no two cases share a
    // date.
    int day = 10;
    for (const ProfitCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const juxString date = u"202404" + juxString::FromInt(day++);
        for (const FuelSale& sale : entry.sales) {
            AddDayRow(u"fuel_sales", {{sale.gallonsColumn, sale.gallons}, {sale.dollarsColumn, sale.dollars}},
                      date);
        }
        // An inactive row of the day counts no more than another day's.
        AddDayRow(u"fuel_sales",
                  {{u"regulargallonssold", u"99"}, {u"regulardollarssold", u"99"}, {u"isActive", u"N"}},
                  date);
        // Written ahead of the active row, so taking the first row of the date without looking at
        // isActive would give a cost of 9. In the case without costs it is the only row, and the
        // expected cost is empty.
        AddDayRow(u"fuelcost", {{u"regularcost", u"9"}, {u"isActive", u"N"}}, date);
        if (!entry.costs.empty()) {
            AddDayRow(u"fuelcost", entry.costs, date);
        }
        EXPECT_EQ(FiguresOf(date), entry.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ProfitsDayTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

enum class Leave { Save, Cancel, CloseBox };

// grade counts as the dialog does: 0 Regular, 1 Plus, 2 Super, 3 Diesel.
struct TypedCost {
    size_t grade;
    const char16_t* text;
};

struct SaveCase {
    const char* name;
    const char16_t* date;
    std::vector<TypedCost> typed;
    Leave leave;
    bool open;
    std::vector<std::string> boxes;
    std::vector<std::string> costsAfter;
};

const std::string kFixtureCost = "20240305||2.80|||";
const std::string kSaveError = "Database error: Error saving changes";

class ProfitsSaveTest : public ProfitsTest {
  protected:
    // Shows the dialog of date, types the costs into their fields, leaves it, then plays after. Answers
    // whether it was still open then.
    bool RunDialog(App_ProfitsPoolMargin& dialog, const std::vector<TypedCost>& typed, Leave leave,
                   const std::function<void()>& after = {}) {
        platform::HeadlessPlatform& p = m_scope.Platform();
        // The lambda only queues steps. They are played one after the other while the dialog runs,
        // and the result comes back once they are done.
        return RunDialogOverFrame(p, dialog, [&] {
            for (const TypedCost& cost : typed) {
                p.Then([&p, &dialog, cost] {
                    p.Advance(600);
                    // Typed text goes to the field with the focus, so each field is clicked first.
                    ClickControl(p, dialog, dialog.GetField(cost.grade, App_ProfitsPoolMargin::Cost));
                    p.TypeText(cost.text);
                });
            }
            p.Then([&p, &dialog, leave] {
                p.Advance(600);
                // The close box belongs to the window and has no caption to look up, so the
                // request goes to the platform.
                if (leave == Leave::CloseBox) {
                    p.RequestClose(dialog.GetHandle());
                } else {
                    ClickControl(p, dialog,
                                 *FindByCaption(dialog, leave == Leave::Save ? u"Save" : u"Cancel"));
                }
            });
            if (after) {
                p.Then(after);
            }
        });
    }
    WindowPlatformScope m_scope;
};

TEST_P(ProfitsSaveTest, WhatEachWayOfLeavingStores) {
    // Costs keep their typed form, 2.150 with its last zero. One bad cost holds back the whole
    // row: with abc2.50 for Plus the valid Regular cost is not stored either. Saving on the
    // station day keeps the untouched 2.80, adds 3.10 for Diesel and fills in user 12. The date of
    // 7 characters ends in the save error with nothing written.
    const SaveCase cases[] = {
        {"costs are stored exactly as typed, with the user's number",
         kOtherDay,
         {{0, u"2.150"}, {1, u"2.2"}},
         Leave::Save,
         false,
         {},
         {kFixtureCost, "20240402|12|2.150|2.2||"}},
        {"a cost that is no number is refused, naming its grade",
         kOtherDay,
         {{0, u"2.150"}, {1, u"abc2.50"}},
         Leave::Save,
         true,
         {"Invalid entry: Plus Cost/Gal must be a number."},
         {kFixtureCost}},
        {"the day's row is changed in place",
         kStationDay,
         {{3, u"3.10"}},
         Leave::Save,
         false,
         {},
         {"20240305|12|2.80|||3.10"}},
        {"Cancel writes nothing", kStationDay, {{3, u"3.10"}}, Leave::Cancel, false, {}, {kFixtureCost}},
        {"the close box writes nothing",
         kStationDay,
         {{3, u"3.10"}},
         Leave::CloseBox,
         false,
         {},
         {kFixtureCost}},
        {"a date of 7 characters is not saved",
         u"2024030",
         {{2, u"1.5"}},
         Leave::Save,
         true,
         {kSaveError},
         {kFixtureCost}},
    };
    for (const SaveCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The rows an earlier case saved would show up in costsAfter, so the day is opened anew
        // for each one.
        Close();
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
        m_scope.boxes.clear();
        App_ProfitsPoolMargin dialog;
        dialog.SetDate(entry.date);
        std::vector<std::string> costsShown;
        const bool open = RunDialog(dialog, entry.typed, entry.leave, [&] {
            for (size_t grade = 0; grade < App_ProfitsPoolMargin::kGrades; ++grade) {
                costsShown.push_back(dialog.GetField(grade, App_ProfitsPoolMargin::Cost).GetText().ToUtf8());
            }
        });
        EXPECT_EQ(open, entry.open);
        EXPECT_EQ(m_scope.BoxLines(), entry.boxes);
        EXPECT_EQ(Costs(), entry.costsAfter);
        // Grades that were not typed are compared as empty. That fits because both cases that stay
        // open use dates without a stored cost; on the station day Regular would show 2.80.
        if (entry.open) {
            std::vector<std::string> typed(App_ProfitsPoolMargin::kGrades);
            for (const TypedCost& cost : entry.typed) {
                typed[cost.grade] = juxString(cost.text).ToUtf8();
            }
            EXPECT_EQ(costsShown, typed) << "the typed costs stay for another try";
        }
    }
}

TEST_P(ProfitsSaveTest, SavingTwiceForOneDateKeepsOneRow) {
    // The first pass adds the row for the date, the second has to find and change it: 2.2 replaces
    // 2.1 and no second row appears.
    for (const char16_t* cost : {u"2.1", u"2.2"}) {
        App_ProfitsPoolMargin dialog;
        dialog.SetDate(kOtherDay);
        dialog.GetField(0, App_ProfitsPoolMargin::Cost).SetText(cost);
        EXPECT_FALSE(RunDialog(dialog, {}, Leave::Save));
    }
    EXPECT_EQ(Costs(), (std::vector<std::string>{kFixtureCost, "20240402|12|2.2|||"}));
}

TEST_P(ProfitsSaveTest, TheWindowItsCaptionsAndWhichFieldsTakeTyping) {
    App_ProfitsPoolMargin dialog;
    dialog.SetDate(kStationDay);
    RunDialog(dialog, {}, Leave::Cancel, {});
    EXPECT_EQ(dialog.GetDateTitle().GetText(), u"Date: 03/05/2024");
    for (size_t grade = 0; grade < App_ProfitsPoolMargin::kGrades; ++grade) {
        for (auto field : kGradeFields) {
            SCOPED_TRACE(testing::Message() << "grade " << grade << " field " << field);
            // Only the cost is entered by the user; the other four fields are computed and
            // disabled. The totals below are disabled too, but share the alignment of the cost.
            const bool cost = field == App_ProfitsPoolMargin::Cost;
            EXPECT_EQ(dialog.GetField(grade, field).IsEnabled(), cost ? 1 : 0);
            EXPECT_EQ(dialog.GetField(grade, field).GetAlignment(), cost ? 0 : 2);
        }
    }
    for (juxTextField* total : {&dialog.GetTotalProfitField(), &dialog.GetTotalMarginField()}) {
        EXPECT_EQ(total->IsEnabled(), 0);
        EXPECT_EQ(total->GetAlignment(), 0);
    }
}

// The window as it opens: its title and size, the captions beside and above the fields.
TEST_P(ProfitsSaveTest, TheWindowShowsTheGradesUnderTheirCaptions) {
    App_ProfitsPoolMargin dialog;
    dialog.SetDate(kStationDay);
    platform::HeadlessPlatform& p = m_scope.Platform();
    RunDialogOverFrame(p, dialog, [&] {
        p.Then([&] {
            // Read in a queued step because the window has its handle, title and bounds while the
            // dialog is running.
            const platform::HeadlessPlatform::WindowInfo info = m_scope.Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Profit and Pool Margin");
            // The platform reports the size without the frame, so the nominal frame is added to
            // get the 700 by 340 of the whole window.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 700);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 340);
            const char16_t* const grades[] = {u"Regular:", u"Plus:", u"Super:", u"Diesel:"};
            for (size_t grade = 0; grade < App_ProfitsPoolMargin::kGrades; ++grade) {
                juxComponent* label = FindByCaption(dialog, grades[grade]);
                ASSERT_NE(label, nullptr);
                const juxRect cost = dialog.GetField(grade, App_ProfitsPoolMargin::Cost).GetBounds();
                EXPECT_EQ(label->GetBounds().y, cost.y);
                EXPECT_LT(label->GetBounds().x, cost.x);
            }
            const char16_t* const captions[] = {u"Cost/Gal", u"Volume", u"Sales", u"Profit", u"Margin"};
            for (size_t i = 0; i < std::size(captions); ++i) {
                juxComponent* caption = FindByCaption(dialog, captions[i]);
                ASSERT_NE(caption, nullptr);
                const juxRect field = dialog.GetField(0, kGradeFields[i]).GetBounds();
                // captions[i] is matched with kGradeFields[i], so both lists have to keep the same
                // order.
                EXPECT_EQ(caption->GetBounds().x, field.x);
                EXPECT_LT(caption->GetBounds().y, field.y);
            }
            juxComponent* total = FindByCaption(dialog, u"Total:");
            ASSERT_NE(total, nullptr);
            EXPECT_EQ(total->GetBounds().y, dialog.GetTotalProfitField().GetBounds().y);
            EXPECT_EQ(dialog.GetTotalProfitField().GetBounds().x,
                      dialog.GetField(0, App_ProfitsPoolMargin::Profit).GetBounds().x);
            EXPECT_EQ(dialog.GetTotalMarginField().GetBounds().x,
                      dialog.GetField(0, App_ProfitsPoolMargin::Margin).GetBounds().x);
            for (const char16_t* button : {u"Save", u"Cancel"}) {
                EXPECT_NE(FindByCaption(dialog, button), nullptr);
            }
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, ProfitsSaveTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

// Only an SQL trigger refuses a write.
using ProfitsRefusedSaveTest = ProfitsSaveTest;

TEST_P(ProfitsRefusedSaveTest, ARefusedWriteShowsTheErrorAndKeepsTheTypedCosts) {
    // Checked before the guard below is made, so the trigger is dropped only if it was created.
    ASSERT_EQ(
        m_env->Sql().ExecuteSQL(u"CREATE TRIGGER fuelcost_locked BEFORE INSERT ON fuelcost BEGIN SELECT "
                                u"RAISE(ABORT, 'the costs are locked'); END",
                                0),
        1);
    // The database serves the next tests too.
    const std::unique_ptr<SchemaTestDatabase, void (*)(SchemaTestDatabase*)> dropTrigger(
        m_env, [](SchemaTestDatabase* env) { env->Sql().ExecuteSQL(u"DROP TRIGGER fuelcost_locked", 0); });
    App_ProfitsPoolMargin dialog;
    // The trigger stops only inserts, so the date must be one without a cost row; on the station
    // day the save would change the existing row and get through.
    dialog.SetDate(kOtherDay);
    std::string shown;
    const bool open = RunDialog(dialog, {{1, u"2.75"}}, Leave::Save, [&] {
        shown = dialog.GetField(1, App_ProfitsPoolMargin::Cost).GetText().ToUtf8();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(m_scope.BoxLines(), std::vector<std::string>{kSaveError});
    EXPECT_EQ(shown, "2.75");
    EXPECT_EQ(Costs(), std::vector<std::string>{kFixtureCost});
}

// The alias makes this a suite of its own, so its test can run on SQLite alone while
// ProfitsSaveTest keeps its own list of backends.
INSTANTIATE_TEST_SUITE_P(Sqlite, ProfitsRefusedSaveTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

} // namespace
