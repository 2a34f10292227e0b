// One recordset of a database for the length of a scope: created by the constructor, closed by the
// destructor whatever happened in between (also after a failed open), as the database interface asks of
// every caller. Besides the common open of the active rows and the read of one value, it does not open,
// filter or update: the owner calls the database with Id().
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

    // Filters on column = value (a text comparison; no filter for an empty column) and on isActive "<>"
    // "N", the rows not deleted, and opens the recordset on table. False when it was not created or
    // did not open.
    bool OpenActiveRows(const juxString& table, const juxString& column = juxString(),
                        const juxString& value = juxString()) {
        if (!m_created) {
            return false;
        }
        if (!column.IsEmpty()) {
            m_database.RecordsetAddFilterColumn(m_id, column, u"=", value, 0, 0, 0);
        }
        m_database.RecordsetAddFilterColumn(m_id, u"isActive", u"<>", u"N", 0, 0, 0);
        return m_database.RecordsetOpen(m_id, table) != 0;
    }

    // The column's value in the current row; empty when it cannot be read.
    juxString GetFieldValue(const juxString& column) {
        juxString value;
        m_database.RecordsetGetFieldValue(m_id, column, value);
        return value;
    }

    // False when the database refused to create it; Id() is then meaningless.
    bool IsCreated() const { return m_created; }
    uint32_t Id() const { return m_id; }

  private:
    juxDatabase& m_database;
    uint32_t m_id = 0;
    bool m_created = false;
};
