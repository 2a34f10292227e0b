// An independent reader of the record-file database, written from the byte tables of
// docs/formats/record-file-database.md with literal offsets: it shares no code with the engine, so a
// layout mistake in the engine cannot cancel out in the tests that check files through it.
#pragma once

#include "core/juxString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

// A number slot as the reader takes it: "-1" or digits, else nullopt (a torn or foreign slot).
inline std::optional<long long> CheckedNumber(const RawFile& file, size_t offset, size_t slotBytes) {
    const std::u16string text = file.Text(offset, slotBytes);
    const size_t start = !text.empty() && text[0] == u'-' ? 1 : 0;
    if (text.size() == start || text.size() > 18 ||
        !std::all_of(text.begin() + static_cast<long>(start), text.end(),
                     [](char16_t ch) { return ch >= u'0' && ch <= u'9'; })) {
        return std::nullopt;
    }
    return file.Number(offset, slotBytes);
}

// The problems a walk of the whole file finds, in words; empty when there are none. Every chain must
// end inside the file without a loop, every record must lie whole inside it with both markers, and a
// row must be no longer than its table's width.
inline std::string CheckFile(const RawFile& file) {
    const long long size = static_cast<long long>(file.bytes.size());
    if (size < 1190) {
        return "shorter than the header";
    }
    std::optional<long long> table = CheckedNumber(file, 0, 50);
    for (int tables = 0; table && *table != -1; ++tables) {
        const long long at = *table;
        if (tables > 300 || at < 1190 || at + 20170 > size) {
            return "table chain leaves the file at " + std::to_string(at);
        }
        const auto t = static_cast<size_t>(at);
        if (file.Text(t, 34) != u"<JUXDBTABLESTART>" || file.Text(t + 20140, 30) != u"<JUXDBTABLEEND>") {
            return "table record without markers at " + std::to_string(at);
        }
        const std::optional<long long> width = CheckedNumber(file, t + 160, 10);
        std::optional<long long> row = CheckedNumber(file, t + 200, 50);
        if (!width || !row) {
            return "torn table record at " + std::to_string(at);
        }
        for (int rows = 0; row && *row != -1; ++rows) {
            const long long r = *row;
            if (rows > 100000 || r < 1190 || r + 292 > size) {
                return "row chain leaves the file at " + std::to_string(r);
            }
            const auto p = static_cast<size_t>(r);
            const std::optional<long long> length = CheckedNumber(file, p + 154, 40);
            if (file.Text(p, 38) != u"<JUXRECORDHDRSTART>" ||
                file.Text(p + 258, 34) != u"<JUXRECORDHDREND>" || !length || *length < 0 ||
                *length > *width || r + 292 + 2 * *length > size) {
                return "damaged row record at " + std::to_string(r);
            }
            row = CheckedNumber(file, p + 104, 50);
        }
        if (!row) {
            return "torn row chain in table at " + std::to_string(at);
        }
        table = CheckedNumber(file, t + 100, 50);
    }
    return table ? std::string() : "torn table chain";
}

// The live rows of a table, oldest first, each as the values of the named columns.
inline std::vector<std::vector<std::u16string>> LiveRows(const RawFile& file, const std::u16string& table,
                                                         const std::vector<std::u16string>& columns) {
    std::vector<std::vector<std::u16string>> rows;
    for (const RawTable& candidate : ReadTables(file)) {
        if (candidate.name != table) {
            continue;
        }
        for (const RawRow& row : ReadRows(file, candidate)) {
            if (row.deleted == u"Y" || row.deleted == u"y") {
                continue;
            }
            std::vector<std::u16string> values;
            for (const auto& column : columns) {
                values.push_back(RawValue(candidate, row, column));
            }
            rows.insert(rows.begin(), values);
        }
    }
    return rows;
}
