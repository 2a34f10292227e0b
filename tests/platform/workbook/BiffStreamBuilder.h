// Builds Workbook streams record by record for the reader's tests: the globals (BOF, the records given,
// one BOUNDSHEET per sheet, EOF) and each sheet (BOF, its records, EOF), with the BOUNDSHEET offsets
// filled in. Records the program's writer never emits (RK, MULRK, FORMULA, STRING, BOOLERR, FORMAT ...)
// are put together from the field helpers below.
#pragma once

#include "platform/workbook/BiffRecordIds.h"
#include "platform/workbook/BiffRecordStream.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace biffbuild {

using platform::BiffRecordStream;

struct Record {
    uint16_t id;
    std::string data;
};
using Records = std::vector<Record>;

struct Sheet {
    std::string name;
    Records records;
    uint8_t type = 0; // BOUNDSHEET's sheet type: 0 a worksheet
};

inline std::string U16(uint16_t value) {
    std::string bytes;
    BiffRecordStream::Put16(bytes, value);
    return bytes;
}
inline std::string U32(uint32_t value) {
    std::string bytes;
    BiffRecordStream::Put32(bytes, value);
    return bytes;
}
inline std::string F64(double value) {
    std::string bytes;
    BiffRecordStream::PutDouble(bytes, value);
    return bytes;
}
inline std::string U8(uint8_t value) {
    return std::string(1, static_cast<char>(value));
}
// Row, column and XF of a cell record.
inline std::string Cell(uint16_t row, uint16_t column, uint16_t xf = 0) {
    return U16(row) + U16(column) + U16(xf);
}
// A string with a 16-bit count: one byte per character when every one is below U+0100, else UTF-16LE.
inline std::string Text(std::u16string_view text) {
    bool compressed = true;
    for (const char16_t unit : text) {
        compressed = compressed && unit <= 0xFF;
    }
    std::string bytes = U16(static_cast<uint16_t>(text.size())) + U8(compressed ? 0 : 1);
    for (const char16_t unit : text) {
        bytes += compressed ? U8(static_cast<uint8_t>(unit)) : U16(unit);
    }
    return bytes;
}
inline std::string Bof(uint16_t kind, uint16_t version = platform::kBiff8Version) {
    return U16(version) + U16(kind) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(6);
}
inline Record Dimensions(uint32_t rows, uint16_t columns) {
    return {platform::kRecordDimensions, U32(0) + U32(rows) + U16(0) + U16(columns) + U16(0)};
}
// An XF record of that number format.
inline Record Xf(uint16_t format) {
    return {platform::kRecordXf, U16(0) + U16(format) + std::string(16, '\0')};
}
inline Record Format(uint16_t index, std::u16string_view code) {
    return {platform::kRecordFormat, U16(index) + Text(code)};
}

// offsetOf: when set, the BOUNDSHEET offsets come from it (sheet index to offset) instead.
inline std::string Build(const Records& globals, const std::vector<Sheet>& sheets,
                         const std::vector<std::pair<size_t, uint32_t>>& offsetOf = {}) {
    BiffRecordStream stream;
    stream.AppendRecord(platform::kRecordBof, Bof(platform::kBofWorkbookGlobals));
    for (const Record& record : globals) {
        stream.AppendRecord(record.id, record.data);
    }
    std::vector<size_t> fields;
    for (const Sheet& sheet : sheets) {
        fields.push_back(stream.GetPosition() + BiffRecordStream::kRecordHeaderSize);
        std::u16string name(sheet.name.begin(), sheet.name.end());
        stream.AppendRecord(platform::kRecordBoundSheet, U32(0) + U8(0) + U8(sheet.type) +
                                                             U8(static_cast<uint8_t>(name.size())) + U8(0) +
                                                             std::string(sheet.name));
    }
    stream.AppendRecord(platform::kRecordEof, {});
    for (size_t i = 0; i < sheets.size(); ++i) {
        stream.Patch32(fields[i], static_cast<uint32_t>(stream.GetPosition()));
        stream.AppendRecord(platform::kRecordBof, Bof(platform::kBofWorksheet));
        for (const Record& record : sheets[i].records) {
            stream.AppendRecord(record.id, record.data);
        }
        stream.AppendRecord(platform::kRecordEof, {});
    }
    for (const auto& [sheet, offset] : offsetOf) {
        stream.Patch32(fields[sheet], offset);
    }
    return stream.TakeBytes();
}

} // namespace biffbuild
