// Tests of the record-file database against failures of the file system under it, made by the file
// layer's operations table (support/juxFileFaults.h): what each operation puts on the disk before it
// answers, every write of add, update, delete, rebuild and backup failed in turn, and a writer killed at
// random moments. After each failure the data file is either the same to the byte or the complete new
// state, passes the independent reader's checks and opens again.
#include "db/juxDb.h"
#include "RecordFileReader.h"
#include "juxDbFixture.h"
#include "support/juxFileFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::u16string>>;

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

    // notes: the standard columns and body (10 -> 30); the rows "one" and "two".
    void MakeNotes(RecordsetDb& db) {
        ASSERT_EQ(db.CreateTable(u"notes"), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(Text(db, u"notes", u"body", 10), 1) << LastError(db).ToUtf8();
        AddRows(db, u"notes", {{{u"body", u"one"}}, {{u"body", u"two"}}});
    }
    Rows Bodies(const RawFile& file) const { return LiveRows(file, u"notes", {u"body"}); }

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

// ---- Added rows written in batches ---------------------------------------------------------------

TEST_F(juxDbFileFaultsTest, AFailedBatchOfAddedRowsStaysPendingWhileTheOthersAreStored) {
    RecordsetDb db;
    CreateAndOpen(db);
    MakeNotes(db);
    // Enough rows for several batches, with a change of a stored row among them.
    const uint32_t id = OpenWith(db, u"notes", {});
    std::vector<std::u16string> expected = {u"uno", u"two"};
    db.SetCurrent(id, 0);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", u"uno", -1), 1);
    for (int row = 0; row < 1000; ++row) {
        const std::u16string body = u"b" + juxString::FromInt(row).Str();
        ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", juxString(body), -1), 1);
        expected.push_back(body);
    }
    // The stored bodies as a reader of its own finds them, sorted.
    const auto stored = [&] {
        const uint32_t reader = OpenWith(db, u"notes", {});
        std::vector<std::u16string> bodies = Column(db, reader, u"body");
        EXPECT_EQ(db.RecordsetClose(reader), 1);
        std::sort(bodies.begin(), bodies.end());
        return bodies;
    };
    std::vector<std::u16string> all = expected;
    std::sort(all.begin(), all.end());
    {
        // The change in place, then the first batch and its newest-row field; the second batch is cut.
        juxFileFaults faults;
        faults.CutWrite(4);
        EXPECT_EQ(db.RecordsetUpdate(id, -1), 0);
        ASSERT_TRUE(faults.Struck());
    }
    EXPECT_EQ(LastError(db), u"RecordsetUpdate: AddDatabaseRecord Failed");
    EXPECT_EQ(db.RecordsetIsModified(id), 1);
    ASSERT_EQ(CheckFile(Raw()), "");
    const std::vector<std::u16string> partly = stored();
    EXPECT_GT(partly.size(), 3u) << "the first batch is stored";
    EXPECT_LT(partly.size(), expected.size()) << "the cut batch is not";
    EXPECT_TRUE(std::includes(all.begin(), all.end(), partly.begin(), partly.end())) << "each row once";

    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    EXPECT_EQ(db.RecordsetIsModified(id), 0);
    ASSERT_EQ(CheckFile(Raw()), "");
    EXPECT_EQ(stored(), all) << "every row once";
}

// ---- Every write failed in turn ---------------------------------------------------------------------

enum class Fault { WriteNoSpace, WriteIo, CutWrite, Flush, Rename };

const char* FaultName(Fault fault) {
    switch (fault) {
    case Fault::WriteNoSpace:
        return "write ENOSPC";
    case Fault::WriteIo:
        return "write EIO";
    case Fault::CutWrite:
        return "part of a write";
    case Fault::Flush:
        return "flush";
    case Fault::Rename:
        return "rename";
    }
    return "";
}

void Arm(juxFileFaults& faults, Fault fault, int n) {
    faults.Reset();
    switch (fault) {
    case Fault::WriteNoSpace:
        faults.FailWrite(n, ENOSPC);
        break;
    case Fault::WriteIo:
        faults.FailWrite(n, EIO);
        break;
    case Fault::CutWrite:
        faults.CutWrite(n);
        break;
    case Fault::Flush:
        faults.FailFlush(n);
        break;
    case Fault::Rename:
        faults.FailRename(n);
        break;
    }
}

// One operation of the table: prepare brings the database to the moment before the call (outside
// the faults), run makes the call and answers it, expected is the new state's live bodies.
struct FaultCase {
    const char* what;
    std::vector<Fault> faults;
    std::function<void(RecordsetDb& db, uint32_t& id)> prepare;
    std::function<int(RecordsetDb& db, uint32_t id)> run;
    Rows expected;
    // The new state is the compacted file: no deleted row is left in it.
    bool compacted = false;
};

TEST_F(juxDbFileFaultsTest, EveryWriteFailedInTurnLeavesTheOldOrTheNewFile) {
    const std::vector<Fault> appends = {Fault::WriteNoSpace, Fault::WriteIo, Fault::CutWrite, Fault::Flush};
    // An overwrite inside the file needs no new space, so it fails whole or not at all: no cut write.
    const std::vector<Fault> overwrites = {Fault::WriteNoSpace, Fault::WriteIo, Fault::Flush};
    const std::vector<Fault> copies = {Fault::WriteNoSpace, Fault::WriteIo, Fault::CutWrite, Fault::Flush,
                                       Fault::Rename};
    const auto update = [](RecordsetDb& db, uint32_t id) { return db.RecordsetUpdate(id, -1); };
    int stamp = 0;
    const std::vector<FaultCase> cases = {
        {"add",
         appends,
         [](RecordsetDb& db, uint32_t& id) {
             ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
             ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", u"three", -1), 1);
         },
         update,
         {{u"one"}, {u"two"}, {u"three"}}},
        {"update in place",
         overwrites,
         [](RecordsetDb& db, uint32_t& id) {
             db.SetCurrent(id, 0);
             ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", u"uno", -1), 1);
         },
         update,
         {{u"uno"}, {u"two"}}},
        {"update of a row that grew",
         appends,
         [](RecordsetDb& db, uint32_t& id) {
             // A column added after the rows makes row 0 move to a full-width record when set.
             ASSERT_EQ(db.RecordsetClose(id), 1);
             ASSERT_EQ(Text(db, u"notes", u"extra", 5), 1);
             id = OpenWith(db, u"notes", {});
             db.SetCurrent(id, 0);
             ASSERT_EQ(db.RecordsetSetFieldValue(id, u"body", u"grown", -1), 1);
         },
         update,
         {{u"grown"}, {u"two"}}},
        {"delete",
         overwrites,
         [](RecordsetDb& db, uint32_t& id) {
             db.SetCurrent(id, 0);
             ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
         },
         update,
         {{u"two"}}},
        {"rebuild",
         copies,
         [](RecordsetDb& db, uint32_t& id) {
             db.SetCurrent(id, 0);
             ASSERT_EQ(db.RecordsetDeleteCurrentRow(id, -1), 1);
             ASSERT_EQ(db.RecordsetUpdate(id, -1), 1);
         },
         [](RecordsetDb& db, uint32_t) { return db.RebuildDatabase(); },
         {{u"two"}},
         true},
        {"backup",
         copies,
         [](RecordsetDb&, uint32_t&) {},
         [this](RecordsetDb& db, uint32_t) { return db.BackupDatabase(Utf8ToWide(m_folder.File("drive"))); },
         {{u"one"}, {u"two"}}},
    };
    for (const FaultCase& c : cases) {
        for (const Fault fault : c.faults) {
            bool struck = true;
            for (int n = 1; struck; ++n) {
                ASSERT_LT(n, 500) << c.what << ": the operation never completes";
                SCOPED_TRACE(std::string(c.what) + ", " + FaultName(fault) + " number " + std::to_string(n));
                const std::string folder = m_folder.File("case");
                std::filesystem::remove_all(folder);
                std::filesystem::remove_all(m_folder.File("drive"));
                std::filesystem::create_directories(folder);
                std::filesystem::create_directories(m_folder.File("drive"));
                const juxString path = Utf8ToWide(folder + "/station.jdb");
                int answer = 0;
                std::string before;
                {
                    RecordsetDb db;
                    db.SetStampSource([&stamp] { return juxString::FromInt64(20260101000000LL + ++stamp); });
                    ASSERT_EQ(Create(db, path), 1);
                    ASSERT_EQ(Open(db, path), 1);
                    MakeNotes(db);
                    uint32_t id = OpenWith(db, u"notes", {});
                    c.prepare(db, id);
                    before = juxTestFolder::ReadAll(folder + "/station.jdb");
                    m_errorBoxes = 0;
                    juxFileFaults faults;
                    Arm(faults, fault, n);
                    answer = c.run(db, id);
                    struck = faults.Struck();
                    if (answer == 0) {
                        EXPECT_TRUE(!LastError(db).IsEmpty() || m_errorBoxes > 0) << "a 0 without a reason";
                    }
                }
                const RawFile after{juxTestFolder::ReadAll(folder + "/station.jdb")};
                ASSERT_EQ(CheckFile(after), "");
                const bool same = after.bytes == before;
                bool complete = Bodies(after) == c.expected;
                if (c.compacted) {
                    for (const RawTable& table : ReadTables(after)) {
                        for (const RawRow& row : ReadRows(after, table)) {
                            complete = complete && row.deleted != u"Y";
                        }
                    }
                }
                EXPECT_TRUE(same || complete) << "neither the old file nor the new state";
                if (answer == 1) {
                    EXPECT_TRUE(complete) << "answered 1 without the new state";
                }
                if (answer == 1 && std::string(c.what) == "backup") {
                    std::vector<std::string> copies;
                    for (const auto& entry :
                         std::filesystem::directory_iterator(m_folder.File("drive/QuillmarBackups"))) {
                        copies.push_back(juxTestFolder::ReadAll(entry.path()));
                    }
                    EXPECT_EQ(copies, std::vector<std::string>{before});
                }
                RecordsetDb reopened;
                ASSERT_EQ(Open(reopened, path), 1) << LastError(reopened).ToUtf8();
                const uint32_t id = OpenWith(reopened, u"notes", {});
                EXPECT_EQ(reopened.RecordsetClose(id), 1);
            }
        }
    }
}

// ---- A writer killed at random moments -----------------------------------------------------------------

// The child's loop: adds rows "k<i>" with value 0, and every third round sets an older row's value to
// i; each update that answered 1 is reported as "<key> <value>\n" (one write, shorter than a pipe's
// atomic size). It ends only when killed, or after a bound the parent never lets it reach.
int WriteUntilKilled(const juxString& path, int pipe, int first) {
    RecordsetDb db;
    if (db.OpenDatabase(path, u"", -1, u"", u"") != 1) {
        return 2;
    }
    const auto report = [pipe](int key, int value) {
        const std::string line = "k" + std::to_string(key) + " " + std::to_string(value) + "\n";
        return ::write(pipe, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    };
    for (int i = first; i < first + 100000; ++i) {
        uint32_t id = 0;
        db.CreateRecordset(id);
        if (db.RecordsetOpen(id, u"rows") != 1 || db.RecordsetAddRow(id, -1) != 1 ||
            db.RecordsetSetFieldValue(id, u"keytext", u"k" + juxString::FromInt(i), -1) != 1 ||
            db.RecordsetSetFieldValue(id, u"value", u"0", -1) != 1 || db.RecordsetUpdate(id, -1) != 1 ||
            !report(i, 0)) {
            return 3;
        }
        db.RecordsetClose(id);
        if (i % 3 != 0 || i / 2 < first) {
            continue;
        }
        const int key = i / 2;
        db.CreateRecordset(id);
        db.RecordsetAddFilterColumn(id, u"keytext", u"=", u"k" + juxString::FromInt(key), 1, 0, 0);
        if (db.RecordsetOpen(id, u"rows") != 1 || db.RecordsetMoveFirst(id) != 1 ||
            db.RecordsetSetFieldValue(id, u"value", juxString::FromInt(i), -1) != 1 ||
            db.RecordsetUpdate(id, -1) != 1 || !report(key, i)) {
            return 4;
        }
        db.RecordsetClose(id);
    }
    return 0;
}

TEST_F(juxDbFileFaultsTest, AWriterKilledAtRandomMomentsLosesNoReportedRow) {
    RecordsetDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"rows"), 1);
    ASSERT_EQ(Text(db, u"rows", u"keytext", 10), 1);
    ASSERT_EQ(Text(db, u"rows", u"value", 10), 1);
    ASSERT_EQ(db.CloseDatabase(), 1);
    const juxString path = Path("station.jdb");

    std::mt19937 random(20260101);
    std::map<std::string, long> reported;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            // A killed child leaves its row files behind: each child has a temporary folder of its own.
            const std::string root = m_folder.File("child" + std::to_string(round));
            std::filesystem::create_directories(root);
            ::setenv("JUXGAS_ROOT", root.c_str(), 1);
            ::_exit(WriteUntilKilled(path, fds[1], (round + 1) * 1000));
        }
        ::close(fds[1]);
        // The first report shows the child is writing; the kill comes 0 to 40 ms later.
        std::string text;
        char buffer[4096];
        ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        ASSERT_GT(got, 0) << "the child reported nothing";
        text.append(buffer, static_cast<size_t>(got));
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(got));
        }
        ::close(fds[0]);
        for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = text.substr(start, end - start);
            const size_t blank = line.find(' ');
            reported[line.substr(0, blank)] = std::stol(line.substr(blank + 1));
        }

        ASSERT_EQ(CheckFile(Raw()), "");
        RecordsetDb check;
        ASSERT_EQ(Open(check, path), 1) << LastError(check).ToUtf8();
        const uint32_t id = OpenWith(check, u"rows", {});
        std::map<std::string, long> stored;
        const std::vector<std::u16string> keys = Column(check, id, u"keytext");
        const std::vector<std::u16string> values = Column(check, id, u"value");
        for (size_t i = 0; i < keys.size(); ++i) {
            stored[WideToUtf8(keys[i])] = std::stol(WideToUtf8(values[i]));
        }
        for (const auto& [key, value] : reported) {
            const auto found = stored.find(key);
            ASSERT_NE(found, stored.end()) << key << " was reported stored";
            // An update in flight at the kill may have reached the file unreported: never an older value.
            EXPECT_GE(found->second, value) << key;
        }
    }
    EXPECT_GT(reported.size(), 8u);
}

} // namespace
