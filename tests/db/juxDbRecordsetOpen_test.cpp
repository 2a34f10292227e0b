// Tests of the record-file recordsets' definition and opening: filters by a walk of the row chain, by
// the table summaries and by the side index, aggregates, and the rules of the definition, the open and the close.
#include "db/juxDb.h"
#include "RecordFileReader.h"
#include "juxDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each case runs twice on the same data file, first by the walk of the rows and then with the side
// index on, and both must give the same names in the same order.
TEST_F(juxDbRecordsetTest, FiltersSelectTheSameRowsByScanAndBySideIndex) {
    struct Case {
        const char* what;
        std::vector<FilterSpec> filters;
        std::vector<int> rows; // indexes into kNames, in recordset order
        // The default of -1 sets no limit; a positive limit keeps that many matching rows, counted
        // from the newest.
        int64_t limit = -1;
    };
    // The fourth value of a filter is the numeric flag. With it the two sides compare as numbers
    // if the value names a column or is a plain number, and as text otherwise. For the limit, the
    // same filter gives rows 0, 2, 4 without one and rows 2, 4 with a limit of 2.
    const std::vector<Case> cases = {
        {"no filter lists the rows in the order added", {}, {0, 1, 2, 3, 4}},
        {"values are trimmed and compared ignoring case", {{u"name", u"=", u"SMITH"}}, {1}},
        {"letter case outside ASCII", {{u"name", u"=", u"\u00f6LUND"}}, {4}},
        {"orders as text", {{u"name", u"<", u"b"}}, {0}},
        {"orders as text, not as numbers", {{u"qty", u"<", u"9"}}, {0, 2, 3, 4}},
        {"at or after", {{u"name", u">=", u"SMITH"}}, {1, 3, 4}},
        {"at or before", {{u"name", u"<=", u"baker"}}, {0, 2}},
        {"empty value equals an empty column", {{u"city", u"=", u""}}, {2}},
        {"starts with an empty value: none", {{u"name", u"startsWith", u""}}, {}},
        {"starts with", {{u"name", u"STARTSWITH", u"SMI"}}, {1, 3}},
        {"contains an empty value: none", {{u"name", u"contains", u""}}, {}},
        {"contains; an empty column never contains", {{u"city", u"contains", u"TON"}}, {0, 3}},
        {"ends with, after trimming", {{u"city", u"endsWith", u"ton"}}, {0, 3}},
        {"prefix with an empty value: all", {{u"name", u"%", u""}}, {0, 1, 2, 3, 4}},
        {"prefix", {{u"name", u"%", u"smithe"}}, {3}},
        {"column the table lacks: all", {{u"nosuch", u"=", u"x"}}, {0, 1, 2, 3, 4}},
        {"unknown operator: all", {{u"name", u"like", u"%a%"}}, {0, 1, 2, 3, 4}},
        {"numeric flag compares two columns as numbers", {{u"invoiceTotal", u">", u"paymentTotal", 1}}, {0}},
        {"numeric flag compares with a plain number as a number", {{u"invoiceTotal", u">", u"30", 1}}, {0, 3}},
        {"numeric flag naming no column and no number compares as text",
         {{u"invoiceTotal", u">", u"nosuch", 1}},
         {}},
        {"soft-deleted rows stay out in any letter case", {{u"isactive", u"<>", u"N"}}, {0, 2, 4}},
        {"all filters must hold", {{u"isactive", u"<>", u"N"}, {u"city", u"=", u"BOSTON"}}, {0}},
        {"row limit: the newest matching rows, old to new", {{u"isactive", u"<>", u"N"}}, {2, 4}, 2},
        {"row limit without filters", {}, {3, 4}, 2},
    };
    // Writing this file switches nothing on by itself; only an engine object that is given its
    // path reads the setting.
    const std::string settings = m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=Y\r\n");
    {
        // The inner block ends this engine object before the loop opens the same data file with
        // new ones.
        RecordsetDb db;
        CreateAndOpen(db);
        MakeCustomers(db);
        AddRows(db, u"customers", kCustomers);
    }
    for (const bool indexing : {false, true}) {
        RecordsetDb db;
        if (indexing) {
            db.SetSettingsPath(Utf8ToWide(settings));
        }
        ASSERT_EQ(Open(db, Path("station.jdb")), 1);
        // This check proves which way the cases below will take. Without it, a setting that was
        // not read would let both rounds run as a scan and still pass.
        ASSERT_EQ(db.IsIndexingEnabled(), indexing ? 1 : 0);
        for (const Case& c : cases) {
            const uint32_t id = OpenWith(db, u"customers", c.filters, c.limit);
            std::vector<std::u16string> expected;
            for (const int row : c.rows) {
                expected.push_back(kNames[static_cast<size_t>(row)]);
            }
            EXPECT_EQ(Column(db, id, u"name"), expected)
                << c.what << (indexing ? " (side index)" : " (scan)");
            ASSERT_EQ(db.RecordsetClose(id), 1);
        }
        if (indexing) {
            // The index file is opened directly to see that the table was mirrored. Results alone
            // would not show that, because the scan gives the same rows.
            SqliteDatabase index;
            ASSERT_TRUE(index.Open(g_dbIndexFilePath()));
            const std::vector<juxString> tables = index.GetTables();
            EXPECT_NE(std::find(tables.begin(), tables.end(), juxString(u"customers")), tables.end());
        }
    }
    // The filter on a missing column is kept, and said once in the log.
    EXPECT_NE(Log().find("RecordsetOpen: the filter column nosuch is not in table customers"),
              std::string::npos);
}

TEST_F(juxDbRecordsetTest, SideIndexFollowsUpdatesAndIsCheckedAgainstTheDataFile) {
    const std::string settings = m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=true\r\n");
    RecordsetDb db;
    db.SetSettingsPath(Utf8ToWide(settings));
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    // The first open mirrors the table; the update keeps the mirror in step.
    uint32_t id = OpenWith(db, u"customers", {});
    // Row 2 is Baker, whose new city the first filtered open below looks for.
    db.SetCurrent(id, 2);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"Denver", -1), 1);
    // The added row becomes the current one, so the next two calls fill it. SetCurrent must then
    // come before the delete, which would otherwise remove the new row.
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Young", -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"denver", -1), 1);
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
    // One update carries a changed, an added and a deleted row, so the mirror has to follow all
    // three kinds of change at once.
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(db.RecordsetClose(id), 1);

    id = OpenWith(db, u"customers", {{u"city", u"=", u"DENVER"}});
    // Denver and denver were stored in different letter case, and both match DENVER; Young is
    // listed last because it was added last.
    EXPECT_EQ(Column(db, id, u"name"), (std::vector<std::u16string>{u"Baker", u"Young"}));
    ASSERT_EQ(db.RecordsetClose(id), 1);
    id = OpenWith(db, u"customers", {{u"name", u"=", u"adams"}});
    EXPECT_EQ(Column(db, id, u"name"), std::vector<std::u16string>{});
    ASSERT_EQ(db.RecordsetClose(id), 1);

    // A row deleted behind the mirror's back: the open reads every row it is given and finds out.
    const RawFile file = Raw();
    const RawTable table = ReadTables(file).at(0);
    const std::vector<RawRow> rows = ReadRows(file, table);
    const auto young = std::find_if(rows.begin(), rows.end(), [&](const RawRow& row) {
        return RawValue(table, row, u"name") == u"Young";
    });
    // The iterator is used on the next line, so a missing row must stop the test here.
    ASSERT_NE(young, rows.end());
    // This call marks the row deleted in the data file only, by its offset, so the side index
    // still offers Young for the filter on denver.
    ASSERT_EQ(db.InternalDeleteDatabaseRecord(u"customers", young->offset), 1);
    id = OpenWith(db, u"customers", {{u"city", u"=", u"denver"}});
    // Young must be missing although the index names it. The log line checked below shows that the
    // difference was noticed and not hidden by a scan that happened to run.
    EXPECT_EQ(Column(db, id, u"name"), std::vector<std::u16string>{u"Baker"});
    ASSERT_EQ(db.RecordsetClose(id), 1);
    EXPECT_NE(Log().find("side index of customers is out of date"), std::string::npos);
}

TEST_F(juxDbRecordsetTest, AggregatesGiveOneReadOnlyRowPerGroup) {
    RecordsetDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"sales"), 1);
    for (const char16_t* column : {u"dept", u"amount", u"qty", u"price"}) {
        ASSERT_EQ(Text(db, u"sales", column, 10), 1);
    }
    // The rows are chosen for their edges: a department in other letter case and with a trailing
    // blank, an amount with a leading blank, amounts that are no number or empty, columns left
    // unset, and one inactive row with a large amount that would show in the sum if the filter let
    // it in.
    AddRows(db, u"sales",
            {{{u"dept", u"Fuel"}, {u"amount", u"10.50"}, {u"qty", u"1"}, {u"price", u"1"}},
             {{u"dept", u"fuel "}, {u"amount", u" 2.25"}, {u"qty", u"1"}, {u"price", u"2"}},
             {{u"dept", u"Shop"}, {u"amount", u"3"}, {u"price", u"4"}},
             {{u"dept", u"Shop"}, {u"amount", u"abc"}},
             {{u"dept", u"SHOP"}, {u"amount", u""}},
             {{u"dept", u"Garage"}, {u"amount", u"1.005"}, {u"price", u"-1"}},
             {{u"dept", u"Fuel"}, {u"amount", u"100"}, {u"isactive", u"N"}}});

    uint32_t id = 0;
    ASSERT_EQ(db.CreateRecordset(id), 1);
    ASSERT_EQ(db.RecordsetAddFilterColumn(id, u"isactive", u"<>", u"N", 1, 0, 0), 1);
    ASSERT_EQ(db.RecordsetAddGroupBy(id, u"dept"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"sum", u"amount"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"COUNT", u"qty"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"AVG", u"price"), 1);
    ASSERT_EQ(db.RecordsetAddAggregate(id, u"MAX", u"price"), 1); // not a function here: no column
    ASSERT_EQ(db.RecordsetOpen(id, u"sales"), 1) << LastError(db).ToUtf8();
    // Groups come sorted by name and not in the order met, which would put Shop before Garage.
    // Each shows the spelling of its first row: Fuel, not the later fuel with a blank.
    EXPECT_EQ(Column(db, id, u"dept"), (std::vector<std::u16string>{u"Fuel", u"Garage", u"Shop"}));
    // Fuel is 10.50 + 2.25 = 12.75, and in Shop the text abc and the empty amount add nothing to
    // 3. Garage tests the rounding: the nearest double to 1.005 lies just below it, so plain
    // rounding of the binary value would give 1.00.
    EXPECT_EQ(Column(db, id, u"amount"), (std::vector<std::u16string>{u"12.75", u"1.01", u"3.00"}));
    // The count is of rows and not of filled values: no row of Shop or Garage sets qty, and they
    // still count 3 and 1.
    EXPECT_EQ(Column(db, id, u"qty"), (std::vector<std::u16string>{u"2", u"1", u"3"}));
    // Rows with an empty price count in the divisor too: Fuel is (1 + 2) / 2 = 1.50 and Shop is 4
    // / 3 = 1.33.
    EXPECT_EQ(Column(db, id, u"price"), (std::vector<std::u16string>{u"1.50", u"-1.00", u"1.33"}));
    int count = 0;
    ASSERT_EQ(db.RecordsetGetFieldCount(id, count), 1);
    // The four fields are the group column, the sum, the count and the average; the call with MAX
    // returned 1 but added no field.
    EXPECT_EQ(count, 4);
    int size = 0;
    ASSERT_EQ(db.RecordsetGetFieldSize(id, 0, size), 1);
    EXPECT_EQ(size, 30);
    ASSERT_EQ(db.RecordsetGetFieldSize(id, 1, size), 1);
    EXPECT_EQ(size, 30);
    // A valid row is made current first, so the refusals below come from the recordset being
    // read-only and not from a missing current row.
    db.SetCurrent(id, 0);
    EXPECT_EQ(db.RecordsetSetFieldValue(id, u"amount", u"1", -1), 0);
    EXPECT_EQ(db.RecordsetAddRow(id, -1), 0);
    EXPECT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 0);
    EXPECT_EQ(db.RecordsetUpdate(id, -1), 0);
    ASSERT_EQ(db.RecordsetClose(id), 1);

    // Without group-by columns: one row of totals, also when no row matches.
    for (const auto& [filterValue, sum, rows] :
         std::vector<std::tuple<std::u16string, std::u16string, std::u16string>>{{u"Y", u"116.76", u"7"},
                                                                                 {u"nobody", u"", u"0"}}) {
        // No filter on isactive is set here, so the inactive row counts: 10.50 + 2.25 + 3 + 1.005
        // + 100 = 116.755, shown as 116.76 over seven rows. In the second case no row matches; the
        // sum is then empty text and not 0.00, while the count is 0.
        ASSERT_EQ(db.CreateRecordset(id), 1);
        ASSERT_EQ(db.RecordsetAddFilterColumn(id, u"locationid", u"<>", juxString(filterValue), 1, 0, 0), 1);
        if (filterValue == u"nobody") {
            ASSERT_EQ(db.RecordsetAddFilterColumn(id, u"dept", u"=", juxString(filterValue), 1, 0, 0), 1);
        }
        ASSERT_EQ(db.RecordsetAddAggregate(id, u"SUM", u"amount"), 1);
        ASSERT_EQ(db.RecordsetAddAggregate(id, u"count", u"dept"), 1);
        ASSERT_EQ(db.RecordsetOpen(id, u"sales"), 1);
        EXPECT_EQ(Column(db, id, u"amount"), std::vector<std::u16string>{sum});
        EXPECT_EQ(Column(db, id, u"dept"), std::vector<std::u16string>{rows});
        ASSERT_EQ(db.RecordsetClose(id), 1);
    }
}

TEST_F(juxDbRecordsetTest, DefinitionOpenAndCloseKeepTheirRules) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(db.CreateRecordset(first), 1);
    ASSERT_EQ(db.CreateRecordset(second), 1);
    // Numbers are handed out one after the other, which the row file names rely on, since each is
    // built from its recordset's number.
    EXPECT_EQ(second, first + 1);
    ASSERT_EQ(db.RecordsetAddFilterColumn(first, u"isactive", u"<>", u"N", 1, 0, 0), 1);
    ASSERT_EQ(db.RecordsetAddFilterColumn(first, u"ISACTIVE", u"<>", u"n", 1, 0, 0), 1);
    // A failed open does not use up the recordset: the same id opens below with the filters it was
    // given before.
    EXPECT_EQ(db.RecordsetOpen(first, u"nosuchtable"), 0);
    EXPECT_EQ(LastError(db), u"Invalid table name.nosuchtable");
    EXPECT_EQ(db.RecordsetIsConnected(first), 0);
    ASSERT_EQ(db.RecordsetOpen(first, u"customers"), 1);
    EXPECT_EQ(db.RecordsetIsConnected(first), 1);
    // One filter was kept: the row file is in the private temporary folder, named by the id.
    const juxString rowFile = db.RowFilePath(first);
    EXPECT_EQ(rowFile, juxFile::GetTempFolder() + u"juxrs" + juxString::FromInt64(first) + u".jrs");
    EXPECT_TRUE(std::filesystem::exists(rowFile.ToUtf8()));
    // A second open is refused, even on the same table, and a filter added after the open is
    // refused too, since the rows have already been chosen.
    EXPECT_EQ(db.RecordsetOpen(first, u"customers"), 0);
    EXPECT_EQ(LastError(db), u"This recordset is already open.");
    EXPECT_EQ(db.RecordsetAddFilterColumn(first, u"name", u"=", u"x", 1, 0, 0), 0);
    EXPECT_EQ(LastError(db),
              u"RecordsetAddFilterColumn: Filters are useless when a recordset is already open. "
              u"Add your filters after calling CreateRecordset, but before calling RecordsetOpen.");

    juxString name;
    juxString type;
    int size = 0;
    // Fields are numbered from 0, and number 9 below lies beyond the last column of this table.
    ASSERT_EQ(db.RecordsetGetFieldInfo(first, 6, name, type, size), 1);
    EXPECT_EQ(name, u"qty");
    EXPECT_EQ(type, u"JUX_CHAR");
    EXPECT_EQ(size, 15);
    EXPECT_EQ(db.RecordsetGetFieldName(first, 9, name), 0);
    EXPECT_EQ(LastError(db), u"RecordsetGetFieldName: Invalid field# - Must be 0..(NumTableColumns-1).");
    // The id of the second recordset is valid but has not been opened, which gives another error
    // than an unknown id.
    EXPECT_EQ(db.RecordsetGetFieldCount(second, size), 0);
    EXPECT_EQ(LastError(db), u"RecordsetGetFieldCount: This recordset is not open.");

    // Caller tags on an empty recordset, then on rows.
    EXPECT_EQ(db.RecordsetSetRowCustomID(first, 0, u"x"), 0);
    EXPECT_EQ(LastError(db), u"This recordset contains zero records.");
    ASSERT_EQ(db.RecordsetAddRow(first, -1), 1);
    // The tag given has 36 characters and 30 are kept: the 26 letters and the digits 0123. The
    // call still returns 1, so the caller is not told of the cut.
    ASSERT_EQ(db.RecordsetSetRowCustomID(first, 0, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), 1);
    juxString custom;
    ASSERT_EQ(db.RecordsetGetRowCustomID(first, 0, custom), 1);
    EXPECT_EQ(custom, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // The values start at -1, so a call that returned 1 without writing its result would be
    // noticed.
    int changed = -1;
    int changed2 = -1;
    int deleted = -1;
    ASSERT_EQ(db.RecordsetGetRowCustomChangedFlags(first, 0, changed, changed2), 1);
    EXPECT_EQ(std::make_pair(changed, changed2), std::make_pair(0, 0));
    // The flags are kept as yes or no: the 7 set here is read back as 1.
    ASSERT_EQ(db.RecordsetSetRowCustomChangedFlags(first, 0, 7, 0), 1);
    ASSERT_EQ(db.RecordsetSetRowCustomDeletedFlags(first, 0, 1), 1);
    ASSERT_EQ(db.RecordsetGetRowCustomChangedFlags(first, 0, changed, changed2), 1);
    ASSERT_EQ(db.RecordsetGetRowCustomDeletedFlags(first, 0, deleted), 1);
    EXPECT_EQ(std::make_tuple(changed, changed2, deleted), std::make_tuple(1, 0, 1));
    // The marker text shows that a row number out of range, here -1 and 1 with a single row, is
    // refused without touching the last error.
    db.SetLastErrorText(u"before");
    EXPECT_EQ(db.RecordsetSetRowCustomID(first, -1, u"x"), 0);
    EXPECT_EQ(db.RecordsetGetRowCustomID(first, 1, custom), 0);
    EXPECT_EQ(LastError(db), u"before");
    int64_t count = -1;
    // The row that was added but not yet written by an update already counts. Having a tag or
    // flags does not make it a selected row, so that count is 0.
    ASSERT_EQ(db.RecordsetGetFilteredCount(first, count), 1);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(db.RecordsetGetSelectedRowCount(first, count), 1);
    EXPECT_EQ(count, 0);

    ASSERT_EQ(db.RecordsetClose(first), 1);
    EXPECT_FALSE(std::filesystem::exists(rowFile.ToUtf8()));
    // Closing releases the id as well as the file, so a second close no longer finds it.
    EXPECT_EQ(db.RecordsetClose(first), 0);
    EXPECT_EQ(LastError(db), u"RecordsetClose: Invalid recordset id");
    EXPECT_EQ(db.RecordsetUpdate(second, -1), 0);
    EXPECT_EQ(LastError(db), u"This recordset is not open.");
    EXPECT_EQ(db.RecordsetAddRow(second, -1), 0);
    EXPECT_EQ(LastError(db),
              u"RecordsetAddRow: This recordset must first be opened before you can add records to it.");

    // Closing the database discards every recordset with its row file.
    ASSERT_EQ(db.RecordsetOpen(second, u"customers"), 1);
    const juxString secondFile = db.RowFilePath(second);
    ASSERT_EQ(db.CloseDatabase(), 1);
    EXPECT_FALSE(std::filesystem::exists(secondFile.ToUtf8()));
    EXPECT_EQ(db.RecordsetClose(second), 1); // not connected: nothing to do
    ASSERT_EQ(Open(db, Path("station.jdb")), 1);
    // The reopened database does not bring back the old recordsets; their ids are unknown from
    // then on.
    EXPECT_EQ(db.RecordsetIsConnected(second), 0);
    EXPECT_EQ(LastError(db), u"RecordsetIsConnected: Invalid recordset id");
}

// A process forked from this one shares its private temporary folder and continues its recordset
// counter, so a child killed with a recordset open leaves that row file under the name this process's
// next recordset would take. The reopened database still opens its tables, in either order, each
// recordset on a file of its own, and the file left behind is not touched.
TEST_F(juxDbRecordsetTest, ARowFileLeftByAKilledForkedProcessTakesNoRecordsetOfThisOne) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    AddRows(db, u"customers", kCustomers);
    ASSERT_EQ(db.CreateTable(u"notes"), 1);
    ASSERT_EQ(Text(db, u"notes", u"note", 10), 1);
    AddRows(db, u"notes", {{{u"note", u"kept"}}});
    // The database is closed before the fork, so the child inherits no open data file and makes
    // its own connection.
    ASSERT_EQ(db.CloseDatabase(), 1);

    // The child sends the path of its row file through this pipe, since nothing it stores in its
    // own memory is seen by the parent.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child uses plain conditions and no test macros. If a step fails it writes nothing, and
    // the parent reports the empty path.
    if (child == 0) {
        ::close(pipeEnds[0]);
        uint32_t id = 0;
        if (Open(db, Path("station.jdb")) == 1 && db.CreateRecordset(id) == 1 &&
            db.RecordsetOpen(id, u"customers") == 1) {
            const std::string path = db.RowFilePath(id).ToUtf8();
            static_cast<void>(::write(pipeEnds[1], path.data(), path.size()));
        }
        ::close(pipeEnds[1]);
        // SIGKILL ends the child at once, without destructors or exit handlers. An ordinary exit
        // could close the recordset and remove the very file the test needs, and returning would
        // run the remaining tests a second time in the child.
        std::raise(SIGKILL);
    }
    ::close(pipeEnds[1]);
    std::string left;
    char buffer[512];
    // read returns 0 only when no write end is open any more. The parent must therefore have
    // closed its own copy above, or this loop would wait for ever after the child's death.
    for (ssize_t got = 0; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        left.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // Waiting makes sure the child is gone before its file is examined, and the status shows that
    // it died by the signal and not by some earlier crash.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_FALSE(left.empty()) << "the child could not open its recordset";
    ASSERT_TRUE(std::filesystem::exists(left));
    const std::string leftBytes = juxTestFolder::ReadAll(left);

    // This records that the clash of names really took place. Without it the test would pass for
    // no reason if this process's numbers ran past the child's.
    bool metTheName = false;
    // The database is opened afresh for each order. The first recordset made after the fork takes
    // the number the child used, so in the first round the clash falls on customers.
    for (const bool customersFirst : {true, false}) {
        SCOPED_TRACE(customersFirst ? "customers first" : "notes first");
        ASSERT_EQ(Open(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
        const std::vector<juxString> order = customersFirst ? std::vector<juxString>{u"customers", u"notes"}
                                                            : std::vector<juxString>{u"notes", u"customers"};
        for (const juxString& table : order) {
            uint32_t id = 0;
            ASSERT_EQ(db.CreateRecordset(id), 1);
            ASSERT_EQ(db.RecordsetOpen(id, table), 1) << LastError(db).ToUtf8();
            // This is the name the recordset would have if nothing were in the way. It is built
            // from the id here, so it can differ from what RowFilePath reports.
            const juxString named = juxFile::GetTempFolder() + u"juxrs" + juxString::FromInt64(id) + u".jrs";
            if (named.ToUtf8() == left) {
                metTheName = true;
                EXPECT_NE(db.RowFilePath(id).ToUtf8(), left) << "the name taken by the child is stepped over";
            }
            EXPECT_EQ(Column(db, id, table == u"notes" ? u"note" : u"name"),
                      table == u"notes" ? std::vector<std::u16string>{u"kept"} : kNames);
            ASSERT_EQ(db.RecordsetClose(id), 1);
        }
        ASSERT_EQ(db.CloseDatabase(), 1);
    }
    EXPECT_TRUE(metTheName) << "no recordset of this process took the child's number";
    // The leftover must keep its bytes as well as its name: a recordset that opened the file and
    // wrote into it would be caught here.
    EXPECT_EQ(juxTestFolder::ReadAll(left), leftBytes);
    // No recordset of this process owns the file, so the test has to remove it itself.
    std::filesystem::remove(left);
}

// ---- Navigation, finding, selection, sort and locks --------------------------------------------------

// Rounds of added and deleted rows, with the rows of whole rounds deleted now and then, read by
// recordsets of every kind: each open lists exactly the live rows, oldest first, whatever the walks
// before it learnt about where the deleted rows begin; a limited open, a filtered one and a reopened
// database as well.
// The engine with its table summaries reachable.
class SummaryDb : public RecordsetDb {
  public:
    // Whether the table's summary holds the column (of its width now).
    bool Summarizes(const std::u16string& tableKey, const juxString& column, int width) const {
        // The lookup uses find, so asking does not create an entry. A table without a summary
        // gives false, and so does a column summarized at another width.
        const auto kept = m_tableSummaries.find(tableKey);
        return kept != m_tableSummaries.end() && kept->second.FindColumn(column, width) >= 0;
    }
};

// The opens that a table summary serves give what a walk of the chain gives, through rows
// added, rewritten in place, moved (grown past their stored length after a column was added) and
// deleted, a unit of such changes rolled back after opens inside it, and a reopen, with the side index
// off and on: each round's opens are checked against the data file's live rows filtered here, twice
// (once making the summaries, once from them).
TEST_F(juxDbRecordsetTest, FilteredOpensFollowEveryChangeOfTheRows) {
    const std::string settings = m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=Y\r\n");
    for (const bool indexing : {false, true}) {
        SCOPED_TRACE(indexing ? "side index on" : "side index off");
        // Each of the two runs has a data file of its own, so the second starts with an empty
        // table and no rows left from the first.
        const std::string file = indexing ? "indexed.jdb" : "plain.jdb";
        const juxString path = Path(file);
        SummaryDb db;
        if (indexing) {
            db.SetSettingsPath(Utf8ToWide(settings));
        }
        ASSERT_EQ(Create(db, path), 1);
        ASSERT_EQ(Open(db, path), 1);
        MakeCustomers(db);
        // The seeds are fixed and the draws use the generator's numbers directly, so a failing
        // round comes back the same on the next run.
        std::mt19937 random(indexing ? 20261228u : 20261229u);
        int serial = 0;
        struct Row {
            std::u16string name, city;
        };
        // The live rows as the data file holds them, read by the independent reader.
        const auto rows = [&] {
            // The expected rows come from the data file itself and not from a list kept by the
            // test, so moved and rolled back rows need no bookkeeping here.
            std::vector<Row> all;
            for (const auto& values : LiveRows(Raw(file), u"customers", {u"name", u"city"})) {
                all.push_back({values[0], values[1]});
            }
            return all;
        };
        // Each query states its condition twice, once as filters for the engine and once as a
        // function for the expected rows. The two must agree, also in letter case: the filter C1
        // has to match the stored c1.
        struct Query {
            std::vector<FilterSpec> filters;
            std::function<bool(const Row&)> keeps;
            int64_t limit = -1;
        };
        const std::vector<Query> queries = {
            {{{u"city", u"=", u"C1"}}, [](const Row& row) { return row.city == u"c1"; }},
            {{{u"name", u">=", u"r020"}, {u"city", u"<>", u"c0"}},
             [](const Row& row) { return row.name >= u"r020" && row.city != u"c0"; }},
            {{{u"name", u"startsWith", u"r01"}}, [](const Row& row) { return row.name.starts_with(u"r01"); }},
            {{{u"city", u"=", u"c2"}}, [](const Row& row) { return row.city == u"c2"; }, 2},
            {{}, [](const Row&) { return true; }},
        };
        // Some rounds change rows every way; some only rewrite rows, every one of them; some only
        // delete rows; some only add rows; some change rows every way in a unit that is rolled back.
        enum class Change { Mixed, Rewrites, Deletes, Inserts, RolledBack };
        // Rounds take these in turn, so in 15 rounds each kind comes three times, and rounds 4, 9
        // and 14 are the ones rolled back.
        const Change changes[] = {Change::Mixed, Change::Rewrites, Change::Deletes, Change::Inserts,
                                  Change::RolledBack};
        for (int round = 0; round < 15; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            if (round == 5) {
                // Rows written before the column are shorter than the table's rows now: a change of one
                // moves it to a new record at the head of the chain.
                ASSERT_EQ(Text(db, u"customers", u"note", 10), 1);
            }
            const Change change = changes[round % std::size(changes)];
            const bool rewritesOnly = change == Change::Rewrites;
            const bool deletesOnly = change == Change::Deletes;
            if (change == Change::RolledBack) {
                // The unit begins before the recordset is opened, so the changes and the opens
                // that follow them all lie inside it.
                ASSERT_EQ(db.BeginTransaction(0), 1);
            }
            const uint32_t id = OpenWith(db, u"customers", {});
            int64_t count = 0;
            ASSERT_EQ(db.RecordsetGetRowCount(id, count), 1);
            // Rows are visited from the last to the first, so deleting one does not shift the
            // numbers of those still to come. Starting at -1 skips the loop when the round only
            // adds rows.
            for (int64_t row = change == Change::Inserts ? -1 : count - 1; row >= 0; --row) {
                db.SetCurrent(id, row);
                // A draw of 0 deletes, 1 rewrites and anything else leaves the row alone. A
                // rewriting round always gets 1; a deleting round gets 0, 2 or 4, so a third of
                // the rows go and none is rewritten; a mixed round gets 0 to 5.
                const uint32_t draw = rewritesOnly ? 1 : deletesOnly ? random() % 3 * 2 : random() % 6;
                if (draw == 0) {
                    ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
                } else if (draw == 1) {
                    const juxString city = u"c" + juxString::FromInt(static_cast<int>(random() % 4));
                    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", city, -1), 1);
                }
            }
            // One to five rows are added, and none in the rounds that only rewrite or only delete.
            for (int n = rewritesOnly || deletesOnly ? 0 : 1 + static_cast<int>(random() % 5); n > 0; --n) {
                char16_t name[8];
                // The number becomes three digits, 7 giving r007, so names sort as text in the
                // order of their numbers, which the filter on r020 needs. At most five rows in
                // each of 15 rounds keep it far below 1000. Rolled back names are not used again,
                // so one that reappears is seen.
                const int number = ++serial;
                name[0] = u'r';
                name[1] = static_cast<char16_t>(u'0' + number / 100 % 10);
                name[2] = static_cast<char16_t>(u'0' + number / 10 % 10);
                name[3] = static_cast<char16_t>(u'0' + number % 10);
                name[4] = 0;
                ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
                ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", juxString(name), -1), 1);
                ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"c" + juxString::FromInt(number % 4), -1), 1);
            }
            ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
            ASSERT_EQ(db.RecordsetClose(id), 1);
            if (change == Change::RolledBack) {
                // Summaries made inside the unit hold its rows, which the rollback takes away.
                for (const Query& query : queries) {
                    ASSERT_EQ(db.RecordsetClose(OpenWith(db, u"customers", query.filters, query.limit)), 1);
                }
                if (!indexing) {
                    EXPECT_TRUE(db.Summarizes(u"customers", u"city", 60));
                }
                // From here on the opens must not list the rows of the unit. The summaries just
                // made hold them, so serving an open from those without a fresh look would fail
                // the comparison below.
                ASSERT_EQ(db.RollbackTransaction(0), 1);
            }
            // Rounds 3, 7 and 11 reopen the database and so start without anything kept in memory.
            // None of them is a rolled back round, so what was kept across a rollback is really
            // put to the test.
            if (round % 4 == 3) {
                ASSERT_EQ(db.CloseDatabase(), 1);
                ASSERT_EQ(Open(db, path), 1);
            }
            // The rows are read after the rollback and the reopen, when the file has its final
            // state for this round.
            const std::vector<Row> all = rows();
            for (int pass = 0; pass < 2; ++pass) {
                for (size_t q = 0; q < queries.size(); ++q) {
                    std::vector<std::u16string> expected;
                    for (const Row& row : all) {
                        if (queries[q].keeps(row)) {
                            expected.push_back(row.name);
                        }
                    }
                    // The limit keeps the newest rows, so the surplus is taken from the front:
                    // with five matches and a limit of 2 the first three go. std::ssize is signed
                    // like the limit, and the default of -1 skips the cut.
                    if (queries[q].limit > 0 && std::ssize(expected) > queries[q].limit) {
                        expected.erase(expected.begin(), expected.end() - queries[q].limit);
                    }
                    const uint32_t filtered = OpenWith(db, u"customers", queries[q].filters, queries[q].limit);
                    EXPECT_EQ(Column(db, filtered, u"name"), expected) << "query " << q << ", pass " << pass;
                    ASSERT_EQ(db.RecordsetClose(filtered), 1);
                }
            }
            if (!indexing) {
                // Made by the first pass and kept: the second pass was served from memory. (With the
                // side index on, the side index answers and no walk makes them.)
                EXPECT_TRUE(db.Summarizes(u"customers", u"city", 60));
                EXPECT_TRUE(db.Summarizes(u"customers", u"name", 60));
            }
        }
        ASSERT_EQ(db.CloseDatabase(), 1);
    }
}

TEST_F(juxDbRecordsetTest, OpensListTheLiveRowsWhateverEarlierWalksFoundDeleted) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeCustomers(db);
    std::mt19937 random(20260103);
    // The names that should be alive, oldest first. Here the test keeps its own list and compares
    // each open with it.
    std::vector<std::u16string> live;
    int serial = 0;
    const auto names = [&](uint32_t id) { return Column(db, id, u"name"); };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<RowValues> rows;
        // Between none and five rows are added, so some rounds only delete, and some may run on an
        // empty table.
        for (int n = static_cast<int>(random() % 6); n > 0; --n) {
            const std::u16string name = u"r" + juxString::FromInt(++serial).Str();
            // The city follows from whether the number is odd, so the filter on odd can be checked
            // from the name alone.
            rows.push_back({{u"name", name}, {u"city", serial % 2 == 0 ? u"even" : u"odd"}});
            live.push_back(name);
        }
        if (!rows.empty()) {
            AddRows(db, u"customers", rows);
        }
        // Deleted: every row (now and then), or each with a chance of one in three.
        const bool all = random() % 4 == 0;
        const uint32_t id = OpenWith(db, u"customers", {});
        // This open comes after the adds and before the deletes, so the engine walks the chain
        // once while last round's deleted rows are still in it.
        ASSERT_EQ(names(id), live);
        std::vector<std::u16string> kept;
        // Going from the last row to the first keeps the remaining row numbers valid while rows
        // are deleted. Each kept name is put at the front of the list, which restores the order
        // from oldest to newest.
        for (int64_t row = static_cast<int64_t>(live.size()) - 1; row >= 0; --row) {
            if (all || random() % 3 == 0) {
                db.SetCurrent(id, row);
                ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
            } else {
                kept.insert(kept.begin(), live[static_cast<size_t>(row)]);
            }
        }
        // The update must also succeed when the draws deleted nothing or the recordset has no
        // rows.
        ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(db.RecordsetClose(id), 1);
        live = kept;
        // Opened right after the deletes, this recordset must already leave them out, and the two
        // opens that follow repeat the check with a limit and with a filter.
        const uint32_t after = OpenWith(db, u"customers", {});
        EXPECT_EQ(names(after), live);
        ASSERT_EQ(db.RecordsetClose(after), 1);
        const uint32_t newest = OpenWith(db, u"customers", {}, 2);
        // With fewer than two rows alive the count is cut to what there is, since stepping back
        // two places from the end would leave the list.
        const std::vector<std::u16string> lastTwo(live.end() - std::min<std::ptrdiff_t>(2, std::ssize(live)),
                                                  live.end());
        EXPECT_EQ(names(newest), lastTwo);
        ASSERT_EQ(db.RecordsetClose(newest), 1);
        const uint32_t odd = OpenWith(db, u"customers", {{u"city", u"=", u"odd"}});
        std::vector<std::u16string> odds;
        std::copy_if(live.begin(), live.end(), std::back_inserter(odds), [](const std::u16string& name) {
            // The number is what follows the letter r: r13 gives 13, which is odd and belongs to
            // the city odd.
            return std::stoi(WideToUtf8(name.substr(1))) % 2 == 1;
        });
        EXPECT_EQ(names(odd), odds);
        ASSERT_EQ(db.RecordsetClose(odd), 1);
        // Rounds 4 and 9 reopen the database, so the next round has to manage without what earlier
        // walks left in memory.
        if (round % 5 == 4) {
            ASSERT_EQ(db.CloseDatabase(), 1);
            ASSERT_EQ(Open(db, Path("station.jdb")), 1);
        }
    }
    // After all rounds the data file itself is checked by the independent reader, for which an
    // empty text means that it found nothing wrong.
    ASSERT_EQ(CheckFile(Raw()), "");
}

} // namespace
