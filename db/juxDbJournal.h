// The rollback journal of the record-file database ("<base>.jrn" beside the data file): the bytes a
// unit of work is about to overwrite in the data file, and the data file's length before it, so that
// a unit cut short (a kill, a failed write, a lost power) can be taken back to the byte. Format:
// docs/formats/record-file-journal.md.
//
// This class only encodes, writes, reads and checks a journal, and puts its bytes back into a data
// file. When a journal is made, emptied and removed (the order of the flushes) is the engine's
// (juxDb's transaction calls); the data file's lock keeps every other opener away from both files.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <vector>

class juxFile;
class juxRowFile;

class juxDbJournal {
  public:
    // "JUXDBJRN", then the version and the counts: docs/formats/record-file-journal.md.
    static constexpr uint8_t Magic[8] = {'J', 'U', 'X', 'D', 'B', 'J', 'R', 'N'};
    static constexpr uint32_t Version = 1;
    static constexpr uint32_t HeaderSize = 40;
    static constexpr uint32_t RecordHeaderSize = 12;

    // Bytes of the data file as they were before the unit, at offset.
    struct Record {
        int64_t offset = 0;
        std::vector<uint8_t> bytes;
    };

    // The data file's length before the unit and the records, as one byte image.
    static std::vector<uint8_t> Encode(int64_t originalLength, const std::vector<Record>& records);

    // What lies at the journal's path.
    enum class Reading {
        // No file: nothing to take back.
        Missing,
        // A file that is not a whole journal (cut, torn, not ours): it was being written when the
        // unit stopped, before its flush, so the data file was never touched; it is only removed.
        Torn,
        // A whole journal, its records given.
        Whole,
        // A whole journal that cannot be used (an unknown version, records outside the data file's
        // old length, or the file cannot be read): problem says why; the data file must not be used.
        Unusable,
    };
    static Reading Read(const juxString& path, int64_t& originalLength, std::vector<Record>& records,
                        juxString& problem);
    // The decoding of Read over bytes in memory.
    static Reading Decode(const std::vector<uint8_t>& bytes, int64_t& originalLength,
                          std::vector<Record>& records, juxString& problem);

    // Writes the bytes from the start of the open journal file (a longer older journal's bytes may
    // stay behind them) and flushes it. False when a step failed (the file then holds an unknown part
    // of them).
    static bool Write(juxFile& file, const std::vector<uint8_t>& bytes);

    // Puts the records' bytes back into the data file (written through, not holding), cuts it to the
    // original length and flushes it. False when a write, the cut or the flush failed.
    static bool RollBack(juxRowFile& data, int64_t originalLength, const std::vector<Record>& records);

    // Makes the open journal file no journal: its header zeroed in place, so that it reads as Torn.
    // Nothing is flushed. False when the write failed.
    static bool Spoil(juxFile& file);

    // The 64-bit FNV-1a sum the header carries, over the header's first 32 bytes and the records.
    static uint64_t Checksum(const uint8_t* bytes, size_t count, uint64_t sum = 0xcbf29ce484222325ULL);
};
