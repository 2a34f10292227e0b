// The rebuild's copy of a record-file data file, read and written through blocks of 1 MiB.
#include "db/juxDbRebuild.h"

#include "db/juxDbFileHeader.h"
#include "db/juxDbFormat.h"
#include "db/juxDbRecordHeader.h"
#include "db/juxDbTableRecord.h"

#include <algorithm>
#include <cstring>

using namespace juxDbFormat;

namespace {

// The old file is walked front to back by looking for record markers, so its stored links between
// tables and rows are never followed. BlockReader finds each marker and hands over the record
// behind it, Run decides what is kept, and BlockWriter appends that to the new file. Tables and
// rows are linked again as they are written, each record pointing back to the one copied before
// it. The heads of these chains are known only at the end, so the writer must be flushed before
// the file header and the table records are patched in place.
constexpr size_t BlockSize = size_t{1} << 20;
// A window holds a block and the tail of the longest marker that starts in it.
constexpr size_t WindowSize = BlockSize + RowStartMarkerBytes;

enum class Marker { None, Table, Row };

// The marker as it lies in the file, two bytes a character, so that the raw window can be searched
// without decoding it.
std::vector<uint8_t> MarkerBytes(std::u16string_view text) {
    std::vector<uint8_t> bytes(text.size() * 2);
    EncodeChars(text, bytes.data());
    return bytes;
}

// The old file through one window of bytes.
class BlockReader {
  public:
    BlockReader(juxFile& file, int64_t size)
        : m_file(file), m_size(size), m_tableMarker(MarkerBytes(TableStartMarker)),
          m_rowMarker(MarkerBytes(RowStartMarker)) {}

    // count bytes at offset, which must lie inside the file.
    bool Read(int64_t offset, uint8_t* out, size_t count) {
        // The range is tested before the subtraction is cast to unsigned: an offset past the end
        // would otherwise give a huge remainder and pass.
        if (offset < 0 || offset > m_size || count > static_cast<uint64_t>(m_size - offset)) {
            return false;
        }
        if (!Covers(offset, count)) {
            // More than a window can hold goes straight to the caller's buffer and leaves the
            // window as it was.
            if (count > WindowSize) {
                return m_file.Seek(offset) && m_file.Read(out, static_cast<uint32_t>(count));
            }
            if (!Fill(offset)) {
                return false;
            }
        }
        // After Fill the window starts at offset and holds at least count bytes, since count fits
        // both a window and the rest of the file.
        std::memcpy(out, m_window.data() + (offset - m_start), count);
        return true;
    }

    // The first record marker at or after from that lies on the character grid of the records (an even
    // distance from the file header's end); Marker::None at the end of the file. False on a failed read.
    bool FindMarker(int64_t from, int64_t& found, Marker& which) {
        which = Marker::None;
        // Windows start one block apart but overlap by a marker's length, so a marker that
        // straddles a block's end is still seen whole in the block where it starts.
        for (int64_t position = from; position < m_size; position += static_cast<int64_t>(BlockSize)) {
            if (!Fill(position)) {
                return false;
            }
            size_t best = SIZE_MAX;
            const size_t table = Search(m_tableMarker, position);
            const size_t row = Search(m_rowMarker, position);
            // A marker not found gives SIZE_MAX, so the smaller index is the earlier record, and
            // the table wins only when it was really found.
            if (table < row) {
                best = table;
                which = Marker::Table;
            } else if (row != SIZE_MAX) {
                best = row;
                which = Marker::Row;
            }
            if (best != SIZE_MAX) {
                found = position + static_cast<int64_t>(best);
                return true;
            }
        }
        return true;
    }

  private:
    // The test of m_start matters after a failed Fill: the window then has its size but not the
    // file's bytes, and must not be served.
    bool Covers(int64_t offset, size_t count) const {
        return offset >= m_start && static_cast<uint64_t>(offset - m_start) + count <= m_window.size() &&
               m_start >= 0;
    }
    bool Fill(int64_t offset) {
        if (m_start == offset) {
            return true;
        }
        const size_t count =
            static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(WindowSize), m_size - offset));
        m_window.assign(count, 0);
        // Marked as empty until the read succeeds, so a failure cannot leave the old offset
        // standing for new contents.
        m_start = -1;
        if (count > 0 &&
            (!m_file.Seek(offset) || !m_file.Read(m_window.data(), static_cast<uint32_t>(count)))) {
            return false;
        }
        m_start = offset;
        return true;
    }
    // The first place in the window, below BlockSize, where the marker starts on the grid; SIZE_MAX
    // when none.
    size_t Search(const std::vector<uint8_t>& marker, int64_t position) const {
        const auto begin = m_window.begin();
        auto from = begin;
        // Hits at or beyond this limit are left to the next window, which starts there.
        const size_t limit = std::min(BlockSize, m_window.size());
        while (true) {
            const auto hit = std::search(from, m_window.end(), marker.begin(), marker.end());
            const auto index = static_cast<size_t>(hit - begin);
            if (hit == m_window.end() || index >= limit) {
                return SIZE_MAX;
            }
            // An odd distance means the match begins in the middle of a character. The search then
            // resumes one byte further, not a whole marker further, so an overlapping true marker
            // is not missed.
            if ((position + static_cast<int64_t>(index) - FileHeaderSize) % 2 == 0) {
                return index;
            }
            from = hit + 1;
        }
    }

    juxFile& m_file;
    int64_t m_size;
    std::vector<uint8_t> m_tableMarker;
    std::vector<uint8_t> m_rowMarker;
    std::vector<uint8_t> m_window;
    // Where the window starts in the file; -1 while it holds nothing usable.
    int64_t m_start = -1;
};

// The new file, appended to through one block.
class BlockWriter {
  public:
    BlockWriter(juxFile& file, int64_t offset) : m_file(file), m_offset(offset) {
        m_buffer.reserve(BlockSize);
    }

    // Where the next appended byte will lie in the file, counting what is still buffered: with
    // 1000 bytes written and 24 waiting it is 1024. Take it before Append to get a record's own
    // offset.
    int64_t GetOffset() const { return m_offset + static_cast<int64_t>(m_buffer.size()); }
    // The buffer may pass BlockSize by the last piece appended, as it is written out only
    // afterwards. What remains below a block reaches the file only through a call of Flush.
    bool Append(const uint8_t* bytes, size_t count) {
        m_buffer.insert(m_buffer.end(), bytes, bytes + count);
        return m_buffer.size() < BlockSize || Flush();
    }
    bool Flush() {
        if (m_buffer.empty()) {
            return true;
        }
        if (!m_file.Seek(m_offset) ||
            !m_file.Write(m_buffer.data(), static_cast<uint32_t>(m_buffer.size()))) {
            return false;
        }
        m_offset += static_cast<int64_t>(m_buffer.size());
        m_buffer.clear();
        return true;
    }

  private:
    juxFile& m_file;
    int64_t m_offset;
    std::vector<uint8_t> m_buffer;
};

// One table while the copy runs.
struct TableInformation {
    juxString name;
    // Offsets here are those of the new file; lastRowOffset stays NoOffset while no row of the
    // table has been copied.
    int64_t tableRecordOffset = NoOffset;
    int64_t lastRowOffset = NoOffset;
    int rowWidth = 0;
};

} // namespace

// Returns false in every case, so that a caller can note the problem and give up in one statement.
bool juxDbRebuild::ScanFailed(const juxString& problem, int64_t offset) {
    m_notes.push_back(u"RebuildDatabase: " + problem + u" at offset " + juxString::FromInt64(offset));
    return false;
}

// A damaged table record ends the run, while a damaged row header is only noted and passed over.
// True therefore does not mean that every row was copied; m_skippedRows and the notes tell the
// rest.
bool juxDbRebuild::Run() {
    juxDbFileHeader header;
    if (!m_old.Seek(0) || !m_old.Read(header.Bytes(), FileHeaderSize)) {
        m_reason = u"Unable to read the database header.";
        return false;
    }
    // Everything else of the header is carried over unchanged.
    header.SetFirstTable(NoOffset);
    if (!m_new.Seek(0) || !m_new.Write(header.Bytes(), FileHeaderSize)) {
        m_reason = u"Unable to write the database header.";
        return false;
    }

    const int64_t size = m_old.GetSize();
    BlockReader reader(m_old, size);
    BlockWriter writer(m_new, FileHeaderSize);
    std::vector<TableInformation> tables;
    int64_t firstTable = NoOffset;
    juxDbTableRecord record;
    juxDbRecordHeader row;
    std::vector<uint8_t> data;
    int64_t at = FileHeaderSize;
    while (true) {
        int64_t found = NoOffset;
        Marker marker = Marker::None;
        if (!reader.FindMarker(at, found, marker)) {
            return ScanFailed(u"cannot read the data file", at);
        }
        if (marker == Marker::None) {
            break;
        }
        if (marker == Marker::Table) {
            juxString problem;
            if (!reader.Read(found, record.Bytes(), TableRecordSize)) {
                return ScanFailed(u"a table record is cut short", found);
            }
            if (!record.Validate(problem)) {
                return ScanFailed(u"damaged table record (" + problem + u")", found);
            }
            // The link is set before firstTable moves on. Tables A, B and C thus end up chained C,
            // B, A, with the file header pointing to C.
            record.SetNextTable(firstTable);
            firstTable = writer.GetOffset();
            if (!writer.Append(record.Bytes(), TableRecordSize)) {
                return ScanFailed(u"cannot write the rebuilt file", found);
            }
            tables.push_back({record.GetName(), firstTable, NoOffset, record.GetRowWidth()});
            at = found + TableRecordSize;
            continue;
        }

        if (!reader.Read(found, row.Bytes(), RowHeaderSize)) {
            return ScanFailed(u"a row header is cut short", found);
        }
        int64_t length = 0;
        // The order counts: length is used only once it has been parsed, and it is bounded before
        // it is doubled and compared with the file's size.
        const bool wellFormed = HasText(row.Bytes(), RowEndMarkerOffset, RowEndMarkerBytes, RowEndMarker) &&
                                row.GetDataLength(length) && length >= 0 && length <= MaxRowWidth &&
                                found + RowHeaderSize + 2 * length <= size;
        if (!wellFormed) {
            // Not a record after all: the bytes after its header are scanned like any others.
            m_notes.push_back(u"RebuildDatabase: skipped a damaged row header at offset " +
                              juxString::FromInt64(found));
            at = found + RowHeaderSize;
            continue;
        }
        // The scan goes on behind the row's data, so text in a row that looks like a marker is not
        // taken for a record.
        const int64_t next = found + RowHeaderSize + 2 * length;
        // Only tables already met are searched, so a row is copied only if its table's record
        // comes earlier in the old file.
        const auto table = std::find_if(tables.begin(), tables.end(), [&](const TableInformation& candidate) {
            return candidate.name.EqualsNoCase(row.GetTableName());
        });
        if (table == tables.end() || row.IsDeleted()) {
            ++m_skippedRows;
            at = next;
            continue;
        }
        const auto width = static_cast<size_t>(table->rowWidth);
        // Each row is brought to its table's width. With a width of 100, a row of 80 characters
        // fills 160 of 200 zeroed bytes and keeps 40 as padding; one of 120 is read whole, but
        // only its first 200 bytes are written.
        data.assign(std::max(static_cast<size_t>(length), width) * 2, 0);
        if (!reader.Read(found + RowHeaderSize, data.data(), static_cast<size_t>(length) * 2)) {
            return ScanFailed(u"cannot read a row's data", found);
        }
        row.SetNextRow(table->lastRowOffset);
        // The header must give the width written below, not the length read, or the row's end
        // would be misjudged.
        row.SetDataLength(table->rowWidth);
        table->lastRowOffset = writer.GetOffset();
        if (!writer.Append(row.Bytes(), RowHeaderSize) || !writer.Append(data.data(), width * 2)) {
            return ScanFailed(u"cannot write the rebuilt file", found);
        }
        ++m_copiedRows;
        at = next;
    }
    // The steps below go to the file directly, past the writer, so everything buffered must be in
    // it first.
    if (!writer.Flush()) {
        return ScanFailed(u"cannot write the rebuilt file", at);
    }

    header.SetFirstTable(firstTable);
    if (!m_new.Seek(0) || !m_new.Write(header.Bytes(), FileHeaderSize)) {
        m_reason = u"Unable to update the database header.";
        return false;
    }
    // Each chain starts at the row copied last, the newest of the old file.
    for (const TableInformation& table : tables) {
        // The record is read back so that only its newest row changes; a table without copied rows
        // gets NoOffset.
        if (!m_new.Seek(table.tableRecordOffset) || !m_new.Read(record.Bytes(), TableRecordSize)) {
            m_reason = u"Unable to update the database table definitions.";
            return false;
        }
        record.SetNewestRow(table.lastRowOffset);
        if (!m_new.Seek(table.tableRecordOffset) || !m_new.Write(record.Bytes(), TableRecordSize)) {
            m_reason = u"Unable to update the database table definitions.";
            return false;
        }
    }
    return true;
}
