// The record-file row record header buffer and its fields.
#include "db/juxDbRecordHeader.h"

using namespace juxDbFormat;

void juxDbRecordHeader::Init() {
    m_bytes.fill(0);
    PutText(m_bytes.data(), RowStartMarkerOffset, RowStartMarkerBytes, RowStartMarker);
    PutText(m_bytes.data(), RowEndMarkerOffset, RowEndMarkerBytes, RowEndMarker);
    SetNextRow(NoOffset);
    PutText(m_bytes.data(), RowUnusedFlagOffset, RowFlagBytes, u"N");
    SetDeleted(false);
}

bool juxDbRecordHeader::HasStartMarker() const {
    return HasText(m_bytes.data(), RowStartMarkerOffset, RowStartMarkerBytes, RowStartMarker);
}

juxString juxDbRecordHeader::GetTableName() const {
    return GetText(m_bytes.data(), RowTableNameOffset, NameBytes);
}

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
    return GetText(m_bytes.data(), RowDeleteFlagOffset, RowFlagBytes).EqualsNoCase(u"Y");
}

void juxDbRecordHeader::SetDeleted(bool deleted) {
    PutText(m_bytes.data(), RowDeleteFlagOffset, RowFlagBytes, deleted ? u"Y" : u"N");
}
