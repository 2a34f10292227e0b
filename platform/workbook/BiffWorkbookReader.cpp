/*
 * Decodes a BIFF8 workbook stream in two passes over its bytes, then fills the workbook.
 * StreamReader::Read first walks the globals, which yield the sheet list, the shared strings and
 * the number formats. It then visits the worksheets by stream offset, and their cells need all
 * three of those tables. Decoded cells wait in LoadedSheet until every worksheet has been read,
 * and are then copied out in the order of the sheet list. A failure at any step puts a reason in
 * m_error or error and returns false up the whole call chain, and the caller's workbook is
 * assigned only after complete success.
 */
#include "platform/workbook/BiffWorkbookReader.h"

#include "platform/text/TextCodec.h"
#include "platform/workbook/BiffCellFormats.h"
#include "platform/workbook/BiffRecordIds.h"
#include "platform/workbook/BiffRecordReader.h"
#include "platform/workbook/CompoundFileReader.h"
#include "platform/workbook/Workbook.h"

#include <algorithm>
#include <cstdio>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// BOUNDSHEET's sheet type of a worksheet (or dialog sheet); charts, macro sheets and modules hold no
// cells this reader reads.
constexpr uint8_t kSheetTypeWorksheet = 0;
// The texts of the cells together may hold this much plus so many bytes per byte of the stream: a
// short file whose cells all name one long shared string cannot make the reader take memory out of
// proportion to it.
constexpr size_t kTextBytesFloor = size_t{64} << 20;
// A stream of 1 MiB, for example, may yield 64 MiB + 16 * 1 MiB = 80 MiB of cell text.
constexpr size_t kTextBytesPerStreamByte = 16;
// FORMULA's cached result: when its last two bytes are 0xFFFF, its first byte says what it is.
constexpr uint8_t kFormulaText = 0;
constexpr uint8_t kFormulaBoolean = 1;

std::string Hex16(uint16_t value) {
    char buffer[8];
    // The result is always six characters, such as 0x0500, so with the terminator it fits the
    // 8-byte buffer.
    std::snprintf(buffer, sizeof buffer, "0x%04X", value);
    return buffer;
}

std::string At(size_t offset) {
    return " at offset " + std::to_string(offset);
}

// One BOUNDSHEET record. The offset is absolute in the stream and points at the sheet's BOF. A
// type other than kSheetTypeWorksheet still gives a sheet in the workbook, but an empty one.
struct SheetEntry {
    std::string name;
    uint32_t offset = 0;
    uint8_t type = 0;
};

// A decoded cell held back until all sheets are read. Row and column count from 0 and are not yet
// checked against the sheet's dimensions; Read does that when it copies the cells out.
struct LoadedCell {
    uint16_t row;
    uint16_t column;
    WorkbookCell cell;
};

// What one worksheet's substream gave. Without a DIMENSIONS record dimensions stays unset, which
// Read treats differently from declared counts of 0: unset keeps the cells up to the format's
// limits, 0 keeps none.
struct LoadedSheet {
    std::optional<std::pair<uint32_t, uint32_t>> dimensions; // row count, column count as declared
    std::vector<LoadedCell> cells;
};

// Holds the state of reading one stream. ReadGlobals must succeed before any ReadSheet, because
// cells refer to m_strings and m_formats by index. One object serves one Read: the sheet list, the
// text budget and the error are not reset.
class StreamReader {
  public:
    // The stream is kept as a view, so its bytes must outlive the reader.
    explicit StreamReader(std::string_view stream)
        : m_stream(stream), m_textBudget(kTextBytesFloor + kTextBytesPerStreamByte * stream.size()) {}

    bool Read(Workbook& workbook, std::string& error);

  private:
    bool ReadGlobals();
    bool CheckBof(const BiffRecord& record, uint16_t kind, const std::string& what);
    bool ReadSharedStrings(BiffRecordReader& records, const BiffRecord& sst);
    bool ReadSheet(const SheetEntry& entry, LoadedSheet& sheet, size_t& end);
    bool ReadCells(BiffRecordReader& records, const SheetEntry& entry, LoadedSheet& sheet);
    // The record and the CONTINUE records right after it, as one.
    bool Continued(BiffRecordReader& records, const BiffRecord& first, BiffContinuedReader& reader);
    // A number cell: a date, date-time or time as its text, else the number (integer when asked).
    WorkbookCell NumberCell(uint16_t xf, double value, std::optional<int32_t> integer) const;
    bool AddText(LoadedSheet& sheet, uint16_t row, uint16_t column, std::string text);
    // Returns false so that a caller can write return Fail(...) and record the reason in the same
    // step.
    bool Fail(std::string reason) {
        m_error = std::move(reason);
        return false;
    }
    bool Broken(const BiffRecord& record, const char* what) {
        return Fail(std::string(what) + " record" + At(record.offset) + " is too short for its fields");
    }

    std::string_view m_stream;
    // Bytes of cell text that may still be added. It is shared by all sheets and only goes down;
    // AddText charges it for each copy of a shared string, not once per distinct string.
    size_t m_textBudget;
    std::string m_error;
    std::vector<SheetEntry> m_sheets;
    std::vector<std::string> m_strings;
    BiffCellFormats m_formats;
    // Offset just past the globals' EOF record, the lowest offset at which a worksheet may start.
    size_t m_globalsEnd = 0;
};

bool StreamReader::CheckBof(const BiffRecord& record, uint16_t kind, const std::string& what) {
    BiffFieldReader fields(record.data);
    uint16_t version = 0;
    uint16_t type = 0;
    // A BOF body opens with the version and then the kind of substream; anything after these two
    // fields is not looked at.
    if (record.id != kRecordBof || !fields.Read16(version) || !fields.Read16(type)) {
        return Fail(what + " does not start with a BOF record" + At(record.offset));
    }
    // Tested ahead of the general version check so that a file from the older format gets advice
    // on how to save it, not just a version number.
    if (version == kBiff5Version) {
        return Fail("the workbook is in the Excel 5.0/95 format (BIFF5/BIFF7), which is not read: save it in "
                    "the Excel 97-2003 format (BIFF8)");
    }
    if (version != kBiff8Version) {
        return Fail(what + " is of BIFF version " + Hex16(version) + ", not BIFF8 (0x0600)");
    }
    if (type != kind) {
        return Fail(what + " starts with a BOF record of kind " + Hex16(type) + At(record.offset) + ", not " +
                    Hex16(kind));
    }
    return true;
}

bool StreamReader::Continued(BiffRecordReader& records, const BiffRecord& first,
                             BiffContinuedReader& reader) {
    // The 4 added to the offset steps over the record's id and size, so that positions reported by
    // the reader are those of the data in the stream.
    reader.AddPart(first.data, first.offset + 4);
    uint16_t id = 0;
    // Peeking leaves the first record that is not a CONTINUE unread, and the caller's loop gets it
    // as its next record.
    while (records.PeekId(id) && id == kRecordContinue) {
        BiffRecord next;
        if (records.Next(next, m_error) != BiffRecordReader::Step::Record) {
            return false;
        }
        reader.AddPart(next.data, next.offset + 4);
    }
    return true;
}

bool StreamReader::ReadSharedStrings(BiffRecordReader& records, const BiffRecord& sst) {
    BiffContinuedReader reader;
    if (!Continued(records, sst, reader)) {
        return false;
    }
    uint32_t total = 0;
    uint32_t unique = 0;
    // The total number of references is read only to get past it; the count of distinct strings
    // drives the loop.
    if (!reader.Read32(total) || !reader.Read32(unique)) {
        return Broken(sst, "the SST");
    }
    // A second SST record would replace the strings of the first, not add to them.
    m_strings.clear();
    // Each string takes 3 bytes at least, so the claimed count reserves no more than the data allows.
    m_strings.reserve(std::min<size_t>(unique, (m_stream.size() - sst.offset) / 3));
    std::u16string text;
    // Data that ends cleanly between two strings ends the loop even when fewer were found than
    // claimed. A cell that names one of the absent strings is refused later, at its LABELSST
    // record.
    for (uint32_t i = 0; i < unique && !reader.AtEnd(); ++i) {
        if (!ReadBiffString(reader, BiffCountWidth::Bits16, text)) {
            return Fail("string " + std::to_string(i) + " of the shared strings runs past their records" +
                        At(reader.GetStreamOffset()));
        }
        m_strings.push_back(Utf16ToUtf8(text));
    }
    return true;
}

bool StreamReader::ReadGlobals() {
    BiffRecordReader records(m_stream, 0);
    BiffRecord record;
    const BiffRecordReader::Step first = records.Next(record, m_error);
    if (first == BiffRecordReader::Step::Broken) {
        return false;
    }
    if (first == BiffRecordReader::Step::End) {
        return Fail("the Workbook stream is empty");
    }
    if (!CheckBof(record, kBofWorkbookGlobals, "the Workbook stream")) {
        return false;
    }
    // Kept aside until the EOF record, so the DATEMODE record may come before or after the FORMAT
    // and XF records.
    bool date1904 = false;
    for (;;) {
        const BiffRecordReader::Step step = records.Next(record, m_error);
        if (step == BiffRecordReader::Step::Broken) {
            return false;
        }
        if (step == BiffRecordReader::Step::End) {
            return Fail("the workbook's globals end without an EOF record: the stream is cut short");
        }
        BiffFieldReader fields(record.data);
        switch (record.id) {
        case kRecordEof:
            // Taken after the EOF record has been consumed, so it points at the first byte that
            // follows the globals.
            m_globalsEnd = records.GetOffset();
            m_formats.SetDate1904(date1904);
            m_formats.Finish();
            return true;
        case kRecordFilePass:
            return Fail("the workbook is protected by a password");
        case kRecordDateMode: {
            uint16_t mode = 0;
            if (!fields.Read16(mode)) {
                return Broken(record, "the DATEMODE");
            }
            date1904 = mode == 1;
            break;
        }
        case kRecordFormat: {
            uint16_t index = 0;
            std::u16string text;
            BiffContinuedReader reader;
            if (!fields.Read16(index)) {
                return Broken(record, "a FORMAT");
            }
            // The characters start 6 bytes into the record: 4 of header and 2 of format index.
            reader.AddPart(fields.GetRest(), record.offset + 6);
            if (!ReadBiffString(reader, BiffCountWidth::Bits16, text)) {
                return Broken(record, "a FORMAT");
            }
            m_formats.AddFormat(index, std::move(text));
            break;
        }
        case kRecordXf: {
            uint16_t font = 0;
            uint16_t format = 0;
            if (!fields.Read16(font) || !fields.Read16(format)) {
                return Broken(record, "an XF");
            }
            // No index is passed: an XF is known by its place among the XF records, and cells name
            // it by that number. Skipping one here would shift the formats of all cells that use
            // later ones.
            m_formats.AddXf(format);
            break;
        }
        case kRecordBoundSheet: {
            SheetEntry entry;
            uint8_t visibility = 0;
            std::u16string name;
            // The visibility is read only to reach the type, so hidden sheets are loaded like
            // visible ones.
            if (!fields.Read32(entry.offset) || !fields.Read8(visibility) || !fields.Read8(entry.type)) {
                return Broken(record, "a BOUNDSHEET");
            }
            BiffContinuedReader reader;
            // The name follows 4 bytes of header and 6 of fields (offset, visibility, type), hence
            // 10. Its character count is 8 bits wide, unlike the 16 bits of the other strings read
            // here.
            reader.AddPart(fields.GetRest(), record.offset + 10);
            if (!ReadBiffString(reader, BiffCountWidth::Bits8, name)) {
                return Broken(record, "a BOUNDSHEET");
            }
            entry.name = Utf16ToUtf8(name);
            m_sheets.push_back(std::move(entry));
            break;
        }
        case kRecordSst:
            // This also consumes the CONTINUE records after the SST, so the loop goes on with the
            // record behind them.
            if (!ReadSharedStrings(records, record)) {
                return false;
            }
            break;
        default:
            break;
        }
    }
}

WorkbookCell StreamReader::NumberCell(uint16_t xf, double value, std::optional<int32_t> integer) const {
    WorkbookCell cell;
    // The cell's format is tried before the integer: an RK integer 45000 under a date format
    // becomes a date text, not the integer 45000.
    if (m_formats.ToText(value, m_formats.GetKind(xf), cell.narrowText)) {
        cell.kind = CellKind::NarrowText;
    } else if (integer) {
        cell.kind = CellKind::Integer;
        cell.integer = *integer;
    } else {
        cell.kind = CellKind::Number;
        cell.number = value;
    }
    return cell;
}

bool StreamReader::AddText(LoadedSheet& sheet, uint16_t row, uint16_t column, std::string text) {
    if (text.empty()) {
        return true; // an empty text is an empty cell
    }
    // Checked before the subtraction, since the budget is unsigned and would wrap to a huge value
    // if it went below zero.
    if (text.size() > m_textBudget) {
        return Fail("the texts of the cells come to more than " +
                    std::to_string(kTextBytesFloor + kTextBytesPerStreamByte * m_stream.size()) +
                    " bytes, out of proportion to the file");
    }
    m_textBudget -= text.size();
    WorkbookCell cell;
    cell.kind = CellKind::NarrowText;
    cell.narrowText = std::move(text);
    sheet.cells.push_back({row, column, std::move(cell)});
    return true;
}

// An RK value: a 30-bit integer or the high 30 bits of a double, divided by 100 when bit 0 is set.
std::pair<double, std::optional<int32_t>> DecodeRk(uint32_t rk) {
    double value = 0;
    std::optional<int32_t> integer;
    // Bit 1 selects the integer form. For example 0x0000134B has both low bits set: shifted right
    // by 2 it is 1234, and divided by 100 it gives 12.34. With both bits clear, 0x3FF00000 is the
    // upper half of the double 1.0.
    if ((rk & 0x02) != 0) {
        // The cast to a signed type comes before the shift so that the sign is kept: 0xFFFFFFFE
        // gives -1.
        const int32_t whole = static_cast<int32_t>(rk) >> 2;
        value = whole;
        integer = whole;
    } else {
        value = std::bit_cast<double>(static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32);
    }
    if ((rk & 0x01) != 0) {
        value /= 100;
        // A value divided by 100 counts as a plain number even when it comes out whole: 500 stored
        // this way is the number 5, not the integer 5.
        integer.reset();
    }
    return {value, integer};
}

bool StreamReader::ReadCells(BiffRecordReader& records, const SheetEntry& entry, LoadedSheet& sheet) {
    // Starts at 1 because ReadSheet has already consumed the sheet's own BOF. The EOF that brings
    // it to 0 ends the sheet.
    int depth = 1;
    // A formula whose text result is in the STRING record that follows it.
    std::optional<std::pair<uint16_t, uint16_t>> pendingText;
    BiffRecord record;
    for (;;) {
        const BiffRecordReader::Step step = records.Next(record, m_error);
        if (step == BiffRecordReader::Step::Broken) {
            return false;
        }
        if (step == BiffRecordReader::Step::End) {
            return Fail("sheet '" + entry.name + "' ends without an EOF record: the stream is cut short");
        }
        if (record.id == kRecordBof) {
            ++depth; // an embedded chart's substream, up to its own EOF
            continue;
        }
        if (record.id == kRecordEof) {
            if (--depth == 0) {
                return true;
            }
            continue;
        }
        // Records of a nested substream are passed over, so a chart's own cell records do not end
        // up among the sheet's cells.
        if (depth > 1) {
            continue;
        }
        BiffFieldReader fields(record.data);
        uint16_t row = 0;
        uint16_t column = 0;
        uint16_t xf = 0;
        const bool isCell = record.id == kRecordNumber || record.id == kRecordRk ||
                            record.id == kRecordLabelSst || record.id == kRecordLabel ||
                            record.id == kRecordRString || record.id == kRecordBoolErr ||
                            record.id == kRecordFormula;
        if (isCell) {
            // The next cell ends the wait for a formula's text, so a later STRING cannot be put in
            // the wrong cell. Other records may stand between FORMULA and STRING without ending
            // it.
            pendingText.reset();
            if (!fields.Read16(row) || !fields.Read16(column) || !fields.Read16(xf)) {
                return Broken(record, "a cell");
            }
        }
        switch (record.id) {
        case kRecordDimensions: {
            if (sheet.dimensions) {
                break; // the first one counts
            }
            uint32_t firstRow = 0;
            uint32_t rowEnd = 0;
            uint16_t firstColumn = 0;
            uint16_t columnEnd = 0;
            // With 32-bit rows the four fields take 4 + 4 + 2 + 2 = 12 bytes, with 16-bit rows 8,
            // so the size tells the layouts apart.
            if (record.data.size() >= 12) {
                if (!fields.Read32(firstRow) || !fields.Read32(rowEnd)) {
                    return Broken(record, "the DIMENSIONS");
                }
            } else {
                // The older layout some writers keep: 16-bit rows.
                uint16_t first = 0;
                uint16_t end = 0;
                if (!fields.Read16(first) || !fields.Read16(end)) {
                    return Broken(record, "the DIMENSIONS");
                }
                rowEnd = end;
            }
            if (!fields.Read16(firstColumn) || !fields.Read16(columnEnd)) {
                return Broken(record, "the DIMENSIONS");
            }
            // The end row and end column are one past the last used, so they serve directly as
            // counts: rows 0 to 9 are declared with an end of 10.
            sheet.dimensions = {rowEnd, columnEnd};
            break;
        }
        case kRecordNumber: {
            double value = 0;
            if (!fields.ReadDouble(value)) {
                return Broken(record, "a NUMBER");
            }
            sheet.cells.push_back({row, column, NumberCell(xf, value, std::nullopt)});
            break;
        }
        case kRecordRk: {
            uint32_t rk = 0;
            if (!fields.Read32(rk)) {
                return Broken(record, "an RK");
            }
            const auto [value, integer] = DecodeRk(rk);
            sheet.cells.push_back({row, column, NumberCell(xf, value, integer)});
            break;
        }
        case kRecordMulRk: {
            // Needs its own reset, as MULRK is not among the isCell records: it has no single xf
            // after the column.
            pendingText.reset();
            uint16_t first = 0;
            // The data is a row, a first column, then 6 bytes per cell (xf and RK value) and a
            // last column, so 6 + 6 * n bytes in all. The size test comes before the subtraction
            // below, which would otherwise wrap.
            if (!fields.Read16(row) || !fields.Read16(first) || record.data.size() < 6 ||
                (record.data.size() - 6) % 6 != 0) {
                return Broken(record, "a MULRK");
            }
            const size_t count = (record.data.size() - 6) / 6;
            for (size_t i = 0; i < count; ++i) {
                uint32_t rk = 0;
                if (!fields.Read16(xf) || !fields.Read32(rk)) {
                    return Broken(record, "a MULRK");
                }
                const auto [value, integer] = DecodeRk(rk);
                const size_t at = first + i;
                // Keeps the cast from wrapping to a low column. A record that gets here with a
                // column above 0xFFFF is refused by the check on the last column, which cannot
                // match it.
                if (at <= 0xFFFF) {
                    sheet.cells.push_back({row, static_cast<uint16_t>(at), NumberCell(xf, value, integer)});
                }
            }
            uint16_t last = 0;
            // The count comes from the record's size and must agree with the stated last column:
            // 18 bytes of data hold 2 cells, so a first column of 3 requires a last column of 4.
            if (!fields.Read16(last) || last + size_t{1} != first + count) {
                return Fail("the MULRK record" + At(record.offset) +
                            " gives columns that its size does not hold");
            }
            break;
        }
        case kRecordLabelSst: {
            uint32_t index = 0;
            if (!fields.Read32(index)) {
                return Broken(record, "a LABELSST");
            }
            // Also covers a workbook without an SST record, where the table is empty and any index
            // is refused.
            if (index >= m_strings.size()) {
                return Fail("the LABELSST record" + At(record.offset) + " names shared string " +
                            std::to_string(index) + " of " + std::to_string(m_strings.size()));
            }
            if (!AddText(sheet, row, column, m_strings[index])) {
                return false;
            }
            break;
        }
        case kRecordLabel:
        case kRecordRString: {
            BiffContinuedReader reader;
            // The text starts after 4 bytes of header and the 6 bytes of row, column and xf. For
            // RSTRING, what follows the text is left unread.
            reader.AddPart(fields.GetRest(), record.offset + 10);
            std::u16string text;
            if (!ReadBiffString(reader, BiffCountWidth::Bits16, text)) {
                return Broken(record, "a LABEL");
            }
            if (!AddText(sheet, row, column, Utf16ToUtf8(text))) {
                return false;
            }
            break;
        }
        case kRecordBoolErr: {
            uint8_t value = 0;
            uint8_t isError = 0;
            if (!fields.Read8(value) || !fields.Read8(isError)) {
                return Broken(record, "a BOOLERR");
            }
            // With the error flag set, value is an error code and not a boolean, and no cell is
            // added.
            if (isError == 0) {
                WorkbookCell cell;
                cell.kind = CellKind::Integer;
                cell.integer = value != 0 ? 1 : 0;
                sheet.cells.push_back({row, column, std::move(cell)});
            }
            break;
        }
        case kRecordFormula: {
            // The view is taken before ReadDouble moves past the same 8 bytes. It may be shorter
            // than 8, but then ReadDouble fails and the indexing below is not reached.
            const std::string_view result = fields.GetRest().substr(0, 8);
            double value = 0;
            if (!fields.ReadDouble(value)) {
                return Broken(record, "a FORMULA");
            }
            // These are the top 16 bits of the little-endian double. All ones there make a NaN, so
            // an ordinary numeric result is never mistaken for one of the special results.
            if (static_cast<uint8_t>(result[6]) != 0xFF || static_cast<uint8_t>(result[7]) != 0xFF) {
                sheet.cells.push_back({row, column, NumberCell(xf, value, std::nullopt)});
            } else if (static_cast<uint8_t>(result[0]) == kFormulaText) {
                // Nothing is added yet. If no STRING record follows before the next cell or the
                // sheet's end, the cell stays empty.
                pendingText = std::make_pair(row, column);
            } else if (static_cast<uint8_t>(result[0]) == kFormulaBoolean) {
                WorkbookCell cell;
                cell.kind = CellKind::Integer;
                cell.integer = result[2] != 0 ? 1 : 0;
                sheet.cells.push_back({row, column, std::move(cell)});
            }
            // An error or an empty text: an empty cell.
            break;
        }
        case kRecordString: {
            BiffContinuedReader reader;
            // Joined before the test of pendingText, so the STRING's CONTINUE records are consumed
            // whether or not a formula waits for the text.
            if (!Continued(records, record, reader)) {
                return false;
            }
            if (!pendingText) {
                break;
            }
            std::u16string text;
            if (!ReadBiffString(reader, BiffCountWidth::Bits16, text)) {
                return Fail("the STRING record" + At(record.offset) + " runs past its records");
            }
            // The pair is copied out, so the reset on the next line does not disturb it. After the
            // reset, a second STRING for the same formula is ignored.
            const auto [textRow, textColumn] = *pendingText;
            pendingText.reset();
            if (!AddText(sheet, textRow, textColumn, Utf16ToUtf8(text))) {
                return false;
            }
            break;
        }
        default:
            break;
        }
    }
}

bool StreamReader::ReadSheet(const SheetEntry& entry, LoadedSheet& sheet, size_t& end) {
    if (entry.offset >= m_stream.size()) {
        return Fail("sheet '" + entry.name + "' starts at offset " + std::to_string(entry.offset) +
                    ", beyond the stream's " + std::to_string(m_stream.size()) + " bytes");
    }
    BiffRecordReader records(m_stream, entry.offset);
    BiffRecord record;
    const BiffRecordReader::Step first = records.Next(record, m_error);
    if (first != BiffRecordReader::Step::Record) {
        return false;
    }
    if (!CheckBof(record, kBofWorksheet, "sheet '" + entry.name + "'") || !ReadCells(records, entry, sheet)) {
        return false;
    }
    // Set only on success: the offset past the sheet's EOF, which Read uses as the lowest start
    // for the next sheet.
    end = records.GetOffset();
    return true;
}

bool StreamReader::Read(Workbook& workbook, std::string& error) {
    if (!ReadGlobals()) {
        error = m_error;
        return false;
    }
    // Runs parallel to m_sheets. Entries of sheets that are not worksheets stay empty, so these
    // sheets still appear by name in their place.
    std::vector<LoadedSheet> sheets(m_sheets.size());
    // Each sheet's records are read once: the substreams follow the globals and one another without
    // overlapping, so a file that points many sheets at the same records is refused.
    std::vector<size_t> order;
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        if (m_sheets[i].type == kSheetTypeWorksheet) {
            order.push_back(i);
        }
    }
    // The overlap check needs the sheets in stream order, which may differ from the order in the
    // list. Sorting indexes leaves m_sheets as it is for the final copy.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_sheets[a].offset < m_sheets[b].offset; });
    size_t readUpTo = m_globalsEnd;
    for (const size_t index : order) {
        const SheetEntry& entry = m_sheets[index];
        // Two entries with the same offset are caught here: reading the first moves readUpTo past
        // that offset, so the second one starts too early.
        if (entry.offset < readUpTo) {
            error = "sheet '" + entry.name + "' starts at offset " + std::to_string(entry.offset) +
                    ", inside the records before it";
            return false;
        }
        if (!ReadSheet(entry, sheets[index], readUpTo)) {
            error = m_error;
            return false;
        }
    }
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        const int target = workbook.AddSheet(m_sheets[i].name);
        LoadedSheet& loaded = sheets[i];
        // The declared counts, cut to the format's limits; without a DIMENSIONS record the cells decide.
        int rows = Workbook::kMaxRows;
        int columns = Workbook::kMaxColumns;
        if (loaded.dimensions) {
            rows = static_cast<int>(std::min<uint32_t>(loaded.dimensions->first, Workbook::kMaxRows));
            columns = static_cast<int>(std::min<uint32_t>(loaded.dimensions->second, Workbook::kMaxColumns));
            // Lets the sheet keep its declared size even where the last rows or columns hold no
            // cells.
            workbook.GetMutableSheet(target)->ExtendCounts(rows, columns);
        }
        for (LoadedCell& cell : loaded.cells) {
            // Cells outside the declared or allowed area are dropped without an error. With rows
            // at 10, rows 0 to 9 are kept.
            if (cell.row < rows && cell.column < columns) {
                workbook.SetCell(target, cell.row, cell.column, std::move(cell.cell));
            }
        }
    }
    return true;
}

} // namespace

bool ReadWorkbookStream(std::string_view stream, Workbook& workbook, std::string& error) {
    // Filled in place of the caller's workbook, so a refusal at any point leaves that one as it
    // was. The move below replaces its contents as a whole.
    Workbook loaded;
    if (!StreamReader(stream).Read(loaded, error)) {
        return false;
    }
    workbook = std::move(loaded);
    return true;
}

bool ReadWorkbookFile(const std::string& path, Workbook& workbook, std::string& error) {
    std::string stream;
    // The second call runs only if the compound file gave up its stream; otherwise error keeps the
    // reason from the first. The local string holds the bytes that the reader's view points to,
    // and lives until the parsing is done.
    return ReadCompoundFileStream(path, stream, error) && ReadWorkbookStream(stream, workbook, error);
}

} // namespace platform
