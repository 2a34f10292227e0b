// Tests of the record-file database's units of work: a unit of appended rows, an in-place rewrite, a
// deleted row and a new table is whole after its commit (the data file the same to the byte as the
// same writes made outside a unit) and absent after a rollback, in the file and in what memory holds
// (open recordsets, the side index, the tables); a joined unit is stored only when every part
// succeeded; a rewrite up to the file's end with a row behind it commits; each write and flush of a
// commit failed in turn, and a writer killed at each of them, leaves the old file or the whole unit; a
// journal left behind is taken back at the next open, a torn one ignored.
#include "core/juxDateTime.h"
#include "db/juxDb.h"
#include "db/juxDbJournal.h"
#include "juxDbFixture.h"
#include "support/juxFileFaults.h"
#include "support/juxKillAtFileStep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::vector<std::u16string> kNamesBefore = {u"Adams", u"Smith", u"Baker", u"smithers", u"\u00d6lund"};
const std::vector<std::u16string> kNamesAfter = {u"Adams", u"Smith", u"smithers", u"\u00d6lund", u"Clark",
                                                 u"Diaz"};


// The engine with its held writes visible.
class HeldDb : public RecordsetDb {
  public:
    // Whether one held range starts inside the file as it was when the unit began and ends beyond it.
    bool HoldsARangeAcrossTheOldLength() const {
        const int64_t base = m_dataFile.GetHeldBaseLength();
        for (const auto& [start, bytes] : m_dataFile.GetHeldRanges()) {
            if (start < base && start + static_cast<int64_t>(bytes.size()) > base) {
                return true;
            }
        }
        return false;
    }
};

class juxDbTransactionTest : public juxDbRecordsetTest {
  protected:
    void SetUp() override {
        juxDbRecordsetTest::SetUp();
        // Every stamp the same, so that two runs of the same writes give the same bytes.
        ASSERT_TRUE(SetFixedClock(2026, 3, 4, 5, 6, 7));
    }
    void TearDown() override {
        ClearFixedClock();
        juxDbRecordsetTest::TearDown();
    }

    // A closed database named name with the customers table and its rows; indexing per the flag.
    void MakeBase(const std::string& name) {
        RecordsetDb db;
        ASSERT_EQ(Create(db, Path(name)), 1) << LastError(db).ToUtf8();
        ASSERT_EQ(Open(db, Path(name)), 1);
        MakeCustomers(db);
        AddRows(db, u"customers", kCustomers);
    }
    int OpenAt(RecordsetDb& db, const std::string& name, bool indexing) {
        if (indexing) {
            db.SetSettingsPath(Utf8ToWide(m_folder.Write("juxGas.ini", "[Connection]\r\nIndexingEnabled=Y\r\n")));
        }
        return Open(db, Path(name));
    }
    std::string Bytes(const std::string& name) const { return juxTestFolder::ReadAll(m_folder.File(name)); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_folder.File(name)); }
    static std::string JournalOf(const std::string& name) { return name.substr(0, name.size() - 4) + ".jrn"; }
    // A journal that an open would take back. Between units the journal file stays, its header zeroed,
    // while the database is open.
    bool HotJournal(const std::string& name) const {
        int64_t length = 0;
        std::vector<juxDbJournal::Record> records;
        juxString problem;
        const auto reading = juxDbJournal::Read(Utf8ToWide(m_folder.File(name)), length, records, problem);
        return reading != juxDbJournal::Reading::Missing && reading != juxDbJournal::Reading::Torn;
    }
    // The unit's writes, as a document save makes them, answering 1 when every one succeeded: two
    // customers appended, Adams's city rewritten in place and Baker deleted through before (a
    // recordset open on customers), the table orders made with a column and a row. inUnit gets a
    // recordset left open on orders.
    static int WriteUnit(RecordsetDb& db, uint32_t before, uint32_t& inUnit) {
        bool ok = true;
        uint32_t id = 0;
        ok = ok && db.CreateRecordset(id) == 1 && db.RecordsetOpen(id, u"customers") == 1;
        for (const char16_t* name : {u"Clark", u"Diaz"}) {
            ok = ok && db.RecordsetAddRow(id, -1) == 1 && db.RecordsetSetFieldValue(id, u"name", name, -1) == 1;
        }
        ok = ok && db.RecordsetUpdate(id, -1) == 1 && db.RecordsetClose(id) == 1;
        db.SetCurrent(before, 0);
        ok = ok && db.RecordsetSetFieldValue(before, u"city", u"Denver", -1) == 1;
        db.SetCurrent(before, 2);
        ok = ok && db.RecordsetDeleteCurrentRow(before, -1) == 1 && db.RecordsetUpdate(before, -1) == 1;
        ok = ok && db.CreateTable(u"orders") == 1 && Text(db, u"orders", u"item", 10) == 1;
        ok = ok && db.CreateRecordset(inUnit) == 1 && db.RecordsetOpen(inUnit, u"orders") == 1 &&
             db.RecordsetAddRow(inUnit, -1) == 1 && db.RecordsetSetFieldValue(inUnit, u"item", u"oil", -1) == 1 &&
             db.RecordsetUpdate(inUnit, -1) == 1;
        return ok ? 1 : 0;
    }
    // The names of the customers a filtered open finds (the side index answers it when on).
    static std::vector<std::u16string> Named(RecordsetDb& db, const char16_t* name) {
        const uint32_t id = OpenWith(db, u"customers", {{u"name", u"=", name}});
        std::vector<std::u16string> names = Column(db, id, u"name");
        db.RecordsetClose(id);
        return names;
    }
    static bool HasTable(RecordsetDb& db, const char16_t* table) {
        std::vector<juxString> tables;
        db.getTablesList(tables);
        for (const juxString& name : tables) {
            if (name.EqualsNoCase(table)) {
                return true;
            }
        }
        return false;
    }
};

// ---- Commit and rollback, in the file and in memory -----------------------------------------------

TEST_F(juxDbTransactionTest, AUnitIsWholeAfterItsCommitAndAbsentAfterARollback) {
    // The same writes made outside any unit: the bytes a committed unit must leave.
    MakeBase("plain.jdb");
    {
        RecordsetDb db;
        ASSERT_EQ(OpenAt(db, "plain.jdb", false), 1);
        uint32_t inUnit = 0;
        ASSERT_EQ(WriteUnit(db, OpenWith(db, u"customers", {}), inUnit), 1) << LastError(db).ToUtf8();
    }
    const std::string plain = Bytes("plain.jdb");

    enum class End { Commit, Rollback, WorkAnswersZero };
    int made = 0;
    for (const bool indexing : {false, true}) {
        for (const End end : {End::Commit, End::Rollback, End::WorkAnswersZero}) {
            const std::string name = "unit" + std::to_string(made++) + ".jdb";
            SCOPED_TRACE(name + (indexing ? " with the side index" : " without the side index"));
            MakeBase(name);
            const std::string before = Bytes(name);
            RecordsetDb db;
            ASSERT_EQ(OpenAt(db, name, indexing), 1);
            ASSERT_EQ(db.IsIndexingEnabled(), indexing ? 1 : 0);
            const uint32_t updated = OpenWith(db, u"customers", {});
            const uint32_t watching = OpenWith(db, u"customers", {});
            // The side index mirrors the table before the unit.
            ASSERT_EQ(Named(db, u"Baker"), std::vector<std::u16string>{u"Baker"});
            uint32_t inUnit = 0;
            const auto work = [&] {
                const int written = WriteUnit(db, updated, inUnit);
                EXPECT_EQ(written, 1) << LastError(db).ToUtf8();
                // The unit reads its own writes, through the side index too.
                EXPECT_EQ(Named(db, u"Clark"), std::vector<std::u16string>{u"Clark"});
                EXPECT_TRUE(Named(db, u"Baker").empty());
                EXPECT_TRUE(HasTable(db, u"orders"));
                EXPECT_EQ(Bytes(name), before) << "nothing reaches the file before the commit";
                return end == End::WorkAnswersZero ? 0 : written;
            };
            if (end == End::WorkAnswersZero) {
                EXPECT_EQ(db.RunUnitOfWork(u"test unit", work), 0);
            } else {
                ASSERT_EQ(db.BeginTransaction(0), 1);
                work();
                EXPECT_EQ(end == End::Commit ? db.CommitTransaction(0) : db.RollbackTransaction(0), 1)
                    << LastError(db).ToUtf8();
            }
            EXPECT_FALSE(HotJournal(JournalOf(name)));
            if (end == End::Commit) {
                EXPECT_EQ(Bytes(name), plain) << "a committed unit writes what the writes outside one write";
                EXPECT_EQ(Column(db, updated, u"city")[0], u"Denver");
                EXPECT_EQ(Named(db, u"Clark"), std::vector<std::u16string>{u"Clark"});
                EXPECT_TRUE(HasTable(db, u"orders"));
                EXPECT_EQ(db.RecordsetIsConnected(inUnit), 1);
                ASSERT_EQ(db.CloseDatabase(), 1);
                EXPECT_FALSE(Exists(JournalOf(name))) << "the close removes the journal";
                continue;
            }
            EXPECT_EQ(Bytes(name), before) << "the file is as before the unit, to the byte";
            // Memory answers as if the unit never ran: the updated recordset and the one opened in the
            // unit, the untouched one, the side index and the table chain.
            EXPECT_EQ(Column(db, updated, u"name"), kNamesBefore);
            EXPECT_EQ(Column(db, updated, u"city")[0], u"Boston");
            EXPECT_EQ(Column(db, watching, u"name"), kNamesBefore);
            EXPECT_EQ(Column(db, watching, u"city")[0], u"Boston");
            EXPECT_TRUE(Named(db, u"Clark").empty());
            EXPECT_EQ(Named(db, u"Baker"), std::vector<std::u16string>{u"Baker"});
            EXPECT_FALSE(HasTable(db, u"orders"));
            EXPECT_EQ(db.RecordsetIsConnected(inUnit), 0);
            // The rows can be written again, outside a unit, as if nothing had happened.
            uint32_t again = 0;
            EXPECT_EQ(WriteUnit(db, updated, again), 1) << LastError(db).ToUtf8();
            EXPECT_EQ(Column(db, OpenWith(db, u"customers", {}), u"name"), kNamesAfter);
            ASSERT_EQ(db.CloseDatabase(), 1);
            EXPECT_EQ(Bytes(name), plain);
        }
    }
}

TEST_F(juxDbTransactionTest, AJoinedUnitDecidesWithTheOuterOne) {
    MakeBase("base.jdb");
    const std::string before = Bytes("base.jdb");
    RecordsetDb db;
    ASSERT_EQ(OpenAt(db, "base.jdb", false), 1);
    const auto addRow = [&db](const char16_t* name) {
        uint32_t id = 0;
        return db.CreateRecordset(id) == 1 && db.RecordsetOpen(id, u"customers") == 1 &&
                       db.RecordsetAddRow(id, -1) == 1 && db.RecordsetSetFieldValue(id, u"name", name, -1) == 1 &&
                       db.RecordsetUpdate(id, -1) == 1 && db.RecordsetClose(id) == 1
                   ? 1
                   : 0;
    };
    // A begin inside a unit joins it; the joined rollback takes the whole unit back at once.
    ASSERT_EQ(db.BeginTransaction(0), 1);
    ASSERT_EQ(addRow(u"Clark"), 1);
    ASSERT_EQ(db.BeginTransaction(0), 1);
    ASSERT_EQ(addRow(u"Diaz"), 1);
    EXPECT_EQ(db.RollbackTransaction(0), 1);
    EXPECT_TRUE(Named(db, u"Clark").empty());
    // A part begun after the rollback belongs to the doomed unit: its commit cannot answer stored.
    ASSERT_EQ(db.BeginTransaction(0), 1);
    ASSERT_EQ(addRow(u"Evans"), 1);
    EXPECT_EQ(db.CommitTransaction(0), 0);
    EXPECT_EQ(db.CommitTransaction(0), 0);
    EXPECT_EQ(Bytes("base.jdb"), before);
    EXPECT_TRUE(Named(db, u"Evans").empty());
    EXPECT_EQ(db.RollbackTransaction(0), 0) << "no unit is open any more";

    // Units of work nest: the inner one's rows are stored with the outer one's, or not at all.
    for (const int outcome : {0, 1}) {
        EXPECT_EQ(db.RunUnitOfWork(u"outer", [&] {
            const int inner = db.RunUnitOfWork(u"inner", [&] { return addRow(u"Clark"); });
            return inner == 1 && addRow(u"Diaz") == 1 ? outcome : 0;
        }),
                  outcome);
        EXPECT_EQ(Named(db, u"Clark").size(), static_cast<size_t>(outcome));
        EXPECT_EQ(Named(db, u"Diaz").size(), static_cast<size_t>(outcome));
    }
    // An inner unit that fails (after writing a row) fails the whole unit, whatever the outer work
    // answers, and an inner unit that succeeds after it does not undo that.
    for (const bool laterInnerUnit : {false, true}) {
        SCOPED_TRACE(laterInnerUnit ? "a later inner unit succeeds" : "no later inner unit");
        const std::string stored = Bytes("base.jdb");
        EXPECT_EQ(db.RunUnitOfWork(u"outer", [&] {
            addRow(u"Evans");
            db.RunUnitOfWork(u"inner", [&] {
                addRow(u"Fox");
                return 0;
            });
            if (laterInnerUnit) {
                EXPECT_EQ(db.RunUnitOfWork(u"inner", [&] { return addRow(u"Gray"); }), 1);
            }
            return 1;
        }),
                  0);
        EXPECT_EQ(Bytes("base.jdb"), stored);
        for (const char16_t* name : {u"Evans", u"Fox", u"Gray"}) {
            EXPECT_TRUE(Named(db, name).empty());
        }
    }
}

TEST_F(juxDbTransactionTest, ARowRewrittenToTheFilesEndAndARowAppendedAfterItCommitTogether) {
    MakeBase("base.jdb");
    {
        HeldDb db;
        ASSERT_EQ(OpenAt(db, "base.jdb", false), 1);
        const uint32_t id = OpenWith(db, u"customers", {});
        ASSERT_EQ(db.BeginTransaction(0), 1);
        // The most recently appended row ends where the file ends: its rewrite and the new row behind
        // it are one held range across the old length.
        db.SetCurrent(id, 4);
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"city", u"Lund", -1), 1);
        ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
        ASSERT_EQ(db.RecordsetSetFieldValue(id, u"name", u"Clark", -1), 1);
        ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
        ASSERT_TRUE(db.HoldsARangeAcrossTheOldLength());
        ASSERT_EQ(db.CommitTransaction(0), 1) << LastError(db).ToUtf8();
    }
    RecordsetDb db;
    ASSERT_EQ(OpenAt(db, "base.jdb", false), 1);
    const uint32_t id = OpenWith(db, u"customers", {});
    std::vector<std::u16string> names = kNamesBefore;
    names.push_back(u"Clark");
    EXPECT_EQ(Column(db, id, u"name"), names);
    EXPECT_EQ(Column(db, id, u"city")[4], u"Lund");
}

// ---- Failures and kills during the commit ----------------------------------------------------------

TEST_F(juxDbTransactionTest, EachWriteAndFlushOfACommitFailedInTurnLeavesTheOldFile) {
    MakeBase("base.jdb");
    const std::string before = Bytes("base.jdb");
    juxFileFaults faults;
    enum class Fault { Write, Cut, Flush };
    for (const Fault fault : {Fault::Write, Fault::Cut, Fault::Flush}) {
        for (int step = 1;; ++step) {
            SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + " at step " + std::to_string(step));
            ASSERT_LT(step, 50);
            m_folder.Write("case.jdb", before);
            RecordsetDb db;
            ASSERT_EQ(OpenAt(db, "case.jdb", true), 1);
            const uint32_t updated = OpenWith(db, u"customers", {});
            ASSERT_EQ(db.BeginTransaction(0), 1);
            faults.Reset();
            uint32_t inUnit = 0;
            ASSERT_EQ(WriteUnit(db, updated, inUnit), 1) << LastError(db).ToUtf8();
            EXPECT_EQ(faults.Flushes(), 0) << "a unit's passes flush nothing";
            faults.Reset();
            if (fault == Fault::Flush) {
                faults.FailFlush(step);
            } else if (fault == Fault::Cut) {
                faults.CutWrite(step);
            } else {
                faults.FailWrite(step);
            }
            const int committed = db.CommitTransaction(0);
            if (!faults.Struck()) {
                ASSERT_EQ(committed, 1) << LastError(db).ToUtf8();
                // The journal, its folder (the first unit makes the file) and the data file: one flush
                // each for the whole unit; a later unit needs no folder flush.
                EXPECT_EQ(faults.Flushes(), 3);
                EXPECT_GT(step, 2);
                faults.Reset();
                EXPECT_EQ(db.RunUnitOfWork(u"second", [&] {
                    db.SetCurrent(updated, 0);
                    return db.RecordsetSetFieldValue(updated, u"city", u"Erie", -1) == 1 &&
                                   db.RecordsetAddRow(updated, -1) == 1 && db.RecordsetUpdate(updated, -1) == 1
                               ? 1
                               : 0;
                }),
                          1);
                EXPECT_EQ(faults.Flushes(), 2);
                // A write outside a unit makes the last commit durable first: the journal's flush, then
                // its own.
                faults.Reset();
                EXPECT_EQ(Text(db, u"customers", u"notes", 10), 1);
                EXPECT_EQ(faults.Flushes(), 2);
                faults.Reset();
                EXPECT_EQ(Text(db, u"customers", u"memo", 10), 1);
                EXPECT_EQ(faults.Flushes(), 1);
                break;
            }
            EXPECT_EQ(committed, 0);
            EXPECT_TRUE(LastError(db).StartsWith(u"CommitTransaction: ", 1)) << LastError(db).ToUtf8();
            faults.Reset();
            EXPECT_EQ(Bytes("case.jdb"), before);
            EXPECT_FALSE(HotJournal("case.jrn"));
            EXPECT_EQ(Column(db, updated, u"name"), kNamesBefore);
            EXPECT_TRUE(Named(db, u"Clark").empty());
            EXPECT_FALSE(HasTable(db, u"orders"));
        }
    }
}

TEST_F(juxDbTransactionTest, AWriterKilledAtEachStepOfACommitLeavesTheOldFileOrTheWholeUnit) {
    MakeBase("base.jdb");
    const std::string before = Bytes("base.jdb");
    int takenBack = 0;
    int tornIgnored = 0;
    bool finished = false;
    for (int step = 1; !finished; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        ASSERT_LT(step, 50);
        m_folder.Write("case.jdb", before);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            const std::string root = m_folder.File("child" + std::to_string(step));
            std::filesystem::create_directories(root);
            ::setenv("JUXGAS_ROOT", root.c_str(), 1);
            RecordsetDb db;
            uint32_t inUnit = 0;
            if (OpenAt(db, "case.jdb", false) != 1 || db.BeginTransaction(0) != 1 ||
                WriteUnit(db, OpenWith(db, u"customers", {}), inUnit) != 1) {
                ::_exit(2);
            }
            const juxKillAtFileStep kill(step);
            const int committed = db.CommitTransaction(0);
            // The parent learns that the commit answered before the close's own steps.
            const char answer = committed == 1 ? 'c' : 'f';
            if (::write(fds[1], &answer, 1) != 1) {
                ::_exit(3);
            }
            db.CloseDatabase();
            ::_exit(0);
        }
        ::close(fds[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        char answer = 0;
        const bool answered = ::read(fds[0], &answer, 1) == 1;
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "child failed with " << WEXITSTATUS(status);
        finished = !WIFSIGNALED(status);
        if (answered) {
            ASSERT_EQ(answer, 'c');
        }
        const bool journal = Exists("case.jrn");
        const bool touched = Bytes("case.jdb") != before;
        RecordsetDb db;
        ASSERT_EQ(OpenAt(db, "case.jdb", false), 1) << LastError(db).ToUtf8();
        EXPECT_FALSE(Exists("case.jrn"));
        if (!answered) {
            EXPECT_EQ(Bytes("case.jdb"), before) << "a unit whose commit never answered is taken back";
            takenBack += journal && touched ? 1 : 0;
            tornIgnored += journal && !touched ? 1 : 0;
            EXPECT_FALSE(HasTable(db, u"orders"));
        } else {
            EXPECT_EQ(Column(db, OpenWith(db, u"customers", {}), u"name"), kNamesAfter);
            EXPECT_TRUE(HasTable(db, u"orders"));
        }
        ASSERT_EQ(db.CloseDatabase(), 1);
        RecordsetDb second;
        ASSERT_EQ(OpenAt(second, "case.jdb", false), 1) << "the second open finds no journal";
        EXPECT_FALSE(Exists("case.jrn"));
    }
    EXPECT_GT(takenBack, 0) << "some kill came with the data file half written";
    EXPECT_GT(tornIgnored, 0) << "some kill came while the journal was written";
}

// ---- Journals left behind ------------------------------------------------------------------------

TEST_F(juxDbTransactionTest, AnOpenTakesAWholeJournalBackAndIgnoresATornOne) {
    MakeBase("base.jdb");
    const std::string before = Bytes("base.jdb");
    // The journal of a unit that overwrote the table chain's head and appended behind the file.
    const std::vector<juxDbJournal::Record> records = {
        {0, std::vector<uint8_t>(before.begin(), before.begin() + 100)},
        {1500, std::vector<uint8_t>(before.begin() + 1500, before.begin() + 1530)}};
    const std::vector<uint8_t> whole = juxDbJournal::Encode(static_cast<int64_t>(before.size()), records);
    std::string damaged = before;
    std::fill_n(damaged.begin(), 100, 'x');
    std::fill_n(damaged.begin() + 1500, 30, 'y');
    damaged += std::string(5000, 'z');
    const auto text = [](const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    std::vector<uint8_t> flipped = whole;
    flipped[juxDbJournal::HeaderSize + 20] ^= 1;
    std::vector<uint8_t> laterVersion = whole;
    laterVersion[8] = 2;
    const uint64_t sum = juxDbJournal::Checksum(laterVersion.data() + juxDbJournal::HeaderSize,
                                                laterVersion.size() - juxDbJournal::HeaderSize,
                                                juxDbJournal::Checksum(laterVersion.data(), 32));
    for (int index = 0; index < 8; ++index) {
        laterVersion[32 + static_cast<size_t>(index)] = static_cast<uint8_t>(sum >> (8 * index));
    }
    struct Case {
        const char* what;
        std::string data;
        std::string journal;
        int opens;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"a whole journal is taken back", damaged, text(whole), 1, before},
        {"also with an older journal's bytes behind it", damaged, text(whole) + std::string(300, 'q'), 1, before},
        {"an empty journal", before, "", 1, before},
        {"cut inside the header", before, text(whole).substr(0, 39), 1, before},
        {"the header alone", before, text(whole).substr(0, 40), 1, before},
        {"cut inside a record", before, text(whole).substr(0, whole.size() - 1), 1, before},
        {"a flipped byte", before, text(flipped), 1, before},
        {"a later version is refused, nothing touched", damaged, text(laterVersion), 0, damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_folder.Write("case.jdb", c.data);
        m_folder.Write("case.jrn", c.journal);
        {
            RecordsetDb db;
            EXPECT_EQ(OpenAt(db, "case.jdb", false), c.opens) << LastError(db).ToUtf8();
            EXPECT_EQ(Bytes("case.jdb"), c.after);
            EXPECT_EQ(Exists("case.jrn"), c.opens == 0);
            if (c.opens == 0) {
                EXPECT_TRUE(LastError(db).Contains(u"journal", 1)) << LastError(db).ToUtf8();
                continue;
            }
            EXPECT_EQ(Column(db, OpenWith(db, u"customers", {}), u"name"), kNamesBefore);
        }
        RecordsetDb second;
        EXPECT_EQ(OpenAt(second, "case.jdb", false), 1) << "the second open finds no journal";
        EXPECT_EQ(Bytes("case.jdb"), before);
    }
}

} // namespace
