// Tests of the record-file database against failures of the file system under it, made by the file
// layer's operations table (support/juxFileFaults.h): what each operation puts on the disk before it
// answers.
#include "db/juxDb.h"
#include "juxDbFixture.h"
#include "support/juxFileFaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class juxDbFileFaultsTest : public juxDbRecordsetTest {
  protected:
    void SetUp() override {
        // Questions (the rebuild's) are answered yes; error boxes are counted as the reason of a 0.
        juxSetMessageBoxHandler(
            [this](juxMessageBoxKind kind, juxNativeWindow, const juxString&, const juxString&, int) {
                m_errorBoxes += kind == juxMessageBoxKind::Error ? 1 : 0;
                return kAnswerYes;
            });
    }

    int m_errorBoxes = 0;
};

// ---- What is on the disk when an operation answers ---------------------------------------------------

TEST_F(juxDbFileFaultsTest, EachChangeIsFlushedOnceBeforeItAnswers) {
    RecordsetDb db;
    juxFileFaults faults;
    ASSERT_EQ(Create(db, Path("station.jdb")), 1) << LastError(db).ToUtf8();
    // The data file, its folder for the new name, and the location table's columns.
    EXPECT_GE(faults.Flushes(), 3);
    ASSERT_EQ(Open(db, Path("station.jdb")), 1);

    faults.Reset();
    ASSERT_EQ(db.CreateTable(u"notes"), 1);
    EXPECT_EQ(faults.Flushes(), 1) << "one flush for the table and its standard columns";
    faults.Reset();
    ASSERT_EQ(Text(db, u"notes", u"body", 10), 1);
    EXPECT_EQ(faults.Flushes(), 1);

    const uint32_t id = OpenWith(db, u"notes", {});
    for (const char16_t* body : {u"a", u"b", u"c"}) {
        ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", body, -1), 1);
    }
    faults.Reset();
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(faults.Flushes(), 1) << "one flush per update pass, none per row";
    faults.Reset();
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1);
    EXPECT_EQ(faults.Flushes(), 0) << "nothing written, nothing flushed";
}

TEST_F(juxDbFileFaultsTest, AFailedFlushIsAFailedChange) {
    RecordsetDb db;
    CreateAndOpen(db);
    juxFileFaults faults;
    faults.FailFlush(1);
    EXPECT_EQ(db.CreateTable(u"notes"), 0);
    EXPECT_EQ(LastError(db), u"Error adding table structure");
    faults.Reset();
    ASSERT_EQ(db.CreateTable(u"other"), 1);
    faults.FailFlush(1);
    EXPECT_EQ(Text(db, u"other", u"body", 10), 0);
    EXPECT_EQ(LastError(db), u"Error updating the database table structure record");

    const uint32_t id = OpenWith(db, u"other", {});
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    faults.Reset();
    faults.FailFlush(1);
    EXPECT_EQ(db.RecordsetUpdate(id, -1), 0);
    EXPECT_EQ(LastError(db), u"RecordsetUpdate: File Flush Error");

    juxDb fresh;
    faults.Reset();
    faults.FailFlush(1);
    EXPECT_EQ(Create(fresh, Path("second.jdb")), 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("second.jdb")));
}

} // namespace
