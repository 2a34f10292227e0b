/*
 * Checks run in order of dependence, each using what the previous one has proved. The header gives
 * the sector size and count, the header and its list sectors name the allocation table's sectors,
 * and those are joined into one table in memory. The directory's sectors are then found by
 * following that table, and the directory tree is walked from its root entry. The root entry's
 * size finally bounds the chain of the mini stream's own table. The first rule broken ends the run
 * with a reason.
 */
#include "platform/workbook/CompoundFileCheck.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The literal holds nine bytes with its closing NUL, so it is compared with an explicit length of
// 8.
constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr size_t kHeaderSize = 512;
constexpr size_t kHeaderFatEntries = 109;
constexpr size_t kDirectoryEntrySize = 128;
constexpr size_t kMaxNameBytes = 64;
constexpr uint32_t kMiniStreamCutoff = 4096;
constexpr size_t kMiniSectorSize = 64;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
// Shares its value with kFreeSector but marks an absent directory link, not a table entry.
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
// The lowest of the allocation table's marks: an allocation table sector, a list sector, end of chain, free.
constexpr uint32_t kFirstMark = 0xFFFFFFFC;
constexpr uint8_t kStorage = 1;
constexpr uint8_t kStream = 2;
constexpr uint8_t kRoot = 5;

// Little-endian: the bytes FE FF give 0xFFFE. Going through unsigned char keeps bytes of 0x80 and
// above from being sign-extended. The caller must make sure that at + 1 lies inside bytes, since
// operator[] does not check it.
uint16_t Get16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The upper half is widened before the shift, because a uint16_t promotes to int and a set top bit
// would overflow it.
uint32_t Get32(std::string_view bytes, size_t at) {
    return Get16(bytes, at) | (static_cast<uint32_t>(Get16(bytes, at + 2)) << 16);
}

// What a file that is no compound file may be, for its reason.
std::string NotACompoundFile(std::string_view file) {
    if (file.starts_with("PK\x03\x04")) {
        return "the file is an .xlsx workbook (Office Open XML), not an .xls one";
    }
    // Excel 2.x to 4.0 wrote their records straight into the file: BOF first, with its version.
    if (file.size() >= 4 && (file[1] == 0x00 || file[1] == 0x02 || file[1] == 0x04) && file[0] == 0x09 &&
        file[3] == 0x00 && (file[2] == 4 || file[2] == 6 || file[2] == 8)) {
        return "the file is an Excel 2.x to 4.0 workbook (BIFF2 to BIFF4), which is not read: save it in the "
               "Excel 97-2003 format (BIFF8)";
    }
    return "the file is not an .xls workbook (no compound file signature)";
}

// Serves one run over one file. The file is only viewed, so its bytes must outlive the object.
// Sector needs the sizes and m_sectorCount set, Chain needs m_fat filled, and m_rootSize is known
// only after CheckDirectory.
class Checker {
  public:
    Checker(std::string_view file, std::string& error) : m_file(file), m_error(error) {}
    bool Run();

  private:
    // Returns false so that a caller can report and leave in one statement. A reason starting with
    // an apostrophe joins without a space: "'s directory ..." gives "the compound file's directory
    // ...", while "has no directory" gets one.
    bool Fail(std::string reason) {
        m_error = "the compound file" + std::string(reason.starts_with("'") ? "" : " ") + reason;
        return false;
    }
    // The index must be below m_sectorCount for a full sector to come back. It is widened first
    // because 32-bit arithmetic would wrap: sector 8388608 of 512 bytes starts 4 GiB after the
    // header.
    std::string_view Sector(uint32_t index) const {
        return m_file.substr(m_headerBytes + size_t{index} * m_sectorSize, m_sectorSize);
    }
    bool ReadFatSectors(std::vector<uint32_t>& fatSectors);
    // The sectors of a chain through the allocation table; at most limit of them.
    bool Chain(uint32_t start, const char* what, size_t limit, std::vector<uint32_t>& sectors);
    bool CheckDirectory(const std::vector<uint32_t>& directory);

    std::string_view m_file;
    std::string& m_error;
    unsigned m_majorVersion = 0;
    size_t m_sectorSize = 0;
    size_t m_headerBytes = 0;
    size_t m_sectorCount = 0;
    std::vector<uint32_t> m_fat;
    uint64_t m_rootSize = 0;
};

// Collects the table's sector numbers, first from the header and then from a linked list of
// sectors. The numbers themselves are not range-checked here; Run does that before it reads each
// one.
bool Checker::ReadFatSectors(std::vector<uint32_t>& fatSectors) {
    const std::string_view header = m_file.substr(0, kHeaderSize);
    const uint32_t fatCount = Get32(header, 44);
    const size_t perSector = m_sectorSize / 4;
    // The table needs one entry per sector of the file: more table sectors than that (and one spare)
    // describe sectors the file does not have.
    const size_t needed = (m_sectorCount + perSector - 1) / perSector;
    // With 1000 sectors of 512 bytes, 128 entries fit a table sector and 8 are needed, so 9 pass
    // and 10 are refused. This also bounds how far fatSectors can grow.
    if (fatCount == 0 || fatCount > needed + 1) {
        return Fail("claims " + std::to_string(fatCount) + " allocation table sectors for its " +
                    std::to_string(m_sectorCount) + " sectors");
    }
    // The 109 slots start at byte 76 and end exactly at byte 512, the end of the header.
    for (size_t i = 0; i < kHeaderFatEntries && fatSectors.size() < fatCount; ++i) {
        fatSectors.push_back(Get32(header, 76 + 4 * i));
    }
    uint32_t next = Get32(header, 68);
    const uint32_t listCount = Get32(header, 72);
    std::vector<bool> seen(m_sectorCount, false);
    // Runs only when the header's slots were not enough, so the list fields go unchecked
    // otherwise. An end mark in next also fails the range test, as m_sectorCount is kept below
    // kEndOfChain.
    for (uint32_t list = 0; fatSectors.size() < fatCount; ++list) {
        if (list >= listCount || next >= m_sectorCount) {
            return Fail("lists fewer allocation table sectors than its header claims");
        }
        if (seen[next]) {
            return Fail("'s list of allocation table sectors loops at sector " + std::to_string(next));
        }
        seen[next] = true;
        const std::string_view sector = Sector(next);
        // The last entry is left out because it links to the next list sector: a 512-byte sector
        // gives 127 numbers and one link.
        for (size_t i = 0; i + 1 < perSector && fatSectors.size() < fatCount; ++i) {
            fatSectors.push_back(Get32(sector, 4 * i));
        }
        next = Get32(sector, 4 * (perSector - 1));
    }
    return true;
}

// Appends to sectors and measures limit against its whole size, so callers pass it empty. A start
// of kEndOfChain is a valid, empty chain.
bool Checker::Chain(uint32_t start, const char* what, size_t limit, std::vector<uint32_t>& sectors) {
    std::vector<bool> seen(m_sectorCount, false);
    // The step to m_fat[sector] relies on the range test in the body having passed first.
    for (uint32_t sector = start; sector != kEndOfChain; sector = m_fat[sector]) {
        // Both bounds are needed. One table sector of 128 entries cannot describe sector 129 of a
        // 130-sector file, and in a 100-sector file the same table has entries for sectors that do
        // not exist.
        if (sector >= m_sectorCount || sector >= m_fat.size()) {
            return Fail("'s " + std::string(what) + " runs to sector " + std::to_string(sector) +
                        ", beyond the file's " + std::to_string(m_sectorCount) + " sectors");
        }
        if (seen[sector]) {
            return Fail("'s " + std::string(what) + " loops at sector " + std::to_string(sector));
        }
        seen[sector] = true;
        // Tested before the push, so a chain of exactly limit sectors passes.
        if (sectors.size() == limit) {
            return Fail("'s " + std::string(what) + " is longer than its size allows");
        }
        sectors.push_back(sector);
    }
    return true;
}

// Walks the tree with its own stack, so a deep tree uses heap memory and not call depth. Entries
// that no link reaches are not examined. The directory must hold at least one sector, as entry 0
// is read unconditionally.
bool Checker::CheckDirectory(const std::vector<uint32_t>& directory) {
    const size_t perSector = m_sectorSize / kDirectoryEntrySize;
    const size_t entryCount = directory.size() * perSector;
    // With four entries to a 512-byte sector, entry 9 is in the chain's third sector at byte 128.
    // The lookup goes through directory because the chain's sectors need not be adjacent.
    auto entryBytes = [&](uint32_t index) {
        return Sector(directory[index / perSector])
            .substr((index % perSector) * kDirectoryEntrySize, kDirectoryEntrySize);
    };
    std::vector<bool> seen(entryCount, false);
    // Entry and depth, walked as libgsf recurses: the left and right siblings and a storage's children.
    std::vector<std::pair<uint32_t, size_t>> pending{{0, 0}};
    size_t visited = 0;
    while (!pending.empty()) {
        const auto [index, depth] = pending.back();
        pending.pop_back();
        const std::string label = "directory entry " + std::to_string(index);
        // Marked when taken off the stack, so an entry linked from two places is caught on its
        // second visit, as a true cycle is.
        if (seen[index]) {
            return Fail("'s directory reaches entry " + std::to_string(index) + " twice: it loops");
        }
        seen[index] = true;
        // Depth grows along sibling links as well as child links, so a long one-sided run of
        // siblings also counts towards the limit.
        if (++visited > kMaxCompoundDirectoryEntries || depth > kMaxCompoundDirectoryDepth) {
            return Fail("'s directory holds more than " + std::to_string(kMaxCompoundDirectoryEntries) +
                        " entries or is deeper than " + std::to_string(kMaxCompoundDirectoryDepth));
        }
        const std::string_view entry = entryBytes(index);
        const uint8_t type = static_cast<uint8_t>(entry[66]);
        if (index == 0 ? type != kRoot : (type != kStorage && type != kStream && type != kRoot)) {
            return Fail("'s " + label + " is of type " + std::to_string(type) +
                        (index == 0 ? ", not the root entry" : ", neither a storage nor a stream"));
        }
        // The count is in bytes and includes the NUL: "Workbook" takes 18. Bounding it first keeps
        // the read of the last unit inside the 64-byte name field.
        const uint16_t nameBytes = Get16(entry, 64);
        if (nameBytes > kMaxNameBytes) {
            return Fail("'s " + label + " gives its name " + std::to_string(nameBytes) +
                        " bytes; the format allows at most " + std::to_string(kMaxNameBytes));
        }
        // The name is UTF-16 ended by a NUL unit within its count.
        if (nameBytes % 2 != 0 || (nameBytes > 0 && Get16(entry, nameBytes - 2) != 0)) {
            return Fail("'s " + label + " has a name that is not UTF-16 ended by a NUL");
        }
        // Only version 4 uses the high half; some version 3 writers leave stray bytes there.
        const uint64_t size =
            Get32(entry, 120) | (m_majorVersion == 4 ? uint64_t{Get32(entry, 124)} << 32 : 0);
        if ((type == kStream || type == kRoot) && size > m_file.size()) {
            return Fail("'s " + label + " claims " + std::to_string(size) + " bytes, more than the file's " +
                        std::to_string(m_file.size()));
        }
        if (index == 0) {
            m_rootSize = size;
        }
        const uint32_t left = Get32(entry, 68);
        const uint32_t right = Get32(entry, 72);
        const uint32_t child = Get32(entry, 76);
        // A stream has no children, so its child field is ignored whatever it holds. Links are
        // range-checked before they are pushed, which the indexing of seen and entryBytes relies
        // on.
        for (const uint32_t link : {left, right, type == kStream ? kNoEntry : child}) {
            if (link == kNoEntry) {
                continue;
            }
            if (link >= entryCount) {
                return Fail("'s " + label + " links to entry " + std::to_string(link) +
                            ", beyond the directory's " + std::to_string(entryCount));
            }
            pending.emplace_back(link, depth + 1);
        }
    }
    return true;
}

bool Checker::Run() {
    if (m_file.size() < kHeaderSize || !m_file.starts_with(std::string_view(kSignature, 8))) {
        m_error = NotACompoundFile(m_file);
        return false;
    }
    const std::string_view header = m_file.substr(0, kHeaderSize);
    m_majorVersion = Get16(header, 26);
    const unsigned sectorShift = Get16(header, 30);
    // Only the pairs 3 with 512-byte sectors and 4 with 4096-byte sectors pass, which also bounds
    // the shift below.
    if (Get16(header, 28) != 0xFFFE ||
        !((m_majorVersion == 3 && sectorShift == 9) || (m_majorVersion == 4 && sectorShift == 12))) {
        return Fail("has a damaged header (version " + std::to_string(m_majorVersion) + ", sector shift " +
                    std::to_string(sectorShift) + ")");
    }
    if (Get16(header, 32) != 6 || Get32(header, 56) != kMiniStreamCutoff) {
        return Fail("has a damaged header (its mini stream's sector size or cutoff)");
    }
    m_sectorSize = size_t{1} << sectorShift;
    m_headerBytes = m_sectorSize; // the header fills the first sector
    if (m_file.size() <= m_headerBytes) {
        return Fail("is cut short: it ends after its header");
    }
    // Rounds down, so a partial last sector does not count: 2000 bytes with 512-byte sectors give
    // 2. A chain that enters the partial one fails as out of range.
    m_sectorCount = (m_file.size() - m_headerBytes) / m_sectorSize;
    if (m_sectorCount == 0 || m_sectorCount >= kEndOfChain) {
        return Fail("is cut short: it holds no whole sector");
    }

    std::vector<uint32_t> fatSectors;
    if (!ReadFatSectors(fatSectors)) {
        return false;
    }
    const size_t perSector = m_sectorSize / 4;
    m_fat.reserve(fatSectors.size() * perSector);
    for (const uint32_t sector : fatSectors) {
        // A free slot still adds its full share of entries. Skipping it would shift the later
        // table sectors onto the wrong file sectors.
        if (sector == kFreeSector) {
            m_fat.insert(m_fat.end(), perSector, kFreeSector);
            continue;
        }
        if (sector >= m_sectorCount) {
            return Fail("puts its allocation table at sector " + std::to_string(sector) + ", beyond its " +
                        std::to_string(m_sectorCount) + " sectors: it is cut short");
        }
        const std::string_view bytes = Sector(sector);
        for (size_t i = 0; i < perSector; ++i) {
            m_fat.push_back(Get32(bytes, 4 * i));
        }
    }
    // Every entry names a sector the table describes, or is one of the marks (free, end of chain, a
    // table's own sector).
    for (size_t i = 0; i < m_fat.size(); ++i) {
        // Measured against the table and not the file, so with 128 entries 127 passes and 128
        // fails. Whether the sector exists is tested when Chain reaches it.
        if (m_fat[i] >= m_fat.size() && m_fat[i] < kFirstMark) {
            return Fail("'s allocation table names sector " + std::to_string(m_fat[i]) + " at entry " +
                        std::to_string(i) + ", beyond its " + std::to_string(m_fat.size()) + " entries");
        }
    }

    std::vector<uint32_t> directory;
    if (!Chain(Get32(header, 48), "directory", m_sectorCount, directory)) {
        return false;
    }
    if (directory.empty()) {
        return Fail("has no directory");
    }
    if (!CheckDirectory(directory)) {
        return false;
    }
    // The mini stream's table needs one entry per 64-byte sector of the root entry's stream: a longer
    // chain claims more than the file holds.
    std::vector<uint32_t> miniTable;
    const uint32_t miniStart = Get32(header, 60);
    if (miniStart == kFreeSector) {
        return true; // no mini stream, as some writers say it
    }
    // A root size of 10000 gives 157 mini sectors, whose entries need 2 table sectors of 512
    // bytes; with one spare, the chain may hold 3.
    const size_t miniSectors = (m_rootSize + kMiniSectorSize - 1) / kMiniSectorSize;
    return Chain(miniStart, "mini stream allocation table", (miniSectors + perSector - 1) / perSector + 1,
                 miniTable);
}

} // namespace

// On success error keeps whatever it held before.
bool CheckCompoundFile(std::string_view file, std::string& error) {
    return Checker(file, error).Run();
}

} // namespace platform
