// One recordset of the default rows and the version check, created on construction and closed when it
// goes out of scope, so that a step closes what it created whichever way it ends. Every call passes the
// tag -1; results that the steps never look at are not returned.
#pragma once

#include "db/juxDatabase.h"

#include <cstdint>
#include <span>
#include <vector>

class SeedRecordset {
  public:
    explicit SeedRecordset(juxDatabase& database) : m_database(database) {
        m_created = database.CreateRecordset(m_id) != 0;
    }
    ~SeedRecordset() {
        if (m_created) {
            m_database.RecordsetClose(m_id);
        }
    }
    SeedRecordset(const SeedRecordset&) = delete;
    SeedRecordset& operator=(const SeedRecordset&) = delete;

    bool Created() const { return m_created; }
    // The filter isActive "<>" "N" as a text comparison: a row set inactive counts as missing.
    void OnlyActive() { Filter(u"isActive", u"<>", u"N"); }
    void Filter(const juxString& column, const juxString& op, const juxString& value) {
        m_database.RecordsetAddFilterColumn(m_id, column, op, value, 0, 0, 0);
    }
    bool Open(const juxString& table) { return m_created && m_database.RecordsetOpen(m_id, table) != 0; }
    bool MoveFirst() { return m_database.RecordsetMoveFirst(m_id) != 0; }
    bool MoveNext() { return m_database.RecordsetMoveNext(m_id) != 0; }
    bool AddRow() { return m_database.RecordsetAddRow(m_id, -1) != 0; }
    // The value, or the empty text when it cannot be read.
    juxString Get(const juxString& column) {
        juxString value;
        m_database.RecordsetGetFieldValue(m_id, column, value);
        return value;
    }
    void Set(const juxString& column, const juxString& value) {
        m_database.RecordsetSetFieldValue(m_id, column, value, -1);
    }
    void Update() { m_database.RecordsetUpdate(m_id, -1); }

    // On an open recordset of identitykeys: for each name, whether some row's keyname, blanks at both
    // ends removed, equals it ignoring case.
    std::vector<bool> FindKeyNames(std::span<const juxString> names);
    // Adds and writes a counter row with keyname and keyvalue (csm stays empty, so the first number
    // handed out is value + 1); nothing when the row cannot be added.
    void AddCounter(const juxString& name, const juxString& value);

  private:
    juxDatabase& m_database;
    uint32_t m_id = 0;
    bool m_created = false;
};
