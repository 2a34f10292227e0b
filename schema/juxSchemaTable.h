// One table of the schema as the builder makes it: its name, its columns in the order they are added
// and its indexes. The group files describe their tables with these records; CreateSchemaTable turns
// one into the three schema calls of the database interface.
//
// The database object refuses what is already there (a table, a column of the same name, an index), so
// running a table again changes nothing, and a table that lacks a column or an index receives just that
// one. Nothing is ever dropped or changed. A refusal never changes the flow: the run goes on with the
// next call, and juxSchemaRun writes to the application log the refusals that are not "already there".
#pragma once

#include "db/juxDatabase.h"

#include <span>

struct juxSchemaColumn {
    const char16_t* name = nullptr;
    // juxDatabase::ColumnInteger or juxDatabase::ColumnText.
    int type = juxDatabase::ColumnText;
    // Characters of a text column; 0 for an integer column.
    int size = 0;
    // The fourth argument of AddColumn (100, 80, 150 or 200); stored by no database object.
    int attribute = 100;
    // The seventh argument of AddColumn; read by no database object for integer and text columns.
    int decimals = 0;
    // The key flag of AddColumn; stored by no database object.
    int key = 0;
    // A column this system adds to the table as the family of programs declares it, because its own
    // screens write it.
    bool added = false;

    constexpr juxSchemaColumn Key() const {
        juxSchemaColumn column = *this;
        column.key = 1;
        return column;
    }
    constexpr juxSchemaColumn Added() const {
        juxSchemaColumn column = *this;
        column.added = true;
        return column;
    }
};

constexpr juxSchemaColumn SchemaText(const char16_t* name, int size, int attribute = 100) {
    return {name, juxDatabase::ColumnText, size, attribute, 0, 0, false};
}

constexpr juxSchemaColumn SchemaInteger(const char16_t* name, int attribute = 100) {
    return {name, juxDatabase::ColumnInteger, 0, attribute, 0, 0, false};
}

struct juxSchemaIndex {
    // One column, or several separated by commas for one index over them in that order (an SQL
    // database names it "<table>_<columns joined by _>", at most 64 characters).
    const char16_t* column = nullptr;
    int unique = 0;
};

constexpr juxSchemaIndex SchemaIndex(const char16_t* column) {
    return {column, 0};
}

constexpr juxSchemaIndex SchemaUniqueIndex(const char16_t* column) {
    return {column, 1};
}

struct juxSchemaTable {
    const char16_t* name = nullptr;
    std::span<const juxSchemaColumn> columns;
    std::span<const juxSchemaIndex> indexes;
};

// CreateTable, then AddColumn per column in order, then CreateIndex per index in order (and, on SQL,
// one on juxuid), on database; one run of juxSchemaRun with its summary line.
void CreateSchemaTable(juxDatabase& database, const juxSchemaTable& table);
// The same for each table in order, as one run.
void CreateSchemaTables(juxDatabase& database, std::span<const juxSchemaTable> tables);
