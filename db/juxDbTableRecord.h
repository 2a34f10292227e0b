// One 20,170-byte table record of a record-file data file as a buffer with typed fields: the table's
// name, the offset of the next older table record, its columns (name, size in characters, numeric
// flag), the row width and the offset of its newest row record. Reading and writing the record in the
// file is the engine's (juxDb); this class only knows the layout of docs/formats/record-file-database.md.
//
// A record read from disk is checked with Validate before its numbers are trusted; the getters of a
// record that failed Validate give the defined fall-backs stated below, never read out of bounds.
#pragma once

#include "core/juxString.h"
#include "db/juxDbFormat.h"

#include <array>
#include <cstdint>

class juxDbTableRecord {
  public:
    // Zero bytes; Init makes the record of a new table without columns.
    juxDbTableRecord() = default;

    // Zero-fills the record, writes both markers, "-1" as next table, "0" as column count and row width,
    // "-1" as newest row.
    void Init();

    uint8_t* Bytes() { return m_bytes.data(); }
    const uint8_t* Bytes() const { return m_bytes.data(); }

    // Checks the markers and that every number field the engine reads is a number in range (column
    // count at least 0, sizes and row width 0 to MaxRowWidth, offsets -1 or above). A stored column count
    // above MaxColumns is accepted and read as MaxColumns. False with the first problem found in problem.
    bool Validate(juxString& problem) const;

    juxString GetName() const;
    void SetName(const juxString& name);
    // The following getters answer -1 (offsets) or 0 (counts and sizes) for a field that is not a number.
    int64_t GetNextTable() const;
    void SetNextTable(int64_t offset);
    // Cut to MaxColumns.
    int GetColumnCount() const;
    void SetColumnCount(int count);
    int GetRowWidth() const;
    void SetRowWidth(int width);
    int64_t GetNewestRow() const;
    void SetNewestRow(int64_t offset);

    // Column slots, index 0 to MaxColumns - 1 (the caller keeps the index in range).
    juxString GetColumnName(int index) const;
    void SetColumnName(int index, const juxString& name);
    int GetColumnSize(int index) const;
    void SetColumnSize(int index, int size);
    bool IsColumnNumeric(int index) const;
    void SetColumnNumeric(int index, bool numeric);

    // The index of the column of that name (compared without regard to case) among the first
    // GetColumnCount columns, or -1.
    int FindColumn(const juxString& name) const;
    // The sum of the sizes of the columns before index: the column's character offset in a row.
    int GetColumnOffset(int index) const;

  private:
    int64_t GetNumberOr(size_t offset, size_t bytes, int64_t fallback) const;

    std::array<uint8_t, juxDbFormat::TableRecordSize> m_bytes{};
};
