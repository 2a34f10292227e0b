// The packed working images: every kind of row packs and unpacks to the same header and data, an added
// row's fresh header costs only its name, and a cut or damaged image is refused rather than misread.
#include "db/juxDbPackedImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace juxDbFormat;
using namespace std::string_view_literals;

juxDbRecordHeader Fresh(const juxString& table, size_t length) {
    juxDbRecordHeader header;
    header.Init();
    header.SetTableName(table);
    header.SetDataLength(static_cast<int64_t>(length));
    return header;
}

// A header as a row of the data file has it: its chain link and a name of full length.
juxDbRecordHeader Stored(size_t length) {
    juxDbRecordHeader header = Fresh(u"a_table_name_of_thirty_two_chars", length);
    header.SetNextRow(123456789);
    return header;
}

bool SameHeader(const juxDbRecordHeader& a, const juxDbRecordHeader& b) {
    return std::equal(a.Bytes(), a.Bytes() + RowHeaderSize, b.Bytes());
}

TEST(juxDbPackedImage, RowsUnpackToWhatWasPacked) {
    std::u16string mixed = u"SKU42";
    mixed.append(30, u'\0');
    mixed += u"\u00e9t\u00e9\u00ff\u0100\u0414\u0438\u0437\u0435\u043b\u044c";
    mixed.append(7, u'\0');
    mixed += u"\U0001F600x";
    struct Case {
        const char* name;
        juxDbRecordHeader header;
        std::u16string data;
    };
    const Case cases[] = {
        {"empty data", Fresh(u"lines", 0), u""},
        {"all zeros", Fresh(u"lines", 300), std::u16string(300, u'\0')},
        {"narrow, no zeros", Fresh(u"lines", 3), u"abc"},
        {"mixed runs and a surrogate pair", Fresh(u"lines", mixed.size()), mixed},
        {"stored header", Stored(mixed.size()), mixed},
        {"fresh header of another length than the data", Fresh(u"lines", 5), u"abcdefgh"},
        {"fresh header of the data's length, after the one before", Fresh(u"lines", 8), u"abcdefgh"},
        {"the same header bytes before data of another length", Fresh(u"lines", 8), u"abcde"},
        {"the widest row", Stored(MaxRowWidth), std::u16string(MaxRowWidth, u'\u00ff')},
        {"narrow runs ended by a zero and a wide character within four", Fresh(u"lines", 52),
         std::u16string(u"abcdefg\0hijklm\u0414nopqrstuvwxyz0123456\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0x"sv)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> packed;
        juxDbPackedImage::Pack(c.header, c.data, packed);
        juxDbRecordHeader header;
        std::u16string data = u"stale";
        ASSERT_TRUE(juxDbPackedImage::Unpack(packed.data(), packed.size(), header, data));
        EXPECT_TRUE(SameHeader(header, c.header));
        EXPECT_TRUE(data == c.data);
        // The data alone, and the data as a row record stores it, are the same characters.
        std::u16string alone = u"stale";
        ASSERT_TRUE(juxDbPackedImage::UnpackData(packed.data(), packed.size(), alone));
        EXPECT_TRUE(alone == c.data);
        size_t length = 0;
        ASSERT_TRUE(juxDbPackedImage::DataLength(packed.data(), packed.size(), length));
        ASSERT_EQ(length, c.data.size());
        std::vector<uint8_t> stored(2 * length, 0xAA);
        std::vector<uint8_t> expected(2 * length);
        EncodeChars(c.data, expected.data());
        ASSERT_TRUE(juxDbPackedImage::UnpackStoredData(packed.data(), packed.size(), stored.data()));
        EXPECT_TRUE(stored == expected);
    }
}

TEST(juxDbPackedImage, TypicalRowPacksToAFractionOfItsRecord) {
    // 300 characters of row, about a fifth of them set, as a sale line has them.
    std::u16string data(300, u'\0');
    const std::u16string values[] = {u"20250101120000000", u"20250101", u"SKU7919", u"Regular unleaded, pump 4",
                                     u"12.25"};
    size_t at = 0;
    for (const auto& value : values) {
        std::copy(value.begin(), value.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
        at += 60;
    }
    std::vector<uint8_t> added;
    juxDbPackedImage::Pack(Fresh(u"saleslines", data.size()), data, added);
    std::vector<uint8_t> loaded;
    juxDbPackedImage::Pack(Stored(data.size()), data, loaded);
    const size_t record = RowHeaderSize + 2 * data.size();
    EXPECT_LT(added.size(), 100u);
    EXPECT_LT(loaded.size(), record / 3);
    // Only a fresh header is left out; the stored one is kept.
    EXPECT_LT(added.size(), loaded.size());
}

TEST(juxDbPackedImage, CutOrDamagedImagesAreRefused) {
    std::u16string data = u"abc";
    data.append(10, u'\0');
    data += u"\u0414\u0438";
    std::vector<uint8_t> packed;
    juxDbPackedImage::Pack(Stored(data.size()), data, packed);
    juxDbRecordHeader header;
    std::u16string out;
    std::vector<uint8_t> stored(2 * MaxRowWidth);
    // Each reader refuses what the whole unpack refuses.
    const auto refused = [&](const std::vector<uint8_t>& bytes, size_t size) {
        return !juxDbPackedImage::Unpack(bytes.data(), size, header, out) &&
               !juxDbPackedImage::UnpackData(bytes.data(), size, out) &&
               !juxDbPackedImage::UnpackStoredData(bytes.data(), size, stored.data());
    };
    for (size_t size = 0; size < packed.size(); ++size) {
        EXPECT_TRUE(refused(packed, size)) << "cut to " << size;
    }
    std::vector<uint8_t> longer = packed;
    longer.push_back(0);
    EXPECT_TRUE(refused(longer, longer.size())) << "a byte behind";
    std::vector<uint8_t> unknownKind = packed;
    unknownKind[1] = 7;
    EXPECT_TRUE(refused(unknownKind, unknownKind.size()));
    // A data length beyond the widest row.
    const std::vector<uint8_t> tooLong = {0xff, 0xff, 0x7f, 1, 0};
    EXPECT_TRUE(refused(tooLong, tooLong.size()));
    size_t length = 0;
    EXPECT_FALSE(juxDbPackedImage::DataLength(tooLong.data(), tooLong.size(), length));
}

} // namespace
