// A table's structure as the databases describe it: its name, its columns in order, each column's width
// in characters and whether it holds a number. A plain record: juxDatabase::GetTableInfo fills it and
// juxDatabase::GetColumnOffset reads it. Names hold at most 32 characters and end with a zero.
#pragma once

#include "core/juxString.h"

#include <array>
#include <cstdint>

struct TableStructure {
    static constexpr int MaxColumns = 255;
    static constexpr int MaxNameLength = 32;
    using Name = std::array<char16_t, MaxNameLength + 1>;

    Name TableName{};
    // 0 to MaxColumns; a larger stored count is cut to MaxColumns by whoever fills the record.
    int32_t ColumnCount = 0;
    std::array<Name, MaxColumns> ColumnNames{};
    std::array<int32_t, MaxColumns> ColumnSizes{};
    // Never written by any database; kept so that the record keeps its shape.
    std::array<int32_t, MaxColumns> Spare{};
    // 1 for a numeric column (types 1, 2 and 3 of juxDatabase::AddColumn), else 0.
    std::array<int32_t, MaxColumns> NumericFlags{};
};

// Copies text into a name field, cut to MaxNameLength characters, zero-terminated and zero-filled.
void SetStructureName(TableStructure::Name& field, const juxString& text);
// The text of a name field up to its first zero.
juxString GetStructureName(const TableStructure::Name& field);
