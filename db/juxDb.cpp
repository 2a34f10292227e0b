// The record-file database engine at the database level: files, tables, columns, catalogue, log, the
// company location row and the row-record operations. Format: docs/formats/record-file-database.md.
// The recordsets are in juxDbRecordsetOpen.cpp, juxDbRecordsetRows.cpp and juxDbNavigation.cpp, the
// side index in juxDbSideIndex.cpp, backup, restore and rebuild in juxDbMaintenance.cpp.
#include "db/juxDb.h"

#include "core/juxBase.h"
#include "core/juxDateTime.h"
#include "core/juxGlobals.h"
#include "core/juxIniFile.h"
#include "core/juxMessageBox.h"
#include "db/juxDbFileHeader.h"
#include "db/juxLocationTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace juxDbFormat;

namespace {

// Shared by the methods here that refuse to work without an open database; WalkTableChain puts the
// name of the running operation in front of it.
constexpr const char16_t* TextNotConnected = u"This object is not connected to any database.";

// The status is taken without following links, so a link whose target is gone still counts as an
// existing path. An error other than "not found" answers false as well; CreateDatabase therefore
// still creates its file with failIfExists.
bool PathExists(const juxString& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(std::filesystem::path(path.ToUtf8()), error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

} // namespace

// Indexing starts switched off; OpenDatabase switches it on through ReadIndexingSetting when the
// settings ask for it.
juxDb::juxDb() {
    SetDatabaseType(TypeRecordFile);
    m_optionFlag = 0;
    m_indexingEnabled = 0;
}

// The test keeps CloseDatabase from logging a "not connected" text for an object that was never
// opened or is closed already.
juxDb::~juxDb() {
    if (m_open) {
        CloseDatabase();
    }
}

// Derives the four sibling files from one connection path. The extension in the connection is
// dropped: a path ending in "shop.abc" gives shop.jdb, shop.jwr, shop.log and shop.jrn in the same
// folder. The members are overwritten, so it must not run while a database is open.
void juxDb::BuildFileNames(const juxString& connection) {
    juxString drive;
    juxString folder;
    juxString name;
    juxString extension;
    juxFile::SplitPath(connection, drive, folder, name, extension);
    // The folder is put together by appending, so what an earlier connection left must go first.
    m_folder = juxString();
    if (!drive.IsEmpty()) {
        m_folder = drive;
        if (!m_folder.EndsWith(u":", 1)) {
            m_folder += u":";
        }
    }
    m_folder += folder;
    // A bare file name has neither drive nor folder. The current folder is put in, which also
    // gives CreateDatabase a real folder to flush.
    if (m_folder.IsEmpty()) {
        m_folder = juxFile::GetCurrentFolder();
    }
    // A folder from a stored desktop path may end in "\", which the file layer also takes as a separator.
    if (!m_folder.EndsWith(GetPathSeparator(), 1) && !m_folder.EndsWith(u"\\", 1)) {
        m_folder += GetPathSeparator();
    }
    m_baseName = name;
    m_dataFilePath = m_folder + m_baseName + u".jdb";
    m_writeFilePath = m_folder + m_baseName + u".jwr";
    m_logFilePath = m_folder + m_baseName + u".log";
    m_journalPath = m_folder + m_baseName + u".jrn";
}

// Progress messages pass through here as well as errors: a successful open leaves "Opened log file
// ..." behind. Callers must judge success by the return value, not by an empty text.
void juxDb::SetLastErrorText(const juxString& text) {
    m_log.WriteLine(text);
    m_lastErrorText = text;
}

// ---- Open, create, close ----------------------------------------------------------------------------

int juxDb::OpenDatabase(const juxString& connection, const juxString&, int, const juxString&,
                        const juxString&) {
    // LocateTable refuses to search while this flag is set, so it has to be cleared before the
    // location table is looked up further down.
    m_attachedToSql = 0;
    // Tested before BuildFileNames, so a refused second open leaves the paths of the database in
    // use as they are.
    if (m_open) {
        SetLastErrorText(ReasonAlreadyAttached);
        return 0;
    }
    BuildFileNames(connection);
    // These hold facts about the data file opened before. An empty table name makes
    // ForgetTableSummaries drop the summaries of all tables.
    m_deadChainTails.clear();
    ForgetTableSummaries(juxString());
    // From here on a failing step has to close whatever the earlier steps opened, because m_open
    // is still 0 and CloseDatabase would refuse to do it.
    if (!m_dataFile.OpenExclusive(m_dataFilePath, false)) {
        SetLastErrorText(u"Error opening the database file: " + m_dataFilePath);
        return 0;
    }
    ForgetImages();
    if (!m_writeFile.Create(m_writeFilePath, false)) {
        m_dataFile.Close();
        SetLastErrorText(u"Error opening the database support files.");
        return 0;
    }
    if (!m_log.Open(m_logFilePath)) {
        m_dataFile.Close();
        m_writeFile.Close();
        SetLastErrorText(u"Error opening the database log file.");
        return 0;
    }
    SetLastErrorText(u"Opened database " + m_dataFilePath);
    SetLastErrorText(u"Opened write file " + m_writeFilePath);
    SetLastErrorText(u"Opened log file " + m_logFilePath);
    // A unit cut short is taken back before anything reads the file.
    if (!RecoverJournal()) {
        // The reason is set aside while the files are closed and put back at the end, so the
        // caller learns why the recovery failed.
        const juxString reason = m_lastErrorText;
        m_dataFile.Close();
        m_writeFile.Close();
        juxFile::Delete(m_writeFilePath);
        m_log.Close();
        m_lastErrorText = reason;
        return 0;
    }

    // Taken after the recovery, which may change the file. CreateTable refuses to append a table
    // record at an end that lies before this size.
    m_dataFileSizeAtOpen = m_dataFile.GetSize();
    // Must be set before the location table is handled: WalkTableChain and AddColumnTo both refuse
    // while it is 0.
    m_open = 1;
    m_locationRecord.LocationId = u"1";

    // An older database gets the location columns it lacks. Those it has are not offered again (each
    // would be refused and logged at every start); without a readable location table every column is
    // offered, and what is refused is logged.
    juxDbTableRecord location;
    int64_t locationOffset = NoOffset;
    const bool locationRead =
        LocateTable(juxLocationTable::TableName, location, locationOffset) == Lookup::Found;
    // The record in "location" was read once and is not refreshed as columns are added; it only
    // answers which columns the table had at the start.
    for (const auto& column : juxLocationTable::Columns()) {
        if (locationRead && location.FindColumn(column.name) >= 0) {
            continue;
        }
        // The result is ignored on purpose of the flow: a refused column does not make the open
        // fail. AddColumn ignores the 100 and the arguments after the decimals, and for a text
        // column the digits and decimals have no effect either.
        AddColumn(juxLocationTable::TableName, column.name, ColumnText, 100, column.size, 0, 0, 0, 0, 0,
                  juxString());
    }

    // The side index comes last, and a failure there does not fail the open: OpenSideIndex clears
    // the indexing flag and the database works without it.
    ReadIndexingSetting();
    if (m_indexingEnabled) {
        OpenSideIndex();
    }
    return 1;
}

// Without a settings path, or when the file cannot be loaded, the flag keeps its present value.
// Once the file is loaded, "Y" or "TRUE" in any letter case switches indexing on and any other
// value switches it off.
void juxDb::ReadIndexingSetting() {
    if (m_settingsPath.IsEmpty()) {
        return;
    }
    juxIniFile settings;
    if (!settings.Load(m_settingsPath)) {
        return;
    }
    const juxString value = settings.GetValue(u"Connection", u"IndexingEnabled");
    m_indexingEnabled = value.EqualsNoCase(u"Y") || value.EqualsNoCase(u"TRUE") ? 1 : 0;
}

// The old index is closed before its file is deleted, then an empty one is opened under the same
// path. If that fails, indexing stays off until the setting is read again at a later open.
void juxDb::OpenSideIndex() {
    ForgetSideIndexInsert();
    m_indexDatabase.Close();
    const juxString& path = g_dbIndexFilePath();
    juxFile::Delete(path);
    if (!m_indexDatabase.Open(path)) {
        m_indexingEnabled = 0;
        return;
    }
    // The index is made afresh at every open, so a crash can lose nothing of value in it.
    m_indexDatabase.Execute(u"PRAGMA synchronous=OFF");
}

// To be called when a table's columns or rows have changed in a way the mirror does not follow.
// The summaries are dropped in any case, the mirror table only while an index is open.
void juxDb::ForgetIndexedTable(const juxString& table) {
    ForgetTableSummaries(table);
    // The name is pasted into the SQL text without quotes, so a name that is not a plain
    // identifier is never sent.
    if (m_indexingEnabled && m_indexDatabase.IsOpen() && IsPlainIdentifier(table)) {
        // The next full scan of the table mirrors it afresh.
        ForgetSideIndexInsert();
        m_indexDatabase.Execute(u"DROP TABLE IF EXISTS " + table);
    }
}

// An empty name means all tables. Otherwise the key is the name in lower case, so "Orders" and
// "ORDERS" remove the same entry; whoever stores a summary must build its key in the same way.
void juxDb::ForgetTableSummaries(const juxString& table) {
    if (table.IsEmpty()) {
        m_tableSummaries.clear();
        return;
    }
    // This runs on row writes too, so the work of building a key is skipped when nothing is
    // stored.
    if (m_tableSummaries.empty()) {
        return;
    }
    std::u16string key(table.View());
    for (char16_t& ch : key) {
        ch = juxString::ToLowerChar(ch);
    }
    m_tableSummaries.erase(key);
}

// Writes a file holding just the header, closes it, reopens it through OpenDatabase and builds the
// location table in it. A failure after the file was made deletes it again. On success the
// database is closed at the end, so the caller still has to open it.
int juxDb::CreateDatabase(const juxString& connection, const juxString&, const juxString&, int,
                          const juxString&, const juxString&) {
    if (m_open) {
        SetLastErrorText(ReasonAlreadyAttached);
        return 0;
    }
    BuildFileNames(connection);
    // Existence, not an open: a data file held by another program must be refused, never replaced.
    if (PathExists(m_dataFilePath)) {
        SetLastErrorText(u"The database you are attempting to create already exist.");
        juxShowError(0, m_lastErrorText, u"Create Database Error");
        return 0;
    }
    // A journal without its data file belongs to no database: it must not be laid over the new one.
    juxFile::Delete(m_journalPath);
    juxFile file;
    // failIfExists: a file that appeared since the check above is not emptied either.
    if (!file.Create(m_dataFilePath, true)) {
        // Saved at once, because building the message makes further calls that may change errno.
        const int error = errno;
        SetLastErrorText(u"Error creating the database file: " + m_dataFilePath + u" , " +
                         Utf8ToWide(std::strerror(error)));
        return 0;
    }
    if (!file.SeekToBegin()) {
        file.Close();
        juxFile::Delete(m_dataFilePath);
        SetLastErrorText(u"Error creating the new database file - Seek Error: " + m_dataFilePath);
        return 0;
    }
    juxDbFileHeader header;
    header.Init();
    // The new file's name is made durable with its folder; its contents with the last flush below.
    if (!file.Write(header.Bytes(), FileHeaderSize) || !file.Flush() || !juxFile::FlushFile(m_folder)) {
        file.Close();
        juxFile::Delete(m_dataFilePath);
        SetLastErrorText(u"Error creating the new database file - Write Error: " + m_dataFilePath);
        return 0;
    }
    file.Close();

    // A local copy, so that the clean-up below does not depend on a member which OpenDatabase
    // assigns anew.
    const juxString dataFilePath = m_dataFilePath;
    // In this new file OpenDatabase finds no location table, so the columns it offers are refused
    // and logged. That is why the table and its columns are made here, after the open. When the
    // open fails it has closed its files, and the data file can be deleted.
    if (!OpenDatabase(connection, juxString(), -1, juxString(), juxString())) {
        juxFile::Delete(dataFilePath);
        return 0;
    }
    // CreateTable also gives the table its standard columns; the loop then adds those special to
    // the location. A refusal because the column exists is accepted, a failure ends the loop.
    bool complete = CreateTable(juxLocationTable::TableName) == 1;
    for (const auto& column : juxLocationTable::Columns()) {
        if (!complete) {
            break;
        }
        // locationid is a standard column already: its refusal is expected.
        complete = AddColumnTo(juxLocationTable::TableName, column.name, ColumnText, column.size, 0, 0) !=
                   ColumnResult::Failed;
    }
    // AddColumnTo does not flush, so this one flush covers the columns added by the loop.
    if (complete && !m_dataFile.Flush()) {
        SetLastErrorText(u"Error creating the new database file - Write Error: " + dataFilePath);
        complete = false;
    }
    // Kept over the close, then restored, so the caller reads why the creation failed and not
    // something the close may have set.
    const juxString reason = m_lastErrorText;
    CloseDatabase();
    if (!complete) {
        juxFile::Delete(dataFilePath);
        m_lastErrorText = reason;
        return 0;
    }
    return 1;
}

// Gives up the recordsets and their row files first, then unwritten changes, then the data file
// and its support files. The flag falls at the end, and after that a second call answers 0.
int juxDb::CloseDatabase() {
    if (!m_open) {
        SetLastErrorText(TextNotConnected);
        return 0;
    }
    // An entry of the list may be empty, and a recordset need not have a row file; both are tested
    // before the file is closed and deleted.
    for (const auto& recordset : m_recordsets) {
        if (recordset && recordset->open && recordset->rowFile) {
            recordset->rowFile->Close();
            juxFile::Delete(recordset->rowFilePath);
        }
    }
    m_recordsets.clear();
    // An open unit is dropped; the spoiling of a stored one's journal is made durable.
    m_transactionDepth = 0;
    // The depth and this flag are reset together, so the next open starts outside a unit and
    // without an old failure hanging over it.
    m_transactionDoomed = false;
    m_dataFile.DropHeldWrites();
    m_dataFile.RunBeforeWrite();
    m_dataFile.Close();
    // Spoilt: nothing of it is needed any more.
    if (m_journalFile.IsOpen()) {
        m_journalFile.Close();
        juxFile::Delete(m_journalPath);
    }
    m_deadChainTails.clear();
    ForgetTableSummaries(juxString());
    m_writeFile.Close();
    ForgetImages();
    // The write file lasts no longer than the open database: OpenDatabase creates it and it is
    // removed here.
    juxFile::Delete(m_writeFilePath);
    m_log.Close();
    // Closed so that the next open can delete and recreate the index file.
    ForgetSideIndexInsert();
    m_indexDatabase.Close();
    m_open = 0;
    return 1;
}

// ---- Table records ------------------------------------------------------------------------------------

template <typename Visit>
juxDb::Lookup juxDb::WalkTableChain(const char16_t* operation, const char16_t* chainText, Visit visit) {
    // Walks the linked table records from the one named in the file header and shows each to the
    // visitor. Found means the visitor answered true and the walk stopped there; Missing means the
    // chain came to its end; Failed means the database is closed, or a read or a check failed. A
    // caller must not treat Failed as Missing.
    if (!m_open) {
        SetLastErrorText(juxString(operation) + u": " + TextNotConnected);
        return Lookup::Failed;
    }
    // The header is read again for each walk and not kept, so a table linked a moment ago is found
    // by the next look-up.
    juxDbFileHeader header;
    int64_t next = NoOffset;
    if (!m_dataFile.Seek(0) || !m_dataFile.Read(header.Bytes(), FileHeaderSize) ||
        !header.GetFirstTable(next)) {
        SetLastErrorText(juxString(operation) + u": Error reading the database header");
        return Lookup::Failed;
    }
    // Each record of the chain is a distinct record of the file, so a longer walk means a loop.
    int64_t stepsLeft = m_dataFile.GetSize() / TableRecordSize + 1;
    juxDbTableRecord record;
    while (next > 0) {
        juxString problem;
        // Counted before the read. In a file as long as 10 table records stepsLeft starts at 11,
        // so 11 records can be visited and the twelfth step is reported as a loop instead of
        // running forever.
        if (--stepsLeft < 0) {
            problem = u"the table chain loops";
        } else if (!m_dataFile.Seek(next) || !m_dataFile.Read(record.Bytes(), TableRecordSize)) {
            problem = u"cannot read a table record";
        } else {
            // The verdict is taken from the text: Validate fills "problem" for a bad record, and
            // an empty text means the record may be used.
            record.Validate(problem);
        }
        if (!problem.IsEmpty()) {
            // The exact problem and its offset go to the log alone; the caller sees the general
            // text of its operation as the last error.
            m_log.WriteLine(juxString(operation) + u": " + problem + u" at offset " +
                            juxString::FromInt64(next));
            SetLastErrorText(chainText);
            return Lookup::Failed;
        }
        // CreateTable links new tables at the front of the chain, so the visitor meets the table
        // created last first.
        if (visit(record, next)) {
            return Lookup::Found;
        }
        next = record.GetNextTable();
    }
    return Lookup::Missing;
}

// Compares names without regard to case. The record and offset are written only when the table is
// found, so after Missing or Failed they still hold what the caller put in. While attached to SQL
// it answers Failed without setting a text.
juxDb::Lookup juxDb::LocateTable(const juxString& table, juxDbTableRecord& record, int64_t& offset,
                                 const char16_t* operation) {
    if (m_attachedToSql) {
        return Lookup::Failed;
    }
    return WalkTableChain(operation, u"GetTableInfo: Error reading the database table structure record",
                          [&](const juxDbTableRecord& candidate, int64_t candidateOffset) {
                              if (!candidate.GetName().EqualsNoCase(table)) {
                                  return false;
                              }
                              record = candidate;
                              offset = candidateOffset;
                              return true;
                          });
}

// Folds Missing and Failed into 0. Where the difference matters, as in CreateTable, call
// LocateTable instead.
int juxDb::FindTableRecord(juxDbTableRecord& record, const juxString& table) {
    int64_t offset = NoOffset;
    return LocateTable(table, record, offset) == Lookup::Found ? 1 : 0;
}

// Writes the whole record over the stored one of the same name. The name is the search key, so a
// record whose name was changed in memory would not find its place. The link to the next table and
// the newest row are written too: the record must come from a fresh look-up, or old pointers go
// back into the file. There is no flush here.
int juxDb::UpdateTableInfo(const juxDbTableRecord& record) {
    NoteUnitTable(record.GetName());
    juxDbTableRecord stored;
    int64_t offset = NoOffset;
    if (LocateTable(record.GetName(), stored, offset, u"UpdateTableInfo") != Lookup::Found) {
        return 0;
    }
    // The record may point its chain elsewhere or describe other columns.
    ForgetTableSummaries(record.GetName());
    if (!m_dataFile.Seek(offset) || !m_dataFile.Write(record.Bytes(), TableRecordSize)) {
        SetLastErrorText(u"UpdateTableInfo: Error reading the database table structure record");
        return 0;
    }
    return 1;
}

// Answers 1 only for a table that was newly made. An existing table gets the standard columns it
// lacks, but the answer is then 0.
int juxDb::CreateTable(const juxString& table) {
    if (!m_open) {
        SetLastErrorText(TextNotConnected);
        return 0;
    }
    if (table.GetLength() > MaxNameLength) {
        SetLastErrorText(u"Table name length may not exceed 32 characters.");
        return 0;
    }
    juxDbTableRecord record;
    int64_t existing = NoOffset;
    const Lookup lookup = LocateTable(table, record, existing);
    // A damaged or unreadable chain must not pass for "no such table", or a second table of the
    // same name could be added.
    if (lookup == Lookup::Failed) {
        return 0;
    }
    if (lookup == Lookup::Found) {
        bool added = false;
        for (const auto& column : StandardColumns) {
            // The call stands to the left of the ||, so it is made for each standard column; the
            // other way round the loop would stop adding after the first success.
            added = AddColumnTo(table, column.name, ColumnText, column.size, 0, 0) == ColumnResult::Added ||
                    added;
        }
        if (added) {
            // The answer is 0 either way; the columns added are kept like any other change.
            m_dataFile.Flush();
        }
        // Set after the loop, because the refused columns have left their own "Column already
        // exists!" text.
        SetLastErrorText(u"Table already exists.");
        return 0;
    }
    juxDbFileHeader header;
    int64_t firstTable = NoOffset;
    if (!m_dataFile.Seek(0) || !m_dataFile.Read(header.Bytes(), FileHeaderSize) ||
        !header.GetFirstTable(firstTable)) {
        SetLastErrorText(u"Error reading the database header");
        return 0;
    }
    NoteUnitTable(table);
    // The new record goes in front of the chain. With the first table at 5000 and the file ending
    // at 9000, the record is written at 9000 with 5000 as its next table, and the header then
    // names 9000.
    record.Init();
    record.SetName(table);
    record.SetNextTable(firstTable);
    int64_t offset = 0;
    // An end before the size seen at open cannot be the right place for a new record, so nothing
    // is written then.
    if (!m_dataFile.SeekToEnd(offset) || offset < m_dataFileSizeAtOpen) {
        SetLastErrorText(u"Error adding table structure");
        return 0;
    }
    // The record first, the header last: an interrupted add leaves an unreachable record, never a
    // header pointing at half a record.
    header.SetFirstTable(offset);
    if (!m_dataFile.Write(record.Bytes(), TableRecordSize) || !m_dataFile.Seek(0) ||
        !m_dataFile.Write(header.Bytes(), FileHeaderSize)) {
        SetLastErrorText(u"Error adding table structure");
        return 0;
    }
    // AddColumnTo looks the table up by name through the chain, so this can only run once the
    // header points at the new record.
    for (const auto& column : StandardColumns) {
        AddColumnTo(table, column.name, ColumnText, column.size, 0, 0);
    }
    // One flush for the table and its standard columns: an answer of 1 means they are on the disk.
    if (!m_dataFile.Flush()) {
        SetLastErrorText(u"Error adding table structure");
        return 0;
    }
    return 1;
}

// Adds one column and flushes, so 1 means the column was new and is on the disk. A column that
// exists already answers 0, like a failure. The unnamed parameters have no effect.
int juxDb::AddColumn(const juxString& table, const juxString& column, int type, int, int size, int digits,
                     int decimals, int, int, int, const juxString&) {
    if (AddColumnTo(table, column, type, size, digits, decimals) != ColumnResult::Added) {
        return 0;
    }
    if (!m_dataFile.Flush()) {
        SetLastErrorText(u"Error updating the database table structure record");
        return 0;
    }
    return 1;
}

// Appends a column to the table record without flushing; callers flush once after a series. Rows
// already stored are not rewritten and keep their old length, so code that reads rows must expect
// data that ends before the newer columns. Exists is kept apart from Failed for callers that
// accept a column being there.
juxDb::ColumnResult juxDb::AddColumnTo(const juxString& table, const juxString& column, int type, int size,
                                       int digits, int decimals) {
    if (!m_open) {
        SetLastErrorText(TextNotConnected);
        return ColumnResult::Failed;
    }
    if (column.GetLength() > MaxNameLength) {
        SetLastErrorText(u"Column name length may not exceed 32 characters.");
        return ColumnResult::Failed;
    }
    juxDbTableRecord record;
    int64_t offset = NoOffset;
    const Lookup lookup = LocateTable(table, record, offset);
    if (lookup == Lookup::Failed) {
        return ColumnResult::Failed;
    }
    if (lookup == Lookup::Missing) {
        SetLastErrorText(TextInvalidTable + table);
        return ColumnResult::Failed;
    }
    const int count = record.GetColumnCount();
    // Tested before the search for the name, so a full table answers Failed even for a column it
    // already has.
    if (count >= MaxColumns) {
        SetLastErrorText(u"Maximum number of columns per table has been reached.");
        return ColumnResult::Failed;
    }
    if (record.FindColumn(column) >= 0) {
        SetLastErrorText(u"Column already exists!");
        return ColumnResult::Exists;
    }
    // 64-bit: a caller's size or digits must not wrap into a plausible width.
    int64_t stored = 0;
    bool numeric = true;
    // The width is counted in characters. A number needs its digits, its decimals and one more: 8
    // digits and 2 decimals give 11. A text takes its size times TextSizeFactor, an integer a
    // fixed width whatever the caller passed.
    if (type == ColumnInteger) {
        stored = IntegerColumnSize;
    } else if (type == ColumnNumber || type == ColumnNumberAlternate) {
        stored = int64_t{digits} + decimals + 1;
    } else {
        stored = int64_t{size} * TextSizeFactor;
        numeric = false;
    }
    // Catches negative sizes as well as zero, which would otherwise make the row narrower.
    if (stored < 1) {
        SetLastErrorText(u"Failed adding the Column " + column + u" to table " + table +
                         u" because the column size specified is zero");
        return ColumnResult::Failed;
    }
    // A row of exactly MaxRowWidth is still allowed. The test also bounds the value before it is
    // narrowed to int below.
    if (record.GetRowWidth() + stored > MaxRowWidth) {
        SetLastErrorText(u"Failed adding the Column " + column + u" to table " + table +
                         u" because the row width would exceed " + juxString::FromInt(MaxRowWidth) +
                         u" characters");
        return ColumnResult::Failed;
    }
    // Column places count from 0, so the old count is the place of the new column. Up to
    // UpdateTableInfo the changes exist only in this copy, and a failure before that leaves the
    // file as it was.
    record.SetColumnName(count, column);
    record.SetColumnSize(count, static_cast<int>(stored));
    record.SetColumnNumeric(count, numeric);
    record.SetColumnCount(count + 1);
    record.SetRowWidth(record.GetRowWidth() + static_cast<int>(stored));
    if (!UpdateTableInfo(record)) {
        SetLastErrorText(u"Error updating the database table structure record");
        return ColumnResult::Failed;
    }
    // The mirror lacks the new column; the next full scan of the table makes it again.
    ForgetIndexedTable(record.GetName());
    return ColumnResult::Added;
}

int juxDb::CreateIndex(const juxString&, const juxString&, int) {
    return 0;
}

// ---- Catalogue ----------------------------------------------------------------------------------------

int juxDb::getTablesList(std::vector<juxString>& tables) {
    if (!m_open) {
        SetLastErrorText(u"getTablesList: This object is not connected to any database.");
        return 0;
    }
    // Cleared after the connection test: without a database the caller's list stays as it was. If
    // the walk fails part of the way, the list holds the names met so far and the answer is 0.
    tables.clear();
    const Lookup walk =
        WalkTableChain(u"getTablesList", u"getTablesList: Error reading the database table structure record",
                       [&](const juxDbTableRecord& record, int64_t) {
                           tables.push_back(record.GetName());
                           return false;
                       });
    // The visitor never stops the walk, so reaching the end of the chain, reported as Missing, is
    // the success here. An empty database gives 1 and an empty list.
    return walk == Lookup::Failed ? 0 : 1;
}

// Names come in stored order, which is the order the columns were added in. The list is already
// cleared when the table turns out to be unknown.
int juxDb::getTableColumnsList(const juxString& table, std::vector<juxString>& columns) {
    if (m_attachedToSql) {
        return 0;
    }
    if (!m_open) {
        SetLastErrorText(u"getTableColumnsList: This object is not connected to any database.");
        return 0;
    }
    columns.clear();
    juxDbTableRecord record;
    int64_t offset = NoOffset;
    const Lookup lookup = LocateTable(table, record, offset);
    if (lookup == Lookup::Failed) {
        return 0;
    }
    if (lookup == Lookup::Missing) {
        SetLastErrorText(u"getTableColumnsList: Invalid table name.");
        return 0;
    }
    for (int index = 0; index < record.GetColumnCount(); ++index) {
        columns.push_back(record.GetColumnName(index));
    }
    return 1;
}

// Fills parallel arrays: slot n of the names, sizes and numeric flags describes the same column.
// When the table is not found the structure is left untouched.
int juxDb::GetTableInfo(TableStructure& structure, const juxString& table) {
    juxDbTableRecord record;
    if (m_attachedToSql || !FindTableRecord(record, table)) {
        return 0;
    }
    SetStructureName(structure.TableName, record.GetName());
    structure.ColumnCount = record.GetColumnCount();
    for (int index = 0; index < structure.ColumnCount; ++index) {
        const auto slot = static_cast<size_t>(index);
        SetStructureName(structure.ColumnNames[slot], record.GetColumnName(index));
        structure.ColumnSizes[slot] = record.GetColumnSize(index);
        structure.NumericFlags[slot] = record.IsColumnNumeric(index) ? 1 : 0;
    }
    return 1;
}

int juxDb::GetColumnOffset(const TableStructure& structure, const juxString& column, int& size, int& offset) {
    if (m_attachedToSql) {
        return 0;
    }
    return juxDatabase::GetColumnOffset(structure, column, size, offset);
}

// ---- Row records --------------------------------------------------------------------------------------

namespace {

// The one read of a row record: true with the header, the data's length and the record's bytes
// (header first) when the file holds the header and expectedLength characters at offset and the
// header has its marker and a data length of at most expectedLength. The bytes are a buffer of the
// thread, valid until its next read.
template <class File>
bool ReadRecordBytesAtOnce(File& file, int64_t offset, int64_t expectedLength, juxDbRecordHeader& header,
                           const uint8_t*& bytes, int64_t& length) {
    // A length below 1 means that the caller has no expectation. False is then no sign of damage;
    // ReadRowRecord goes on with its read in two steps.
    if (offset < 0 || expectedLength < 1 || expectedLength > MaxRowWidth) {
        return false;
    }
    // A successful read of all these bytes shows that the file holds the record's whole data.
    thread_local std::vector<uint8_t> buffer;
    // Room for the header and two bytes per character. If 100 characters are expected but the last
    // record of the file holds 80, this read runs past the end and fails, and ReadRowRecord then
    // fetches exactly the 160 bytes there are.
    buffer.resize(RowHeaderSize + static_cast<size_t>(expectedLength) * 2);
    if (!file.Seek(offset) || !file.Read(buffer.data(), static_cast<uint32_t>(buffer.size()))) {
        return false;
    }
    std::copy_n(buffer.begin(), RowHeaderSize, header.Bytes());
    // A record longer than expected is refused, since its remaining characters are not in the
    // buffer. A shorter one is accepted; the bytes behind its data belong to something else and
    // are not used.
    if (!header.HasStartMarker() || !header.GetDataLength(length) || length < 0 || length > expectedLength) {
        return false;
    }
    bytes = buffer.data();
    return true;
}

} // namespace

template <class File>
bool juxDb::ReadRowRecordAtOnce(File& file, int64_t offset, int64_t expectedLength, juxDbRecordHeader& header,
                                std::u16string& data) {
    // The pointer leads into a buffer that the next read on this thread overwrites, so the
    // characters are decoded into "data" before returning. On failure "data" is unchanged, though
    // the header may have been filled.
    const uint8_t* bytes = nullptr;
    int64_t length = 0;
    if (!ReadRecordBytesAtOnce(file, offset, expectedLength, header, bytes, length)) {
        return false;
    }
    data = DecodeChars(bytes + RowHeaderSize, static_cast<size_t>(length));
    return true;
}

template <class File>
bool juxDb::ReadRowRecord(File& file, int64_t offset, juxDbRecordHeader& header, std::u16string& data,
                          bool withData, int64_t expectedLength) {
    // Tries for one read in place of two. A false answer may just mean that the expected length
    // was missing or did not fit, so the record is read again below with its own length before it
    // is called bad.
    if (withData && ReadRowRecordAtOnce(file, offset, expectedLength, header, data)) {
        return true;
    }
    int64_t length = 0;
    if (offset < 0 || !file.Seek(offset) || !file.Read(header.Bytes(), RowHeaderSize) ||
        !header.HasStartMarker() || !header.GetDataLength(length)) {
        return false;
    }
    // The stored length is outside data: it must describe bytes that the file really holds.
    const int64_t size = file.GetSize();
    // The length is bounded before it is doubled, so a wild stored value cannot overflow the sum.
    // A row of 50 characters must have its header and 100 more bytes inside the file.
    if (length < 0 || length > MaxRowWidth || offset + RowHeaderSize + 2 * length > size) {
        return false;
    }
    // With withData false this is a pure check of the header and of the record's extent; "data" is
    // not touched.
    if (!withData) {
        return true;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length) * 2);
    // Continues at the position right behind the header, so no seek may be put in between. A row
    // without characters skips the read and gives an empty text.
    if (!bytes.empty() && !file.Read(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    data = DecodeChars(bytes.data(), static_cast<size_t>(length));
    return true;
}

// The templates are defined in this source file, so other sources can link only to the versions
// named here. A further file type needs its own two lines.
template bool juxDb::ReadRowRecordAtOnce(juxFile&, int64_t, int64_t, juxDbRecordHeader&, std::u16string&);
template bool juxDb::ReadRowRecordAtOnce(juxRowFile&, int64_t, int64_t, juxDbRecordHeader&, std::u16string&);
template bool juxDb::ReadRowRecord(juxFile&, int64_t, juxDbRecordHeader&, std::u16string&, bool, int64_t);
template bool juxDb::ReadRowRecord(juxRowFile&, int64_t, juxDbRecordHeader&, std::u16string&, bool, int64_t);

// Reads one column straight from the data file without loading the whole row. False stands for a
// bad record or a failed read.
bool juxDb::ReadRecordColumn(int64_t offset, int columnOffset, int width, juxString& value) {
    // The header, checked as ReadRowRecord checks it, then only the column's characters.
    juxDbRecordHeader header;
    int64_t length = 0;
    if (offset < 0 || !m_dataFile.Seek(offset) || !m_dataFile.Read(header.Bytes(), RowHeaderSize) ||
        !header.HasStartMarker() || !header.GetDataLength(length) || length < 0 || length > MaxRowWidth ||
        offset + RowHeaderSize + 2 * length > m_dataFile.GetSize()) {
        return false;
    }
    // The column starts behind the row's data, as with a row stored before the column was added.
    // The answer is true and "value" keeps what it had, so the caller has to preset it.
    // GetColumnValue answers false in the same case.
    if (columnOffset < 0 || width < 0 || columnOffset >= length) {
        return true;
    }
    // A column may be cut by the end of the row: offset 90 and width 20 in a row of 100 characters
    // leave 10 to read.
    const auto count = static_cast<size_t>(std::min<int64_t>(width, length - columnOffset));
    thread_local std::vector<uint8_t> bytes;
    bytes.resize(count * 2);
    // Column offsets count characters and file offsets count bytes, hence the factor 2 behind the
    // row header.
    if (!m_dataFile.Seek(offset + RowHeaderSize + 2 * static_cast<int64_t>(columnOffset)) ||
        !m_dataFile.Read(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    thread_local std::u16string chars;
    chars.resize(count);
    DecodeChars(bytes.data(), count, chars.data());
    // Cut at the first zero, as GetColumnValue takes the column from the whole data: the text up to
    // the zero, or the one behind the characters, copied into the value's own room.
    value = chars.c_str();
    return true;
}

// Offset and width count characters. False means that the column starts outside the data, and
// "value" is then unchanged; a column that is merely cut short by the end of the data gives the
// part that exists.
bool juxDb::GetColumnValue(const std::u16string& data, int offset, int width, juxString& value) {
    if (offset < 0 || width < 0 || static_cast<size_t>(offset) >= data.size()) {
        return false;
    }
    std::u16string_view chars =
        std::u16string_view(data).substr(static_cast<size_t>(offset), static_cast<size_t>(width));
    // A column filled to its last character has no zero. The search then gives npos, and substr
    // keeps the whole text.
    chars = chars.substr(0, chars.find(u'\0'));
    value = juxString(chars);
    return true;
}

// Overwrites one column inside the row and never makes the row longer; a value too long for the
// column is cut. False means the column starts outside the data and nothing was changed.
bool juxDb::PutColumnValue(std::u16string& data, int offset, int width, std::u16string_view value) {
    if (offset < 0 || width < 0 || static_cast<size_t>(offset) >= data.size()) {
        return false;
    }
    const size_t room = std::min(static_cast<size_t>(width), data.size() - static_cast<size_t>(offset));
    // Cleared first, because readers stop at the first zero. Without this, "Smith" written over
    // "Johnson" would read back as "Smithon".
    std::fill_n(data.begin() + offset, room, u'\0');
    const std::u16string_view chars = value.substr(0, juxString::CutLength(value, room));
    std::copy(chars.begin(), chars.end(), data.begin() + offset);
    return true;
}

// The short way for a single row: find the table, queue the row, write it. The offset has a
// meaning only when the answer is 1, as it is set before the write is tried. Nothing is flushed
// here.
int juxDb::InternalAddDatabaseRecord(const juxString& table, std::u16string_view data, int64_t& offset) {
    AppendTarget target;
    return LocateAppendTarget(target, table) && AppendRowRecord(target, data, offset) ? 1 : 0;
}

// A target that was found before is used again without reading the file. Its record carries the
// table's newest row, so while a target is kept, rows of that table must be appended through it
// alone; otherwise the next row would link past those added elsewhere.
int juxDb::LocateAppendTarget(AppendTarget& target, const juxString& table) {
    if (target.found && SameTableName(target.name, table)) {
        return 1;
    }
    target.found = LocateTable(table, target.record, target.offset) == Lookup::Found;
    if (!target.found) {
        SetLastErrorText(u"InternalAddDatabaseRecord: Unable to retrieve the table information.");
        return 0;
    }
    // The name as the table record spells it goes into the row headers, not the spelling of the
    // caller.
    target.name = target.record.GetName();
    return 1;
}

int juxDb::AppendRowRecord(AppendTarget& target, std::u16string_view data, int64_t& offset) {
    AppendBatch batch;
    return QueueRowRecord(target, batch, data, offset) && WriteRowRecords(target, batch) ? 1 : 0;
}

// Puts a row into the batch in memory and tells the offset it will have. The file does not change
// until WriteRowRecords.
int juxDb::QueueRowRecord(const AppendTarget& target, AppendBatch& batch, std::u16string_view data,
                          int64_t& offset) {
    uint8_t* chars = QueueRowSpace(target, batch, data.size(), offset);
    if (chars == nullptr) {
        return 0;
    }
    EncodeChars(data, chars);
    return 1;
}

// Reserves a record in the batch, fills in its header and returns the place for its characters, or
// null on failure. The caller must write exactly "length" characters there before it queues
// another row, because growing the batch may move the buffer.
uint8_t* juxDb::QueueRowSpace(const AppendTarget& target, AppendBatch& batch, size_t length, int64_t& offset) {
    if (length > static_cast<size_t>(MaxRowWidth)) {
        SetLastErrorText(u"InternalAddDatabaseRecord: File Write Error");
        return nullptr;
    }
    // The end of the file is taken once, with the first row, and the offsets of the whole batch
    // are counted from it. Nothing else may be appended to the data file before the batch is
    // written.
    if (batch.IsEmpty() && !m_dataFile.SeekToEnd(batch.start)) {
        SetLastErrorText(u"InternalAddDatabaseRecord: File Seek Error");
        return nullptr;
    }
    offset = batch.start + static_cast<int64_t>(batch.bytes.size());
    juxDbRecordHeader& header = batch.header;
    if (batch.IsEmpty()) {
        header.Init();
        header.SetTableName(target.name);
        // No permitted row length equals npos, so the first row is sure to have its length written
        // into the header.
        batch.dataLength = std::u16string_view::npos;
    }
    // Rows link from newer to older. With the file ending at 1000, records of 300 bytes and a
    // newest row at 400, three queued rows get the offsets 1000, 1300 and 1600 and link to 400,
    // 1000 and 1300; batch.newest ends as 1600.
    header.SetNextRow(batch.IsEmpty() ? target.record.GetNewestRow() : batch.newest);
    // Rows of one table mostly have one length: its field is written again only when it changes.
    if (length != batch.dataLength) {
        header.SetDataLength(static_cast<int64_t>(length));
        batch.dataLength = length;
    }
    const size_t at = batch.bytes.size();
    batch.bytes.resize(at + RowHeaderSize + length * 2);
    std::copy_n(header.Bytes(), RowHeaderSize, batch.bytes.begin() + static_cast<std::ptrdiff_t>(at));
    batch.newest = offset;
    return batch.bytes.data() + at + RowHeaderSize;
}

// Writes the queued rows in one piece and then moves the table's newest-row pointer to the last of
// them. The batch is emptied whether or not the write works, so after a failure the rows must be
// queued again. An empty batch counts as success.
int juxDb::WriteRowRecords(AppendTarget& target, AppendBatch& batch) {
    if (batch.IsEmpty()) {
        return 1;
    }
    NoteUnitTable(target.name);
    // Copied out because batch.Clear() comes before their last use.
    const int64_t end = batch.start;
    const int64_t newest = batch.newest;
    ForgetTableSummaries(target.name);
    const bool written = m_dataFile.Seek(end) &&
                         m_dataFile.Write(batch.bytes.data(), static_cast<uint32_t>(batch.bytes.size()));
    batch.Clear();
    if (!written) {
        // Whatever part of the records reached the file goes again: the file is as it was.
        m_dataFile.SetLength(end);
        // What was remembered may refer to places behind the new end. Clearing target.found makes
        // the next LocateAppendTarget read the table record again.
        m_deadChainTails.clear();
        ForgetTableSummaries(juxString());
        target.found = false;
        SetLastErrorText(u"InternalAddDatabaseRecord: File Write Error");
        return 0;
    }
    // The rows are complete before the table record points at them. Only the newest-row field
    // changes, so only it is written; the rest of the record holds the same bytes already.
    const int64_t previousNewest = target.record.GetNewestRow();
    // The copy in memory moves along with the file, so the same target can take the next batch
    // without another look-up.
    target.record.SetNewestRow(newest);
    if (!WriteNewestRow(target)) {
        // Must come before UndoAppend, which writes back whatever newest row the target holds.
        target.record.SetNewestRow(previousNewest);
        UndoAppend(target, end);
        target.found = false;
        SetLastErrorText(u"UpdateTableInfo: Error reading the database table structure record");
        return 0;
    }
    return 1;
}

// Writes the newest-row bytes of the record in memory to the same place in the stored record. It
// serves both ways: forward after an append, and back in UndoAppend.
bool juxDb::WriteNewestRow(const AppendTarget& target) {
    return m_dataFile.Seek(target.offset + static_cast<int64_t>(TableNewestRowOffset)) &&
           m_dataFile.Write(target.record.Bytes() + TableNewestRowOffset, TableNewestRowBytes);
}

bool juxDb::UndoAppend(const AppendTarget& target, int64_t end) {
    // The table record first: a cut file under a pointer to the removed row would be worse than an
    // unreachable record left at the end.
    m_deadChainTails.clear();
    ForgetTableSummaries(juxString());
    // The && keeps the order: if the old pointer cannot be written back, the file is not cut, and
    // the pointer in the file still leads to existing rows.
    return WriteNewestRow(target) && m_dataFile.SetLength(end);
}

// Overwrites a row's characters in place; the record keeps its length and its link. Longer data is
// cut to the stored length. Shorter data leaves the rest as it was: 60 characters given for a row
// of 100 keep the old characters 60 to 99.
int juxDb::InternalUpdateDatabaseRecord(const juxString& table, std::u16string_view data, int64_t offset) {
    NoteUnitTable(table);
    juxDbRecordHeader header;
    // No row can begin inside the file header, so a smaller offset is refused before anything is
    // read.
    if (offset < FileHeaderSize || !m_dataFile.Seek(offset)) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: File Seek Error");
        return 0;
    }
    // This read serves to tell a read error from a bad record. ReadRowRecord then reads the header
    // again and checks the marker, the length and the extent.
    if (!m_dataFile.Read(header.Bytes(), RowHeaderSize)) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: File Read Error");
        return 0;
    }
    std::u16string unused;
    if (!ReadRowRecord(m_dataFile, offset, header, unused, false)) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: Given offset is pointing to an invalid record.");
        return 0;
    }
    if (!header.GetTableName().EqualsNoCase(table)) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: Given offset is pointing to the wrong record.");
        return 0;
    }
    if (header.IsDeleted()) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: Cannot update a deleted record");
        return 0;
    }
    int64_t stored = 0;
    // The answer needs no test, since ReadRowRecord has already parsed the same field
    // successfully.
    header.GetDataLength(stored);
    const size_t count = std::min(data.size(), static_cast<size_t>(stored));
    if (count < 1) {
        return 0;
    }
    std::vector<uint8_t> bytes(count * 2);
    EncodeChars(data.substr(0, count), bytes.data());
    // Dropped before the write, so that a write failing halfway cannot leave a summary of the old
    // contents in use.
    ForgetTableSummaries(table);
    if (!m_dataFile.Seek(offset + RowHeaderSize)) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: File Seek Error");
        return 0;
    }
    if (!m_dataFile.Write(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: File Write Error");
        return 0;
    }
    return 1;
}

// Deleting sets a mark in the row header. The row stays in the file and in the chain, its data and
// link unchanged, so code that walks the rows has to test IsDeleted itself.
int juxDb::InternalDeleteDatabaseRecord(const juxString& table, int64_t offset) {
    NoteUnitTable(table);
    juxDbRecordHeader header;
    if (offset < FileHeaderSize || !m_dataFile.Seek(offset) ||
        !m_dataFile.Read(header.Bytes(), RowHeaderSize)) {
        return 0;
    }
    if (!header.HasStartMarker() || !header.GetTableName().EqualsNoCase(table)) {
        SetLastErrorText(u"InternalDeleteDatabaseRecord: Given offset is pointing to the wrong record.");
        return 0;
    }
    // Deleting twice is a success: the answer is 1 although an error text is set.
    if (header.IsDeleted()) {
        SetLastErrorText(u"InternalDeleteDatabaseRecord: Record is already deleted");
        return 1;
    }
    header.SetDeleted(true);
    ForgetTableSummaries(table);
    if (!m_dataFile.Seek(offset)) {
        SetLastErrorText(u"InternalDeleteDatabaseRecord: File Seek Error");
        return 0;
    }
    if (!m_dataFile.Write(header.Bytes(), RowHeaderSize)) {
        SetLastErrorText(u"InternalDeleteDatabaseRecord: File Write Error");
        return 0;
    }
    return 1;
}

// ---- Company location row ----------------------------------------------------------------------------

juxDb::Lookup juxDb::LocateFirstRow(const juxDbTableRecord& record, int64_t& offset,
                                    juxDbRecordHeader& header, std::u16string& data) {
    // A recordset over the whole table lists the rows oldest first, so the first row is the last live
    // one of the chain.
    Lookup result = Lookup::Missing;
    int64_t next = record.GetNewestRow();
    // No record is smaller than its header, so the file cannot hold more records than this; a
    // longer walk means that the links form a loop.
    int64_t stepsLeft = m_dataFile.GetSize() / RowHeaderSize + 1;
    juxDbRecordHeader candidate;
    std::u16string candidateData;
    while (next > 0) {
        if (--stepsLeft < 0 || !ReadRowRecord(m_dataFile, next, candidate, candidateData, true)) {
            m_log.WriteLine(u"LocateFirstRow: damaged row record at offset " + juxString::FromInt64(next));
            SetLastErrorText(u"Error reading the database table records");
            return Lookup::Failed;
        }
        // No early exit: each live row replaces the one found before, and the oldest remains. With
        // the chain 900, 600, 300 and the row at 300 deleted, the answer is the row at 600. Rows
        // without characters are passed over like deleted ones.
        if (!candidate.IsDeleted() && !candidateData.empty()) {
            result = Lookup::Found;
            offset = next;
            header = candidate;
            data = candidateData;
        }
        if (!candidate.GetNextRow(next)) {
            next = NoOffset;
        }
    }
    return result;
}

// Keeps the company data in the first live row of the location table: that row is updated, or one
// is added if there is none. Columns that the table lacks are skipped.
int juxDb::SetLocationInfo(const LocationRecord& source) {
    juxDbTableRecord table;
    int64_t tableOffset = NoOffset;
    const Lookup lookup = LocateTable(juxLocationTable::TableName, table, tableOffset);
    if (lookup != Lookup::Found) {
        if (lookup == Lookup::Missing) {
            SetLastErrorText(TextInvalidTable + juxString(juxLocationTable::TableName));
        }
        return 0;
    }
    int64_t rowOffset = NoOffset;
    juxDbRecordHeader header;
    std::u16string data;
    const Lookup row = LocateFirstRow(table, rowOffset, header, data);
    // A damaged chain must not be taken for an empty table, or a second location row would be
    // added beside the first.
    if (row == Lookup::Failed) {
        return 0;
    }
    const bool isNew = row == Lookup::Missing;
    auto columnPlace = [&table](const char16_t* name, int& offset, int& width) {
        const int index = table.FindColumn(name);
        if (index < 0) {
            return false;
        }
        offset = table.GetColumnOffset(index);
        width = table.GetColumnSize(index);
        return true;
    };
    int offset = 0;
    int width = 0;
    juxString stamp;
    if (isNew) {
        // What adding a row stamps: today's date and the time stamp.
        data.assign(static_cast<size_t>(table.GetRowWidth()), u'\0');
        juxString today;
        GetTodayDate(today);
        if (columnPlace(u"CreatedDate", offset, width)) {
            PutColumnValue(data, offset, width, today);
        }
        GetNowStampMs(stamp);
        if (columnPlace(u"updatedatetime", offset, width)) {
            PutColumnValue(data, offset, width, stamp);
        }
    }
    bool changed = false;
    for (const auto& column : juxLocationTable::Columns()) {
        if (column.field == &LocationRecord::LocationId) {
            continue; // the row keeps the location id it has
        }
        // Address2 is stored in a form that StoredAddress2 makes from the whole source record;
        // GetLocationInfo turns it back with ReadAddress2. The two have to be changed together.
        const juxString value = column.field == &LocationRecord::Address2
                                    ? juxLocationTable::StoredAddress2(source)
                                    : source.*column.field;
        juxString old;
        // GetColumnValue also serves as the range test: in an older, shorter row a column behind
        // the data gives false and is left out.
        if (!columnPlace(column.name, offset, width) || !GetColumnValue(data, offset, width, old)) {
            continue;
        }
        // The value is written even when it is equal, but the comparison ignores case: changing
        // "main st" to "Main St" is stored without counting as a change, so it does not renew the
        // time stamp.
        PutColumnValue(data, offset, width, value);
        changed = changed || !old.EqualsNoCase(value);
    }
    if (changed && columnPlace(u"updatedatetime", offset, width) &&
        static_cast<size_t>(offset) < data.size()) {
        GetNowStampMs(stamp);
        // The smallest of the three limits keeps the copy inside the column, the row and the
        // stamp's own text.
        const size_t room = std::min({static_cast<size_t>(width), data.size() - static_cast<size_t>(offset),
                                      static_cast<size_t>(stamp.GetLength())});
        std::copy_n(stamp.View().begin(), room, data.begin() + offset);
    }
    int result = 0;
    if (isNew) {
        int64_t added = NoOffset;
        result = InternalAddDatabaseRecord(juxLocationTable::TableName, data, added);
    } else {
        result = InternalUpdateDatabaseRecord(juxLocationTable::TableName, data, rowOffset);
    }
    // Done whatever the result, as a failed write may still have touched the row; the mirror is
    // then made again from the file.
    ForgetIndexedTable(juxLocationTable::TableName);
    return result;
}

// The answer is 1 in every case. Without a readable table or a live row the fields named by the
// location columns are emptied, so a caller cannot tell a failed read from missing data by the
// result.
int juxDb::GetLocationInfo(LocationRecord& target) {
    juxDbTableRecord table;
    int64_t tableOffset = NoOffset;
    int64_t rowOffset = NoOffset;
    juxDbRecordHeader header;
    std::u16string data;
    if (LocateTable(juxLocationTable::TableName, table, tableOffset) != Lookup::Found ||
        LocateFirstRow(table, rowOffset, header, data) != Lookup::Found) {
        for (const auto& column : juxLocationTable::Columns()) {
            target.*column.field = juxString();
        }
        return 1;
    }
    // The id is set to this fixed text and the stored one is not read; the loop skips its column.
    target.LocationId = u"1";
    for (const auto& column : juxLocationTable::Columns()) {
        if (column.field == &LocationRecord::LocationId) {
            continue;
        }
        const int index = table.FindColumn(column.name);
        juxString value;
        // A column that the table lacks, or that lies behind the row's data, leaves the target's
        // field as the caller passed it. For empty fields in that case, pass in an empty record.
        if (index >= 0 &&
            GetColumnValue(data, table.GetColumnOffset(index), table.GetColumnSize(index), value)) {
            target.*column.field = value.Trim();
        }
    }
    // Has to follow the loop, since ReadAddress2 takes the whole target and needs the other fields
    // already loaded.
    target.Address2 = juxLocationTable::ReadAddress2(target.Address2, target);
    return 1;
}
