// A forward-only, read-only cursor over the rows of one query, read field by field as UTF-16 text.
//
// Made by OdbcConnection::OpenRecordset (and the catalogue lists). After the open it stands on the
// first row, or at its end when there is none (IsEof). Fields are read by position (from 0) or by
// name (ignoring ASCII case); SQL NULL reads as the empty text, IsNull tells it apart. Each move reads
// the whole new row at once, so fields can be read in any order and as often as wanted.
//
// A statement that returns no rows gives a closed recordset. Closing the connection closes its
// recordsets: they then report Closed and every read throws. Every fault throws OdbcError. It does
// not scroll backwards, update rows or count them in advance.
#pragma once

#include "platform/odbc/OdbcTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OdbcHandle;
class OdbcSession;

class OdbcRecordset {
  public:
    // A closed recordset.
    OdbcRecordset();
    ~OdbcRecordset();
    OdbcRecordset(const OdbcRecordset&) = delete;
    OdbcRecordset& operator=(const OdbcRecordset&) = delete;
    OdbcRecordset(OdbcRecordset&& other) noexcept;
    OdbcRecordset& operator=(OdbcRecordset&& other) noexcept;

    OdbcObjectState GetState() const;
    // True past the last row (at once for an empty result). Throws when closed.
    bool IsEof() const;
    // Back to the first row: allowed only while the recordset has not moved from it (it is
    // forward-only); a no-op then. Throws otherwise.
    void MoveFirst();
    // To the next row; past the last one IsEof turns true. Throws at the end or when closed.
    void MoveNext();
    // Frees the statement; a closed recordset stays closed. Never throws.
    void Close();

    // The result's columns, known from the open on, also at the end of the rows.
    int GetFieldCount() const;
    const std::u16string& GetFieldName(int index) const;
    OdbcFieldKind GetFieldKind(int index) const;

    // The current row's value; "" for SQL NULL. Throws for an unknown field, at the end of the rows
    // and when closed.
    std::u16string GetValue(int index) const;
    std::u16string GetValue(std::u16string_view name) const;
    bool IsNull(int index) const;
    bool IsNull(std::u16string_view name) const;

  private:
    friend class OdbcConnection;
    struct Field {
        std::u16string name;
        OdbcFieldKind kind = OdbcFieldKind::Other;
    };

    // Takes a statement that has just been executed: describes its columns and reads the first row.
    OdbcRecordset(std::shared_ptr<OdbcSession> session, std::shared_ptr<OdbcHandle> statement);

    void CheckOpen(const char* operation) const;
    int FindField(std::u16string_view name) const;
    const std::optional<std::u16string>& CurrentValue(int index) const;
    void Fetch();

    std::shared_ptr<OdbcSession> m_session;
    std::shared_ptr<OdbcHandle> m_statement;
    std::vector<Field> m_fields;
    std::vector<std::optional<std::u16string>> m_row;
    bool m_eof = true;
    bool m_movedFromFirst = false;
};
