// One entry of the table printer's document: a cell (text over a run of columns, with its alignment and
// font) or the end of a row. Page-header entries stay in memory as they are; body entries go to the
// spool file as fixed records of 292 bytes (docs/formats/receipt-spool.md), which this type writes and
// reads.
//
// It does not: open the spool file or decide where a record goes (juxHTMLTablePrinter does).
#pragma once

#include "core/juxString.h"

#include <array>
#include <cstdint>

struct juxTablePrinterEntry {
    static constexpr int32_t kRowEnd = 1;
    static constexpr int32_t kCell = 2;

    static constexpr int kRecordBytes = 292;
    // Units a record keeps of the text and of the face, before their NUL.
    static constexpr int kTextUnits = 99;
    static constexpr int kFaceUnits = 29;

    using Record = std::array<uint8_t, kRecordBytes>;

    int32_t kind = kRowEnd;
    juxString text;
    // 0-based index of the first column the cell covers, and the number of columns.
    int32_t firstColumn = 0;
    int32_t span = 1;
    // juxDrawable::DrawText's codes: 0 left, 2 right, 1, 3 and 4 centred.
    int32_t alignment = 0;
    juxString face;
    // Points.
    int32_t size = 0;
    int32_t bold = 0;
    int32_t italic = 0;

    // The record of this entry: text and face cut to their fields (never inside a character), every byte
    // that carries no data zero, a row end its kind alone.
    Record Encode() const;
    // The entry a record holds; texts end at their NUL or at the end of their field, a row end is its
    // kind alone. False (entry untouched) when the kind is neither a row end nor a cell.
    static bool Decode(const Record& record, juxTablePrinterEntry& entry);
};
