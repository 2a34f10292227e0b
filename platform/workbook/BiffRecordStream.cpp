/*
 * Builds a record stream in memory, low byte first whatever the machine's byte order. A caller
 * fills a body with the Put functions and hands it to AppendRecord, which sets the id and size
 * before it; Patch32 later fills in values unknown at that time.
 */
#include "platform/workbook/BiffRecordStream.h"

#include <bit>
#include <cassert>

namespace platform {

void BiffRecordStream::AppendRecord(uint16_t id, std::string_view body) {
    // Longer data must be split by the caller beforehand.
    assert(body.size() <= kMaxRecordData);
    Put16(m_bytes, id);
    Put16(m_bytes, static_cast<uint16_t>(body.size()));
    m_bytes.append(body);
}

// Overwrites four bytes already written and never grows the stream; 0x01020304 is stored as 04 03
// 02 01.
void BiffRecordStream::Patch32(size_t offset, uint32_t value) {
    assert(offset + 4 <= m_bytes.size());
    for (int i = 0; i < 4; ++i) {
        m_bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void BiffRecordStream::PadTo(size_t size) {
    // A stream already longer than size is left whole, never cut.
    if (m_bytes.size() < size) {
        m_bytes.resize(size, '\0');
    }
}

void BiffRecordStream::Put16(std::string& body, uint16_t value) {
    body.push_back(static_cast<char>(value & 0xFF));
    body.push_back(static_cast<char>(value >> 8));
}

void BiffRecordStream::Put32(std::string& body, uint32_t value) {
    Put16(body, static_cast<uint16_t>(value & 0xFFFF));
    Put16(body, static_cast<uint16_t>(value >> 16));
}

void BiffRecordStream::PutDouble(std::string& body, double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    Put32(body, static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    Put32(body, static_cast<uint32_t>(bits >> 32));
}

void BiffRecordStream::PutUtf16(std::string& body, std::u16string_view text) {
    for (const char16_t unit : text) {
        Put16(body, static_cast<uint16_t>(unit));
    }
}

} // namespace platform
