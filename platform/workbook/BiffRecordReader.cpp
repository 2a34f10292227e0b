/*
 * Takes a BIFF8 byte stream apart in layers. BiffRecordReader steps from header to header and
 * hands out each record's data; BiffFieldReader reads fields within one such piece, while
 * BiffContinuedReader joins several pieces added in stream order, and ReadBiffString decodes a
 * string on top of it. The data are views into the caller's bytes, which must outlive the records
 * and readers. Failures come back as results, not exceptions, so callers have to check each one.
 */
#include "platform/workbook/BiffRecordReader.h"

#include "platform/workbook/BiffRecordStream.h"

#include <algorithm>
#include <bit>

namespace platform {

namespace {

// The caller checks that two bytes are there. The casts to unsigned char matter where char is
// signed: a byte of 0xE0 would otherwise turn negative and set all the bits above it.
uint16_t Get16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The option byte of a string: bit 0 for two bytes per character, bit 2 for an extension block, bit 3
// for rich-text runs.
constexpr uint8_t kHighByteOption = 0x01;
constexpr uint8_t kExtensionOption = 0x04;
constexpr uint8_t kRichTextOption = 0x08;
// Each rich-text run: the first character it formats and its font (2 bytes each).
constexpr size_t kRunBytes = 4;

} // namespace

BiffRecordReader::Step BiffRecordReader::Next(BiffRecord& record, std::string& error) {
    // Relies on the offset being no larger than the stream, otherwise the subtraction wraps. The
    // constructor's caller owes that for the start; later moves keep it, as the cursor passes only
    // records that fit.
    const size_t left = m_stream.size() - m_offset;
    if (left == 0) {
        return Step::End;
    }
    if (left < BiffRecordStream::kRecordHeaderSize) {
        error = "the stream ends inside a record header at offset " + std::to_string(m_offset);
        return Step::Broken;
    }
    const uint16_t id = Get16(m_stream, m_offset);
    const uint16_t size = Get16(m_stream, m_offset + 2);
    if (size > BiffRecordStream::kMaxRecordData) {
        error = "the record at offset " + std::to_string(m_offset) + " claims " + std::to_string(size) +
                " bytes; a record holds at most " + std::to_string(BiffRecordStream::kMaxRecordData);
        return Step::Broken;
    }
    // The header check above guarantees that this subtraction cannot go below zero.
    if (size > left - BiffRecordStream::kRecordHeaderSize) {
        error = "the record at offset " + std::to_string(m_offset) + " runs past the end of the stream";
        return Step::Broken;
    }
    record.id = id;
    record.offset = m_offset;
    record.data = m_stream.substr(m_offset + BiffRecordStream::kRecordHeaderSize, size);
    // The cursor moves only after every check has passed, so a call after Broken meets the same
    // record and gives the same reason.
    m_offset += BiffRecordStream::kRecordHeaderSize + size;
    return Step::Record;
}

bool BiffRecordReader::PeekId(uint16_t& id) const {
    // Only the header has to fit; the size in it is not looked at, so Next can still answer Broken
    // for a record whose id was seen here.
    if (m_stream.size() - m_offset < BiffRecordStream::kRecordHeaderSize) {
        return false;
    }
    id = Get16(m_stream, m_offset);
    return true;
}

bool BiffFieldReader::Read8(uint8_t& value) {
    if (GetLeft() < 1) {
        return false;
    }
    value = static_cast<uint8_t>(m_data[m_position++]);
    return true;
}

bool BiffFieldReader::Read16(uint16_t& value) {
    if (GetLeft() < 2) {
        return false;
    }
    value = Get16(m_data, m_position);
    m_position += 2;
    return true;
}

bool BiffFieldReader::Read32(uint32_t& value) {
    uint16_t low = 0;
    uint16_t high = 0;
    // Asking for all four bytes first keeps the read whole: with three left, the first Read16
    // would succeed and move the position before the second failed.
    if (GetLeft() < 4 || !Read16(low) || !Read16(high)) {
        return false;
    }
    value = low | (static_cast<uint32_t>(high) << 16);
    return true;
}

bool BiffFieldReader::ReadDouble(double& value) {
    uint32_t low = 0;
    uint32_t high = 0;
    if (GetLeft() < 8 || !Read32(low) || !Read32(high)) {
        return false;
    }
    // The bits are taken over unchanged, low half first: low 0 and high 0x3FF00000 give 1.0.
    value = std::bit_cast<double>(low | (static_cast<uint64_t>(high) << 32));
    return true;
}

bool BiffFieldReader::Skip(size_t count) {
    if (GetLeft() < count) {
        return false;
    }
    m_position += count;
    return true;
}

void BiffContinuedReader::AddPart(std::string_view data, size_t streamOffset) {
    m_parts.push_back({data, streamOffset});
}

bool BiffContinuedReader::HasByte() {
    // A loop and not a single step, because a part may be empty. When it answers true, m_position
    // lies inside the current part, which Read8 and Skip rely on.
    while (m_part < m_parts.size() && m_position == m_parts[m_part].data.size()) {
        ++m_part;
        m_position = 0;
    }
    return m_part < m_parts.size();
}

bool BiffContinuedReader::Read8(uint8_t& value) {
    if (!HasByte()) {
        return false;
    }
    value = static_cast<uint8_t>(m_parts[m_part].data[m_position++]);
    return true;
}

bool BiffContinuedReader::Read16(uint16_t& value) {
    uint8_t low = 0;
    uint8_t high = 0;
    // Going byte by byte lets a value straddle two parts, its low byte ending one and its high
    // byte opening the next. Unlike in BiffFieldReader, a read that fails halfway has used up the
    // bytes it got.
    if (!Read8(low) || !Read8(high)) {
        return false;
    }
    value = static_cast<uint16_t>(low | (high << 8));
    return true;
}

bool BiffContinuedReader::Read32(uint32_t& value) {
    uint16_t low = 0;
    uint16_t high = 0;
    if (!Read16(low) || !Read16(high)) {
        return false;
    }
    value = low | (static_cast<uint32_t>(high) << 16);
    return true;
}

bool BiffContinuedReader::Skip(size_t count) {
    while (count > 0) {
        if (!HasByte()) {
            return false;
        }
        // HasByte has just ensured at least one byte here, so take is never zero and the loop
        // always advances.
        const size_t take = std::min(count, m_parts[m_part].data.size() - m_position);
        m_position += take;
        count -= take;
    }
    return true;
}

bool BiffContinuedReader::ReadCharacters(size_t count, bool highByte, std::u16string& text) {
    while (count > 0) {
        if (m_part >= m_parts.size()) {
            return false;
        }
        // The change of part is handled here and not by HasByte, which would pass the option byte
        // off as a character.
        if (m_position == m_parts[m_part].data.size()) {
            // A run of characters carries on in the next record after its own option byte.
            if (++m_part >= m_parts.size()) {
                return false;
            }
            m_position = 0;
            uint8_t option = 0;
            if (!Read8(option)) {
                return false;
            }
            // The width may change in the middle of a string. With five characters to read, three
            // single bytes may end one part, and the next may hold option 0x01 and four bytes for
            // the other two.
            highByte = (option & kHighByteOption) != 0;
            continue;
        }
        const std::string_view data = m_parts[m_part].data;
        const size_t unitBytes = highByte ? 2 : 1;
        // Rounds down, so an odd byte after whole units shows up as zero available on the next
        // pass. Characters appended before a failure stay in text.
        const size_t available = (data.size() - m_position) / unitBytes;
        if (available == 0) {
            // Half a UTF-16 unit at a record's end: the record is damaged.
            return false;
        }
        const size_t take = std::min(count, available);
        for (size_t i = 0; i < take; ++i) {
            text.push_back(highByte
                               ? static_cast<char16_t>(Get16(data, m_position + 2 * i))
                               : static_cast<char16_t>(static_cast<unsigned char>(data[m_position + i])));
        }
        m_position += take * unitBytes;
        count -= take;
    }
    return true;
}

bool BiffContinuedReader::AtEnd() const {
    // Looks ahead without moving the cursor, so that it can be const; empty parts at the tail
    // still count as the end. The position applies to the current part alone, later ones being
    // unread.
    for (size_t part = m_part; part < m_parts.size(); ++part) {
        if ((part == m_part ? m_position : 0) < m_parts[part].data.size()) {
            return false;
        }
    }
    return true;
}

size_t BiffContinuedReader::GetStreamOffset() const {
    if (m_parts.empty()) {
        return 0;
    }
    if (m_part >= m_parts.size()) {
        return m_parts.back().streamOffset + m_parts.back().data.size();
    }
    return m_parts[m_part].streamOffset + m_position;
}

bool ReadBiffString(BiffContinuedReader& reader, BiffCountWidth width, std::u16string& text) {
    text.clear();
    uint16_t count = 0;
    if (width == BiffCountWidth::Bits8) {
        uint8_t shortCount = 0;
        if (!reader.Read8(shortCount)) {
            return false;
        }
        count = shortCount;
    } else if (!reader.Read16(count)) {
        return false;
    }
    uint8_t option = 0;
    if (!reader.Read8(option)) {
        return false;
    }
    uint16_t runs = 0;
    uint32_t extension = 0;
    // The run count comes before the extension size, and both stand ahead of the characters
    // although what they measure follows them.
    if ((option & kRichTextOption) != 0 && !reader.Read16(runs)) {
        return false;
    }
    if ((option & kExtensionOption) != 0 && !reader.Read32(extension)) {
        return false;
    }
    // The order is that of the bytes. With a 16-bit count of 3, option 0x09 and 2 runs, six bytes
    // of characters are read and eight bytes of runs skipped. Runs and extension go through Skip
    // because they cross into a further part without an option byte.
    return reader.ReadCharacters(count, (option & kHighByteOption) != 0, text) &&
           reader.Skip(kRunBytes * runs) && reader.Skip(extension);
}

} // namespace platform
