// The in-memory table-definition cache of one SQL database object.
#include "db/sql/SqlTableDefinitionCache.h"

#include <algorithm>

// Keeps the definitions in a vector searched front to back, names compared ignoring case. A
// pointer from Find leads into that vector, so it holds only until the next Add, Forget or Clear.
const juxTableDefinition* SqlTableDefinitionCache::Find(const juxString& table) const {
    for (const juxTableDefinition& definition : m_definitions) {
        if (definition.tableName.EqualsNoCase(table)) {
            return &definition;
        }
    }
    return nullptr;
}

void SqlTableDefinitionCache::Add(const juxTableDefinition& definition) {
    // Dropping the same-named entry first keeps one per name, so Find's first match is the current
    // one.
    Forget(definition.tableName);
    m_definitions.push_back(definition);
}

void SqlTableDefinitionCache::Forget(const juxString& table) {
    std::erase_if(m_definitions, [&](const juxTableDefinition& definition) {
        return definition.tableName.EqualsNoCase(table);
    });
}

void SqlTableDefinitionCache::Clear() {
    m_definitions.clear();
}
