// The record-file database engine at the database level: files, tables, columns, catalogue, log, the
// company location row and the row-record operations. Format: docs/formats/record-file-database.md.
#include "db/juxDb.h"

#include "core/juxBase.h"
#include "core/juxDateTime.h"
#include "core/juxGlobals.h"
#include "core/juxIniFile.h"
#include "core/juxMessageBox.h"
#include "core/juxDictionary.h"
#include "db/juxDbFileHeader.h"
#include "db/juxDbGroupTotals.h"
#include "db/juxDbRebuild.h"
#include "db/juxLocationTable.h"
#include "db/juxRowFinder.h"
#include "db/juxRowOrder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace juxDbFormat;

namespace {

constexpr const char16_t* TextNotConnected = u"This object is not connected to any database.";
constexpr const char16_t* TextInvalidTable = u"Invalid table name.";

bool PathExists(const juxString& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(std::filesystem::path(path.ToUtf8()), error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

} // namespace

juxDb::juxDb() {
    SetDatabaseType(TypeRecordFile);
    m_optionFlag = 0;
    m_indexingEnabled = 0;
}

juxDb::~juxDb() {
    if (m_open) {
        CloseDatabase();
    }
}

void juxDb::BuildFileNames(const juxString& connection) {
    juxString drive;
    juxString folder;
    juxString name;
    juxString extension;
    juxFile::SplitPath(connection, drive, folder, name, extension);
    m_folder = juxString();
    if (!drive.IsEmpty()) {
        m_folder = drive;
        if (!m_folder.EndsWith(u":", 1)) {
            m_folder += u":";
        }
    }
    m_folder += folder;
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
}

void juxDb::SetLastErrorText(const juxString& text) {
    m_log.WriteLine(text);
    m_lastErrorText = text;
}

// ---- Open, create, close ----------------------------------------------------------------------------

int juxDb::OpenDatabase(const juxString& connection, const juxString&, int, const juxString&,
                        const juxString&) {
    m_attachedToSql = 0;
    if (m_open) {
        SetLastErrorText(ReasonAlreadyAttached);
        return 0;
    }
    BuildFileNames(connection);
    if (!m_dataFile.OpenExclusive(m_dataFilePath, false)) {
        SetLastErrorText(u"Error opening the database file: " + m_dataFilePath);
        return 0;
    }
    ForgetLastImage();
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

    m_dataFileSizeAtOpen = m_dataFile.GetSize();
    m_open = 1;
    m_locationRecord.LocationId = u"1";

    // An older database gets the location columns it lacks; the existing ones are refused and logged.
    for (const auto& column : juxLocationTable::Columns()) {
        AddColumn(juxLocationTable::TableName, column.name, ColumnText, 100, column.size, 0, 0, 0, 0, 0,
                  juxString());
    }

    ReadIndexingSetting();
    if (m_indexingEnabled) {
        OpenSideIndex();
    }
    return 1;
}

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

void juxDb::OpenSideIndex() {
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

void juxDb::ForgetIndexedTable(const juxString& table) {
    if (m_indexingEnabled && m_indexDatabase.IsOpen() && IsPlainIdentifier(table)) {
        // The next full scan of the table mirrors it afresh.
        m_indexDatabase.Execute(u"DROP TABLE IF EXISTS " + table);
    }
}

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
    juxFile file;
    // failIfExists: a file that appeared since the check above is not emptied either.
    if (!file.Create(m_dataFilePath, true)) {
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

    const juxString dataFilePath = m_dataFilePath;
    if (!OpenDatabase(connection, juxString(), -1, juxString(), juxString())) {
        juxFile::Delete(dataFilePath);
        return 0;
    }
    bool complete = CreateTable(juxLocationTable::TableName) == 1;
    for (const auto& column : juxLocationTable::Columns()) {
        if (!complete) {
            break;
        }
        // locationid is a standard column already: its refusal is expected.
        complete = AddColumnTo(juxLocationTable::TableName, column.name, ColumnText, column.size, 0, 0) !=
                   ColumnResult::Failed;
    }
    if (complete && !m_dataFile.Flush()) {
        SetLastErrorText(u"Error creating the new database file - Write Error: " + dataFilePath);
        complete = false;
    }
    const juxString reason = m_lastErrorText;
    CloseDatabase();
    if (!complete) {
        juxFile::Delete(dataFilePath);
        m_lastErrorText = reason;
        return 0;
    }
    return 1;
}

int juxDb::CloseDatabase() {
    if (!m_open) {
        SetLastErrorText(TextNotConnected);
        return 0;
    }
    for (const auto& recordset : m_recordsets) {
        if (recordset && recordset->open && recordset->rowFile) {
            recordset->rowFile->Close();
            juxFile::Delete(recordset->rowFilePath);
        }
    }
    m_recordsets.clear();
    m_dataFile.Close();
    m_writeFile.Close();
    ForgetLastImage();
    juxFile::Delete(m_writeFilePath);
    m_log.Close();
    // Closed so that the next open can delete and recreate the index file.
    m_indexDatabase.Close();
    m_open = 0;
    return 1;
}

// ---- Table records ------------------------------------------------------------------------------------

template <typename Visit>
juxDb::Lookup juxDb::WalkTableChain(const char16_t* operation, const char16_t* chainText, Visit visit) {
    if (!m_open) {
        SetLastErrorText(juxString(operation) + u": " + TextNotConnected);
        return Lookup::Failed;
    }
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
        if (--stepsLeft < 0) {
            problem = u"the table chain loops";
        } else if (!m_dataFile.Seek(next) || !m_dataFile.Read(record.Bytes(), TableRecordSize)) {
            problem = u"cannot read a table record";
        } else {
            record.Validate(problem);
        }
        if (!problem.IsEmpty()) {
            m_log.WriteLine(juxString(operation) + u": " + problem + u" at offset " +
                            juxString::FromInt64(next));
            SetLastErrorText(chainText);
            return Lookup::Failed;
        }
        if (visit(record, next)) {
            return Lookup::Found;
        }
        next = record.GetNextTable();
    }
    return Lookup::Missing;
}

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

int juxDb::FindTableRecord(juxDbTableRecord& record, const juxString& table) {
    int64_t offset = NoOffset;
    return LocateTable(table, record, offset) == Lookup::Found ? 1 : 0;
}

int juxDb::UpdateTableInfo(const juxDbTableRecord& record) {
    juxDbTableRecord stored;
    int64_t offset = NoOffset;
    if (LocateTable(record.GetName(), stored, offset, u"UpdateTableInfo") != Lookup::Found) {
        return 0;
    }
    if (!m_dataFile.Seek(offset) || !m_dataFile.Write(record.Bytes(), TableRecordSize)) {
        SetLastErrorText(u"UpdateTableInfo: Error reading the database table structure record");
        return 0;
    }
    return 1;
}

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
    if (lookup == Lookup::Failed) {
        return 0;
    }
    if (lookup == Lookup::Found) {
        bool added = false;
        for (const auto& column : StandardColumns) {
            added = AddColumnTo(table, column.name, ColumnText, column.size, 0, 0) == ColumnResult::Added ||
                    added;
        }
        if (added) {
            // The answer is 0 either way; the columns added are kept like any other change.
            m_dataFile.Flush();
        }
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
    record.Init();
    record.SetName(table);
    record.SetNextTable(firstTable);
    int64_t offset = 0;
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
    if (type == ColumnInteger) {
        stored = IntegerColumnSize;
    } else if (type == ColumnNumber || type == ColumnNumberAlternate) {
        stored = int64_t{digits} + decimals + 1;
    } else {
        stored = int64_t{size} * TextSizeFactor;
        numeric = false;
    }
    if (stored < 1) {
        SetLastErrorText(u"Failed adding the Column " + column + u" to table " + table +
                         u" because the column size specified is zero");
        return ColumnResult::Failed;
    }
    if (record.GetRowWidth() + stored > MaxRowWidth) {
        SetLastErrorText(u"Failed adding the Column " + column + u" to table " + table +
                         u" because the row width would exceed " + juxString::FromInt(MaxRowWidth) +
                         u" characters");
        return ColumnResult::Failed;
    }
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

int juxDb::BeginTransaction(int) {
    return 1;
}

int juxDb::CommitTransaction(int) {
    return 0;
}

int juxDb::RollbackTransaction(int) {
    return 0;
}

// ---- Catalogue ----------------------------------------------------------------------------------------

int juxDb::getTablesList(std::vector<juxString>& tables) {
    if (!m_open) {
        SetLastErrorText(u"getTablesList: This object is not connected to any database.");
        return 0;
    }
    tables.clear();
    const Lookup walk =
        WalkTableChain(u"getTablesList", u"getTablesList: Error reading the database table structure record",
                       [&](const juxDbTableRecord& record, int64_t) {
                           tables.push_back(record.GetName());
                           return false;
                       });
    return walk == Lookup::Failed ? 0 : 1;
}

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

bool juxDb::ReadRowRecordAtOnce(juxFile& file, int64_t offset, int64_t expectedLength,
                                juxDbRecordHeader& header, std::u16string& data) {
    if (offset < 0 || expectedLength < 1 || expectedLength > MaxRowWidth) {
        return false;
    }
    // A successful read of all these bytes shows that the file holds the record's whole data.
    std::vector<uint8_t> bytes(RowHeaderSize + static_cast<size_t>(expectedLength) * 2);
    int64_t length = 0;
    if (!file.Seek(offset) || !file.Read(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    std::copy_n(bytes.begin(), RowHeaderSize, header.Bytes());
    if (!header.HasStartMarker() || !header.GetDataLength(length) || length < 0 || length > expectedLength) {
        return false;
    }
    data = DecodeChars(bytes.data() + RowHeaderSize, static_cast<size_t>(length));
    return true;
}

bool juxDb::ReadRowRecord(juxFile& file, int64_t offset, juxDbRecordHeader& header, std::u16string& data,
                          bool withData, int64_t expectedLength) {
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
    if (length < 0 || length > MaxRowWidth || offset + RowHeaderSize + 2 * length > size) {
        return false;
    }
    if (!withData) {
        return true;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length) * 2);
    if (!bytes.empty() && !file.Read(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    data = DecodeChars(bytes.data(), static_cast<size_t>(length));
    return true;
}

bool juxDb::GetColumnValue(const std::u16string& data, int offset, int width, juxString& value) {
    if (offset < 0 || width < 0 || static_cast<size_t>(offset) >= data.size()) {
        return false;
    }
    std::u16string_view chars =
        std::u16string_view(data).substr(static_cast<size_t>(offset), static_cast<size_t>(width));
    chars = chars.substr(0, chars.find(u'\0'));
    value = juxString(chars);
    return true;
}

bool juxDb::PutColumnValue(std::u16string& data, int offset, int width, const juxString& value) {
    if (offset < 0 || width < 0 || static_cast<size_t>(offset) >= data.size()) {
        return false;
    }
    const size_t room = std::min(static_cast<size_t>(width), data.size() - static_cast<size_t>(offset));
    std::fill_n(data.begin() + offset, room, u'\0');
    const std::u16string_view chars = value.View().substr(0, juxString::CutLength(value.View(), room));
    std::copy(chars.begin(), chars.end(), data.begin() + offset);
    return true;
}

int juxDb::InternalAddDatabaseRecord(const juxString& table, std::u16string_view data, int64_t& offset) {
    AppendTarget target;
    return LocateAppendTarget(target, table) && AppendRowRecord(target, data, offset) ? 1 : 0;
}

int juxDb::LocateAppendTarget(AppendTarget& target, const juxString& table) {
    if (target.found && target.record.GetName().EqualsNoCase(table)) {
        return 1;
    }
    target.found = LocateTable(table, target.record, target.offset) == Lookup::Found;
    if (!target.found) {
        SetLastErrorText(u"InternalAddDatabaseRecord: Unable to retrieve the table information.");
        return 0;
    }
    return 1;
}

int juxDb::AppendRowRecord(AppendTarget& target, std::u16string_view data, int64_t& offset) {
    if (data.size() > static_cast<size_t>(MaxRowWidth)) {
        SetLastErrorText(u"InternalAddDatabaseRecord: File Write Error");
        return 0;
    }
    int64_t end = 0;
    if (!m_dataFile.SeekToEnd(end)) {
        SetLastErrorText(u"InternalAddDatabaseRecord: File Seek Error");
        return 0;
    }
    juxDbRecordHeader header;
    header.Init();
    header.SetTableName(target.record.GetName());
    header.SetNextRow(target.record.GetNewestRow());
    header.SetDataLength(static_cast<int64_t>(data.size()));
    std::vector<uint8_t> bytes(RowHeaderSize + data.size() * 2);
    std::copy_n(header.Bytes(), RowHeaderSize, bytes.begin());
    EncodeChars(data, bytes.data() + RowHeaderSize);
    if (!m_dataFile.Write(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        // Whatever part of the record reached the file goes again: the file is as it was.
        m_dataFile.SetLength(end);
        target.found = false;
        SetLastErrorText(u"InternalAddDatabaseRecord: File Write Error");
        return 0;
    }
    // The row is complete before the table record points at it. Only the newest-row field changes, so
    // only it is written; the rest of the record holds the same bytes already.
    const int64_t previousNewest = target.record.GetNewestRow();
    target.record.SetNewestRow(end);
    if (!WriteNewestRow(target)) {
        target.record.SetNewestRow(previousNewest);
        UndoAppend(target, end);
        target.found = false;
        SetLastErrorText(u"UpdateTableInfo: Error reading the database table structure record");
        return 0;
    }
    offset = end;
    return 1;
}

bool juxDb::WriteNewestRow(const AppendTarget& target) {
    return m_dataFile.Seek(target.offset + static_cast<int64_t>(TableNewestRowOffset)) &&
           m_dataFile.Write(target.record.Bytes() + TableNewestRowOffset, TableNewestRowBytes);
}

bool juxDb::UndoAppend(const AppendTarget& target, int64_t end) {
    // The table record first: a cut file under a pointer to the removed row would be worse than an
    // unreachable record left at the end.
    return WriteNewestRow(target) && m_dataFile.SetLength(end);
}

int juxDb::InternalUpdateDatabaseRecord(const juxString& table, std::u16string_view data, int64_t offset) {
    juxDbRecordHeader header;
    if (offset < FileHeaderSize || !m_dataFile.Seek(offset)) {
        SetLastErrorText(u"InternalUpdateDatabaseRecord: File Seek Error");
        return 0;
    }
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
    header.GetDataLength(stored);
    const size_t count = std::min(data.size(), static_cast<size_t>(stored));
    if (count < 1) {
        return 0;
    }
    std::vector<uint8_t> bytes(count * 2);
    EncodeChars(data.substr(0, count), bytes.data());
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

int juxDb::InternalDeleteDatabaseRecord(const juxString& table, int64_t offset) {
    juxDbRecordHeader header;
    if (offset < FileHeaderSize || !m_dataFile.Seek(offset) ||
        !m_dataFile.Read(header.Bytes(), RowHeaderSize)) {
        return 0;
    }
    if (!header.HasStartMarker() || !header.GetTableName().EqualsNoCase(table)) {
        SetLastErrorText(u"InternalDeleteDatabaseRecord: Given offset is pointing to the wrong record.");
        return 0;
    }
    if (header.IsDeleted()) {
        SetLastErrorText(u"InternalDeleteDatabaseRecord: Record is already deleted");
        return 1;
    }
    header.SetDeleted(true);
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
    int64_t stepsLeft = m_dataFile.GetSize() / RowHeaderSize + 1;
    juxDbRecordHeader candidate;
    std::u16string candidateData;
    while (next > 0) {
        if (--stepsLeft < 0 || !ReadRowRecord(m_dataFile, next, candidate, candidateData, true)) {
            m_log.WriteLine(u"LocateFirstRow: damaged row record at offset " + juxString::FromInt64(next));
            SetLastErrorText(u"Error reading the database table records");
            return Lookup::Failed;
        }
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
        const juxString value = column.field == &LocationRecord::Address2
                                    ? juxLocationTable::StoredAddress2(source)
                                    : source.*column.field;
        juxString old;
        if (!columnPlace(column.name, offset, width) || !GetColumnValue(data, offset, width, old)) {
            continue;
        }
        PutColumnValue(data, offset, width, value);
        changed = changed || !old.EqualsNoCase(value);
    }
    if (changed && columnPlace(u"updatedatetime", offset, width) &&
        static_cast<size_t>(offset) < data.size()) {
        GetNowStampMs(stamp);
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
    ForgetIndexedTable(juxLocationTable::TableName);
    return result;
}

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
    target.LocationId = u"1";
    for (const auto& column : juxLocationTable::Columns()) {
        if (column.field == &LocationRecord::LocationId) {
            continue;
        }
        const int index = table.FindColumn(column.name);
        juxString value;
        if (index >= 0 &&
            GetColumnValue(data, table.GetColumnOffset(index), table.GetColumnSize(index), value)) {
            target.*column.field = value.Trim();
        }
    }
    target.Address2 = juxLocationTable::ReadAddress2(target.Address2, target);
    return 1;
}

// ==== Backup, restore and rebuild ====================================================================

namespace {

constexpr const char16_t* BackupFolderName = u"QuillmarBackups/";
constexpr const char16_t* TitleError = u"Error!";
constexpr const char16_t* TextNotConnectedBox = u"Not connected to the database.";
constexpr const char16_t* TextBackupNotCreated =
    u"Error backing up the database. Could not create the backup file.";
constexpr const char16_t* TitleRebuildError = u"Error rebuilding database";
constexpr const char16_t* TextRebuildError = u"An error occured during the rebuild process.";
constexpr size_t CopyBlockSize = size_t{1} << 20;

// Makes the backup folder (and its missing parents) when it is missing, readable by its owner only.
bool MakeBackupFolder(const juxString& folder) {
    std::error_code error;
    const std::filesystem::path path(folder.ToUtf8());
    if (!std::filesystem::is_directory(path, error)) {
        if (!juxFile::CreateFolder(folder)) {
            return false;
        }
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    return std::filesystem::is_directory(path, error);
}

// A copy of the whole database is for its owner's eyes only.
bool MakePrivateFile(const juxString& path) {
    std::error_code error;
    std::filesystem::permissions(path.ToUtf8(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, error);
    return !error;
}

bool CopyBlocks(juxFile& source, juxFile& target, int64_t size) {
    std::vector<uint8_t> block(CopyBlockSize);
    if (size < 0 || !source.Seek(0) || !target.Seek(0)) {
        return false;
    }
    for (int64_t offset = 0; offset < size;) {
        const auto count =
            static_cast<uint32_t>(std::min<int64_t>(static_cast<int64_t>(block.size()), size - offset));
        if (!source.Read(block.data(), count) || !target.Write(block.data(), count)) {
            return false;
        }
        offset += count;
    }
    return true;
}

} // namespace

juxString juxDb::NowStamp() const {
    if (m_stampSource) {
        return m_stampSource();
    }
    juxString stamp;
    GetNowStamp(stamp);
    return stamp;
}

void juxDb::Reopen(const juxString& path) {
    OpenDatabase(path, juxString(), -1, juxString(), juxString());
}

int juxDb::BackupDatabase(const juxString& drive) {
    if (!m_open) {
        juxShowError(0, TextNotConnectedBox, TitleError);
        return 0;
    }
    const juxString dataPath = m_dataFilePath;
    const juxString baseName = m_baseName;
    CloseDatabase();
    // The database is reopened before any box: a box's loop must never find it closed.
    juxFile source;
    if (!source.OpenExclusive(dataPath, false)) {
        Reopen(dataPath);
        juxShowError(0,
                     u"Error backing up the database. This database file is currently open by another "
                     u"application.",
                     TitleError);
        return 0;
    }
    const int64_t size = source.GetSize();
    const juxString stamp = NowStamp();
    // A "drive" is a mount point; the station root stands where the design has the program's drive.
    juxString root = drive.IsEmpty() ? juxFile::GetProgramsDrive() : drive;
    if (!root.EndsWith(u"/", 1)) {
        root += u"/";
    }
    const juxString folder = root + BackupFolderName;
    const juxString target = folder + baseName + u"_" + stamp + u".jbk";
    juxFile copy;
    // Created new: a backup of the same second is refused, never replaced.
    if (!root.StartsWith(u"/", 1) || !MakeBackupFolder(folder) || !copy.Create(target, true)) {
        source.Close();
        Reopen(dataPath);
        juxShowError(0, TextBackupNotCreated, TitleError);
        return 0;
    }
    bool copied = MakePrivateFile(target) && CopyBlocks(source, copy, size);
    copied = copy.Close() && copied;
    copied = copied && juxFile::FlushFile(target);
    source.Close();
    if (!copied) {
        juxFile::Delete(target);
    }
    Reopen(dataPath);
    if (!copied) {
        juxShowError(0, TextBackupNotCreated, TitleError);
        return 0;
    }
    juxShowInformation(
        0, target + u"\n The system will next attempt to rebuild the database, press OK to continue.",
        u"A database backup was created in...");
    return 1;
}

int juxDb::RestoreDatabase(const juxString&) {
    if (m_attachedToSql) {
        return 0;
    }
    if (!m_open) {
        juxShowError(0, TextNotConnectedBox, TitleError);
        return 0;
    }
    const juxString dataPath = m_dataFilePath;
    CloseDatabase();
    juxFile file;
    if (!file.OpenExclusive(dataPath, false)) {
        Reopen(dataPath);
        juxShowError(0,
                     u"Error restoring the database. This database file is currently open by another "
                     u"application.",
                     TitleError);
        return 0;
    }
    file.Close();
    Reopen(dataPath);
    return m_open ? 1 : 0;
}

juxDb::RebuildOutcome juxDb::RebuildInto(const juxString& dataPath, const juxString& rebuildPath,
                                         juxString& reason, std::vector<juxString>& notes) {
    juxFile old;
    if (!old.OpenExclusive(dataPath, false)) {
        reason = u"Unable to open specified file.";
        return RebuildOutcome::Busy;
    }
    juxFile fresh;
    if (!fresh.Create(rebuildPath, false)) {
        reason = u"Unable to create a file to store the rebuilt database.";
        return RebuildOutcome::Failed;
    }
    juxDbRebuild work(old, fresh);
    const bool written = work.Run();
    notes = work.GetNotes();
    notes.push_back(u"RebuildDatabase: " + juxString::FromInt64(work.GetCopiedRows()) + u" rows copied, " +
                    juxString::FromInt64(work.GetSkippedRows()) + u" deleted or without table left out");
    old.Close();
    const bool closed = fresh.Close();
    if (!written || !closed || !juxFile::FlushFile(rebuildPath)) {
        juxFile::Delete(rebuildPath);
        reason = work.GetReason();
        return RebuildOutcome::Failed;
    }
    std::error_code error;
    const auto permissions = std::filesystem::status(dataPath.ToUtf8(), error).permissions();
    if (!error) {
        std::filesystem::permissions(rebuildPath.ToUtf8(), permissions, error);
    }

    // The old file is copied to the backup folder first and the rebuilt one then renamed over it, so a
    // data file is in place at every moment and a failure on the way leaves the old one.
    const juxString folder = juxFile::GetProgramsDrive() + BackupFolderName;
    const juxString kept = folder + u"old" + NowStamp() + u".bak";
    if (!MakeBackupFolder(folder) || !juxFile::Copy(dataPath, kept, false) || !MakePrivateFile(kept) ||
        !juxFile::FlushFile(kept)) {
        juxFile::Delete(kept);
        juxFile::Delete(rebuildPath);
        reason = u"Unable to keep the old database file as " + kept;
        return RebuildOutcome::Failed;
    }
    if (!juxFile::Move(rebuildPath, dataPath, false)) {
        juxFile::Delete(rebuildPath);
        juxFile::Delete(kept);
        reason = u"Unable to put the rebuilt database in place.";
        return RebuildOutcome::Failed;
    }
    notes.push_back(u"RebuildDatabase: the old database file is kept as " + kept);
    return RebuildOutcome::Done;
}

int juxDb::RebuildDatabase() {
    if (!m_open) {
        juxShowError(0, TextNotConnectedBox, TitleError);
        return 0;
    }
    const juxString dataPath = m_dataFilePath;
    // Beside the data file, so that the rename over it stays on one file system.
    const juxString rebuildPath = m_folder + m_baseName + u".jrb";
    if (juxAskQuestion(0,
                       u"Before rebuilding the database, make sure no other user is currently running this "
                       u"application.\n\nAre you ready for the Rebuild?",
                       u"Confirm Database Rebuild", kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    if (!BackupDatabase(juxString()) &&
        juxAskQuestion(
            0,
            u"An error occured during the backup of the database.\n Do you wish to proceed with the "
            u"rebuild anyway without a backup?",
            u"Confirm Rebuild", kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    if (m_open) {
        CloseDatabase();
    }
    juxString reason;
    std::vector<juxString> notes;
    const RebuildOutcome outcome = RebuildInto(dataPath, rebuildPath, reason, notes);
    Reopen(dataPath);
    // After the reopen, which empties the log and replaces the last error text.
    for (const juxString& note : notes) {
        m_log.WriteLine(note);
    }
    if (!reason.IsEmpty()) {
        SetLastErrorText(reason);
    }
    switch (outcome) {
    case RebuildOutcome::Busy:
        juxShowError(0,
                     u"Error rebuilding the database. This database file is currently open by another "
                     u"application.",
                     TitleError);
        return 0;
    case RebuildOutcome::Failed:
        juxShowError(0, TextRebuildError, TitleRebuildError);
        return 0;
    case RebuildOutcome::Done:
        break;
    }
    juxShowInformation(0, u"The database rebuild completed successfully, please restart the application.",
                       u"Database Rebuild Status");
    return 1;
}

// ==== Recordsets: definition and opening =============================================================

juxRecordsetInfo* juxDb::KnownRecordset(const char16_t* operation, uint32_t id) {
    if (!m_open) {
        Fail(operation, ReasonNotConnected);
        return nullptr;
    }
    juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        Fail(operation, ReasonInvalidRecordset);
    }
    return recordset;
}

juxRecordsetInfo* juxDb::OpenRecordset(const char16_t* operation, uint32_t id, bool logNotOpen) {
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset != nullptr && (!recordset->open || !recordset->rowFile)) {
        if (logNotOpen) {
            Fail(operation, ReasonRecordsetNotOpen);
        } else {
            KeepText(ErrorText(operation, ReasonRecordsetNotOpen));
        }
        return nullptr;
    }
    return recordset;
}

int juxDb::ReadCurrentEntry(const char16_t* operation, juxRecordsetInfo& recordset, juxDbRowEntry& entry) {
    if (recordset.currentRow < 0 || recordset.currentRow >= recordset.rowCount) {
        return Fail(operation, ReasonNoCurrentRecord);
    }
    return FailEntryIo(operation, juxDbRowEntry::Read(*recordset.rowFile, recordset.currentRow, entry));
}

int juxDb::FindRecordsetColumn(const juxRecordsetInfo& recordset, const juxString& column, int& offset,
                               int& width) {
    int sum = 0;
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        if (recordset.columns[i].name.EqualsNoCase(column)) {
            offset = sum;
            width = recordset.columns[i].width;
            return static_cast<int>(i);
        }
        sum += recordset.columns[i].width;
    }
    return -1;
}

juxDb::Source juxDb::ReadRowSource(const juxDbRowEntry& entry, juxDbRecordHeader& header,
                                   std::u16string& data, int64_t expectedLength) {
    const int64_t image = entry.GetImageOffset();
    if (image >= 0) {
        return ReadImage(image, header, data, expectedLength) ? Source::Read : Source::Failed;
    }
    const int64_t row = entry.GetRowOffset();
    if (entry.IsSet(juxDbRowEntry::Flag::New) || row < 0) {
        return Source::None;
    }
    return ReadRowRecord(m_dataFile, row, header, data, true, expectedLength) ? Source::Read : Source::Failed;
}

int juxDb::CreateRecordset(uint32_t& id) {
    if (!m_open) {
        return Fail(u"CreateRecordset", ReasonNotConnected);
    }
    auto recordset = std::make_unique<juxRecordsetInfo>();
    recordset->id = static_cast<uint32_t>(NextRecordsetId());
    id = recordset->id;
    m_recordsets.push_back(std::move(recordset));
    return 1;
}

int juxDb::RecordsetSetMaxRows(uint32_t id, int64_t rows) {
    if (!m_open) {
        SetLastErrorText(ReasonNotConnected);
        return 0;
    }
    juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->rowLimit = rows;
    return 1;
}

int juxDb::RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                    const juxString& value, int, int numeric, int) {
    constexpr const char16_t* operation = u"RecordsetAddFilterColumn";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->open) {
        return Fail(operation, ReasonFiltersAfterOpen);
    }
    for (const auto& filter : recordset->filters) {
        if (filter.column.EqualsNoCase(column) && filter.op.EqualsNoCase(op) &&
            filter.value.EqualsNoCase(value)) {
            return 1;
        }
    }
    recordset->filters.emplace_back(column, op, value, numeric);
    return 1;
}

int juxDb::RecordsetClearFilters(uint32_t id) {
    juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetClearFilters", id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->filters.clear();
    return 1;
}

int juxDb::RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) {
    juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetAddAggregate", id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->aggregates.emplace_back(function, column);
    return 1;
}

int juxDb::RecordsetAddGroupBy(uint32_t id, const juxString& column) {
    juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetAddGroupBy", id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->groupByColumns.push_back(column);
    return 1;
}

int juxDb::RecordsetOpen(uint32_t id, const juxString& table) {
    if (!m_open) {
        SetLastErrorText(ReasonNotConnected);
        return 0;
    }
    juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        return Fail(u"RecordsetOpen", ReasonInvalidRecordset);
    }
    if (recordset->open) {
        SetLastErrorText(ReasonRecordsetAlreadyOpen);
        return 0;
    }
    recordset->tableName = table;
    recordset->rowLength = 0;
    juxDbTableRecord record;
    int64_t tableOffset = NoOffset;
    const Lookup lookup = LocateTable(table, record, tableOffset);
    if (lookup == Lookup::Failed) {
        return 0;
    }
    if (lookup == Lookup::Missing) {
        SetLastErrorText(TextInvalidTable + table);
        return 0;
    }
    recordset->columns.clear();
    for (int index = 0; index < record.GetColumnCount(); ++index) {
        juxColumnRecord column;
        column.name = record.GetColumnName(index);
        column.width = record.GetColumnSize(index);
        recordset->rowLength += column.width;
        recordset->columns.push_back(column);
    }
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    recordset->grouped = 0;

    // The private temporary folder, created exclusively: no other user can place or swap the file.
    const juxString path = juxFile::GetTempFolder() + u"juxrs" + juxString::FromInt64(id) + u".jrs";
    if (!recordset->rowFile) {
        recordset->rowFile = std::make_unique<juxFile>();
    }
    if (!recordset->rowFile->Create(path, true)) {
        SetLastErrorText(u"Unable to allocate a recordset object.");
        return 0;
    }
    recordset->open = 1;
    recordset->rowFilePath = path;
    recordset->rowCount = 0;
    recordset->deletedRowCount = 0;
    recordset->currentRow = 0;
    recordset->modified = 0;

    const juxDbRowFilter filter(recordset->filters, recordset->columns);
    for (const auto& column : filter.GetMissingColumns()) {
        m_log.WriteLine(u"RecordsetOpen: the filter column " + column + u" is not in table " +
                        record.GetName() + u"; the filter holds for every row");
    }
    const bool grouped = m_groupingEnabled && !recordset->aggregates.empty();
    const int result =
        grouped ? OpenGrouped(*recordset, record, filter) : OpenRows(*recordset, record, filter);
    recordset->currentRow = 0;
    recordset->modified = 0;
    return result;
}

int juxDb::OpenRows(juxRecordsetInfo& recordset, const juxDbTableRecord& record,
                    const juxDbRowFilter& filter) {
    juxDbRowEntry entry;
    const RowMatch match = [&](int64_t offset, const std::u16string&) {
        entry.InitLoaded(recordset.tableName, offset);
        switch (juxDbRowEntry::Write(*recordset.rowFile, recordset.rowCount, entry)) {
        case juxDbRowEntry::Io::Done:
            ++recordset.rowCount;
            break;
        case juxDbRowEntry::Io::SeekFailed:
            SetLastErrorText(u"RecordsetOpen: File Seek Error");
            break;
        default:
            SetLastErrorText(u"RecordsetOpen: File Write Error");
            break;
        }
        return !(recordset.rowLimit > 0 && recordset.rowCount >= recordset.rowLimit);
    };
    const int result = ForEachMatchingRow(recordset.tableName, record, recordset.columns, filter, match,
                                          [&] { recordset.rowCount = 0; });
    // The chain is newest first; callers see the rows in the order they were added.
    ReverseRowFile(recordset);
    return result;
}

int juxDb::OpenGrouped(juxRecordsetInfo& recordset, const juxDbTableRecord& record,
                       const juxDbRowFilter& filter) {
    const std::vector<juxColumnRecord> tableColumns = recordset.columns;
    auto tableColumn = [&](const juxString& name) {
        for (size_t i = 0; i < tableColumns.size(); ++i) {
            if (tableColumns[i].name.EqualsNoCase(name)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // The result columns: the group-by columns, then one per aggregate, each under its column's name.
    std::vector<juxColumnRecord> columns;
    std::vector<int> groupColumns;
    std::vector<juxDbGroupTotals::Aggregate> aggregates;
    for (const auto& name : recordset.groupByColumns) {
        const int index = tableColumn(name);
        juxColumnRecord column;
        column.name = name;
        column.width = index >= 0 ? tableColumns[static_cast<size_t>(index)].width : 200;
        columns.push_back(column);
        groupColumns.push_back(index);
    }
    for (const auto& aggregate : recordset.aggregates) {
        juxDbGroupTotals::Aggregate total;
        if (!juxDbGroupTotals::ParseFunction(aggregate.function, total.function)) {
            continue;
        }
        total.column = tableColumn(aggregate.column);
        aggregates.push_back(total);
        juxColumnRecord column;
        column.name = aggregate.column;
        column.width = 30;
        column.kind = juxColumnRecord::kAggregateKind;
        columns.push_back(column);
    }

    auto totals = std::make_unique<juxDbGroupTotals>(groupColumns, aggregates);
    std::vector<juxString> values;
    const RowMatch match = [&](int64_t, const std::u16string& data) {
        juxDbRowFilter::ScanValues(data, tableColumns, values, false);
        totals->Add(values);
        return true;
    };
    const int result = ForEachMatchingRow(recordset.tableName, record, tableColumns, filter, match, [&] {
        totals = std::make_unique<juxDbGroupTotals>(groupColumns, aggregates);
    });

    recordset.columns = columns;
    recordset.rowLength = 0;
    for (const auto& column : columns) {
        recordset.rowLength += column.width;
    }
    recordset.grouped = 1;
    if (!result) {
        return 0;
    }
    // Each result row is a working image without a row record, so values are read as for any row.
    juxDbRecordHeader header;
    header.Init();
    header.SetTableName(recordset.tableName);
    header.SetDataLength(recordset.rowLength);
    juxDbRowEntry entry;
    for (const auto& row : totals->Rows()) {
        if (recordset.rowLimit > 0 && recordset.rowCount >= recordset.rowLimit) {
            break;
        }
        std::u16string data(static_cast<size_t>(recordset.rowLength), u'\0');
        int offset = 0;
        for (size_t i = 0; i < columns.size() && i < row.size(); ++i) {
            PutColumnValue(data, offset, columns[i].width, row[i]);
            offset += columns[i].width;
        }
        int64_t image = NoOffset;
        if (!AppendImage(header, data, image)) {
            return Fail(u"RecordsetOpen", ReasonFileWrite);
        }
        entry.InitLoaded(recordset.tableName, NoOffset);
        entry.SetImageOffset(image);
        if (juxDbRowEntry::Write(*recordset.rowFile, recordset.rowCount, entry) != juxDbRowEntry::Io::Done) {
            return Fail(u"RecordsetOpen", ReasonFileWrite);
        }
        ++recordset.rowCount;
    }
    return 1;
}

void juxDb::ReverseRowFile(juxRecordsetInfo& recordset) {
    juxDbRowEntry first;
    juxDbRowEntry second;
    for (int64_t i = 0, j = recordset.rowCount - 1; i < j; ++i, --j) {
        if (juxDbRowEntry::Read(*recordset.rowFile, i, first) != juxDbRowEntry::Io::Done ||
            juxDbRowEntry::Read(*recordset.rowFile, j, second) != juxDbRowEntry::Io::Done) {
            continue;
        }
        juxDbRowEntry::Write(*recordset.rowFile, i, second);
        juxDbRowEntry::Write(*recordset.rowFile, j, first);
    }
}

int juxDb::ForEachMatchingRow(const juxString& table, const juxDbTableRecord& record,
                              const std::vector<juxColumnRecord>& columns, const juxDbRowFilter& filter,
                              const RowMatch& match, const std::function<void()>& restart) {
    const bool indexing = m_indexingEnabled && m_indexDatabase.IsOpen();
    if (indexing && SideIndexHolds(table) &&
        MatchFromSideIndex(table, columns, filter, match, restart) == IndexAnswer::Done) {
        return 1;
    }
    // The first walk of a table in a run mirrors it into the side index, so it visits the whole chain
    // even when the row limit is reached early: the mirror must be complete to be trusted later.
    bool filling = indexing && !SideIndexHolds(table) && CreateSideIndexTable(table, columns) &&
                   m_indexDatabase.BeginTransaction();
    auto abandonFilling = [&] {
        if (filling) {
            m_indexDatabase.RollbackTransaction();
            ForgetIndexedTable(table);
            filling = false;
        }
    };

    int64_t next = record.GetNewestRow();
    // Each row record of the chain is a distinct record of the file, so a longer walk means a loop.
    int64_t stepsLeft = m_dataFile.GetSize() / RowHeaderSize + 1;
    const int64_t rowWidth = record.GetRowWidth();
    bool wanted = true;
    juxDbRecordHeader header;
    std::u16string data;
    std::vector<juxString> values;
    while (next > 0) {
        // Most records come whole in one read; the others are read the careful way.
        const bool whole = stepsLeft > 0 && ReadRowRecordAtOnce(m_dataFile, next, rowWidth, header, data);
        if (--stepsLeft < 0 ||
            (!whole && (!m_dataFile.Seek(next) || !m_dataFile.Read(header.Bytes(), RowHeaderSize)))) {
            m_log.WriteLine(u"RecordsetOpen: cannot follow the row chain of " + table + u" at offset " +
                            juxString::FromInt64(next));
            abandonFilling();
            SetLastErrorText(u"Error reading the database table records");
            return 0;
        }
        int64_t length = 0;
        const bool marked = header.HasStartMarker();
        if (marked && !header.IsDeleted() && header.GetDataLength(length) && length >= 1) {
            if (!whole && !ReadRowRecord(m_dataFile, next, header, data, true)) {
                SetLastErrorText(u"RecordsetOpen: File Read Error");
            } else {
                if (filling) {
                    juxDbRowFilter::ScanValues(data, columns, values);
                    if (!SideIndexInsert(table, columns, values, next)) {
                        abandonFilling();
                    }
                }
                if (wanted) {
                    juxDbRowFilter::ScanValues(data, columns, values);
                    if (filter.Holds(values)) {
                        wanted = match(next, data);
                    }
                }
            }
        } else if (!marked) {
            m_log.WriteLine(u"RecordsetOpen: skipped a row record without its marker at offset " +
                            juxString::FromInt64(next));
        }
        if (!wanted && !filling) {
            break;
        }
        int64_t older = NoOffset;
        if (!header.GetNextRow(older)) {
            m_log.WriteLine(u"RecordsetOpen: damaged next-row field at offset " + juxString::FromInt64(next));
            abandonFilling();
            SetLastErrorText(u"Error reading the database table records");
            return 0;
        }
        next = older;
    }
    if (filling && !m_indexDatabase.CommitTransaction()) {
        abandonFilling();
    }
    return 1;
}

juxDb::IndexAnswer juxDb::MatchFromSideIndex(const juxString& table,
                                             const std::vector<juxColumnRecord>& columns,
                                             const juxDbRowFilter& filter, const RowMatch& match,
                                             const std::function<void()>& restart) {
    juxString condition;
    if (!IsPlainIdentifier(table) || !filter.BuildIndexCondition(condition)) {
        return IndexAnswer::NotAsked;
    }
    // Newest first, as the chain gives them: rows are appended, so the offsets grow with age.
    juxString sql = u"SELECT recordoffset FROM " + table;
    if (!condition.IsEmpty()) {
        sql += u" WHERE " + condition;
    }
    sql += u" ORDER BY CAST(recordoffset AS INTEGER) DESC";
    std::vector<int64_t> offsets;
    {
        SqliteCursor cursor = m_indexDatabase.CreateCursor();
        if (!cursor.Prepare(sql) || !cursor.HasStatement() || cursor.GetColumnCount() < 1) {
            return IndexAnswer::NotAsked;
        }
        while (cursor.Next()) {
            const juxString text = cursor.GetColumnText(0);
            const int64_t offset = text.ToInt64();
            if (offset <= 0 || juxString::FromInt64(offset) != text) {
                ForgetIndexedTable(table);
                return IndexAnswer::NotAsked;
            }
            offsets.push_back(offset);
        }
    }
    // Every row is read and tested again: the condition leaves out what SQLite cannot answer exactly,
    // and a row that is no longer live means the mirror is out of date.
    juxDbRecordHeader header;
    std::u16string data;
    std::vector<juxString> values;
    bool given = false;
    for (const int64_t offset : offsets) {
        if (!ReadRowRecord(m_dataFile, offset, header, data, true) || header.IsDeleted() || data.empty()) {
            m_log.WriteLine(u"RecordsetOpen: the side index of " + table + u" is out of date at offset " +
                            juxString::FromInt64(offset) + u"; the table is read from the data file");
            if (given) {
                restart();
            }
            ForgetIndexedTable(table);
            return IndexAnswer::NotAsked;
        }
        juxDbRowFilter::ScanValues(data, columns, values);
        if (!filter.Holds(values)) {
            continue;
        }
        given = true;
        if (!match(offset, data)) {
            break;
        }
    }
    return IndexAnswer::Done;
}

int juxDb::RecordsetClose(uint32_t id) {
    if (!m_open) {
        return 1;
    }
    const auto place = std::find_if(m_recordsets.begin(), m_recordsets.end(),
                                    [id](const auto& recordset) { return recordset && recordset->id == id; });
    if (place == m_recordsets.end()) {
        return Fail(u"RecordsetClose", ReasonInvalidRecordset);
    }
    juxRecordsetInfo& recordset = **place;
    // Row locks are markers in the entries only (no byte of the data file is locked), so closing the
    // row file releases them.
    if (recordset.open && recordset.rowFile) {
        recordset.rowFile->Close();
        juxFile::Delete(recordset.rowFilePath);
    }
    recordset.filters.clear();
    m_recordsets.erase(place);
    return 1;
}

int juxDb::RecordsetIsModified(uint32_t id) {
    if (!m_open) {
        return Fail(u"RecordsetUpdate", ReasonNotConnected);
    }
    const juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    return recordset != nullptr && recordset->open ? recordset->modified : 0;
}

int juxDb::RecordsetIsConnected(uint32_t id) {
    const juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetIsConnected", id);
    return recordset != nullptr && recordset->open ? 1 : 0;
}

int juxDb::RecordsetGetRowCount(uint32_t id, int64_t& count) {
    count = 0;
    const juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetGetRowCount", id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->rowCount;
    return 1;
}

int juxDb::RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) {
    constexpr const char16_t* operation = u"RecordsetGetSelectedRowCount";
    count = 0;
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount == 0) {
        KeepText(TextZeroRecords);
        return 0;
    }
    juxDbRowEntry entry;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (FailEntryIo(operation, juxDbRowEntry::Read(*recordset->rowFile, row, entry))) {
            count += entry.IsSet(juxDbRowEntry::Flag::Selected) ? 1 : 0;
        }
    }
    return 1;
}

int juxDb::RecordsetGetFilteredCount(uint32_t id, int64_t& count) {
    count = 0;
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetGetFilteredCount", id, false);
    if (recordset == nullptr) {
        return 0;
    }
    juxDbRowEntry entry;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (juxDbRowEntry::Read(*recordset->rowFile, row, entry) == juxDbRowEntry::Io::Done &&
            !entry.IsCleared(juxDbRowEntry::Flag::InFilter)) {
            ++count;
        }
    }
    return 1;
}

int juxDb::ReadTagEntry(const char16_t* operation, uint32_t id, int64_t row, bool seekText,
                        juxRecordsetInfo*& recordset, juxDbRowEntry& entry) {
    recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount == 0) {
        KeepText(TextZeroRecords);
        return 0;
    }
    if (row < 0 || row >= recordset->rowCount) {
        return 0;
    }
    switch (juxDbRowEntry::Read(*recordset->rowFile, row, entry)) {
    case juxDbRowEntry::Io::Done:
        return 1;
    case juxDbRowEntry::Io::SeekFailed:
        return seekText ? Fail(operation, ReasonFileSeek) : 0;
    default:
        return Fail(operation, ReasonFileRead);
    }
}

int juxDb::WriteTagEntry(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row,
                         const juxDbRowEntry& entry) {
    return FailEntryIo(operation, juxDbRowEntry::Write(*recordset.rowFile, row, entry));
}

int juxDb::RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) {
    constexpr const char16_t* operation = u"RecordsetSetRowCustomID";
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(operation, id, row, false, recordset, entry)) {
        return 0;
    }
    entry.SetCustomId(text);
    return WriteTagEntry(operation, *recordset, row, entry);
}

int juxDb::RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) {
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(u"RecordsetGetRowCustomID", id, row, false, recordset, entry)) {
        return 0;
    }
    out = entry.GetCustomId();
    return 1;
}

int juxDb::RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) {
    constexpr const char16_t* operation = u"RecordsetSetRowCustomChangedFlags";
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(operation, id, row, true, recordset, entry)) {
        return 0;
    }
    entry.SetFlag(juxDbRowEntry::Flag::CustomChanged, first != 0);
    entry.SetFlag(juxDbRowEntry::Flag::CustomChanged2, second != 0);
    return WriteTagEntry(operation, *recordset, row, entry);
}

int juxDb::RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) {
    constexpr const char16_t* operation = u"RecordsetSetRowCustomDeletedFlags";
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(operation, id, row, true, recordset, entry)) {
        return 0;
    }
    entry.SetFlag(juxDbRowEntry::Flag::CustomDeleted, flag != 0);
    return WriteTagEntry(operation, *recordset, row, entry);
}

int juxDb::RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) {
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(u"RecordsetGetRowCustomChangedFlags", id, row, true, recordset, entry)) {
        return 0;
    }
    first = entry.IsSet(juxDbRowEntry::Flag::CustomChanged) ? 1 : 0;
    second = entry.IsSet(juxDbRowEntry::Flag::CustomChanged2) ? 1 : 0;
    return 1;
}

int juxDb::RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) {
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(u"RecordsetGetRowCustomDeletedFlags", id, row, true, recordset, entry)) {
        return 0;
    }
    flag = entry.IsSet(juxDbRowEntry::Flag::CustomDeleted) ? 1 : 0;
    return 1;
}

// ==== Recordsets: rows and values ====================================================================

bool juxDb::AppendImage(const juxDbRecordHeader& header, const std::u16string& data, int64_t& offset) {
    ForgetLastImage();
    std::vector<uint8_t> bytes(RowHeaderSize + data.size() * 2);
    std::copy_n(header.Bytes(), RowHeaderSize, bytes.begin());
    EncodeChars(data, bytes.data() + RowHeaderSize);
    if (!m_writeFile.SeekToEnd(offset) ||
        !m_writeFile.Write(bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    m_lastImageOffset = offset;
    m_lastImageHeader = header;
    m_lastImageData = data;
    return true;
}

bool juxDb::WriteImageData(int64_t offset, const juxDbRecordHeader& header, const std::u16string& data) {
    ForgetLastImage();
    std::vector<uint8_t> bytes(data.size() * 2);
    EncodeChars(data, bytes.data());
    if (!m_writeFile.Seek(offset + RowHeaderSize) ||
        (!bytes.empty() && !m_writeFile.Write(bytes.data(), static_cast<uint32_t>(bytes.size())))) {
        return false;
    }
    m_lastImageOffset = offset;
    m_lastImageHeader = header;
    m_lastImageData = data;
    return true;
}

bool juxDb::ReadImage(int64_t offset, juxDbRecordHeader& header, std::u16string& data,
                      int64_t expectedLength) {
    if (offset >= 0 && offset == m_lastImageOffset) {
        header = m_lastImageHeader;
        data = m_lastImageData;
        return true;
    }
    return ReadRowRecord(m_writeFile, offset, header, data, true, expectedLength);
}

void juxDb::ShiftRowEntriesDown(juxRecordsetInfo& recordset, int64_t start) {
    if (start <= 0 || start >= recordset.rowCount) {
        return;
    }
    juxDbRowEntry entry;
    for (int64_t row = start; row < recordset.rowCount; ++row) {
        if (juxDbRowEntry::Read(*recordset.rowFile, row, entry) == juxDbRowEntry::Io::Done) {
            juxDbRowEntry::Write(*recordset.rowFile, row - 1, entry);
        }
    }
}

int juxDb::RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) {
    constexpr const char16_t* operation = u"RecordsetGetFieldValue";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || !ReadCurrentEntry(operation, *recordset, entry) ||
        entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    juxDbRecordHeader header;
    std::u16string data;
    switch (ReadRowSource(entry, header, data, recordset->rowLength)) {
    case Source::None:
        out = juxString();
        return 1;
    case Source::Failed:
        return Fail(operation, ReasonFileRead);
    case Source::Read:
        break;
    }
    juxString value;
    // A row written before the column was added has no value there: the empty one, as the open's
    // filters read it.
    GetColumnValue(data, offset, width, value);
    out = value.Trim();
    return 1;
}

int juxDb::RecordsetGetFieldAll(uint32_t id, juxDictionary& out) {
    constexpr const char16_t* operation = u"RecordsetGetFieldAll";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || !ReadCurrentEntry(operation, *recordset, entry) ||
        entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
        return 0;
    }
    juxDbRecordHeader header;
    std::u16string data;
    switch (ReadRowSource(entry, header, data, recordset->rowLength)) {
    case Source::None:
        return 1;
    case Source::Failed:
        return Fail(operation, ReasonFileRead);
    case Source::Read:
        break;
    }
    int offset = 0;
    for (const auto& column : recordset->columns) {
        juxString value;
        GetColumnValue(data, offset, column.width, value);
        out.Set(column.name, value);
        offset += column.width;
    }
    return 1;
}

int juxDb::RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& given, int tag) {
    constexpr const char16_t* operation = u"RecordsetSetFieldValue";
    const bool isStamp = column.EqualsNoCase(u"updatedatetime");
    juxString value = given;
    if (isStamp) {
        GetNowStampMs(value);
    }
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    juxDbRowEntry entry;
    if (!ReadCurrentEntry(operation, *recordset, entry)) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    int stampOffset = 0;
    int stampWidth = 0;
    const bool stamps =
        !isStamp && FindRecordsetColumn(*recordset, u"updatedatetime", stampOffset, stampWidth) >= 0;
    if (entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
        return Fail(operation, u"Invalid Recordset Position.");
    }
    // Later changes of a row leave its entry as it is: then it is not written again.
    const juxDbRowEntry asRead = entry;
    entry.SetTag(tag);
    entry.SetFlag(juxDbRowEntry::Flag::Changed, true);

    const size_t rowLength = static_cast<size_t>(std::max(recordset->rowLength, 0));
    const size_t columnEnd = static_cast<size_t>(offset) + static_cast<size_t>(width);
    juxDbRecordHeader header;
    std::u16string data;
    int64_t image = entry.GetImageOffset();
    bool append = false;
    if (image >= 0) {
        if (!ReadImage(image, header, data, recordset->rowLength)) {
            return Fail(operation, u"Cannot read original record");
        }
    } else if (entry.IsSet(juxDbRowEntry::Flag::New)) {
        header.Init();
        header.SetTableName(entry.GetTableName());
        data.assign(rowLength, u'\0');
        append = true;
    } else if (entry.GetRowOffset() >= 0) {
        if (!ReadRowRecord(m_dataFile, entry.GetRowOffset(), header, data, true, recordset->rowLength)) {
            return Fail(operation, ReasonFileRead);
        }
        append = true;
    } else {
        return Fail(operation, u"Unable to update the record.");
    }
    // A row written before later columns were added is shorter than the table's row: it is widened
    // here, and the update moves it to a full-width record.
    if (columnEnd > data.size() && data.size() < rowLength) {
        data.resize(rowLength, u'\0');
        append = true;
    }
    juxString old;
    GetColumnValue(data, offset, width, old);
    PutColumnValue(data, offset, width, value);
    const juxString stored(
        value.View().substr(0, juxString::CutLength(value.View(), static_cast<size_t>(width))));
    if (stamps && !old.EqualsNoCase(stored) && static_cast<size_t>(stampOffset) < data.size()) {
        juxString stamp;
        GetNowStampMs(stamp);
        const size_t room =
            std::min({static_cast<size_t>(stampWidth), data.size() - static_cast<size_t>(stampOffset),
                      static_cast<size_t>(stamp.GetLength())});
        std::copy_n(stamp.View().begin(), room, data.begin() + stampOffset);
    }
    // A new image is appended with the change in it already: one write instead of two.
    if (append) {
        header.SetDataLength(static_cast<int64_t>(data.size()));
        if (!AppendImage(header, data, image)) {
            return Fail(operation, ReasonFileWrite);
        }
        entry.SetImageOffset(image);
    } else if (!WriteImageData(image, header, data)) {
        return Fail(operation, u"Cannot write updated record back to the database");
    }
    const bool entryChanged = !std::equal(entry.Bytes(), entry.Bytes() + RowEntrySize, asRead.Bytes());
    if (entryChanged &&
        !FailEntryIo(operation, juxDbRowEntry::Write(*recordset->rowFile, recordset->currentRow, entry))) {
        return 0;
    }
    recordset->modified = 1;
    if (recordset->sortColumn.EqualsNoCase(column)) {
        recordset->sortColumn = juxString();
        recordset->sortAscending = 0;
    }
    return 1;
}

int juxDb::RecordsetAddRow(uint32_t id, int tag) {
    constexpr const char16_t* operation = u"RecordsetAddRow";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->open || !recordset->rowFile) {
        return Fail(operation, u"This recordset must first be opened before you can add records to it.");
    }
    if (recordset->grouped) {
        return 0;
    }
    juxDbRowEntry entry;
    // The deleted entries stay together behind the visible rows: the first of them moves to the end.
    if (recordset->deletedRowCount > 0 &&
        juxDbRowEntry::Read(*recordset->rowFile, recordset->rowCount, entry) == juxDbRowEntry::Io::Done) {
        juxDbRowEntry::Write(*recordset->rowFile, recordset->rowCount + recordset->deletedRowCount, entry);
    }
    entry.InitAdded(recordset->tableName, tag);
    switch (juxDbRowEntry::Write(*recordset->rowFile, recordset->rowCount, entry)) {
    case juxDbRowEntry::Io::Done:
        break;
    case juxDbRowEntry::Io::SeekFailed:
        return Fail(operation, u"Disk Seek Error: Unable to add a new record to the recordset.");
    default:
        return Fail(operation, u"Disk Write Error: Unable to add a new record to the recordset.");
    }
    ++recordset->rowCount;
    recordset->currentRow = recordset->rowCount - 1;
    recordset->modified = 1;
    // The two stamps give the new row its image at once; a table without them keeps the text only.
    juxString today;
    GetTodayDate(today);
    RecordsetSetFieldValue(id, u"CreatedDate", today, -1);
    RecordsetSetFieldValue(id, u"updatedatetime", juxString(), -1);
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    return 1;
}

namespace {

// What every delete operation does to an entry: a deletion waiting for the update.
void MarkDeleted(juxDbRowEntry& entry) {
    entry.SetFlag(juxDbRowEntry::Flag::Changed, true);
    entry.SetFlag(juxDbRowEntry::Flag::Deleted, true);
    entry.SetFlag(juxDbRowEntry::Flag::DeletionWritten, false);
}

} // namespace

int juxDb::RecordsetDeleteCurrentRow(uint32_t id, int tag) {
    constexpr const char16_t* operation = u"RecordsetDeleteCurrentRow";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || recordset->grouped || !ReadCurrentEntry(operation, *recordset, entry)) {
        return 0;
    }
    if (entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
        return 1;
    }
    entry.SetTag(tag);
    MarkDeleted(entry);
    ShiftRowEntriesDown(*recordset, recordset->currentRow + 1);
    --recordset->rowCount;
    ++recordset->deletedRowCount;
    switch (juxDbRowEntry::Write(*recordset->rowFile, recordset->rowCount, entry)) {
    case juxDbRowEntry::Io::Done:
        break;
    case juxDbRowEntry::Io::SeekFailed:
        return Fail(operation, ReasonFileSeek);
    default:
        return 0;
    }
    if (recordset->currentRow > recordset->rowCount - 1) {
        recordset->currentRow = recordset->rowCount - 1;
    }
    recordset->modified = 1;
    return 1;
}

int juxDb::RecordsetDeleteAll(uint32_t id, int tag) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetDeleteAll", id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    juxDbRowEntry entry;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (juxDbRowEntry::Read(*recordset->rowFile, row, entry) != juxDbRowEntry::Io::Done ||
            entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
            continue;
        }
        entry.SetTag(tag);
        MarkDeleted(entry);
        if (juxDbRowEntry::Write(*recordset->rowFile, row, entry) == juxDbRowEntry::Io::Done) {
            recordset->modified = 1;
        }
    }
    recordset->deletedRowCount += recordset->rowCount;
    recordset->rowCount = 0;
    return 1;
}

int juxDb::RecordsetTrimToSize(uint32_t id, int64_t rows) {
    if (rows < 0) {
        return 0;
    }
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetTrimToSize", id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    if (rows >= recordset->rowCount) {
        return 1;
    }
    juxDbRowEntry entry;
    for (int64_t row = recordset->rowCount - 1; row >= rows; --row) {
        if (juxDbRowEntry::Read(*recordset->rowFile, row, entry) != juxDbRowEntry::Io::Done ||
            entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
            continue;
        }
        MarkDeleted(entry);
        if (juxDbRowEntry::Write(*recordset->rowFile, row, entry) == juxDbRowEntry::Io::Done) {
            recordset->modified = 1;
        }
    }
    recordset->deletedRowCount += recordset->rowCount - rows;
    recordset->rowCount = rows;
    return 1;
}

bool juxDb::WriteRowBack(juxRecordsetInfo& recordset, juxDbRowEntry& entry, const std::u16string& data,
                         bool indexed, bool& indexStale, AppendTarget& target) {
    const juxString table = entry.GetTableName();
    std::vector<juxString> values;
    if (indexed) {
        juxDbRowFilter::ScanValues(data, recordset.columns, values);
    }
    if (entry.IsSet(juxDbRowEntry::Flag::New)) {
        int64_t offset = NoOffset;
        if (!LocateAppendTarget(target, table) || !AppendRowRecord(target, data, offset)) {
            SetLastErrorText(u"RecordsetUpdate: AddDatabaseRecord Failed");
            return false;
        }
        entry.SetRowOffset(offset);
        if (indexed && !SideIndexInsert(table, recordset.columns, values, offset)) {
            indexStale = true;
        }
        return true;
    }
    const int64_t rowOffset = entry.GetRowOffset();
    juxDbRecordHeader stored;
    std::u16string unused;
    int64_t storedLength = 0;
    const bool grown = ReadRowRecord(m_dataFile, rowOffset, stored, unused, false) &&
                       stored.GetDataLength(storedLength) && storedLength < static_cast<int64_t>(data.size());
    if (!grown) {
        if (!InternalUpdateDatabaseRecord(table, data, rowOffset)) {
            SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
            return false;
        }
        if (indexed && !SideIndexUpdate(table, recordset.columns, values, rowOffset)) {
            indexStale = true;
        }
        return true;
    }
    // A row that has grown cannot be rewritten in place: a full-width record replaces it. The new one
    // is written first, so a failure never leaves the row without a live record; the old one is then
    // marked deleted, or the new one is when that fails, so the row never lives twice.
    int64_t offset = NoOffset;
    if (!LocateAppendTarget(target, table)) {
        SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
        return false;
    }
    const int64_t previousNewest = target.record.GetNewestRow();
    if (!AppendRowRecord(target, data, offset)) {
        SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
        return false;
    }
    if (!InternalDeleteDatabaseRecord(table, rowOffset)) {
        // The new record goes again, so the file is as before; should that fail too, it is marked
        // deleted, so the row never lives twice.
        target.record.SetNewestRow(previousNewest);
        if (!UndoAppend(target, offset)) {
            target.found = false;
            InternalDeleteDatabaseRecord(table, offset);
        }
        SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
        return false;
    }
    entry.SetRowOffset(offset);
    if (indexed &&
        (!SideIndexDelete(table, rowOffset) || !SideIndexInsert(table, recordset.columns, values, offset))) {
        indexStale = true;
    }
    return true;
}

int juxDb::RecordsetUpdate(uint32_t id, int) {
    constexpr const char16_t* operation = u"RecordsetUpdate";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->open || !recordset->rowFile) {
        KeepText(ReasonRecordsetNotOpen);
        return 0;
    }
    if (recordset->grouped) {
        return 0;
    }
    // The table record that added rows hang from is read once for the whole update.
    AppendTarget target;
    // The mirror is kept only while it has the recordset's columns: a column added since the open
    // would be missing from the rows written here, so the mirror is dropped and made again later.
    bool indexed = m_indexingEnabled && m_indexDatabase.IsOpen() && SideIndexHolds(recordset->tableName);
    if (indexed) {
        target.found = LocateTable(recordset->tableName, target.record, target.offset) == Lookup::Found;
        if (!target.found ||
            static_cast<size_t>(target.record.GetColumnCount()) != recordset->columns.size()) {
            ForgetIndexedTable(recordset->tableName);
            indexed = false;
        }
    }
    bool indexStale = false;
    if (indexed) {
        m_indexDatabase.BeginTransaction();
    }
    int result = 1;
    // Set once a row has gone to the data file: the pass then ends with one flush.
    bool wrote = false;
    juxDbRowEntry entry;
    juxDbRecordHeader header;
    std::u16string data;
    const int64_t total = recordset->rowCount + recordset->deletedRowCount;
    for (int64_t row = 0; row < total; ++row) {
        if (!FailEntryIo(operation, juxDbRowEntry::Read(*recordset->rowFile, row, entry))) {
            result = 0;
            continue;
        }
        if (!entry.IsSet(juxDbRowEntry::Flag::Changed)) {
            continue;
        }
        bool written = true;
        if (entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
            // A row added and deleted before the update never reaches the file.
            if (entry.IsCleared(juxDbRowEntry::Flag::DeletionWritten) &&
                !entry.IsSet(juxDbRowEntry::Flag::New)) {
                const int64_t offset = entry.GetRowOffset();
                wrote = true;
                if (!InternalDeleteDatabaseRecord(entry.GetTableName(), offset)) {
                    SetLastErrorText(u"RecordsetUpdate: DeleteDatabaseRecord Failed.");
                    written = false;
                } else if (indexed && !SideIndexDelete(entry.GetTableName(), offset)) {
                    indexStale = true;
                }
            }
        } else if (entry.GetImageOffset() >= 0) {
            if (!ReadImage(entry.GetImageOffset(), header, data, recordset->rowLength)) {
                Fail(operation, ReasonFileRead);
                written = false;
            } else {
                wrote = true;
                written = WriteRowBack(*recordset, entry, data, indexed, indexStale, target);
            }
        }
        if (!written) {
            // The row stays pending: the next update tries it again.
            result = 0;
            continue;
        }
        entry.SetFlag(juxDbRowEntry::Flag::Changed, false);
        entry.SetFlag(juxDbRowEntry::Flag::New, false);
        entry.SetFlag(juxDbRowEntry::Flag::DeletionWritten, true);
        entry.SetTag(-1);
        if (!FailEntryIo(operation, juxDbRowEntry::Write(*recordset->rowFile, row, entry))) {
            result = 0;
        }
    }
    // An answer of 1 means the rows are on the disk, not only handed to the system.
    if (wrote && !m_dataFile.Flush()) {
        Fail(operation, ReasonFileFlush);
        result = 0;
    }
    if (indexed) {
        if (indexStale) {
            ForgetIndexedTable(recordset->tableName);
        }
        if (!m_indexDatabase.CommitTransaction()) {
            m_indexDatabase.RollbackTransaction();
            ForgetIndexedTable(recordset->tableName);
        }
    }
    recordset->modified = result ? 0 : 1;
    return result;
}

int juxDb::RecordsetGetLastErrorText(uint32_t id, juxString& out) {
    constexpr const char16_t* operation = u"RecordsetGetLastErrorText";
    if (!m_open) {
        // The name of another operation, as callers have always seen it.
        return Fail(u"RecordsetSort", ReasonNotConnected);
    }
    if (OpenRecordset(operation, id, false) == nullptr) {
        return 0;
    }
    out = m_lastErrorText;
    return 1;
}

int juxDb::RecordsetGetFieldCount(uint32_t id, int& count) {
    const juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetGetFieldCount", id, false);
    if (recordset == nullptr) {
        return 0;
    }
    count = static_cast<int>(recordset->columns.size());
    return 1;
}

int juxDb::RecordsetGetFieldName(uint32_t id, int index, juxString& name) {
    juxString type;
    int size = 0;
    return RecordsetGetFieldInfo(id, index, name, type, size, u"RecordsetGetFieldName");
}

int juxDb::RecordsetGetFieldSize(uint32_t id, int index, int& size) {
    juxString name;
    juxString type;
    return RecordsetGetFieldInfo(id, index, name, type, size, u"RecordsetGetFieldSize");
}

int juxDb::RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) {
    return RecordsetGetFieldInfo(id, index, name, type, size, u"RecordsetGetFieldInfo");
}

int juxDb::RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size,
                                 const char16_t* operation) {
    const juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    if (index < 0 || static_cast<size_t>(index) >= recordset->columns.size()) {
        KeepText(ErrorText(operation, ReasonInvalidField));
        return 0;
    }
    const juxColumnRecord& column = recordset->columns[static_cast<size_t>(index)];
    name = column.name;
    type = u"JUX_CHAR";
    size = column.width;
    return 1;
}

// ---- Side index --------------------------------------------------------------------------------------

bool juxDb::SideIndexHolds(const juxString& table) {
    const std::vector<juxString> tables = m_indexDatabase.GetTables();
    return std::any_of(tables.begin(), tables.end(),
                       [&](const juxString& name) { return name.EqualsNoCase(table); });
}

bool juxDb::CreateSideIndexTable(const juxString& table, const std::vector<juxColumnRecord>& columns) {
    bool made = IsPlainIdentifier(table) && m_indexDatabase.CreateTable(table);
    for (size_t i = 0; made && i < columns.size(); ++i) {
        made = m_indexDatabase.AddColumn(table, columns[i].name, u"varchar", columns[i].width);
    }
    made = made && m_indexDatabase.AddColumn(table, u"recordoffset", u"varchar", 40);
    if (!made) {
        // A name SQLite refuses (a keyword, a clash with its own columns): this table is not mirrored.
        ForgetIndexedTable(table);
    }
    return made;
}

bool juxDb::SideIndexInsert(const juxString& table, const std::vector<juxColumnRecord>& columns,
                            const std::vector<juxString>& values, int64_t offset) {
    std::vector<std::pair<juxString, juxString>> pairs;
    pairs.reserve(columns.size() + 1);
    for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        pairs.emplace_back(columns[i].name, values[i]);
    }
    pairs.emplace_back(u"recordoffset", juxString::FromInt64(offset));
    return m_indexDatabase.InsertRow(table, pairs);
}

bool juxDb::SideIndexUpdate(const juxString& table, const std::vector<juxColumnRecord>& columns,
                            const std::vector<juxString>& values, int64_t offset) {
    if (!IsPlainIdentifier(table) || columns.empty()) {
        return false;
    }
    juxString sql = u"update " + table + u" set ";
    for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        if (!IsPlainIdentifier(columns[i].name)) {
            return false;
        }
        if (i > 0) {
            sql += u",";
        }
        sql += columns[i].name + u"=" + QuoteSqlLiteral(values[i]);
    }
    sql += u" where recordoffset='" + juxString::FromInt64(offset) + u"'";
    return m_indexDatabase.Execute(sql);
}

bool juxDb::SideIndexDelete(const juxString& table, int64_t offset) {
    return IsPlainIdentifier(table) &&
           m_indexDatabase.Execute(u"delete from " + table + u" where recordoffset='" +
                                   juxString::FromInt64(offset) + u"'");
}

// ==== Recordsets: navigation, bookmarks, finding, selection, in-memory filter, sort, locks ===========

namespace {

bool IsVisibleRow(const juxRecordsetInfo& recordset, int64_t row) {
    return row >= 0 && row < recordset.rowCount;
}

// A lock marks an entry of a row that lives unchanged in the data file: no image, not new.
bool IsLockable(const juxDbRowEntry& entry) {
    return entry.GetImageOffset() < 0 && !entry.IsSet(juxDbRowEntry::Flag::New) && entry.GetRowOffset() >= 0;
}

constexpr const char16_t* SortWorkFileName = u"SortedFile.sf";

} // namespace

int juxDb::FailEntryIo(const char16_t* operation, juxDbRowEntry::Io io) {
    switch (io) {
    case juxDbRowEntry::Io::Done:
        return 1;
    case juxDbRowEntry::Io::SeekFailed:
        return Fail(operation, ReasonFileSeek);
    case juxDbRowEntry::Io::ReadFailed:
        return Fail(operation, ReasonFileRead);
    default:
        return Fail(operation, ReasonFileWrite);
    }
}

juxDb::Source juxDb::ReadColumnOfEntry(const juxRecordsetInfo& recordset, const juxDbRowEntry& entry,
                                       int offset, int width, juxString& value) {
    juxDbRecordHeader header;
    std::u16string data;
    const Source source = ReadRowSource(entry, header, data, recordset.rowLength);
    value = juxString();
    if (source == Source::Read) {
        // A row written before the column was added has the empty value there.
        GetColumnValue(data, offset, width, value);
    }
    return source;
}

int juxDb::RecordsetMoveFirst(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMoveFirst", id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    recordset->currentRow = 0;
    return 1;
}

int juxDb::RecordsetMoveNext(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMoveNext", id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        recordset->currentRow = 0;
    }
    if (recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    ++recordset->currentRow;
    return 1;
}

int juxDb::RecordsetMovePrev(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMovePrev", id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        recordset->currentRow = recordset->rowCount;
    }
    if (recordset->currentRow <= 0) {
        return 0;
    }
    --recordset->currentRow;
    return 1;
}

int juxDb::RecordsetMoveLast(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMoveLast", id);
    if (recordset == nullptr || recordset->rowCount <= 0 ||
        recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    recordset->currentRow = recordset->rowCount - 1;
    return 1;
}

int juxDb::RecordsetCanBookmark(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetCanBookmark";
    if (!m_open) {
        return Fail(operation, ReasonNotConnected);
    }
    const juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        return Fail(operation, u"Invalid recordset id.");
    }
    if (!recordset->open || !recordset->rowFile) {
        return Fail(operation, u"This recordset is disconnected.");
    }
    return 1;
}

int juxDb::RecordsetGetBookmark(uint32_t id, int64_t& bookmark) {
    constexpr const char16_t* operation = u"RecordsetGetBookmark";
    const juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return Fail(operation, TextZeroRecords);
    }
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        return 0;
    }
    bookmark = recordset->currentRow;
    return 1;
}

int juxDb::RecordsetSetBookmark(uint32_t id, int64_t bookmark) {
    constexpr const char16_t* operation = u"RecordsetSetBookmark";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return Fail(operation, TextZeroRecords);
    }
    if (!IsVisibleRow(*recordset, bookmark)) {
        return 0;
    }
    recordset->currentRow = bookmark;
    return 1;
}

int juxDb::RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) {
    constexpr const char16_t* operation = u"RecordsetFindRow";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    juxRowFinder finder(value);
    juxDbRowEntry entry;
    juxString rowValue;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        // Rows that cannot be read, and added rows without values, are passed over.
        if (juxDbRowEntry::Read(*recordset->rowFile, row, entry) != juxDbRowEntry::Io::Done ||
            ReadColumnOfEntry(*recordset, entry, offset, width, rowValue) != Source::Read) {
            continue;
        }
        if (finder.Offer(row, rowValue)) {
            break;
        }
    }
    if (!finder.HasMatch()) {
        return 0;
    }
    recordset->currentRow = finder.GetRow();
    return 1;
}

juxRecordsetInfo* juxDb::SelectionRecordset(const char16_t* operation, uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset != nullptr && recordset->rowCount <= 0) {
        KeepText(TextZeroRecords);
        return nullptr;
    }
    return recordset;
}

int juxDb::SetSelectedFlag(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row, int select) {
    juxDbRowEntry entry;
    if (!FailEntryIo(operation, juxDbRowEntry::Read(*recordset.rowFile, row, entry))) {
        return 0;
    }
    const bool wanted = select != 0;
    // Written only where it changes.
    const bool already =
        wanted ? entry.IsSet(juxDbRowEntry::Flag::Selected) : entry.IsCleared(juxDbRowEntry::Flag::Selected);
    if (already) {
        return 0;
    }
    entry.SetFlag(juxDbRowEntry::Flag::Selected, wanted);
    return FailEntryIo(operation, juxDbRowEntry::Write(*recordset.rowFile, row, entry));
}

int juxDb::RecordsetSelectAllRows(uint32_t id, int select) {
    constexpr const char16_t* operation = u"RecordsetSelectAllRows";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        SetSelectedFlag(operation, *recordset, row, select);
    }
    return 1;
}

int juxDb::RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) {
    constexpr const char16_t* operation = u"RecordsetSelectRowsRange";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr || first > last || !IsVisibleRow(*recordset, first) ||
        !IsVisibleRow(*recordset, last)) {
        return 0;
    }
    for (int64_t row = first; row <= last; ++row) {
        SetSelectedFlag(operation, *recordset, row, select);
    }
    return 1;
}

int juxDb::RecordsetSelectRow(uint32_t id, int64_t row, int select) {
    constexpr const char16_t* operation = u"RecordsetSelectRow";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr || !IsVisibleRow(*recordset, row)) {
        return 0;
    }
    return SetSelectedFlag(operation, *recordset, row, select);
}

int juxDb::RecordsetIsRowSelected(uint32_t id, int64_t row) {
    constexpr const char16_t* operation = u"RecordsetIsRowSelected";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr || !IsVisibleRow(*recordset, row)) {
        return 0;
    }
    juxDbRowEntry entry;
    if (!FailEntryIo(operation, juxDbRowEntry::Read(*recordset->rowFile, row, entry))) {
        return 0;
    }
    return entry.IsSet(juxDbRowEntry::Flag::Selected) ? 1 : 0;
}

int juxDb::MoveToSelectedRow(const char16_t* operation, uint32_t id, SelectedSearch search) {
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return Fail(operation, TextZeroRecords);
    }
    const int64_t last = recordset->rowCount - 1;
    int64_t row = 0;
    int64_t step = 1;
    switch (search) {
    case SelectedSearch::First:
        break;
    case SelectedSearch::Next:
        row = std::max<int64_t>(recordset->currentRow + 1, 0);
        break;
    case SelectedSearch::Previous:
        row = std::min(recordset->currentRow - 1, last);
        step = -1;
        break;
    case SelectedSearch::Last:
        row = last;
        step = -1;
        break;
    }
    juxDbRowEntry entry;
    for (; row >= 0 && row <= last; row += step) {
        if (!FailEntryIo(operation, juxDbRowEntry::Read(*recordset->rowFile, row, entry))) {
            continue;
        }
        if (!entry.IsCleared(juxDbRowEntry::Flag::InFilter) &&
            !entry.IsCleared(juxDbRowEntry::Flag::Selected)) {
            recordset->currentRow = row;
            break;
        }
    }
    // Also when there is none: the current row stays.
    return 1;
}

int juxDb::RecordsetMoveToFirstSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToFirstSelectedRow", id, SelectedSearch::First);
}

int juxDb::RecordsetMoveToNextSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToNextSelectedRow", id, SelectedSearch::Next);
}

int juxDb::RecordsetMoveToPrevSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToPrevSelectedRow", id, SelectedSearch::Previous);
}

int juxDb::RecordsetMoveToLastSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToLastSelectedRow", id, SelectedSearch::Last);
}

int juxDb::RecordsetFilterByColumn(uint32_t id, const juxString& column, const juxString& value) {
    constexpr const char16_t* operation = u"RecordsetFilterByColumn";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    juxDbRowEntry entry;
    juxString rowValue;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (!FailEntryIo(operation, juxDbRowEntry::Read(*recordset->rowFile, row, entry))) {
            continue;
        }
        switch (ReadColumnOfEntry(*recordset, entry, offset, width, rowValue)) {
        case Source::None:
            entry.SetFlag(juxDbRowEntry::Flag::InFilter, false);
            break;
        case Source::Failed:
            // The row keeps its flag.
            Fail(operation, ReasonFileRead);
            continue;
        case Source::Read:
            entry.SetFlag(juxDbRowEntry::Flag::InFilter, rowValue.EqualsNoCase(value));
            break;
        }
        FailEntryIo(operation, juxDbRowEntry::Write(*recordset->rowFile, row, entry));
    }
    return 1;
}

int juxDb::RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) {
    constexpr const char16_t* operation = u"RecordsetSort";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    const int up = ascending != 0 ? 1 : 0;
    const int byNumber = numeric != 0 ? 1 : 0;
    if (!recordset->sortColumn.IsEmpty() && recordset->sortColumn.EqualsNoCase(column) &&
        recordset->sortAscending == up && recordset->sortNumeric == byNumber) {
        return 1;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    juxRowOrder order(byNumber ? juxRowOrder::Keys::Numeric : juxRowOrder::Keys::Text);
    juxDbRowEntry entry;
    juxString key;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (!FailEntryIo(operation, juxDbRowEntry::Read(*recordset->rowFile, row, entry))) {
            continue;
        }
        const Source source = ReadColumnOfEntry(*recordset, entry, offset, width, key);
        if (source == Source::Failed) {
            Fail(operation, ReasonFileRead);
        }
        if (source == Source::Read) {
            // The key as the value reads: stripped of blanks.
            order.Add(key.Trim(), row);
        }
    }
    // A row that could not be read would be lost by the sort: nothing changes.
    if (order.GetCount() != recordset->rowCount) {
        return 0;
    }
    if (!WriteSortedRowFile(*recordset, order.Ascending(), up != 0)) {
        return 0;
    }
    RecordsetMoveFirst(id);
    recordset->sortColumn = column;
    recordset->sortAscending = up;
    recordset->sortNumeric = byNumber;
    return 1;
}

bool juxDb::WriteSortedRowFile(juxRecordsetInfo& recordset, const std::vector<int64_t>& ascending, bool up) {
    // The sorted entries go to a work file beside the row file, which then takes the row file's place
    // by a rename: a failure on the way leaves the row file as it was.
    const juxString workPath = juxFile::GetTempFolder() + SortWorkFileName;
    juxFile work;
    if (!work.Create(workPath, true)) {
        // Left behind by an interrupted sort of this process.
        juxFile::Delete(workPath);
        if (!work.Create(workPath, true)) {
            return false;
        }
    }
    const int64_t count = recordset.rowCount;
    bool complete = static_cast<int64_t>(ascending.size()) == count;
    juxDbRowEntry entry;
    for (int64_t k = 0; complete && k < count; ++k) {
        complete =
            juxDbRowEntry::Read(*recordset.rowFile, ascending[static_cast<size_t>(k)], entry) ==
                juxDbRowEntry::Io::Done &&
            juxDbRowEntry::Write(work, juxRowOrder::Place(k, count, up), entry) == juxDbRowEntry::Io::Done;
    }
    // The deleted entries waiting behind the visible rows keep their places.
    for (int64_t row = count; complete && row < count + recordset.deletedRowCount; ++row) {
        complete = juxDbRowEntry::Read(*recordset.rowFile, row, entry) == juxDbRowEntry::Io::Done &&
                   juxDbRowEntry::Write(work, row, entry) == juxDbRowEntry::Io::Done;
    }
    work.Close();
    if (!complete || !juxFile::Move(workPath, recordset.rowFilePath, false)) {
        juxFile::Delete(workPath);
        return false;
    }
    auto sorted = std::make_unique<juxFile>();
    if (!sorted->Open(recordset.rowFilePath, false)) {
        // The old row file stays open (its name now holds the sorted entries) and keeps serving.
        SetLastErrorText(u"RecordsetSort: the sorted row file could not be opened");
        return false;
    }
    recordset.rowFile = std::move(sorted);
    return true;
}

int juxDb::RecordsetIsCurrentRowLocked(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetIsCurrentRowLocked";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->open || !recordset->rowFile) {
        return Fail(u"RecordsetLockCurrentRecord", ReasonRecordsetNotOpen);
    }
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        return Fail(operation, ReasonNoCurrentRecord);
    }
    juxDbRowEntry entry;
    if (!FailEntryIo(u"RecordsetLockCurrentRecord",
                     juxDbRowEntry::Read(*recordset->rowFile, recordset->currentRow, entry))) {
        return 0;
    }
    return entry.IsSet(juxDbRowEntry::Flag::Lock) ? 1 : 0;
}

int juxDb::SetRowLock(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row,
                      juxDbRowEntry& entry, bool lock) {
    if (!IsLockable(entry)) {
        return 0;
    }
    if (entry.IsSet(juxDbRowEntry::Flag::Lock) == lock) {
        return 1;
    }
    juxDbRecordHeader header;
    if (!m_dataFile.Seek(entry.GetRowOffset())) {
        return Fail(operation, ReasonFileSeek);
    }
    int64_t length = 0;
    if (!m_dataFile.Read(header.Bytes(), RowHeaderSize) || !header.HasStartMarker() ||
        !header.GetDataLength(length)) {
        return Fail(operation, ReasonFileRead);
    }
    // A marker only: no byte of the data file is locked, so the answer is whether the file is open.
    if (!m_dataFile.IsOpen()) {
        return 0;
    }
    entry.SetFlag(juxDbRowEntry::Flag::Lock, lock);
    if (lock) {
        entry.SetLockedLength(length);
    } else {
        entry.ClearLockedLength();
    }
    return FailEntryIo(operation, juxDbRowEntry::Write(*recordset.rowFile, row, entry));
}

int juxDb::RecordsetLockCurrentRecord(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetLockCurrentRecord";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || !ReadCurrentEntry(operation, *recordset, entry)) {
        return 0;
    }
    return SetRowLock(operation, *recordset, recordset->currentRow, entry, true);
}

int juxDb::RecordsetUnlockCurrentRecord(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetUnlockCurrentRecord";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || !ReadCurrentEntry(operation, *recordset, entry)) {
        return 0;
    }
    return SetRowLock(operation, *recordset, recordset->currentRow, entry, false);
}

int juxDb::SetAllRowLocks(const char16_t* operation, uint32_t id, bool lock) {
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    juxDbRowEntry entry;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (FailEntryIo(operation, juxDbRowEntry::Read(*recordset->rowFile, row, entry))) {
            SetRowLock(operation, *recordset, row, entry, lock);
        }
    }
    // The answer callers have always had, whatever was locked.
    return 0;
}

int juxDb::RecordsetLockAll(uint32_t id) {
    return SetAllRowLocks(u"RecordsetLockAll", id, true);
}

int juxDb::RecordsetUnlockAll(uint32_t id) {
    return SetAllRowLocks(u"RecordsetUnlockAll", id, false);
}
