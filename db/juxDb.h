// The local record-file database ("JUXDB"): the implementation of juxDatabase that keeps a whole
// database in one data file of its own format (docs/formats/record-file-database.md) beside a write
// file, a log file, the rollback journal of its units of work (docs/formats/record-file-journal.md)
// and an optional SQLite side index. This class holds the database level: file names,
// create, open and close, tables and columns, the catalogue, the error log, the company location row,
// and the row-record operations on the data file that recordsets build on.
//
// One machine: the data file is opened exclusively (an open file description lock), so a second
// program, or a second object in this program, cannot open the database while it is open. Sharing a
// database between workstations is what the SQL back-ends are for.
//
// It also holds the recordsets: their definition, the open (through the row chain or the side index),
// rows and values, the write-back (docs/formats/record-file-recordset.md), and the navigation, finding,
// selection, in-memory filter, sort and row locks; and the backup, restore and rebuild of the data
// file (docs/formats/record-file-backup.md). Sources by concern: juxDb.cpp (database level),
// juxDbRecordsetOpen.cpp, juxDbRecordsetRows.cpp, juxDbNavigation.cpp, juxDbSideIndex.cpp,
// juxDbMaintenance.cpp and juxDbTransaction.cpp (units of work).
//
// The protected part is the engine's inside: the open data and write files, the file names, the table
// lookup and rewrite (juxDbTableRecord gives the column layout), the three row-record operations with
// the row reader, and the recordset list with the row-source reader that the remaining recordset
// operations build on.
#pragma once

#include "core/juxFile.h"
#include "db/SqliteDatabase.h"
#include "db/juxDatabase.h"
#include "db/juxDbLogFile.h"
#include "db/juxDbRecordHeader.h"
#include "db/juxDbRowEntry.h"
#include "db/juxDbRowFilter.h"
#include "db/juxDbTableSummary.h"
#include "db/juxDbTableRecord.h"
#include "db/juxRecordsetInfo.h"
#include "db/juxRowFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
    // The rollback journal beside the data file ("x/juxGas.jrn"): whole only while a unit is being
    // stored or after one was cut short, else with a zeroed header or absent
    // (docs/formats/record-file-journal.md).
    const juxString& GetJournalPath() const { return m_journalPath; }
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
    // A unit of work (juxDbTransaction.cpp). From BeginTransaction on, nothing the unit writes reaches
    // the data file: every read answers from the held writes laid over the file. CommitTransaction
    // writes the bytes they overwrite and the file's length to the journal and flushes it (and the
    // folder, the first time), writes the held bytes and flushes the data file, then zeroes the
    // journal's header (the close removes the file): the unit is
    // stored whole, and a kill at any moment leaves either the old file or a journal that the next
    // open takes back to the old file. A failure on the way takes the file back at once and answers
    // 0. RollbackTransaction drops the held writes and what memory holds of them (ForgetUnitState).
    // A BeginTransaction inside a unit joins it: only the outermost commit stores; a rollback of a
    // joined one takes the whole unit back at once, and the outer commit then answers 0. Outside a
    // unit every write reaches the file when made, as ever, and CommitTransaction answers 1.
    int BeginTransaction(int ignored) override;
    int CommitTransaction(int ignored) override;
    int RollbackTransaction(int ignored) override;
    // 1 while a unit is open.
    int IsInTransaction() const { return m_transactionDepth > 0 ? 1 : 0; }

    // ---- Catalogue ---------------------------------------------------------------------------------
    // Newest table first.
    int getTablesList(std::vector<juxString>& tables) override;
    int getTableColumnsList(const juxString& table, std::vector<juxString>& columns) override;
    int GetTableInfo(TableStructure& structure, const juxString& table) override;
    int GetColumnOffset(const TableStructure& structure, const juxString& column, int& size,
                        int& offset) override;

    // ---- Backup, restore and rebuild (docs/formats/record-file-backup.md) ---------------------------
    // Each tells the user through the message boxes, closes the database for its work and reopens it
    // from the same path, also after a failure; open recordsets do not survive.
    //
    // Copies the data file byte for byte to <drive>/QuillmarBackups/<base>_<stamp>.jbk (folder made
    // 0700, file 0600). drive is a mount point (an absolute folder); empty means the station root. A
    // backup file of the same name (a second backup in the same second) is never replaced: 0.
    int BackupDatabase(const juxString& drive) override;
    // The folder BackupDatabase copies to: "QuillmarBackups/" on the drive (a mount point), on the station
    // root when the drive is empty; ends in "/".
    static juxString GetBackupFolder(const juxString& drive = juxString());
    // Checks that no other program holds the data file and reopens it; the source is not read.
    int RestoreDatabase(const juxString& source) override;
    // After the user's yes (and a backup to the station root, or a second yes without one), writes a
    // compacted copy beside the data file without deleted rows and with every row at its table's
    // width, keeps the old data file as <station root>/QuillmarBackups/old<stamp>.bak and renames the
    // copy over the data file. Any failure leaves the old data file in place and open.
    int RebuildDatabase() override;
    // The clock of the backup and rebuild file names, a 14-digit local time stamp; empty restores the
    // local clock.
    using StampSource = std::function<juxString()>;
    void SetStampSource(StampSource source) { m_stampSource = std::move(source); }

    // ---- Recordsets: definition and opening ---------------------------------------------------------
    // A recordset has a 328-byte row entry per matching row, each pointing to its row record in the
    // data file and carrying the row's flags (docs/formats/record-file-recordset.md); an entry is
    // kept in the recordset's memory in a compact form (juxDbEntryStore) once it differs from the open's;
    // the empty row file in the private temporary folder ("juxrs<id>.jrs") holds the recordset's name. Values are never copied: they are read from the data file, or from the row's
    // working image in the write file once the row has been changed.
    int CreateRecordset(uint32_t& id) override;
    int RecordsetSetMaxRows(uint32_t id, int64_t rows) override;
    // Refused once the recordset is open.
    int RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                 const juxString& value, int unused1, int numeric, int unused2) override;
    int RecordsetClearFilters(uint32_t id) override;
    int RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) override;
    int RecordsetAddGroupBy(uint32_t id, const juxString& column) override;
    // Chooses the matching rows (the side index when it holds the table, else a walk of the row
    // chain) and lists them oldest first; with a row limit, the newest rows that match. With
    // aggregates the recordset holds one read-only row per group instead (juxDbGroupTotals).
    int RecordsetOpen(uint32_t id, const juxString& table) override;
    // Deletes the row file and forgets the recordset; pending changes are dropped.
    int RecordsetClose(uint32_t id) override;
    int RecordsetIsModified(uint32_t id) override;
    int RecordsetIsConnected(uint32_t id) override;
    int RecordsetGetRowCount(uint32_t id, int64_t& count) override;
    int RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) override;
    int RecordsetGetFilteredCount(uint32_t id, int64_t& count) override;
    // Caller tags of visible rows, kept in the row entries only.
    int RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) override;
    int RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) override;
    int RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) override;
    int RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) override;
    int RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) override;
    int RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) override;

    // ---- Recordsets: rows and values ----------------------------------------------------------------
    // Nothing reaches the data file before RecordsetUpdate: the first change of a row copies it to the
    // end of the write file (its working image) and later changes edit that image. A grouped recordset
    // refuses every change (0, no text).
    int RecordsetAddRow(uint32_t id, int tag) override;
    // Writes the pending additions, changes and deletions. A row that cannot be written keeps its
    // flags, so the next update tries it again, and the answer is 0.
    int RecordsetUpdate(uint32_t id, int tag) override;
    int RecordsetDeleteCurrentRow(uint32_t id, int tag) override;
    int RecordsetDeleteAll(uint32_t id, int tag) override;
    int RecordsetTrimToSize(uint32_t id, int64_t rows) override;
    // A row shorter than the table (written before a column was added) is widened to the full row.
    int RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value,
                               int tag) override;
    // Stripped of blanks; a column beyond a short row's data reads as the empty text.
    int RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) override;
    // Every column of the current row, not stripped; empty for columns beyond a short row's data.
    int RecordsetGetFieldAll(uint32_t id, juxDictionary& out) override;
    int RecordsetGetLastErrorText(uint32_t id, juxString& out) override;
    int RecordsetGetFieldCount(uint32_t id, int& count) override;
    int RecordsetGetFieldName(uint32_t id, int index, juxString& name) override;
    // The type word is "JUX_CHAR" for every column.
    int RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) override;
    int RecordsetGetFieldSize(uint32_t id, int index, int& size) override;

    // ---- Recordsets: navigation, bookmarks, finding, selection, in-memory filter, sort, locks ------
    // Rows are the visible rows 0 to row count - 1; a bookmark is a row number. The moves answer 0
    // without a text on an empty recordset; MoveNext from an invalid current row starts at row 0, MovePrev
    // at the end.
    int RecordsetMoveFirst(uint32_t id) override;
    int RecordsetMoveNext(uint32_t id) override;
    int RecordsetMovePrev(uint32_t id) override;
    // 0 when the current row is the last already (or beyond it).
    int RecordsetMoveLast(uint32_t id) override;
    int RecordsetCanBookmark(uint32_t id) override;
    int RecordsetGetBookmark(uint32_t id, int64_t& bookmark) override;
    int RecordsetSetBookmark(uint32_t id, int64_t bookmark) override;
    // An equal value (ignoring case) wins over an earlier one that only begins with the value; 0 and the
    // current row unchanged when no value does either (juxRowFinder).
    int RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) override;
    // The selected flag of the row entries; an empty recordset answers 0 ("This recordset contains zero
    // records."). SelectRow answers 0 when the row has the asked flag already.
    int RecordsetSelectAllRows(uint32_t id, int select) override;
    int RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) override;
    int RecordsetSelectRow(uint32_t id, int64_t row, int select) override;
    int RecordsetIsRowSelected(uint32_t id, int64_t row) override;
    // To the nearest row that is selected and in the in-memory filter; 1 also when there is none (the
    // current row stays).
    int RecordsetMoveToFirstSelectedRow(uint32_t id) override;
    int RecordsetMoveToNextSelectedRow(uint32_t id) override;
    int RecordsetMoveToPrevSelectedRow(uint32_t id) override;
    int RecordsetMoveToLastSelectedRow(uint32_t id) override;
    // Sets every visible row's in-filter flag: "Y" when its value equals the value ignoring case (not
    // stripped of blanks), else "N"; counted by RecordsetGetFilteredCount.
    int RecordsetFilterByColumn(uint32_t id, const juxString& column, const juxString& value) override;
    // A stable sort of the visible rows by the column's value (juxRowOrder), text or numbers; descending
    // is ascending reversed. Repeating the last sort does nothing. A row that cannot be read makes the
    // sort change nothing and answer 0. Moves to the first row.
    int RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) override;
    // Locks are markers in the row entries: no byte of the data file is locked. Only a row that lives
    // unchanged in the data file (no working image, not new) can be locked. LockAll and UnlockAll always
    // answer 0.
    int RecordsetIsCurrentRowLocked(uint32_t id) override;
    int RecordsetLockCurrentRecord(uint32_t id) override;
    int RecordsetUnlockCurrentRecord(uint32_t id) override;
    int RecordsetLockAll(uint32_t id) override;
    int RecordsetUnlockAll(uint32_t id) override;

  protected:
    static constexpr const char16_t* ReasonFileFlush = u"File Flush Error";
    static constexpr const char16_t* TextInvalidTable = u"Invalid table name.";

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

    // A table record that rows are appended to: where it lies and its bytes as the file holds them,
    // kept in step with the newest-row field that AppendRowRecord writes. Found once for a run of
    // appends (one update), never kept between calls: the file is read afresh by the next operation.
    struct AppendTarget {
        bool found = false;
        int64_t offset = juxDbFormat::NoOffset;
        juxDbTableRecord record;
        // The record's name, read once when it is found.
        juxString name;
    };
    // Finds the table for target unless target holds it already; the texts of InternalAddDatabaseRecord.
    int LocateAppendTarget(AppendTarget& target, const juxString& table);
    // Appends the row record (header and data in one write) and then rewrites only the table record's
    // newest-row field: the row is complete before anything points at it. A failed write leaves target
    // not found, so the next append reads the table record again.
    int AppendRowRecord(AppendTarget& target, std::u16string_view data, int64_t& offset);
    // Row records of one table waiting to go behind the file's end together: their bytes, each
    // header chained to the record before it (the first to the table's newest row), where the first
    // goes and where the last one starts.
    // Grows without zeroing: every byte of a queued record is written before the batch is.
    template <typename T>
    struct UnzeroedAllocator : std::allocator<T> {
        template <typename U>
        struct rebind {
            using other = UnzeroedAllocator<U>;
        };
        template <typename U>
        void construct(U* place) noexcept {
            ::new (static_cast<void*>(place)) U;
        }
        template <typename U, typename... Args>
        void construct(U* place, Args&&... args) {
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
        }
    };
    struct AppendBatch {
        std::vector<uint8_t, UnzeroedAllocator<uint8_t>> bytes;
        int64_t start = juxDbFormat::NoOffset;
        int64_t newest = juxDbFormat::NoOffset;
        // The header of the batch's records, the table's name in it: each record changes only its
        // next row and data length.
        juxDbRecordHeader header;
        // The data length the header holds now.
        size_t dataLength = 0;
        bool IsEmpty() const { return bytes.empty(); }
        // Empty again; the buffer's room is kept for the next records.
        void Clear() {
            bytes.clear();
            start = juxDbFormat::NoOffset;
            newest = juxDbFormat::NoOffset;
        }
    };
    // Adds a row record to the batch (nothing is written yet); offset gets where it will start. The
    // texts of AppendRowRecord for data too long and for an end that cannot be found.
    int QueueRowRecord(const AppendTarget& target, AppendBatch& batch, std::u16string_view data,
                       int64_t& offset);
    // The same with the record's data left to the caller: where its length characters go in the
    // batch (valid until the batch changes), or null with the texts of QueueRowRecord.
    uint8_t* QueueRowSpace(const AppendTarget& target, AppendBatch& batch, size_t length, int64_t& offset);
    // The batch's records in one write, then the newest-row field once, as AppendRowRecord does for
    // one; a failure takes back what reached the file and leaves target not found. Emptied always.
    int WriteRowRecords(AppendTarget& target, AppendBatch& batch);
    // Writes target's newest-row field over the table record's.
    bool WriteNewestRow(const AppendTarget& target);
    // Takes back an append whose record starts at end: target's newest-row field (set back by the
    // caller) is written again and the file cut to end. False when either write fails.
    bool UndoAppend(const AppendTarget& target, int64_t end);
    // Rewrites the data of the live row at offset in place, at most its stored length.
    int InternalUpdateDatabaseRecord(const juxString& table, std::u16string_view data, int64_t offset);
    // Sets the delete flag of the row at offset; a row deleted already counts as success.
    int InternalDeleteDatabaseRecord(const juxString& table, int64_t offset);
    // Reads the header and the data of a row record of the data file or the write file, checking that
    // the header has its marker and a data length that lies inside the file. False without a text.
    // With withData false only the header is read (and its length still checked).
    // expectedLength (the table's row width, when the caller knows it) lets the header and the data
    // come in one read: a record no longer than that, with the file holding all those bytes, needs no
    // second read and no size check.
    // File: the data file (juxFile) or the write file (juxRowFile).
    template <class File>
    static bool ReadRowRecord(File& file, int64_t offset, juxDbRecordHeader& header, std::u16string& data,
                              bool withData = true, int64_t expectedLength = 0);
    // That one read: true with the header and the data when the file holds the header and
    // expectedLength characters at offset, the header has its marker and a data length of at most
    // expectedLength. False tells nothing (the header may be partly filled): read the careful way.
    template <class File>
    static bool ReadRowRecordAtOnce(File& file, int64_t offset, int64_t expectedLength,
                                    juxDbRecordHeader& header, std::u16string& data);

    // The column's value in the row record at offset, as ReadRowRecord and GetColumnValue give it:
    // value stays as it is when the column starts beyond the data. Only the header and the column's
    // characters are read. False when ReadRowRecord would fail.
    bool ReadRecordColumn(int64_t offset, int columnOffset, int width, juxString& value);
    // A column's value in row data: its characters from offset to offset + width - 1, cut at the end of
    // the data and at the first zero. False when the column starts beyond the data.
    static bool GetColumnValue(const std::u16string& data, int offset, int width, juxString& value);
    // Fills the column with zero characters, then copies the value, at most width characters (and never
    // beyond the data). False when the column starts beyond the data.
    static bool PutColumnValue(std::u16string& data, int offset, int width, const juxString& value) {
        return PutColumnValue(data, offset, width, value.View());
    }
    static bool PutColumnValue(std::u16string& data, int offset, int width, std::u16string_view value);

    // Where a row's values are read from: its working image when it has one, else its row record;
    // None for an added row without image. Failed when the record cannot be read (no text kept).
    enum class Source { None, Read, Failed };
    // expectedLength as for ReadRowRecord: the recordset's row length.
    Source ReadRowSource(const juxDbRowEntry& entry, juxDbRecordHeader& header, std::u16string& data,
                         int64_t expectedLength);
    // The index of the recordset's column of that name (ignoring case) with its offset and width, or -1.
    static int FindRecordsetColumn(juxRecordsetInfo& recordset, const juxString& column, int& offset,
                                   int& width);
    // The place of the column every change stamps (index -1 when the table has none).
    juxColumnPlace StampPlace(juxRecordsetInfo& recordset) const;

    // Opened exclusively, so only this object changes it: its reads come through a bounded page cache
    // and every write goes to the file at once, in order, as before (8 MiB of pages).
    juxRowFile m_dataFile{512, juxRowFile::Writes::Through};
    // Behind a bounded page cache: the working images are written and read again many times while
    // rows are added and set, and no other object reads this file.
    juxRowFile m_writeFile;
    juxDbLogFile m_log;
    int32_t m_open = 0;
    // The side index "juxDbIndex.dat" in the temporary folder, open while indexing is on.
    SqliteDatabase m_indexDatabase;
    // The mirror and column count SideIndexInsert's statement, prepared on m_indexDatabase, is for
    // (empty: none), and its values as bound.
    juxString m_sideIndexInsertTable;
    size_t m_sideIndexInsertColumns = 0;
    std::vector<std::string> m_sideIndexInsertValues;
    juxString m_folder;
    juxString m_baseName;
    juxString m_dataFilePath;
    juxString m_writeFilePath;
    juxString m_logFilePath;
    juxString m_journalPath;
    // The data file's size at open: a new table record never goes below it.
    int64_t m_dataFileSizeAtOpen = 0;
    // Per table (by its name in lower case): the record from which on, to the end of its row chain,
    // every row is deleted, as the last walk found. A deleted row never lives again and a record's
    // place in its chain never changes, so later walks stop there; forgotten whenever the data file
    // is opened, closed or cut.
    std::unordered_map<std::u16string, int64_t> m_deadChainTails;
    // Per table (by its name in lower case): the columns the filtered and grouped opens read, as whole
    // walks of the chain found them (juxDbTableSummary); forgotten whenever a row of it is written.
    std::unordered_map<std::u16string, juxDbTableSummary> m_tableSummaries;
    juxString m_settingsPath;
    // The recordsets in creation order, owned. Row files exist while a recordset is open.
    juxRecordsetList m_recordsets;

    // ---- Units of work (juxDbTransaction.cpp) --------------------------------------------------
    // The unit's tables and recordsets, so that a rollback knows what memory holds of it.
    void NoteUnitTable(const juxString& table);
    void NoteUnitRecordset(uint32_t id);
    // After the data file was taken back to what it was before the unit: drops what memory holds of
    // the unit's rows. The side index's copies of the tables it wrote, the dead chain tails, and the
    // recordsets opened or updated in the unit (opened again from the file, their pending changes
    // gone; one whose table the unit made is left closed). Every in-memory copy of the data file's
    // rows that can outlive an operation is dropped here. The last error text is kept.
    void ForgetUnitState();

  private:
    // Takes the data file back from a journal left by a unit cut short, before anything reads it;
    // a torn journal is only removed. False, with the text kept, when the file cannot be used.
    bool RecoverJournal();
    // Writes the journal, the held bytes and the flushes of a commit; false (the file as before the
    // unit, the text kept) when a step failed.
    bool StoreUnit();
    // Drops the held writes and ForgetUnitState.
    void DropUnit();
    // The ids of the recordsets open now.
    std::vector<uint32_t> OpenRecordsetIds() const;
    // The journal, open (spoilt between units) from the first commit on; removed at the close.
    juxFile m_journalFile;
    int32_t m_transactionDepth = 0;
    // A joined unit was rolled back: the outer commit answers 0.
    bool m_transactionDoomed = false;
    std::vector<uint32_t> m_unitOpenBefore;
    std::vector<uint32_t> m_unitUpdated;
    std::vector<juxString> m_unitTables;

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
    // Drops the side index's copy of a table that was changed without it, and its summary.
    void ForgetIndexedTable(const juxString& table);
    // Drops what memory holds of a table's rows besides the data file (its juxDbTableSummary): the
    // one place every change of the table's rows (appended, rewritten, deleted, the file cut or rolled
    // back) reports to. An empty table name drops them for every table.
    void ForgetTableSummaries(const juxString& table);
    juxString NowStamp() const;
    // Reopens the data file at path after backup, restore or rebuild closed it.
    void Reopen(const juxString& path);
    // The rebuild's file work while the database is closed: the reason to keep (empty when none) and
    // the log lines. Any failure leaves the old data file as it was and no rebuilt copy.
    enum class RebuildOutcome { Done, Busy, Failed };
    RebuildOutcome RebuildInto(const juxString& dataPath, const juxString& rebuildPath, juxString& reason,
                               std::vector<juxString>& notes);
    StampSource m_stampSource;

    // ---- Recordset helpers ----------------------------------------------------------------------
    // Keeps a text as the last error text without a log line.
    void KeepText(const juxString& text) { m_lastErrorText = text; }
    // The recordset after the checks every operation makes (connected, known id), with their texts.
    juxRecordsetInfo* KnownRecordset(const char16_t* operation, uint32_t id);
    // Also open; the not-open text is logged, or only kept when logNotOpen is false.
    juxRecordsetInfo* OpenRecordset(const char16_t* operation, uint32_t id, bool logNotOpen = true);
    // The entry of the current row; "No current record is set." or the seek and read texts.
    int ReadCurrentEntry(const char16_t* operation, juxRecordsetInfo& recordset, juxDbRowEntry& entry);
    // The same entry where it is kept, without a copy (juxDbEntryStore::Peek), or made in scratch for a
    // row untouched since the open; null after the same failure as ReadCurrentEntry.
    const juxDbRowEntry* PeekCurrentEntry(const char16_t* operation, juxRecordsetInfo& recordset,
                                          juxDbRowEntry& scratch);
    // The entry of row n (visible rows first, then the deleted ones) from its place in the entries;
    // a row untouched since the open has the open's entry, made again. SeekFailed for a negative row,
    // ReadFailed past the last.
    static juxDbRowEntry::Io ReadEntry(const juxRecordsetInfo& recordset, int64_t row, juxDbRowEntry& entry);
    // Keeps the entry of row n at its place; a row untouched so far gets the next one of the entries.
    static juxDbRowEntry::Io WriteEntry(juxRecordsetInfo& recordset, int64_t row, const juxDbRowEntry& entry);
    // Adds a row's entry behind the others at the next place of the entries.
    static juxDbRowEntry::Io AppendEntry(juxRecordsetInfo& recordset, const juxDbRowEntry& entry);
    // The row record's offset of visible row n when the row is untouched since the open, else NoOffset.
    static int64_t UntouchedRowOffset(const juxRecordsetInfo& recordset, int64_t row);
    // The checks of the six caller-tag operations and the entry of row.
    int ReadTagEntry(const char16_t* operation, uint32_t id, int64_t row, bool seekText,
                     juxRecordsetInfo*& recordset, juxDbRowEntry& entry);
    // The three column-description operations, with the name their texts give.
    int RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size,
                              const char16_t* operation);
    int WriteTagEntry(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row,
                      const juxDbRowEntry& entry);

    // Calls match for each live row of the table that the filters keep, newest first, until it
    // answers false. restart is called when rows already given must be forgotten (the side index was
    // found out of date and the walk starts again). 0 with the text kept when the chain cannot be
    // followed. Without withData, match may be given empty data: the walk then reads only the
    // headers of the rows that no filter needs to see.
    //
    // A caller that needs no more of a row than some columns' values gives valuesMatch and those
    // columns (wantedColumns): the rows then come from the table's summary when it holds the filters' and the
    // wanted columns, as valuesMatch(offset, values) with one value per table column, the wanted ones
    // set (cut and stripped, letter case kept), the others empty; and a walk summarizes the columns
    // that the summary lacked.
    using RowMatch = std::function<bool(int64_t offset, const std::u16string& data)>;
    using ValuesMatch = std::function<bool(int64_t offset, const std::vector<juxString>& values)>;
    int ForEachMatchingRow(const juxString& table, const juxDbTableRecord& record,
                           const std::vector<juxColumnRecord>& columns, const juxDbRowFilter& filter,
                           const RowMatch& match, const std::function<void()>& restart, bool withData = true,
                           const ValuesMatch& valuesMatch = {}, const std::vector<int>& wantedColumns = {});
    enum class IndexAnswer { Done, NotAsked };
    IndexAnswer MatchFromSideIndex(const juxString& table, const std::vector<juxColumnRecord>& columns,
                                   const juxDbRowFilter& filter, const RowMatch& match,
                                   const std::function<void()>& restart);
    // The rows of the summary that the filter keeps, given to valuesMatch with the wanted columns' values,
    // until it answers false; false (nothing given) when the summary lacks one of the columns.
    bool MatchFromSummary(const juxDbTableSummary& summary, const std::vector<juxColumnRecord>& columns,
                          const juxDbRowFilter& filter, const std::vector<int>& wantedColumns,
                          const ValuesMatch& valuesMatch);
    int OpenRows(juxRecordsetInfo& recordset, const juxDbTableRecord& record, const juxDbRowFilter& filter);
    int OpenGrouped(juxRecordsetInfo& recordset, const juxDbTableRecord& record,
                    const juxDbRowFilter& filter);

    // The write file's images, each known by its number (what an entry holds): append one (number gets
    // the new one's), rewrite one, or read one. Each lies packed (juxDbPackedImage) in room of its own;
    // an image that no longer fits its room moves to new room at the file's end. The image changed last
    // is kept in memory and reaches the file only when another image is appended or rewritten
    // (SettleLastImage), so the changes of one row cost no write each and the update reads it from
    // memory; the write file is this object's own while it is open, and every reader of its bytes other
    // than ReadImage settles the kept image first. A failed settle keeps the image in memory, unwritten,
    // and fails the operation that asked.
    // The data is taken over as the kept image (a caller's working copy is moved in, not copied).
    bool AppendImage(const juxDbRecordHeader& header, std::u16string data, int64_t& number);
    bool WriteImageData(int64_t number, const juxDbRecordHeader& header, std::u16string data);
    // header may be null: the header is then not read.
    bool ReadImage(int64_t number, juxDbRecordHeader* header, std::u16string& data);
    // The packed bytes of an image in the write file (not the kept one) into m_imageBytes.
    bool ReadPackedImage(int64_t number);
    bool ReadImage(int64_t number, juxDbRecordHeader& header, std::u16string& data) {
        return ReadImage(number, &header, data);
    }
    bool SettleLastImage();
    // The kept image's data (m_lastImageData) was changed in place; false when there is none.
    bool NoteLastImageChanged();
    void KeepImage(int64_t number, const juxDbRecordHeader& header, std::u16string data);
    // Drops the kept image unwritten and forgets every image: the write file is emptied, made again or
    // closed.
    void ForgetImages() {
        m_lastImage = juxDbFormat::NoOffset;
        m_lastImageUnwritten = false;
        m_imagePlaces.clear();
    }
    // Where image n lies in the write file: offset NoOffset until it is first written; room is the
    // bytes it may fill there, size those its packed form fills now.
    struct ImagePlace {
        int64_t offset = juxDbFormat::NoOffset;
        uint32_t room = 0;
        uint32_t size = 0;
    };
    std::vector<ImagePlace> m_imagePlaces;
    int64_t m_lastImage = juxDbFormat::NoOffset;
    bool m_lastImageUnwritten = false;
    std::vector<uint8_t> m_imageBytes;
    // The time stamp of the last change, and the last field value read, kept so that each change or
    // read needs no text of its own.
    juxString m_stamp;
    juxString m_readValue;
    // The name of the column every change stamps, and of the one an added row gets its date in, as
    // texts made once.
    const juxString m_stampColumn{u"updatedatetime"};
    const juxString m_createdColumn{u"CreatedDate"};
    // An added row's first image, as setting its date and stamp would make it (both from one reading
    // of the clock), appended; number gets its number. False, with nothing changed, when the table
    // lacks either column or the image cannot be appended: the caller then sets the two values.
    bool AppendAddedImage(juxRecordsetInfo& recordset, int64_t& number);
    juxDbRecordHeader m_freshHeader;
    // The header a value set reads or makes for an image other than the kept one.
    juxDbRecordHeader m_setHeader;
    juxString m_freshHeaderTable;
    bool m_freshHeaderMade = false;
    // The data length m_freshHeader holds.
    size_t m_freshHeaderLength = 0;
    juxDbRecordHeader m_lastImageHeader;
    std::u16string m_lastImageData;
    // Entries start to row count - 1 move one row towards the start; the entry of row start - 1 goes
    // to row count - 1.
    static void ShiftRowEntriesDown(juxRecordsetInfo& recordset, int64_t start);
    // The data of a row of the data file reaches it: rewritten in place, or moved to a new full-width
    // record when it has grown past its stored length. False with the text kept. Moved rows hang
    // from target, found once for the whole update. (Added rows go in batches: RecordsetUpdate.)
    bool WriteRowBack(juxRecordsetInfo& recordset, juxDbRowEntry& entry, const std::u16string& data,
                      bool indexed, bool& indexStale, AppendTarget& target);

    // ---- Navigation helpers -------------------------------------------------------------------------
    // 1 for Done, else 0 with "operation: File Seek Error" (or Read, Write) kept.
    int FailEntryIo(const char16_t* operation, juxDbRowEntry::Io io);
    // The column's value in the row as its source gives it, cut at the first zero, not stripped; the
    // empty value when the column starts beyond a short row's data or the source is not Read.
    Source ReadColumnOfEntry(const juxRecordsetInfo& recordset, const juxDbRowEntry& entry, int offset,
                             int width, juxString& value);
    // The same for a row without image or entry: only the column of its row record at rowOffset.
    Source ReadColumnOfRecord(int64_t rowOffset, int offset, int width, juxString& value);
    // Calls visit(row, source, value) for each visible row whose entry can be read (a failed read
    // keeps its text), with the column's value as ReadColumnOfEntry gives it. The rows come in the
    // order their records lie in the data file (the rows untouched since the open), then the others.
    template <typename Visit>
    void ForEachColumnValue(const char16_t* operation, juxRecordsetInfo& recordset, int offset, int width,
                            Visit visit);
    // Open and not empty, else null ("This recordset contains zero records." kept without a log line).
    juxRecordsetInfo* SelectionRecordset(const char16_t* operation, uint32_t id);
    // 1 when the flag was written; 0 when it had the value already or the entry failed (text kept).
    int SetSelectedFlag(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row, int select);
    enum class SelectedSearch { First, Next, Previous, Last };
    int MoveToSelectedRow(const char16_t* operation, uint32_t id, SelectedSearch search);
    // Locks or unlocks a row that can be locked: 0 for one that cannot, 1 when it has the state already.
    int SetRowLock(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row, juxDbRowEntry& entry,
                   bool lock);
    int SetAllRowLocks(const char16_t* operation, uint32_t id, bool lock);

    // ---- Side index ------------------------------------------------------------------------------
    bool SideIndexHolds(const juxString& table);
    // Creates the table's mirror (its columns and "recordoffset"); false (and nothing left) on failure.
    bool CreateSideIndexTable(const juxString& table, const std::vector<juxColumnRecord>& columns);
    bool SideIndexInsert(const juxString& table, const std::vector<juxColumnRecord>& columns,
                         const std::vector<juxString>& values, int64_t offset);
    // Drops the prepared insert of SideIndexInsert; done whenever a mirror is made or dropped.
    void ForgetSideIndexInsert();
    bool SideIndexUpdate(const juxString& table, const std::vector<juxColumnRecord>& columns,
                         const std::vector<juxString>& values, int64_t offset);
    bool SideIndexDelete(const juxString& table, int64_t offset);
};
