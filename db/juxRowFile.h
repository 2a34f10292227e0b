// A recordset's row file (and a sort's work file): a file of this process in the private temporary
// folder, read and written at any offset as juxFile is, through a bounded cache of its pages.
//
// Reads and writes work on the cached pages, a page read from the file at its first use. A changed
// page goes to the file when it leaves the cache (the least recently used leaves first once
// CachePages are held) or at Flush, so the file on disk is a spill area that is complete only after a
// Flush: a recordset of any size stays within the cache's memory and its rows live on disk.
#pragma once

#include "core/juxFile.h"
#include "core/juxString.h"

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

class juxRowFile {
  public:
    static constexpr uint32_t PageSize = 16 * 1024;
    static constexpr size_t CachePages = 1024;

    // cachePages: the most pages held at once (at least 1).
    explicit juxRowFile(size_t cachePages = CachePages) : m_cachePages(cachePages > 0 ? cachePages : 1) {}
    juxRowFile(const juxRowFile&) = delete;
    juxRowFile& operator=(const juxRowFile&) = delete;

    // As juxFile's; the cache starts empty.
    bool Create(const juxString& path, bool failIfExists);
    bool Open(const juxString& path, bool createIfMissing);
    // Changed pages that were not flushed are dropped with the cache.
    bool Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    // The length the file has with every write, flushed or not.
    int64_t GetSize() const { return m_size; }
    bool Seek(int64_t offset);
    // As juxFile: the buffer is zero-filled first; false when the file ends before byteCount bytes.
    // False also when a changed page that had to leave the cache could not be written.
    bool Read(void* buffer, uint32_t byteCount);
    bool Write(const void* buffer, uint32_t byteCount);
    // Writes every changed page to the file; false when a write failed (those pages stay in the
    // cache, unwritten, and keep serving).
    bool Flush();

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

    size_t m_cachePages;
    juxFile m_file;
    std::unordered_map<int64_t, Page> m_pages;
    // Page indexes, most recently used first.
    std::list<int64_t> m_use;
    int64_t m_position = 0;
    int64_t m_size = 0;
    // How far the file on disk reaches; the rest of m_size is still in changed pages.
    int64_t m_diskSize = 0;
};
