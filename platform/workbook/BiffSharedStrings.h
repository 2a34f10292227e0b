// The shared string table of a BIFF8 workbook: every text cell refers to its string by index, each
// distinct string is stored once. Write emits the SST record, the CONTINUE records its strings run
// into, and the EXTSST index that follows it (docs/formats/xls-biff8.md, "Shared strings").
//
// The cuts follow the format's rules: a string's length and option byte never part, a CONTINUE that
// carries on a string's characters starts with a fresh option byte, and the two halves of a surrogate
// pair stay in one record (readers decode each record's characters on their own). A text of characters
// below U+0100 is stored with one byte per character, any other as UTF-16LE.
//
// Some readers take a string from at most two records, so a string that would run into a third record
// starts in a fresh one when that keeps it within two. A longer one (more than 16,444 one-byte or
// 8,221 UTF-16 characters) is written as the format has it; our reader and most others read it.
#pragma once

#include "platform/workbook/BiffRecordStream.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class BiffSharedStrings {
  public:
    // One reference to the text: its index in the table, added when new. A text longer than the
    // format's 65535 characters keeps its first 65535 (a surrogate pair cut there loses both halves).
    uint32_t Refer(std::u16string_view text);

    uint32_t GetUniqueCount() const { return static_cast<uint32_t>(m_strings.size()); }
    uint32_t GetReferenceCount() const { return m_references; }

    void Write(BiffRecordStream& stream) const;

  private:
    std::vector<std::u16string> m_strings;
    std::unordered_map<std::u16string, uint32_t> m_indexes;
    uint32_t m_references = 0;
};

} // namespace platform
