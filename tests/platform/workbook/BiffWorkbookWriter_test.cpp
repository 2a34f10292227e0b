// The Workbook stream as bytes: the records the globals and sheets hold, and the shared string table's
// cuts into CONTINUE records with the traps of the format (a string's length and option byte never
// parted, a fresh option byte at each continued run, no surrogate pair cut, the EXTSST offsets).
#include "platform/workbook/BiffWorkbookWriter.h"

#include "platform/workbook/Workbook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using platform::Workbook;

struct Record {
    size_t offset; // of the header in the stream
    uint16_t id;
    std::string body;
};

uint16_t Read16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

uint32_t Read32(std::string_view bytes, size_t at) {
    return Read16(bytes, at) | (static_cast<uint32_t>(Read16(bytes, at + 2)) << 16);
}

// Every record up to the last EOF that closes a substream; the rest must be padding.
std::vector<Record> Walk(const std::string& stream, size_t& end) {
    std::vector<Record> records;
    size_t at = 0;
    int open = 0;
    while (at + 4 <= stream.size()) {
        const uint16_t id = Read16(stream, at);
        const uint16_t size = Read16(stream, at + 2);
        EXPECT_LE(at + 4 + size, stream.size());
        records.push_back({at, id, stream.substr(at + 4, size)});
        at += 4 + size;
        open += id == 0x0809 ? 1 : (id == 0x000A ? -1 : 0);
        if (open == 0) {
            break;
        }
    }
    end = at;
    return records;
}

std::string BuildStream(const Workbook& workbook) {
    std::string stream;
    std::string error;
    EXPECT_TRUE(platform::BuildWorkbookStream(workbook, stream, error)) << error;
    return stream;
}

// The strings of SST and its CONTINUE records, decoded by the format's rules; fails the test at every
// broken rule.
std::vector<std::u16string> DecodeSharedStrings(const std::vector<Record>& records, size_t sst,
                                                uint32_t& total) {
    std::vector<const Record*> parts{&records[sst]};
    for (size_t i = sst + 1; i < records.size() && records[i].id == 0x003C; ++i) {
        parts.push_back(&records[i]);
    }
    total = Read32(parts[0]->body, 0);
    const uint32_t unique = Read32(parts[0]->body, 4);
    std::vector<std::u16string> strings;
    size_t part = 0;
    size_t at = 8;
    while (strings.size() < unique) {
        if (at == parts[part]->body.size()) {
            ++part;
            at = 0;
            if (part == parts.size()) {
                ADD_FAILURE() << "the strings end before their count";
                return strings;
            }
        }
        const std::string& body = parts[part]->body;
        EXPECT_LE(at + 3, body.size()) << "a string's length and option byte are parted";
        size_t left = Read16(body, at);
        uint8_t option = static_cast<uint8_t>(body[at + 2]);
        EXPECT_EQ(option & ~0x01, 0);
        at += 3;
        std::u16string text;
        while (left > 0) {
            if (at == parts[part]->body.size()) {
                EXPECT_FALSE(!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF)
                    << "a surrogate pair is cut";
                ++part;
                EXPECT_LT(part, parts.size());
                if (part == parts.size()) {
                    return strings;
                }
                option = static_cast<uint8_t>(parts[part]->body[0]); // the fresh option byte
                EXPECT_EQ(option & ~0x01, 0);
                at = 1;
            }
            const std::string& run = parts[part]->body;
            if (option & 0x01) {
                text.push_back(static_cast<char16_t>(Read16(run, at)));
                at += 2;
            } else {
                text.push_back(static_cast<unsigned char>(run[at]));
                at += 1;
            }
            --left;
        }
        strings.push_back(std::move(text));
    }
    EXPECT_EQ(part, parts.size() - 1);
    EXPECT_EQ(at, parts.back()->body.size());
    return strings;
}

size_t FindRecord(const std::vector<Record>& records, uint16_t id, size_t from = 0) {
    for (size_t i = from; i < records.size(); ++i) {
        if (records[i].id == id) {
            return i;
        }
    }
    return records.size();
}

TEST(BiffWorkbookWriterTest, GlobalsAndSheetsHoldTheirRecordsInOrder) {
    Workbook workbook;
    workbook.New();
    workbook.AddSheet("Zweite Übersicht");
    ASSERT_TRUE(workbook.SetText(0, 0, 0, u"a"));
    ASSERT_TRUE(workbook.SetNumber(0, 3, 2, 12.5));
    ASSERT_TRUE(workbook.SetText(1, 1, 1, u"b"));

    const std::string stream = BuildStream(workbook);
    EXPECT_GE(stream.size(), platform::kMinWorkbookStreamSize);

    size_t end = 0;
    std::vector<Record> records = Walk(stream, end);
    ASSERT_FALSE(records.empty());
    // Globals: BOF of the workbook globals, CODEPAGE 1200, WINDOW1, 4 fonts, 16 XF, STYLE, BOUNDSHEETs.
    std::vector<uint16_t> head;
    for (const Record& record : records) {
        if (record.id == 0x0085) {
            break;
        }
        head.push_back(record.id);
    }
    std::vector<uint16_t> expectedHead{0x0809, 0x0042, 0x003D};
    expectedHead.insert(expectedHead.end(), 4, 0x0031);
    expectedHead.insert(expectedHead.end(), 16, 0x00E0);
    expectedHead.push_back(0x0293);
    EXPECT_EQ(head, expectedHead);
    EXPECT_EQ(Read16(records[0].body, 0), 0x0600);
    EXPECT_EQ(Read16(records[0].body, 2), 0x0005);
    EXPECT_EQ(Read16(records[1].body, 0), 1200);

    // Each BOUNDSHEET names its sheet and points at the sheet's BOF.
    std::vector<size_t> sheetOffsets;
    for (size_t i = FindRecord(records, 0x0085); i < records.size() && records[i].id == 0x0085; ++i) {
        sheetOffsets.push_back(Read32(records[i].body, 0));
    }
    ASSERT_EQ(sheetOffsets.size(), 2u);
    const Record& second = records[FindRecord(records, 0x0085) + 1];
    EXPECT_EQ(second.body[6], static_cast<char>(16)); // "Zweite Übersicht" in UTF-16 units
    EXPECT_EQ(second.body[7], 0x01);
    EXPECT_EQ(Read16(second.body, 8 + 2 * 7), u'Ü');

    size_t sheetEnd = 0;
    for (size_t s = 0; s < sheetOffsets.size(); ++s) {
        std::vector<Record> sheet = Walk(stream.substr(sheetOffsets[s]), sheetEnd);
        ASSERT_GE(sheet.size(), 4u);
        EXPECT_EQ(sheet.front().id, 0x0809);
        EXPECT_EQ(Read16(sheet.front().body, 2), 0x0010);
        EXPECT_EQ(sheet[1].id, 0x0200);
        EXPECT_EQ(sheet[2].id, 0x023E);
        EXPECT_EQ(sheet.back().id, 0x000A);
        if (s == 0) {
            // DIMENSIONS: rows 0 to 4 (exclusive), columns 0 to 3; then LABELSST (0,0), NUMBER (3,2).
            EXPECT_EQ(Read32(sheet[1].body, 4), 4u);
            EXPECT_EQ(Read16(sheet[1].body, 10), 3u);
            ASSERT_EQ(sheet.size(), 6u);
            EXPECT_EQ(sheet[3].id, 0x00FD);
            EXPECT_EQ(Read32(sheet[3].body, 6), 0u);
            EXPECT_EQ(sheet[4].id, 0x0203);
            EXPECT_EQ(Read16(sheet[4].body, 0), 3u);
            EXPECT_EQ(Read16(sheet[4].body, 2), 2u);
            EXPECT_EQ(Read16(sheet[4].body, 4), 15u);
            double value = 0;
            const uint64_t bits = Read32(sheet[4].body, 6) | (uint64_t(Read32(sheet[4].body, 10)) << 32);
            std::memcpy(&value, &bits, 8);
            EXPECT_EQ(value, 12.5);
        }
        if (s + 1 == sheetOffsets.size()) {
            sheetEnd += sheetOffsets[s];
        }
    }
    // After the last sheet's EOF only zero padding follows.
    EXPECT_EQ(stream.find_first_not_of('\0', sheetEnd), std::string::npos);
}

TEST(BiffWorkbookWriterTest, SharedStringsKeepTheRulesWhereTheyRunIntoContinueRecords) {
    // Texts that put record ends at every kind of place: pairs of surrogates, one-byte texts, UTF-16
    // texts, long texts that need two or more records, and texts used twice.
    std::vector<std::u16string> texts;
    for (int i = 0; i < 40; ++i) {
        std::u16string text;
        for (int k = 0; k < 300 + 37 * i; ++k) {
            text += (i % 3 == 0) ? u"\U0001F600" : (i % 3 == 1 ? u"é" : u"€");
        }
        texts.push_back(text);
    }
    texts.push_back(std::u16string(9000, u'x'));
    texts.push_back(std::u16string(12000, u'\u20AC')); // three records whatever the start
    texts.push_back(u"it's");

    Workbook workbook;
    workbook.New();
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(workbook.SetText(0, static_cast<int>(i), 0, texts[i]));
        ASSERT_TRUE(workbook.SetText(0, static_cast<int>(i), 1, texts[i])); // the same string again
    }
    const std::string stream = BuildStream(workbook);
    size_t end = 0;
    const std::vector<Record> records = Walk(stream, end);
    for (const Record& record : records) {
        EXPECT_LE(record.body.size(), 8224u);
    }
    const size_t sst = FindRecord(records, 0x00FC);
    ASSERT_LT(sst, records.size());
    uint32_t total = 0;
    EXPECT_EQ(DecodeSharedStrings(records, sst, total), texts);
    EXPECT_EQ(total, 2 * texts.size());

    // EXTSST: each bucket's stream offset holds the length of its first string, and its record offset
    // counts from the header of the record that string starts in.
    const size_t index = FindRecord(records, 0x00FF, sst);
    ASSERT_LT(index, records.size());
    const std::string& body = records[index].body;
    const uint16_t perBucket = Read16(body, 0);
    ASSERT_EQ((body.size() - 2) / 8, (texts.size() + perBucket - 1) / perBucket);
    for (size_t bucket = 0; bucket * perBucket < texts.size(); ++bucket) {
        const uint32_t streamOffset = Read32(body, 2 + 8 * bucket);
        const uint16_t recordOffset = Read16(body, 6 + 8 * bucket);
        EXPECT_EQ(Read16(stream, streamOffset), texts[bucket * perBucket].size());
        bool inRecord = false;
        for (size_t r = sst; r < index; ++r) {
            inRecord = inRecord || records[r].offset + recordOffset == streamOffset;
        }
        EXPECT_TRUE(inRecord) << "bucket " << bucket;
    }
}

TEST(BiffWorkbookWriterTest, EmptyTextsWriteNoCellButCountInTheDimensions) {
    Workbook workbook;
    workbook.New();
    ASSERT_TRUE(workbook.SetText(0, 6, 2, u""));
    const std::string stream = BuildStream(workbook);
    size_t end = 0;
    const std::vector<Record> records = Walk(stream, end);
    EXPECT_EQ(FindRecord(records, 0x00FD), records.size());
    const size_t sst = FindRecord(records, 0x00FC);
    ASSERT_LT(sst, records.size());
    EXPECT_EQ(Read32(records[sst].body, 4), 0u);

    const size_t sheetAt = Read32(records[FindRecord(records, 0x0085)].body, 0);
    const std::vector<Record> sheet = Walk(stream.substr(sheetAt), end);
    EXPECT_EQ(Read32(sheet[1].body, 4), 7u);
    EXPECT_EQ(Read16(sheet[1].body, 10), 3u);
}

TEST(BiffWorkbookWriterTest, AWorkbookWithoutSheetsIsRefused) {
    Workbook workbook;
    std::string stream;
    std::string error;
    EXPECT_FALSE(platform::BuildWorkbookStream(workbook, stream, error));
    EXPECT_EQ(error, "the workbook has no sheet");
}

} // namespace
