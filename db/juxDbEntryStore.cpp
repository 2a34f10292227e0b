// The compact in-memory row entries of a record-file recordset.
#include "db/juxDbEntryStore.h"

#include "db/juxRowFile.h"

#include <algorithm>
#include <cstdint>

using namespace juxDbFormat;

namespace {

// Moves row entries between the full buffer and a packed form, rebuilding the buffer from a
// template that Reset makes for the table. Append and Put pack through Store and Encode, and an
// entry Encode turns down is held whole in m_raw. Peek unpacks into m_last, which stands for entry
// m_lastNumber, so code that changes an entry must refresh or drop that pair and take a new change
// mark. PeekPending and MarkWritten work on the packed form alone and refuse entries held whole.
// Reset has to come first, since both templates and their flags come from it.
constexpr size_t FlagOffsets[] = {EntryInFilterOffset,       EntrySelectedOffset,       EntryNewOffset,
                                  EntryLockOffset,           EntryChangedOffset,        EntryDeletedOffset,
                                  EntryDeletionWrittenOffset, EntryCustomChangedOffset, EntryCustomChanged2Offset,
                                  EntryCustomDeletedOffset};

// The flags' slots in compact form; false when a slot holds anything but zero, "N" or "Y".
bool FlagsOf(const uint8_t* bytes, uint32_t& flags) {
    flags = 0;
    for (size_t i = 0; i < std::size(FlagOffsets); ++i) {
        const uint8_t* slot = bytes + FlagOffsets[i];
        uint32_t code = 0;
        // A flag is one character; a nonzero high byte makes it a character the two-bit code has
        // no value for.
        if (slot[1] != 0) {
            return false;
        }
        switch (slot[0]) {
        case 0:
            code = 0;
            break;
        case 'N':
            code = 1;
            break;
        case 'Y':
            code = 2;
            break;
        default:
            return false;
        }
        // Slot i takes bits 2i and 2i + 1: a "Y" at index 4 adds 2 << 8 = 512. The ten flags fill
        // 20 of the 32 bits.
        flags |= code << (2 * i);
    }
    return true;
}

// differing is the XOR of two packed flag words; a zero pair in it means the slot already holds
// the right character and is left alone.
void PutFlags(uint32_t flags, uint32_t differing, uint8_t* bytes) {
    for (size_t i = 0; i < std::size(FlagOffsets); ++i) {
        if (((differing >> (2 * i)) & 3) == 0) {
            continue;
        }
        uint8_t* slot = bytes + FlagOffsets[i];
        const uint32_t code = (flags >> (2 * i)) & 3;
        slot[0] = code == 2 ? 'Y' : code == 1 ? 'N' : 0;
        slot[1] = 0;
    }
}

bool AllZero(const uint8_t* bytes, size_t count) {
    return std::all_of(bytes, bytes + count, [](uint8_t byte) { return byte == 0; });
}

bool SameSlot(const uint8_t* a, const uint8_t* b, size_t offset, size_t count) {
    return std::equal(a + offset, a + offset + count, b + offset);
}

} // namespace

void juxDbEntryStore::Reset(const juxString& table) {
    m_entries.clear();
    m_extras.clear();
    m_raw.clear();
    // m_last keeps its old bytes here; -1 matches no number Peek accepts, so they cannot be handed
    // out for the new table.
    m_lastNumber = -1;
    m_template.InitLoaded(table, 0);
    FlagsOf(m_template.Bytes(), m_templateFlags);
    m_added.InitAdded(table, -1);
    m_added.MarkChanged(-1);
    FlagsOf(m_added.Bytes(), m_addedFlags);
    m_changeMark = juxRowFile::NextChangeMark();
}

// On false, compact.flags may already be partly written. Store then keeps the entry raw, and the
// flags of a raw entry are not read.
bool juxDbEntryStore::Encode(const juxDbRowEntry& entry, Compact& compact) {
    const uint8_t* bytes = entry.Bytes();
    const uint8_t* model = m_template.Bytes();
    int64_t rowOffset = 0;
    int64_t image = 0;
    int64_t tag = 0;
    // The name must match the template's in all its bytes, case included, because Peek takes the
    // name from there. The image stops below UINT32_MAX so that image + 1 still fits 32 bits.
    if (!SameSlot(bytes, model, EntryTableNameOffset, NameBytes) ||
        !GetNumber(bytes, EntryRowOffsetOffset, EntryRowOffsetBytes, rowOffset) ||
        !GetNumber(bytes, EntryImageOffsetOffset, EntryImageOffsetBytes, image) ||
        !GetNumber(bytes, EntryTagOffset, EntryTagBytes, tag) || image < NoOffset || image >= UINT32_MAX ||
        tag < INT32_MIN || tag > INT32_MAX || !FlagsOf(bytes, compact.flags)) {
        return false;
    }
    compact.rowOffset = rowOffset;
    compact.image = static_cast<uint32_t>(image + 1);
    compact.tag = static_cast<int32_t>(tag);
    return true;
}

// The old raw and extra are read before compact is overwritten, as they tell which side list
// already has room for this entry.
void juxDbEntryStore::Store(Compact& compact, const juxDbRowEntry& entry) {
    Compact fresh{};
    const uint8_t* bytes = entry.Bytes();
    if (!Encode(entry, fresh)) {
        // Kept whole; its room is used again by a later raw put of the same entry.
        if (compact.raw && compact.extra > 0) {
            m_raw[compact.extra - 1] = entry;
            fresh.extra = compact.extra;
        } else {
            m_raw.push_back(entry);
            fresh.extra = static_cast<uint32_t>(m_raw.size());
        }
        fresh.raw = 1;
        compact = fresh;
        return;
    }
    if (AllZero(bytes + EntryLockedLengthOffset, EntryLockedLengthBytes) &&
        AllZero(bytes + EntryCustomIdOffset, EntryCustomIdBytes)) {
        fresh.extra = 0;
    } else {
        // A raw entry's extra counts into m_raw, not m_extras, so an entry coming back from raw
        // form needs a new element here.
        if (!compact.raw && compact.extra > 0) {
            fresh.extra = compact.extra;
        } else {
            m_extras.emplace_back();
            fresh.extra = static_cast<uint32_t>(m_extras.size());
        }
        auto& extra = m_extras[fresh.extra - 1];
        std::copy_n(bytes + EntryLockedLengthOffset, EntryLockedLengthBytes, extra.begin());
        std::copy_n(bytes + EntryCustomIdOffset, EntryCustomIdBytes, extra.begin() + EntryLockedLengthBytes);
    }
    fresh.raw = 0;
    compact = fresh;
}

bool juxDbEntryStore::Get(int64_t number, juxDbRowEntry& entry) const {
    const juxDbRowEntry* kept = Peek(number);
    if (kept == nullptr) {
        return false;
    }
    entry = *kept;
    return true;
}

// Although const, this rewrites m_last and m_lastNumber, so two threads must not call it on one
// store at once.
const juxDbRowEntry* juxDbEntryStore::Peek(int64_t number) const {
    if (number < 0 || number >= GetCount()) {
        return nullptr;
    }
    if (number == m_lastNumber) {
        return &m_last;
    }
    const Compact& compact = m_entries[static_cast<size_t>(number)];
    m_lastNumber = number;
    if (compact.raw) {
        m_last = m_raw[compact.extra - 1];
        return &m_last;
    }
    m_last = m_template;
    uint8_t* bytes = m_last.Bytes();
    PutNumber(bytes, EntryRowOffsetOffset, EntryRowOffsetBytes, compact.rowOffset);
    // Image 0 and tag -1 leave the template's own slots in place. Other images are held one
    // higher: 8 here means image number 7.
    if (compact.image != 0) {
        m_last.SetImageOffset(static_cast<int64_t>(compact.image) - 1);
    }
    if (compact.tag != -1) {
        m_last.SetTag(compact.tag);
    }
    PutFlags(compact.flags, compact.flags ^ m_templateFlags, bytes);
    if (compact.extra > 0) {
        const auto& extra = m_extras[compact.extra - 1];
        std::copy_n(extra.begin(), EntryLockedLengthBytes, bytes + EntryLockedLengthOffset);
        std::copy_n(extra.begin() + EntryLockedLengthBytes, EntryCustomIdBytes, bytes + EntryCustomIdOffset);
    }
    return &m_last;
}

void juxDbEntryStore::Append(const juxDbRowEntry& entry, int64_t& number) {
    // raw and extra start at 0, so Store finds no earlier room to use again.
    m_entries.push_back(Compact{0, 0, -1, 0, 0, 0});
    Store(m_entries.back(), entry);
    number = GetCount() - 1;
    m_lastNumber = number;
    m_last = entry;
    m_changeMark = juxRowFile::NextChangeMark();
}

// The image must lie between -1 and UINT32_MAX - 1, as it is held in 32 bits as image + 1.
void juxDbEntryStore::AppendAdded(int64_t image, int64_t& number) {
    m_entries.push_back(Compact{NoOffset, static_cast<uint32_t>(image + 1), -1, m_addedFlags, 0, 0});
    number = GetCount() - 1;
    m_lastNumber = number;
    m_last = m_added;
    m_last.SetImageOffset(image);
    m_changeMark = juxRowFile::NextChangeMark();
}

bool juxDbEntryStore::Put(int64_t number, const juxDbRowEntry& entry) {
    if (number < 0 || number >= GetCount()) {
        return false;
    }
    Store(m_entries[static_cast<size_t>(number)], entry);
    m_lastNumber = number;
    m_last = entry;
    m_changeMark = juxRowFile::NextChangeMark();
    return true;
}

namespace {

// A flag's two bits in the compact form, by its place in FlagOffsets.
constexpr uint32_t FlagCode(size_t index, uint32_t flags) {
    return (flags >> (2 * index)) & 3;
}
// The pair is cleared first: OR-ing N (1) onto Y (2) would give 3, which stands for no flag value.
// WithFlag(4, 1, 0x200) gives 0x100.
constexpr uint32_t WithFlag(size_t index, uint32_t code, uint32_t flags) {
    return (flags & ~(3u << (2 * index))) | code << (2 * index);
}
// Places in FlagOffsets: if that table is reordered, these must follow, or PeekPending and
// MarkWritten would touch other flags.
constexpr size_t NewIndex = 2;
constexpr size_t ChangedIndex = 4;
constexpr size_t DeletedIndex = 5;
constexpr size_t DeletionWrittenIndex = 6;
constexpr uint32_t CodeN = 1;
constexpr uint32_t CodeY = 2;

} // namespace

bool juxDbEntryStore::PeekPending(int64_t number, Pending& pending) const {
    if (number < 0 || number >= GetCount()) {
        return false;
    }
    const Compact& compact = m_entries[static_cast<size_t>(number)];
    if (compact.raw) {
        return false;
    }
    // Only an upper-case "Y" is held compact: "set" is code Y.
    pending.rowOffset = compact.rowOffset;
    // Undoes the + 1, so a held 0 comes back as -1, no image.
    pending.image = static_cast<int64_t>(compact.image) - 1;
    pending.changed = FlagCode(ChangedIndex, compact.flags) == CodeY;
    pending.isNew = FlagCode(NewIndex, compact.flags) == CodeY;
    pending.deleted = FlagCode(DeletedIndex, compact.flags) == CodeY;
    return true;
}

bool juxDbEntryStore::MarkWritten(int64_t number, int64_t rowOffset) {
    // The range test has to stand before the raw test, which indexes m_entries with the number.
    if (number < 0 || number >= GetCount() || m_entries[static_cast<size_t>(number)].raw) {
        return false;
    }
    Compact& compact = m_entries[static_cast<size_t>(number)];
    compact.rowOffset = rowOffset;
    compact.tag = -1;
    compact.flags = WithFlag(ChangedIndex, CodeN, compact.flags);
    compact.flags = WithFlag(NewIndex, CodeN, compact.flags);
    compact.flags = WithFlag(DeletionWrittenIndex, CodeY, compact.flags);
    // m_last still shows the old offset, tag and flags; dropping its number makes the next Peek
    // rebuild it from the compact form.
    if (m_lastNumber == number) {
        m_lastNumber = -1;
    }
    m_changeMark = juxRowFile::NextChangeMark();
    return true;
}
