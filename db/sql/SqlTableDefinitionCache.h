// The table definitions an SQL database object has read from its server's catalogue: per table the
// name as the schema spells it, its columns in order with their widths in characters, and the row
// length (the sum of the widths). One cache per database object, held in memory for the life of one
// connection; the object forgets a table when it changes that table's columns, so the next recordset
// sees them.
#pragma once

#include "core/juxString.h"

#include <vector>

struct juxTableDefinition {
    // A table has at most this many columns in a definition (the database interface's limit).
    static constexpr int MaxColumns = 255;

    struct Column {
        juxString name;
        int width = 0;
    };

    juxString tableName;
    int rowLength = 0;
    std::vector<Column> columns;
};

class SqlTableDefinitionCache {
  public:
    SqlTableDefinitionCache() = default;
    virtual ~SqlTableDefinitionCache() = default;

    // The definition of the table, matched ignoring the case of A to Z; null when not cached.
    const juxTableDefinition* Find(const juxString& table) const;
    // Keeps the definition; one of the same name is replaced.
    void Add(const juxTableDefinition& definition);
    void Forget(const juxString& table);
    void Clear();
    int GetCount() const { return static_cast<int>(m_definitions.size()); }

  private:
    std::vector<juxTableDefinition> m_definitions;
};
