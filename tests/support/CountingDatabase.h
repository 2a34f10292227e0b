// A database object that hands every call to a real database (not owned, it must outlive the wrapper)
// and counts the recordset work that passes: recordsets created and opened, updates sent. A test can
// see the last value given for each column (the SQL back-ends trim what they read back) and can
// make every update fail (nothing is written then), every update or every open of one table, or the
// table list, to see how a caller answers, and can look at the caller while a rebuild runs.
#pragma once

#include "core/juxApplication.h"
#include "core/juxDictionary.h"
#include "db/juxDatabase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Counts and records calls on their way to m_inner, and refuses a chosen few of them there. Where
// an override does more than forward, the order is the same: count or record first, then run the
// hook if one is set, then test the failure switches, and only then call the wrapped database. A
// counter therefore tells how often the caller asked, not how often the database agreed. The
// switches, hooks and recorded values are public and can be changed between calls or from inside a
// hook. m_openedTables ties a recordset id to its table, so that RecordsetUpdate, which is given
// only an id, can be refused by table name.
class CountingDatabase : public juxDatabase {
  public:
    // GetDatabaseType is not forwarded below, so the wrapper takes over the type once, here. Code
    // that chooses its behaviour by type then treats the wrapper like the wrapped database; a type
    // set on inner later is not followed.
    explicit CountingDatabase(juxDatabase& inner) : m_inner(inner) {
        SetDatabaseType(inner.GetDatabaseType());
    }

    // Clears the three recordset counters and the recorded field values only. rebuilds,
    // optionFlags, the failure switches, the hooks and m_openedTables stay as they are, so
    // recordsets opened before the reset can still be matched by failUpdateTable.
    void ResetCounts() {
        created = 0;
        opened = 0;
        updates = 0;
        lastValues.Clear();
    }

    // Calls to CreateRecordset, including those the database answers with a failure.
    int created = 0;
    // Calls to RecordsetOpen, including those refused through failOpenTable.
    int opened = 0;
    // Calls to RecordsetUpdate, including refused ones: three updates with failUpdates set give 3
    // here and none in the database.
    int updates = 0;
    // Every RecordsetUpdate answers 0 without reaching the database. Unlike failUpdateTable, this
    // sets no error text, so whatever text the database held before remains.
    bool failUpdates = false;
    // Not empty: every RecordsetOpen of this table (ignoring case) answers 0.
    juxString failOpenTable;
    // Not empty: every RecordsetUpdate of a recordset opened on this table (ignoring case) answers 0
    // without writing, with a last error text of its own.
    juxString failUpdateTable;
    // Every SetLocationInfo answers 0 without reaching the database.
    bool failLocationWrites = false;
    // Column name -> the value RecordsetSetFieldValue was last given for it.
    juxDictionary lastValues;
    // Every value given to SetOptionFlag, in order (the flag itself has no reader).
    std::vector<int> optionFlags;
    // Runs before each RebuildDatabase reaches the database (a look at the caller meanwhile).
    std::function<void()> onRebuild;
    // Runs before each RecordsetOpen reaches the database, with the table (a look at the caller meanwhile).
    std::function<void(const juxString& table)> onOpen;
    // Calls to RebuildDatabase, raised before onRebuild runs, so the hook already sees 1 during
    // the first rebuild. ResetCounts does not set it back.
    int rebuilds = 0;
    // The table list answers 0 (an export fails at its start).
    bool failTablesList = false;

    // The plain forwarders pass arguments and results through unchanged. A virtual method added to
    // juxDatabase needs its forwarder here too; if the base has a body for it, that body would
    // otherwise answer on the wrapper's own state instead of the wrapped database's.
    int IsSqlDatabase() override { return m_inner.IsSqlDatabase(); }
    int IsConnected() override { return m_inner.IsConnected(); }
    int IsGroupingEnabled() override { return m_inner.IsGroupingEnabled(); }
    void SetLastErrorText(const juxString& text) override { m_inner.SetLastErrorText(text); }
    // A refused write leaves no error text. GetLocationInfo is not affected by the switch, so a
    // test can still read what the database holds after the refusal.
    int SetLocationInfo(const LocationRecord& record) override {
        return failLocationWrites ? 0 : m_inner.SetLocationInfo(record);
    }
    int GetLocationInfo(LocationRecord& record) override { return m_inner.GetLocationInfo(record); }
    int SetOptionFlag(int value) override {
        // Recorded before the call, so a value the database rejects is in the list as well.
        optionFlags.push_back(value);
        return m_inner.SetOptionFlag(value);
    }
    void GetLastErrorText(juxString& out) override { m_inner.GetLastErrorText(out); }
    int OpenDatabase(const juxString& connection, const juxString& server, int port, const juxString& user,
                     const juxString& password) override {
        return m_inner.OpenDatabase(connection, server, port, user, password);
    }
    int CreateDatabase(const juxString& connection, const juxString& databaseName, const juxString& server,
                       int port, const juxString& user, const juxString& password) override {
        return m_inner.CreateDatabase(connection, databaseName, server, port, user, password);
    }
    int CloseDatabase() override { return m_inner.CloseDatabase(); }
    int CreateTable(const juxString& table) override { return m_inner.CreateTable(table); }
    int AddColumn(const juxString& table, const juxString& column, int type, int reserved1, int size,
                  int digits, int decimals, int flag, int reserved2, int reserved3,
                  const juxString& reserved4) override {
        return m_inner.AddColumn(table, column, type, reserved1, size, digits, decimals, flag, reserved2,
                                 reserved3, reserved4);
    }
    int CreateIndex(const juxString& table, const juxString& column, int unique) override {
        return m_inner.CreateIndex(table, column, unique);
    }
    // Transactions are neither counted nor refused. A refused update sends no rollback of its own:
    // ending the transaction is left to the caller, which is what a test of the failure path can
    // watch.
    int BeginTransaction(int ignored) override { return m_inner.BeginTransaction(ignored); }
    int CommitTransaction(int ignored) override { return m_inner.CommitTransaction(ignored); }
    int RollbackTransaction(int ignored) override { return m_inner.RollbackTransaction(ignored); }
    // The wrapped database's own units (the SQL back-ends' locked transaction); the work still goes
    // through this wrapper.
    int RunUnitOfWork(const juxString& name, const std::function<int()>& work) override {
        return m_inner.RunUnitOfWork(name, work);
    }
    int RebuildDatabase() override {
        ++rebuilds;
        // Calling an empty std::function throws std::bad_function_call, so an unset hook has to be
        // skipped.
        if (onRebuild) {
            onRebuild();
        }
        return m_inner.RebuildDatabase();
    }
    int BackupDatabase(const juxString& drive) override { return m_inner.BackupDatabase(drive); }
    int RestoreDatabase(const juxString& source) override { return m_inner.RestoreDatabase(source); }
    // The id comes from the wrapped database and is used unchanged as the key of m_openedTables,
    // so ids need no translation between caller and database.
    int CreateRecordset(uint32_t& id) override {
        ++created;
        return m_inner.CreateRecordset(id);
    }
    int RecordsetSetMaxRows(uint32_t id, int64_t rows) override {
        return m_inner.RecordsetSetMaxRows(id, rows);
    }
    int RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                 const juxString& value, int unused1, int numeric, int unused2) override {
        return m_inner.RecordsetAddFilterColumn(id, column, op, value, unused1, numeric, unused2);
    }
    int RecordsetClearFilters(uint32_t id) override { return m_inner.RecordsetClearFilters(id); }
    int RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) override {
        return m_inner.RecordsetAddAggregate(id, function, column);
    }
    int RecordsetAddGroupBy(uint32_t id, const juxString& column) override {
        return m_inner.RecordsetAddGroupBy(id, column);
    }
    int RecordsetOpen(uint32_t id, const juxString& table) override {
        ++opened;
        // The hook runs before failOpenTable is tested, so it can set or clear that switch for the
        // very open it is watching. It sees refused opens too.
        if (onOpen) {
            onOpen(table);
        }
        // An empty name means the switch is off, hence the test for it first. With failOpenTable
        // "Orders", opening "ORDERS" raises opened by one, runs onOpen and answers 0. The database
        // is not asked and m_openedTables keeps whatever it held for this id.
        if (!failOpenTable.IsEmpty() && table.EqualsNoCase(failOpenTable)) {
            return 0;
        }
        // Assigned with [] rather than insert, so opening the same id on another table replaces
        // the earlier name. It is noted before the database answers and does not depend on that
        // answer.
        m_openedTables[id] = table;
        return m_inner.RecordsetOpen(id, table);
    }
    int RecordsetClose(uint32_t id) override {
        // Forgets the table, so an id the database gives out again is not matched against the
        // table of a closed recordset. Erasing an id that was never opened does nothing.
        m_openedTables.erase(id);
        return m_inner.RecordsetClose(id);
    }
    int RecordsetIsModified(uint32_t id) override { return m_inner.RecordsetIsModified(id); }
    int RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) override {
        return m_inner.RecordsetSetRowCustomID(id, row, text);
    }
    int RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) override {
        return m_inner.RecordsetGetRowCustomID(id, row, out);
    }
    int RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) override {
        return m_inner.RecordsetSetRowCustomChangedFlags(id, row, first, second);
    }
    int RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) override {
        return m_inner.RecordsetSetRowCustomDeletedFlags(id, row, flag);
    }
    int RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) override {
        return m_inner.RecordsetGetRowCustomChangedFlags(id, row, first, second);
    }
    int RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) override {
        return m_inner.RecordsetGetRowCustomDeletedFlags(id, row, flag);
    }
    // Adding a row is neither counted nor refused; the failure switches act on the RecordsetUpdate
    // call.
    int RecordsetAddRow(uint32_t id, int tag) override { return m_inner.RecordsetAddRow(id, tag); }
    int RecordsetUpdate(uint32_t id, int tag) override {
        ++updates;
        // This local iterator hides the counter of the same name for the rest of the method.
        const auto opened = m_openedTables.find(id);
        // The end() test must come before opened->second is read. A recordset with no noted table
        // never matches, and its update goes on to the failUpdates test.
        if (!failUpdateTable.IsEmpty() && opened != m_openedTables.end() &&
            opened->second.EqualsNoCase(failUpdateTable)) {
            // The text is stored in the wrapped database because GetLastErrorText reads it from
            // there. This test comes before failUpdates, so when both switches apply the caller
            // still finds this text.
            m_inner.SetLastErrorText(u"RecordsetUpdate: refused by the test");
            return 0;
        }
        return failUpdates ? 0 : m_inner.RecordsetUpdate(id, tag);
    }
    int RecordsetDeleteCurrentRow(uint32_t id, int tag) override {
        return m_inner.RecordsetDeleteCurrentRow(id, tag);
    }
    // Deleting and trimming are not part of updates, and failUpdates and failUpdateTable do not
    // stop them.
    int RecordsetDeleteAll(uint32_t id, int tag) override { return m_inner.RecordsetDeleteAll(id, tag); }
    int RecordsetTrimToSize(uint32_t id, int64_t rows) override {
        return m_inner.RecordsetTrimToSize(id, rows);
    }
    int RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value,
                               int tag) override {
        // Keeps the value as the caller passed it, before the database can trim or reject it. The
        // key is the column name alone: if two recordsets both set a column "Name", the later
        // value replaces the earlier one, whichever table each belongs to.
        lastValues.Set(column, value);
        return m_inner.RecordsetSetFieldValue(id, column, value, tag);
    }
    int Reserved41(int32_t first, int32_t second, int32_t third) override {
        return m_inner.Reserved41(first, second, third);
    }
    // Reads what the database holds, not lastValues, so a test can compare the two and see what a
    // back-end changed on the way.
    int RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) override {
        return m_inner.RecordsetGetFieldValue(id, column, out);
    }
    int RecordsetGetFieldAll(uint32_t id, juxDictionary& out) override {
        return m_inner.RecordsetGetFieldAll(id, out);
    }
    int RecordsetMoveFirst(uint32_t id) override { return m_inner.RecordsetMoveFirst(id); }
    int RecordsetMoveNext(uint32_t id) override { return m_inner.RecordsetMoveNext(id); }
    int RecordsetMovePrev(uint32_t id) override { return m_inner.RecordsetMovePrev(id); }
    int RecordsetMoveLast(uint32_t id) override { return m_inner.RecordsetMoveLast(id); }
    int RecordsetCanBookmark(uint32_t id) override { return m_inner.RecordsetCanBookmark(id); }
    int RecordsetGetBookmark(uint32_t id, int64_t& bookmark) override {
        return m_inner.RecordsetGetBookmark(id, bookmark);
    }
    int RecordsetSetBookmark(uint32_t id, int64_t bookmark) override {
        return m_inner.RecordsetSetBookmark(id, bookmark);
    }
    int RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) override {
        return m_inner.RecordsetFindRow(id, column, value);
    }
    int RecordsetGetRowCount(uint32_t id, int64_t& count) override {
        return m_inner.RecordsetGetRowCount(id, count);
    }
    int RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) override {
        return m_inner.RecordsetGetSelectedRowCount(id, count);
    }
    int RecordsetGetFilteredCount(uint32_t id, int64_t& count) override {
        return m_inner.RecordsetGetFilteredCount(id, count);
    }
    int RecordsetSelectAllRows(uint32_t id, int select) override {
        return m_inner.RecordsetSelectAllRows(id, select);
    }
    int RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) override {
        return m_inner.RecordsetSelectRowsRange(id, first, last, select);
    }
    int RecordsetSelectRow(uint32_t id, int64_t row, int select) override {
        return m_inner.RecordsetSelectRow(id, row, select);
    }
    int RecordsetIsRowSelected(uint32_t id, int64_t row) override {
        return m_inner.RecordsetIsRowSelected(id, row);
    }
    int RecordsetMoveToFirstSelectedRow(uint32_t id) override {
        return m_inner.RecordsetMoveToFirstSelectedRow(id);
    }
    int RecordsetMoveToNextSelectedRow(uint32_t id) override {
        return m_inner.RecordsetMoveToNextSelectedRow(id);
    }
    int RecordsetMoveToPrevSelectedRow(uint32_t id) override {
        return m_inner.RecordsetMoveToPrevSelectedRow(id);
    }
    int RecordsetMoveToLastSelectedRow(uint32_t id) override {
        return m_inner.RecordsetMoveToLastSelectedRow(id);
    }
    int RecordsetFilterByColumn(uint32_t id, const juxString& column, const juxString& value) override {
        return m_inner.RecordsetFilterByColumn(id, column, value);
    }
    int RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) override {
        return m_inner.RecordsetSort(id, column, ascending, numeric);
    }
    // Answers with the wrapped database's text for the recordset; this class keeps no error text
    // of its own.
    int RecordsetGetLastErrorText(uint32_t id, juxString& out) override {
        return m_inner.RecordsetGetLastErrorText(id, out);
    }
    int RecordsetGetFieldCount(uint32_t id, int& count) override {
        return m_inner.RecordsetGetFieldCount(id, count);
    }
    int RecordsetGetFieldName(uint32_t id, int index, juxString& name) override {
        return m_inner.RecordsetGetFieldName(id, index, name);
    }
    int RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) override {
        return m_inner.RecordsetGetFieldInfo(id, index, name, type, size);
    }
    int RecordsetGetFieldSize(uint32_t id, int index, int& size) override {
        return m_inner.RecordsetGetFieldSize(id, index, size);
    }
    int RecordsetIsConnected(uint32_t id) override { return m_inner.RecordsetIsConnected(id); }
    int RecordsetIsCurrentRowLocked(uint32_t id) override { return m_inner.RecordsetIsCurrentRowLocked(id); }
    int RecordsetLockCurrentRecord(uint32_t id) override { return m_inner.RecordsetLockCurrentRecord(id); }
    int RecordsetUnlockCurrentRecord(uint32_t id) override {
        return m_inner.RecordsetUnlockCurrentRecord(id);
    }
    int RecordsetLockAll(uint32_t id) override { return m_inner.RecordsetLockAll(id); }
    int RecordsetUnlockAll(uint32_t id) override { return m_inner.RecordsetUnlockAll(id); }
    int getTablesList(std::vector<juxString>& tables) override {
        // When refused, tables is left exactly as the caller passed it.
        return failTablesList ? 0 : m_inner.getTablesList(tables);
    }
    int getTableColumnsList(const juxString& table, std::vector<juxString>& columns) override {
        return m_inner.getTableColumnsList(table, columns);
    }
    int GetTableInfo(TableStructure& structure, const juxString& table) override {
        return m_inner.GetTableInfo(structure, table);
    }
    int GetColumnOffset(const TableStructure& structure, const juxString& column, int& size,
                        int& offset) override {
        return m_inner.GetColumnOffset(structure, column, size, offset);
    }

  private:
    // A reference, so the wrapper stays bound to one database for life and destroying the wrapper
    // does not destroy that database.
    juxDatabase& m_inner;
    // The table each open recordset was opened on.
    std::map<uint32_t, juxString> m_openedTables;
};

// Gives the application object a counting wrapper around inner (which must outlive it), made through
// the database factory as the program makes its database object.
inline void AttachCountingDatabase(juxDatabase& inner, const juxString& settingsPath) {
    // The lambda takes a copy of this pointer, so the factory holds the address of the database
    // itself and nothing local to this function.
    juxDatabase* wrapped = &inner;
    juxApplication::SetDatabaseFactory([wrapped](const juxDatabaseRequest&) {
        // release() hands the new wrapper over to the owner, whose deleter becomes solely
        // responsible for it. The deleter destroys the wrapper only; the database behind it still
        // belongs to the caller.
        return juxDatabaseOwner(std::make_unique<CountingDatabase>(*wrapped).release(),
                                [](juxDatabase* database) { delete database; });
    });
    g_theApp().CreateDatabaseObject(settingsPath);
    // Cleared only after the object has been made, since CreateDatabaseObject needs the factory.
    // Left in place, it would wrap the same database again for a later request, perhaps after that
    // database is gone.
    juxApplication::SetDatabaseFactory({});
}
