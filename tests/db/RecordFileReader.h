// An independent reader of the record-file database, written from the byte tables of
// docs/formats/record-file-database.md with literal offsets: it shares no code with the engine, so a
// layout mistake in the engine cannot cancel out in the tests that check files through it.
#pragma once

#include "core/juxString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct RawFile {
    std::string bytes;

    // UTF-16LE text of a slot, up to the first zero character.
    std::u16string Text(size_t offset, size_t slotBytes) const {
        std::u16string text;
        for (size_t i = 0; i + 1 < slotBytes && offset + i + 1 < bytes.size(); i += 2) {
            const auto ch = static_cast<char16_t>(static_cast<unsigned char>(bytes[offset + i]) |
                                                  (static_cast<unsigned char>(bytes[offset + i + 1]) << 8));
            if (ch == 0) {
                break;
            }
            text.push_back(ch);
        }
        return text;
    }
    long long Number(size_t offset, size_t slotBytes) const {
        return std::stoll(WideToUtf8(Text(offset, slotBytes)));
    }
    bool Zero(size_t offset, size_t count) const {
        for (size_t i = 0; i < count; ++i) {
            if (bytes[offset + i] != 0) {
                return false;
            }
        }
        return true;
    }
};

struct RawColumn {
    std::u16string name;
    long long size;
    std::u16string numeric;
};

struct RawTable {
    long long offset;
    std::u16string startMarker, endMarker, name;
    long long next, count, width, newestRow;
    std::vector<RawColumn> columns;
};

inline RawTable ReadTable(const RawFile& file, long long offset) {
    const size_t at = static_cast<size_t>(offset);
    RawTable table{offset,
                   file.Text(at + 0, 34),
                   file.Text(at + 20140, 30),
                   file.Text(at + 34, 66),
                   file.Number(at + 100, 50),
                   file.Number(at + 150, 10),
                   file.Number(at + 160, 10),
                   file.Number(at + 200, 50),
                   {}};
    for (long long i = 0; i < table.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        table.columns.push_back({file.Text(at + 250 + k * 66, 66), file.Number(at + 17080 + k * 10, 10),
                                 file.Text(at + 19630 + k * 2, 2)});
    }
    return table;
}

// The tables from the header's first-table offset along the chain.
inline std::vector<RawTable> ReadTables(const RawFile& file) {
    std::vector<RawTable> tables;
    for (long long offset = file.Number(0, 50); offset > 0 && tables.size() < 100;) {
        tables.push_back(ReadTable(file, offset));
        offset = tables.back().next;
    }
    return tables;
}

struct RawRow {
    long long offset;
    std::u16string table;
    long long next, length;
    std::u16string deleted;
    std::u16string data;
};

inline std::vector<RawRow> ReadRows(const RawFile& file, const RawTable& table) {
    std::vector<RawRow> rows;
    for (long long offset = table.newestRow; offset > 0 && rows.size() < 100;) {
        const size_t at = static_cast<size_t>(offset);
        RawRow row{offset,
                   file.Text(at + 38, 66),
                   file.Number(at + 104, 50),
                   file.Number(at + 154, 40),
                   file.Text(at + 196, 2),
                   {}};
        EXPECT_EQ(file.Text(at, 38), u"<JUXRECORDHDRSTART>");
        EXPECT_EQ(file.Text(at + 258, 34), u"<JUXRECORDHDREND>");
        for (long long i = 0; i < row.length; ++i) {
            const size_t p = at + 292 + static_cast<size_t>(i) * 2;
            row.data.push_back(static_cast<char16_t>(static_cast<unsigned char>(file.bytes[p]) |
                                                     (static_cast<unsigned char>(file.bytes[p + 1]) << 8)));
        }
        rows.push_back(row);
        offset = row.next;
    }
    return rows;
}

// A column's value in raw row data, up to its first zero.
inline std::u16string RawValue(const RawTable& table, const RawRow& row, const std::u16string& column) {
    size_t offset = 0;
    for (const auto& candidate : table.columns) {
        if (candidate.name == column) {
            std::u16string value = row.data.substr(offset, static_cast<size_t>(candidate.size));
            return value.substr(0, value.find(u'\0'));
        }
        offset += static_cast<size_t>(candidate.size);
    }
    ADD_FAILURE() << "no column " << WideToUtf8(column);
    return {};
}
