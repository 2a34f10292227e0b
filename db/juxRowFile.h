// A recordset's row file (and a sort's work file): a file of this process in the private temporary
// folder, read and written at any offset as juxFile is, with a bounded cache of its pages in front.
//
// Reads are served from the cache, a page read from the file at its first use. Writes go to the file
// at once, so between two operations the file holds what the recordset holds, except during a pass
// that defers them (DeferWrites ... FinishWrites): its writes stay in the cached pages and go to the
// file a page or a run of pages at a time, when a page leaves the cache or when the pass finishes.
// The cache holds at most CachePages pages, the least recently used leaving first, so a recordset of
// any size stays within that memory and its rows live on disk.
#pragma once

#include "core/juxFile.h"
#include "core/juxString.h"

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

class juxRowFile {
  public:
    static constexpr uint32_t PageSize = 32 * 1024;
    static constexpr size_t CachePages = 512;

    // cachePages: the most pages held at once (at least 1).
    explicit juxRowFile(size_t cachePages = CachePages) : m_cachePages(cachePages > 0 ? cachePages : 1) {}
    juxRowFile(const juxRowFile&) = delete;
    juxRowFile& operator=(const juxRowFile&) = delete;

    // As juxFile's; the cache starts empty.
    bool Create(const juxString& path, bool failIfExists);
    bool Open(const juxString& path, bool createIfMissing);
    // Deferred writes that were not finished are dropped with the cache.
    bool Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    // The length the file has with every write, deferred or not.
    int64_t GetSize() const { return m_size; }
    bool Seek(int64_t offset);
    // As juxFile: the buffer is zero-filled first; false when the file ends before byteCount bytes.
    bool Read(void* buffer, uint32_t byteCount);
    bool Write(const void* buffer, uint32_t byteCount);

    // Keeps the writes that follow in the cache until FinishWrites.
    void DeferWrites() { m_deferred = true; }
    // Writes every page a deferred write changed and ends the deferral; false when a write failed
    // (the pages stay in the cache, unwritten, and keep serving reads).
    bool FinishWrites();

    // Defers a file's writes for the length of a scope (a pass over many rows); a null file is left
    // alone. A page that could not be written at the end stays in the cache and keeps serving.
    class DeferredPass {
      public:
        explicit DeferredPass(juxRowFile* file) : m_file(file) {
            if (m_file != nullptr) {
                m_file->DeferWrites();
            }
        }
        DeferredPass(const DeferredPass&) = delete;
        DeferredPass& operator=(const DeferredPass&) = delete;
        ~DeferredPass() {
            if (m_file != nullptr) {
                m_file->FinishWrites();
            }
        }

      private:
        juxRowFile* m_file;
    };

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
    // Forgets the clean cached pages that bytes [offset, offset + count) touch.
    void ForgetPages(int64_t offset, uint32_t count);
    void Clear();

    size_t m_cachePages;
    juxFile m_file;
    std::unordered_map<int64_t, Page> m_pages;
    // Page indexes, most recently used first.
    std::list<int64_t> m_use;
    int64_t m_position = 0;
    int64_t m_size = 0;
    // How far the file on disk reaches; the rest of m_size is still in dirty pages.
    int64_t m_diskSize = 0;
    bool m_deferred = false;
};
