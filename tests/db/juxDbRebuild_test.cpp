// Tests of the record-file database's backup, restore and rebuild: the files they write, read back
// through a small reader of the byte tables of docs/formats/record-file-database.md that shares no code
// with the engine, the boxes they show, and failures injected through the file system (a folder where a
// file must go, a file where a folder must go, a damaged table record): after each the old data file is
// unchanged and the database open and readable.
#include "db/juxDb.h"
#include "db/juxDbRebuild.h"
#include "core/juxMessageBox.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// ---- Independent reader ----------------------------------------------------------------------------

std::u16string RawText(const std::string& bytes, size_t offset, size_t slotBytes) {
    // Each character is two bytes, low byte first. The loop stops at the first zero character, at
    // the slot's end or at the end of the bytes, whichever comes first. A slot of 50 bytes gives
    // at most 25 characters, with i running 0, 2, ... 48.
    std::u16string text;
    for (size_t i = 0; i + 1 < slotBytes && offset + i + 1 < bytes.size(); i += 2) {
        // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended where
        // char is signed: the bytes E9 00 must give 00E9, not FFE9.
        const auto ch = static_cast<char16_t>(static_cast<unsigned char>(bytes[offset + i]) |
                                              (static_cast<unsigned char>(bytes[offset + i + 1]) << 8));
        if (ch == 0) {
            break;
        }
        text.push_back(ch);
    }
    return text;
}

// Numbers stand in the file as decimal text. std::stoll throws when a slot holds no number, so a
// wrong offset ends the test with an exception instead of passing as zero.
long long RawNumber(const std::string& bytes, size_t offset, size_t slotBytes) {
    return std::stoll(WideToUtf8(RawText(bytes, offset, slotBytes)));
}

// One row as it lies in the file: offset is the byte position of its header, length counts
// characters rather than bytes, and data keeps its zeros, so a column is found at a fixed position
// in it.
struct RawRow {
    long long offset;
    long long length;
    std::u16string deleted;
    std::u16string data;
};

// The table's rows along its chain, newest first.
std::vector<RawRow> RawChain(const std::string& bytes, const std::u16string& table) {
    std::vector<RawRow> rows;
    // The first slot of the file holds the offset of the first table record, and each table record
    // links to the next at byte 100. A link of zero or less ends the chain, and a name that is not
    // found gives an empty list.
    for (long long at = RawNumber(bytes, 0, 50); at > 0;) {
        const auto t = static_cast<size_t>(at);
        if (RawText(bytes, t + 34, 66) != table) {
            at = RawNumber(bytes, t + 100, 50);
            continue;
        }
        // The table record holds the offset of its newest row at byte 200. The bound of 50 rows
        // ends the walk even if a broken link made the chain run in a circle.
        for (long long row = RawNumber(bytes, t + 200, 50); row > 0 && rows.size() < 50;) {
            const auto r = static_cast<size_t>(row);
            RawRow raw{row, RawNumber(bytes, r + 154, 40), RawText(bytes, r + 196, 2), {}};
            for (long long i = 0; i < raw.length; ++i) {
                // The data begins behind a header of 292 bytes, which is 146 characters. It is
                // copied by length and not through RawText, which would stop at the zeros that pad
                // the first column.
                const size_t p = r + 292 + static_cast<size_t>(i) * 2;
                raw.data.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[p]) |
                                                         (static_cast<unsigned char>(bytes[p + 1]) << 8)));
            }
            rows.push_back(raw);
            row = RawNumber(bytes, r + 104, 50);
        }
        // The rows of the wanted table are read, so the walk over the tables must end here; at
        // still points to this same table and the loop would otherwise read it again.
        break;
    }
    return rows;
}

// The name column (after the 144 characters of the standard columns), up to its first zero.
std::u16string RawName(const RawRow& row) {
    // substr throws if the row has fewer than 144 characters, so a row cut short shows as a
    // failure and not as an empty name.
    const std::u16string name = row.data.substr(144, 30);
    return name.substr(0, name.find(u'\0'));
}

// UTF-16LE bytes of a text.
std::string Bytes(const std::u16string& text) {
    // The low byte goes first, the order RawText reads: U+0414 becomes 14 04. Zeros inside the
    // text are written too, since the loop runs over its length and not up to a terminator.
    std::string bytes;
    for (const char16_t ch : text) {
        bytes.push_back(static_cast<char>(ch & 0xFF));
        bytes.push_back(static_cast<char>(ch >> 8));
    }
    return bytes;
}

unsigned Mode(const std::string& path) {
    // The structure is zeroed first, so if stat fails the result is 0, which matches neither of
    // the modes the tests expect.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

struct Shown {
    juxMessageBoxKind kind;
    juxString title;
    juxString text;
};

// ---- Fixture ----------------------------------------------------------------------------------------

class juxDbBackupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder.File("root"));
        std::filesystem::create_directories(m_folder.File("data"));
        // The handler holds a pointer to this fixture, so TearDown has to take it out again; a box
        // shown after the fixture is gone would otherwise call into a dead object.
        juxSetMessageBoxHandler([this](juxMessageBoxKind kind, juxNativeWindow, const juxString& text,
                                       const juxString& title, int) {
            // The box is recorded before the answer is chosen, so m_shown lists questions and
            // plain messages alike in the order shown, and tests can look at its front and back.
            m_shown.push_back({kind, title, text});
            if (kind != juxMessageBoxKind::Question) {
                return kAnswerOk;
            }
            // Prepared answers are used up from the front, one for each question. A question
            // beyond the last of them gets kAnswerOther, and what is left in m_answers tells a
            // test which questions were not asked.
            const int answer = m_answers.empty() ? kAnswerOther : m_answers.front();
            if (!m_answers.empty()) {
                m_answers.pop_front();
            }
            return answer;
        });
        // The stamp is read from m_stamp at each call, so a test that assigns m_stamp changes the
        // file names of the next backup or rebuild without setting the source again.
        m_db.SetStampSource([this] { return m_stamp; });
        const juxString path = DataPath();
        ASSERT_EQ(m_db.CreateDatabase(path, u"", u"", -1, u"", u""), 1);
        ASSERT_EQ(m_db.OpenDatabase(path, u"", -1, u"", u""), 1);
        ASSERT_EQ(m_db.CreateTable(u"items"), 1);
        // The declared width of 10 takes 30 characters in the row data. With the 144 characters of
        // the standard columns a row of this table is 174 characters long.
        ASSERT_EQ(m_db.AddColumn(u"items", u"name", juxDatabase::ColumnText, 100, 10, 0, 0, 0, 0, 0, u""), 1);
    }
    void TearDown() override {
        m_db.CloseDatabase();
        juxSetMessageBoxHandler({});
    }

    juxString DataPath() const { return Utf8ToWide(m_folder.File("data/station.jdb")); }
    std::string DataBytes() const { return juxTestFolder::ReadAll(m_folder.File("data/station.jdb")); }
    std::string Root(const std::string& name) const { return m_folder.File("root/" + name); }
    juxString LastError() {
        juxString text;
        m_db.GetLastErrorText(text);
        return text;
    }
    // The rows go in with one update, in the order given, so the last name is the newest row and
    // comes first in RawChain, while Names lists it last.
    void AddNames(const std::vector<std::u16string>& names) {
        uint32_t id = 0;
        ASSERT_EQ(m_db.CreateRecordset(id), 1);
        ASSERT_EQ(m_db.RecordsetOpen(id, u"items"), 1);
        for (const auto& name : names) {
            ASSERT_EQ(m_db.RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(m_db.RecordsetSetFieldValue(id, u"name", juxString(name), -1), 1);
        }
        ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1) << LastError().ToUtf8();
        m_db.RecordsetClose(id);
    }
    void DeleteName(const juxString& name) {
        uint32_t id = 0;
        ASSERT_EQ(m_db.CreateRecordset(id), 1);
        ASSERT_EQ(m_db.RecordsetOpen(id, u"items"), 1);
        // The find has to come before the delete: RecordsetDeleteCurrentRow takes no name and
        // removes whichever row is current.
        ASSERT_EQ(m_db.RecordsetFindRow(id, u"name", name), 1);
        ASSERT_EQ(m_db.RecordsetDeleteCurrentRow(id, -1), 1);
        ASSERT_EQ(m_db.RecordsetUpdate(id, -1), 1);
        m_db.RecordsetClose(id);
    }
    // The names as a recordset lists them; also proves the database is open and readable.
    std::vector<juxString> Names() {
        std::vector<juxString> names;
        uint32_t id = 0;
        // The ASSERT macros need a function that returns void, so the checks here are EXPECT: a
        // failure is reported and the list is still returned for the caller to compare.
        EXPECT_EQ(m_db.IsConnected(), 1);
        EXPECT_EQ(m_db.CreateRecordset(id), 1);
        EXPECT_EQ(m_db.RecordsetOpen(id, u"items"), 1) << LastError().ToUtf8();
        for (int ok = m_db.RecordsetMoveFirst(id); ok == 1; ok = m_db.RecordsetMoveNext(id)) {
            juxString value;
            m_db.RecordsetGetFieldValue(id, u"name", value);
            names.push_back(value);
        }
        m_db.RecordsetClose(id);
        return names;
    }
    bool ShownWith(const juxString& title, const juxString& text) const {
        for (const Shown& box : m_shown) {
            if (box.title == title && box.text == text) {
                return true;
            }
        }
        return false;
    }

    // The order of these members matters. m_root uses m_folder in its initializer, so the folder
    // must be declared first, and since members are destroyed in reverse, m_db is gone before the
    // folder is.
    juxTestFolder m_folder;
    const juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.File("root")};
    juxDb m_db;
    juxString m_stamp = u"20170215103000";
    std::deque<int> m_answers;
    std::vector<Shown> m_shown;
};

// ---- Backup and restore -----------------------------------------------------------------------------

TEST_F(juxDbBackupTest, BackupIsAPrivateByteCopyThatIsNeverReplaced) {
    AddNames({u"A", u"B"});
    // The fixture makes only the folders root and data, so the backup has to create this folder
    // and the one for backups below it.
    const std::string drive = m_folder.File("usb");
    ASSERT_EQ(m_db.BackupDatabase(Utf8ToWide(drive)), 1);
    const std::string target = drive + "/QuillmarBackups/station_20170215103000.jbk";
    // The comparison is made inside EXPECT_TRUE, so a difference does not print two whole database
    // files.
    EXPECT_TRUE(juxTestFolder::ReadAll(target) == DataBytes());
    EXPECT_EQ(Mode(target), 0600u);
    EXPECT_EQ(Mode(drive + "/QuillmarBackups"), 0700u);
    EXPECT_TRUE(
        ShownWith(u"A database backup was created in...",
                  Utf8ToWide(target) +
                      u"\n The system will next attempt to rebuild the database, press OK to continue."));
    EXPECT_EQ(Names(), (std::vector<juxString>{u"A", u"B"})) << "reopened";

    // A second backup in the same second finds its file taken: refused, the first one kept.
    AddNames({u"C"});
    m_shown.clear();
    // The trailing slash must lead to the same target as before, or the name would not be taken
    // and the backup would succeed.
    EXPECT_EQ(m_db.BackupDatabase(Utf8ToWide(drive + "/")), 0);
    EXPECT_TRUE(ShownWith(u"Error!", u"Error backing up the database. Could not create the backup file."));
    // Row C has changed the data file since the first backup, so a backup that still differs from
    // it was not overwritten.
    EXPECT_FALSE(juxTestFolder::ReadAll(target) == DataBytes());
    EXPECT_EQ(Names().size(), 3u);

    // No drive: the station root. A drive that is no absolute folder: refused.
    m_stamp = u"20170215103001";
    ASSERT_EQ(m_db.BackupDatabase(u""), 1);
    EXPECT_TRUE(juxTestFolder::ReadAll(Root("QuillmarBackups/station_20170215103001.jbk")) == DataBytes());
    m_shown.clear();
    EXPECT_EQ(m_db.BackupDatabase(u"usb"), 0);
    EXPECT_TRUE(ShownWith(u"Error!", u"Error backing up the database. Could not create the backup file."));
    EXPECT_EQ(m_db.IsConnected(), 1);
}

TEST_F(juxDbBackupTest, RestoreOnlyChecksAndReopensAndAClosedDatabaseRefusesAll) {
    AddNames({u"A"});
    const std::string before = DataBytes();
    // No file of that name is needed: the call returns 1 and the data file keeps its bytes, so the
    // path is not used as a source of data.
    EXPECT_EQ(m_db.RestoreDatabase(u"/anything/at/all.jbk"), 1);
    EXPECT_TRUE(DataBytes() == before);
    EXPECT_EQ(Names(), (std::vector<juxString>{u"A"}));

    ASSERT_EQ(m_db.CloseDatabase(), 1);
    m_shown.clear();
    EXPECT_EQ(m_db.BackupDatabase(u""), 0);
    EXPECT_EQ(m_db.RestoreDatabase(u""), 0);
    EXPECT_EQ(m_db.RebuildDatabase(), 0);
    // Each of the three refused calls shows exactly one box, and all three show the same one.
    ASSERT_EQ(m_shown.size(), 3u);
    for (const Shown& box : m_shown) {
        EXPECT_EQ(box.title, u"Error!");
        EXPECT_EQ(box.text, u"Not connected to the database.");
    }
    ASSERT_EQ(m_db.OpenDatabase(DataPath(), u"", -1, u"", u""), 1);
}

// ---- Rebuild -------------------------------------------------------------------------------------------

TEST_F(juxDbBackupTest, RebuildLeavesOutDeletedRowsAndKeepsTheChainOrder) {
    AddNames({u"A", u"B", u"C"});
    DeleteName(u"B");
    const std::string before = DataBytes();
    // One answer is enough, because the backup succeeds and the question about going on without
    // one is not asked.
    m_answers = {kAnswerYes};
    ASSERT_EQ(m_db.RebuildDatabase(), 1) << LastError().ToUtf8();
    EXPECT_TRUE(ShownWith(u"Database Rebuild Status",
                          u"The database rebuild completed successfully, please restart the application."));
    EXPECT_EQ(m_shown.front().title, u"Confirm Database Rebuild");
    EXPECT_EQ(m_shown.front().text, u"Before rebuilding the database, make sure no other user is currently "
                                    u"running this application.\n\nAre you ready for the Rebuild?");

    const std::string after = DataBytes();
    // Exactly one record has gone: a header of 292 bytes and 174 characters of two bytes each, 640
    // bytes in all.
    EXPECT_EQ(after.size(), before.size() - (292 + 2 * 174));
    const std::vector<RawRow> chain = RawChain(after, u"items");
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(RawName(chain[0]), u"C");
    EXPECT_EQ(RawName(chain[1]), u"A");
    // The search covers the whole file and not only the chain, so a record that was merely
    // unlinked would still be found. The name is padded with zeros to its 30 characters to keep a
    // stray letter B from matching.
    EXPECT_EQ(after.find(Bytes(u"B" + std::u16string(29, u'\0'))), std::string::npos) << "B is gone";
    EXPECT_EQ(Names(), (std::vector<juxString>{u"A", u"C"}));
    // The old file is kept, privately; a backup was made first; no rebuilt copy is left behind.
    const std::string kept = Root("QuillmarBackups/old20170215103000.bak");
    // The bytes in before were read after the delete, so both the kept file and the backup still
    // contain the deleted record of B.
    EXPECT_TRUE(juxTestFolder::ReadAll(kept) == before);
    EXPECT_EQ(Mode(kept), 0600u);
    EXPECT_TRUE(juxTestFolder::ReadAll(Root("QuillmarBackups/station_20170215103000.jbk")) == before);
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("data/station.jrb")));

    // A file without deleted or short rows is rebuilt to the same size.
    m_answers = {kAnswerYes};
    // A new stamp is needed because the first rebuild has already taken the backup name of the old
    // one, and a taken name is refused.
    m_stamp = u"20170215103001";
    ASSERT_EQ(m_db.RebuildDatabase(), 1);
    EXPECT_EQ(DataBytes().size(), after.size());
    EXPECT_EQ(Names(), (std::vector<juxString>{u"A", u"C"}));
}

TEST_F(juxDbBackupTest, RebuildPadsShortRowsAndSkipsDeletedDataWhole) {
    AddNames({u"short"});
    // The new column adds 300 characters, so the table's rows are now 474 characters wide while
    // the row already written keeps its 174.
    ASSERT_EQ(m_db.AddColumn(u"items", u"blob", juxDatabase::ColumnText, 100, 100, 0, 0, 0, 0, 0, u""), 1);
    AddNames({u"ghost", u"long"});
    ASSERT_EQ(m_db.CloseDatabase(), 1);

    // Marker text typed into a row's data: a whole row header with two characters of data.
    std::string bytes = DataBytes();
    const std::vector<RawRow> rows = RawChain(bytes, u"items");
    ASSERT_EQ(rows.size(), 3u);
    // These 146 characters are a full row header of 292 bytes. Its fields sit at half the byte
    // offsets RawChain uses: the link at 104 / 2 = 52, the length at 154 / 2 = 77 and the deleted
    // flag at 196 / 2 = 98.
    std::u16string fake(146, u'\0');
    // As many characters are replaced as the text has, so the header keeps its length. The end
    // marker of 17 characters starts at 129 and ends exactly at 146.
    auto put = [&fake](size_t at, const std::u16string& text) { fake.replace(at, text.size(), text); };
    put(0, u"<JUXRECORDHDRSTART>");
    put(19, u"items");
    put(52, u"-1");
    put(77, u"2");
    put(97, u"NN");
    put(129, u"<JUXRECORDHDREND>");
    fake += u"XY";
    // The chain runs newest first: long, ghost, short, so index 1 is the ghost. Its blob column
    // starts behind the header and the 174 characters of the older columns.
    const auto ghostBlob = static_cast<size_t>(rows[1].offset) + 292 + 2 * 174;
    bytes.replace(ghostBlob, fake.size() * 2, Bytes(fake));
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before OpenDatabase reads it.
    std::ofstream(m_folder.File("data/station.jdb"), std::ios::binary) << bytes;
    ASSERT_EQ(m_db.OpenDatabase(DataPath(), u"", -1, u"", u""), 1);
    DeleteName(u"ghost");

    m_answers = {kAnswerYes};
    ASSERT_EQ(m_db.RebuildDatabase(), 1) << LastError().ToUtf8();
    const std::vector<RawRow> chain = RawChain(DataBytes(), u"items");
    ASSERT_EQ(chain.size(), 2u) << "the deleted row's data holds no record";
    EXPECT_EQ(RawName(chain[0]), u"long");
    EXPECT_EQ(RawName(chain[1]), u"short");
    EXPECT_EQ(chain[1].length, 474) << "padded to the present width";
    // The data from character 174 on is the added column, which must be filled with zeros and not
    // with bytes of a neighbouring record.
    EXPECT_EQ(chain[1].data.substr(174), std::u16string(300, u'\0'));
    EXPECT_EQ(Names(), (std::vector<juxString>{u"short", u"long"}));
}

TEST_F(juxDbBackupTest, AFailedRebuildLeavesTheOldDataFileOpenAndUnchanged) {
    AddNames({u"A", u"B"});
    DeleteName(u"A");
    // Each case gives the answers in the order the questions come, the obstacle to put in the way,
    // and the title of the last box where one is asked for.
    struct Case {
        const char* what;
        std::vector<int> answers;
        std::function<void()> inject;
        const char16_t* boxTitle;
        const char16_t* kept; // how the last error text begins, or null when none is asked for
    } cases[] = {
        {"the user says no", {kAnswerNo}, [] {}, nullptr, nullptr},
        {"the backup fails and the user stops",
         {kAnswerYes, kAnswerNo},
         [this] { std::ofstream(Root("QuillmarBackups")) << "a file"; },
         u"Confirm Rebuild",
         nullptr},
        {"the old file cannot be kept",
         {kAnswerYes, kAnswerYes},
         [this] { std::ofstream(Root("QuillmarBackups")) << "a file"; },
         u"Error rebuilding database",
         u"Unable to keep the old database file as "},
        {"the rebuilt file cannot be made",
         {kAnswerYes},
         [this] { std::filesystem::create_directories(m_folder.File("data/station.jrb/x")); },
         u"Error rebuilding database",
         u"Unable to create a file to store the rebuilt database."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The obstacles of the case before must go first. remove_all takes a plain file, a folder
        // with content or nothing at all, and each of these can be met here.
        std::filesystem::remove_all(Root("QuillmarBackups"));
        std::filesystem::remove_all(m_folder.File("data/station.jrb"));
        c.inject();
        const std::string before = DataBytes();
        m_answers.assign(c.answers.begin(), c.answers.end());
        m_shown.clear();
        EXPECT_EQ(m_db.RebuildDatabase(), 0);
        EXPECT_TRUE(DataBytes() == before);
        EXPECT_EQ(Names(), (std::vector<juxString>{u"B"}));
        // Answers left over would mean the rebuild stopped too early. In the cases with two
        // answers this proves that the failed backup led to a second question.
        EXPECT_TRUE(m_answers.empty()) << "every question was asked";
        if (c.boxTitle != nullptr) {
            EXPECT_EQ(m_shown.back().title, c.boxTitle);
        }
        if (m_shown.back().title == u"Confirm Rebuild") {
            EXPECT_EQ(m_shown.back().text,
                      u"An error occured during the backup of the database.\n Do you wish "
                      u"to proceed with the rebuild anyway without a backup?");
        }
        if (c.kept != nullptr) {
            // Only the beginning is compared, since the text for the kept file goes on with a file
            // name.
            EXPECT_TRUE(LastError().StartsWith(c.kept, 1)) << LastError().ToUtf8();
        }
        // The last case puts a folder under this name, so the check asks for a regular file and
        // not whether the name exists.
        EXPECT_FALSE(std::filesystem::is_regular_file(m_folder.File("data/station.jrb")));
    }
}

TEST_F(juxDbBackupTest, ADamagedTableRecordStopsTheRebuildBeforeAnythingChanges) {
    // An older table whose record is damaged: "items", newer, is still found before it.
    ASSERT_EQ(m_db.CloseDatabase(), 1);
    // The database is closed while the bytes are patched, and the length of the file stays the
    // same: one character replaces one character, so the offsets stored in the file still hold.
    std::string bytes = DataBytes();
    // The location table is the oldest record, right after the file header.
    bytes.replace(1190 + 20140, 2, Bytes(u"X"));
    std::ofstream(m_folder.File("data/station.jdb"), std::ios::binary) << bytes;
    ASSERT_EQ(m_db.OpenDatabase(DataPath(), u"", -1, u"", u""), 1);
    // The chain of tables is searched from the newest, so items is found before the damaged record
    // is reached and ordinary work goes on. Only the rebuild has to read each table.
    AddNames({u"A"});
    const std::string before = DataBytes();
    m_answers = {kAnswerYes};
    EXPECT_EQ(m_db.RebuildDatabase(), 0);
    EXPECT_TRUE(ShownWith(u"Error rebuilding database", u"An error occured during the rebuild process."));
    EXPECT_TRUE(DataBytes() == before);
    EXPECT_EQ(Names(), (std::vector<juxString>{u"A"}));
    const std::string log = juxTestFolder::ReadAll(m_folder.File("data/station.log"));
    EXPECT_NE(log.find("RebuildDatabase: damaged table record"), std::string::npos) << log;
    // The offset in the log is where the damaged record starts, not the byte that was changed.
    EXPECT_NE(log.find("at offset 1190"), std::string::npos);
}

} // namespace
