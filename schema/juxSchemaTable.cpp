// The three schema calls of one table, results ignored (see the header).
#include "schema/juxSchemaTable.h"

void CreateSchemaTable(juxDatabase& database, const juxSchemaTable& table) {
    const juxString tableName(table.name);
    database.CreateTable(tableName);
    for (const juxSchemaColumn& column : table.columns) {
        database.AddColumn(tableName, juxString(column.name), column.type, column.attribute, column.size, 0,
                           column.decimals, column.key, 0, 0, juxString());
    }
    for (const juxSchemaIndex& index : table.indexes) {
        database.CreateIndex(tableName, juxString(index.column), index.unique);
    }
}

void CreateSchemaTables(juxDatabase& database, std::span<const juxSchemaTable> tables) {
    for (const juxSchemaTable& table : tables) {
        CreateSchemaTable(database, table);
    }
}
