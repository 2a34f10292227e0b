// The row file's page cache against a plain model of the file: with a cache of a few pages every
// pass outgrows it, so changed pages leave and come back.
#include "db/juxRowFile.h"

#include "support/juxFileFaults.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kPage = juxRowFile::PageSize;

class juxRowFileTest : public ::testing::Test {
  protected:
    juxString Path() const { return Utf8ToWide(m_folder.File("rows.rs")); }
    std::string OnDisk() const { return juxTestFolder::ReadAll(m_folder.File("rows.rs")); }

    // Writes count bytes of value at offset into the file and the model.
    void Write(juxRowFile& file, int64_t offset, uint32_t count, uint8_t value) {
        const std::vector<uint8_t> bytes(count, value);
        ASSERT_TRUE(file.Seek(offset));
        ASSERT_TRUE(file.Write(bytes.data(), count));
        if (m_model.size() < static_cast<size_t>(offset) + count) {
            m_model.resize(static_cast<size_t>(offset) + count, 0);
        }
        std::fill_n(m_model.begin() + offset, count, static_cast<char>(value));
    }
    void ExpectMatchesModel(juxRowFile& file) {
        ASSERT_EQ(file.GetSize(), static_cast<int64_t>(m_model.size()));
        std::string read(m_model.size(), '\0');
        ASSERT_TRUE(file.Seek(0));
        ASSERT_TRUE(file.Read(read.data(), static_cast<uint32_t>(read.size())));
        EXPECT_TRUE(read == m_model);
    }

    juxTestFolder m_folder;
    std::string m_model;
};

TEST_F(juxRowFileTest, RowsBeyondTheCacheReadBackInOrderAndReachTheDiskByTheFlush) {
    juxRowFile file(3);
    ASSERT_TRUE(file.Create(Path(), true));
    // Rows of an odd length cross page boundaries; ten pages go through a cache of three.
    constexpr uint32_t kRow = 328;
    const int64_t rows = 10 * kPage / kRow;
    for (int64_t row = 0; row < rows; ++row) {
        Write(file, row * kRow, kRow, static_cast<uint8_t>(row % 251));
    }
    EXPECT_LT(OnDisk().size(), m_model.size()) << "the pages still in the cache are not written yet";
    for (int64_t row = rows - 1; row >= 0; row -= 7) {
        std::vector<uint8_t> bytes(kRow);
        ASSERT_TRUE(file.Seek(row * kRow));
        ASSERT_TRUE(file.Read(bytes.data(), kRow));
        EXPECT_EQ(bytes.front(), row % 251);
        EXPECT_EQ(bytes.back(), row % 251);
    }
    ExpectMatchesModel(file);
    ASSERT_TRUE(file.Flush());
    EXPECT_TRUE(OnDisk() == m_model);
    ExpectMatchesModel(file);
}

TEST_F(juxRowFileTest, AFlushedFileIsWholeOnDiskAndReadsBackAfterAReopen) {
    juxRowFile file(2);
    ASSERT_TRUE(file.Create(Path(), true));
    Write(file, 0, 3 * kPage, 'a');
    ExpectMatchesModel(file);
    Write(file, kPage - 10, 20, 'b');
    ExpectMatchesModel(file);
    ASSERT_TRUE(file.Flush());
    EXPECT_TRUE(OnDisk() == m_model);

    // Reading past the end fails with the bytes that are there and zeros after them.
    char tail[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_TRUE(file.Seek(3 * kPage - 4));
    EXPECT_FALSE(file.Read(tail, sizeof tail));
    EXPECT_EQ(std::string(tail, 8), std::string("aaaa\0\0\0\0", 8));

    // A file opened again is read from the disk.
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(file.Open(Path(), false));
    ExpectMatchesModel(file);
}

TEST_F(juxRowFileTest, MixedPassesAgreeWithTheModel) {
    juxRowFile file(4);
    ASSERT_TRUE(file.Create(Path(), true));
    std::mt19937 random(20260101);
    for (int round = 0; round < 6; ++round) {
        for (int step = 0; step < 300; ++step) {
            const int64_t offset = random() % (12 * kPage);
            const uint32_t count = 1 + random() % (2 * kPage);
            if (random() % 3 == 0 && offset + count <= static_cast<int64_t>(m_model.size())) {
                std::string read(count, '\0');
                ASSERT_TRUE(file.Seek(offset));
                ASSERT_TRUE(file.Read(read.data(), count));
                ASSERT_TRUE(read == m_model.substr(static_cast<size_t>(offset), count))
                    << round << " " << step;
            } else {
                Write(file, offset, count, static_cast<uint8_t>(random()));
            }
        }
        ASSERT_TRUE(file.Flush());
        ASSERT_TRUE(OnDisk() == m_model) << "round " << round;
    }
    ExpectMatchesModel(file);
}

// Written through, the file on disk holds every write as soon as it answers; a write that fails part
// of the way leaves the cache holding nothing the file does not hold.
TEST_F(juxRowFileTest, WrittenThroughTheDiskHoldsEveryWriteAndAFailedOneIsReadFromTheDisk) {
    juxRowFile file(2, juxRowFile::Writes::Through);
    ASSERT_TRUE(file.Create(Path(), true));
    Write(file, 0, 3 * kPage, 'a');
    EXPECT_TRUE(OnDisk() == m_model);
    // Two pages come into the cache; a write across both of them changes them and the disk.
    std::vector<uint8_t> bytes(2 * kPage);
    ASSERT_TRUE(file.Seek(0));
    ASSERT_TRUE(file.Read(bytes.data(), 2 * kPage));
    Write(file, kPage - 10, 20, 'b');
    EXPECT_TRUE(OnDisk() == m_model);
    ExpectMatchesModel(file);
    // A write beyond the end leaves zeros between, as the file does.
    Write(file, 4 * kPage + 7, 9, 'c');
    EXPECT_TRUE(OnDisk() == m_model);
    ExpectMatchesModel(file);

    const uint64_t mark = file.GetChangeMark();
    {
        juxFileFaults faults;
        faults.CutWrite(1);
        const std::vector<uint8_t> cut(kPage, 'd');
        ASSERT_TRUE(file.Seek(kPage / 2));
        EXPECT_FALSE(file.Write(cut.data(), kPage));
    }
    EXPECT_GT(file.GetChangeMark(), mark);
    m_model = OnDisk();
    EXPECT_EQ(m_model.substr(kPage / 2, 4), "dddd") << "the cut write put some of its bytes there";
    ExpectMatchesModel(file);

    ASSERT_TRUE(file.SetLength(kPage + 5));
    m_model.resize(kPage + 5);
    EXPECT_TRUE(OnDisk() == m_model);
    ExpectMatchesModel(file);
    int64_t end = 0;
    ASSERT_TRUE(file.SeekToEnd(end));
    EXPECT_EQ(end, kPage + 5);
    ASSERT_TRUE(file.Flush());
}

// Written through, the pages a Hold read stay for the reads after it and take every later write of
// the file's own; the next Hold reads the file again, so a change made behind the file's back is seen
// from then on.
TEST_F(juxRowFileTest, WrittenThroughThePagesOfAHoldServeTheReadsAfterItUntilTheNextHold) {
    juxRowFile file(4, juxRowFile::Writes::Through);
    ASSERT_TRUE(file.Create(Path(), true));
    Write(file, 0, 3 * kPage, 'a');
    const auto behindTheBack = [&](int64_t offset, char byte) {
        std::fstream raw(m_folder.File("rows.rs"), std::ios::in | std::ios::out | std::ios::binary);
        raw.seekp(offset);
        raw.put(byte);
    };
    // Never held: every read goes to the file.
    behindTheBack(5, 'x');
    m_model[5] = 'x';
    ExpectMatchesModel(file);
    {
        const juxRowFile::Hold hold(file);
        ExpectMatchesModel(file);
    }
    behindTheBack(kPage + 5, 'y');
    // Read from the pages of the hold.
    ExpectMatchesModel(file);
    // Own writes after the hold, inside the pages, beyond them and past the end, reach both.
    Write(file, kPage - 3, 6, 'b');
    Write(file, 3 * kPage - 2, 10, 'c');
    EXPECT_TRUE(OnDisk().substr(kPage - 3, 6) == "bbbbbb");
    ExpectMatchesModel(file);
    {
        const juxRowFile::Hold hold(file);
        m_model = OnDisk();
        EXPECT_EQ(m_model[kPage + 5], 'y');
        ExpectMatchesModel(file);
    }
    ASSERT_TRUE(file.SetLength(kPage));
    m_model.resize(kPage);
    ExpectMatchesModel(file);
}

} // namespace
