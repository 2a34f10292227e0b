// The record-file data file's header buffer.
#include "db/juxDbFileHeader.h"

// Keeps the first-table offset as decimal text in a fixed slot of the buffer; before Init that
// slot is all zero, and GetFirstTable returns false for want of a digit.
void juxDbFileHeader::Init() {
    m_bytes.fill(0);
    SetFirstTable(juxDbFormat::NoOffset);
}

bool juxDbFileHeader::GetFirstTable(int64_t& offset) const {
    return juxDbFormat::GetNumber(m_bytes.data(), juxDbFormat::HeaderFirstTableOffset,
                                  juxDbFormat::HeaderFirstTableBytes, offset);
}

void juxDbFileHeader::SetFirstTable(int64_t offset) {
    juxDbFormat::PutNumber(m_bytes.data(), juxDbFormat::HeaderFirstTableOffset,
                           juxDbFormat::HeaderFirstTableBytes, offset);
}
