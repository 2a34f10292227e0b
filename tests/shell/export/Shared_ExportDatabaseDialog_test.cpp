// The export dialog driven as a user drives it on the headless window layer: its rows per kind, the
// checks that keep it open, the export into a new SQLite file and into a new database on the MariaDB
// test server from a record-file database that the schema builder made and seeded, the settings switch
// (kept lines, the kind's keys, mode 0600, the mended failure cases), and the connection texts of SQL
// Server and DB2 with the arguments their destinations receive.
#include "shell/export/Shared_ExportDatabaseDialog.h"

#include "ExportDialogFixture.h"
#include "core/juxIniFile.h"
#include "db/sql/MariaDbTestServer.h"
#include "db/sql/SqlConnectionText.h"
#include "db/sql/juxDatabaseExport.h"
#include "platform/odbc/OdbcConnectionText.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/InsertDefaultRows.h"
#include "support/juxFileFaults.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace {

using Dialog = Shared_ExportDatabaseDialog;

// Ends with CR LF so that a test can append a [Connection] section straight after it. SqlDb is a
// line the settings switch rewrites. RebuildDatabase and AllowPlainLogin are lines it has to carry
// over, one in a section it writes to and one in a section it has no business with.
constexpr const char* kOtherLines =
    "[CONNECTIONTYPE]\r\nSqlDb=N\r\nRebuildDatabase=N\r\n[EMAIL]\r\nAllowPlainLogin=Y\r\n";

// Every table's rows; the values of every column of the tables in full.
struct Content {
    // Keyed by the table name in lower case, so two databases that report their names in different
    // case still compare. A count of -1 marks a table that could not be opened.
    std::map<std::u16string, int64_t> rows;
    // Holds the column names only, in lower case and sorted. Cell values are compared by
    // ExpectShiftRow, for one table.
    std::map<std::u16string, std::vector<juxString>> columns;
};

// Gives -1 when the table cannot be opened, which keeps that apart from the 0 of an empty table.
int64_t RowCount(juxDatabase& db, const juxString& table) {
    uint32_t id = 0;
    // The set is closed on this path too, because the create may have succeeded and only the open
    // failed.
    if (!db.CreateRecordset(id) || !db.RecordsetOpen(id, table)) {
        db.RecordsetClose(id);
        return -1;
    }
    int64_t count = 0;
    db.RecordsetGetRowCount(id, count);
    db.RecordsetClose(id);
    return count;
}

Content ReadContent(juxDatabase& db) {
    Content content;
    std::vector<juxString> tables;
    db.getTablesList(tables);
    for (const juxString& table : tables) {
        juxString key = table;
        key.MakeLower();
        content.rows[key.Str()] = RowCount(db, table);
        std::vector<juxString> columns;
        db.getTableColumnsList(table, columns);
        for (juxString& column : columns) {
            column.MakeLower();
        }
        // Sorted after the lower-casing, so that the list depends neither on the order in which a
        // database reports its columns nor on their case.
        std::sort(columns.begin(), columns.end(),
                  [](const juxString& a, const juxString& b) { return a.Str() < b.Str(); });
        content.columns[key.Str()] = columns;
    }
    return content;
}

// Every table of the source is in the target with every column and as many rows.
void ExpectSameContent(juxDatabase& source, juxDatabase& target) {
    // The comparison goes one way: the target may have further tables and columns, but whatever
    // the source has must be there.
    const Content from = ReadContent(source);
    const Content to = ReadContent(target);
    // Without this an empty table list would let the loop below pass without comparing anything.
    // The small source has two tables, its location table and items.
    ASSERT_GT(from.rows.size(), 1u);
    for (const auto& [table, rows] : from.rows) {
        const auto found = to.rows.find(table);
        // An assertion, because found is dereferenced next. It leaves this helper only; the
        // calling test goes on.
        ASSERT_NE(found, to.rows.end()) << juxString(std::u16string_view(table)).ToUtf8();
        EXPECT_EQ(found->second, rows) << juxString(std::u16string_view(table)).ToUtf8();
        // The at() lookups cannot miss here, since ReadContent fills both maps with the same keys.
        for (const juxString& column : from.columns.at(table)) {
            const std::vector<juxString>& there = to.columns.at(table);
            EXPECT_NE(std::find(there.begin(), there.end(), column), there.end())
                << juxString(std::u16string_view(table)).ToUtf8() << "." << column.ToUtf8();
        }
    }
}

// One end_of_shift row with every column of the schema filled to its width (the standard columns every
// table has keep what the database gives them); the values as written.
std::vector<std::pair<juxString, juxString>> WriteFullShiftRow(juxDatabase& db) {
    // The checks in this function are EXPECT and not ASSERT because it returns a value, and
    // gtest's fatal assertions need a void function.
    TableStructure structure;
    EXPECT_EQ(db.GetTableInfo(structure, u"end_of_shift"), 1);
    std::vector<std::pair<juxString, juxString>> values;
    for (int i = 0; i < structure.ColumnCount; ++i) {
        const juxString column = GetStructureName(structure.ColumnNames[static_cast<size_t>(i)]);
        const char16_t* standard[] = {u"juxuid",     u"lastupdatedate", u"updatedatetime",
                                      u"locationid", u"isactive",       u"CreatedDate"};
        if (std::any_of(std::begin(standard), std::end(standard),
                        [&](const char16_t* name) { return column.EqualsNoCase(name); })) {
            continue;
        }
        // The value starts with the column's index, so most neighbouring columns differ and a
        // mix-up of two columns shows. Column 12 of width 8 starts as "12", grows to
        // "12abcdefghij" and is cut to "12abcdef". A column of width 1 keeps just the first digit.
        juxString value = juxString::FromInt(i);
        while (value.GetLength() < structure.ColumnSizes[static_cast<size_t>(i)]) {
            value += u"abcdefghij";
        }
        // The loop above adds ten characters at a time and can overshoot, so the cut brings the
        // text to the exact width. A copy that made the column even one character narrower would
        // then lose something that ExpectShiftRow sees.
        values.emplace_back(column, value.Left(structure.ColumnSizes[static_cast<size_t>(i)]));
    }
    uint32_t id = 0;
    EXPECT_EQ(db.CreateRecordset(id), 1);
    EXPECT_EQ(db.RecordsetOpen(id, u"end_of_shift"), 1);
    EXPECT_EQ(db.RecordsetAddRow(id, -1), 1);
    for (const auto& [column, value] : values) {
        EXPECT_EQ(db.RecordsetSetFieldValue(id, column, value, -1), 1) << column.ToUtf8();
    }
    EXPECT_EQ(db.RecordsetUpdate(id, -1), 1);
    db.RecordsetClose(id);
    return values;
}

// Looks at the first row only, so the row from WriteFullShiftRow has to be the first one the table
// returns.
void ExpectShiftRow(juxDatabase& db, const std::vector<std::pair<juxString, juxString>>& values) {
    uint32_t id = 0;
    ASSERT_EQ(db.CreateRecordset(id), 1);
    ASSERT_EQ(db.RecordsetOpen(id, u"end_of_shift"), 1);
    ASSERT_EQ(db.RecordsetMoveFirst(id), 1);
    for (const auto& [column, value] : values) {
        juxString read;
        db.RecordsetGetFieldValue(id, column, read);
        // Trimming drops padding a database may add to a fixed-width column. It cannot hide a
        // loss, since the written values consist of digits and letters without blanks.
        EXPECT_EQ(read.Trim(), value) << column.ToUtf8();
    }
    db.RecordsetClose(id);
}

// Loads the file anew on each call, so a test sees what is on the disk and not what the running
// application holds in memory. A key that is absent is expected to read as the empty string.
juxString Setting(const juxString& path, const char16_t* section, const char16_t* key) {
    juxIniFile file;
    EXPECT_TRUE(file.Load(path));
    return file.GetValue(section, key);
}

// Adds a source database, station settings and a full export run to the base fixture. A test opens
// the source, writes the settings and sets the answer to the question first, because RunExport
// plays the whole dialog, message boxes included, before it returns.
class SharedExportDialogTest : public ExportDialogTest {
  protected:
    // A small application database: one table of three rows besides the location table.
    juxDatabase& OpenSmallSource() {
        // The database belongs to the application object. The returned reference is good until
        // TearDown gives that database up.
        juxDatabase& db = OpenApplicationDatabase();
        EXPECT_EQ(db.CreateTable(u"items"), 1);
        EXPECT_EQ(db.AddColumn(u"items", u"name", juxDatabase::ColumnText, 100, 20, 0, 0, 0, 0, 0, u""), 1);
        uint32_t id = 0;
        EXPECT_EQ(db.CreateRecordset(id), 1);
        EXPECT_EQ(db.RecordsetOpen(id, u"items"), 1);
        // An apostrophe, a blank and an empty text: the apostrophe would end an SQL literal early
        // if the copy did not escape it, and the empty name must still arrive as a row of its own.
        // The first name is also the one that the skipped-row test makes its target table refuse.
        for (const char16_t* name : {u"O'Brien", u"pump 2", u""}) {
            EXPECT_EQ(db.RecordsetAddRow(id, -1), 1);
            EXPECT_EQ(db.RecordsetSetFieldValue(id, u"name", name, -1), 1);
        }
        EXPECT_EQ(db.RecordsetUpdate(id, -1), 1);
        db.RecordsetClose(id);
        return db;
    }
    // The blanks around the path are deliberate. The MariaDB test expects the former data file
    // back without them, while the test that answers No expects the file text unchanged, blanks
    // included.
    void WriteStationSettings() {
        WriteSettings(std::string(kOtherLines) +
                      "[Connection]\r\nConnectionString= " + DataFilePath().ToUtf8() + " \r\n");
    }
    // Runs a dialog of the kind: fills the entries, presses OK (then the steps after it run).
    void RunExport(Dialog& dialog, const std::vector<std::pair<juxString, juxString>>& entries,
                   const std::function<void()>& afterOk = {}) {
        // Entries that are not listed keep the dialog's defaults. When an export is refused the
        // dialog stays open, so the callers of such cases pass an afterOk step that looks at it
        // and then presses Cancel.
        RunDialog(dialog, [&] {
            for (const auto& [label, text] : entries) {
                Type(dialog, label, text);
            }
            // Queued as a step of its own because injected input plays only after the step that
            // asked for it. The click on OK therefore comes after the typed text has reached the
            // fields. The captures by reference hold, since RunDialog returns only when the steps
            // are through.
            m_platform.Then([&] { ClickCaption(dialog, u"OK"); });
            if (afterOk) {
                m_platform.Then(afterOk);
            }
        });
    }
    // An absolute path outside the application folder. No file is there until a test writes one or
    // an export succeeds.
    std::string NewSqlitePath() const { return m_folder.File("exported.db"); }
};

// ---- Rows per kind ---------------------------------------------------------------------------------

TEST_F(SharedExportDialogTest, EachKindShowsItsTitleRowsAndDefaults) {
    struct Case {
        ExportKind kind;
        const char* title;
        // The captions visible for this kind. The test expects the other rows to exist as well,
        // but hidden and disabled.
        std::vector<const char16_t*> shown;
        std::vector<std::pair<const char16_t*, const char16_t*>> defaults;
        bool checkBox;
    };
    const Case cases[] = {
        {ExportKind::SqlServer,
         "SQL Server Connection Parameters...",
         {u"Provider:", u"Host Name:", u"Database Name:", u"User Name:", u"Password:"},
         {{u"Provider:", u"SQLOLEDB"}, {u"Host Name:", u"(local)"}},
         true},
        {ExportKind::MariaDb,
         "MariaDB Connection Parameters...",
         {u"Host Name:", u"Database Name:", u"Port:", u"User Name:", u"Password:"},
         {{u"Host Name:", u"localhost"}, {u"Port:", u"3306"}, {u"User Name:", u"root"}},
         false},
        {ExportKind::Db2,
         "DB2 Connection Parameters...",
         {u"Provider:", u"Host Name:", u"Database Name:", u"Port:", u"User Name:", u"Password:"},
         {{u"Provider:", u"IBMDADB2"}, {u"Port:", u"50000"}, {u"User Name:", u"db2admin"}},
         false},
        {ExportKind::Sqlite, "SQLITE Connection Parameters...", {u"Database Name:"}, {}, false},
    };
    // The captions of all kinds together, so that each case also checks the rows it must not show.
    const std::vector<const char16_t*> all = {u"Provider:", u"Host Name:", u"Database Name:",
                                              u"Port:",     u"User Name:", u"Password:"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Dialog dialog(c.kind);
        RunDialog(dialog, [&] {
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(m_platform.GetWindowInfo(dialog.GetHandle(), info));
            EXPECT_EQ(juxString(std::u16string_view(info.title)).ToUtf8(), c.title);
            // The outer size less the nominal frame.
            EXPECT_EQ(info.bounds.width, 600 - Win32Window::kNominalFrameWidth);
            EXPECT_EQ(info.bounds.height, 300 - Win32Window::kNominalFrameHeight);
            for (const char16_t* label : all) {
                const bool shown = std::any_of(c.shown.begin(), c.shown.end(), [&](const char16_t* name) {
                    return juxString(name) == juxString(label);
                });
                juxComponent* found = Find(dialog, label);
                // This kind has no port label at all, so Find gives null and FieldOf would too.
                // The case has to leave the loop before the lookups below dereference them.
                if (c.kind == ExportKind::SqlServer && juxString(label) == u"Port:") {
                    EXPECT_EQ(found, nullptr) << "the check box stands in the port's row";
                    continue;
                }
                ASSERT_NE(found, nullptr) << juxString(label).ToUtf8();
                EXPECT_EQ(found->IsShowing() != 0, shown) << juxString(label).ToUtf8();
                EXPECT_EQ(FieldOf(dialog, label)->IsShowing() != 0, shown) << juxString(label).ToUtf8();
                EXPECT_EQ(FieldOf(dialog, label)->IsEnabled() != 0, shown) << juxString(label).ToUtf8();
            }
            for (const auto& [label, value] : c.defaults) {
                EXPECT_EQ(FieldOf(dialog, label)->GetText(), value) << juxString(label).ToUtf8();
            }
            juxComponent* box = Find(dialog, u"Connect using Windows Authentication");
            EXPECT_EQ(box != nullptr, c.checkBox);
            if (box) {
                // Row 3 is the row that the port takes in the other kinds.
                EXPECT_EQ(box->GetCellRow(), 3);
            }
            // The status label exists from the start but stays hidden. The tests of failed exports
            // check that it is hidden again afterwards.
            juxComponent* status = Find(dialog, Dialog::StatusText);
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->IsShowing(), 0);
            // The kinds with a password row show what is typed there masked; the case says which.
            const bool passwordShown =
                std::any_of(c.shown.begin(), c.shown.end(),
                            [](const char16_t* name) { return juxString(name) == u"Password:"; });
            // Typed for SQLite as well, where the password row is hidden. The six characters of
            // the text must show as six asterisks where the row is visible, the semicolon counting
            // like the others.
            Type(dialog, u"Password:", u"s3cr;t");
            // The field is read in a further step because the keys play only after this one ends.
            // passwordShown is captured by value, as it is a local of the outer step and gone by
            // the time this runs; dialog and c outlive both steps.
            m_platform.Then([&, passwordShown] {
                juxTextField* password = FieldOf(dialog, u"Password:");
                ASSERT_NE(password, nullptr);
                EXPECT_EQ(password->IsShowing() != 0, passwordShown);
                if (passwordShown) {
                    EXPECT_EQ(password->GetShownText(), u"******");
                }
                ClickCaption(dialog, u"Cancel");
            });
        });
        // The result is 0 after Cancel and 1 once an export has completed, whatever becomes of the
        // settings switch that follows.
        EXPECT_EQ(dialog.GetResult(), 0);
        EXPECT_EQ(dialog.GetHandle(), 0u) << "Cancel closed it";
    }
    // The box list is not cleared between the kinds, so this covers all four dialogs.
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// ---- Checks ------------------------------------------------------------------------------------------

TEST_F(SharedExportDialogTest, AFailedCheckWarnsAndLeavesTheDialogOpenWithNothingCreated) {
    // With the source open, the box about a missing connection cannot take the place of the
    // warning under test.
    OpenSmallSource();
    struct Case {
        ExportKind kind;
        std::vector<std::pair<juxString, juxString>> entries;
        const char16_t* warning;
    };
    // Each case reaches its warning through what it types and what the defaults leave. The SQL
    // Server case with only a database name has provider and host from the defaults, so the user
    // name is the first thing missing. The opening case lacks a user name as well as a provider
    // and is told of the provider, which also fixes the order of those two checks.
    const Case cases[] = {
        {ExportKind::SqlServer, {{u"Provider:", u""}, {u"Database Name:", u"d"}}, Dialog::NoProviderText},
        {ExportKind::Db2, {{u"Provider:", u""}, {u"Host Name:", u"h"}}, Dialog::NoProviderText},
        {ExportKind::MariaDb, {{u"Host Name:", u""}, {u"Database Name:", u"d"}}, Dialog::NoServerText},
        {ExportKind::Sqlite, {}, Dialog::NoDatabaseText},
        {ExportKind::SqlServer, {{u"Database Name:", u"d"}}, Dialog::NoUserText},
        {ExportKind::SqlServer, {{u"Database Name:", u"d"}, {u"User Name:", u"sa"}}, Dialog::NoPasswordText},
        {ExportKind::MariaDb, {{u"Database Name:", u"juxgas;drop"}}, Dialog::InvalidDatabaseText},
        {ExportKind::Db2, {{u"Host Name:", u"h"}, {u"Database Name:", u"a b"}}, Dialog::InvalidDatabaseText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.warning).ToUtf8());
        m_boxes.boxes.clear();
        Dialog dialog(c.kind);
        // The two flags start with the values that fail the test, so a step that did not run
        // cannot pass for a good outcome.
        bool open = false;
        bool statusShown = true;
        juxNativeWindow window = 0;
        RunExport(dialog, c.entries, [&] {
            // The handle is kept while the dialog is open. After Cancel it reads 0 and could no
            // longer be compared with the owner of the box.
            window = dialog.GetHandle();
            open = dialog.GetHandle() != 0 && !dialog.IsEnded();
            statusShown = Find(dialog, Dialog::StatusText)->IsShowing() != 0;
            ClickCaption(dialog, u"Cancel");
        });
        // Exactly one box: the first failed check must stop the others from adding theirs. It also
        // guards the index used below.
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Warning);
        EXPECT_EQ(m_boxes.boxes[0].text, c.warning);
        EXPECT_EQ(m_boxes.boxes[0].title, u"Error");
        EXPECT_EQ(m_boxes.boxes[0].owner, window) << "over the dialog";
        EXPECT_TRUE(open);
        EXPECT_FALSE(statusShown);
        // The count runs on over the cases, so an object made by an earlier one would show here
        // too.
        EXPECT_EQ(m_destinations->made, 0);
    }
}

// No database is opened here, unlike in the other tests, so the export has no connected source to
// read from.
TEST_F(SharedExportDialogTest, ASourceThatIsNotConnectedIsTold) {
    Dialog dialog(ExportKind::Sqlite);
    RunExport(dialog, {{u"Database Name:", Utf8ToWide(NewSqlitePath())}},
              [&] { ClickCaption(dialog, u"Cancel"); });
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Error!"}));
    EXPECT_EQ(m_boxes.boxes[0].text, u"Not connected to the database.");
    EXPECT_EQ(dialog.GetResult(), 0);
    // The target file must not exist: the refusal has to come before the new file is made.
    EXPECT_NE(::access(NewSqlitePath().c_str(), F_OK), 0);
}

// ---- SQLite ----------------------------------------------------------------------------------------------

TEST_F(SharedExportDialogTest, SqliteRefusesAnExistingFileAndLeavesItAsItWas) {
    OpenSmallSource();
    m_folder.Write("exported.db", "not a database\n");
    Dialog dialog(ExportKind::Sqlite);
    RunExport(dialog, {{u"Database Name:", Utf8ToWide(NewSqlitePath())}},
              [&] { ClickCaption(dialog, u"Cancel"); });
    // One box only, so the refusal comes before the box that asks the user to proceed.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Warning"}));
    EXPECT_EQ(m_boxes.boxes[0].text, juxDatabase::ExportFileExistsText);
    EXPECT_EQ(juxTestFolder::ReadAll(NewSqlitePath()), "not a database\n");
    EXPECT_EQ(dialog.GetResult(), 0);
}

TEST_F(SharedExportDialogTest, SqliteOnNoCopiesEveryTableAndRowAndLeavesTheSettingsAlone) {
    juxDatabase& source = OpenSmallSource();
    WriteStationSettings();
    // Kept as raw text, so that the comparison after the export also notices a changed blank or
    // line end.
    const std::string settings = ReadSettings();
    m_boxes.SetQuestionAnswer(kAnswerNo);
    Dialog dialog(ExportKind::Sqlite);
    // No step after OK is needed, as the dialog closes itself when the export succeeds.
    RunExport(dialog, {{u"Database Name:", Utf8ToWide(NewSqlitePath())}});
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"Information", "Information", "Change database connection?"}));
    ASSERT_EQ(m_boxes.boxes.size(), 3u);
    EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Error) << "the stop icon, OK only";
    EXPECT_EQ(m_boxes.boxes[0].text, juxDatabase::ExportProceedText);
    EXPECT_EQ(m_boxes.boxes[1].text, juxDatabaseExport::CopySuccessText);
    EXPECT_EQ(m_boxes.boxes[2].kind, juxMessageBoxKind::Question);
    EXPECT_EQ(m_boxes.boxes[2].questionKind, kQuestionYesNo);
    EXPECT_EQ(m_boxes.boxes[2].text, Dialog::ChangeQuestionText);
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(dialog.GetHandle(), 0u);
    EXPECT_EQ(ReadSettings(), settings);

    juxDbSQL copy;
    // The type has to be set before the open, since it decides which kind of database the path is
    // opened as. This separate object reads the finished file instead of relying on what the
    // export reported.
    copy.SetDatabaseType(juxDatabase::TypeSqlite);
    ASSERT_EQ(copy.OpenDatabase(Utf8ToWide(NewSqlitePath()), u"", -1, u"", u""), 1);
    ExpectSameContent(source, copy);
    copy.CloseDatabase();
}

// The settings switch after a SQLite export, from the settings each case starts with.
TEST_F(SharedExportDialogTest, TheSwitchWritesTheKeysOrSaysTheConnectionDidNotChange) {
    OpenSmallSource();
    struct Case {
        const char* name;
        // No value means that the settings file does not exist when the case starts.
        std::optional<std::string> settings;
        bool failSave;
        const char* box;
        // Only null or not null counts. The text itself is not compared; the expected value is
        // DataFilePath().
        const char16_t* keptDatabase; // JUXDBConnectionString afterwards; null: none
    };
    const std::string jdb = DataFilePath().ToUtf8();
    const Case cases[] = {
        {"record-file settings",
         std::string(kOtherLines) + "[Connection]\r\nConnectionString=" + jdb + "\r\n", false,
         "Connection Changed", u"jdb"},
        {"already on SQL", std::string(kOtherLines) + "[Connection]\r\nConnectionString=juxgas\r\n", false,
         "Connection Changed", nullptr},
        {"no settings file", std::nullopt, false, "Connection Changed", nullptr},
        {"the save fails", std::string(kOtherLines), true, "Connection not changed", nullptr},
    };
    m_boxes.SetQuestionAnswer(kAnswerYes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(SettingsFile().c_str());
        ::unlink(m_folder.File("juxGas/exported.db").c_str());
        if (c.settings) {
            // The file is then given mode 0644, so that the 0600 checked at the end must come from
            // the switch and not from the way the test wrote it.
            WriteSettings(*c.settings);
            ::chmod(SettingsFile().c_str(), 0644);
        }
        const std::string before = c.settings ? ReadSettings() : std::string();
        m_boxes.boxes.clear();
        // Made anew for each case, so the fault requested for one case does not carry over to the
        // next.
        juxFileFaults faults;
        if (c.failSave) {
            // The new settings are written to a file with ".new" added to the name and then
            // renamed over the old one. With the rename failing, the old text must stay and the
            // ".new" file must be gone.
            faults.FailRename(1);
        }
        Dialog dialog(ExportKind::Sqlite);
        // A bare file name lands in the application folder, as the path expected below shows. Each
        // case removes that file first, because an export refuses a file that already exists.
        RunExport(dialog, {{u"Database Name:", u"exported.db"}});
        ASSERT_FALSE(m_boxes.boxes.empty());
        EXPECT_EQ(m_boxes.boxes.back().title.ToUtf8(), c.box);
        // The export counts as done even when the settings could not be saved, because the copy
        // had succeeded by then.
        EXPECT_EQ(dialog.GetResult(), 1);
        EXPECT_EQ(g_theApp().GetDatabase()->GetDatabaseType(), juxDatabase::TypeRecordFile)
            << "the running program keeps its connection";
        if (c.failSave) {
            EXPECT_EQ(m_boxes.boxes.back().kind, juxMessageBoxKind::Error);
            EXPECT_EQ(m_boxes.boxes.back().text, Dialog::NotChangedText + SettingsPath());
            EXPECT_EQ(ReadSettings(), before);
            EXPECT_NE(::access((SettingsFile() + ".new").c_str(), F_OK), 0);
            continue;
        }
        EXPECT_EQ(m_boxes.boxes.back().kind, juxMessageBoxKind::Warning);
        EXPECT_EQ(m_boxes.boxes.back().text, Dialog::RestartText);
        const juxString path = AppFolder() + u"/exported.db";
        EXPECT_EQ(Setting(SettingsPath(), u"CONNECTIONTYPE", u"SqlDb"), u"Y");
        EXPECT_EQ(Setting(SettingsPath(), u"CONNECTIONTYPE", u"Multiuser"), u"N");
        EXPECT_EQ(Setting(SettingsPath(), u"CONNECTIONTYPE", u"SqlDialect"), u"SQLITE");
        EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"ConnectionString"), path);
        EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"SQLITEConnectionString"), path);
        // The former connection is kept only when it was a record file. From a ".jdb" path the key
        // holds that path; from "juxgas", the name of an SQL database, or from no file at all it
        // stays empty.
        EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"JUXDBConnectionString"),
                  c.keptDatabase ? DataFilePath() : juxString());
        // Lines of other owners can only survive where there was a file before. RebuildDatabase
        // sits in the very section the switch writes to.
        if (c.settings) {
            EXPECT_EQ(Setting(SettingsPath(), u"EMAIL", u"AllowPlainLogin"), u"Y");
            EXPECT_EQ(Setting(SettingsPath(), u"CONNECTIONTYPE", u"RebuildDatabase"), u"N");
        }
        EXPECT_EQ(SettingsMode(), 0600);
    }
}

TEST_F(SharedExportDialogTest, ACopyThatSkippedARowAsksNothingAndStaysOpen) {
    OpenSmallSource();
    WriteStationSettings();
    const std::string settings = ReadSettings();
    // The new database's own table refuses one of the rows, as the copy's own tests make it fail.
    juxApplication::SetDatabaseCopier([](juxDatabase& source, juxDatabase& target) {
        // The cast holds because the target of a SQLite export is a juxDbSQL. The items table is
        // made before the copy runs, and its CHECK refuses "O'Brien" while the other two rows
        // pass.
        static_cast<juxDbSQL&>(target).ExecuteSQL(
            u"CREATE TABLE items(juxuid VARCHAR(30), name VARCHAR(120) CHECK(name NOT LIKE '%Brien%'))", 0);
        juxDatabaseExport exporter(source);
        return exporter.ExportDatabase(target);
    });
    // The answer is Yes although no question is expected. If one were asked after all, the switch
    // would change the settings and the last comparison would fail too.
    m_boxes.SetQuestionAnswer(kAnswerYes);
    Dialog dialog(ExportKind::Sqlite);
    bool open = false;
    bool statusShown = true;
    RunExport(dialog, {{u"Database Name:", Utf8ToWide(NewSqlitePath())}}, [&] {
        open = dialog.GetHandle() != 0;
        statusShown = Find(dialog, Dialog::StatusText)->IsShowing() != 0;
        ClickCaption(dialog, u"Cancel");
    });
    // Two titles and no question: a copy with a skipped row must not lead to the offer to change
    // the connection.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Information",
                                                  juxString(juxDatabaseExport::ExportErrorTitle).ToUtf8()}));
    EXPECT_TRUE(open);
    EXPECT_FALSE(statusShown);
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(ReadSettings(), settings);
}

// ---- SQL Server and DB2 --------------------------------------------------------------------------------

TEST_F(SharedExportDialogTest, WindowsAuthenticationDisablesTheLoginAndBuildsTheIntegratedText) {
    OpenSmallSource();
    m_boxes.SetQuestionAnswer(kAnswerNo);
    m_destinations->CountCopies();
    Dialog dialog(ExportKind::SqlServer);
    bool loginEnabled = true;
    RunDialog(dialog, [&] {
        Type(dialog, u"Host Name:", u"h");
        Type(dialog, u"Database Name:", u"d");
        m_platform.Then([&] { ClickCaption(dialog, Dialog::WindowsAuthenticationText); });
        // A step of its own, since the click on the check box plays only after the step before it
        // has ended.
        m_platform.Then([&] {
            // True as soon as either field is enabled, so the check after the run demands that
            // both are disabled.
            loginEnabled =
                FieldOf(dialog, u"User Name:")->IsEnabled() || FieldOf(dialog, u"Password:")->IsEnabled();
            ClickCaption(dialog, u"OK");
        });
    });
    EXPECT_FALSE(loginEnabled);
    EXPECT_EQ(dialog.GetResult(), 1);
    // No user or password part appears, as the integrated login takes their place.
    const juxString text = u"Provider=SQLOLEDB;Data Source=h;Initial Catalog=d;Integrated Security=SSPI;";
    // The calls in order: an open that fails, which shows the name to be free, then the create,
    // then an open of the new database. The last value of each entry is the outcome, 0, 1 and 1.
    const std::vector<DestinationCall> expected = {
        {"OpenDatabase", u"SQLSERVER", text, u"", u"", -1, u"", u"", 0},
        {"CreateDatabase", u"SQLSERVER", text, u"d", u"", -1, u"", u"", 1},
        {"OpenDatabase", u"SQLSERVER", text, u"", u"", -1, u"", u"", 1},
    };
    EXPECT_EQ(m_destinations->calls, expected);
}

TEST_F(SharedExportDialogTest, Db2TextAndAPasswordWithSeparatorsAndQuotesReachTheOdbcLayerWhole) {
    OpenSmallSource();
    m_boxes.SetQuestionAnswer(kAnswerNo);
    struct Case {
        ExportKind kind;
        juxString password;
        juxString text;
        const char16_t* key;
    };
    // A plain password goes in as it is. One with a semicolon, a quote or an outer blank is put in
    // double quotes with inner quotes doubled, so a;b"c becomes "a;b""c". Without that the
    // semicolon would end the value, and the rest would be read as further keys.
    const Case cases[] = {
        {ExportKind::Db2, u"w",
         u"Provider=IBMDADB2;Hostname=h;Database=d;Protocol=TCPIP;Port=50000;Uid=u;Pwd=w;", u"Pwd"},
        {ExportKind::Db2, u"a;b\"c",
         u"Provider=IBMDADB2;Hostname=h;Database=d;Protocol=TCPIP;Port=50000;Uid=u;Pwd=\"a;b\"\"c\";",
         u"Pwd"},
        {ExportKind::SqlServer, u"x;Driver={evil} ",
         u"Provider=SQLOLEDB;Data Source=h;Initial Catalog=d;User id=u;Password=\"x;Driver={evil} \";",
         u"Password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password.ToUtf8());
        // A fresh recorder for each case, so that the list of calls starts empty. The copy
        // counting has to be switched on again with it.
        m_destinations.emplace();
        m_destinations->CountCopies();
        Dialog dialog(c.kind);
        RunExport(dialog, {{u"Host Name:", u"h"},
                           {u"Database Name:", u"d"},
                           {u"User Name:", u"u"},
                           {u"Password:", c.password}});
        EXPECT_EQ(dialog.GetResult(), 1);
        ASSERT_EQ(m_destinations->calls.size(), 3u);
        // Entry 1 is the create call, between the two opens.
        EXPECT_EQ(m_destinations->calls[1].connection, c.text);
        EXPECT_EQ(m_destinations->calls[1].databaseName, u"d");
        // What the SQL object reads of it, and what the ODBC layer makes of that.
        EXPECT_EQ(GetConnectionValue(c.text, {juxString(c.key)}), c.password);
        const OdbcConnectionText odbc =
            OdbcConnectionText::FromProviderText(DoubleQuoteConnectionValues(c.text).View());
        // ODBC wraps a value in braces and doubles each closing brace inside it. The third
        // password, x;Driver={evil} with its trailing blank, thus becomes {x;Driver={evil}} },
        // still a single value. The key is PWD for SQL Server, whose provider text says Password,
        // and stays Pwd for DB2.
        const juxString expectedEntry = juxString(c.kind == ExportKind::Db2 ? u"Pwd={" : u"PWD={") +
                                        juxString(c.password).Replace(u"}", u"}}") + u"}";
        EXPECT_NE(odbc.GetConnectionString().find(expectedEntry.Str()), std::u16string::npos)
            << juxString(std::u16string_view(odbc.GetConnectionString())).ToUtf8();
    }
}

// ---- MariaDB ----------------------------------------------------------------------------------------------

// A loopback port that nothing listens on: one the system just handed out and took back.
int ClosedLoopbackPort() {
    // The port in the zeroed address is 0, which makes the system pick a free one at bind;
    // getsockname then tells which. The socket does not listen and is closed at once. The result
    // is 0 when the bind or the lookup fails.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(s);
    return port;
}

TEST_F(SharedExportDialogTest, MariaDbReceivesTheWholeSeededSchemaAndTheSwitchPointsThere) {
    std::string reason;
    const std::optional<MariaDbServerFacts> facts = LoadMariaDbServer(reason);
    // Has to come before the first use of facts, which is empty when no test server is available.
    JUX_REQUIRE_MARIADB(facts, reason);
    // The process id keeps runs on a shared server apart: process 4242 exports to juxexp_4242.
    // Letters, digits and the underscore pass the dialog's check of database names.
    const juxString name = Utf8ToWide("juxexp_" + std::to_string(::getpid()));
    MariaDbConnection admin;
    ASSERT_TRUE(admin.Connect(facts->host, facts->user, facts->password, facts->database,
                              static_cast<unsigned>(facts->port)));
    // Clears what an earlier run with the same process id may have left; otherwise the export
    // would refuse the name.
    admin.Query("DROP DATABASE IF EXISTS " + name.ToUtf8());
    // Drops the database also when a failed assertion leaves the test early. It holds a reference
    // to admin, so it must be declared after it in order to be destroyed first.
    struct DropAtEnd {
        MariaDbConnection& admin;
        std::string name;
        ~DropAtEnd() { admin.Query("DROP DATABASE IF EXISTS " + name); }
    } drop{admin, name.ToUtf8()};

    juxDatabase& source = OpenApplicationDatabase();
    // The tables must exist before the default rows and the full shift row can go in.
    CreateDatabaseTables(&source);
    InsertDefaultRows(&source);
    const auto shiftRow = WriteFullShiftRow(source);
    WriteStationSettings();
    const juxString host = Utf8ToWide(facts->host);
    const juxString port = juxString::FromInt(facts->port);
    const juxString user = Utf8ToWide(facts->user);
    const juxString password = Utf8ToWide(facts->password);
    // The port is typed with blanks around it, and the dialog must hand on the bare number. The
    // order of the entries matters: the unreachable-server part below changes host, database name
    // and port by their index.
    const std::vector<std::pair<juxString, juxString>> entries = {{u"Host Name:", host},
                                                                  {u"Database Name:", name},
                                                                  {u"Port:", u"  " + port + u" "},
                                                                  {u"User Name:", user},
                                                                  {u"Password:", password}};
    m_boxes.SetQuestionAnswer(kAnswerYes);
    Dialog dialog(ExportKind::MariaDb);
    RunExport(dialog, entries);
    EXPECT_EQ(dialog.GetResult(), 1);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Information", "Information", "Change database connection?",
                                                  "Connection Changed"}))
        << m_boxes.boxes.back().text.ToUtf8();
    EXPECT_EQ(dialog.GetEntered(Dialog::Port), port);
    // Unlike SQL Server and DB2, this kind passes host, port, user and password as separate
    // arguments, and the connection is just the database name.
    const std::vector<DestinationCall> expected = {
        {"OpenDatabase", u"MARIADB", name, u"", host, facts->port, user, password, 0},
        {"CreateDatabase", u"MARIADB", name, name, host, facts->port, user, password, 1},
        {"OpenDatabase", u"MARIADB", name, u"", host, facts->port, user, password, 1},
    };
    EXPECT_EQ(m_destinations->calls, expected);

    // The settings: the kind's keys, the former data file kept, every other line, CR LF, mode 0600.
    const std::string text = ReadSettings();
    // The first three lines come from the switch, SqlDb having been N before. The last two must
    // have been carried over from the old file. Multiuser is Y here, where the SQLite switch
    // writes N.
    for (const std::string line :
         {"SqlDb=Y", "Multiuser=Y", "SqlDialect=MARIADB", "RebuildDatabase=N", "AllowPlainLogin=Y"}) {
        EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line << " in " << text;
    }
    EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"ConnectionString"), name);
    EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"MARIADBConnectionString"), name);
    EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"ServerIPAddress"), host);
    EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"ServerPort"), port);
    EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"UserName"), user);
    EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"Password"), password);
    EXPECT_EQ(Setting(SettingsPath(), u"Connection", u"JUXDBConnectionString"), DataFilePath());
    // Equal counts of LF and CR show that the rewrite has not mixed in bare line feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
    EXPECT_EQ(SettingsMode(), 0600);
    EXPECT_EQ(LogText().find(password.ToUtf8()), std::string::npos) << "no value written is logged";
    // The same object as before the export, so the new settings take effect only with the next
    // start.
    EXPECT_EQ(g_theApp().GetDatabase(), &source);
    EXPECT_EQ(source.IsConnected(), 1) << "the program still runs on the record-file database";

    juxDbSQL copy;
    copy.SetDatabaseType(juxDatabase::TypeMariaDb);
    ASSERT_EQ(copy.OpenDatabase(name, host, facts->port, user, password), 1);
    ExpectSameContent(source, copy);
    ExpectShiftRow(copy, shiftRow);
    // Remembered so that the refused second export can be shown to have left the table alone.
    const int64_t shiftRows = RowCount(copy, u"end_of_shift");
    copy.CloseDatabase();

    // Again to the same name: refused with the drop wording, the database as it was.
    m_boxes.boxes.clear();
    Dialog again(ExportKind::MariaDb);
    RunExport(again, entries, [&] { ClickCaption(again, u"Cancel"); });
    // As with an existing SQLite file, the warning is the only box, so the refusal comes before
    // the box that announces the export.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Warning"}));
    EXPECT_EQ(m_boxes.boxes[0].text, juxDatabase::ExportDatabaseExistsText);
    ASSERT_EQ(copy.OpenDatabase(name, host, facts->port, user, password), 1);
    EXPECT_EQ(RowCount(copy, u"end_of_shift"), shiftRows);
    copy.CloseDatabase();

    // A server that does not answer: the fatal error, the dialog open with its status hidden again.
    m_boxes.boxes.clear();
    Dialog unreachable(ExportKind::MariaDb);
    bool open = false;
    bool statusShown = true;
    // A copy of the entries with three changes: 0 is the host, 1 the database name, 2 the port.
    // User and password stay valid, so the failure can only come from the connection. The name
    // with "_none" is not created, so it needs no drop at the end.
    std::vector<std::pair<juxString, juxString>> closedPort = entries;
    closedPort[0].second = u"127.0.0.1";
    closedPort[1].second = name + u"_none";
    closedPort[2].second = juxString::FromInt(ClosedLoopbackPort());
    RunExport(unreachable, closedPort, [&] {
        open = unreachable.GetHandle() != 0;
        statusShown = Find(unreachable, Dialog::StatusText)->IsShowing() != 0;
        ClickCaption(unreachable, u"Cancel");
    });
    // Here the announcing box does come first, as the missing server is noticed only when the
    // export tries to create the database there.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Information", "Fatal Error"}));
    EXPECT_TRUE(open);
    EXPECT_FALSE(statusShown);
}

} // namespace
