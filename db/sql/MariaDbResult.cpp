/*
 * Holds a stored result together with a cursor on its current row. FetchNext moves the row pointer
 * and the length array as a pair, and the field readers work on whatever row it made current. Both
 * pointers refer to memory of the result, so Free and the moves treat the three members as one
 * unit. Every reader copes with an empty object, a missing row and an index out of range.
 */
#include "db/sql/MariaDbResult.h"

#include <mysql.h>

#include <string_view>
#include <utility>

MariaDbResult::MariaDbResult(st_mysql_res* result) : m_result(result) {}

// All three members leave the source, since a row pointer left behind would refer to a result it
// no longer owns.
MariaDbResult::MariaDbResult(MariaDbResult&& other) noexcept
    : m_result(std::exchange(other.m_result, nullptr)), m_row(std::exchange(other.m_row, nullptr)),
      m_lengths(std::exchange(other.m_lengths, nullptr)) {}

MariaDbResult& MariaDbResult::operator=(MariaDbResult&& other) noexcept {
    if (this != &other) {
        Free();
        m_result = std::exchange(other.m_result, nullptr);
        m_row = std::exchange(other.m_row, nullptr);
        m_lengths = std::exchange(other.m_lengths, nullptr);
    }
    return *this;
}

MariaDbResult::~MariaDbResult() {
    Free();
}

// Row and lengths are reset even without a result, so HasRow is false afterwards and no pointer
// into freed memory remains.
void MariaDbResult::Free() {
    if (m_result) {
        mysql_free_result(m_result);
        m_result = nullptr;
    }
    m_row = nullptr;
    m_lengths = nullptr;
}

int64_t MariaDbResult::GetRowCount() const {
    return m_result ? static_cast<int64_t>(mysql_num_rows(m_result)) : 0;
}

int MariaDbResult::GetFieldCount() const {
    return m_result ? static_cast<int>(mysql_num_fields(m_result)) : 0;
}

juxString MariaDbResult::GetFieldName(int index) const {
    if (index < 0 || index >= GetFieldCount()) {
        return juxString();
    }
    const MYSQL_FIELD* fields = mysql_fetch_fields(m_result);
    if (!fields || !fields[index].name) {
        return juxString();
    }
    // The name's length comes from the library, so no search for its end is needed.
    return Utf8ToWide(std::string_view(fields[index].name, fields[index].name_length));
}

bool MariaDbResult::FetchNext() {
    if (!m_result) {
        return false;
    }
    m_row = mysql_fetch_row(m_result);
    // The lengths belong to the row just fetched, so they are asked for again after each fetch; at
    // the end both pointers become null.
    m_lengths = m_row ? mysql_fetch_lengths(m_result) : nullptr;
    return m_row != nullptr;
}

bool MariaDbResult::IsNull(int index) const {
    // The order matters: row and range are tested before m_row is indexed.
    return !m_row || index < 0 || index >= GetFieldCount() || m_row[index] == nullptr;
}

juxString MariaDbResult::GetField(int index) const {
    return Utf8ToWide(GetFieldBytes(index));
}

// The view points into the stored result and ends with it: copy the bytes if they must survive
// Free or a new assignment.
std::string_view MariaDbResult::GetFieldBytes(int index) const {
    if (IsNull(index)) {
        return {};
    }
    const size_t length = m_lengths ? m_lengths[index] : std::char_traits<char>::length(m_row[index]);
    return {m_row[index], length};
}
