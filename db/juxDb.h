// The local record-file database ("JUXDB"): the implementation of juxDatabase that keeps a whole
// database in one data file of its own format (docs/formats/record-file-database.md) beside a write
// file, a log file and an optional SQLite side index. This class holds the database level: file names,
// create, open and close, tables and columns, the catalogue, the error log, the company location row,
// and the row-record operations on the data file that recordsets build on.
//
// One machine: the data file is opened exclusively (an open file description lock), so a second
// program, or a second object in this program, cannot open the database while it is open. Sharing a
// database between workstations is what the SQL back-ends are for.
//
// Not here yet: recordsets, and backup, restore and rebuild. Their operations answer 0 with a
// not-connected or invalid-recordset text, all together in the block marked below.
//
// For the recordset work, the protected part is the engine's inside: the open data and write files,
// the file names, the table lookup and rewrite (juxDbTableRecord gives the column layout: names, sizes,
// numeric flags, offsets), and the three row-record operations with the row reader. The recordset list
// (a juxRecordsetList, owned) joins these members with the recordset work; CloseDatabase and the
// destructor then discard it before the files close.
#pragma once

#include "core/juxFile.h"
#include "db/SqliteDatabase.h"
#include "db/juxDatabase.h"
#include "db/juxDbLogFile.h"
#include "db/juxDbRecordHeader.h"
#include "db/juxDbTableRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class juxDb : public juxDatabase {
  public:
    // The standard columns every table gets from CreateTable, with their requested sizes.
    struct StandardColumn {
        const char16_t* name;
        int size;
    };
    static constexpr StandardColumn StandardColumns[] = {
        {u"locationid", 20}, {u"isactive", 1}, {u"CreatedDate", 10}, {u"updatedatetime", 17}};

    // Closed; type "JUXDB"; indexing off until an open reads the settings.
    juxDb();
    // Closes an open database.
    ~juxDb() override;

    // The settings file whose key IndexingEnabled (section Connection) the next open reads; empty (the
    // default) leaves the indexing flag as it is, which is off.
    void SetSettingsPath(const juxString& path) { m_settingsPath = path; }

    // Fills the folder, base name and the three paths from a connection text (the data file's path).
    // Only the folder and the base name count: "x/juxGas.dat" gives "x/juxGas.jdb", ".jwr" and ".log".
    // A connection without folder uses the process's current folder.
    void BuildFileNames(const juxString& connection);
    const juxString& GetDataFilePath() const { return m_dataFilePath; }
    const juxString& GetWriteFilePath() const { return m_writeFilePath; }
    const juxString& GetLogFilePath() const { return m_logFilePath; }
    // The folder with its final separator; the recordset row files live there.
    const juxString& GetFolder() const { return m_folder; }
    // 1 while the side index is in use (set at open from the settings).
    int IsIndexingEnabled() const { return m_indexingEnabled; }

    // ---- Database level ----------------------------------------------------------------------------
    int IsSqlDatabase() override { return 0; }
    int IsConnected() override { return m_open; }
    // Writes the log line when the log is open, then keeps the text.
    void SetLastErrorText(const juxString& text) override;
    // The company profile in the first row of the location table; Set adds the row only when the table
    // has none. Set answers 0 when the table cannot be read or written; Get always answers 1 and gives
    // empty fields when there is no table or row.
    int SetLocationInfo(const LocationRecord& record) override;
    int GetLocationInfo(LocationRecord& record) override;
    // Opens the data file named by connection (the rest is ignored), empties the write file and the log,
    // makes sure the location table has its columns and, with indexing, recreates the side index.
    int OpenDatabase(const juxString& connection, const juxString& server, int port, const juxString& user,
                     const juxString& password) override;
    // Creates the data file with an empty header and the location table; refuses (and tells the user)
    // when the data file exists. The object stays closed. 0 when any step failed, including the open and
    // the location table; a failed create removes the data file it made.
    int CreateDatabase(const juxString& connection, const juxString& databaseName, const juxString& server,
                       int port, const juxString& user, const juxString& password) override;
    int CloseDatabase() override;
    // A table with the standard columns; for an existing table the missing standard columns are added
    // and the result is 0 ("Table already exists.").
    int CreateTable(const juxString& table) override;
    // Stored size by type: 3 gives 15, 1 and 2 give digits + decimals + 1 (numbers), others 3 x size.
    int AddColumn(const juxString& table, const juxString& column, int type, int reserved1, int size,
                  int digits, int decimals, int flag, int reserved2, int reserved3,
                  const juxString& reserved4) override;
    int CreateIndex(const juxString& table, const juxString& column, int unique) override;
    int BeginTransaction(int ignored) override;
    int CommitTransaction(int ignored) override;
    int RollbackTransaction(int ignored) override;

    // ---- Catalogue ---------------------------------------------------------------------------------
    // Newest table first.
    int getTablesList(std::vector<juxString>& tables) override;
    int getTableColumnsList(const juxString& table, std::vector<juxString>& columns) override;
    int GetTableInfo(TableStructure& structure, const juxString& table) override;
    int GetColumnOffset(const TableStructure& structure, const juxString& column, int& size,
                        int& offset) override;

    // ==== Not built yet: backup, restore, rebuild and every recordset operation =====================
    // Each answers 0 and keeps "Operation: This object is not connected to any database." while closed,
    // "Operation: Invalid recordset id" while open (the backup family: "Operation: Not available.").
    // The recordset engine replaces this whole block.
    int RebuildDatabase() override;
    int BackupDatabase(const juxString& drive) override;
    int RestoreDatabase(const juxString& source) override;
    int CreateRecordset(uint32_t& id) override;
    int RecordsetSetMaxRows(uint32_t id, int64_t rows) override;
    int RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                 const juxString& value, int unused1, int numeric, int unused2) override;
    int RecordsetClearFilters(uint32_t id) override;
    int RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) override;
    int RecordsetAddGroupBy(uint32_t id, const juxString& column) override;
    int RecordsetOpen(uint32_t id, const juxString& table) override;
    int RecordsetClose(uint32_t id) override;
    int RecordsetIsModified(uint32_t id) override;
    int RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) override;
    int RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) override;
    int RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) override;
    int RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) override;
    int RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) override;
    int RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) override;
    int RecordsetAddRow(uint32_t id, int tag) override;
    int RecordsetUpdate(uint32_t id, int tag) override;
    int RecordsetDeleteCurrentRow(uint32_t id, int tag) override;
    int RecordsetDeleteAll(uint32_t id, int tag) override;
    int RecordsetTrimToSize(uint32_t id, int64_t rows) override;
    int RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value,
                               int tag) override;
    int RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) override;
    int RecordsetGetFieldAll(uint32_t id, juxDictionary& out) override;
    int RecordsetMoveFirst(uint32_t id) override;
    int RecordsetMoveNext(uint32_t id) override;
    int RecordsetMovePrev(uint32_t id) override;
    int RecordsetMoveLast(uint32_t id) override;
    int RecordsetCanBookmark(uint32_t id) override;
    int RecordsetGetBookmark(uint32_t id, int64_t& bookmark) override;
    int RecordsetSetBookmark(uint32_t id, int64_t bookmark) override;
    int RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) override;
    int RecordsetGetRowCount(uint32_t id, int64_t& count) override;
    int RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) override;
    int RecordsetGetFilteredCount(uint32_t id, int64_t& count) override;
    int RecordsetSelectAllRows(uint32_t id, int select) override;
    int RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) override;
    int RecordsetSelectRow(uint32_t id, int64_t row, int select) override;
    int RecordsetIsRowSelected(uint32_t id, int64_t row) override;
    int RecordsetMoveToFirstSelectedRow(uint32_t id) override;
    int RecordsetMoveToNextSelectedRow(uint32_t id) override;
    int RecordsetMoveToPrevSelectedRow(uint32_t id) override;
    int RecordsetMoveToLastSelectedRow(uint32_t id) override;
    int RecordsetFilterByColumn(uint32_t id, const juxString& column, const juxString& value) override;
    int RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) override;
    int RecordsetGetLastErrorText(uint32_t id, juxString& out) override;
    int RecordsetGetFieldCount(uint32_t id, int& count) override;
    int RecordsetGetFieldName(uint32_t id, int index, juxString& name) override;
    int RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) override;
    int RecordsetGetFieldSize(uint32_t id, int index, int& size) override;
    int RecordsetIsConnected(uint32_t id) override;
    int RecordsetIsCurrentRowLocked(uint32_t id) override;
    int RecordsetLockCurrentRecord(uint32_t id) override;
    int RecordsetUnlockCurrentRecord(uint32_t id) override;
    int RecordsetLockAll(uint32_t id) override;
    int RecordsetUnlockAll(uint32_t id) override;
    // ==== End of the block not built yet ============================================================

  protected:
    // The outcome of a table lookup: found, not in the chain, or the file could not be read (the text
    // is kept then).
    enum class Lookup { Found, Missing, Failed };

    // Walks the table chain from the header for the table (name compared without regard to case) and
    // reads its record; offset gets where it lies. Texts of a failed read: "GetTableInfo: Error reading
    // the database header", "GetTableInfo: Error reading the database table structure record" (also for
    // a damaged record or a chain that loops; the log gets the offset and the problem).
    // operation names the not-connected and header texts ("UpdateTableInfo" uses its own name there).
    Lookup LocateTable(const juxString& table, juxDbTableRecord& record, int64_t& offset,
                       const char16_t* operation = u"GetTableInfo");
    // 1 and the record when the table exists, else 0 (LocateTable's texts for a failed read).
    int FindTableRecord(juxDbTableRecord& record, const juxString& table);
    // Writes a changed table record back over the record of the same name.
    int UpdateTableInfo(const juxDbTableRecord& record);

    // Appends a row record of the table with the data (its length is the data length in characters) and
    // puts it at the head of the table's row chain; offset gets the new row's offset.
    int InternalAddDatabaseRecord(const juxString& table, std::u16string_view data, int64_t& offset);
    // Rewrites the data of the live row at offset in place, at most its stored length.
    int InternalUpdateDatabaseRecord(const juxString& table, std::u16string_view data, int64_t offset);
    // Sets the delete flag of the row at offset; a row deleted already counts as success.
    int InternalDeleteDatabaseRecord(const juxString& table, int64_t offset);
    // Reads the header and the data of a row record of the data file or the write file, checking that
    // the header has its marker and a data length that lies inside the file. False without a text.
    // With withData false only the header is read (and its length still checked).
    static bool ReadRowRecord(juxFile& file, int64_t offset, juxDbRecordHeader& header, std::u16string& data,
                              bool withData = true);

    // A column's value in row data: its characters from offset to offset + width - 1, cut at the end of
    // the data and at the first zero. False when the column starts beyond the data.
    static bool GetColumnValue(const std::u16string& data, int offset, int width, juxString& value);
    // Fills the column with zero characters, then copies the value, at most width characters (and never
    // beyond the data). False when the column starts beyond the data.
    static bool PutColumnValue(std::u16string& data, int offset, int width, const juxString& value);

    juxFile m_dataFile;
    juxFile m_writeFile;
    juxDbLogFile m_log;
    int32_t m_open = 0;
    // The side index "juxDbIndex.dat" in the temporary folder, open while indexing is on.
    SqliteDatabase m_indexDatabase;
    juxString m_folder;
    juxString m_baseName;
    juxString m_dataFilePath;
    juxString m_writeFilePath;
    juxString m_logFilePath;
    // The data file's size at open: a new table record never goes below it.
    int64_t m_dataFileSizeAtOpen = 0;
    juxString m_settingsPath;

  private:
    // Calls visit for each table record from the newest on, until it answers true (Found) or the chain
    // ends (Missing). A failed read, a damaged record or a loop gives Failed with chainText kept.
    template <typename Visit>
    Lookup WalkTableChain(const char16_t* operation, const char16_t* chainText, Visit visit);
    // The AddColumn checks and the change of the table record, without the text for an existing column.
    enum class ColumnResult { Added, Exists, Failed };
    ColumnResult AddColumnTo(const juxString& table, const juxString& column, int type, int size, int digits,
                             int decimals);
    // The location table's first row (the oldest live one); Missing when the table has no row.
    Lookup LocateFirstRow(const juxDbTableRecord& record, int64_t& offset, juxDbRecordHeader& header,
                          std::u16string& data);
    void ReadIndexingSetting();
    void OpenSideIndex();
    // Drops the side index's copy of a table that was changed without it.
    void ForgetIndexedTable(const juxString& table);
    int NotBuilt(const char16_t* operation);
};
