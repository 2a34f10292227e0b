// The export of a whole database into another database object or into an SQL script: the table loop,
// the choice of each target column's type and size, the two ways rows reach a target, and the script's
// statement texts (docs/formats/sql-script.md). Nothing here knows a source's storage: every read goes
// through the database interface.
#include "db/sql/juxDatabaseExport.h"

#include "core/juxFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/TableStructure.h"
#include "db/juxDatabase.h"
#include "db/juxFilterColumn.h"
#include "db/sql/SqlStatementText.h"
#include "db/sql/SqlTransactionScope.h"
#include "db/sql/juxDbSQL.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* kKeyColumn = u"juxuid";
// The one column of a script's CREATE TABLE; it has no ALTER TABLE statement.
constexpr const char16_t* kStampColumn = u"updatedatetime";
// The first place reserved in AddColumn; no implementation reads it.
constexpr int kAddColumnReserved = 80;
// Stored width of a record-file integer column (type 3 of AddColumn).
constexpr int kRecordFileIntegerWidth = 15;
// What the SQL back-end makes of every number column, whatever its digits.
constexpr int kSqlNumberWidth = 30;
// The SQL back-end triples text sizes up to this one and keeps larger sizes as they are.
constexpr int kSqlTripledUpTo = 60;

// A name that can enter a statement as it is: a letter or "_", then letters, digits and "_", and short
// enough for the table structure to hold it whole.
bool IsPlainName(const juxString& name) {
    if (name.IsEmpty() || name.GetLength() > TableStructure::MaxNameLength) {
        return false;
    }
    for (int i = 0; i < name.GetLength(); ++i) {
        const char16_t ch = name.GetAt(i);
        const bool letter = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_';
        const bool digit = ch >= u'0' && ch <= u'9';
        if (!letter && !(digit && i > 0)) {
            return false;
        }
    }
    return true;
}

struct ColumnRequest {
    int type = juxDatabase::ColumnText;
    int size = 0;
    int digits = 0;
};

// The AddColumn arguments that give the target a column at least as wide as the source column. The
// structure gives stored widths, and both back-ends widen the size they are asked for (the record-file
// database stores 3 x size for text, the SQL back-end 3 x size up to 60 and the size itself above), so
// asking for the stored width again would widen it a second time: ask for the size that gives it back.
ColumnRequest TargetColumn(bool numeric, int width, bool targetIsSql) {
    const int third = (width + 2) / 3;
    if (numeric) {
        if (width == kRecordFileIntegerWidth) {
            return {juxDatabase::ColumnInteger, 0, 0};
        }
        // A record-file number stores digits + decimals + 1 characters; an SQL number holds 30.
        if (!targetIsSql || width <= kSqlNumberWidth) {
            return {juxDatabase::ColumnNumber, 0, width - 1};
        }
    }
    // Above 60 the SQL back-end takes a size as it is, so the width itself gives the width back.
    if (targetIsSql && width > kSqlTripledUpTo) {
        return {juxDatabase::ColumnText, width, 0};
    }
    return {juxDatabase::ColumnText, third, 0};
}

juxString LastError(juxDatabase& database) {
    juxString text;
    database.GetLastErrorText(text);
    return text.IsEmpty() ? juxString(u"no reason given") : text;
}

int StructureColumnCount(const TableStructure& structure) {
    return std::clamp<int>(structure.ColumnCount, 0, TableStructure::MaxColumns);
}

int FindStructureColumn(const TableStructure& structure, const juxString& name) {
    for (int i = 0; i < StructureColumnCount(structure); ++i) {
        if (GetStructureName(structure.ColumnNames[static_cast<size_t>(i)]).EqualsNoCase(name)) {
            return i;
        }
    }
    return -1;
}

// Closes a recordset when the scope ends, also on the early returns of a failed step.
class RecordsetCloser {
  public:
    RecordsetCloser(juxDatabase& database, uint32_t id) : m_database(database), m_id(id) {}
    RecordsetCloser(const RecordsetCloser&) = delete;
    RecordsetCloser& operator=(const RecordsetCloser&) = delete;
    ~RecordsetCloser() { m_database.RecordsetClose(m_id); }

  private:
    juxDatabase& m_database;
    uint32_t m_id;
};

// ---- The script ----------------------------------------------------------------------------------

bool IsSqlServer(const juxString& type) {
    return type.EqualsNoCase(juxDatabase::TypeSqlServer);
}

juxString ScriptHeader(const juxString& sourceType) {
    const juxString type = IsPlainName(sourceType) ? sourceType : juxString(u"unnamed");
    juxString text = u"-- SQL script of the tables and rows of a " + type + u" database; dialect: ";
    text += IsSqlServer(sourceType) ? u"SQLSERVER (NCHAR columns)"
                                    : u"STANDARD (VARCHAR columns: SQLite, MariaDB, MySQL, DB2)";
    text +=
        u".\n-- Every column is text. A value is a string literal in single quotes, a quote inside "
        u"written twice, nothing else escaped.\n"
        u"-- MariaDB and MySQL read a backslash in a literal as an escape unless NO_BACKSLASH_ESCAPES "
        u"is set: the next statement sets it there and is a comment everywhere else.\n"
        u"/*!40101 SET SESSION sql_mode=CONCAT_WS(',',NULLIF(@@sql_mode,''),'NO_BACKSLASH_ESCAPES') */;\n";
    return text;
}

juxString ScriptLiteral(const juxString& value) {
    juxString inside(value);
    inside.Replace(u"'", u"''");
    return u"'" + inside + u"'";
}

juxString JoinedList(const std::vector<juxString>& items) {
    juxString text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += u",";
        }
        text += items[i];
    }
    return text;
}

// Two bytes per character, low byte first, whatever the machine's byte order.
bool AppendText(juxFile& file, const juxString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.GetLength()) * 2);
    for (const char16_t ch : text.View()) {
        bytes.push_back(static_cast<char>(ch & 0xFF));
        bytes.push_back(static_cast<char>(ch >> 8));
    }
    int64_t end = 0;
    if (bytes.size() > UINT32_MAX || !file.SeekToEnd(end)) {
        return false;
    }
    return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

} // namespace

void juxDatabaseExport::FailTable(const juxString& table, const juxString& reason, int64_t rows) {
    ++m_outcome.failedTables;
    m_outcome.failedRows += rows;
    if (m_outcome.firstFailure.IsEmpty()) {
        m_outcome.firstFailure = table.IsEmpty() ? reason : table + u": " + reason;
    }
}

juxString juxDatabaseExport::SourceError() {
    return LastError(m_source);
}

bool juxDatabaseExport::ReadRow(uint32_t sourceId, const std::vector<juxString>& columns,
                                std::vector<juxString>& values) {
    values.assign(columns.size(), juxString());
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!m_source.RecordsetGetFieldValue(sourceId, columns[i], values[i])) {
            return false;
        }
    }
    return true;
}

// ==== Into another database ===============================================================================

int juxDatabaseExport::ExportDatabase(juxDatabase& target) {
    m_outcome = Outcome();
    std::vector<juxString> tables;
    if (!m_source.getTablesList(tables)) {
        juxShowError(0, SourceError(), SchemaErrorTitle);
        return 0;
    }
    for (const juxString& table : tables) {
        ++m_outcome.tables;
        if (!IsPlainName(table)) {
            FailTable(table, u"the name is not a plain table name");
            continue;
        }
        // A table that exists already is used as it is, so the result does not count.
        target.CreateTable(table);
        TableStructure structure;
        if (!m_source.GetTableInfo(structure, table)) {
            FailTable(table, SourceError());
            juxShowError(0, TableSchemaErrorText + table, TableSchemaErrorTitle);
            return 0;
        }
        CopyTable(target, table, structure);
    }
    if (m_outcome.failedTables == 0) {
        juxShowInformation(0, CopySuccessText, CopySuccessTitle);
        return 1;
    }
    juxString text;
    text.Format(u"The database export did not complete: %d of %d tables were not copied whole and %d rows "
                u"did not arrive.\nFirst problem: %s",
                m_outcome.failedTables, m_outcome.tables, m_outcome.failedRows, m_outcome.firstFailure);
    juxLogLine(u"ExportDatabase: " + m_outcome.firstFailure);
    juxShowError(0, text, ExportErrorTitle);
    return 0;
}

void juxDatabaseExport::CopyTable(juxDatabase& target, const juxString& table,
                                  const TableStructure& structure) {
    const bool targetIsSql = target.IsSqlDatabase() != 0;
    const int count = StructureColumnCount(structure);
    std::vector<juxString> columns;
    std::vector<juxString> addErrors;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        const juxString name = GetStructureName(structure.ColumnNames[index]);
        const int width = structure.ColumnSizes[index];
        if (!IsPlainName(name)) {
            return FailTable(table, u"the column name \"" + name + u"\" is not a plain name");
        }
        // The interface reads values only out of character columns; a column without a width holds
        // nothing that could be copied.
        if (width <= 0) {
            return FailTable(table, u"column " + name + u" has no text width to copy");
        }
        const ColumnRequest request = TargetColumn(structure.NumericFlags[index] != 0, width, targetIsSql);
        // A column the target made with the table, or had already, refuses to be added again: whether
        // every column is there is checked below against the target's own structure.
        juxString addError;
        if (!target.AddColumn(table, name, request.type, kAddColumnReserved, request.size, request.digits, 0,
                              0, 0, 0, juxString())) {
            addError = LastError(target);
        }
        columns.push_back(name);
        addErrors.push_back(addError);
    }
    TableStructure targetStructure;
    if (!target.GetTableInfo(targetStructure, table)) {
        return FailTable(table, u"the table is not in the target: " + LastError(target));
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const int found = FindStructureColumn(targetStructure, columns[i]);
        if (found < 0) {
            return FailTable(table, u"column " + columns[i] + u" could not be added: " + addErrors[i]);
        }
        // A column the target had already as no character column would take no value.
        if (targetStructure.ColumnSizes[static_cast<size_t>(found)] <= 0) {
            return FailTable(table, u"column " + columns[i] + u" of the target holds no text");
        }
    }

    uint32_t sourceId = 0;
    if (!m_source.CreateRecordset(sourceId)) {
        return FailTable(table, SourceError());
    }
    RecordsetCloser closeSource(m_source, sourceId);
    if (!m_source.RecordsetOpen(sourceId, table)) {
        return FailTable(table, SourceError());
    }
    int64_t rowCount = 0;
    m_source.RecordsetGetRowCount(sourceId, rowCount);
    if (!m_source.RecordsetMoveFirst(sourceId)) {
        if (rowCount > 0) {
            FailTable(table, SourceError(), rowCount);
        }
        return;
    }
    if (auto* sql = dynamic_cast<juxDbSQL*>(&target)) {
        InsertRows(*sql, table, targetStructure, sourceId, rowCount, columns);
    } else {
        AddRows(target, table, sourceId, rowCount, columns);
    }
}

void juxDatabaseExport::InsertRows(juxDbSQL& target, const juxString& table,
                                   const TableStructure& targetStructure, uint32_t sourceId, int64_t rowCount,
                                   const std::vector<juxString>& columns) {
    // Every character column of the target gets a value: the source's, a new key where the source has
    // none, else empty (as the recordsets' write-back inserts them).
    struct Slot {
        juxString name;
        int sourceIndex = -1;
        bool key = false;
    };
    std::vector<Slot> slots;
    for (int i = 0; i < StructureColumnCount(targetStructure); ++i) {
        const auto index = static_cast<size_t>(i);
        if (targetStructure.ColumnSizes[index] <= 0) {
            continue;
        }
        Slot slot;
        slot.name = GetStructureName(targetStructure.ColumnNames[index]);
        slot.key = slot.name.EqualsNoCase(kKeyColumn);
        for (size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].EqualsNoCase(slot.name)) {
                slot.sourceIndex = static_cast<int>(c);
                break;
            }
        }
        slots.push_back(slot);
    }
    // The target spells the name as its schema does (table names compare with case on MariaDB).
    juxString tableName = GetStructureName(targetStructure.TableName);
    if (tableName.IsEmpty()) {
        tableName = table;
    }
    const juxString type = target.GetDatabaseType();
    const juxLiteralEscaper escaper = target.GetLiteralEscaper();

    int64_t visited = 0;
    int64_t copied = 0;
    int64_t failed = 0;
    juxString reason;
    std::vector<juxString> values;
    std::vector<juxString> names;
    std::vector<juxString> literals;
    SqlTransactionScope transaction(target, 0);
    do {
        ++visited;
        if (!ReadRow(sourceId, columns, values)) {
            ++failed;
            reason = reason.IsEmpty() ? SourceError() : reason;
            continue;
        }
        names.clear();
        literals.clear();
        for (const Slot& slot : slots) {
            juxString value =
                slot.sourceIndex >= 0 ? values[static_cast<size_t>(slot.sourceIndex)] : juxString();
            if (slot.key && value.IsEmpty()) {
                target.MakeUniqueId(value);
            }
            names.push_back(slot.name);
            literals.push_back(u"'" + EscapeLiteral(value, type, escaper) + u"'");
        }
        if (target.ExecuteSQL(SqlStatementText::Insert(tableName, names, literals), 0)) {
            ++copied;
        } else {
            ++failed;
            reason = reason.IsEmpty() ? LastError(target) : reason;
        }
    } while (m_source.RecordsetMoveNext(sourceId));
    if (!transaction.Commit()) {
        reason = reason.IsEmpty() ? LastError(target) : reason;
        transaction.Rollback();
        failed += copied;
        copied = 0;
    }
    if (visited < rowCount) {
        failed += rowCount - visited;
        reason = reason.IsEmpty() ? juxString(u"the source gave fewer rows than it counts") : reason;
    }
    m_outcome.rows += copied;
    if (failed > 0) {
        FailTable(table, reason, failed);
    }
}

void juxDatabaseExport::AddRows(juxDatabase& target, const juxString& table, uint32_t sourceId,
                                int64_t rowCount, const std::vector<juxString>& columns) {
    uint32_t targetId = 0;
    if (!target.CreateRecordset(targetId)) {
        return FailTable(table, LastError(target), rowCount);
    }
    RecordsetCloser closeTarget(target, targetId);
    if (!target.RecordsetOpen(targetId, table)) {
        return FailTable(table, LastError(target), rowCount);
    }
    int64_t visited = 0;
    int64_t added = 0;
    int64_t failed = 0;
    juxString reason;
    std::vector<juxString> values;
    do {
        ++visited;
        if (!ReadRow(sourceId, columns, values)) {
            ++failed;
            reason = reason.IsEmpty() ? SourceError() : reason;
            continue;
        }
        if (!target.RecordsetAddRow(targetId, -1)) {
            ++failed;
            reason = reason.IsEmpty() ? LastError(target) : reason;
            continue;
        }
        bool whole = true;
        for (size_t i = 0; i < columns.size() && whole; ++i) {
            whole = target.RecordsetSetFieldValue(targetId, columns[i], values[i], -1) != 0;
        }
        if (!whole) {
            // A row that lacks a value must not reach the table.
            reason = reason.IsEmpty() ? LastError(target) : reason;
            target.RecordsetDeleteCurrentRow(targetId, -1);
            ++failed;
            continue;
        }
        ++added;
    } while (m_source.RecordsetMoveNext(sourceId));
    if (!target.RecordsetUpdate(targetId, -1)) {
        reason = reason.IsEmpty() ? LastError(target) : reason;
        failed += added;
        added = 0;
    }
    if (visited < rowCount) {
        failed += rowCount - visited;
        reason = reason.IsEmpty() ? juxString(u"the source gave fewer rows than it counts") : reason;
    }
    m_outcome.rows += added;
    if (failed > 0) {
        FailTable(table, reason, failed);
    }
}

// ==== Into a script =======================================================================================

int juxDatabaseExport::ExportToSqlScript(const juxString& path) {
    m_outcome = Outcome();
    juxFile file;
    // A new file only: an existing one (or a link in its place) is never written through.
    if (path.IsEmpty() || !file.Create(path, true)) {
        juxShowError(0, FileErrorText + path, FileErrorTitle);
        return 0;
    }
    std::vector<juxString> tables;
    if (!m_source.getTablesList(tables)) {
        file.Close();
        juxFile::Delete(path);
        juxShowError(0, SourceError(), SchemaErrorTitle);
        return 0;
    }
    bool ok = AppendText(file, ScriptHeader(m_source.GetDatabaseType()));
    if (!ok) {
        FailTable(juxString(), juxDatabase::ReasonFileWrite);
    }
    for (size_t i = 0; ok && i < tables.size(); ++i) {
        ++m_outcome.tables;
        ok = WriteTable(file, tables[i]);
    }
    if (!file.Close() && ok) {
        ok = false;
        FailTable(juxString(), juxDatabase::ReasonFileWrite);
    }
    if (ok) {
        juxShowInformation(0, ScriptSuccessText + path, ScriptSuccessTitle);
        return 1;
    }
    juxFile::Delete(path);
    juxLogLine(u"ExportToSqlScript: " + m_outcome.firstFailure);
    juxShowError(0, ExportErrorText, ExportErrorTitle);
    return 0;
}

bool juxDatabaseExport::WriteTable(juxFile& file, const juxString& table) {
    if (!IsPlainName(table)) {
        FailTable(table, u"the name is not a plain table name");
        return false;
    }
    TableStructure structure;
    if (!m_source.GetTableInfo(structure, table)) {
        FailTable(table, SourceError());
        return false;
    }
    const juxString columnType = IsSqlServer(m_source.GetDatabaseType()) ? u" NCHAR(" : u" VARCHAR(";
    juxString text = u"CREATE TABLE " + table + u"(" + kStampColumn + u" VARCHAR(50));\n";
    std::vector<juxString> columns;
    for (int i = 0; i < StructureColumnCount(structure); ++i) {
        const auto index = static_cast<size_t>(i);
        const juxString name = GetStructureName(structure.ColumnNames[index]);
        const int width = structure.ColumnSizes[index];
        if (!IsPlainName(name)) {
            FailTable(table, u"the column name \"" + name + u"\" is not a plain name");
            return false;
        }
        if (width <= 0) {
            FailTable(table, u"column " + name + u" has no text width to copy");
            return false;
        }
        // The time stamp column comes with CREATE TABLE; its values are carried like any other.
        if (name.EqualsNoCase(kStampColumn)) {
            columns.push_back(name);
            continue;
        }
        text += u"ALTER TABLE " + table + u" add " + name + columnType + juxString::FromInt(width) + u");\n";
        columns.push_back(name);
    }
    if (!AppendText(file, text)) {
        FailTable(table, juxDatabase::ReasonFileWrite);
        return false;
    }

    uint32_t sourceId = 0;
    if (!m_source.CreateRecordset(sourceId)) {
        FailTable(table, SourceError());
        return false;
    }
    RecordsetCloser closeSource(m_source, sourceId);
    if (!m_source.RecordsetOpen(sourceId, table)) {
        FailTable(table, SourceError());
        return false;
    }
    int64_t rowCount = 0;
    m_source.RecordsetGetRowCount(sourceId, rowCount);
    if (!m_source.RecordsetMoveFirst(sourceId)) {
        if (rowCount > 0) {
            FailTable(table, SourceError(), rowCount);
            return false;
        }
        return true;
    }
    // A table without columns has nothing the statement form can carry.
    if (columns.empty()) {
        return true;
    }
    const juxString head = u"INSERT INTO " + table + u"(" + JoinedList(columns) + u") VALUES(";
    int64_t visited = 0;
    std::vector<juxString> values;
    do {
        ++visited;
        if (!ReadRow(sourceId, columns, values)) {
            FailTable(table, SourceError(), 1);
            return false;
        }
        for (juxString& value : values) {
            value = ScriptLiteral(value);
        }
        if (!AppendText(file, head + JoinedList(values) + u");\n")) {
            FailTable(table, juxDatabase::ReasonFileWrite, 1);
            return false;
        }
        ++m_outcome.rows;
    } while (m_source.RecordsetMoveNext(sourceId));
    if (visited < rowCount) {
        FailTable(table, u"the source gave fewer rows than it counts", rowCount - visited);
        return false;
    }
    return true;
}
