// The recordset cache: an implementation of the database interface that holds no tables, only scratch
// recordsets whose columns the caller declares one by one. Report builders fill one recordset row by row
// and hand the cache and the recordset id to the report viewer; the table grid keeps its locally edited
// rows in one. Every value is text and every column has a fixed width in UTF-16 code units; rows live in
// a file per recordset (docs/formats/recordset-cache.md), never in memory.
//
// A report builder's order: construct, CreateRecordset, RecordsetAddColumn per column, RecordsetOpen, then
// per line RecordsetAddRow and RecordsetSetFieldValue per column; read through the interface; then
// RecordsetClose and destroy. Destroying the cache deletes every file it created.
//
// The files are created exclusively in the process's private temporary folder, so neither two cache
// objects nor two processes that share the folder (a forked child) ever write one file. The cache keeps
// no error text: it reports by results only (1 success, 0 failure), and GetLastErrorText is always empty.
// Table, column and index operations, filters, aggregates, locks and updates answer with a constant.
#pragma once

#include "core/juxFile.h"
#include "core/juxString.h"
#include "db/juxDatabase.h"

#include <cstdint>
#include <memory>
#include <vector>

class juxDbCache : public juxDatabase {
  public:
    // One cache recordset: its file and the layout of its rows.
    class juxDbCacheSet {
      public:
        struct Column {
            juxString name;
            int32_t width = 0;
        };

        juxDbCacheSet() = default;
        juxDbCacheSet(const juxDbCacheSet&) = delete;
        juxDbCacheSet& operator=(const juxDbCacheSet&) = delete;
        virtual ~juxDbCacheSet() = default;

        // Byte offset of row r (header first), or -1 for a negative row or one beyond 64-bit offsets.
        int64_t RowOffset(int64_t row) const;
        // 80 + 2 * rowWidth: the bytes of one row.
        uint32_t SlotSize() const;
        // The column named (ignoring case): its offset in code units from the row's data and its width.
        bool FindColumn(const juxString& name, int32_t& offset, int32_t& width) const;
        // Positioned reads and writes of the file; false on any seek or short read or write.
        bool ReadAt(int64_t offset, void* buffer, uint32_t byteCount);
        bool WriteAt(int64_t offset, const void* buffer, uint32_t byteCount);
        bool HasCurrentRow() const {
            return open != 0 && rowCount > 0 && currentRow >= 0 && currentRow < rowCount;
        }
        bool HasRow(int64_t row) const { return open != 0 && row >= 0 && row < rowCount; }
        void ForgetSort() {
            sortColumn = juxString();
            sortAscending = 0;
            sortNumeric = 0;
        }

        int32_t id = 0;
        juxFile file;
        juxString path;
        int open = 0;
        juxString sortColumn;
        int sortAscending = 0;
        // Part of the remembered order: a text order is not a numeric one.
        int sortNumeric = 0;
        int32_t rowWidth = 0;
        int64_t rowCount = 0;
        int64_t currentRow = 0;
        // Stored, applied nowhere: a cache recordset holds what the caller adds.
        int64_t maxRows = -1;
        std::vector<Column> columns;
    };

    // Layout constants of the recordset file (docs/formats/recordset-cache.md).
    static constexpr uint32_t FileHeaderSize = 4;
    static constexpr uint32_t RowHeaderSize = 80;
    static constexpr uint32_t SelectedOffset = 8;
    static constexpr uint32_t CustomIdOffset = 12;
    static constexpr int CustomIdMaxLength = 30;
    static constexpr uint32_t FirstChangedOffset = 74;
    static constexpr uint32_t SecondChangedOffset = 76;
    static constexpr uint32_t DeletedOffset = 78;
    // Keeps a row's byte count within 31 bits.
    static constexpr int32_t MaxRowWidth = (INT32_MAX - static_cast<int32_t>(RowHeaderSize)) / 2;
    // How many taken file names RecordsetOpen steps over before it gives up.
    static constexpr int MaxNameAttempts = 64;

    // Opens the process's private temporary folder.
    juxDbCache();
    // Deletes every file the cache created.
    ~juxDbCache() override;

    // Only connection counts: the folder for the recordset files, created when missing. 0 (the folder
    // unchanged) for an empty text or a folder that cannot be created.
    int OpenDatabase(const juxString& connection, const juxString& server, int port, const juxString& user,
                     const juxString& password) override;
    // Closes and deletes the file of every open recordset and forgets every recordset; 1.
    int CloseDatabase() override;

    int CreateRecordset(uint32_t& id) override;
    // Not part of the interface. 0 while the recordset is open, for a negative width, or when the row
    // would exceed MaxRowWidth; duplicate names are accepted (the first one is found).
    int RecordsetAddColumn(uint32_t id, const juxString& name, int width);
    // The table is ignored; an open recordset answers 1 at once.
    int RecordsetOpen(uint32_t id, const juxString& table) override;
    // 1 in every case, also for an unknown id.
    int RecordsetClose(uint32_t id) override;
    int RecordsetIsConnected(uint32_t id) override;
    int RecordsetSetMaxRows(uint32_t id, int64_t rows) override;
    int RecordsetGetRowCount(uint32_t id, int64_t& count) override;

    int RecordsetAddRow(uint32_t id, int tag) override;
    // Writes the value cut to the column's width; shorter values are padded with zero code units.
    int RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value,
                               int tag) override;
    // Up to the first zero code unit, trimmed of spaces at both ends.
    int RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) override;
    // Every column of the current row under its name, zero code units left out, not trimmed.
    int RecordsetGetFieldAll(uint32_t id, juxDictionary& out) override;
    // Moves the later rows one place down; the current row stays in range.
    int RecordsetDeleteCurrentRow(uint32_t id, int tag) override;
    int RecordsetDeleteAll(uint32_t id, int tag) override;
    int RecordsetTrimToSize(uint32_t id, int64_t rows) override;

    // On the header of the given row (0 <= row < row count); the current row is neither used nor changed.
    // The custom id is cut to CustomIdMaxLength characters; a flag is stored "Y" for non-zero, else "N".
    int RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) override;
    int RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) override;
    int RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) override;
    int RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) override;
    int RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) override;
    int RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) override;

    int RecordsetMoveFirst(uint32_t id) override;
    int RecordsetMoveNext(uint32_t id) override;
    int RecordsetMovePrev(uint32_t id) override;
    int RecordsetMoveLast(uint32_t id) override;
    int RecordsetGetBookmark(uint32_t id, int64_t& bookmark) override;
    int RecordsetSetBookmark(uint32_t id, int64_t bookmark) override;
    // The first cell equal to the value ignoring case, else the first that begins with it.
    int RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) override;
    // Stable; empty cells sort as "!". Sorting again in the remembered order answers 1 at once.
    int RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) override;

    // select 1 sets the mark, 0 clears it.
    int RecordsetSelectAllRows(uint32_t id, int select) override;
    int RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) override;
    int RecordsetSelectRow(uint32_t id, int64_t row, int select) override;
    int RecordsetIsRowSelected(uint32_t id, int64_t row) override;

    // ---- Answered with a constant; no argument is touched ----------------------------------------
    int IsSqlDatabase() override { return 0; }
    int IsConnected() override { return 1; }
    int IsGroupingEnabled() override { return 0; }
    void SetLastErrorText(const juxString&) override {}
    int SetLocationInfo(const LocationRecord&) override { return 1; }
    int GetLocationInfo(LocationRecord&) override { return 1; }
    int SetOptionFlag(int value) override { return value; }
    void GetLastErrorText(juxString& out) override { out = juxString(); }
    int CreateDatabase(const juxString&, const juxString&, const juxString&, int, const juxString&,
                       const juxString&) override {
        return 1;
    }
    int CreateTable(const juxString&) override { return 0; }
    int AddColumn(const juxString&, const juxString&, int, int, int, int, int, int, int, int,
                  const juxString&) override {
        return 0;
    }
    int CreateIndex(const juxString&, const juxString&, int) override { return 0; }
    int BeginTransaction(int) override { return 1; }
    int CommitTransaction(int) override { return 1; }
    int RollbackTransaction(int) override { return 1; }
    int RebuildDatabase() override { return 0; }
    int BackupDatabase(const juxString&) override { return 0; }
    int RestoreDatabase(const juxString&) override { return 0; }
    int RecordsetAddFilterColumn(uint32_t, const juxString&, const juxString&, const juxString&, int, int,
                                 int) override {
        return 0;
    }
    // A cache recordset has no filters to clear.
    int RecordsetClearFilters(uint32_t) override { return 1; }
    int RecordsetAddAggregate(uint32_t, const juxString&, const juxString&) override { return 0; }
    int RecordsetAddGroupBy(uint32_t, const juxString&) override { return 0; }
    int RecordsetIsModified(uint32_t) override { return 1; }
    int RecordsetUpdate(uint32_t, int) override { return 0; }
    int Reserved41(int32_t, int32_t, int32_t) override { return 0; }
    int RecordsetCanBookmark(uint32_t) override { return 1; }
    int RecordsetGetSelectedRowCount(uint32_t, int64_t&) override { return 0; }
    int RecordsetGetFilteredCount(uint32_t, int64_t&) override { return 0; }
    int RecordsetMoveToFirstSelectedRow(uint32_t) override { return 0; }
    int RecordsetMoveToNextSelectedRow(uint32_t) override { return 0; }
    int RecordsetMoveToPrevSelectedRow(uint32_t) override { return 0; }
    int RecordsetMoveToLastSelectedRow(uint32_t) override { return 0; }
    int RecordsetFilterByColumn(uint32_t, const juxString&, const juxString&) override { return 0; }
    int RecordsetGetLastErrorText(uint32_t, juxString&) override { return 0; }
    int RecordsetGetFieldCount(uint32_t, int&) override { return 0; }
    int RecordsetGetFieldName(uint32_t, int, juxString&) override { return 0; }
    int RecordsetGetFieldInfo(uint32_t, int, juxString&, juxString&, int&) override { return 0; }
    int RecordsetGetFieldSize(uint32_t, int, int&) override { return 0; }
    int RecordsetIsCurrentRowLocked(uint32_t) override { return 0; }
    int RecordsetLockCurrentRecord(uint32_t) override { return 0; }
    int RecordsetUnlockCurrentRecord(uint32_t) override { return 0; }
    int RecordsetLockAll(uint32_t) override { return 0; }
    int RecordsetUnlockAll(uint32_t) override { return 0; }
    int getTablesList(std::vector<juxString>&) override { return 0; }
    int getTableColumnsList(const juxString&, std::vector<juxString>&) override { return 0; }
    int GetTableInfo(TableStructure&, const juxString&) override { return 0; }
    int GetColumnOffset(const TableStructure&, const juxString&, int&, int&) override { return 0; }

  private:
    juxDbCacheSet* Find(uint32_t id);
    // The recordset when it is open, else null.
    juxDbCacheSet* FindOpen(uint32_t id);
    // folder + "drec" + number in signed decimal + ".jrs".
    juxString FilePath(int32_t number) const;
    // Creates the recordset's file exclusively, stepping over names that exist.
    bool CreateFileExclusively(juxDbCacheSet& set);
    // Reads (changes and writes back) the 80-byte header of an existing row.
    bool ReadHeader(juxDbCacheSet& set, int64_t row, uint8_t* header);
    bool WriteHeader(juxDbCacheSet& set, int64_t row, const uint8_t* header);
    bool SetSelectedMark(juxDbCacheSet& set, int64_t row, int select);
    bool ReadCell(juxDbCacheSet& set, int64_t row, int32_t offset, int32_t width, std::u16string& cell);

    std::vector<std::unique_ptr<juxDbCacheSet>> m_recordsets;
    juxString m_folder;
};
