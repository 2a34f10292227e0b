// The 292-byte header of a row record in a record-file data file or write file: the table the row
// belongs to, the offset of the next older row of that table, the length of the row data in characters
// and the delete flag. The row data (2 bytes per character) follows the header. Only the buffer and its
// fields; the engine (juxDb) reads and writes it. Layout: docs/formats/record-file-database.md.
#pragma once

#include "core/juxString.h"
#include "db/juxDbFormat.h"

#include <array>
#include <cstdint>

class juxDbRecordHeader {
  public:
    // Zero bytes; Init makes the header of a new row.
    juxDbRecordHeader() = default;

    // Both markers, an empty table name, "-1" as next row, an empty data length, "N" at the unused flag
    // and as delete flag, empty spare slots.
    void Init();

    uint8_t* Bytes() { return m_bytes.data(); }
    const uint8_t* Bytes() const { return m_bytes.data(); }

    // True when the header starts with its start marker (what readers of the chain check).
    bool HasStartMarker() const;

    juxString GetTableName() const;
    void SetTableName(const juxString& name);
    // False when the field is not a number.
    bool GetNextRow(int64_t& offset) const;
    void SetNextRow(int64_t offset);
    // False when the field is not a number (also for the empty field of a fresh Init).
    bool GetDataLength(int64_t& length) const;
    void SetDataLength(int64_t length);
    // "Y" in either letter case.
    bool IsDeleted() const;
    void SetDeleted(bool deleted);

  private:
    std::array<uint8_t, juxDbFormat::RowHeaderSize> m_bytes{};
};
