/*
 * Drives juxDbCache through its public calls and checks the 1 or 0 answers, the rows read back,
 * and the files the cache leaves on disk. A test gets an id from the fixture's OpenSet, which
 * creates a recordset, adds the columns and then opens it, the order the cache demands. AddRows
 * appends rows and writes into the current one; Column walks the whole set to read it back and
 * moves the current row, so checks of the current row come before it. The later tests leave plain
 * calls behind and look at name clashes between files, two processes in one folder, a shortened
 * file and failed writes.
 */
#include "db/juxDbCache.h"

#include "core/juxFile.h"
#include "support/juxFileFaults.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Width counts UTF-16 units, not bytes: a column of width 4 takes 8 bytes in each row of the file.
struct ColumnSpec {
    const char16_t* name;
    int width;
};

// Little-endian bytes of the format, to spell out expected files.
std::string Int32Bytes(int32_t value) {
    // The string starts as four zero bytes, and the shift works on the unsigned value, so a
    // negative number would give its two's complement bytes. Int32Bytes(7) yields 07 00 00 00.
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    }
    return bytes;
}

// A text cell as it stands in the file: two bytes per unit, low byte first, cut at the width and
// filled up with zeros. Units(u"Jo", 4) is 'J' 0 'o' 0 and four more zero bytes; Units(u"12.50",
// 3) keeps only "12.".
std::string Units(std::u16string_view text, size_t width) {
    std::string bytes(2 * width, '\0');
    for (size_t i = 0; i < text.size() && i < width; ++i) {
        bytes[2 * i] = static_cast<char>(text[i] & 0xff);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

// Every private temporary folder comes from a station root of its own, so each test starts with an
// empty cache folder.
class juxDbCacheTest : public ::testing::Test {
  protected:
    // A recordset with the columns, opened.
    uint32_t OpenSet(juxDbCache& cache, std::initializer_list<ColumnSpec> columns) {
        // Only EXPECT can be used in this helper, since the ASSERT macros return without a value
        // and need a void function. After a failure the id is still returned and the test goes on.
        uint32_t id = 0;
        EXPECT_EQ(cache.CreateRecordset(id), 1);
        for (const ColumnSpec& column : columns) {
            EXPECT_EQ(cache.RecordsetAddColumn(id, column.name, column.width), 1);
        }
        // The text given to the open has no bearing on the result; other tests pass an empty one.
        EXPECT_EQ(cache.RecordsetOpen(id, u"ignored"), 1);
        return id;
    }

    // One row per value, in column `column`.
    static void AddRows(juxDbCache& cache, uint32_t id, const juxString& column,
                        std::initializer_list<const char16_t*> values) {
        // The value goes into the current row, so this relies on RecordsetAddRow making the new
        // row current. The last row added is therefore current afterwards. A failed ASSERT leaves
        // this helper only, not the test that called it.
        for (const char16_t* value : values) {
            ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(cache.RecordsetSetFieldValue(id, column, value, -1), 1);
        }
    }

    // The column's values from the first row to the last.
    static std::vector<juxString> Column(juxDbCache& cache, uint32_t id, const juxString& column) {
        std::vector<juxString> values;
        // RecordsetMoveFirst answers 0 on an empty set, which gives an empty list.
        // RecordsetMoveNext answers 0 on the last row, which ends the walk. Values come from
        // RecordsetGetFieldValue and so are trimmed: a cell holding " z" is listed as "z".
        for (int ok = cache.RecordsetMoveFirst(id); ok == 1; ok = cache.RecordsetMoveNext(id)) {
            juxString value;
            EXPECT_EQ(cache.RecordsetGetFieldValue(id, column, value), 1);
            values.push_back(value);
        }
        return values;
    }

    // The answer of the call is dropped: on failure the bookmark argument is left alone, so -1
    // means there is no current row to report.
    static int64_t Current(juxDbCache& cache, uint32_t id) {
        int64_t row = -1;
        cache.RecordsetGetBookmark(id, row);
        return row;
    }

    // An open set without rows gives 0, while -1 is left over when the call fails, so the two can
    // be told apart.
    static int64_t Count(juxDbCache& cache, uint32_t id) {
        int64_t count = -1;
        cache.RecordsetGetRowCount(id, count);
        return count;
    }

    // The path ends in a slash, so file names are appended to it directly.
    std::string Folder() const { return juxFile::GetTempFolder().ToUtf8(); }

    // The names of the recordset files in the cache folder, sorted.
    std::vector<std::string> CacheFiles() const {
        // A directory iterator promises no order, hence the sort. Names come without the folder,
        // and files with another extension are left out, so tests can count recordset files by the
        // size of the list.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.path().extension() == ".jrs") {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before m_env, whose initialiser reads its path. Members are destroyed in
    // reverse, so the environment guard goes before the folder does.
    juxTestFolder m_root;
    juxScopedEnv m_env{"JUXGAS_ROOT", m_root.Path()};
};

using Strings = std::vector<juxString>;

// Checks where recordset files land: first in the private folder under the station root, then in a
// folder given to OpenDatabase.
TEST_F(juxDbCacheTest, OpensThePrivateTemporaryFolder) {
    juxDbCache cache;
    EXPECT_EQ(cache.GetDatabaseType(), u"CACHEDB");
    EXPECT_EQ(cache.IsConnected(), 1);
    EXPECT_EQ(cache.IsSqlDatabase(), 0);

    uint32_t id = OpenSet(cache, {{u"a", 1}});
    ASSERT_EQ(CacheFiles().size(), 1u);
    // The id is unsigned but the file name carries it as a signed 32-bit number, so an id of
    // 4294967295 would appear as -1. The tests must make the same cast to find the file.
    EXPECT_EQ(CacheFiles()[0], "drec" + std::to_string(static_cast<int32_t>(id)) + ".jrs");
    // Searching backwards from position 0 can match only at the start, which makes this a "starts
    // with" test.
    EXPECT_EQ(Folder().rfind(m_root.Path() + "/", 0), 0u) << Folder();

    // Another folder, created on the way; an empty text keeps the folder in use.
    const std::string other = m_root.Path() + "/reports/cache";
    // Two levels are missing here, "reports" and "cache" below it, and the path has no slash at
    // its end; the cache has to cope with both.
    EXPECT_EQ(cache.OpenDatabase(juxString(Utf8ToWide(other)), u"", -1, u"", u""), 1);
    // The answer 0 does not close the database: the recordset opened next still gets its file in
    // the folder set just before.
    EXPECT_EQ(cache.OpenDatabase(u"", u"", -1, u"", u""), 0);
    id = OpenSet(cache, {{u"a", 1}});
    EXPECT_TRUE(std::filesystem::exists(other + "/drec" + std::to_string(static_cast<int32_t>(id)) + ".jrs"));
}

// The bytes of the worked example of docs/formats/recordset-cache.md.
TEST_F(juxDbCacheTest, FileLayoutIsTheDocumentedOne) {
    // The file is compared while the recordset is still open, so the writes must have reached it
    // without any close.
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"name", 4}, {u"amount", 3}});
    AddRows(cache, id, u"name", {u"Jo", u"Anna"});
    ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"amount", u"7", -1), 1);
    // AddRows left row 1 current, which is why "7" went to Anna. The bookmark goes back to row 0
    // for the next value, and "12.50" is cut to "12." by the width of 3.
    ASSERT_EQ(cache.RecordsetSetBookmark(id, 0), 1);
    ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"amount", u"12.50", -1), 1);
    ASSERT_EQ(cache.RecordsetSetRowCustomID(id, 1, u"K1"), 1);
    ASSERT_EQ(cache.RecordsetSetRowCustomChangedFlags(id, 1, 1, 0), 1);
    ASSERT_EQ(cache.RecordsetSetRowCustomDeletedFlags(id, 1, 1), 1);
    ASSERT_EQ(cache.RecordsetSelectRow(id, 1, 1), 1);

    // A row header is 80 bytes: three 32-bit numbers make 12, and the id and flag units make the
    // other 68. Flags that were never set are zero units, not "N".
    const std::string untouched = Int32Bytes(1) + Int32Bytes(0) + Int32Bytes(0) + std::string(68, '\0');
    // Row 1 differs in its third number, set by selecting the row, and in its 31-unit id field and
    // three flag units. The changed flags 1 and 0 are stored as "Y" and "N", the deleted flag 1 as
    // "Y".
    const std::string marked = Int32Bytes(1) + Int32Bytes(0) + Int32Bytes(1) + Units(u"K1", 31) +
                               Units(u"Y", 1) + Units(u"N", 1) + Units(u"Y", 1);
    // The leading number is the row width in units, 4 + 3 = 7. The rows follow in order, each one
    // as its header and then its cells.
    const std::string expected = Int32Bytes(7) + untouched + Units(u"Jo", 4) + Units(u"12.", 3) + marked +
                                 Units(u"Anna", 4) + Units(u"7", 3);
    // 4 bytes for the width, then two rows of 80 + 2 * 7 = 94 bytes each: 4 + 188 = 192. A
    // mismatch here points at the expected text and not at the cache.
    ASSERT_EQ(expected.size(), 192u);
    ASSERT_EQ(CacheFiles().size(), 1u);
    EXPECT_EQ(juxTestFolder::ReadAll(Folder() + CacheFiles()[0]), expected);
}

TEST_F(juxDbCacheTest, ValuesAreCutToTheWidthAndTrimmedOnlyByGetFieldValue) {
    // What is written to the 5-unit column, what RecordsetGetFieldValue returns, and what
    // RecordsetGetFieldAll puts in the dictionary for the same cell.
    struct Case {
        const char16_t* written;
        const char16_t* value;
        const char16_t* all;
    };
    const Case cases[] = {
        {u"abcdefg", u"abcde", u"abcde"}, // cut to the width
        {u"abcde", u"abcde", u"abcde"},   // fills the width, no terminator
        {u"  ab ", u"ab", u"  ab "},      // trimmed only by GetFieldValue
        {u"", u"", u""},
    };
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"Amount", 5}, {u"note", 2}});
    for (const Case& c : cases) {
        // Each case gets a row of its own, so nothing left by a longer value of the case before
        // can show through.
        ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"amount", c.written, -1), 1)
            << "names match ignoring case";
        ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"NOTE", u"xy", -1), 1);
        juxString value = u"stale";
        EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"AMOUNT", value), 1);
        EXPECT_EQ(value, c.value) << juxString(c.written).ToUtf8();
        juxDictionary all;
        // An entry under a name that is no column: the count of 2 below holds only if the call
        // empties the dictionary before filling it.
        all.Set(u"stale", u"x");
        EXPECT_EQ(cache.RecordsetGetFieldAll(id, all), 1);
        EXPECT_EQ(all.GetCount(), 2);
        // The dictionary keys are the names as they were declared, "Amount" and "note", whatever
        // the letter case used for writing.
        EXPECT_EQ(all.Get(u"Amount"), c.all) << juxString(c.written).ToUtf8();
        EXPECT_EQ(all.Get(u"note"), u"xy") << "the neighbour column is untouched";
    }
    juxString value;
    EXPECT_EQ(cache.RecordsetSetFieldValue(id, u"missing", u"x", -1), 0);
    EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"missing", value), 0);
    EXPECT_TRUE(value.IsEmpty());
}

// Widths are checked when a column is added, and the row width is fixed by the open, because each
// row's place in the file depends on it.
TEST_F(juxDbCacheTest, ColumnsAreAddedOnlyBeforeTheOpen) {
    juxDbCache cache;
    uint32_t id = 0;
    ASSERT_EQ(cache.CreateRecordset(id), 1);
    EXPECT_EQ(cache.RecordsetAddColumn(id, u"a", -1), 0);
    // One unit above the limit, so a single column is refused even though the set has no others
    // yet.
    EXPECT_EQ(cache.RecordsetAddColumn(id, u"a", juxDbCache::MaxRowWidth + 1), 0);
    EXPECT_EQ(cache.RecordsetAddColumn(id, u"a", 3), 1);
    // Both columns named "a" take up room in the row, which shows in the width of 5 checked below.
    EXPECT_EQ(cache.RecordsetAddColumn(id, u"a", 2), 1) << "duplicate names are accepted";
    EXPECT_EQ(cache.RecordsetIsConnected(id), 0);
    ASSERT_EQ(cache.RecordsetOpen(id, u""), 1);
    EXPECT_EQ(cache.RecordsetIsConnected(id), 1);
    EXPECT_EQ(cache.RecordsetOpen(id, u""), 1) << "an open recordset answers 1 at once";
    // The refusal must leave the width alone too; had the 10 units been counted, the row below
    // would take 80 + 30 bytes instead of 80 + 10.
    EXPECT_EQ(cache.RecordsetAddColumn(id, u"b", 10), 0);
    ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
    const std::string bytes = juxTestFolder::ReadAll(Folder() + CacheFiles()[0]);
    // The 4-byte width, one 80-byte header and five units of two bytes: 94 bytes in all.
    EXPECT_EQ(bytes.size(), 4u + 80u + 2u * 5u) << "the row width stayed 3 + 2";
    EXPECT_EQ(bytes.substr(0, 4), Int32Bytes(5));
}

TEST_F(juxDbCacheTest, NewRowIsEmptyAndHeaderFieldsRoundTrip) {
    juxDbCache cache;
    // Neither column is written in this test, so the values read are those that RecordsetAddRow
    // itself puts into a row.
    const uint32_t id = OpenSet(cache, {{u"a", 3}, {u"b", 4}});
    ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);

    juxDictionary all;
    ASSERT_EQ(cache.RecordsetGetFieldAll(id, all), 1);
    EXPECT_EQ(all.Get(u"a"), u"");
    EXPECT_EQ(all.Get(u"b"), u"");
    // The outputs start with values the calls would not give, so an argument that a call forgot to
    // fill shows up.
    juxString customId = u"stale";
    int first = -1;
    int second = -1;
    int deleted = -1;
    EXPECT_EQ(cache.RecordsetGetRowCustomID(id, 1, customId), 1);
    EXPECT_EQ(cache.RecordsetGetRowCustomChangedFlags(id, 1, first, second), 1);
    EXPECT_EQ(cache.RecordsetGetRowCustomDeletedFlags(id, 1, deleted), 1);
    EXPECT_EQ(customId, u"");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(cache.RecordsetIsRowSelected(id, 1), 0);

    // Row 0 is changed while row 1 stays current.
    EXPECT_EQ(cache.RecordsetSetRowCustomID(id, 0, u"0123456789012345678901234567890123456789"), 1);
    // Flags are stored as yes or no, so 5 reads back as 1, and so does the -1 given to the deleted
    // flag below.
    EXPECT_EQ(cache.RecordsetSetRowCustomChangedFlags(id, 0, 5, 0), 1);
    EXPECT_EQ(cache.RecordsetSetRowCustomDeletedFlags(id, 0, -1), 1);
    EXPECT_EQ(cache.RecordsetGetRowCustomID(id, 0, customId), 1);
    EXPECT_EQ(customId, u"012345678901234567890123456789") << "cut to 30 characters";
    EXPECT_EQ(cache.RecordsetGetRowCustomChangedFlags(id, 0, first, second), 1);
    EXPECT_EQ(cache.RecordsetGetRowCustomDeletedFlags(id, 0, deleted), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Current(cache, id), 1);
    // The 25 characters that "short" does not cover must be cleared; if only the new text were
    // written, the rest of the 30-character id would still follow it.
    EXPECT_EQ(cache.RecordsetSetRowCustomID(id, 0, u"short"), 1);
    EXPECT_EQ(cache.RecordsetGetRowCustomID(id, 0, customId), 1);
    EXPECT_EQ(customId, u"short") << "a shorter id leaves nothing of the longer one";

    // The set has rows 0 and 1, so these are the nearest row numbers outside it on either side.
    for (const int64_t row : {int64_t{-1}, int64_t{2}}) {
        EXPECT_EQ(cache.RecordsetSetRowCustomID(id, row, u"x"), 0);
        EXPECT_EQ(cache.RecordsetGetRowCustomID(id, row, customId), 0);
        EXPECT_EQ(cache.RecordsetSetRowCustomChangedFlags(id, row, 1, 1), 0);
        EXPECT_EQ(cache.RecordsetGetRowCustomDeletedFlags(id, row, deleted), 0);
    }
}

TEST_F(juxDbCacheTest, Navigation) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"a", 3}});
    juxString value;
    int64_t bookmark = -7;
    // On a set without rows each move fails, and the failed bookmark call leaves its argument at
    // -7.
    EXPECT_EQ(cache.RecordsetMoveFirst(id), 0);
    EXPECT_EQ(cache.RecordsetMoveLast(id), 0);
    EXPECT_EQ(cache.RecordsetGetBookmark(id, bookmark), 0);
    EXPECT_EQ(bookmark, -7);
    EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"a", value), 0);
    EXPECT_EQ(cache.RecordsetSetFieldValue(id, u"a", u"x", -1), 0);
    EXPECT_EQ(Count(cache, id), 0);

    AddRows(cache, id, u"a", {u"r0"});
    // The two ends differ: RecordsetMoveLast answers 0 when there is nothing to move, while
    // RecordsetMoveFirst answers 1 even on the first row. A caller cannot take 0 from
    // RecordsetMoveLast as a sign of an empty set.
    EXPECT_EQ(cache.RecordsetMoveLast(id), 0) << "the only row is the last row already";
    EXPECT_EQ(cache.RecordsetMoveFirst(id), 1);
    EXPECT_EQ(cache.RecordsetMoveNext(id), 0);
    EXPECT_EQ(cache.RecordsetMovePrev(id), 0);

    AddRows(cache, id, u"a", {u"r1", u"r2"});
    EXPECT_EQ(Current(cache, id), 2) << "an added row becomes current";
    EXPECT_EQ(cache.RecordsetMoveFirst(id), 1);
    EXPECT_EQ(cache.RecordsetMoveLast(id), 1);
    EXPECT_EQ(Current(cache, id), 2);
    EXPECT_EQ(cache.RecordsetMovePrev(id), 1);
    EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"a", value), 1);
    EXPECT_EQ(value, u"r1");
    // With three rows the last valid bookmark is 2. Both refused bookmarks leave the current row
    // at 1, where RecordsetMovePrev had put it.
    EXPECT_EQ(cache.RecordsetSetBookmark(id, 3), 0);
    EXPECT_EQ(cache.RecordsetSetBookmark(id, -1), 0);
    EXPECT_EQ(Current(cache, id), 1);
    EXPECT_EQ(cache.RecordsetSetBookmark(id, 0), 1);
    EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"a", value), 1);
    EXPECT_EQ(value, u"r0");
    EXPECT_EQ(Count(cache, id), 3);
}

TEST_F(juxDbCacheTest, DeletingRows) {
    // How many rows to make, which one to delete, the cells that should remain and the row that
    // should be current then. The last field is not looked at when no rows remain.
    struct Case {
        int64_t rows;
        int64_t deleted;
        Strings left;
        int64_t current;
    };
    // The current row keeps its number when a row follows, so the next row moves into its place:
    // deleting 1 of 4 leaves 1 current, now holding "r2". Only after the last row does the number
    // drop by one.
    const Case cases[] = {
        {1, 0, {}, 0},                    // the only row
        {3, 2, {u"r0", u"r1"}, 1},        // the last row: the new last row becomes current
        {3, 0, {u"r1", u"r2"}, 0},        // the first row: the next one takes its place
        {4, 1, {u"r0", u"r2", u"r3"}, 1}, // a middle row
    };
    for (const Case& c : cases) {
        juxDbCache cache;
        const uint32_t id = OpenSet(cache, {{u"a", 3}});
        for (int64_t row = 0; row < c.rows; ++row) {
            ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
            // Cell and custom id carry the same digit, "r2" with "id2", so a header that parted
            // from its cells during the deletion is noticed.
            ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"a", u"r" + juxString::FromInt64(row), -1), 1);
            ASSERT_EQ(cache.RecordsetSetRowCustomID(id, row, u"id" + juxString::FromInt64(row)), 1);
        }
        ASSERT_EQ(cache.RecordsetSetBookmark(id, c.deleted), 1);
        EXPECT_EQ(cache.RecordsetDeleteCurrentRow(id, -1), 1);
        EXPECT_EQ(Count(cache, id), static_cast<int64_t>(c.left.size()));
        int64_t current = -1;
        if (!c.left.empty()) {
            // Has to come before Column, which moves the current row.
            EXPECT_EQ(cache.RecordsetGetBookmark(id, current), 1);
            EXPECT_EQ(current, c.current) << "deleting row " << c.deleted << " of " << c.rows;
        }
        EXPECT_EQ(Column(cache, id, u"a"), c.left);
        for (size_t row = 0; row < c.left.size(); ++row) {
            juxString customId;
            EXPECT_EQ(cache.RecordsetGetRowCustomID(id, static_cast<int64_t>(row), customId), 1);
            // Mid(1, 1) takes the digit out of the cell: "r2" gives "2", and the row must then
            // carry the custom id "id2".
            EXPECT_EQ(u"id" + c.left[row].Mid(1, 1), customId) << "headers move with their rows";
        }
        if (c.left.empty()) {
            // With no rows there is nothing to delete, so the answer is 0, yet the set stays open
            // and the next row added is row 0.
            EXPECT_EQ(cache.RecordsetDeleteCurrentRow(id, -1), 0);
            AddRows(cache, id, u"a", {u"new"});
            EXPECT_EQ(Current(cache, id), 0);
        }
    }
}

TEST_F(juxDbCacheTest, DeleteAllAndTrimToSize) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"a", 3}});
    AddRows(cache, id, u"a", {u"r0", u"r1", u"r2", u"r3"});
    // A size above the row count is accepted and changes nothing; the set is not filled up to 9
    // rows. A negative size is refused, and that changes nothing either.
    EXPECT_EQ(cache.RecordsetTrimToSize(id, 9), 1);
    EXPECT_EQ(Count(cache, id), 4);
    EXPECT_EQ(Current(cache, id), 3);
    EXPECT_EQ(cache.RecordsetTrimToSize(id, -1), 0);
    EXPECT_EQ(Count(cache, id), 4);
    // Rows 2 and 3 go, and with them the current row 3. It moves to row 0, not to the new last row
    // as it does after a single deletion.
    EXPECT_EQ(cache.RecordsetTrimToSize(id, 2), 1);
    EXPECT_EQ(Count(cache, id), 2);
    EXPECT_EQ(Current(cache, id), 0) << "a current row beyond the new end moves to the first";
    EXPECT_EQ(Column(cache, id, u"a"), (Strings{u"r0", u"r1"}));
    EXPECT_EQ(cache.RecordsetDeleteAll(id, -1), 1);
    EXPECT_EQ(Count(cache, id), 0);
    // Emptying an empty set succeeds, unlike RecordsetDeleteCurrentRow, which answers 0 there.
    EXPECT_EQ(cache.RecordsetDeleteAll(id, -1), 1);
    AddRows(cache, id, u"a", {u"new"});
    EXPECT_EQ(Column(cache, id, u"a"), (Strings{u"new"}));
}

TEST_F(juxDbCacheTest, TextAndNumericSorts) {
    // The cells in the order they are added, the two switches passed to RecordsetSort (1 for yes,
    // 0 for no), and the cells as Column should list them afterwards.
    struct Case {
        Strings cells;
        int ascending;
        int numeric;
        Strings sorted;
    };
    // As text "10" comes before "9" because only the first characters decide; as numbers 2.5 < 9 <
    // 10. The "!" that stands for an empty cell comes before the digits and letters. Without
    // trimming, " z" would come before "y", since a blank is lower than any letter.
    const Case cases[] = {
        {{u"10", u"9", u"", u"abc"}, 1, 0, {u"", u"10", u"9", u"abc"}}, // empty sorts as "!"
        {{u"10", u"9", u"2.5"}, 1, 1, {u"2.5", u"9", u"10"}},
        {{u"10", u"9", u"2.5"}, 0, 1, {u"10", u"9", u"2.5"}},
        {{u"b", u"A", u"a", u"B"}, 1, 0, {u"A", u"a", u"b", u"B"}}, // letter case ignored, ties stay
        {{u" z", u"y"}, 1, 0, {u"y", u"z"}},                        // keys are trimmed
    };
    for (const Case& c : cases) {
        juxDbCache cache;
        const uint32_t id = OpenSet(cache, {{u"key", 4}, {u"tag", 3}});
        for (size_t row = 0; row < c.cells.size(); ++row) {
            ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"key", c.cells[row], -1), 1);
        }
        // The column was declared as "key"; the sort finds it whatever the letter case.
        EXPECT_EQ(cache.RecordsetSort(id, u"KEY", c.ascending, c.numeric), 1);
        EXPECT_EQ(Column(cache, id, u"key"), c.sorted)
            << c.cells.size() << " cells, ascending " << c.ascending;
    }
}

TEST_F(juxDbCacheTest, SortKeepsEqualKeysInOrderAndRemembersTheOrder) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"key", 4}, {u"tag", 3}});
    // Two pairs of equal keys, told apart by their tags. Sorting by key puts the a rows first and
    // keeps each pair in the order it was added, so the tags go from 1 2 3 4 to 2 4 1 3.
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"b", u"1"}, {u"a", u"2"}, {u"b", u"3"}, {u"a", u"4"}};
    for (const auto& [key, tag] : rows) {
        ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"key", key, -1), 1);
        ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"tag", tag, -1), 1);
        // The row just added is the last one, so its number is the count less one.
        ASSERT_EQ(cache.RecordsetSetRowCustomID(id, Count(cache, id) - 1, juxString(u"id") + tag), 1);
    }
    ASSERT_EQ(cache.RecordsetSort(id, u"key", 1, 0), 1);
    EXPECT_EQ(Column(cache, id, u"tag"), (Strings{u"2", u"4", u"1", u"3"}));
    juxString customId;
    EXPECT_EQ(cache.RecordsetGetRowCustomID(id, 0, customId), 1);
    EXPECT_EQ(customId, u"id2") << "headers move with their rows";

    // The same order again is known: nothing moves, not even the current row.
    ASSERT_EQ(cache.RecordsetSetBookmark(id, 2), 1);
    EXPECT_EQ(cache.RecordsetSort(id, u"KEY", 1, 0), 1);
    EXPECT_EQ(Current(cache, id), 2);
    // The other direction sorts and moves to the first row.
    EXPECT_EQ(cache.RecordsetSort(id, u"key", 0, 0), 1);
    EXPECT_EQ(Current(cache, id), 0);
    EXPECT_EQ(Column(cache, id, u"key"), (Strings{u"b", u"b", u"a", u"a"}));

    // Writing into the sort column forgets the order; writing elsewhere does not.
    ASSERT_EQ(cache.RecordsetSort(id, u"key", 1, 0), 1);
    // Row 3 is used for the same purpose: after the write to "tag" the sort must leave it current,
    // which it does only if the remembered order still holds.
    ASSERT_EQ(cache.RecordsetSetBookmark(id, 3), 1);
    ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"tag", u"9", -1), 1);
    EXPECT_EQ(cache.RecordsetSort(id, u"key", 1, 0), 1);
    EXPECT_EQ(Current(cache, id), 3);
    // Row 3 is still current and held "b". With "0" in it the keys are a, a, b, 0, and the order
    // is right only if the write made the sort run again.
    ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"key", u"0", -1), 1);
    EXPECT_EQ(cache.RecordsetSort(id, u"key", 1, 0), 1);
    EXPECT_EQ(Column(cache, id, u"key"), (Strings{u"0", u"a", u"a", u"b"}));
    // An added row forgets it too.
    AddRows(cache, id, u"key", {u"00"});
    EXPECT_EQ(cache.RecordsetSort(id, u"key", 1, 0), 1);
    EXPECT_EQ(Column(cache, id, u"key"), (Strings{u"0", u"00", u"a", u"a", u"b"}));
}

TEST_F(juxDbCacheTest, NumericSortAfterTextSortOfTheSameColumnSortsAgain) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"amount", 5}});
    AddRows(cache, id, u"amount", {u"10", u"9", u"2.5"});
    // As text the order is 10, 2.5, 9. The next call has the same column and direction and differs
    // only in being numeric, so the remembered order has to include that switch; otherwise the
    // rows would stay as they are.
    ASSERT_EQ(cache.RecordsetSort(id, u"amount", 1, 0), 1);
    EXPECT_EQ(Column(cache, id, u"amount"), (Strings{u"10", u"2.5", u"9"}));
    ASSERT_EQ(cache.RecordsetSort(id, u"amount", 1, 1), 1);
    EXPECT_EQ(Column(cache, id, u"amount"), (Strings{u"2.5", u"9", u"10"}));
}

TEST_F(juxDbCacheTest, SortFailures) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"a", 3}});
    // An empty set answers 0 here even though its order could be called right, so callers cannot
    // treat 0 as a missing column alone.
    EXPECT_EQ(cache.RecordsetSort(id, u"a", 1, 0), 0) << "no rows";
    AddRows(cache, id, u"a", {u"b", u"a"});
    EXPECT_EQ(cache.RecordsetSort(id, u"missing", 1, 0), 0);
    EXPECT_EQ(Column(cache, id, u"a"), (Strings{u"b", u"a"}));
}

TEST_F(juxDbCacheTest, FindRow) {
    // The cells, the text sought, the answer, and the row that is current after the search. The
    // search begins with row 0 current.
    struct Case {
        Strings cells;
        const char16_t* sought;
        int result;
        int64_t current;
    };
    // In the first case "Smith" in row 1 begins with "smi", but the search goes on and prefers the
    // equal cell in row 2. Letter case is ignored in both kinds of match. Cells are not trimmed,
    // unlike sort keys, so " Smith" does not match "smith".
    const Case cases[] = {
        {{u"Jones", u"Smith", u"smi"}, u"smi", 1, 2}, // an exact match wins over a prefix
        {{u"Jones", u"Smith"}, u"smi", 1, 1},         // else the first prefix match
        {{u"Jones", u"Smith", u"Smithers"}, u"SMITH", 1, 1},
        {{u"Jones", u"Smith"}, u"xyz", 0, 0}, // nothing found: the current row stays
        {{u"Jones", u" Smith"}, u"smith", 0, 0},
    };
    for (const Case& c : cases) {
        juxDbCache cache;
        const uint32_t id = OpenSet(cache, {{u"name", 8}});
        for (const juxString& cell : c.cells) {
            ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"name", cell, -1), 1);
        }
        // Adding rows left the last one current. Starting from row 0 makes a search that finds
        // nothing, and so stays, differ from one that stops further down.
        ASSERT_EQ(cache.RecordsetMoveFirst(id), 1);
        EXPECT_EQ(cache.RecordsetFindRow(id, u"NAME", c.sought), c.result) << juxString(c.sought).ToUtf8();
        EXPECT_EQ(Current(cache, id), c.current) << juxString(c.sought).ToUtf8();
        EXPECT_EQ(cache.RecordsetFindRow(id, u"missing", c.sought), 0);
    }
}

TEST_F(juxDbCacheTest, SelectionSetsAndClearsMarks) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"a", 1}});
    // The marks of all rows as one text, row 0 first: "1011" means that each row but row 1 is
    // selected.
    auto marks = [&] {
        std::string text;
        for (int64_t row = 0; row < Count(cache, id); ++row) {
            text += cache.RecordsetIsRowSelected(id, row) == 1 ? '1' : '0';
        }
        return text;
    };
    AddRows(cache, id, u"a", {u"a", u"b", u"c", u"d"});
    EXPECT_EQ(cache.RecordsetSelectRowsRange(id, 0, 0, 1), 1);
    EXPECT_EQ(marks(), "1000");
    // A range is cut to the rows that exist, so 2 to 99 marks rows 2 and 3; marks set earlier
    // stay, which leaves row 0 selected.
    EXPECT_EQ(cache.RecordsetSelectRowsRange(id, 2, 99, 1), 1);
    EXPECT_EQ(marks(), "1011") << "a range past the end marks up to the last row";
    EXPECT_EQ(cache.RecordsetSelectRowsRange(id, 3, 1, 0), 1) << "first > last changes nothing";
    EXPECT_EQ(marks(), "1011");
    // Cut at the front to 0 to 2. Those rows lose their marks, and row 3 keeps the one it had.
    EXPECT_EQ(cache.RecordsetSelectRowsRange(id, -5, 2, 0), 1);
    EXPECT_EQ(marks(), "0001") << "select 0 clears the marks";
    EXPECT_EQ(cache.RecordsetSelectRow(id, 1, 1), 1);
    EXPECT_EQ(cache.RecordsetSelectRow(id, 3, 0), 1);
    EXPECT_EQ(marks(), "0100");
    EXPECT_EQ(cache.RecordsetSelectAllRows(id, 1), 1);
    EXPECT_EQ(marks(), "1111");
    EXPECT_EQ(cache.RecordsetSelectAllRows(id, 0), 1);
    EXPECT_EQ(marks(), "0000");
    // A single row number is not cut to fit as a range is: 4 and -1 are refused with 0.
    EXPECT_EQ(cache.RecordsetSelectRow(id, 4, 1), 0);
    EXPECT_EQ(cache.RecordsetSelectRow(id, -1, 1), 0);
    EXPECT_EQ(cache.RecordsetIsRowSelected(id, 4), 0);

    // A recordset that was never opened has no rows, so marking all of them or a range succeeds
    // without doing anything, while naming one row fails.
    uint32_t closed = 0;
    ASSERT_EQ(cache.CreateRecordset(closed), 1);
    EXPECT_EQ(cache.RecordsetSelectAllRows(closed, 1), 1);
    EXPECT_EQ(cache.RecordsetSelectRowsRange(closed, 0, 5, 1), 1);
    EXPECT_EQ(cache.RecordsetSelectRow(closed, 0, 1), 0);
}

TEST_F(juxDbCacheTest, UnknownIdsAndClosedRecordsets) {
    juxDbCache cache;
    const uint32_t open = OpenSet(cache, {{u"a", 2}});
    AddRows(cache, open, u"a", {u"x"});
    uint32_t closed = 0;
    ASSERT_EQ(cache.CreateRecordset(closed), 1);
    ASSERT_EQ(cache.RecordsetAddColumn(closed, u"a", 2), 1);
    // Ids are handed out in rising order and only two have been taken here, so this one belongs to
    // no recordset.
    const uint32_t unknown = open + 1000;

    EXPECT_EQ(cache.RecordsetClose(unknown), 1);
    // An id that is not known and a recordset that is not open yet get the same answers from these
    // calls. The loop checks the two numbers for being untouched; the text and the dictionary are
    // checked further down, for the unknown id alone.
    for (const uint32_t id : {unknown, closed}) {
        juxString text = u"kept";
        int64_t number = 42;
        int first = 7;
        juxDictionary all;
        all.Set(u"k", u"v");
        EXPECT_EQ(cache.RecordsetIsConnected(id), 0);
        EXPECT_EQ(cache.RecordsetGetRowCount(id, number), 0);
        EXPECT_EQ(cache.RecordsetAddRow(id, -1), 0);
        EXPECT_EQ(cache.RecordsetSetFieldValue(id, u"a", u"x", -1), 0);
        EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"a", text), 0);
        EXPECT_EQ(cache.RecordsetGetFieldAll(id, all), 0);
        EXPECT_EQ(cache.RecordsetDeleteCurrentRow(id, -1), 0);
        EXPECT_EQ(cache.RecordsetDeleteAll(id, -1), 0);
        EXPECT_EQ(cache.RecordsetTrimToSize(id, 0), 0);
        EXPECT_EQ(cache.RecordsetSetRowCustomID(id, 0, u"x"), 0);
        EXPECT_EQ(cache.RecordsetGetRowCustomDeletedFlags(id, 0, first), 0);
        EXPECT_EQ(cache.RecordsetMoveFirst(id), 0);
        EXPECT_EQ(cache.RecordsetMoveNext(id), 0);
        EXPECT_EQ(cache.RecordsetMovePrev(id), 0);
        EXPECT_EQ(cache.RecordsetMoveLast(id), 0);
        EXPECT_EQ(cache.RecordsetGetBookmark(id, number), 0);
        EXPECT_EQ(cache.RecordsetSetBookmark(id, 0), 0);
        EXPECT_EQ(cache.RecordsetFindRow(id, u"a", u"x"), 0);
        EXPECT_EQ(cache.RecordsetSort(id, u"a", 1, 0), 0);
        EXPECT_EQ(cache.RecordsetIsRowSelected(id, 0), 0);
        EXPECT_EQ(number, 42);
        EXPECT_EQ(first, 7);
    }
    juxString text = u"kept";
    juxDictionary all;
    all.Set(u"k", u"v");
    EXPECT_EQ(cache.RecordsetGetFieldValue(unknown, u"a", text), 0);
    EXPECT_EQ(cache.RecordsetGetFieldAll(unknown, all), 0);
    EXPECT_EQ(text, u"kept") << "an unknown id touches nothing";
    EXPECT_EQ(all.Get(u"k"), u"v");
    EXPECT_EQ(cache.RecordsetAddColumn(unknown, u"a", 1), 0);
    EXPECT_EQ(cache.RecordsetOpen(unknown, u""), 0);
    EXPECT_EQ(cache.RecordsetSetMaxRows(unknown, 5), 0);
    EXPECT_EQ(cache.RecordsetSelectAllRows(unknown, 1), 0);
    EXPECT_EQ(cache.RecordsetSelectRowsRange(unknown, 0, 1, 1), 0);
    // Unlike the row calls, setting the row limit works before the open.
    EXPECT_EQ(cache.RecordsetSetMaxRows(closed, 5), 1);

    // Closing removes the recordset itself and not just its file, so the id cannot be opened
    // again.
    EXPECT_EQ(cache.RecordsetClose(open), 1);
    EXPECT_EQ(cache.RecordsetMoveFirst(open), 0) << "a closed id is unknown";
    EXPECT_EQ(cache.RecordsetOpen(open, u""), 0);
}

TEST_F(juxDbCacheTest, ConstantAnswersTouchNoArgument) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"a", 2}});
    // These start with values the calls would not produce, so the checks after the block show that
    // the answers 0 came without writing to an argument.
    int count = 77;
    int64_t rows = 77;
    juxString text = u"kept";
    juxString type = u"kept";
    std::vector<juxString> list{u"kept"};
    TableStructure structure{};
    LocationRecord location;
    EXPECT_EQ(cache.IsConnected(), 1);
    EXPECT_EQ(cache.CreateDatabase(u"", u"", u"", -1, u"", u""), 1);
    EXPECT_EQ(cache.BeginTransaction(0), 1);
    EXPECT_EQ(cache.CommitTransaction(0), 1);
    EXPECT_EQ(cache.RollbackTransaction(0), 1);
    EXPECT_EQ(cache.SetLocationInfo(location), 1);
    EXPECT_EQ(cache.GetLocationInfo(location), 1);
    // The answer is 1 although no row has been added or changed yet, so it says nothing about
    // pending changes.
    EXPECT_EQ(cache.RecordsetIsModified(id), 1);
    EXPECT_EQ(cache.RecordsetCanBookmark(id), 1);
    // The flag passed in is handed back as the answer; the 5 is not a status.
    EXPECT_EQ(cache.SetOptionFlag(5), 5);
    EXPECT_EQ(cache.CreateTable(u"t"), 0);
    EXPECT_EQ(cache.AddColumn(u"t", u"c", 4, 100, 10, 0, 0, 0, 0, 0, u""), 0);
    EXPECT_EQ(cache.RecordsetAddFilterColumn(id, u"a", u"=", u"x", 1, 0, 0), 0);
    EXPECT_EQ(cache.RecordsetUpdate(id, -1), 0);
    EXPECT_EQ(cache.RecordsetGetFieldCount(id, count), 0);
    EXPECT_EQ(cache.RecordsetGetFieldInfo(id, 0, text, type, count), 0);
    EXPECT_EQ(cache.RecordsetGetSelectedRowCount(id, rows), 0);
    EXPECT_EQ(cache.RecordsetLockAll(id), 0);
    EXPECT_EQ(cache.getTablesList(list), 0);
    EXPECT_EQ(cache.GetTableInfo(structure, u"t"), 0);
    EXPECT_EQ(count, 77);
    EXPECT_EQ(rows, 77);
    EXPECT_EQ(text, u"kept");
    EXPECT_EQ(type, u"kept");
    EXPECT_EQ(list.size(), 1u);

    // The text set is not kept, but the getter does write to its argument: "kept" is replaced by
    // an empty text.
    cache.SetLastErrorText(u"Something: failed");
    cache.GetLastErrorText(text);
    EXPECT_TRUE(text.IsEmpty()) << "the cache keeps no error text";

    // What the constant answers mean: the cache has no transactions, so a rollback keeps the rows written
    // after the begin, and a commit adds nothing to them.
    ASSERT_EQ(cache.BeginTransaction(0), 1);
    AddRows(cache, id, u"a", {u"x1", u"x2"});
    ASSERT_EQ(cache.RollbackTransaction(0), 1);
    EXPECT_EQ(Column(cache, id, u"a"), (std::vector<juxString>{u"x1", u"x2"}));
    ASSERT_EQ(cache.CommitTransaction(0), 1);
    EXPECT_EQ(Count(cache, id), 2);
}

TEST_F(juxDbCacheTest, EveryRecordsetHasAFileOfItsOwnWhileOpen) {
    {
        // Both caches live in this inner block so that their destructors have run before the
        // folder is looked at again below.
        juxDbCache first;
        juxDbCache second;
        uint32_t unopened = 0;
        ASSERT_EQ(first.CreateRecordset(unopened), 1);
        EXPECT_TRUE(CacheFiles().empty()) << "a recordset has a file only once it is open";
        const uint32_t a = OpenSet(first, {{u"v", 4}});
        const uint32_t b = OpenSet(first, {{u"v", 4}});
        // The second cache works in the same folder as the first, so file names must differ
        // between caches and not just within one.
        const uint32_t c = OpenSet(second, {{u"v", 4}});
        EXPECT_EQ(b, a + 1) << "ids come from the one process-wide counter";
        EXPECT_EQ(CacheFiles().size(), 3u);
        AddRows(first, a, u"v", {u"a"});
        AddRows(first, b, u"v", {u"b"});
        AddRows(second, c, u"v", {u"c"});
        EXPECT_EQ(Column(first, a, u"v"), (Strings{u"a"}));
        EXPECT_EQ(Column(first, b, u"v"), (Strings{u"b"}));
        EXPECT_EQ(Column(second, c, u"v"), (Strings{u"c"}));

        EXPECT_EQ(first.RecordsetClose(b), 1);
        EXPECT_EQ(CacheFiles().size(), 2u);
        // Closing the database closes the recordsets of this cache alone: c becomes unknown and
        // its file goes, while the file of a in the first cache remains.
        EXPECT_EQ(second.CloseDatabase(), 1);
        EXPECT_EQ(CacheFiles().size(), 1u);
        EXPECT_EQ(second.RecordsetMoveFirst(c), 0);
    }
    EXPECT_TRUE(CacheFiles().empty()) << "destroying the cache deletes its files";
}

// A file that already has the name the next recordset would take is someone else's.
TEST_F(juxDbCacheTest, AnExistingFileOfTheSameNameIsNeverTouched) {
    juxDbCache cache;
    // CreateRecordset takes the id one above the value returned here, which the check below
    // confirms. The cast to a signed number matches the form used in file names.
    const int32_t next = static_cast<int32_t>(static_cast<uint32_t>(juxDbCache::NextRecordsetId() + 1));
    const std::string foreign = Folder() + "drec" + std::to_string(next) + ".jrs";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the recordset is created.
    std::ofstream(foreign, std::ios::binary) << "foreign";
    uint32_t id = 0;
    ASSERT_EQ(cache.CreateRecordset(id), 1);
    ASSERT_EQ(static_cast<int32_t>(id), next);
    ASSERT_EQ(cache.RecordsetAddColumn(id, u"v", 4), 1);
    ASSERT_EQ(cache.RecordsetOpen(id, u""), 1);
    AddRows(cache, id, u"v", {u"mine"});
    EXPECT_EQ(Column(cache, id, u"v"), (Strings{u"mine"}));
    // The foreign file and the cache's own. The open succeeds under another name instead of
    // failing or reusing the file.
    EXPECT_EQ(CacheFiles().size(), 2u);
    EXPECT_EQ(juxTestFolder::ReadAll(foreign), "foreign");
    EXPECT_EQ(cache.CloseDatabase(), 1);
    EXPECT_EQ(juxTestFolder::ReadAll(foreign), "foreign");
    // What is left is the foreign file: the close deletes the file the cache made, not whatever
    // bears the name built from the id.
    EXPECT_EQ(CacheFiles().size(), 1u);
}

// A forked child shares the private folder and continues the same recordset counter, so both processes
// take the same id; each still writes a file of its own, and neither deletes the other's.
TEST_F(juxDbCacheTest, TwoProcessesNeverShareAFile) {
    juxDbCache parent;
    // The pipe "ready" carries the child's id to the parent once its file exists; "done" lets the
    // child go on after the parent has written. Together they make sure that both files exist at
    // the same time.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // A failed gtest check in the child would be recorded in its own copy of memory and never
        // reach the parent, so the child reports through its exit code.
        int code = 0;
        {
            // Lives in an inner block because _exit runs no destructors: the block's end destroys
            // this cache and so deletes its file. The same _exit keeps the child from tearing down
            // the parent's cache and test folder.
            juxDbCache cache;
            uint32_t id = 0;
            if (cache.CreateRecordset(id) != 1 || cache.RecordsetAddColumn(id, u"v", 8) != 1 ||
                cache.RecordsetOpen(id, u"") != 1 || cache.RecordsetAddRow(id, -1) != 1 ||
                cache.RecordsetSetFieldValue(id, u"v", u"child", -1) != 1) {
                // The id is still sent after a failure, so the parent, which waits for it, can go
                // on and report the code.
                code = 10;
            }
            (void)!::write(ready[1], &id, sizeof id);
            // The read into this byte blocks until the parent has filled its recordset. Only then
            // does the child read its own value again.
            char wait = 0;
            (void)!::read(done[0], &wait, 1);
            juxString value;
            // Were the file shared, the parent's row would have replaced "child" by now, and code
            // 11 would tell.
            if (code == 0 && (cache.RecordsetGetFieldValue(id, u"v", value) != 1 || value != u"child")) {
                code = 11;
            }
        }
        ::_exit(code);
    }
    ASSERT_GT(child, 0);
    uint32_t childId = 0;
    // Blocks until the child has opened its recordset, so it is the parent that finds the name
    // already taken.
    ASSERT_EQ(::read(ready[0], &childId, sizeof childId), static_cast<ssize_t>(sizeof childId));

    uint32_t id = 0;
    ASSERT_EQ(parent.CreateRecordset(id), 1);
    EXPECT_EQ(id, childId) << "both processes continue the same counter";
    ASSERT_EQ(parent.RecordsetAddColumn(id, u"v", 8), 1);
    ASSERT_EQ(parent.RecordsetOpen(id, u""), 1);
    AddRows(parent, id, u"v", {u"parent"});
    EXPECT_EQ(CacheFiles().size(), 2u);

    (void)!::write(done[1], "x", 1);
    int status = 0;
    // The child destroys its cache before it exits, so once this returns its file is gone and the
    // count below is settled.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: the child could not fill its recordset; 11: it read another value";
    for (const int fd : {ready[0], ready[1], done[0], done[1]}) {
        ::close(fd);
    }
    EXPECT_EQ(CacheFiles().size(), 1u) << "the child deleted its own file only";
    EXPECT_EQ(Column(parent, id, u"v"), (Strings{u"parent"}));
}

// The file is the cache's own, but it is still read as untrusted: rows lost from it fail cleanly.
TEST_F(juxDbCacheTest, RowsCutOffTheFileFailCleanly) {
    juxDbCache cache;
    const uint32_t id = OpenSet(cache, {{u"v", 4}});
    AddRows(cache, id, u"v", {u"b", u"a", u"c"});
    const std::string path = Folder() + CacheFiles()[0];
    // Keeps the width and two whole rows of 80 + 8 bytes, then 10 bytes of the third header: 4 +
    // 176 + 10 = 190. Row 2 is cut inside its header and is the current row, as the last one
    // added.
    std::filesystem::resize_file(path, 4 + 2 * (80 + 8) + 10);

    juxString value = u"stale";
    juxDictionary all;
    // Unlike a call with an unknown id, a failed read on an open recordset empties the argument,
    // so "stale" does not survive.
    EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"v", value), 0);
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(cache.RecordsetGetFieldAll(id, all), 0);
    EXPECT_EQ(cache.RecordsetIsRowSelected(id, 2), 0);
    // The sort needs each key, and the one of row 2 cannot be read. It has to give up before it
    // moves a row, which the two reads below confirm.
    EXPECT_EQ(cache.RecordsetSort(id, u"v", 1, 0), 0) << "a row without a key stops the sort";
    ASSERT_EQ(cache.RecordsetSetBookmark(id, 0), 1);
    EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"v", value), 1);
    EXPECT_EQ(value, u"b") << "the rows kept their order";
    ASSERT_EQ(cache.RecordsetSetBookmark(id, 1), 1);
    EXPECT_EQ(cache.RecordsetGetFieldValue(id, u"v", value), 1);
    EXPECT_EQ(value, u"a");
}

// Every write of the operations that write, failed in turn: a 0 leaves the rows as they were or as the
// operation makes them, a 1 only the latter, and the recordset goes on working either way.
TEST_F(juxDbCacheTest, EveryWriteFailedInTurnLeavesTheOldOrTheNewRows) {
    // The operation's name for the trace, the call to make, the rows it should leave, and whether
    // it is also tried with a write that is cut short.
    struct Case {
        const char* what;
        std::function<int(juxDbCache&, uint32_t)> run;
        Strings expected;
        bool cut;
    };
    const std::vector<Case> cases = {
        {"add",
         [](juxDbCache& c, uint32_t id) { return c.RecordsetAddRow(id, -1); },
         {u"b", u"a", u"c", u""},
         true},
        {"set",
         [](juxDbCache& c, uint32_t id) {
             // Column has moved the current row by the time the operation runs, so the row to
             // change is chosen here.
             c.RecordsetSetBookmark(id, 1);
             return c.RecordsetSetFieldValue(id, u"v", u"zz", -1);
         },
         {u"b", u"zz", u"c"},
         false},
        {"delete",
         [](juxDbCache& c, uint32_t id) {
             // Deleting the first row means the two behind it have to move up, so a failure
             // partway could lose or repeat one of them.
             c.RecordsetSetBookmark(id, 0);
             return c.RecordsetDeleteCurrentRow(id, -1);
         },
         {u"a", u"c"},
         false},
        {"sort",
         [](juxDbCache& c, uint32_t id) { return c.RecordsetSort(id, u"v", 1, 0); },
         {u"a", u"b", u"c"},
         false},
    };
    for (const Case& c : cases) {
        // 0 fails the write for lack of space, 1 with an input/output error, and 2 cuts it short.
        // The last kind is run only for cases that ask for it, here "add".
        for (const int kind : {0, 1, 2}) {
            if (kind == 2 && !c.cut) {
                continue;
            }
            bool struck = true;
            // Fails the first write, then the second, and so on until a round ends with no fault
            // struck. An operation with three writes takes four rounds, the last of them
            // undisturbed, so the number of writes need not be known here.
            for (int n = 1; struck; ++n) {
                // Ends the test if faults keep striking, which would otherwise loop without end.
                ASSERT_LT(n, 100);
                SCOPED_TRACE(std::string(c.what) + ", fault " + std::to_string(kind) + " at write " +
                             std::to_string(n));
                // Each round starts with a new cache and the same three rows, so no round inherits
                // what an earlier failure left behind.
                juxDbCache cache;
                const uint32_t id = OpenSet(cache, {{u"v", 4}});
                AddRows(cache, id, u"v", {u"b", u"a", u"c"});
                const Strings before = Column(cache, id, u"v");
                int answer = 0;
                {
                    // Lives for the one operation only; the rows above are written before it
                    // exists, and the checks below run after it is gone.
                    juxFileFaults faults;
                    if (kind == 2) {
                        faults.CutWrite(n);
                    } else {
                        faults.FailWrite(n, kind == 0 ? ENOSPC : EIO);
                    }
                    answer = c.run(cache, id);
                    // Has to be asked inside the block, while the fault object still exists.
                    struck = faults.Struck();
                }
                const Strings after = Column(cache, id, u"v");
                EXPECT_TRUE(after == before || after == c.expected) << "neither the old nor the new rows";
                // The answer 0 allows either set of rows, since an operation can fail after its
                // rows are already in place. The answer 1 is a promise that the new rows are
                // there.
                if (answer == 1) {
                    EXPECT_EQ(after, c.expected);
                }
                // A row added and read back after the fault shows that the recordset is still
                // usable and that the new row lands at the end, whichever rows the failed
                // operation left.
                ASSERT_EQ(cache.RecordsetAddRow(id, -1), 1);
                ASSERT_EQ(cache.RecordsetSetFieldValue(id, u"v", u"new", -1), 1);
                EXPECT_EQ(Column(cache, id, u"v").back(), u"new");
            }
        }
    }
}

} // namespace
