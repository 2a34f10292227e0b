// One recordset of a database for the length of a scope: created by the constructor, closed by the
// destructor whatever happened in between (also after a failed open), as the database interface asks of
// every caller. It does not open, filter or update: the owner calls the database with Id().
#pragma once

#include "db/juxDatabase.h"

#include <cstdint>

class juxScopedRecordset {
  public:
    explicit juxScopedRecordset(juxDatabase& database) : m_database(database) {
        m_created = m_database.CreateRecordset(m_id) == 1;
    }
    ~juxScopedRecordset() {
        if (m_created) {
            m_database.RecordsetClose(m_id);
        }
    }
    juxScopedRecordset(const juxScopedRecordset&) = delete;
    juxScopedRecordset& operator=(const juxScopedRecordset&) = delete;

    // False when the database refused to create it; Id() is then meaningless.
    bool IsCreated() const { return m_created; }
    uint32_t Id() const { return m_id; }

  private:
    juxDatabase& m_database;
    uint32_t m_id = 0;
    bool m_created = false;
};
