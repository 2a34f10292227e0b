// The pumps setup and its editor driven as a user would: the list of stored pumps, adding and
// modifying through the editor, the refused blank number, Cancel, the empty table, a write that fails
// on OK and succeeds on the second OK, and the screen's registered name.
#include "station/setup/App_PumpsSetup.h"

#include "core/juxRegisteredServices.h"
#include "station/juxStationRegistration.h"
#include "station/setup/App_Pump.h"
#include "tests/station/StationDialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a user types into the editor, kept exactly as given, blanks included.
struct TypedPump {
    std::u16string number;
    std::u16string location;
};

// The scripts queue their work with P().Then, and the steps run in that order while the dialog is
// shown; code outside a step runs earlier, when the script is queued. The editor changes rows of
// the setup's grid, and the setup's OK writes them to the table, so a test can compare the grid
// with StoredPumps at any step.
class PumpsSetupTest : public StationDialogTest {
  protected:
    std::vector<std::string> StoredPumps() { return Rows(u"fuelpumps", {u"pumpnumber", u"pumplocation"}); }

    // Whether the table keeps a pump number exactly as given, blanks included: the database interface
    // trims what it reads, so this looks past it (the SQL table itself, or the record file's bytes).
    bool StoredExactly(const std::u16string& number) {
        if (m_env.IsSql()) {
            // Counts rows in the table itself, so a number trimmed on its way in gives 0 and not
            // 1.
            return QueryValue(m_env.Sql(), u"SELECT COUNT(*) AS v FROM fuelpumps WHERE pumpnumber = '" +
                                               juxString(number) + u"'") == u"1";
        }
        // UTF-16 little-endian, ended by a zero character in its slot.
        std::string bytes;
        // The closing zero is searched for as well, so that a longer number with the same
        // beginning does not match. For " 7" the bytes are 20 00 37 00 00 00. The zeros do not end
        // the search early, because std::string carries its own length.
        for (char16_t unit : number + u'\0') {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        return juxTestFolder::ReadAll(m_env.DataFilePath().ToUtf8()).find(bytes) != std::string::npos;
    }

    // Inside the open editor: the two texts typed into its fields (emptied first), then its OK.
    void AnswerEditor(const TypedPump& pump) {
        // Must be called from a step that runs while the editor is open. A failed ASSERT returns
        // from this helper only, and the caller goes on.
        App_Pump* editor = FindOpenDialog<App_Pump>(P());
        ASSERT_NE(editor, nullptr) << "the editor is not open";
        // Typing adds to what a field holds. After Modify or a refused OK the fields are filled,
        // and without this the new text would be joined to the old one.
        editor->GetNumberField().SetText(juxString());
        editor->GetLocationField().SetText(juxString());
        // The click gives the field the focus, which decides where the typed text goes.
        ClickNow(*editor, editor->GetNumberField());
        P().TypeText(pump.number);
        ClickNow(*editor, editor->GetLocationField());
        P().TypeText(pump.location);
        juxComponent* ok = FindByCaption(*editor, u"OK");
        ASSERT_NE(ok, nullptr);
        ClickNow(*editor, *ok);
    }
    // Add, the editor answered with the pump.
    void AddThroughEditor(App_PumpsSetup& setup, const TypedPump& pump) {
        ClickCaption(setup, u"Add");
        // The pump is captured by value: callers pass temporaries, which are gone by the time the
        // step runs. Being queued after the click on Add, the step finds the editor open.
        P().Then([this, pump] { AnswerEditor(pump); });
    }
    // A double click in the middle of the grid row (showing).
    void DoubleClickRow(App_PumpsSetup& setup, int64_t row) {
        P().Then([this, &setup, row] {
            // Worked out inside the step and not when it is queued, because the cell has a place
            // only once the grid is showing.
            const juxRect cell = CellRect(setup.GetGrid(), row, u"pumpnumber");
            P().Advance(600);
            P().DoubleClick(setup.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
        });
    }
};

// The numbers are stored as 2, 1, 10, which is neither their numeric nor their alphabetical order,
// so a sort of either kind would be noticed. Pump 1 is inactive and must still be listed.
TEST_P(PumpsSetupTest, TheGridListsEveryStoredPumpInStoredOrder) {
    AddPump(u"2", u"North");
    AddPump(u"1", u"Shop", u"N");
    AddPump(u"10", u"");
    App_PumpsSetup setup;
    RunDialog(setup, [&] {
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(setup.GetHandle());
            EXPECT_EQ(info.title, u"Fuel Pumps Setup");
            // The bounds leave out the window's frame, so its nominal size is added to compare
            // with the full 500 by 430.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 500);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 430);
            juxTable& grid = setup.GetGrid();
            EXPECT_EQ(grid.GetTitle(), juxString(u"Pumps Setup"));
            ASSERT_EQ(grid.GetColumns().size(), 2u);
            EXPECT_EQ(grid.GetColumns()[0].caption, juxString(u"Pump\nNumber"));
            EXPECT_EQ(grid.GetColumns()[1].caption, juxString(u"Pump\nLocation"));
            EXPECT_EQ(grid.GetColumns()[1].width, 2 * grid.GetColumns()[0].width);
            EXPECT_EQ(Column(grid, u"pumpnumber"), (std::vector<std::string>{"2", "1", "10"}))
                << "inactive pumps too, unsorted";
            EXPECT_EQ(Column(grid, u"pumplocation"), (std::vector<std::string>{"North", "Shop", ""}));
            for (const char16_t* caption : {u"Add", u"Modify", u"OK", u"Cancel"}) {
                EXPECT_NE(FindByCaption(setup, caption), nullptr) << juxString(caption).ToUtf8();
            }
        });
        ClickCaption(setup, u"Cancel");
    });
    EXPECT_EQ(setup.IsAccepted(), 0);
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(PumpsSetupTest, AddedPumpsAreStoredAsTypedByOkAndOnlyByOk) {
    // The exit is the caption of the button that closes the setup, and stored is the table
    // afterwards. An empty exact skips the comparison of the untrimmed number.
    struct Case {
        const char* name;
        std::vector<TypedPump> pumps;
        const char16_t* exit;
        std::vector<std::string> stored;
        // A number the table must hold exactly as typed (read back trimmed).
        std::u16string exact;
    };
    // The number " 7" reads back as 7, so the row alone cannot prove that the blank was kept;
    // exact does that. Two pumps numbered 3 show that a repeated number is neither refused nor
    // merged.
    const std::vector<Case> cases = {
        {"a leading blank is kept", {{u" 7", u"North"}}, u"OK", {"7|North"}, u" 7"},
        {"two pumps of one number are both stored",
         {{u"3", u""}, {u"3", u"East"}},
         u"OK",
         {"3|", "3|East"},
         u""},
        {"Cancel on the setup stores nothing", {{u"4", u"West"}}, u"Cancel", {}, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App_PumpsSetup setup;
        const bool open = RunDialog(setup, [&] {
            for (const TypedPump& pump : c.pumps) {
                AddThroughEditor(setup, pump);
            }
            // Runs after the last editor has closed and before the exit button: the pumps are
            // already in the grid, but not in the table.
            P().Then([&] {
                EXPECT_EQ(setup.GetGrid().GetRowCount(), static_cast<int64_t>(c.pumps.size()));
                EXPECT_TRUE(StoredPumps().empty()) << "nothing reaches the table before OK";
            });
            ClickCaption(setup, c.exit);
        });
        EXPECT_FALSE(open);
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(StoredPumps(), c.stored);
        // Both buttons close the setup; only OK marks it as accepted.
        EXPECT_EQ(setup.IsAccepted(), juxString(c.exit) == u"OK" ? 1 : 0);
        if (!c.exact.empty()) {
            EXPECT_TRUE(StoredExactly(c.exact));
        }
        // Every case starts from an empty table.
        uint32_t id = 0;
        // Done at the end of the pass, since the test itself begins with an empty table. The call
        // fills in the id that the following ones use, and the deletions are followed by an update
        // before the recordset is closed.
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"fuelpumps"), 1);
        m_db->RecordsetDeleteAll(id, -1);
        m_db->RecordsetUpdate(id, -1);
        m_db->RecordsetClose(id);
    }
}

TEST_P(PumpsSetupTest, ANumberOfBlanksIsRefusedAndTheEditorStaysOpen) {
    App_PumpsSetup setup;
    const bool open = RunDialog(setup, [&] {
        AddThroughEditor(setup, {u"   ", u"North"});
        P().Then([&] {
            // Three blanks count as no number. The box is a warning, and the editor is neither
            // closed nor accepted.
            EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Please enter a pump number."});
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Warning);
            App_Pump* editor = FindOpenDialog<App_Pump>(P());
            ASSERT_NE(editor, nullptr) << "still open";
            EXPECT_EQ(editor->IsAccepted(), 0);
            // Answers the same editor again. The helper empties the fields first, so the number
            // becomes 5 and not three blanks followed by 5.
            AnswerEditor({u"5", u"North"});
        });
        // Reaches the setup only because the second answer closed the editor.
        ClickCaption(setup, u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(StoredPumps(), std::vector<std::string>{"5|North"});
}

TEST_P(PumpsSetupTest, ADoubleClickedRowIsEditedAndOkWritesItBack) {
    AddPump(u"1", u"North");
    AddPump(u"2", u"South");
    App_PumpsSetup setup;
    const bool open = RunDialog(setup, [&] {
        // Rows count from 0, so this opens pump 2.
        DoubleClickRow(setup, 1);
        P().Then([&] {
            App_Pump* editor = FindOpenDialog<App_Pump>(P());
            ASSERT_NE(editor, nullptr) << "the double click opens the editor";
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(editor->GetHandle());
            EXPECT_EQ(info.title, u"Fuel Pump");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 400);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 170);
            EXPECT_EQ(editor->GetNumberField().GetText(), juxString(u"2"));
            EXPECT_EQ(editor->GetLocationField().GetText(), juxString(u"South"));
            // Filling the fields from the row does not count as a change.
            EXPECT_EQ(editor->IsChanged(), 0);
            AnswerEditor({u"2B", u"Canopy"});
        });
        // Modify with the first row current: Cancel in the editor changes nothing.
        P().Then([&] { setup.GetGrid().SetCurrentRow(0); });
        ClickCaption(setup, u"Modify");
        P().Then([&] {
            App_Pump* editor = FindOpenDialog<App_Pump>(P());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->GetNumberField().GetText(), juxString(u"1"));
            // Set but never confirmed: the Cancel that follows must leave North in the row, as the
            // final comparison shows.
            editor->GetLocationField().SetText(u"typed, then cancelled");
            ClickNow(*editor, *FindByCaption(*editor, u"Cancel"));
        });
        // At this point the grid already holds 2B and Canopy, yet the table still has both
        // original rows, because the setup's OK has not been clicked.
        P().Then([&] { EXPECT_EQ(StoredPumps(), (std::vector<std::string>{"1|North", "2|South"})); });
        ClickCaption(setup, u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(setup.IsAccepted(), 1);
    // The edited pump replaces its old row in place; no third row is added.
    EXPECT_EQ(StoredPumps(), (std::vector<std::string>{"1|North", "2B|Canopy"}));
}

TEST_P(PumpsSetupTest, AnEmptyTableListsNothingAndModifyAndOkDoNothing) {
    App_PumpsSetup setup;
    const bool open = RunDialog(setup, [&] {
        ClickCaption(setup, u"Modify");
        P().Then([&] {
            EXPECT_EQ(FindOpenDialog<App_Pump>(P()), nullptr) << "no editor without a row";
            EXPECT_EQ(setup.GetGrid().GetRowCount(), 0);
            // Reset inside a step, after the setup has opened and Modify was clicked, so the count
            // below covers what OK does.
            Counting().ResetCounts();
        });
        ClickCaption(setup, u"OK");
    });
    EXPECT_FALSE(open);
    // With nothing changed, OK closes the setup without a single update.
    EXPECT_EQ(Counting().updates, 0);
    EXPECT_TRUE(StoredPumps().empty());
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(PumpsSetupTest, AFailedWriteKeepsTheSetupOpenAndASecondOkWritesTheRows) {
    AddPump(u"1", u"North");
    App_PumpsSetup setup;
    const bool open = RunDialog(setup, [&] {
        // The added pump and the edited one below give the failing save both a new row and a
        // changed row to keep.
        AddThroughEditor(setup, {u"2", u"South"});
        DoubleClickRow(setup, 0);
        P().Then([&] { AnswerEditor({u"1", u"Kiosk"}); });
        // Queued as a step so that it takes effect just before OK. Set directly, it would already
        // be on while the script is still being queued.
        P().Then([&] { Counting().failUpdates = true; });
        ClickCaption(setup, u"OK");
        P().Then([&] {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].title, juxString(u"Error saving the changes"));
            EXPECT_EQ(setup.IsEnded(), 0) << "the setup stays open";
            EXPECT_EQ(setup.IsAccepted(), 0);
            // Neither change reached the table, while the grid below still holds both, ready for
            // the next OK.
            EXPECT_EQ(StoredPumps(), std::vector<std::string>{"1|North"});
            EXPECT_EQ(Column(setup.GetGrid(), u"pumplocation"), (std::vector<std::string>{"Kiosk", "South"}))
                << "the rows are still pending";
            // Lets the second OK through. That click must write the pending rows without anything
            // being typed again.
            Counting().failUpdates = false;
        });
        ClickCaption(setup, u"OK");
    });
    EXPECT_FALSE(open);
    // Still the one box from the failed save: the second OK shows none.
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(setup.IsAccepted(), 1);
    EXPECT_EQ(StoredPumps(), (std::vector<std::string>{"1|Kiosk", "2|South"}));
}

TEST_P(PumpsSetupTest, TheSetupOpensByItsRegisteredName) {
    // Clears entries registered earlier, so the name is found because of the call below and not
    // because of another test.
    juxClearRegisteredEntries();
    juxRegisterStationEntries();
    EXPECT_TRUE(juxIsScreenRegistered(u"App_PumpsSetup"));
    AddPump(u"8", u"Lane");
    TestFrame frame;
    bool found = false;
    juxScreenAnswer answer;
    // The call comes back only after the screen has closed, so answer and found are checked after
    // the frame has run. The steps queued next work while the screen is open.
    P().Then([&] { answer = juxOpenScreen(u"App_PumpsSetup", &frame, {}, &found); });
    P().Then([&] {
        // The test did not create this dialog, so it has to be looked up by its type among the
        // open ones.
        App_PumpsSetup* setup = FindOpenDialog<App_PumpsSetup>(P());
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(Column(setup->GetGrid(), u"pumpnumber"), std::vector<std::string>{"8"});
        ClickNow(*setup, *FindByCaption(*setup, u"Cancel"));
    });
    // Closes the frame once the screen is gone; without it Run would not return.
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    // Done before the remaining checks, so the shared entries are cleared whatever those checks
    // find.
    juxClearRegisteredEntries();
    EXPECT_TRUE(found);
    EXPECT_EQ(answer.result, 1) << "shown and closed";
    EXPECT_TRUE(BoxLines().empty());
}

// Runs each test above once per back-end. StoredExactly is the helper here that has to tell them
// apart, through IsSql.
INSTANTIATE_TEST_SUITE_P(Backends, PumpsSetupTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
