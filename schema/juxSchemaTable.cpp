// The three schema calls of one table, through one run of juxSchemaRun.
#include "schema/juxSchemaTable.h"

#include "schema/juxSchemaRun.h"

void CreateSchemaTable(juxDatabase& database, const juxSchemaTable& table) {
    juxSchemaRun run(database);
    run.Create(table);
    run.LogSummary();
}

void CreateSchemaTables(juxDatabase& database, std::span<const juxSchemaTable> tables) {
    juxSchemaRun run(database);
    run.Create(tables);
    run.LogSummary();
}
