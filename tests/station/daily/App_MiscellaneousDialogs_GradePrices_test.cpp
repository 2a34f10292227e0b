// The fuel prices panel in its "Grade Prices" dialog over the station day, driven by its controls: the
// time check and the stored four-digit time, overwriting the day's row of a time, editing a row taken
// from the grid (its time included), the order after a save, a refused write kept for another try, and
// the deletion's confirmation.
#include "station/daily/App_MiscellaneousDialogs_GradePrices_Dialog.h"

#include "tests/station/daily/DailyDialogFixture.h"

#include <algorithm>
#include <map>
#include <functional>
#include <string>
#include <vector>

namespace {

using Panel = App_MiscellaneousDialogs_GradePrices;

const std::string kInvalidTime = "Please enter a valid price change time: The price change time is invalid!";
const std::string kConfirm = "Confirm deletion: Delete selected item?";

// Stored rows, price fields and expected texts are all built in the order of Panel::kPriceColumns.
// Price i therefore stands at the same place in each, and whole rows can be compared as one joined
// string.
class GradePricesTest : public DailyDialogTest {
  protected:
    // sdate|stime|identityemployeeno|regselfcash of every stored row.
    std::vector<std::string> StoredTimes() {
        // The rows come in no promised order, so tests that expect several of them sort the result
        // first. The date and the time lead each row, which makes that sort one by day and time.
        return Rows(Panel::kTable, {u"sdate", u"stime", u"identityemployeeno", u"regselfcash"});
    }
    // The twenty prices of the day's stored row of that time, joined by "|"; empty when there is none.
    std::string StoredPrices(const std::string& time) {
        // The date and the time must stay the first two columns, because the row is found by them
        // as a prefix.
        std::vector<juxString> columns = {u"sdate", u"stime"};
        for (const char16_t* column : Panel::kPriceColumns) {
            columns.emplace_back(column);
        }
        // For 0800 the key is "20240305|0800|". The closing bar keeps a time from matching a
        // longer one that begins with it, and substr then cuts the key off, leaving the prices
        // alone.
        const std::string key = juxString(kStationDay).ToUtf8() + "|" + time + "|";
        for (const std::string& row : Rows(Panel::kTable, columns)) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (row.rfind(key, 0) == 0) {
                return row.substr(key.size());
            }
        }
        // No row is still told from a row without prices, which would come back as nineteen bars.
        return {};
    }
    // Price i of a numbered set of prices: "<set>.<i as two digits>", so that each price tells its set and
    // its field apart and is a number ("1.00" to "1.19").
    static std::string SetPrice(int set, size_t i) {
        // The leading zero keeps the prices distinct as numbers too: without it price 1 would be
        // "1.1" and price 10 "1.10".
        return std::to_string(set) + "." + (i < 10 ? "0" : "") + std::to_string(i);
    }
    // A stored row of date at time with the prices of the set, stored by user 3.
    void AddPriceRow(const char16_t* time, int set, const juxString& date = kStationDay) {
        // Employee 3 is neither of the users who save in these tests, 12 and 14, so the number in
        // a stored row tells whether the panel has written it.
        std::vector<StationColumnValue> values = {{u"stime", time}, {u"identityemployeeno", u"3"}};
        for (size_t i = 0; i < Panel::kPriceColumns.size(); ++i) {
            values.emplace_back(Panel::kPriceColumns[i], Utf8ToWide(SetPrice(set, i)));
        }
        AddDayRow(Panel::kTable, values, date);
    }
    static std::string Joined(const std::vector<std::string>& prices) {
        std::string joined;
        for (size_t i = 0; i < prices.size(); ++i) {
            // The bar goes before each price but the first, so empty prices keep their places:
            // twenty empty ones give nineteen bars.
            joined += (i == 0 ? "" : "|") + prices[i];
        }
        return joined;
    }
    // The prices AddPriceRow stores for the set.
    static std::string NamedPrices(int set) {
        std::vector<std::string> prices;
        for (size_t i = 0; i < Panel::kPriceColumns.size(); ++i) {
            prices.push_back(SetPrice(set, i));
        }
        return Joined(prices);
    }
    // The twenty price fields' texts joined by "|".
    static std::string FieldPrices(Panel& panel) {
        std::string joined;
        // Field i is expected to hold the column kPriceColumns[i]; a field wired to another column
        // would show up as a price out of place.
        for (int i = 0; i < Panel::kPriceCount; ++i) {
            joined += (i == 0 ? "" : "|") + panel.GetPriceField(i).GetText().ToUtf8();
        }
        return joined;
    }
    // The times are left in the grid's own order, since that order is part of what the tests
    // check.
    std::vector<std::string> GridTimes(Panel& panel) { return GridRows(panel.GetGrid(), {u"stime"}); }
};

// The hour and the minute are read as numbers, and the stored time is both padded to two digits: 7
// and 5 become "0705". Text that is no number is refused by the field's name, a number outside the
// clock by the time message.
TEST_P(GradePricesTest, TheTimeIsCheckedByItsNumbersAndStoredAsFourDigits) {
    struct Case {
        std::u16string hour;
        std::u16string minute;
        const char* stored;             // null: refused
        // The default lets a row that fails on the time leave the message out; rows refused for
        // text that is no number name their own.
        std::string box = kInvalidTime; // the refusal
        std::u16string price = u"";     // the regular self cash price, else one of the case's own
    };
    // An empty part counts as 0, so an empty hour with 45 gives "0045", but 0:00 is refused just
    // as two empty fields are. "7.5" passes as a number and fails as a time. Leading zeros and a
    // leading blank do no harm: "007" and " 7" both mean 7.
    const Case cases[] = {
        {u"0", u"0", nullptr},
        {u"", u"", nullptr},
        {u"0", u"1", "0001"},
        {u"23", u"59", "2359"},
        {u"24", u"0", nullptr},
        {u"1", u"60", nullptr},
        {u"7", u"5", "0705"},
        {u"14", u"30", "1430"},
        {u"", u"45", "0045"},
        {u"007", u"5", "0705"},
        {u" 7", u"5", "0705"},
        {u"7a", u"5", nullptr, "Invalid entry: Price Change Hour must be a number."},
        {u"7", u"5 min", nullptr, "Invalid entry: Minute must be a number."},
        {u"7.5", u"5", nullptr},
        {u"7", u"5", nullptr, "Invalid entry: Regular Self Cash must be a number.", u"3.l9"},
        {u"-1", u"30", nullptr},
        {u"12", u"-1", nullptr},
    };
    App_MiscellaneousDialogs_GradePrices_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    // time -> the regular self cash price last saved with it
    std::map<std::string, std::string> expected;
    std::vector<std::string> boxes;
    RunHost(host, [&] {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& entry = cases[i];
            // The price carries the number of its case, so a stored row tells which save wrote it.
            // 0705 is saved by cases 6, 9 and 10 and must end with "3.10".
            const std::u16string price =
                entry.price.empty() ? u"3." + juxString::FromInt(static_cast<int>(i)).Str() : entry.price;
            TypeOver(panel.GetPriceField(0), price);
            TypeOver(panel.GetHourField(), entry.hour);
            TypeOver(panel.GetMinuteField(), entry.minute);
            ClickCaption(u"Save");
            // The price is captured by value, so the step does not depend on a local of this turn
            // of the loop.
            Step([&, price] {
                SCOPED_TRACE(juxString(entry.hour).ToUtf8() + ":" + juxString(entry.minute).ToUtf8());
                // After a refusal the fields keep what was typed, and the next case types over all
                // three of them. After a save they are empty.
                if (entry.stored == nullptr) {
                    boxes.push_back(entry.box);
                    EXPECT_EQ(panel.GetHourField().GetText(), juxString(entry.hour)) << "the entry stays";
                    EXPECT_EQ(panel.GetPriceField(0).GetText(), juxString(price));
                } else {
                    expected[entry.stored] = juxString(price).ToUtf8();
                    EXPECT_EQ(panel.GetHourField().GetText(), u"");
                    EXPECT_EQ(panel.GetPriceField(0).GetText(), u"");
                }
                EXPECT_EQ(BoxLines(), boxes);
                // All expected rows are compared after each case, not just the latest, so a
                // refused save that wrote something or a save that touched another time fails at
                // once.
                std::vector<std::string> rows;
                for (const auto& [time, regular] : expected) {
                    rows.push_back("20240305|" + time + "|12|" + regular);
                }
                std::vector<std::string> stored = StoredTimes();
                std::sort(stored.begin(), stored.end());
                EXPECT_EQ(stored, rows);
            });
        }
    });
    // Seven cases are saved, but three of them share 0705, which leaves five rows, in time order.
    EXPECT_EQ(GridTimes(panel), (std::vector<std::string>{"0001", "0045", "0705", "1430", "2359"}));
}

TEST_P(GradePricesTest, SavingOverwritesTheDaysRowOfThatTimeAndKeepsTheGridInTimeOrder) {
    // 1400 is stored before 0800 so that the stored order and the time order differ and the test
    // can tell them apart.
    AddPriceRow(u"1400", 2);
    AddPriceRow(u"0800", 1);
    // The same time on the next day checks that a save looks for its row by date and time
    // together.
    AddPriceRow(u"0800", 9, u"20240306");
    App_MiscellaneousDialogs_GradePrices_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    EXPECT_EQ(panel.GetDate(), kStationDay);
    EXPECT_EQ(panel.GetDateLabel().GetText(), u"03/05/2024");
    // Loading a day does not sort it; the time order appears only after a save, as the last check
    // of this test shows.
    EXPECT_EQ(GridTimes(panel), (std::vector<std::string>{"1400", "0800"})) << "the day's rows as stored";
    RunHost(host, [&] {
        // 8 and 0 become "0800", the time of a stored row, without that row having been taken for
        // editing. The save must still replace it and not add a second one.
        TypeOver(panel.GetHourField(), u"8");
        TypeOver(panel.GetMinuteField(), u"0");
        TypeOver(panel.GetPriceField(0), u"2.99");
        // The first and the last price field are filled, so a shift at either end of the twenty
        // columns would be seen.
        TypeOver(panel.GetPriceField(19), u"4.5");
        ClickCaption(u"Save");
        // Another user saves a new time between the two.
        Step([&] { g_theApp().SetCurrentUser(u"14", u"John Doe"); });
        TypeOver(panel.GetHourField(), u"9");
        TypeOver(panel.GetMinuteField(), u"30");
        TypeOver(panel.GetPriceField(4), u"3.09");
        ClickCaption(u"Save");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    std::vector<std::string> stored = StoredTimes();
    std::sort(stored.begin(), stored.end());
    // 0800 now carries employee 12 in place of 3. 0930 carries 14 and an empty regular price,
    // since only field 4 was typed. The 1400 row and the other day's 0800 still carry 3.
    EXPECT_EQ(stored, (std::vector<std::string>{"20240305|0800|12|2.99", "20240305|0930|14|",
                                                "20240305|1400|3|2.00", "20240306|0800|3|9.00"}));
    // Empty fields are stored empty; the other day's 0800 is not this day's.
    std::vector<std::string> first(Panel::kPriceCount);
    first.front() = "2.99";
    first.back() = "4.5";
    std::vector<std::string> second(Panel::kPriceCount);
    second[4] = "3.09";
    // The whole row is replaced: the prices 1.01 to 1.18 of the old row are gone, not kept beside
    // the two typed ones.
    EXPECT_EQ(StoredPrices("0800"), Joined(first));
    EXPECT_EQ(StoredPrices("0930"), Joined(second));
    EXPECT_EQ(GridTimes(panel), (std::vector<std::string>{"0800", "0930", "1400"}));
}

TEST_P(GradePricesTest, EditSelectionTakesTheRowWithAllItsPricesAndSavingRewritesItsTime) {
    AddPriceRow(u"0800", 1);
    AddPriceRow(u"1400", 2);
    // A three-character time, which the panel would not write itself, stands for a row that came
    // from elsewhere.
    AddPriceRow(u"845", 3);
    App_MiscellaneousDialogs_GradePrices_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    RunHost(host, [&] {
        ClickRow(panel.GetGrid(), 0);
        ClickCaption(u"Edit Selection");
        Step([&] {
            // The edited time is remembered as stored, apart from the hour and minute fields, so
            // the row can still be found after the user changes them.
            EXPECT_TRUE(panel.IsEditing());
            EXPECT_EQ(panel.GetEditedTime(), u"0800");
            EXPECT_EQ(panel.GetHourField().GetText(), u"08");
            EXPECT_EQ(panel.GetMinuteField().GetText(), u"00");
            EXPECT_EQ(FieldPrices(panel), NamedPrices(1)) << "the fifteen prices the grid does not show too";
        });
        // Only the hour changes; the minute 00 taken from the row stays, which makes the new time
        // 0900.
        TypeOver(panel.GetHourField(), u"9");
        ClickCaption(u"Save");
        Step([&] {
            EXPECT_FALSE(panel.IsEditing());
            EXPECT_EQ(panel.GetEditedTime(), u"");
            // Nineteen bars with nothing between them are twenty empty fields.
            EXPECT_EQ(FieldPrices(panel), std::string(Panel::kPriceCount - 1, '|'));
            // The times are ordered as text, so "845" comes after "1400": its first character is
            // the greater one.
            EXPECT_EQ(GridTimes(panel), (std::vector<std::string>{"0900", "1400", "845"}));
        });
        // A time that is not four characters long gives the prices but neither hour nor minute.
        ClickRow(panel.GetGrid(), 2);
        ClickCaption(u"Edit Selection");
        Step([&] {
            EXPECT_EQ(panel.GetEditedTime(), u"845");
            EXPECT_EQ(panel.GetHourField().GetText(), u"");
            EXPECT_EQ(panel.GetMinuteField().GetText(), u"");
            EXPECT_EQ(FieldPrices(panel), NamedPrices(3));
        });
        // The time has to be typed in full here, because neither part was taken from the row.
        TypeOver(panel.GetHourField(), u"8");
        TypeOver(panel.GetMinuteField(), u"45");
        ClickCaption(u"Save");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    std::vector<std::string> stored = StoredTimes();
    std::sort(stored.begin(), stored.end());
    // Three rows went in and three remain, so each save rewrote its edited row and left no 0800 or
    // 845 behind. The untouched 1400 still carries employee 3.
    EXPECT_EQ(stored, (std::vector<std::string>{"20240305|0845|12|3.00", "20240305|0900|12|1.00",
                                                "20240305|1400|3|2.00"}));
    // All twenty prices survive the change of time, though none of them was typed again.
    EXPECT_EQ(StoredPrices("0900"), NamedPrices(1));
    EXPECT_EQ(StoredPrices("0845"), NamedPrices(3));
}

TEST_P(GradePricesTest, EditSelectionWithoutACurrentRowDoesNothing) {
    App_MiscellaneousDialogs_GradePrices_Dialog host;
    Panel& panel = host.GetPanel();
    // This day has no price rows, so the grid offers no row to take.
    host.SetDate(u"20240101");
    RunHost(host, [&] {
        TypeOver(panel.GetHourField(), u"6");
        TypeOver(panel.GetPriceField(3), u"4.10");
        ClickCaption(u"Edit Selection");
        Step([&] {
            // The click must neither start the editing nor clear what was already typed.
            EXPECT_FALSE(panel.IsEditing());
            EXPECT_EQ(panel.GetHourField().GetText(), u"6");
            EXPECT_EQ(panel.GetPriceField(3).GetText(), u"4.10");
        });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

TEST_P(GradePricesTest, DeletingAsksFirstAndOnlyAYesDeletes) {
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer == kAnswerYes ? "yes" : "no");
        ClearBoxes();
        AnswerQuestions(answer);
        // The row is added only when none is stored: the "no" turn leaves it in the table, and the
        // "yes" turn deletes that same row.
        if (StoredTimes().empty()) {
            AddPriceRow(u"0800", 1);
        }
        App_MiscellaneousDialogs_GradePrices_Dialog host;
        Panel& panel = host.GetPanel();
        host.SetDate(kStationDay);
        RunHost(host, [&] {
            ClickRow(panel.GetGrid(), 0);
            // The row is taken for editing first, so the test can see whether the panel lets go of
            // it together with the deletion.
            ClickCaption(u"Edit Selection");
            ClickCaption(u"Delete");
        });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{kConfirm});
        EXPECT_EQ(StoredTimes().size(), answer == kAnswerYes ? 0u : 1u);
        // The grid has to follow the table: the row disappears from both or stays in both.
        EXPECT_EQ(panel.GetGrid().GetRowCount(), answer == kAnswerYes ? 0 : 1);
        EXPECT_EQ(panel.IsEditing(), answer != kAnswerYes) << "a deletion ends the editing";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GradePricesTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace

namespace {

// Only an SQL trigger refuses a write.
using GradePricesRefusedSaveTest = GradePricesTest;

TEST_P(GradePricesRefusedSaveTest, ARefusedSaveKeepsTheEntryAndTheEditingForAnotherTry) {
    AddPriceRow(u"0800", 1);
    juxDbSQL& sql = m_env->Sql();
    // Updates and inserts are both blocked, so the save is refused whichever way the row is
    // written.
    for (const char16_t* statement :
         {u"CREATE TRIGGER fuel_prices_locked_update BEFORE UPDATE ON fuel_prices BEGIN SELECT "
          u"RAISE(ABORT, 'the prices are locked'); END",
          u"CREATE TRIGGER fuel_prices_locked_insert BEFORE INSERT ON fuel_prices BEGIN SELECT "
          u"RAISE(ABORT, 'the prices are locked'); END"}) {
        ASSERT_EQ(sql.ExecuteSQL(statement, 0), 1);
    }
    // IF EXISTS allows a second call: the triggers are dropped in the middle of the test and once
    // more at its end.
    const auto dropTriggers = [this] {
        m_env->Sql().ExecuteSQL(u"DROP TRIGGER IF EXISTS fuel_prices_locked_update", 0);
        m_env->Sql().ExecuteSQL(u"DROP TRIGGER IF EXISTS fuel_prices_locked_insert", 0);
    };
    // The database serves the next tests too.
    struct DropAtEnd {
        std::function<void()> drop;
        // The destructor runs on an early return too. The object is declared before the dialog, so
        // it is destroyed after it.
        ~DropAtEnd() { drop(); }
    } dropAtEnd{dropTriggers};
    App_MiscellaneousDialogs_GradePrices_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    RunHost(host, [&] {
        ClickRow(panel.GetGrid(), 0);
        ClickCaption(u"Edit Selection");
        TypeOver(panel.GetHourField(), u"9");
        ClickCaption(u"Save");
        Step([&] {
            // Only the number of boxes is checked, as the text comes from the database error.
            EXPECT_EQ(BoxLines().size(), 1u) << "the grid's own error";
            EXPECT_TRUE(panel.IsEditing());
            EXPECT_EQ(panel.GetEditedTime(), u"0800");
            EXPECT_EQ(panel.GetHourField().GetText(), u"9");
            EXPECT_EQ(FieldPrices(panel), NamedPrices(1));
            // The stored row still has its old time and employee 3, so the refused save changed no
            // part of it.
            EXPECT_EQ(StoredTimes(), std::vector<std::string>{"20240305|0800|3|1.00"});
            EXPECT_EQ(GridTimes(panel), std::vector<std::string>{"0800"}) << "the grid shows what is stored";
            // The block is lifted within the dialog's run, so the next click on Save meets a
            // database that accepts writes.
            dropTriggers();
        });
        // Nothing is typed in between: the second save works only if the entry and the edited time
        // were kept.
        ClickCaption(u"Save");
    });
    // Still one box in all, so the second save went through without a message.
    EXPECT_EQ(BoxLines().size(), 1u);
    EXPECT_FALSE(panel.IsEditing());
    // The edited 0800 row has become 0900 under employee 12, and no row of the old time is left.
    EXPECT_EQ(StoredTimes(), std::vector<std::string>{"20240305|0900|12|1.00"});
    EXPECT_EQ(StoredPrices("0900"), NamedPrices(1));
}

// The triggers use SQLite's RAISE(ABORT, ...), so this test runs on that backend alone.
INSTANTIATE_TEST_SUITE_P(Sqlite, GradePricesRefusedSaveTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

} // namespace
