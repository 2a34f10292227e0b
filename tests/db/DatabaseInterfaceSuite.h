// One behavioural suite of the database interface, run against every back-end that stores tables: the
// same calls in the same order, with the same expected results wherever the back-ends agree, and the
// known differences between them written down per back-end (DatabaseBackendExpectations) and asserted
// as differences. A back-end joins with one line in its own test file:
//
//   INSTANTIATE_TEST_SUITE_P(Name, DatabaseInterfaceSuite, ::testing::Values(MyBackend()), BackendName);
//
// where MyBackend() gives a DatabaseBackend: a name, the expectations and a factory that opens a fresh,
// empty database of that back-end (or gives the reason to skip). Include this header from one test
// file per test executable only.
#pragma once

#include "db/juxDatabase.h"
#include "db/juxRowFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Where the back-ends differ by design. std::nullopt: not asserted for that back-end.
struct DatabaseBackendExpectations {
    // The columns CreateTable makes.
    int standardColumns = 6;
    // CreateTable of a table that exists: result and last error text ("CreateTable: ..." or bare).
    int createExistingResult = 1;
    const char16_t* createExistingText = u"Table already exists!";
    int createIndexResult = 1;
    // Stored widths of AddColumn: text size 20, text size 61, integer (type 3); its numeric flag.
    int widthOfText20 = 60;
    int widthOfText61 = 61;
    int widthOfInteger = 30;
    int integerNumericFlag = 0;
    // A filter added after the open: taken (and unused) or refused.
    int filterAfterOpenResult = 1;
    // RecordsetIsModified of an open recordset without changes.
    int modifiedWithoutChanges = 1;
    // The type word of RecordsetGetFieldInfo for a plain column.
    const char16_t* fieldTypeWord = u"0";
    // The moves between selected rows work (1) or always answer 0.
    int selectedRowMovesWork = 0;
    // Select-all when some rows were selected already.
    std::optional<int> selectAllOverSelectedResult = 0;
    // FindRow takes the first row that starts with the value when none equals it.
    std::optional<bool> findTakesPrefix = true;
    // The text of a total that comes to a whole number (SUM of "4" and "6").
    std::optional<const char16_t*> wholeTotalText;
    // Characters beyond the Basic Multilingual Plane reach the store and come back (a transport
    // through UCS-2 cannot carry them, a column of three-byte UTF-8 cannot hold them).
    bool storesSupplementaryCharacters = true;
    // A case-blind filter folds letters outside ASCII as juxString does (a store whose UPPER() is not
    // ours folds ASCII only).
    bool foldsBeyondAscii = true;
    // A backslash in a value reaches the store as itself (SQL Server's literals, spoken to a MariaDB
    // server standing in for it, lose it).
    bool keepsBackslashes = true;
};

// A fresh, empty, connected database of one back-end; Close drops whatever it made.
class DatabaseBackendSession {
  public:
    virtual ~DatabaseBackendSession() = default;
    // Null with the reason when the back-end is not there.
    virtual juxDatabase* Open(std::string& reason) = 0;
    virtual void Close() = 0;
    // The back-end is required here (CI): a missing one fails instead of skipping.
    virtual bool Required() const { return false; }
};

struct DatabaseBackend {
    std::string name;
    DatabaseBackendExpectations expect;
    std::function<std::unique_ptr<DatabaseBackendSession>()> makeSession;
};

inline void PrintTo(const DatabaseBackend& backend, std::ostream* os) {
    *os << backend.name;
}

inline std::string BackendName(const ::testing::TestParamInfo<DatabaseBackend>& info) {
    return info.param.name;
}

// The record-file engine's differences as its design states them, for its instantiation.
inline DatabaseBackendExpectations RecordFileExpectations() {
    DatabaseBackendExpectations expect;
    expect.standardColumns = 4;
    expect.createExistingResult = 0;
    // The engine keeps the reason without the operation's name here.
    expect.createExistingText = u"Table already exists.";
    expect.createIndexResult = 0;
    expect.widthOfText20 = 60;
    expect.widthOfText61 = 183;
    expect.widthOfInteger = 15;
    expect.integerNumericFlag = 1;
    expect.filterAfterOpenResult = 0;
    expect.modifiedWithoutChanges = 0;
    expect.fieldTypeWord = u"JUX_CHAR";
    expect.selectedRowMovesWork = 1;
    expect.selectAllOverSelectedResult = 1;
    expect.findTakesPrefix = true;
    // Totals are written with two decimals.
    expect.wholeTotalText = u"10.00";
    return expect;
}

class DatabaseInterfaceSuite : public ::testing::TestWithParam<DatabaseBackend> {
  protected:
    void SetUp() override {
        m_session = GetParam().makeSession();
        std::string reason;
        m_db = m_session->Open(reason);
        if (m_db == nullptr) {
            if (m_session->Required()) {
                FAIL() << reason;
            }
            GTEST_SKIP() << reason;
        }
    }
    void TearDown() override {
        if (m_session) {
            m_session->Close();
        }
    }

    const DatabaseBackendExpectations& Expect() const { return GetParam().expect; }
    juxString LastError() {
        juxString text;
        m_db->GetLastErrorText(text);
        return text;
    }
    juxString Value(uint32_t id, const juxString& column) {
        juxString value;
        m_db->RecordsetGetFieldValue(id, column, value);
        return value;
    }
    std::vector<juxString> Column(uint32_t id, const juxString& column) {
        std::vector<juxString> values;
        for (int ok = m_db->RecordsetMoveFirst(id); ok == 1; ok = m_db->RecordsetMoveNext(id)) {
            values.push_back(Value(id, column));
        }
        return values;
    }
    int64_t RowCount(uint32_t id) {
        int64_t count = -1;
        m_db->RecordsetGetRowCount(id, count);
        return count;
    }
    // The table "suite_items" with text "name" (size 20), integer "qty" and text "kind" (size 5).
    void MakeItems() {
        ASSERT_EQ(m_db->CreateTable(u"suite_items"), 1) << LastError().ToUtf8();
        ASSERT_EQ(m_db->AddColumn(u"suite_items", u"name", 4, 100, 20, 0, 0, 0, 0, 0, u""), 1);
        ASSERT_EQ(m_db->AddColumn(u"suite_items", u"qty", 3, 100, 0, 0, 0, 0, 0, 0, u""), 1);
        ASSERT_EQ(m_db->AddColumn(u"suite_items", u"kind", 4, 100, 5, 0, 0, 0, 0, 0, u""), 1);
    }
    // Adds the rows through one recordset and writes them back.
    void AddItems(std::initializer_list<std::array<const char16_t*, 3>> rows) {
        uint32_t id = Open(u"suite_items");
        for (const auto& row : rows) {
            ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"name", row[0], -1), 1);
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"qty", row[1], -1), 1);
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"kind", row[2], -1), 1);
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1) << LastError().ToUtf8();
        m_db->RecordsetClose(id);
    }
    uint32_t Open(const juxString& table, const std::vector<std::array<const char16_t*, 3>>& filters = {}) {
        uint32_t id = 0;
        EXPECT_EQ(m_db->CreateRecordset(id), 1);
        for (const auto& filter : filters) {
            m_db->RecordsetAddFilterColumn(id, filter[0], filter[1], filter[2], 1, 0, 0);
        }
        EXPECT_EQ(m_db->RecordsetOpen(id, table), 1) << LastError().ToUtf8();
        return id;
    }

    std::unique_ptr<DatabaseBackendSession> m_session;
    juxDatabase* m_db = nullptr;
};

TEST_P(DatabaseInterfaceSuite, SchemaAndCatalogue) {
    MakeItems();
    TableStructure structure;
    ASSERT_EQ(m_db->GetTableInfo(structure, u"suite_items"), 1);
    ASSERT_EQ(structure.ColumnCount, Expect().standardColumns + 3);
    const int first = Expect().standardColumns;
    EXPECT_EQ(GetStructureName(structure.ColumnNames[first]), u"name");
    EXPECT_EQ(structure.ColumnSizes[first], Expect().widthOfText20);
    EXPECT_EQ(structure.ColumnSizes[first + 1], Expect().widthOfInteger);
    EXPECT_EQ(structure.NumericFlags[first + 1], Expect().integerNumericFlag);
    int size = 0;
    int offset = 0;
    ASSERT_EQ(m_db->GetColumnOffset(structure, u"QTY", size, offset), 1);
    EXPECT_EQ(size, Expect().widthOfInteger);
    int before = 0;
    for (int i = 0; i < first + 1; ++i) {
        before += structure.ColumnSizes[static_cast<size_t>(i)];
    }
    EXPECT_EQ(offset, before);
    ASSERT_EQ(m_db->AddColumn(u"suite_items", u"note", 4, 100, 61, 0, 0, 0, 0, 0, u""), 1);
    ASSERT_EQ(m_db->GetTableInfo(structure, u"suite_items"), 1);
    EXPECT_EQ(structure.ColumnSizes[first + 3], Expect().widthOfText61);

    // Agreed: an existing column is refused, an unknown table has no structure.
    EXPECT_EQ(m_db->AddColumn(u"suite_items", u"NAME", 4, 100, 20, 0, 0, 0, 0, 0, u""), 0);
    EXPECT_EQ(m_db->GetTableInfo(structure, u"no_such_table"), 0);
    // Differences: an existing table, indexes.
    EXPECT_EQ(m_db->CreateTable(u"suite_items"), Expect().createExistingResult);
    EXPECT_EQ(LastError(), Expect().createExistingText);
    EXPECT_EQ(m_db->CreateIndex(u"suite_items", u"name", 0), Expect().createIndexResult);

    std::vector<juxString> tables;
    ASSERT_EQ(m_db->getTablesList(tables), 1);
    EXPECT_NE(std::find(tables.begin(), tables.end(), juxString(u"suite_items")), tables.end());
    std::vector<juxString> columns;
    m_db->getTableColumnsList(u"suite_items", columns);
    ASSERT_EQ(columns.size(), static_cast<size_t>(Expect().standardColumns + 4));
    EXPECT_EQ(columns[static_cast<size_t>(first)], u"name");
}

TEST_P(DatabaseInterfaceSuite, RowsGoInAndComeBackThroughFilters) {
    MakeItems();
    AddItems({{{u"Jones", u"9", u"a"}}, {{u"Smithers", u"100", u"b"}}, {{u"Smith", u"10", u"a"}}});
    uint32_t all = Open(u"suite_items");
    EXPECT_EQ(RowCount(all), 3);
    EXPECT_EQ(Column(all, u"name"), (std::vector<juxString>{u"Jones", u"Smithers", u"Smith"}));
    ASSERT_EQ(m_db->RecordsetMoveFirst(all), 1);
    EXPECT_EQ(Value(all, u"CreatedDate").GetLength(), 8);
    EXPECT_EQ(Value(all, u"updatedatetime").GetLength(), 17);
    int count = 0;
    ASSERT_EQ(m_db->RecordsetGetFieldCount(all, count), 1);
    EXPECT_EQ(count, Expect().standardColumns + 3);
    juxString name;
    juxString type;
    int size = 0;
    ASSERT_EQ(m_db->RecordsetGetFieldInfo(all, Expect().standardColumns, name, type, size), 1);
    EXPECT_EQ(name, u"name");
    EXPECT_EQ(type, Expect().fieldTypeWord);
    EXPECT_EQ(size, Expect().widthOfText20);
    EXPECT_EQ(m_db->RecordsetGetFieldName(all, count, name), 0);
    EXPECT_EQ(m_db->RecordsetIsModified(all), Expect().modifiedWithoutChanges);
    EXPECT_EQ(m_db->RecordsetAddFilterColumn(all, u"kind", u"=", u"a", 1, 0, 0),
              Expect().filterAfterOpenResult);
    EXPECT_EQ(m_db->RecordsetIsConnected(all), 1);
    m_db->RecordsetClose(all);
    EXPECT_EQ(m_db->RecordsetIsConnected(all), 0);
    EXPECT_EQ(m_db->RecordsetMoveFirst(all), 0) << "a closed id is unknown";

    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        int64_t rows;
    } cases[] = {
        {u"kind", u"=", u"A", 2},          {u"kind", u"<>", u"a", 1},
        {u"name", u"contains", u"MIT", 2}, {u"name", u"startsWith", u"sm", 2},
        {u"name", u"endsWith", u"ERS", 1}, {u"name", u"%", u"jo", 1},
        {u"name", u">", u"Smith", 1},      {u"name", u"<=", u"Smith", 2},
    };
    for (const Case& c : cases) {
        const uint32_t id = Open(u"suite_items", {{c.column, c.op, c.value}});
        EXPECT_EQ(RowCount(id), c.rows) << juxString(c.column).ToUtf8() << " " << juxString(c.op).ToUtf8();
        m_db->RecordsetClose(id);
    }
    // Every filter must hold; a repeated filter counts once; a row limit cuts the rows.
    uint32_t id =
        Open(u"suite_items", {{u"kind", u"=", u"a"}, {u"KIND", u"=", u"A"}, {u"name", u"startsWith", u"s"}});
    EXPECT_EQ(Column(id, u"name"), (std::vector<juxString>{u"Smith"}));
    m_db->RecordsetClose(id);
    ASSERT_EQ(m_db->CreateRecordset(id), 1);
    m_db->RecordsetSetMaxRows(id, 2);
    ASSERT_EQ(m_db->RecordsetOpen(id, u"suite_items"), 1);
    EXPECT_EQ(RowCount(id), 2);
    EXPECT_EQ(m_db->RecordsetOpen(id, u"suite_items"), 0) << "open already";
    m_db->RecordsetClose(id);
    ASSERT_EQ(m_db->CreateRecordset(id), 1);
    EXPECT_EQ(m_db->RecordsetOpen(id, u"no_such_table"), 0);
    m_db->RecordsetClose(id);
}

// A value is cut to its column's width in UTF-16 units, but never between the two halves of a
// character: the cut then stops one unit earlier.
TEST_P(DatabaseInterfaceSuite, CutsKeepCharactersWhole) {
    if (!Expect().storesSupplementaryCharacters) {
        GTEST_SKIP() << "the store takes no character beyond the Basic Multilingual Plane";
    }
    ASSERT_EQ(m_db->CreateTable(u"suite_cuts"), 1) << LastError().ToUtf8();
    ASSERT_EQ(m_db->AddColumn(u"suite_cuts", u"short", 4, 100, 2, 0, 0, 0, 0, 0, u""), 1);
    uint32_t id = Open(u"suite_cuts");
    juxString name;
    juxString type;
    int width = 0;
    ASSERT_EQ(m_db->RecordsetGetFieldInfo(id, Expect().standardColumns, name, type, width), 1);
    ASSERT_EQ(name, u"short");
    ASSERT_EQ(width, 6) << "the cases are written for six units";
    const std::u16string emoji = u"\U0001F600";
    const struct {
        std::u16string given, stored;
    } cases[] = {
        {u"abcde" + emoji, u"abcde"},       // the pair would be split: one unit earlier
        {u"abcd" + emoji, u"abcd" + emoji}, // the pair fits whole
        {u"abcdefgh", u"abcdef"},           // plain text: cut at the width
        {emoji + emoji + emoji + u"x", emoji + emoji + emoji},
        {u"a" + emoji + emoji + emoji, u"a" + emoji + emoji},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"short", juxString(c.given), -1), 1);
    }
    ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1) << LastError().ToUtf8();
    m_db->RecordsetClose(id);
    id = Open(u"suite_cuts");
    std::vector<juxString> expected;
    for (const auto& c : cases) {
        expected.push_back(juxString(c.stored));
    }
    EXPECT_EQ(Column(id, u"short"), expected);
    m_db->RecordsetClose(id);
}

// A case-blind filter matches letters outside ASCII in any case, on every back-end alike.
TEST_P(DatabaseInterfaceSuite, CaseBlindFiltersFoldBeyondAscii) {
    if (!Expect().foldsBeyondAscii) {
        GTEST_SKIP() << "the store's own UPPER() folds ASCII only";
    }
    MakeItems();
    AddItems({{{u"Jos\u00e9", u"1", u"a"}},
              {{u"JOS\u00c9", u"2", u"a"}},
              {{u"jos\u00e9", u"3", u"a"}},
              {{u"Stra\u00dfe", u"4", u"a"}},
              {{u"Smith", u"5", u"a"}},
              {{u"SMITH", u"6", u"a"}}});
    const struct {
        const char16_t* op;
        const char16_t* value;
        std::vector<juxString> qty;
    } cases[] = {
        {u"=", u"Jos\u00e9", {u"1", u"2", u"3"}},
        {u"=", u"jOS\u00c9", {u"1", u"2", u"3"}},
        {u"startsWith", u"jos\u00c9", {u"1", u"2", u"3"}},
        {u"=", u"Stra\u00dfe", {u"4"}},
        {u"=", u"smith", {u"5", u"6"}},
    };
    for (const auto& c : cases) {
        const uint32_t id = Open(u"suite_items", {{u"name", c.op, c.value}});
        EXPECT_EQ(Column(id, u"qty"), c.qty) << juxString(c.value).ToUtf8();
        m_db->RecordsetClose(id);
    }
}

// A typed "contains", "startsWith" or "endsWith" value matches itself: the wildcards of the SQL
// dialects' LIKE, SQL Server's character class and the escape characters are plain characters there.
TEST_P(DatabaseInterfaceSuite, PatternFiltersMatchTypedTextLiterally) {
    MakeItems();
    AddItems({{{u"50% off", u"1", u"a"}},
              {{u"500 ml", u"2", u"a"}},
              {{u"a_b", u"3", u"a"}},
              {{u"axb", u"4", u"a"}},
              {{u"x!y", u"5", u"a"}},
              {{u"x\\y", u"6", u"a"}},
              {{u"xzy", u"7", u"a"}},
              {{u"[a]b", u"8", u"a"}},
              {{u"ab", u"9", u"a"}}});
    const struct {
        const char16_t* op;
        const char16_t* value;
        std::vector<juxString> qty;
    } cases[] = {
        {u"contains", u"50%", {u"1"}},   {u"contains", u"%", {u"1"}},    {u"startsWith", u"50%", {u"1"}},
        {u"contains", u"_", {u"3"}},     {u"startsWith", u"a_", {u"3"}}, {u"endsWith", u"_b", {u"3"}},
        {u"contains", u"!", {u"5"}},     {u"endsWith", u"!y", {u"5"}},   {u"contains", u"\\", {u"6"}},
        {u"startsWith", u"x\\", {u"6"}}, {u"contains", u"[a]", {u"8"}},  {u"startsWith", u"[", {u"8"}},
        {u"contains", u"ab", {u"9"}},
    };
    for (const auto& c : cases) {
        if (!Expect().keepsBackslashes && juxString(c.value).Contains(u"\\", 1)) {
            continue;
        }
        const uint32_t id = Open(u"suite_items", {{u"name", c.op, c.value}});
        EXPECT_EQ(Column(id, u"qty"), c.qty)
            << juxString(c.op).ToUtf8() << " " << juxString(c.value).ToUtf8();
        m_db->RecordsetClose(id);
    }
}

TEST_P(DatabaseInterfaceSuite, NavigationAndBookmarks) {
    MakeItems();
    uint32_t id = Open(u"suite_items");
    EXPECT_EQ(m_db->RecordsetMoveFirst(id), 0);
    EXPECT_EQ(RowCount(id), 0);
    juxString value;
    EXPECT_EQ(m_db->RecordsetGetFieldValue(id, u"name", value), 0);
    m_db->RecordsetClose(id);

    AddItems({{{u"one", u"1", u"a"}}});
    id = Open(u"suite_items");
    EXPECT_EQ(m_db->RecordsetMoveLast(id), 0) << "the only row is the last already";
    EXPECT_EQ(m_db->RecordsetMoveFirst(id), 1);
    m_db->RecordsetClose(id);

    AddItems({{{u"two", u"2", u"a"}}, {{u"three", u"3", u"a"}}});
    id = Open(u"suite_items");
    EXPECT_EQ(m_db->RecordsetMoveLast(id), 1);
    EXPECT_EQ(m_db->RecordsetMoveNext(id), 0);
    int64_t bookmark = -1;
    ASSERT_EQ(m_db->RecordsetGetBookmark(id, bookmark), 1);
    EXPECT_EQ(bookmark, 2);
    EXPECT_EQ(m_db->RecordsetMovePrev(id), 1);
    EXPECT_EQ(Value(id, u"name"), u"two");
    EXPECT_EQ(m_db->RecordsetSetBookmark(id, 3), 0);
    ASSERT_EQ(m_db->RecordsetSetBookmark(id, 0), 1);
    EXPECT_EQ(m_db->RecordsetMovePrev(id), 0);
    EXPECT_EQ(Value(id, u"name"), u"one");
    EXPECT_EQ(m_db->RecordsetCanBookmark(id), 1);
    m_db->RecordsetClose(id);
}

TEST_P(DatabaseInterfaceSuite, FindSelectAndSort) {
    MakeItems();
    AddItems({{{u"Jones", u"9", u"a"}},
              {{u"Smithers", u"100", u"b"}},
              {{u"Smith", u"10", u""}},
              {{u"adams", u"7", u"c"}},
              {{u"Baker", u"70", u"d"}}});
    const uint32_t id = Open(u"suite_items");
    ASSERT_EQ(m_db->RecordsetFindRow(id, u"name", u"smith"), 1);
    EXPECT_EQ(Value(id, u"name"), u"Smith");
    if (Expect().findTakesPrefix.has_value()) {
        m_db->RecordsetMoveFirst(id);
        EXPECT_EQ(m_db->RecordsetFindRow(id, u"name", u"sm"), *Expect().findTakesPrefix ? 1 : 0);
        if (*Expect().findTakesPrefix) {
            EXPECT_EQ(Value(id, u"name"), u"Smithers");
        }
    }
    m_db->RecordsetMoveFirst(id);
    EXPECT_EQ(m_db->RecordsetFindRow(id, u"name", u"x"), 0);
    EXPECT_EQ(Value(id, u"name"), u"Jones") << "the current row stays";
    // The find of a key: only the value itself, never a longer one that begins with it.
    struct ExactCase {
        const char16_t* column;
        const char16_t* value;
        const char16_t* name; // the row found; null: none
    };
    const ExactCase exact[] = {
        {u"qty", u"1", nullptr},       {u"qty", u"10", u"Smith"},     {u"qty", u"7", u"adams"},
        {u"name", u"SMITH", u"Smith"}, {u"name", u"smithe", nullptr}, {u"name", u"baker", u"Baker"},
    };
    for (const ExactCase& c : exact) {
        SCOPED_TRACE(juxString(c.value).ToUtf8());
        m_db->RecordsetMoveFirst(id);
        EXPECT_EQ(juxFindExactRow(*m_db, id, c.column, c.value), c.name != nullptr ? 1 : 0);
        if (c.name != nullptr) {
            EXPECT_EQ(Value(id, u"name"), juxString(c.name));
        }
    }

    int64_t selected = -1;
    ASSERT_EQ(m_db->RecordsetSelectRowsRange(id, 1, 3, 1), 1);
    m_db->RecordsetGetSelectedRowCount(id, selected);
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(m_db->RecordsetIsRowSelected(id, 2), 1);
    EXPECT_EQ(m_db->RecordsetIsRowSelected(id, 0), 0);
    EXPECT_EQ(m_db->RecordsetSelectRowsRange(id, 3, 1, 1), 0);
    EXPECT_EQ(m_db->RecordsetSelectRowsRange(id, 0, 5, 1), 0);
    const int all = m_db->RecordsetSelectAllRows(id, 1);
    if (Expect().selectAllOverSelectedResult.has_value()) {
        EXPECT_EQ(all, *Expect().selectAllOverSelectedResult);
    }
    m_db->RecordsetGetSelectedRowCount(id, selected);
    EXPECT_EQ(selected, 5);
    EXPECT_EQ(m_db->RecordsetMoveToFirstSelectedRow(id), Expect().selectedRowMovesWork);
    m_db->RecordsetSelectAllRows(id, 0);
    m_db->RecordsetGetSelectedRowCount(id, selected);
    EXPECT_EQ(selected, 0);

    // Text order ignores case and puts empty values first; numbers order as numbers.
    m_db->RecordsetSelectRow(id, 0, 1);
    ASSERT_EQ(m_db->RecordsetSort(id, u"kind", 1, 0), 1);
    EXPECT_EQ(Column(id, u"name"),
              (std::vector<juxString>{u"Smith", u"Jones", u"Smithers", u"adams", u"Baker"}));
    ASSERT_EQ(m_db->RecordsetSort(id, u"name", 1, 0), 1);
    EXPECT_EQ(Column(id, u"name"),
              (std::vector<juxString>{u"adams", u"Baker", u"Jones", u"Smith", u"Smithers"}));
    EXPECT_EQ(m_db->RecordsetIsRowSelected(id, 2), 1) << "the selection travels with its row";
    ASSERT_EQ(m_db->RecordsetSort(id, u"qty", 1, 1), 1);
    EXPECT_EQ(Column(id, u"qty"), (std::vector<juxString>{u"7", u"9", u"10", u"70", u"100"}));
    ASSERT_EQ(m_db->RecordsetSort(id, u"qty", 0, 0), 1);
    EXPECT_EQ(Column(id, u"qty"), (std::vector<juxString>{u"9", u"70", u"7", u"100", u"10"}));
    m_db->RecordsetClose(id);
}

TEST_P(DatabaseInterfaceSuite, ChangesDeletionsAndCallerTagsWriteBack) {
    MakeItems();
    AddItems({{{u"r0", u"0", u"a"}},
              {{u"r1", u"1", u"a"}},
              {{u"r2", u"2", u"a"}},
              {{u"r3", u"3", u"a"}},
              {{u"r4", u"4", u"a"}},
              {{u"r5", u"5", u"a"}}});
    uint32_t id = Open(u"suite_items");
    ASSERT_EQ(m_db->RecordsetSetRowCustomID(id, 1, u"tag-1"), 1);
    juxString tag;
    ASSERT_EQ(m_db->RecordsetGetRowCustomID(id, 1, tag), 1);
    EXPECT_EQ(tag, u"tag-1");
    EXPECT_EQ(m_db->RecordsetSetRowCustomID(id, 6, u"x"), 0);
    ASSERT_EQ(m_db->RecordsetSetBookmark(id, 3), 1);
    ASSERT_EQ(m_db->RecordsetDeleteCurrentRow(id, -1), 1);
    EXPECT_EQ(Value(id, u"name"), u"r4") << "the next row becomes current";
    ASSERT_EQ(m_db->RecordsetSetBookmark(id, 1), 1);
    ASSERT_EQ(m_db->RecordsetDeleteCurrentRow(id, -1), 1);
    EXPECT_EQ(RowCount(id), 4);
    ASSERT_EQ(m_db->RecordsetSetBookmark(id, 0), 1);
    ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"name", u"changed", -1), 1);
    EXPECT_EQ(m_db->RecordsetSetFieldValue(id, u"nosuch", u"x", -1), 0);
    ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1) << LastError().ToUtf8();
    m_db->RecordsetClose(id);

    id = Open(u"suite_items");
    EXPECT_EQ(Column(id, u"name"), (std::vector<juxString>{u"changed", u"r2", u"r4", u"r5"}));
    ASSERT_EQ(m_db->RecordsetTrimToSize(id, 1), 1);
    EXPECT_EQ(RowCount(id), 1);
    ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
    m_db->RecordsetClose(id);
    id = Open(u"suite_items");
    EXPECT_EQ(Column(id, u"name"), (std::vector<juxString>{u"changed"}));
    ASSERT_EQ(m_db->RecordsetDeleteAll(id, -1), 1);
    ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
    m_db->RecordsetClose(id);
    id = Open(u"suite_items");
    EXPECT_EQ(RowCount(id), 0);
    m_db->RecordsetClose(id);
}

TEST_P(DatabaseInterfaceSuite, TotalsByGroup) {
    MakeItems();
    AddItems({{{u"a", u"4", u"x"}}, {{u"b", u"6", u"x"}}, {{u"c", u"1.5", u"y"}}, {{u"d", u"", u"y"}}});
    uint32_t id = 0;
    ASSERT_EQ(m_db->CreateRecordset(id), 1);
    m_db->RecordsetAddGroupBy(id, u"kind");
    m_db->RecordsetAddAggregate(id, u"SUM", u"qty");
    m_db->RecordsetAddAggregate(id, u"COUNT", u"name");
    ASSERT_EQ(m_db->RecordsetOpen(id, u"suite_items"), 1) << LastError().ToUtf8();
    ASSERT_EQ(m_db->RecordsetSort(id, u"kind", 1, 0), 1);
    ASSERT_EQ(RowCount(id), 2);
    ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
    EXPECT_EQ(Value(id, u"qty").ToDouble(), 10.0);
    if (Expect().wholeTotalText.has_value()) {
        EXPECT_EQ(Value(id, u"qty"), *Expect().wholeTotalText);
    }
    EXPECT_EQ(Value(id, u"name"), u"2");
    ASSERT_EQ(m_db->RecordsetMoveNext(id), 1);
    EXPECT_EQ(Value(id, u"qty").ToDouble(), 1.5);
    m_db->RecordsetClose(id);
}

// Amounts and quantities are text columns; a filter marked numeric with an ordering compares them as
// numbers: against another column of the row, or against a plain number. Unset, empty and non-numeric
// texts count 0.
TEST_P(DatabaseInterfaceSuite, NumericOrderingsCompareNumbers) {
    ASSERT_EQ(m_db->CreateTable(u"suite_amounts"), 1) << LastError().ToUtf8();
    for (const char16_t* column : {u"mark", u"invoiceTotal", u"paymentsTotal", u"quantity"}) {
        ASSERT_EQ(m_db->AddColumn(u"suite_amounts", column, 4, 100, 20, 0, 0, 0, 0, 0, u""), 1);
    }
    struct Row {
        const char16_t* mark;
        const char16_t* invoiceTotal; // nullptr: never set (NULL on SQL)
        const char16_t* paymentsTotal;
        const char16_t* quantity;
    };
    const Row rows[] = {
        {u"a", u"150.00", u"50.00", nullptr}, {u"b", u"10.00", u"9.00", nullptr}, {u"c", u"35.00", u"34.99", nullptr},
        {u"d", u"35.00", u"35.00", nullptr},  {u"e", u"0.00", u"0.00", nullptr},  {u"f", u"12.50", u"42.50", nullptr},
        {u"g", u"", u"", nullptr},            {u"h", nullptr, nullptr, nullptr},  {u"i", u"abc", u"-1", nullptr},
        {u"q1", nullptr, nullptr, u"0.5"},    {u"q2", nullptr, nullptr, u".5"},   {u"q3", nullptr, nullptr, u"0"},
        {u"q4", nullptr, nullptr, u"0.00"},   {u"q5", nullptr, nullptr, u"-3"},   {u"q6", nullptr, nullptr, u"12"},
    };
    uint32_t id = Open(u"suite_amounts");
    for (const Row& row : rows) {
        ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        m_db->RecordsetSetFieldValue(id, u"mark", row.mark, -1);
        for (const auto& [column, value] : {std::pair{u"invoiceTotal", row.invoiceTotal},
                                            std::pair{u"paymentsTotal", row.paymentsTotal},
                                            std::pair{u"quantity", row.quantity}}) {
            if (value != nullptr) {
                ASSERT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1);
            }
        }
    }
    ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1) << LastError().ToUtf8();
    m_db->RecordsetClose(id);

    struct Case {
        const char16_t* column;
        const char16_t* op;
        const char16_t* value;
        std::vector<juxString> marks;
    };
    const Case cases[] = {
        {u"paymentsTotal", u"<", u"invoiceTotal", {u"a", u"b", u"c", u"i"}},
        {u"paymentsTotal", u"<=", u"INVOICETOTAL", {u"a", u"b", u"c", u"d", u"e", u"g", u"h", u"i", u"q1", u"q2",
                                                     u"q3", u"q4", u"q5", u"q6"}},
        {u"invoiceTotal", u">", u"paymentsTotal", {u"a", u"b", u"c", u"i"}},
        {u"quantity", u">", u"0", {u"q1", u"q2", u"q6"}},
        {u"quantity", u">=", u"0.5", {u"q1", u"q2", u"q6"}},
        {u"quantity", u"<", u"0", {u"q5"}},
        {u"quantity", u">", u"9", {u"q6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.column).ToUtf8() + juxString(c.op).ToUtf8() + juxString(c.value).ToUtf8());
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetAddFilterColumn(id, c.column, c.op, c.value, 1, 1, 0), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"suite_amounts"), 1) << LastError().ToUtf8();
        ASSERT_EQ(m_db->RecordsetSort(id, u"mark", 1, 0), 1);
        EXPECT_EQ(Column(id, u"mark"), c.marks);
        m_db->RecordsetClose(id);
    }
    // Not marked numeric, the same ordering compares text: "50.00" sorts after "150.00".
    id = Open(u"suite_amounts", {{u"paymentsTotal", u"<", u"100"}});
    ASSERT_EQ(m_db->RecordsetSort(id, u"mark", 1, 0), 1);
    const std::vector<juxString> marks = Column(id, u"mark");
    EXPECT_EQ(std::count(marks.begin(), marks.end(), juxString(u"a")), 0);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), juxString(u"b")), 0);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), juxString(u"i")), 1);
    m_db->RecordsetClose(id);
}

TEST_P(DatabaseInterfaceSuite, UnknownIdsAndAClosedDatabase) {
    MakeItems();
    EXPECT_EQ(m_db->RecordsetOpen(4000000000u, u"suite_items"), 0);
    EXPECT_EQ(m_db->RecordsetMoveFirst(4000000000u), 0);
    uint32_t first = 0;
    uint32_t second = 0;
    ASSERT_EQ(m_db->CreateRecordset(first), 1);
    ASSERT_EQ(m_db->CreateRecordset(second), 1);
    EXPECT_EQ(second, first + 1);
    m_db->RecordsetClose(first);
    m_db->RecordsetClose(second);
    ASSERT_EQ(m_db->CloseDatabase(), 1);
    EXPECT_EQ(m_db->IsConnected(), 0);
    uint32_t id = 0;
    EXPECT_EQ(m_db->CreateRecordset(id), 0);
}
