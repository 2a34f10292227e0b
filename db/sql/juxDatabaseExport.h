// Carries a whole database elsewhere, table by table: into another open database object (any
// implementation of juxDatabase), or into an SQL script file (docs/formats/sql-script.md). The source
// is read only through the database interface, so every implementation exports the same way.
//
// It lives beside the SQL back-end because a copy into an SQL database must keep every value the
// source has, row keys (juxuid) and time stamps included, and the SQL recordsets' write-back makes its
// own keys and stamps: rows for an SQL target therefore go in through the SQL object's own statements
// (its ExecuteSQL and literal escaping). Other targets are written through their recordsets.
//
// Both operations tell the user the outcome in a message box (core/juxMessageBox.h) and answer 1 for
// success, 0 for failure. Any table, column or row that could not be copied makes the export a
// failure; the counts and the first reason are in GetOutcome() and in the failure box. Names of tables
// and columns enter statements as they are, so only plain names (a letter or "_", then letters, digits
// and "_") are exported; any other name is a failure of its table. Both run to the end on the caller's
// thread; the source and the target stay open.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <vector>

class juxDatabase;
class juxDbSQL;
class juxFile;
struct TableStructure;

class juxDatabaseExport {
  public:
    // What the last export did.
    struct Outcome {
        int tables = 0;
        int failedTables = 0;
        int64_t rows = 0;
        int64_t failedRows = 0;
        // "table: reason" of the first failure; empty when nothing failed.
        juxString firstFailure;
    };

    // Texts of the boxes.
    static constexpr const char16_t* SchemaErrorTitle = u"Error retrieving the current database schema";
    static constexpr const char16_t* TableSchemaErrorText = u"Error retrieving the schema of table: ";
    static constexpr const char16_t* TableSchemaErrorTitle = u"FATAL ERROR";
    static constexpr const char16_t* CopySuccessText = u"The database export completed successfully";
    static constexpr const char16_t* CopySuccessTitle = u"Information";
    static constexpr const char16_t* FileErrorText = u"Error creating the output file ";
    static constexpr const char16_t* FileErrorTitle = u"File Creation Error";
    static constexpr const char16_t* ScriptSuccessText = u"Database exported to ";
    static constexpr const char16_t* ScriptSuccessTitle = u"Export completed successfully";
    static constexpr const char16_t* ExportErrorText = u"An error occurred during the database export";
    static constexpr const char16_t* ExportErrorTitle = u"Error Exporting the database";

    // source must stay alive and open while the export object is used.
    explicit juxDatabaseExport(juxDatabase& source) : m_source(source) {}
    juxDatabaseExport(const juxDatabaseExport&) = delete;
    juxDatabaseExport& operator=(const juxDatabaseExport&) = delete;

    // Copies every table of the source, structure and rows, into target, which must be open; tables
    // that exist there already are used as they are and get the missing columns and the rows added.
    // An unreadable table list or table structure ends the copy at once ("FATAL ERROR" for a table);
    // other failures skip the table or row, the copy goes on, and the result is 0.
    int ExportDatabase(juxDatabase& target);

    // Writes every table of the source, structure and rows, as a new script file at path (never
    // replacing a file that exists). All or nothing: the first failure deletes the partial file.
    int ExportToSqlScript(const juxString& path);

    const Outcome& GetOutcome() const { return m_outcome; }

  private:
    // One table of ExportDatabase after its structure was read: columns, then rows.
    void CopyTable(juxDatabase& target, const juxString& table, const TableStructure& structure);
    // The rows of the open source recordset (standing on its first row) into an SQL target by INSERT
    // statements that carry every value, the key included.
    void InsertRows(juxDbSQL& target, const juxString& table, const TableStructure& targetStructure,
                    uint32_t sourceId, int64_t rowCount, const std::vector<juxString>& columns);
    // The same through a recordset of the target.
    void AddRows(juxDatabase& target, const juxString& table, uint32_t sourceId, int64_t rowCount,
                 const std::vector<juxString>& columns);
    // One table of the script; false ends the script as failed.
    bool WriteTable(juxFile& file, const juxString& table);
    // The values of the columns in the source recordset's current row.
    bool ReadRow(uint32_t sourceId, const std::vector<juxString>& columns, std::vector<juxString>& values);
    // Counts a failed table (with rows the rows that did not arrive) and keeps the first reason.
    void FailTable(const juxString& table, const juxString& reason, int64_t rows = 0);
    // The source's last error text.
    juxString SourceError();

    juxDatabase& m_source;
    Outcome m_outcome;
};
