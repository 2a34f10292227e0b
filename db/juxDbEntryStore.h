// The row entries of one record-file recordset that differ from the open's, kept in memory in a
// compact form: 24 bytes an entry (row offset, image number, tag and the flags), the rare lock length
// and custom id beside it only for the entries that have them. An entry goes in and comes out as the
// 328-byte buffer (juxDbRowEntry), the same to the byte. Layout of the buffer and what the entries
// mean: docs/formats/record-file-recordset.md.
#pragma once

#include "core/juxString.h"
#include "db/juxDbRowEntry.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class juxDbEntryStore {
  public:
    // Empties the store for a recordset of the table, whose entries all carry its name.
    void Reset(const juxString& table);
    int64_t GetCount() const { return static_cast<int64_t>(m_entries.size()); }
    // Entry number n, as it was put; false for a number that was never given.
    bool Get(int64_t number, juxDbRowEntry& entry) const;
    // Entry number n where the store keeps it, without a copy: valid until the next Reset, Get, Peek,
    // Append or Put; null for a number that was never given.
    const juxDbRowEntry* Peek(int64_t number) const;
    // Number gets the new entry's number.
    void Append(const juxDbRowEntry& entry, int64_t& number);
    // The entry of a row added with its first image, as InitAdded, MarkChanged(-1) and
    // SetImageOffset(image) make it, without its buffer being made and read; number as for Append.
    void AppendAdded(int64_t image, int64_t& number);
    // False for a number that was never given.
    bool Put(int64_t number, const juxDbRowEntry& entry);
    // What the update pass asks of entry n, read from its compact form without making its buffer.
    struct Pending {
        int64_t rowOffset = 0;
        int64_t image = -1;
        bool changed = false;
        bool isNew = false;
        bool deleted = false;
    };
    // False for a number that was never given and for an entry kept whole (Get serves those).
    bool PeekPending(int64_t number, Pending& pending) const;
    // What reaching the data file at rowOffset leaves in entry n, as the buffer's setters would: not
    // changed, not new, deletion written, tag -1. False as for PeekPending.
    bool MarkWritten(int64_t number, int64_t rowOffset);
    // The table name every entry held in compact form carries.
    juxString GetTableName() const { return m_template.GetTableName(); }
    // The mark of the last change (Reset, Append, Put), drawn from the count of the files' change
    // marks (juxRowFile::GetChangeMark), so the two compare.
    uint64_t GetChangeMark() const { return m_changeMark; }

  private:
    struct Compact {
        int64_t rowOffset = 0;
        // Image number + 1; 0 for none.
        uint32_t image = 0;
        int32_t tag = -1;
        // Two bits a flag: 0 zero, 1 "N", 2 "Y".
        uint32_t flags = 0;
        // Index + 1 into m_extras (the lock length and custom id slots), or of m_raw's entry when
        // raw is set; 0 for none.
        uint32_t extra : 31;
        uint32_t raw : 1;
    };
    static constexpr size_t ExtraBytes = juxDbFormat::EntryLockedLengthBytes + juxDbFormat::EntryCustomIdBytes;

    bool Encode(const juxDbRowEntry& entry, Compact& compact);
    void Store(Compact& compact, const juxDbRowEntry& entry);

    std::vector<Compact> m_entries;
    std::vector<std::array<uint8_t, ExtraBytes>> m_extras;
    // Entries the compact form does not hold to the byte (a field the engine never writes so).
    std::vector<juxDbRowEntry> m_raw;
    // The entry of a loaded row at offset 0 of this table, and its flags in compact form.
    juxDbRowEntry m_template;
    uint32_t m_templateFlags = 0;
    // The entry of an added row before its image number is set (AppendAdded), and its flags.
    juxDbRowEntry m_added;
    uint32_t m_addedFlags = 0;
    uint64_t m_changeMark = 0;
    // The entry put or got last, whole: the operations on one row (a set of each of its values) ask
    // for the same entry again and again.
    mutable int64_t m_lastNumber = -1;
    mutable juxDbRowEntry m_last{juxDbRowEntry::Unset{}};
};
