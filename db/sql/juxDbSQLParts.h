// What the sources of the SQL database object share: texts, the key and stamp columns, and the small
// look-ups of a recordset's columns and rows. Internal to db/sql.
#pragma once

#include "core/juxString.h"
#include "db/juxRecordsetInfo.h"

#include <cstdint>
#include <string_view>

namespace juxDbSQLParts {

inline constexpr const char16_t* kNotConnectedText = u"Not connected to the database";
inline constexpr const char16_t* kCurrentNotSet = u"Current record not set!";
inline constexpr const char16_t* kInvalidRow = u"Invalid row number!";
inline constexpr const char16_t* kInvalidColumnIndex = u"Invalid column#.";
inline constexpr const char16_t* kNoConnection =
    u"RecordsetOpen: No database connection has been established!";
inline constexpr const char16_t* kKeyColumn = u"juxuid";
inline constexpr const char16_t* kStampColumn = u"updatedatetime";
inline constexpr const char16_t* kCreatedColumn = u"CreatedDate";

// Blanks taken off both ends of units, or of bytes that are each one character (juxString::Trim on
// views).
template <typename Char> std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> text) {
    const size_t first = text.find_first_not_of(Char(' '));
    if (first == std::basic_string_view<Char>::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Char(' ')) - first + 1);
}

// The first column record of that name, or -1.
inline int FindColumnRecord(const juxRecordsetInfo& recordset, const juxString& name) {
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        if (recordset.columns[i].name.EqualsNoCase(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

using ColumnPlace = juxColumnPlace;

// The column's place in the row (juxFindColumnPlace); the columns change only at an open, which
// empties the table of places.
inline ColumnPlace FindColumnPlace(juxRecordsetInfo& recordset, const juxString& name) {
    return juxFindColumnPlace(recordset, name);
}

inline bool HasCurrentRow(const juxRecordsetInfo& recordset) {
    return recordset.currentRow >= 0 && recordset.currentRow < recordset.rowCount;
}

inline bool IsVisibleRow(const juxRecordsetInfo& recordset, int64_t row) {
    return row >= 0 && row < recordset.rowCount;
}

} // namespace juxDbSQLParts
