// The small export dialog of Ctrl+Shift+F12 on the headless window layer: its sorted types, the
// defaults each type fills (SQL Server's from the installation's settings), the first missing entry's
// box, a complete entry that disables its buttons and connects to nothing, and the shortcut behind its
// administrator check. Also the re-encryption note's box.
#include "shell/export/juxDatabaseExportDialog.h"

#include "ExportDialogFixture.h"
#include "shell/export/ShowReCryptNote.h"
#include "ui/controls/juxComboBox.h"

namespace {

namespace vk = platform::vk;

// Each test queues its input and its checks from the callback given to RunDialog. A step passed to
// m_platform.Then runs after the input queued before it, so a check that depends on a key or a
// click goes into a later Then rather than straight after the call.
class DatabaseExportDialogTest : public ExportDialogTest {
  protected:
    // Walks the components of the content pane and returns the first one that casts to a combo
    // box, or null if there is none. Another combo box placed ahead of the type list would be
    // picked up instead.
    juxComboBox* Types(juxDatabaseExportDialog& dialog) {
        std::vector<juxComponent*> all;
        CollectComponents(*dialog.GetContentPane(), all);
        for (juxComponent* component : all) {
            if (auto* combo = dynamic_cast<juxComboBox*>(component)) {
                return combo;
            }
        }
        return nullptr;
    }
    // The combo box holds the focus when the dialog opens; a typed letter selects the type it starts.
    void Choose(const char16_t* letter) { m_platform.TypeText(letter); }
    // The label has to be given as the dialog spells it: "System Database: " ends in a space,
    // "Connection String:" does not.
    juxString Text(juxDatabaseExportDialog& dialog, const char16_t* label) {
        return FieldOf(dialog, label)->GetText();
    }
};

TEST_F(DatabaseExportDialogTest, TypesShowSortedAndEachFillsItsDefaults) {
    // The password holds a semicolon on purpose: it must reach the connection string as it stands,
    // giving "Password=p;w;" without quotes.
    WriteSettings("[DatabaseExport]\r\nSqlServerInstance=srv\\shop\r\nSqlServerPassword=p;w\r\n");
    juxDatabaseExportDialog dialog;
    std::vector<juxString> items;
    std::vector<std::pair<juxString, juxString>> seen;
    // Queues the reading of both fields, so that each pair reflects the letter typed just before
    // it and seen fills in typing order.
    auto note = [&] {
        m_platform.Then([&] {
            seen.emplace_back(Text(dialog, u"System Database: "), Text(dialog, u"Connection String:"));
        });
    };
    RunDialog(dialog, [&] {
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(m_platform.GetWindowInfo(dialog.GetHandle(), info));
        EXPECT_EQ(juxString(std::u16string_view(info.title)), u"Export to SQL Database");
        juxComboBox* types = Types(dialog);
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(g_theApp().GetFocusedComponentId(), types->GetId());
        // The items are recorded in display order together with their values. Sorting by name runs
        // against the values, so index 0 is DB2 with value 3 and an item's index cannot stand in
        // for its value.
        for (int i = 0; i < types->GetItemCount(); ++i) {
            juxString text;
            juxString value;
            types->GetItem(i, text, value);
            items.push_back(text + u"=" + value);
        }
        // SQL Server goes first because it is the only one of the four that fills the connection
        // string. The later choices then show that they change the system database and leave that
        // string alone.
        for (const char16_t* letter : {u"S", u"O", u"P", u"D"}) {
            Choose(letter);
            note();
        }
        m_platform.Then([&] { m_platform.Key(vk::Escape); });
    });
    EXPECT_EQ(items, (std::vector<juxString>{u"DB2=3", u"ORACLE=2", u"POSTGRESQL=1", u"SQLSERVER=0"}));
    const juxString sqlServer =
        u"Provider=SQLNCLI;Data Source=srv\\shop;Initial Catalog=tempdb;User id=sa;Password=p;w;";
    // One pair per letter, in the order S, O, P, D. Oracle's empty name also proves that the
    // previous type's "tempdb" is cleared rather than kept.
    const std::vector<std::pair<juxString, juxString>> expected = {
        {u"tempdb", sqlServer}, {u"", sqlServer}, {u"admin", sqlServer}, {u"SAMPLE", sqlServer}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dialog.GetHandle(), 0u) << "Escape closed it";
    EXPECT_EQ(dialog.GetResult(), 0);
}

TEST_F(DatabaseExportDialogTest, WithoutSettingsSqlServerNamesTheLocalInstanceAndNoPassword) {
    juxDatabaseExportDialog dialog;
    // Filled while the dialog is open and compared after RunDialog returns.
    juxString text;
    RunDialog(dialog, [&] {
        Choose(u"S");
        m_platform.Then([&] {
            text = Text(dialog, u"Connection String:");
            m_platform.RequestClose(dialog.GetHandle());
        });
    });
    EXPECT_EQ(text, u"Provider=SQLNCLI;Data Source=(local);Initial Catalog=tempdb;User id=sa;Password=;");
    EXPECT_EQ(dialog.GetHandle(), 0u) << "the close box closed it";
}

TEST_F(DatabaseExportDialogTest, OkShowsOnlyTheFirstMissingEntry) {
    struct Case {
        const char16_t* type; // typed letter, null: none chosen
        std::vector<std::pair<juxString, juxString>> entries;
        const char16_t* text;
        const char16_t* title;
    };
    // The cases follow the order of the dialog's checks: type, connection string, system database,
    // application database. The first leaves everything empty, yet only the type is reported. P
    // brings "admin" as system database, so only the connection string is missing. O brings none,
    // so the system name is reported ahead of the equally missing application name. D brings
    // "SAMPLE", which leaves only the application name.
    const Case cases[] = {
        {nullptr,
         {{u"Connection String:", u""}},
         u"Please select a connection type",
         u"No server type selected"},
        {u"P",
         {{u"Application Database: ", u"shop"}},
         u"Please enter a connection string",
         u"No connection string entered"},
        {u"O",
         {{u"Connection String:", u"x"}},
         u"Please enter the system database name",
         u"System Database Name missing"},
        {u"D",
         {{u"Connection String:", u"x"}},
         u"Please enter the application database name",
         u"System Application Name missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.title).ToUtf8());
        // The recorded boxes pile up across the cases, and the count of one below is meant for
        // this case alone.
        m_boxes.boxes.clear();
        juxDatabaseExportDialog dialog;
        // Starts as false so that the test fails if the step that reads the button never runs.
        bool okEnabled = false;
        RunDialog(dialog, [&] {
            if (c.type) {
                Choose(c.type);
            }
            for (const auto& [label, text] : c.entries) {
                Type(dialog, label, text);
            }
            m_platform.Then([&] { ClickCaption(dialog, u"OK"); });
            m_platform.Then([&] {
                okEnabled = Find(dialog, u"OK")->IsEnabled() != 0;
                ClickCaption(dialog, u"Cancel");
            });
        });
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Error);
        EXPECT_EQ(m_boxes.boxes[0].text, c.text);
        EXPECT_EQ(m_boxes.boxes[0].title, c.title);
        EXPECT_TRUE(okEnabled);
        EXPECT_EQ(dialog.GetHandle(), 0u) << "Cancel closed it";
    }
}

TEST_F(DatabaseExportDialogTest, ACompleteEntryDisablesItsButtonsDerivesTheStringAndConnectsToNothing) {
    struct Case {
        const char16_t* type;
        juxString connection;
        juxString derived;
    };
    // The derived string names the application database where the connection string named the
    // system one: with P, "admin" in "dbname=admin" becomes "shop". An empty connection keeps the
    // string that choosing the type filled in, as for S, where "tempdb" gives way to "shop".
    const Case cases[] = {
        {u"S", u"", u"Provider=SQLNCLI;Data Source=(local);Initial Catalog=shop;User id=sa;Password=;"},
        {u"P", u"host=h;dbname=admin", u"host=h;dbname=shop"},
        {u"D", u"Database=SAMPLE;Hostname=h", u"Database=shop;Hostname=h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.type).ToUtf8());
        juxDatabaseExportDialog dialog;
        // Starts as true, the failing value, so a step that never runs cannot pass for disabled
        // buttons.
        bool buttonsEnabled = true;
        RunDialog(dialog, [&] {
            Choose(c.type);
            if (!c.connection.IsEmpty()) {
                Type(dialog, u"Connection String:", c.connection);
            }
            Type(dialog, u"Application Database: ", u"shop");
            m_platform.Then([&] { ClickCaption(dialog, u"OK"); });
            m_platform.Then([&] {
                // Joined with "or", so the result is false only if both buttons are disabled.
                // Cancel can no longer end the dialog then, which is why Escape does.
                buttonsEnabled = Find(dialog, u"OK")->IsEnabled() || Find(dialog, u"Cancel")->IsEnabled();
                m_platform.Key(vk::Escape);
            });
        });
        EXPECT_FALSE(buttonsEnabled);
        EXPECT_EQ(dialog.GetApplicationConnectionString(), c.derived);
        EXPECT_EQ(dialog.GetHandle(), 0u) << "Escape still closes it";
    }
    // Checked once after the loop with nothing cleared in between, so it covers all three cases.
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_EQ(m_destinations->made, 0);
}

TEST_F(DatabaseExportDialogTest, CtrlShiftF12OpensTheDialogOnlyThroughAnOpenGate) {
    const platform::Modifiers both{.shift = true, .ctrl = true};
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        // The gate answers with a string: an empty one keeps the dialog shut, "manager" lets it
        // open. It copies the flag because the installed function outlives this pass of the loop.
        juxInstallDatabaseExportShortcut([open] { return open ? juxString(u"manager") : juxString(); });
        TestFrame frame;
        std::vector<juxString> titles;
        m_platform.Key(vk::F12, both);
        m_platform.Then([&] {
            for (const platform::WindowId window : m_platform.GetWindows()) {
                platform::HeadlessPlatform::WindowInfo info;
                m_platform.GetWindowInfo(window, info);
                titles.emplace_back(std::u16string_view(info.title));
            }
            // Only an open dialog needs the Escape; with the gate shut, the frame is the only
            // window this test has to close.
            if (open) {
                m_platform.Key(vk::Escape);
            }
        });
        m_platform.Then([&] { m_platform.RequestClose(frame.GetHandle()); });
        ASSERT_EQ(frame.Run(), 1);
        const bool shown =
            std::find(titles.begin(), titles.end(), juxString(u"Export to SQL Database")) != titles.end();
        EXPECT_EQ(shown, open);
    }
    // The shortcut is set through free functions and not through the fixture, so it is emptied
    // here rather than left in place for later tests.
    juxSetDatabaseExportShortcut({});
}

TEST_F(DatabaseExportDialogTest, TheReCryptNoteIsAnOwnerlessUntitledBox) {
    ShowReCryptNote();
    // An assertion that stops the test, since the lines below index the first box.
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Information);
    EXPECT_EQ(m_boxes.boxes[0].owner, 0u);
    EXPECT_EQ(m_boxes.boxes[0].title, u"");
    EXPECT_EQ(m_boxes.boxes[0].text,
              u"Change the logic so newly added records using the new encryption do not get re-encrypted");
}

} // namespace
