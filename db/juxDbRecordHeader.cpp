// The record-file row record header buffer and its fields.
#include "db/juxDbRecordHeader.h"

using namespace juxDbFormat;

void juxDbRecordHeader::Init() {
    // Every fresh header has the same bytes: made once, then copied.
    static const std::array<uint8_t, RowHeaderSize> fresh = [] {
        // This runs on the first call only. The local header starts as zero bytes, so the slots
        // not written here, the table name and the data length among them, stay zero until the
        // caller fills them.
        juxDbRecordHeader header;
        PutText(header.m_bytes.data(), RowStartMarkerOffset, RowStartMarkerBytes, RowStartMarker);
        PutText(header.m_bytes.data(), RowEndMarkerOffset, RowEndMarkerBytes, RowEndMarker);
        header.SetNextRow(NoOffset);
        PutText(header.m_bytes.data(), RowUnusedFlagOffset, RowFlagBytes, u"N");
        header.SetDeleted(false);
        return header.m_bytes;
    }();
    // The whole buffer is replaced, so Init comes before the setters; a name or length set earlier
    // would be lost.
    m_bytes = fresh;
}

bool juxDbRecordHeader::HasStartMarker() const {
    return HasText(m_bytes.data(), RowStartMarkerOffset, RowStartMarkerBytes, RowStartMarker);
}

juxString juxDbRecordHeader::GetTableName() const {
    return GetText(m_bytes.data(), RowTableNameOffset, NameBytes);
}

// A name beyond MaxNameLength is stored cut, so GetTableName then gives back the shorter text.
void juxDbRecordHeader::SetTableName(const juxString& name) {
    PutText(m_bytes.data(), RowTableNameOffset, NameBytes, name.View().substr(0, MaxNameLength));
}

bool juxDbRecordHeader::GetNextRow(int64_t& offset) const {
    return GetNumber(m_bytes.data(), RowNextOffset, RowNextBytes, offset);
}

void juxDbRecordHeader::SetNextRow(int64_t offset) {
    PutNumber(m_bytes.data(), RowNextOffset, RowNextBytes, offset);
}

bool juxDbRecordHeader::GetDataLength(int64_t& length) const {
    return GetNumber(m_bytes.data(), RowDataLengthOffset, RowDataLengthBytes, length);
}

void juxDbRecordHeader::SetDataLength(int64_t length) {
    PutNumber(m_bytes.data(), RowDataLengthOffset, RowDataLengthBytes, length);
}

bool juxDbRecordHeader::IsDeleted() const {
    // The flag's slot holds one character: "Y" in either case is the text "Y" ignoring case.
    static_assert(RowFlagBytes == 2);
    // The character is put together low byte first: the bytes 0x59 and 0x00 give 0x0059, which is
    // Y. Zero bytes match neither letter, so a blank flag means not deleted.
    const char16_t flag =
        static_cast<char16_t>(m_bytes[RowDeleteFlagOffset] | (m_bytes[RowDeleteFlagOffset + 1] << 8));
    return flag == u'Y' || flag == u'y';
}

void juxDbRecordHeader::SetDeleted(bool deleted) {
    PutText(m_bytes.data(), RowDeleteFlagOffset, RowFlagBytes, deleted ? u"Y" : u"N");
}
