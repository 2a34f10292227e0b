// A recordset's row file: a file of this process in the private temporary
// folder, read and written at any offset as juxFile is, through a bounded cache of its pages.
//
// Reads and writes work on the cached pages, a page read from the file at its first use. A changed
// page goes to the file when it leaves the cache (the least recently used leaves first once
// CachePages are held) or at Flush, so the file on disk is a spill area that is complete only after a
// Flush: a recordset of any size stays within the cache's memory and its rows live on disk.
//
// Written through (Writes::Through), the same cache serves a file whose every write must be on the
// file when Write answers, in the order made: the record-file database's data file, which only its
// owner writes (it is opened exclusively). Such a file reads pages from the first Hold on (one
// operation's pass over many rows); until then every call goes straight to the file, as juxFile's
// do. The pages stay after the Hold for the reads that follow, and each new Hold starts from the file
// again (its pages dropped, its length read), so every pass sees the file as it is. Write goes to the
// file first and only then into the held pages; a failed write (perhaps cut) drops them and the length
// is read from the file again; Flush is the file's own flush to the disk.
//
// A written-through file can also hold its writes for a while (BeginHeldWrites): from then on no write,
// cut or flush reaches the file; reads, lengths and Holds answer as if they had, from the held bytes
// laid over the file's. The held bytes then go to the file in one go (WriteHeldToFile), or are dropped
// (DropHeldWrites), and the file is written through again. The held ranges and the file's bytes under
// them stay readable meanwhile, for whoever keeps a copy of what the held writes will overwrite.
#pragma once

#include "core/juxFile.h"
#include "core/juxString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <utility>
#include <unordered_map>
#include <vector>

class juxRowFile {
  public:
    static constexpr uint32_t PageSize = 16 * 1024;
    static constexpr size_t CachePages = 1024;

    enum class Writes { Cached, Through };

    // The first one to start (they nest) drops a written-through file's pages and reads its length
    // from the file; the pages read from then on stay after the last one ends.
    class Hold {
      public:
        explicit Hold(juxRowFile& file);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        juxRowFile& m_file;
    };

    // cachePages: the most pages held at once (at least 1).
    explicit juxRowFile(size_t cachePages = CachePages, Writes writes = Writes::Cached)
        : m_cachePages(cachePages > 0 ? cachePages : 1), m_writes(writes) {}
    juxRowFile(const juxRowFile&) = delete;
    juxRowFile& operator=(const juxRowFile&) = delete;

    // As juxFile's; the cache starts empty.
    bool Create(const juxString& path, bool failIfExists);
    bool Open(const juxString& path, bool createIfMissing);
    bool OpenExclusive(const juxString& path, bool createIfMissing);
    // Changed pages that were not flushed are dropped with the cache.
    bool Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    // The mark of the last write, length change, open or close of this file, drawn from one count of
    // the whole process: every change of any file gives a greater mark than all before it, so what
    // was read from files stands while the greatest of their marks stays the same.
    uint64_t GetChangeMark() const { return m_changeMark; }
    // A new mark from the same count, for what else is marked alongside the files.
    static uint64_t NextChangeMark();
    // The length the file has with every write, flushed or not.
    int64_t GetSize() const { return Direct() ? m_file.GetSize() : m_size; }
    bool Seek(int64_t offset);
    // Moves to the end: position gets the length.
    bool SeekToEnd(int64_t& position);
    // As juxFile: the buffer is zero-filled first; false when the file ends before byteCount bytes.
    // False also when a changed page that had to leave the cache could not be written.
    bool Read(void* buffer, uint32_t byteCount);
    bool Write(const void* buffer, uint32_t byteCount);
    // Writes every changed page to the file; false when a write failed (those pages stay in the
    // cache, unwritten, and keep serving). Written through: the file's flush to the disk.
    bool Flush();
    // Written through only: the file's length set, the cache dropped.
    bool SetLength(int64_t length);
    // Cached only: the file empty again, its pages dropped unwritten (nothing they hold is wanted
    // any more). False when the file on disk could not be cut; it still reads and grows as empty.
    bool Empty();

    // ---- Held writes (written through only) -----------------------------------------------------
    // Starts holding: false when the file is not open or not written through, or holds already.
    bool BeginHeldWrites();
    bool IsHoldingWrites() const { return m_held; }
    // The held bytes by their offset in the file: ranges that neither overlap nor touch.
    using HeldRanges = std::map<int64_t, std::vector<uint8_t>>;
    const HeldRanges& GetHeldRanges() const { return m_heldRanges; }
    // The file's length on disk when holding began, and the shortest length a held cut asked for
    // since (the bytes from there to the first are gone once the held writes reach the file).
    int64_t GetHeldBaseLength() const { return m_heldBase; }
    int64_t GetHeldCutLength() const { return m_heldCut; }
    // The file's bytes on disk, under any held ones: false when the file does not hold them all.
    bool ReadFromDisk(int64_t offset, void* buffer, uint32_t byteCount);
    // The held cut, every held range in offset order and the length, on the file; then written
    // through again. Nothing is flushed. False when a write or cut failed: the file then holds part
    // of them, and the holding has ended all the same.
    bool WriteHeldToFile();
    // Forgets the held bytes; the file reads as it is on disk and is written through again.
    void DropHeldWrites();
    // A step that must be done before the next write or cut reaches the file (written through, not
    // holding): run once, then forgotten; when it fails, so does that write. Close forgets it.
    void SetBeforeWrite(std::function<bool()> step) { m_beforeWrite = std::move(step); }
    // Runs that step now, if there is one: true when there is none or it succeeded.
    bool RunBeforeWrite();

  private:
    struct Page {
        std::vector<uint8_t> bytes;
        bool dirty = false;
        std::list<int64_t>::iterator use;
    };

    // The cached page of that index, read from the file when it is not cached; null when a page had
    // to leave the cache and could not be written.
    Page* GetPage(int64_t index);
    // The page's bytes that lie within the file's length.
    bool WritePage(int64_t index, const Page& page);
    void Clear();
    // The pages leave the cache, unwritten; their buffers are kept for the next ones.
    void DropPages();
    bool WriteThrough(const uint8_t* in, uint32_t byteCount);
    // After an open: the cache empty, the lengths those of the file.
    bool Opened(bool opened);

    size_t m_cachePages;
    Writes m_writes;
    void MarkChange();
    // Written through and never held since the open: every call goes to the file.
    bool Direct() const { return m_writes == Writes::Through && m_holds == 0 && !m_paged && !m_held; }
    // A held write: its bytes kept over the file's, merged with the held ranges they meet.
    void WriteHeld(const uint8_t* in, uint32_t byteCount);
    // Lays the held bytes over a page read from the file.
    void OverlayHeld(int64_t index, Page& page) const;
    std::function<bool()> m_beforeWrite;
    bool m_held = false;
    HeldRanges m_heldRanges;
    int64_t m_heldBase = 0;
    int64_t m_heldCut = 0;
    size_t m_holds = 0;
    bool m_paged = false;
    uint64_t m_changeMark = 0;
    juxFile m_file;
    std::unordered_map<int64_t, Page> m_pages;
    // Page indexes, most recently used first.
    std::list<int64_t> m_use;
    // Buffers of dropped pages, used again before any new one is made.
    std::vector<std::vector<uint8_t>> m_spare;
    int64_t m_position = 0;
    int64_t m_size = 0;
    // How far the file on disk reaches; the rest of m_size is still in changed pages.
    int64_t m_diskSize = 0;
};
