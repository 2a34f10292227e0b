#include "platform/workbook/BiffWorkbookWriter.h"

#include "platform/text/TextCodec.h"
#include "platform/workbook/BiffRecordIds.h"
#include "platform/workbook/BiffRecordStream.h"
#include "platform/workbook/BiffSharedStrings.h"
#include "platform/workbook/Workbook.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

using Stream = BiffRecordStream;

// Excel's limit on a sheet name.
constexpr size_t kMaxSheetNameUnits = 31;
// Font index 4 does not exist in BIFF, so four fonts make every index the XF records use valid.
constexpr int kFontCount = 4;

void AppendBof(Stream& stream, uint16_t kind) {
    std::string body;
    Stream::Put16(body, kBiff8Version);
    Stream::Put16(body, kind);
    Stream::Put16(body, 0x0DBB); // build
    Stream::Put16(body, 0x07CC); // year 1996
    Stream::Put32(body, 0);      // file history flags
    Stream::Put32(body, 6);      // lowest BIFF version that can read the file
    stream.AppendRecord(kRecordBof, body);
}

void AppendGlobalsHead(Stream& stream) {
    AppendBof(stream, kBofWorkbookGlobals);

    std::string codepage;
    Stream::Put16(codepage, kCodepageUtf16);
    stream.AppendRecord(kRecordCodepage, codepage);

    std::string window;
    Stream::Put16(window, 0);      // left, in twips
    Stream::Put16(window, 0);      // top
    Stream::Put16(window, 0x3FFF); // width
    Stream::Put16(window, 0x2000); // height
    Stream::Put16(window, 0x0038); // horizontal and vertical scroll bars, sheet tabs
    Stream::Put16(window, 0);      // selected sheet
    Stream::Put16(window, 0);      // first tab shown
    Stream::Put16(window, 1);      // sheets selected
    Stream::Put16(window, 600);    // tab bar width, per mille
    stream.AppendRecord(kRecordWindow1, window);

    for (int i = 0; i < kFontCount; ++i) {
        std::string font;
        Stream::Put16(font, 200);    // height: 10 points in twentieths
        Stream::Put16(font, 0);      // no italic, strike-out, outline
        Stream::Put16(font, 0x7FFF); // the window text colour
        Stream::Put16(font, 400);    // normal weight
        Stream::Put16(font, 0);      // no super- or subscript
        Stream::Put8(font, 0);       // no underline
        Stream::Put8(font, 0);       // family
        Stream::Put8(font, 0);       // character set
        Stream::Put8(font, 0);       // reserved
        const std::u16string_view name = u"Arial";
        Stream::Put8(font, static_cast<uint8_t>(name.size()));
        Stream::Put8(font, 0x01); // the name in UTF-16
        Stream::PutUtf16(font, name);
        stream.AppendRecord(kRecordFont, font);
    }

    // XF: font, format (0 General), then type and parent, alignment (bottom), rotation, indent, the
    // attribute flags, borders and the fill colours (the system's foreground and background).
    auto appendXf = [&stream](uint16_t font, uint16_t typeAndParent, uint8_t attributes) {
        std::string xf;
        Stream::Put16(xf, font);
        Stream::Put16(xf, 0);
        Stream::Put16(xf, typeAndParent);
        Stream::Put8(xf, 0x20);
        Stream::Put8(xf, 0);
        Stream::Put8(xf, 0);
        Stream::Put8(xf, attributes);
        Stream::Put32(xf, 0);
        Stream::Put32(xf, 0);
        Stream::Put16(xf, 0x20C0);
        stream.AppendRecord(kRecordXf, xf);
    };
    // Style XFs: locked, a style, parent 0xFFF. The first is Normal and defines every attribute; the
    // others take all but the font from it (a set bit marks an attribute as not defined here).
    appendXf(0, 0xFFF5, 0x00);
    for (int i = 1; i < kStyleXfCount; ++i) {
        appendXf(i < 3 ? 1 : (i < 5 ? 2 : 0), 0xFFF5, 0xF4);
    }
    // The cell XF: locked, a cell, parent style XF 0.
    appendXf(0, 0x0001, 0x00);

    std::string style;
    Stream::Put16(style, 0x8000); // built-in style of XF 0
    Stream::Put8(style, 0);       // Normal
    Stream::Put8(style, 0xFF);    // no outline level
    stream.AppendRecord(kRecordStyle, style);
}

// The BOUNDSHEET record of a sheet; answers where its stream offset field lies.
size_t AppendBoundSheet(Stream& stream, const std::string& utf8Name) {
    std::u16string name = Utf8ToUtf16(utf8Name);
    if (name.size() > kMaxSheetNameUnits) {
        name.resize(kMaxSheetNameUnits);
        if (name.back() >= 0xD800 && name.back() <= 0xDBFF) {
            name.pop_back();
        }
    }
    std::string body;
    Stream::Put32(body, 0); // the sheet's BOF offset, patched once the sheet is written
    Stream::Put16(body, 0); // a visible worksheet
    Stream::Put8(body, static_cast<uint8_t>(name.size()));
    Stream::Put8(body, 0x01);
    Stream::PutUtf16(body, name);
    const size_t offsetField = stream.GetPosition() + BiffRecordStream::kRecordHeaderSize;
    stream.AppendRecord(kRecordBoundSheet, body);
    return offsetField;
}

std::u16string CellText(const WorkbookCell& cell) {
    return cell.kind == CellKind::WideText ? cell.wideText : Utf8ToUtf16(cell.narrowText);
}

bool IsText(const WorkbookCell& cell) {
    return cell.kind == CellKind::WideText || cell.kind == CellKind::NarrowText;
}

// An empty text writes no cell record: it reads back as empty all the same, and some readers refuse a
// string table that holds an empty string. DIMENSIONS still counts the cell.
bool IsEmptyText(const WorkbookCell& cell) {
    return (cell.kind == CellKind::WideText && cell.wideText.empty()) ||
           (cell.kind == CellKind::NarrowText && cell.narrowText.empty());
}

void AppendSheet(Stream& stream, const WorkbookSheet& sheet, bool selected,
                 const std::vector<uint32_t>& stringIndexes, size_t& nextString) {
    AppendBof(stream, kBofWorksheet);

    std::string dimensions;
    Stream::Put32(dimensions, 0);
    Stream::Put32(dimensions, static_cast<uint32_t>(sheet.GetRowCount()));
    Stream::Put16(dimensions, 0);
    Stream::Put16(dimensions, static_cast<uint16_t>(sheet.GetColumnCount()));
    Stream::Put16(dimensions, 0);
    stream.AppendRecord(kRecordDimensions, dimensions);

    std::string window;
    // Grid lines, headers, zeros, automatic grid colour, outline symbols; the first sheet is
    // selected and shown.
    Stream::Put16(window, selected ? 0x06B6 : 0x00B6);
    Stream::Put16(window, 0);    // first row shown
    Stream::Put16(window, 0);    // first column shown
    Stream::Put32(window, 0x40); // grid line colour index
    Stream::Put16(window, 0);    // page break preview zoom: default
    Stream::Put16(window, 0);    // normal zoom: default
    Stream::Put32(window, 0);
    stream.AppendRecord(kRecordWindow2, window);

    for (const auto& [key, cell] : sheet.GetCells()) {
        if (IsEmptyText(cell)) {
            continue;
        }
        std::string body;
        Stream::Put16(body, static_cast<uint16_t>(key / 256));
        Stream::Put16(body, static_cast<uint16_t>(key % 256));
        Stream::Put16(body, kCellXfIndex);
        if (IsText(cell)) {
            Stream::Put32(body, stringIndexes[nextString++]);
            stream.AppendRecord(kRecordLabelSst, body);
        } else {
            Stream::PutDouble(body, cell.kind == CellKind::Integer ? cell.integer : cell.number);
            stream.AppendRecord(kRecordNumber, body);
        }
    }
    stream.AppendRecord(kRecordEof, {});
}

} // namespace

bool BuildWorkbookStream(const Workbook& workbook, std::string& bytes, std::string& error) {
    if (workbook.GetSheetCount() == 0) {
        error = "the workbook has no sheet";
        return false;
    }
    // The string table comes before the sheets, so the strings are gathered first, in the order the
    // sheets' cells will be written.
    BiffSharedStrings strings;
    std::vector<uint32_t> stringIndexes;
    for (int i = 0; i < workbook.GetSheetCount(); ++i) {
        for (const auto& [key, cell] : workbook.GetSheet(i)->GetCells()) {
            if (IsText(cell) && !IsEmptyText(cell)) {
                stringIndexes.push_back(strings.Refer(CellText(cell)));
            }
        }
    }

    Stream stream;
    AppendGlobalsHead(stream);
    std::vector<size_t> offsetFields;
    for (int i = 0; i < workbook.GetSheetCount(); ++i) {
        offsetFields.push_back(AppendBoundSheet(stream, workbook.GetSheet(i)->GetName()));
    }
    strings.Write(stream);
    stream.AppendRecord(kRecordEof, {});

    size_t nextString = 0;
    for (int i = 0; i < workbook.GetSheetCount(); ++i) {
        stream.Patch32(offsetFields[i], static_cast<uint32_t>(stream.GetPosition()));
        AppendSheet(stream, *workbook.GetSheet(i), i == 0, stringIndexes, nextString);
    }
    stream.PadTo(kMinWorkbookStreamSize);
    bytes = stream.TakeBytes();
    return true;
}

} // namespace platform
