#include "schema/juxSchemaRun.h"

#include "core/juxLog.h"

namespace {

// The answers of the database objects and servers when the table, column or index exists: ours (the
// record-file database, the SQL object's table check), MariaDB, SQLite, SQL Server and DB2 (by the
// SQLSTATE its messages end with), compared ignoring case.
constexpr const char16_t* kAlreadyThereTexts[] = {
    u"Table already exists",
    u"Column already exists",
    u"Duplicate column name",
    u"Duplicate key name",
    u"already exists",
    u"Column names in each table must be unique",
    u"There is already an object named",
    u"SQLSTATE=42710",
    u"SQLSTATE=42711",
};

} // namespace

bool juxSchemaRun::IsAlreadyThereText(const juxString& text) {
    for (const char16_t* known : kAlreadyThereTexts) {
        if (text.Contains(known, 0)) {
            return true;
        }
    }
    return false;
}

void juxSchemaRun::Note(int result, bool alreadyThereWithoutText, const juxString& what) {
    ++m_calls;
    if (result != 0) {
        return;
    }
    // A closed database leaves no text of its own on every refusal: the text kept then is an older one.
    juxString reason;
    if (m_database.IsConnected()) {
        if (alreadyThereWithoutText) {
            ++m_alreadyThere;
            return;
        }
        m_database.GetLastErrorText(reason);
        if (IsAlreadyThereText(reason)) {
            ++m_alreadyThere;
            return;
        }
    } else {
        reason = juxDatabase::ReasonNotConnected;
    }
    ++m_refused;
    juxLogLine(u"Schema: " + what + u" refused: " + reason);
}

void juxSchemaRun::Create(const juxSchemaTable& table) {
    const juxString tableName(table.name);
    Note(m_database.CreateTable(tableName), false, u"CreateTable " + tableName);
    for (const juxSchemaColumn& column : table.columns) {
        const juxString name(column.name);
        Note(m_database.AddColumn(tableName, name, column.type, column.attribute, column.size, 0,
                                  column.decimals, column.key, 0, 0, juxString()),
             false, u"AddColumn " + tableName + u"." + name);
    }
    // A database that keeps no indexes answers every index call with 0.
    const bool keepsIndexes = m_database.IsSqlDatabase() != 0;
    for (const juxSchemaIndex& index : table.indexes) {
        const juxString column(index.column);
        Note(m_database.CreateIndex(tableName, column, index.unique), !keepsIndexes,
             juxString(index.unique ? u"CreateIndex (unique) " : u"CreateIndex ") + tableName + u"." +
                 column);
    }
    // Every changed or deleted row is written back by its key (juxuid): without an index each write
    // would read, and on MariaDB lock, the whole table. Not unique: keys are never checked for that.
    if (keepsIndexes) {
        Note(m_database.CreateIndex(tableName, kRowKeyColumn, 0), false,
             u"CreateIndex " + tableName + u"." + kRowKeyColumn);
    }
}

void juxSchemaRun::Create(std::span<const juxSchemaTable> tables) {
    for (const juxSchemaTable& table : tables) {
        Create(table);
    }
}

void juxSchemaRun::LogSummary() const {
    juxString line;
    line.Format(u"Schema: %d calls, %d refused as already there, %d refused otherwise", m_calls,
                m_alreadyThere, m_refused);
    juxLogLine(line);
}
