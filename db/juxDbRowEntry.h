// One 328-byte row entry of a record-file recordset, the form every operation reads and changes
// (juxDbEntryStore keeps it compact): where the row lives in the data file, its working image's number,
// the caller's tag of the last change, the row's flags (in filter, selected, new, locked, changed,
// deleted, deletion written) and the caller's own id and flags of the row. An entry never holds a value
// of the row; values are read from the data or write file. Layout:
// docs/formats/record-file-recordset.md. Only the buffer and its fields; what the flags mean to the
// recordset is the engine's (juxDb).
#pragma once

#include "core/juxString.h"
#include "db/juxDbFormat.h"

#include <array>
#include <cstdint>

class juxDbRowEntry {
  public:
    enum class Flag {
        InFilter,
        Selected,
        New,
        Lock,
        Changed,
        Deleted,
        DeletionWritten,
        CustomChanged,
        CustomChanged2,
        CustomDeleted
    };
    // The outcome of reading or keeping the entry of row n.
    enum class Io { Done, SeekFailed, ReadFailed, WriteFailed };

    // Zero bytes.
    juxDbRowEntry() : m_bytes{} {}
    // Bytes left unset, for an entry that is read or initialised whole before any use (it is made
    // on every set of a value: zeroing it there was a cost of its own).
    struct Unset {};
    explicit juxDbRowEntry(Unset) {}

    // The entry the open writes for a row of the table at rowOffset: no image, tag "-1", in filter,
    // not selected, not new, not locked, nothing pending, deletion written "Y"; the caller's fields
    // zero.
    void InitLoaded(const juxString& table, int64_t rowOffset);
    // The entry of a row added to the recordset: as InitLoaded with row offset "-1", new "Y" and the
    // caller's tag.
    void InitAdded(const juxString& table, int tag);

    uint8_t* Bytes() { return m_bytes.data(); }
    const uint8_t* Bytes() const { return m_bytes.data(); }

    juxString GetTableName() const;
    // -1 for "none" and for a field that is not a number.
    int64_t GetRowOffset() const;
    void SetRowOffset(int64_t offset);
    int64_t GetImageOffset() const;
    void SetImageOffset(int64_t offset);
    void SetTag(int tag);
    // SetTag and SetFlag(Flag::Changed, true) at once; true when that changed the entry's bytes.
    bool MarkChanged(int tag);
    // Whether MarkChanged(tag) would leave the bytes as they are.
    bool IsMarkedChanged(int tag) const;
    // The locked length is empty unless a lock sets it.
    void SetLockedLength(int64_t length);
    void ClearLockedLength();

    // "Y" in either letter case.
    bool IsSet(Flag flag) const;
    // "N" in either letter case (an empty flag is neither set nor cleared).
    bool IsCleared(Flag flag) const;
    void SetFlag(Flag flag, bool set);

    // At most MaxCustomIdLength characters; a longer text is cut.
    juxString GetCustomId() const;
    void SetCustomId(const juxString& text);

  private:
    std::array<uint8_t, juxDbFormat::RowEntrySize> m_bytes;
};
