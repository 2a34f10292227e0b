// The row file of a recordset with its page cache.
#include "db/juxRowFile.h"

#include <algorithm>
#include <cstring>

// The first mark handed out is 1, so the initial 0 of m_changeMark differs from every mark drawn
// here. The atomic increment gives files used on different threads distinct marks.
uint64_t juxRowFile::NextChangeMark() {
    static std::atomic<uint64_t> changes{0};
    return ++changes;
}

void juxRowFile::MarkChange() {
    m_changeMark = NextChangeMark();
}

// Puts back everything that describes the file's contents, including a hold of writes. m_holds
// stays as it is because Hold objects still alive will count it down. m_beforeWrite stays too, so
// a pending step survives a reopening through Opened, and Close has to forget it itself.
void juxRowFile::Clear() {
    m_pages.clear();
    m_use.clear();
    m_spare.clear();
    m_position = 0;
    m_size = 0;
    m_diskSize = 0;
    m_paged = false;
    m_held = false;
    m_heldRanges.clear();
    m_heldBase = 0;
    m_heldCut = 0;
}

// Serves a real open and also a fresh start on a file that is already open: a failed write, a cut
// and the end of held writes call it with true to forget all cached state and read the length
// again. It sets the position to 0, so those callers save and restore it. The mark moves even when
// the open failed, since what was read before no longer stands.
bool juxRowFile::Opened(bool opened) {
    Clear();
    MarkChange();
    if (opened) {
        m_size = m_diskSize = std::max<int64_t>(m_file.GetSize(), 0);
    }
    return opened;
}

bool juxRowFile::Create(const juxString& path, bool failIfExists) {
    Clear();
    return Opened(m_file.Create(path, failIfExists));
}

bool juxRowFile::Open(const juxString& path, bool createIfMissing) {
    Clear();
    return Opened(m_file.Open(path, createIfMissing));
}

bool juxRowFile::OpenExclusive(const juxString& path, bool createIfMissing) {
    Clear();
    return Opened(m_file.OpenExclusive(path, createIfMissing));
}

bool juxRowFile::Close() {
    m_beforeWrite = nullptr;
    Clear();
    MarkChange();
    return m_file.Close();
}

// Moves a position kept here and leaves the file alone; the paths that read or write m_file seek
// it themselves first. An offset beyond the end is accepted: a later read there fails, while a
// write grows the file.
bool juxRowFile::Seek(int64_t offset) {
    if (!IsOpen() || offset < 0) {
        return false;
    }
    m_position = offset;
    return true;
}

// Changed pages are lost here, so callers must not need them. The position and lengths stay as
// they are.
void juxRowFile::DropPages() {
    // Their bytes serve the pages read next.
    for (auto& [index, page] : m_pages) {
        m_spare.push_back(std::move(page.bytes));
    }
    m_pages.clear();
    m_use.clear();
}

juxRowFile::Hold::Hold(juxRowFile& file) : m_file(file) {
    // Held writes never reach the file, so the file has nothing new to read while they are held.
    if (m_file.m_holds++ == 0 && !m_file.m_held) {
        m_file.DropPages();
        m_file.m_size = m_file.m_diskSize =
            m_file.IsOpen() ? std::max<int64_t>(m_file.m_file.GetSize(), 0) : 0;
    }
}

juxRowFile::Hold::~Hold() {
    --m_file.m_holds;
    // Setting m_paged keeps Direct() false after the last Hold, which is how later reads go on
    // using the pages. A file closed during the Hold goes back to unpaged.
    m_file.m_paged = m_file.m_writes == Writes::Through && m_file.IsOpen();
}

bool juxRowFile::SeekToEnd(int64_t& position) {
    if (Direct()) {
        if (!m_file.SeekToEnd(position)) {
            return false;
        }
        m_position = position;
        return true;
    }
    position = m_size;
    return Seek(m_size);
}

// The answer points into the cache and is good until a later call evicts that page, so callers
// finish with it before asking for the next. A hit moves to the front of m_use; splice moves the
// list node itself, so the iterator stored in the page stays valid.
juxRowFile::Page* juxRowFile::GetPage(int64_t index) {
    const auto found = m_pages.find(index);
    if (found != m_pages.end()) {
        if (found->second.use != m_use.begin()) {
            m_use.splice(m_use.begin(), m_use, found->second.use);
        }
        return &found->second;
    }
    Page page;
    if (m_pages.size() >= m_cachePages) {
        const int64_t victim = m_use.back();
        Page& old = m_pages.at(victim);
        // A changed victim must reach the file before its buffer is reused. If that fails, the
        // victim stays cached and dirty, and the caller gets null.
        if (old.dirty && !WritePage(victim, old)) {
            return nullptr;
        }
        // The new page takes the old one's bytes: no allocation once the cache is full.
        page.bytes = std::move(old.bytes);
        m_pages.erase(victim);
        m_use.pop_back();
    } else if (!m_spare.empty()) {
        page.bytes = std::move(m_spare.back());
        m_spare.pop_back();
    }
    page.bytes.resize(PageSize);
    const int64_t start = index * PageSize;
    // A held cut hides the file's bytes beyond it, as the cut will remove them.
    const int64_t visible = m_held ? std::min(m_diskSize, m_heldCut) : m_diskSize;
    // With 20000 bytes visible, page 1 starts at 16384 and takes 3616 bytes from disk; page 2
    // starts past the end and the clamp gives 0. The rest must be filled with zeros because a
    // reused buffer still holds another page's bytes.
    const int64_t onDisk = std::clamp<int64_t>(visible - start, 0, PageSize);
    if (onDisk > 0 &&
        (!m_file.Seek(start) || !m_file.Read(page.bytes.data(), static_cast<uint32_t>(onDisk)))) {
        return nullptr;
    }
    // Beyond the file's bytes a page holds zeros.
    std::fill(page.bytes.begin() + onDisk, page.bytes.end(), uint8_t{0});
    if (m_held) {
        OverlayHeld(index, page);
    }
    m_use.push_front(index);
    page.use = m_use.begin();
    return &m_pages.emplace(index, std::move(page)).first->second;
}

// Writes no further than m_size, so the file does not grow to a whole page: at a size of 20000,
// page 1 puts 3616 bytes on disk. The caller clears the dirty flag.
bool juxRowFile::WritePage(int64_t index, const Page& page) {
    const int64_t start = index * PageSize;
    const int64_t length = std::min<int64_t>(PageSize, m_size - start);
    if (length <= 0) {
        return true;
    }
    if (!m_file.Seek(start) || !m_file.Write(page.bytes.data(), static_cast<uint32_t>(length))) {
        return false;
    }
    m_diskSize = std::max(m_diskSize, start + length);
    return true;
}

bool juxRowFile::Read(void* buffer, uint32_t byteCount) {
    if (buffer == nullptr && byteCount > 0) {
        return false;
    }
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t done = 0;
    // What could not be read is zeros, as if the buffer had been cleared first.
    const auto fail = [&] {
        std::memset(out + done, 0, byteCount - done);
        return false;
    };
    if (!IsOpen()) {
        return fail();
    }
    // Here the position moves on only after a full read, whereas the paged loop below advances it
    // by each piece copied, even if a later piece fails.
    if (Direct()) {
        if (!m_file.Seek(m_position)) {
            return fail();
        }
        if (!m_file.Read(buffer, byteCount)) {
            return false;
        }
        m_position += byteCount;
        return true;
    }
    while (done < byteCount) {
        if (m_position >= m_size) {
            return fail();
        }
        Page* page = GetPage(m_position / PageSize);
        if (page == nullptr) {
            return fail();
        }
        const auto inPage = static_cast<uint32_t>(m_position % PageSize);
        // Each step stops at the nearest of page end, file end and request end. Reading 100 bytes
        // at 16350 takes 34 from page 0, then 66 from page 1.
        const auto count = static_cast<uint32_t>(
            std::min<int64_t>({PageSize - inPage, m_size - m_position, int64_t{byteCount - done}}));
        std::memcpy(out + done, page->bytes.data() + inPage, count);
        done += count;
        m_position += count;
    }
    return true;
}

bool juxRowFile::RunBeforeWrite() {
    if (!m_beforeWrite) {
        return true;
    }
    // The step is taken out of the member before it runs, so a write to this same file made by the
    // step finds none pending and does not start it again.
    const auto step = std::move(m_beforeWrite);
    m_beforeWrite = nullptr;
    return step();
}

bool juxRowFile::WriteThrough(const uint8_t* in, uint32_t byteCount) {
    if (!RunBeforeWrite()) {
        return false;
    }
    if (!m_file.Seek(m_position) || !m_file.Write(in, byteCount)) {
        // What reached the file is not known: the file is read again from now on.
        const int64_t position = m_position;
        Opened(true);
        m_position = position;
        return false;
    }
    // Only the pages held already take the new bytes: a write never reads a page in.
    const int64_t end = m_position + byteCount;
    // Visits each page the write touches. A write of 100 bytes at 16350 patches the last 34 bytes
    // of page 0 and the first 66 of page 1, each only if cached; a page left stale here would
    // serve old bytes to later reads.
    for (int64_t index = m_position / PageSize; index * PageSize < end; ++index) {
        const auto found = m_pages.find(index);
        if (found == m_pages.end()) {
            continue;
        }
        const int64_t from = std::max(m_position, index * PageSize);
        const int64_t to = std::min(end, (index + 1) * PageSize);
        std::memcpy(found->second.bytes.data() + (from - index * PageSize), in + (from - m_position),
                    static_cast<size_t>(to - from));
    }
    m_position = end;
    m_size = m_diskSize = std::max(m_size, end);
    return true;
}

bool juxRowFile::Write(const void* buffer, uint32_t byteCount) {
    if (!IsOpen() || (buffer == nullptr && byteCount > 0)) {
        return false;
    }
    const auto* in = static_cast<const uint8_t*>(buffer);
    // Marked before the outcome is known, so a write that fails halfway also makes indexes built
    // on the old rows count as outdated.
    MarkChange();
    if (m_held) {
        WriteHeld(in, byteCount);
        return true;
    }
    if (m_writes == Writes::Through) {
        return WriteThrough(in, byteCount);
    }
    uint32_t done = 0;
    while (done < byteCount) {
        Page* page = GetPage(m_position / PageSize);
        if (page == nullptr) {
            return false;
        }
        const auto inPage = static_cast<uint32_t>(m_position % PageSize);
        const auto count = std::min<uint32_t>(PageSize - inPage, byteCount - done);
        std::memcpy(page->bytes.data() + inPage, in + done, count);
        page->dirty = true;
        done += count;
        m_position += count;
        // m_size grows with each piece, before the next GetPage, because an eviction there writes
        // a page only as far as m_size reaches.
        m_size = std::max(m_size, m_position);
    }
    return true;
}

bool juxRowFile::SetLength(int64_t length) {
    if (m_writes != Writes::Through || length < 0) {
        return false;
    }
    if (m_held) {
        MarkChange();
        m_size = length;
        // The cut remembers the shortest length, even if the file grows again. With 1000 bytes on
        // disk, a cut to 400 and then a length of 1000, bytes 400 to 999 must read as zeros and
        // not as the old disk bytes.
        m_heldCut = std::min(m_heldCut, length);
        // The held bytes beyond the new end go; a range across it keeps its part below.
        auto range = m_heldRanges.lower_bound(length);
        // Cut to 100 with ranges at 40 (80 bytes) and 150: the one at 150 is erased and the one at
        // 40 shrinks to 60 bytes. Since ranges do not overlap, only the last one left can cross
        // the new end.
        m_heldRanges.erase(range, m_heldRanges.end());
        if (!m_heldRanges.empty()) {
            auto& [start, bytes] = *m_heldRanges.rbegin();
            if (start + static_cast<int64_t>(bytes.size()) > length) {
                bytes.resize(static_cast<size_t>(length - start));
            }
        }
        // Cached pages may still show bytes beyond the cut, so they are built again from the file
        // and the remaining ranges.
        DropPages();
        return true;
    }
    const bool set = RunBeforeWrite() && m_file.SetLength(length);
    const int64_t position = m_position;
    // Done whether or not the cut succeeded, so that the length comes from the file itself.
    Opened(true);
    m_position = position;
    return set;
}

bool juxRowFile::Empty() {
    if (m_writes != Writes::Cached || !IsOpen()) {
        return false;
    }
    DropPages();
    MarkChange();
    m_position = 0;
    m_size = 0;
    // Even left uncut, the old bytes on disk are not read again: pages start as zeros from here (a
    // file only appended to leaves no page below its end unwritten).
    const bool cut = m_diskSize == 0 || m_file.SetLength(0);
    m_diskSize = 0;
    return cut;
}

bool juxRowFile::Flush() {
    if (m_held) {
        // Nothing of the held writes is on the file to be flushed.
        return true;
    }
    if (m_writes == Writes::Through) {
        return m_file.Flush();
    }
    std::vector<int64_t> dirty;
    for (const auto& [index, page] : m_pages) {
        if (page.dirty) {
            dirty.push_back(index);
        }
    }
    // Ascending order lets the file grow from its start towards its end. A failed page keeps its
    // dirty flag for the next Flush, and the others are still tried.
    std::sort(dirty.begin(), dirty.end());
    bool written = true;
    for (const int64_t index : dirty) {
        Page& page = m_pages.at(index);
        if (WritePage(index, page)) {
            page.dirty = false;
        } else {
            written = false;
        }
    }
    return written;
}

// ---- Held writes ----------------------------------------------------------------------------------

bool juxRowFile::BeginHeldWrites() {
    if (!IsOpen() || m_writes != Writes::Through || m_held) {
        return false;
    }
    DropPages();
    m_size = m_diskSize = std::max<int64_t>(m_file.GetSize(), 0);
    // The cut starts at the full length, which stands for no cut asked for; SetLength can only
    // lower it.
    m_heldBase = m_heldCut = m_diskSize;
    m_held = true;
    MarkChange();
    return true;
}

// Keeps the ranges apart, so that two that touch become one. With ranges 0 to 10 and 20 to 30
// (ends excluded), a write of 10 bytes at 10 extends the first range, pulls in the second and
// leaves a single range 0 to 30.
void juxRowFile::WriteHeld(const uint8_t* in, uint32_t byteCount) {
    const int64_t from = m_position;
    const int64_t to = from + byteCount;
    // The range that takes the bytes: one that starts at or before them and reaches them, else a
    // new one; every later range they reach is merged into it.
    auto range = m_heldRanges.upper_bound(from);
    if (range != m_heldRanges.begin()) {
        auto before = std::prev(range);
        if (before->first + static_cast<int64_t>(before->second.size()) >= from) {
            range = before;
        }
    }
    if (range == m_heldRanges.end() || range->first > from) {
        range = m_heldRanges.emplace_hint(range, from, std::vector<uint8_t>());
    }
    const int64_t start = range->first;
    std::vector<uint8_t>& bytes = range->second;
    int64_t end = std::max(start + static_cast<int64_t>(bytes.size()), to);
    auto next = std::next(range);
    // The <= also takes in a range that begins exactly where the new bytes end.
    while (next != m_heldRanges.end() && next->first <= to) {
        end = std::max(end, next->first + static_cast<int64_t>(next->second.size()));
        next = std::next(next);
    }
    bytes.resize(static_cast<size_t>(end - start));
    for (auto merged = std::next(range); merged != next;) {
        std::copy(merged->second.begin(), merged->second.end(), bytes.begin() + (merged->first - start));
        merged = m_heldRanges.erase(merged);
    }
    // Copied after the merged ranges, so the newest bytes win wherever they overlap older held
    // ones.
    std::memcpy(bytes.data() + (from - start), in, byteCount);
    // The pages held already take the new bytes, as a written-through write gives them.
    for (int64_t index = from / PageSize; index * PageSize < to; ++index) {
        const auto found = m_pages.find(index);
        if (found == m_pages.end()) {
            continue;
        }
        const int64_t low = std::max(from, index * PageSize);
        const int64_t high = std::min(to, (index + 1) * PageSize);
        std::memcpy(found->second.bytes.data() + (low - index * PageSize), in + (low - from),
                    static_cast<size_t>(high - low));
    }
    m_position = to;
    m_size = std::max(m_size, to);
}

void juxRowFile::OverlayHeld(int64_t index, Page& page) const {
    const int64_t pageStart = index * PageSize;
    const int64_t pageEnd = pageStart + PageSize;
    // A range starting before the page may reach into it, so the walk begins one range back; as
    // ranges do not overlap, no earlier one can reach the page.
    auto range = m_heldRanges.upper_bound(pageStart);
    if (range != m_heldRanges.begin()) {
        range = std::prev(range);
    }
    for (; range != m_heldRanges.end() && range->first < pageEnd; ++range) {
        const int64_t low = std::max(pageStart, range->first);
        const int64_t high = std::min(pageEnd, range->first + static_cast<int64_t>(range->second.size()));
        if (low < high) {
            std::memcpy(page.bytes.data() + (low - pageStart), range->second.data() + (low - range->first),
                        static_cast<size_t>(high - low));
        }
    }
}

// Bypasses the pages and held ranges. It moves the position of m_file but not m_position, so the
// caller's next Read or Write continues where it was.
bool juxRowFile::ReadFromDisk(int64_t offset, void* buffer, uint32_t byteCount) {
    return IsOpen() && offset >= 0 && m_file.Seek(offset) && m_file.Read(buffer, byteCount);
}

bool juxRowFile::WriteHeldToFile() {
    if (!m_held) {
        return false;
    }
    // The cut goes first: done after the ranges, it would remove held bytes written beyond it. It
    // also makes old bytes disappear when the file grows again past the cut.
    bool written = m_heldCut >= m_diskSize || m_file.SetLength(m_heldCut);
    for (const auto& [start, bytes] : m_heldRanges) {
        written = written && m_file.Seek(start) &&
                  m_file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    // Needed when the held length differs from what the cut and ranges left, as when SetLength
    // made the file longer without any bytes being written there.
    if (written && m_file.GetSize() != m_size) {
        written = m_file.SetLength(m_size);
    }
    const int64_t position = m_position;
    Opened(true);
    m_position = position;
    return written;
}

// Opened clears the held state and moves the change mark, since reads now answer the bytes on disk
// again. The position is kept even if it now lies past the end.
void juxRowFile::DropHeldWrites() {
    if (!m_held) {
        return;
    }
    const int64_t position = m_position;
    Opened(true);
    m_position = position;
}
