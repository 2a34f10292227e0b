// The 1,190-byte header at the start of a record-file data file: the offset of the newest table record
// ("-1" when there is none) and zeros. Only the buffer and its field; reading and writing it is the
// engine's (juxDb). Layout: docs/formats/record-file-database.md.
#pragma once

#include "db/juxDbFormat.h"

#include <array>
#include <cstdint>

class juxDbFileHeader {
  public:
    // Zero bytes; Init makes a header of an empty database.
    juxDbFileHeader() = default;

    // Zero-fills the header and writes "-1" as the first-table offset.
    void Init();

    uint8_t* Bytes() { return m_bytes.data(); }
    const uint8_t* Bytes() const { return m_bytes.data(); }

    // False when the field is not a number (a damaged file).
    bool GetFirstTable(int64_t& offset) const;
    void SetFirstTable(int64_t offset);

  private:
    std::array<uint8_t, juxDbFormat::FileHeaderSize> m_bytes{};
};
