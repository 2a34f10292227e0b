// One result set of the MariaDB client library, stored whole on the client side, read row by row as
// text. It owns the library's result and frees it when it goes; it keeps no connection.
//
// Field texts arrive as UTF-8 with their byte lengths and leave as juxString. A text holding a NUL
// character ends there, as every juxString conversion from UTF-8 does.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <string_view>

struct st_mysql_res;

class MariaDbResult {
  public:
    MariaDbResult() = default;
    // Takes ownership of a stored result (null gives an empty object).
    explicit MariaDbResult(st_mysql_res* result);
    MariaDbResult(const MariaDbResult&) = delete;
    MariaDbResult& operator=(const MariaDbResult&) = delete;
    MariaDbResult(MariaDbResult&& other) noexcept;
    MariaDbResult& operator=(MariaDbResult&& other) noexcept;
    virtual ~MariaDbResult();

    bool IsValid() const { return m_result != nullptr; }
    void Free();

    int64_t GetRowCount() const;
    int GetFieldCount() const;
    // Name of result column index, empty out of range.
    juxString GetFieldName(int index) const;

    // Makes the next row current; false at the end (the current row is then gone).
    bool FetchNext();
    bool HasRow() const { return m_row != nullptr; }
    // True for SQL NULL, and out of range or without a current row.
    bool IsNull(int index) const;
    // The text of a field of the current row; empty for NULL, out of range or without a row.
    juxString GetField(int index) const;
    // The field's bytes as the server sent them (UTF-8); empty as GetField is.
    std::string_view GetFieldBytes(int index) const;

  private:
    st_mysql_res* m_result = nullptr;
    char** m_row = nullptr;
    unsigned long* m_lengths = nullptr;
};
