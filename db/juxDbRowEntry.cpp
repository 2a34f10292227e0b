// The record-file recordset row entry buffer and its fields.
#include "db/juxDbRowEntry.h"

#include <algorithm>

using namespace juxDbFormat;

namespace {

size_t FlagOffset(juxDbRowEntry::Flag flag) {
    switch (flag) {
    case juxDbRowEntry::Flag::InFilter:
        return EntryInFilterOffset;
    case juxDbRowEntry::Flag::Selected:
        return EntrySelectedOffset;
    case juxDbRowEntry::Flag::New:
        return EntryNewOffset;
    case juxDbRowEntry::Flag::Lock:
        return EntryLockOffset;
    case juxDbRowEntry::Flag::Changed:
        return EntryChangedOffset;
    case juxDbRowEntry::Flag::Deleted:
        return EntryDeletedOffset;
    case juxDbRowEntry::Flag::DeletionWritten:
        return EntryDeletionWrittenOffset;
    case juxDbRowEntry::Flag::CustomChanged:
        return EntryCustomChangedOffset;
    case juxDbRowEntry::Flag::CustomChanged2:
        return EntryCustomChanged2Offset;
    case juxDbRowEntry::Flag::CustomDeleted:
        return EntryCustomDeletedOffset;
    }
    return EntryInFilterOffset;
}

} // namespace

void juxDbRowEntry::InitLoaded(const juxString& table, int64_t rowOffset) {
    // All but the table name and the row offset is the same in every such entry: made once, copied.
    static const std::array<uint8_t, RowEntrySize> loaded = [] {
        juxDbRowEntry entry;
        entry.SetImageOffset(NoOffset);
        entry.SetTag(-1);
        entry.SetFlag(Flag::InFilter, true);
        entry.SetFlag(Flag::Selected, false);
        entry.SetFlag(Flag::New, false);
        entry.SetFlag(Flag::Lock, false);
        entry.SetFlag(Flag::Changed, false);
        entry.SetFlag(Flag::Deleted, false);
        entry.SetFlag(Flag::DeletionWritten, true);
        return entry.m_bytes;
    }();
    m_bytes = loaded;
    PutText(m_bytes.data(), EntryTableNameOffset, NameBytes, table.View().substr(0, MaxNameLength));
    SetRowOffset(rowOffset);
}

void juxDbRowEntry::InitAdded(const juxString& table, int tag) {
    InitLoaded(table, NoOffset);
    SetTag(tag);
    SetFlag(Flag::New, true);
}

juxString juxDbRowEntry::GetTableName() const {
    return GetText(m_bytes.data(), EntryTableNameOffset, NameBytes);
}

int64_t juxDbRowEntry::GetRowOffset() const {
    int64_t offset = NoOffset;
    return GetNumber(m_bytes.data(), EntryRowOffsetOffset, EntryRowOffsetBytes, offset) ? offset : NoOffset;
}

void juxDbRowEntry::SetRowOffset(int64_t offset) {
    PutNumber(m_bytes.data(), EntryRowOffsetOffset, EntryRowOffsetBytes, offset);
}

int64_t juxDbRowEntry::GetImageOffset() const {
    int64_t offset = NoOffset;
    return GetNumber(m_bytes.data(), EntryImageOffsetOffset, EntryImageOffsetBytes, offset) ? offset
                                                                                            : NoOffset;
}

void juxDbRowEntry::SetImageOffset(int64_t offset) {
    PutNumber(m_bytes.data(), EntryImageOffsetOffset, EntryImageOffsetBytes, offset);
}

void juxDbRowEntry::SetTag(int tag) {
    PutNumber(m_bytes.data(), EntryTagOffset, EntryTagBytes, tag);
}

bool juxDbRowEntry::IsMarkedChanged(int tag) const {
    // The tag's slot made aside and compared; every set of a value asks, nearly always with the same
    // tag, so the last slot made is kept.
    thread_local int slotTag = 0;
    thread_local std::array<uint8_t, EntryTagBytes> slot = [] {
        std::array<uint8_t, EntryTagBytes> made;
        PutNumber(made.data(), 0, EntryTagBytes, 0);
        return made;
    }();
    if (tag != slotTag) {
        PutNumber(slot.data(), 0, EntryTagBytes, tag);
        slotTag = tag;
    }
    const uint8_t* changed = m_bytes.data() + EntryChangedOffset;
    return std::equal(slot.begin(), slot.end(), m_bytes.data() + EntryTagOffset) && changed[0] == u'Y' &&
           changed[1] == 0;
}

bool juxDbRowEntry::MarkChanged(int tag) {
    // An entry already marked so keeps its bytes.
    if (IsMarkedChanged(tag)) {
        return false;
    }
    SetTag(tag);
    SetFlag(Flag::Changed, true);
    return true;
}

void juxDbRowEntry::SetLockedLength(int64_t length) {
    PutNumber(m_bytes.data(), EntryLockedLengthOffset, EntryLockedLengthBytes, length);
}

void juxDbRowEntry::ClearLockedLength() {
    PutText(m_bytes.data(), EntryLockedLengthOffset, EntryLockedLengthBytes, u"");
}

namespace {

// A flag's slot holds one character: the text is that character, or empty when it is zero.
char16_t FlagChar(const uint8_t* bytes) {
    return static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
}

} // namespace

bool juxDbRowEntry::IsSet(Flag flag) const {
    static_assert(EntryFlagBytes == 2);
    const char16_t ch = FlagChar(m_bytes.data() + FlagOffset(flag));
    return ch == u'Y' || ch == u'y';
}

bool juxDbRowEntry::IsCleared(Flag flag) const {
    const char16_t ch = FlagChar(m_bytes.data() + FlagOffset(flag));
    return ch == u'N' || ch == u'n';
}

void juxDbRowEntry::SetFlag(Flag flag, bool set) {
    // The one character of the slot, low byte first: what PutText writes for "Y" or "N".
    uint8_t* slot = m_bytes.data() + FlagOffset(flag);
    slot[0] = static_cast<uint8_t>(set ? u'Y' : u'N');
    slot[1] = 0;
}

juxString juxDbRowEntry::GetCustomId() const {
    return GetText(m_bytes.data(), EntryCustomIdOffset, EntryCustomIdBytes).Left(MaxCustomIdLength);
}

void juxDbRowEntry::SetCustomId(const juxString& text) {
    PutText(m_bytes.data(), EntryCustomIdOffset, EntryCustomIdBytes,
            text.View().substr(0, static_cast<size_t>(MaxCustomIdLength)));
}
