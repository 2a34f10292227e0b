// The fixtures of the record-file database tests: a fresh folder per test with the message boxes
// recorded, the engine with its inside reachable, and the customers table with its sample rows.
#pragma once

#include "RecordFileReader.h"
#include "core/juxGlobals.h"
#include "core/juxMessageBox.h"
#include "db/juxDb.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The station root of every test that reaches the temporary folder. The side index path is fixed at
// its first use in a process, so all such tests share one root that lives as long as the process.
inline const std::string& SharedRoot() {
    static const juxTestFolder root;
    return root.Path();
}

// The engine with its row-record operations reachable, as the recordset code will use them.
class RowDb : public juxDb {
  public:
    using juxDb::InternalAddDatabaseRecord;
    using juxDb::InternalDeleteDatabaseRecord;
    using juxDb::InternalUpdateDatabaseRecord;
};

struct ShownMessage {
    juxMessageBoxKind kind;
    juxString title;
    juxString text;
};

class juxDbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        juxSetMessageBoxHandler([this](juxMessageBoxKind kind, juxNativeWindow, const juxString& text,
                                       const juxString& title, int) {
            m_shown.push_back({kind, title, text});
            return kAnswerOk;
        });
    }
    void TearDown() override { juxSetMessageBoxHandler({}); }

    juxString Path(const std::string& name) const { return Utf8ToWide(m_folder.File(name)); }
    RawFile Raw(const std::string& name = "station.jdb") const {
        return RawFile{juxTestFolder::ReadAll(m_folder.File(name))};
    }
    static int Open(juxDatabase& db, const juxString& path) {
        return db.OpenDatabase(path, u"", -1, u"", u"");
    }
    static int Create(juxDatabase& db, const juxString& path) {
        return db.CreateDatabase(path, u"", u"", -1, u"", u"");
    }
    static int Text(juxDatabase& db, const juxString& table, const juxString& column, int size) {
        return db.AddColumn(table, column, juxDatabase::ColumnText, 100, size, 0, 0, 0, 0, 0, u"");
    }
    static juxString LastError(juxDatabase& db) {
        juxString text;
        db.GetLastErrorText(text);
        return text;
    }
    // A created and opened database at station.jdb.
    void CreateAndOpen(juxDatabase& db) {
        ASSERT_EQ(Create(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(Open(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
    }

    juxTestFolder m_folder;
    std::vector<ShownMessage> m_shown;
};

// The engine with the recordset inside reachable: the tests place the current row themselves, so a
// test of one operation does not lean on the moves.
class RecordsetDb : public juxDb {
  public:
    using juxDb::InternalDeleteDatabaseRecord;
    void SetCurrent(uint32_t id, int64_t row) { FindRecordset(m_recordsets, id)->currentRow = row; }
    int64_t Current(uint32_t id) { return FindRecordset(m_recordsets, id)->currentRow; }
    int64_t DeletedRows(uint32_t id) { return FindRecordset(m_recordsets, id)->deletedRowCount; }
    // The length of the write file of the working images, its cached pages counted.
    int64_t WriteFileLength() const { return m_writeFile.GetSize(); }
    juxString RowFilePath(uint32_t id) { return FindRecordset(m_recordsets, id)->rowFilePath; }
    // The 328 bytes of row n's entry: the open's for an untouched row, else the one kept in memory.
    std::string EntryBytes(uint32_t id, int64_t row) {
        juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
        const int64_t slot = recordset->entrySlots.at(static_cast<size_t>(row));
        juxDbRowEntry entry;
        if (slot < 0) {
            entry.InitLoaded(recordset->tableName, -slot);
        } else {
            EXPECT_TRUE(recordset->entries.Get(slot, entry));
        }
        return std::string(reinterpret_cast<const char*>(entry.Bytes()), juxDbFormat::RowEntrySize);
    }
};

using RowValues = std::vector<std::pair<std::u16string, std::u16string>>;

struct FilterSpec {
    std::u16string column, op, value;
    int numeric = 0;
};

inline const std::vector<RowValues> kCustomers = {
    {{u"name", u"Adams"},
     {u"city", u"Boston"},
     {u"qty", u"10"},
     {u"isactive", u"Y"},
     {u"invoiceTotal", u"80"},
     {u"paymentTotal", u"50"}},
    {{u"name", u"  Smith"},
     {u"city", u"austin"},
     {u"qty", u"9"},
     {u"isactive", u"n"},
     {u"invoiceTotal", u"30"},
     {u"paymentTotal", u"50"}},
    {{u"name", u"Baker"}, {u"qty", u"5"}, {u"isactive", u"Y"}},
    {{u"name", u"smithers"},
     {u"city", u"Boston "},
     {u"qty", u"100"},
     {u"isactive", u"N"},
     {u"invoiceTotal", u"70"},
     {u"paymentTotal", u"70"}},
    {{u"name", u"\u00d6lund"}, {u"city", u"Malm\u00f6"}, {u"invoiceTotal", u"9"}, {u"paymentTotal", u"10"}},
};

class juxDbRecordsetTest : public juxDbTest {
  protected:
    // customers: the standard columns, name and city (20 -> 60), qty, invoiceTotal and paymentTotal
    // (integers, 15).
    void MakeCustomers(RecordsetDb& db) {
        ASSERT_EQ(db.CreateTable(u"customers"), 1);
        ASSERT_EQ(Text(db, u"customers", u"name", 20), 1);
        ASSERT_EQ(Text(db, u"customers", u"city", 20), 1);
        for (const char16_t* column : {u"qty", u"invoiceTotal", u"paymentTotal"}) {
            ASSERT_EQ(
                db.AddColumn(u"customers", column, juxDatabase::ColumnInteger, 100, 0, 0, 0, 0, 0, 0, u""),
                1);
        }
    }
    // A database of its own with the customers table holding kCustomers, and a recordset open on it.
    void OpenCustomers(RecordsetDb& db, uint32_t& id) {
        CreateAndOpen(db);
        MakeCustomers(db);
        AddRows(db, u"customers", kCustomers);
        id = OpenWith(db, u"customers", {});
    }
    // Adds the rows through one recordset and one update.
    static void AddRows(RecordsetDb& db, const juxString& table, const std::vector<RowValues>& rows) {
        uint32_t id = 0;
        ASSERT_EQ(db.CreateRecordset(id), 1);
        ASSERT_EQ(db.RecordsetOpen(id, table), 1) << LastError(db).ToUtf8();
        for (const auto& row : rows) {
            ASSERT_EQ(db.RecordsetAddRow(id, -1), 1) << LastError(db).ToUtf8();
            for (const auto& [column, value] : row) {
                ASSERT_EQ(db.RecordsetSetFieldValue(id, juxString(column), juxString(value), -1), 1)
                    << LastError(db).ToUtf8();
            }
        }
        ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(db.RecordsetClose(id), 1);
    }
    static uint32_t OpenWith(RecordsetDb& db, const juxString& table, const std::vector<FilterSpec>& filters,
                             int64_t limit = -1) {
        uint32_t id = 0;
        EXPECT_EQ(db.CreateRecordset(id), 1);
        for (const auto& filter : filters) {
            EXPECT_EQ(db.RecordsetAddFilterColumn(id, juxString(filter.column), juxString(filter.op),
                                                  juxString(filter.value), 1, filter.numeric, 0),
                      1);
        }
        db.RecordsetSetMaxRows(id, limit);
        EXPECT_EQ(db.RecordsetOpen(id, table), 1) << LastError(db).ToUtf8();
        return id;
    }
    // The column's value in every row, in row order.
    static std::vector<std::u16string> Column(RecordsetDb& db, uint32_t id, const juxString& column) {
        int64_t count = 0;
        EXPECT_EQ(db.RecordsetGetRowCount(id, count), 1);
        std::vector<std::u16string> values;
        for (int64_t row = 0; row < count; ++row) {
            db.SetCurrent(id, row);
            juxString value = u"unread";
            EXPECT_EQ(db.RecordsetGetFieldValue(id, column, value), 1) << LastError(db).ToUtf8();
            values.push_back(value.Str());
        }
        return values;
    }
    std::string Log() const { return juxTestFolder::ReadAll(m_folder.File("station.log")); }

    // Row files and the side index stay inside the tests' own folder.
    const juxScopedEnv m_root{"JUXGAS_ROOT", SharedRoot()};
};

inline const std::vector<std::u16string> kNames = {u"Adams", u"Smith", u"Baker", u"smithers", u"\u00d6lund"};

// A company profile with every field filled.
inline LocationRecord SampleLocation() {
    LocationRecord record;
    record.LocationId = u"77";
    record.LocationName = u"Main Street";
    record.CompanyName = u"Corner Fuel";
    record.Address = u"1 Main St";
    record.Address2 = u"";
    record.City = u"Springfield";
    record.State = u"IL";
    record.ZipCode = u"62701";
    record.Telephone = u"555-0100";
    record.Fax = u"555-0101";
    record.Email = u"office@example.com";
    record.WebSite = u"example.com";
    return record;
}
