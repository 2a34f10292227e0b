// The packed rows of an SQL recordset against the fixed row images they stand for: every row read
// back whole, every value and flag read alone, answer what the image written (or built from the
// fetched fields) answers, whatever the characters, while rows grow, move and leave the page cache,
// with all, part or none of the store held in memory.
#include "db/sql/SqlRowStore.h"

#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Columns of widths 4, 0 (no characters), 12 and 3.
const std::vector<int> kWidths = {4, 0, 12, 3};
constexpr int kRowLength = 19;
constexpr int kFlags[] = {SqlRow::WrittenFlag, SqlRow::SelectedFlag, SqlRow::InFilterFlag,
                          SqlRow::NewFlag,     SqlRow::ChangedFlag,  SqlRow::DeletedFlag};

// Values with characters of one byte, beyond ASCII, beyond U+00FF, a pair cut at the width, a zero
// character inside, and too long for their columns.
const std::u16string kValues[] = {
    u"",
    u"a",
    u"abcd",
    u"abcdefgh",
    u"caf\u00e9",
    u"\u00ff\u00fe",
    u"\u03a9mega",
    u"x\U0001F600y",
    u"abc\U0001F600",
    std::u16string(u"ab\0cd", 5),
    u"\u4e2d\u6587\u5b57",
    u"0123456789ABCDEF",
};

int Offset(size_t column) {
    int offset = 0;
    for (size_t i = 0; i < column; ++i) {
        offset += kWidths[i];
    }
    return offset;
}

// How much of the store's file is held in memory: none (every row goes through the file's page cache),
// a little (rows on both sides of the bound, rows that grow across it) or all of it.
struct MemoryCase {
    const char* name;
    size_t memoryBytes;
    bool reachesFile;
};
const MemoryCase kMemoryCases[] = {
    {"FileOnly", 0, true},
    {"PartlyInMemory", 4096, true},
    {"InMemory", SqlRowStore::MemoryBytes, false},
};

class SqlRowStoreTest : public ::testing::TestWithParam<MemoryCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_file.Create(Utf8ToWide(m_folder.File("rows.rs")), true));
        m_store.Reset(&m_file, kWidths, 30, GetParam().memoryBytes);
    }

    // Everything row answers equals what image answers.
    static void ExpectSame(const SqlRow& row, const SqlRow& image) {
        EXPECT_EQ(row.GetCustomId(), image.GetCustomId());
        for (const int flag : kFlags) {
            EXPECT_EQ(row.GetFlag(flag), image.GetFlag(flag));
        }
        for (size_t column = 0; column < kWidths.size(); ++column) {
            EXPECT_EQ(row.GetValue(Offset(column), kWidths[column]),
                      image.GetValue(Offset(column), kWidths[column]));
        }
    }

    // Everything the store answers about place, whole or in parts, equals what image answers.
    void ExpectRow(int64_t place, const SqlRow& image) {
        SCOPED_TRACE("place " + std::to_string(place));
        SqlRow row(kRowLength);
        ASSERT_TRUE(m_store.Read(place, row));
        ExpectSame(row, image);
        for (const int flag : kFlags) {
            bool on = !image.GetFlag(flag);
            ASSERT_TRUE(m_store.ReadFlag(place, flag, on));
            EXPECT_EQ(on, image.GetFlag(flag));
        }
        // Values read one after the other go on from the one before: forwards, again and backwards.
        for (size_t k = 0; k < 3 * kWidths.size(); ++k) {
            const size_t column = k < 2 * kWidths.size() ? k % kWidths.size() : 3 * kWidths.size() - 1 - k;
            juxString value(u"?");
            ASSERT_TRUE(m_store.ReadValue(place, column, value));
            EXPECT_EQ(value, image.GetValue(Offset(column), kWidths[column]));
        }
    }

    juxTestFolder m_folder;
    // One page: a few hundred rows leave the cache and are read from the disk again.
    juxRowFile m_file{1};
    SqlRowStore m_store;
};

INSTANTIATE_TEST_SUITE_P(Memory, SqlRowStoreTest, ::testing::ValuesIn(kMemoryCases),
                         [](const ::testing::TestParamInfo<MemoryCase>& info) { return info.param.name; });

TEST_P(SqlRowStoreTest, RowsWrittenOrChangedReadBackAsTheirImagesWhileTheyGrowMoveAndLeaveTheCache) {
    std::mt19937 random(7);
    std::map<int64_t, SqlRow> model;
    auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    for (int step = 0; step < 3000; ++step) {
        // A new row, the last one again (as the fields of an added row are set) or any earlier one.
        const size_t kind = model.empty() ? 0 : pick(3);
        const auto place = static_cast<int64_t>(kind == 0   ? model.size()
                                                : kind == 1 ? model.size() - 1
                                                            : pick(model.size()));
        SqlRow image(kRowLength);
        if (const auto known = model.find(place); known != model.end()) {
            image = known->second;
        }
        const size_t column = pick(kWidths.size());
        image.SetValue(Offset(column), kWidths[column], kValues[pick(std::size(kValues))]);
        image.SetFlag(kFlags[pick(std::size(kFlags))], pick(2) == 0);
        if (pick(8) == 0) {
            image.SetCustomId(juxString(kValues[pick(std::size(kValues))]) + u"-id-of-thirty-and-more-chars");
        }
        if (model.count(place) != 0 && pick(2) == 0) {
            // Changed in place: the store gives the row as it was.
            SqlRow* kept = m_store.Edit(place);
            ASSERT_NE(kept, nullptr);
            ExpectSame(*kept, model.at(place));
            *kept = image;
        } else if (model.count(place) == 0 && pick(2) == 0) {
            // Added: the store gives an empty row with the trailer of a fetched row.
            SqlRow* fresh = m_store.Fresh(place);
            ASSERT_NE(fresh, nullptr);
            ExpectSame(*fresh, SqlRow(kRowLength));
            *fresh = image;
        } else {
            ASSERT_TRUE(m_store.Write(place, image));
        }
        model.insert_or_assign(place, image);
        if (step % 97 == 0) {
            for (const auto& [known, row] : model) {
                ExpectRow(known, row);
            }
        }
    }
    for (const auto& [known, row] : model) {
        ExpectRow(known, row);
    }
    EXPECT_EQ(m_file.GetSize() > int64_t{2} * juxRowFile::PageSize, GetParam().reachesFile);
}

TEST_P(SqlRowStoreTest, FetchedRowsReadAsTheImageOfTheirTrimmedFieldsCutToTheirColumns) {
    SqlRow image(kRowLength);
    for (size_t n = 0; n < std::size(kValues); ++n) {
        SCOPED_TRACE(n);
        const std::u16string& value = kValues[n];
        const std::u16string& other = kValues[(n + 5) % std::size(kValues)];
        image.Reset();
        image.SetValue(Offset(0), kWidths[0], value);
        image.SetValue(Offset(2), kWidths[2], other);
        image.SetValue(Offset(3), kWidths[3], value);
        m_store.StartRow();
        m_store.AddUnits(value);
        m_store.AddUnits(u"ignored: no characters");
        m_store.AddUnits(other);
        // The last column is left out: it reads empty.
        ASSERT_TRUE(m_store.EndRow(static_cast<int64_t>(2 * n)));
        image.SetValue(Offset(3), kWidths[3], std::u16string_view());
        ExpectRow(static_cast<int64_t>(2 * n), image);

        // The same row from bytes of one character each.
        const std::string bytes(value.begin(), value.end());
        bool ascii = true;
        for (const char16_t unit : value) {
            ascii = ascii && unit < 0x80;
        }
        if (ascii) {
            m_store.StartRow();
            m_store.AddNarrow(bytes);
            m_store.AddNarrow("");
            m_store.AddUnits(other);
            m_store.AddNarrow(bytes);
            ASSERT_TRUE(m_store.EndRow(static_cast<int64_t>(2 * n + 1)));
            image.SetValue(Offset(3), kWidths[3], value);
            ExpectRow(static_cast<int64_t>(2 * n + 1), image);
        }
    }
}

TEST_P(SqlRowStoreTest, PlacesNeverWrittenReadAsZerosBelowTheLastAndNotAtAllBeyondIt) {
    SqlRow image(kRowLength);
    image.SetValue(Offset(0), kWidths[0], std::u16string_view(u"last"));
    image.SetFlag(SqlRow::NewFlag, true);
    ASSERT_TRUE(m_store.Write(3, image));
    // A zero image: no flag, no value.
    SqlRow zeros(kRowLength);
    for (const int flag : kFlags) {
        zeros.SetFlag(flag, false);
    }
    ExpectRow(1, zeros);
    ExpectRow(3, image);
    SqlRow row(kRowLength);
    EXPECT_FALSE(m_store.Read(4, row));
    juxString value;
    EXPECT_FALSE(m_store.ReadValue(4, 0, value));
    EXPECT_FALSE(m_store.ReadValue(3, kWidths.size(), value));
    // Another place written puts the kept row into the file: it reads the same from there.
    ASSERT_TRUE(m_store.Write(0, zeros));
    ExpectRow(3, image);
    ExpectRow(0, zeros);
}

} // namespace

// A value read after its row was rewritten (and moved, being longer) is the new one, though the
// read before it was of the same row.
TEST_P(SqlRowStoreTest, AValueReadAfterItsRowWasRewrittenIsTheNewOne) {
    SqlRow first(kRowLength);
    first.SetValue(Offset(0), kWidths[0], std::u16string_view(u"a"));
    first.SetValue(Offset(2), kWidths[2], std::u16string_view(u"b"));
    SqlRow other(kRowLength);
    ASSERT_TRUE(m_store.Write(0, first));
    ASSERT_TRUE(m_store.Write(1, other));
    juxString value;
    ASSERT_TRUE(m_store.ReadValue(0, 0, value));
    EXPECT_EQ(value, u"a");
    SqlRow longer(kRowLength);
    longer.SetValue(Offset(0), kWidths[0], std::u16string_view(u"abcd"));
    longer.SetValue(Offset(2), kWidths[2], std::u16string_view(u"0123456789AB"));
    longer.SetValue(Offset(3), kWidths[3], std::u16string_view(u"xyz"));
    ASSERT_TRUE(m_store.Write(0, longer));
    ASSERT_TRUE(m_store.Write(1, other));
    ASSERT_TRUE(m_store.ReadValue(0, 2, value));
    EXPECT_EQ(value, u"0123456789AB");
    ASSERT_TRUE(m_store.ReadValue(0, 3, value));
    EXPECT_EQ(value, u"xyz");
}
