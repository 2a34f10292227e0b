// The tanks setup driven as a user would over the record-file database and an SQLite file: the list of
// every tank, Add with its number drawn from the counter (also when the list is then cancelled, never
// when the editor is), the editor's texts stored as typed, Modify of a row by button and by double
// click, the grade list, a counter that cannot be read, a refused save, and the program opening the
// setup lists by name.
#include "station/setup/App_TanksSetup.h"

#include "SetupListFixture.h"
#include "db/sql/juxDbSQL.h"
#include "station/juxStationRegistration.h"
#include "station/setup/App_FuelTaxes.h"
#include "station/setup/App_Tank.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every column the tanks setup writes, identitytankno first, then salesadjustments, which it must not
// touch.
const std::vector<juxString> kStoredColumns = {u"identitytankno",
                                               u"tanknumber",
                                               u"tankvolume",
                                               u"tankdepth",
                                               u"fueltype",
                                               u"dealerdailyvolume",
                                               u"dealerdailypercentage",
                                               u"federalvolume",
                                               u"federalpercentage",
                                               u"oilvolume",
                                               u"oilpercentage",
                                               u"localvolume",
                                               u"localpercentage",
                                               u"maxwater",
                                               u"tanklocation",
                                               u"salesadjustments"};

using EditorTexts = std::vector<std::pair<const char16_t*, std::u16string>>;

// The helpers that touch the editor queue a step and return, so the editor is looked up when the
// script reaches that step. StoredTanks and AddTank act on the database at once, so they belong
// before or after RunList, or inside a step.
class TanksSetupTest : public SetupListTest {
  protected:
    // Types each text into its column's field of the open editor.
    void FillEditor(const EditorTexts& texts) {
        // The queued step runs after this loop has ended, so it holds its own copy of the column
        // name. The copy is also needed because a structured binding cannot be captured by a
        // lambda before C++20.
        for (const auto& [column, text] : texts) {
            const juxString key = column;
            TypeInto<App_Tank>([key](App_Tank& editor) -> juxComponent& { return *editor.FieldOf(key); },
                               text);
        }
    }
    void SelectGrade(const juxString& grade) {
        // A failed ASSERT_NE returns from this lambda alone and does not cancel the steps queued
        // after it, so one missing editor can be followed by further failures.
        Step([this, grade] {
            App_Tank* editor = FindOpenDialog<App_Tank>(P());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->GetGradeList().SelectByText(grade), 1);
        });
    }
    // Whether an editor is open at this point of the script.
    void ExpectEditorOpen(bool open) {
        Step([this, open] { EXPECT_EQ(FindOpenDialog<App_Tank>(P()) != nullptr, open); });
    }
    // Sixteen columns give fifteen bars, and an empty column leaves nothing between its bars. The
    // last bar is followed by salesadjustments, so a row ending in "|" has none stored.
    std::vector<std::string> StoredTanks() { return Rows(App_TanksSetup::kTable, kStoredColumns); }
    void AddTank(const juxString& number, const juxString& grade, const juxString& active,
                 const juxString& volume = u"8000") {
        // The number 7 and the adjustment 12 are fixed and the counter is left where it was. A
        // save that drew a new number or wrote salesadjustments would therefore show as a changed
        // 7, 12 or counter.
        AddRow(App_TanksSetup::kTable, {{u"identitytankno", u"7"},
                                        {u"tanknumber", number},
                                        {u"tankvolume", volume},
                                        {u"fueltype", grade},
                                        {u"salesadjustments", u"12"},
                                        {u"isactive", active}});
    }
};

TEST_P(TanksSetupTest, AnEmptyTableShowsAnEmptyGridAndModifyDoesNothing) {
    App_TanksSetup list;
    const bool open = RunList(list, [&] {
        Step([&] {
            ExpectWindow(list, u"Fuel Tanks Setup", 800, 600);
            EXPECT_EQ(list.GetGrid().IsBound(), 1);
            EXPECT_EQ(list.GetGrid().GetRowCount(), 0);
        });
        // With no row to work on, neither this click nor the double click below may open the
        // editor. ClickCaption looks in the newest open dialog, so an editor opened here would
        // also take the later click on OK.
        ClickCaption(u"Modify");
        ExpectEditorOpen(false);
        Step([&] {
            const juxRect body = list.GetGrid().GetBodyRect();
            // Moving the clock on keeps this double click apart from the click on Modify before
            // it. The body rectangle is read inside the step because the grid has its layout once
            // the list is showing.
            P().Advance(600);
            P().DoubleClick(list.GetHandle(), body.x + body.width / 2, body.y + body.height / 2);
        });
        ExpectEditorOpen(false);
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_TRUE(StoredTanks().empty());
    EXPECT_EQ(TankCounter(), "0");
}

// One Add, from the editor's exit to the list's exit, with the counter there or gone.
TEST_P(TanksSetupTest, AddDrawsTheNumberOnceTheEditorIsAcceptedAndOkStoresTheRow) {
    // gridRows is what the grid shows after the editor has closed and before the list's button is
    // clicked. The stored rows, counter and boxes are compared after the list has ended.
    struct Case {
        const char* name;
        bool counterRow;
        const char16_t* editorButton;
        const char16_t* listButton;
        int64_t gridRows;
        std::vector<std::string> stored;
        std::string counter;
        std::vector<std::string> boxes;
    };
    // The second case separates the two moments of an Add: the editor's OK puts a row in the grid
    // and moves the counter from 0 to 1, and the list's Cancel then drops the row but leaves the
    // counter at 1. In the last case the number cannot be drawn, so no row reaches the grid;
    // TankCounter answers "" because the counter row is missing.
    const Case cases[] = {
        {"accepted, then OK", true, u"OK", u"OK", 1, {"1|T1||||||||||||||"}, "1", {}},
        {"accepted, then the list cancelled", true, u"OK", u"Cancel", 1, {}, "1", {}},
        {"the editor cancelled", true, u"Cancel", u"OK", 0, {}, "0", {}},
        {"no counter row",
         false,
         u"OK",
         u"OK",
         0,
         {},
         "",
         {"Error: Error adding a new record to the database"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the one database and box recorder of this test, so both are cleared
        // before each case. Otherwise the rows and boxes of one case would be counted in the next.
        ResetTanks(c.counterRow);
        Recorder().boxes.clear();
        App_TanksSetup list;
        const bool open = RunList(list, [&] {
            ClickCaption(u"Add");
            ExpectEditorOpen(true);
            FillEditor({{u"tanknumber", u"T1"}});
            ClickCaption(c.editorButton);
            ExpectEditorOpen(false);
            Step([&] { EXPECT_EQ(list.GetGrid().GetRowCount(), c.gridRows); });
            ClickCaption(c.listButton);
        });
        // RunList answers true when it had to end the list through the close box, so false shows
        // that the list's own button closed it.
        EXPECT_FALSE(open);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(StoredTanks(), c.stored);
        EXPECT_EQ(TankCounter(), c.counter);
    }
}

TEST_P(TanksSetupTest, TwoAddsStoreConsecutiveNumbersAndEveryTextAsTyped) {
    App_TanksSetup list;
    const bool open = RunList(list, [&] {
        ClickCaption(u"Add");
        // From dealerdailyvolume to localpercentage the texts run 1, 2.5, 3 up to 8 in column
        // order, so a text stored under a neighbouring column would show in the row. "-5" and ".9"
        // would show any rewriting of a number, such as ".9" becoming "0.9".
        FillEditor({{u"tanknumber", u"1"},
                    {u"tankvolume", u"-5"},
                    {u"tankdepth", u"96"},
                    {u"dealerdailyvolume", u"1"},
                    {u"dealerdailypercentage", u"2.5"},
                    {u"federalvolume", u"3"},
                    {u"federalpercentage", u"4"},
                    {u"oilvolume", u"5"},
                    {u"oilpercentage", u"6"},
                    {u"localvolume", u"7"},
                    {u"localpercentage", u"8"},
                    {u"maxwater", u".9"},
                    {u"tanklocation", u"North"}});
        SelectGrade(u"PLUS");
        ClickCaption(u"OK");
        ClickCaption(u"Add");
        FillEditor({{u"tanknumber", u"2"}, {u"tankvolume", u"12000"}});
        // The same caption reaches two dialogs in turn: this click finds the editor, as the newest
        // open dialog, and the next one finds the list once the editor has closed.
        ClickCaption(u"OK");
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(StoredTanks(), (std::vector<std::string>{"1|1|-5|96|PLUS|1|2.5|3|4|5|6|7|8|.9|North|",
                                                       "2|2|12000|||||||||||||"}));
    EXPECT_EQ(TankCounter(), "2");
    // The stored row cannot tell a salesadjustments left alone from one written as empty, since
    // both read back as nothing. This checks that the column is not among the values written.
    EXPECT_FALSE(Counting().lastValues.Contains(u"salesadjustments"));
}

// The editor keeps what it cannot store: a number field of letters (every reader would take it as 0)
// and a tank of nothing at all are refused with a box, and the editor stays open.
TEST_P(TanksSetupTest, TheEditorRefusesLettersInANumberFieldAndAnEmptyTank) {
    struct Case {
        const char* name;
        EditorTexts typed;
        std::string box;
    };
    // "1.2.3" holds nothing but digits and points, so looking for letters alone would not refuse
    // it. Two blanks as the tank number count as nothing typed and give the same box as an
    // untouched editor.
    const Case cases[] = {
        {"letters in the depth", {{u"tanknumber", u"T1"}, {u"tankdepth", u"abc"}},
         "Invalid entry: Tank Depth must be a number."},
        {"a volume of two points", {{u"tanknumber", u"T1"}, {u"tankvolume", u"1.2.3"}},
         "Invalid entry: Tank Volume must be a number."},
        {"nothing typed", {}, "Tank Information: Please enter the tank's information."},
        {"blanks only", {{u"tanknumber", u"  "}}, "Tank Information: Please enter the tank's information."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTanks(true);
        Recorder().boxes.clear();
        App_TanksSetup list;
        RunList(list, [&] {
            ClickCaption(u"Add");
            FillEditor(c.typed);
            ClickCaption(u"OK");
            // The Cancel that follows is meant for the editor. Had OK closed it, that click would
            // reach the list and end it instead.
            ExpectEditorOpen(true);
            ClickCaption(u"Cancel");
            ExpectEditorOpen(false);
            ClickCaption(u"OK");
        });
        // Exactly one box also means that leaving the editor with Cancel after typing shows no
        // further box.
        EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
        EXPECT_TRUE(StoredTanks().empty());
    }
}

// Modify of a stored row: what the editor shows, and what OK writes back (the number, salesadjustments
// and isactive untouched).
TEST_P(TanksSetupTest, ModifyShowsTheRowAndWritesItBack) {
    struct Case {
        const char* name;
        const char16_t* grade;
        const char16_t* active;
        std::string shownGrade;
        std::string stored;
    };
    // UNLEADED is not in the grade list, so the editor shows no choice and OK writes that empty
    // choice back: the row becomes "7|T9|8000||12|Y". The inactive tank is listed and edited like
    // the others and keeps its N.
    const Case cases[] = {
        {"a SUPER tank", u"SUPER", u"Y", "SUPER", "7|T9|8000|SUPER|12|Y"},
        {"a grade of none of the five", u"UNLEADED", u"Y", "", "7|T9|8000||12|Y"},
        {"an inactive tank", u"DIESEL", u"N", "DIESEL", "7|T9|8000|DIESEL|12|N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTanks(true);
        AddTank(u"T1", c.grade, c.active);
        App_TanksSetup list;
        const bool open = RunList(list, [&] {
            Step([&] { EXPECT_EQ(list.GetGrid().GetRowCount(), 1); });
            // No row is clicked first, so the list must open with its single row as the one Modify
            // takes.
            ClickCaption(u"Modify");
            Step([&] {
                App_Tank* editor = FindOpenDialog<App_Tank>(P());
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->FieldOf(u"tanknumber")->GetText(), u"T1");
                EXPECT_EQ(editor->FieldOf(u"tankvolume")->GetText(), u"8000");
                EXPECT_EQ(editor->GetGradeList().GetSelectedText().ToUtf8(), c.shownGrade);
                // Emptied here so that T9, typed in the next step, is the field's whole text,
                // wherever the click puts the caret.
                editor->FieldOf(u"tanknumber")->SetText(juxString());
            });
            FillEditor({{u"tanknumber", u"T9"}});
            ClickCaption(u"OK");
            ClickCaption(u"OK");
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(Rows(App_TanksSetup::kTable, {u"identitytankno", u"tanknumber", u"tankvolume", u"fueltype",
                                                u"salesadjustments", u"isactive"}),
                  std::vector<std::string>{c.stored});
        EXPECT_EQ(TankCounter(), "0");
    }
}

TEST_P(TanksSetupTest, TheLayoutTheGradeListAndADoubleClickOnARow) {
    // AddTank gives both rows the number 7, so the checks tell them apart by tanknumber. The edit
    // below must change T2 and leave T1 as it was.
    AddTank(u"T1", u"REGULAR", u"Y", u"1000");
    AddTank(u"T2", u"PROPANE", u"Y", u"2000");
    App_TanksSetup list;
    const bool open = RunList(list, [&] {
        Step([&] {
            std::vector<std::string> captions;
            std::vector<int> widths;
            for (const juxTable::ListBaseColumn& column : list.GetGrid().GetColumns()) {
                captions.push_back(column.caption.ToUtf8());
                widths.push_back(column.width);
            }
            EXPECT_EQ(captions,
                      (std::vector<std::string>{"Tank#", "Volume", "Depth", "Fuel\nGrade", "Location"}));
            const int fifth = list.GetGrid().GetHeaderRect().width / 5;
            // Guards the comparison below: in a grid not yet laid out, a header width of 0 would
            // match five columns of width 0.
            EXPECT_GT(fifth, 100);
            EXPECT_EQ(widths, std::vector<int>(5, fifth));
            EXPECT_EQ(list.GetGrid().GetTitle(), u"Tanks Setup");
            EXPECT_EQ(ButtonLines(list), (std::vector<std::string>{"Add 3 /station/images/add.gif",
                                                                   "Modify 4 /station/images/edit.gif",
                                                                   "OK 1 /station/images/ok.gif",
                                                                   "Cancel 2 /station/images/cancel.gif"}));
        });
        // Rows count from 0, so this is the second line, T2. The grid is fetched inside the step,
        // because the row rectangles come from the last painting.
        DoubleClickRow([&]() -> juxTable& { return list.GetGrid(); }, 1);
        Step([&] {
            App_Tank* editor = FindOpenDialog<App_Tank>(P());
            ASSERT_NE(editor, nullptr);
            ExpectWindow(*editor, u"Tank Information", 550, 360);
            EXPECT_EQ(editor->FieldOf(u"tanknumber")->GetText(), u"T2");
            EXPECT_EQ(editor->GetGradeList().GetSelectedText(), u"PROPANE");
            std::vector<std::string> grades;
            for (int i = 0; i < editor->GetGradeList().GetItemCount(); ++i) {
                juxString text;
                juxString value;
                editor->GetGradeList().GetItem(i, text, value);
                EXPECT_EQ(text, value);
                grades.push_back(text.ToUtf8());
            }
            EXPECT_EQ(grades, (std::vector<std::string>{"DIESEL", "PLUS", "PROPANE", "REGULAR", "SUPER"}));
            EXPECT_EQ(ControlsOf<juxLabel>(*editor).size(), 12u);
            // These match the thirteen columns filled in the test of two Adds; the grade has its
            // list instead of a text field.
            EXPECT_EQ(ControlsOf<juxTextField>(*editor).size(), 13u);
            // Loading the row into the fields must not count as a change by the user.
            EXPECT_EQ(editor->IsChanged(), 0);
        });
        // Lower case still selects the entry, and the list's own text is what gets stored: "super"
        // ends up as SUPER.
        SelectGrade(u"super");
        ClickCaption(u"OK");
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Rows(App_TanksSetup::kTable, {u"tanknumber", u"tankvolume", u"fueltype"}),
              (std::vector<std::string>{"T1|1000|REGULAR", "T2|2000|SUPER"}));
}

TEST_P(TanksSetupTest, TheProgramOpensBothSetupListsByName) {
    // The registered entries outlive a single test, so they are cleared first, to prove that the
    // call below registers both names, and again at the end, to leave none behind.
    juxClearRegisteredEntries();
    juxRegisterStationEntries();
    EXPECT_TRUE(juxIsScreenRegistered(u"App_TanksSetup"));
    EXPECT_TRUE(juxIsScreenRegistered(u"App_FuelTaxes"));
    struct Case {
        const char16_t* name;
        const char16_t* title;
    };
    for (const Case& c :
         {Case{u"App_TanksSetup", u"Fuel Tanks Setup"}, Case{u"App_FuelTaxes", u"Fuel Tax Setup"}}) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        bool found = false;
        juxScreenAnswer answer;
        // This call runs the whole script and fills found and answer, so it must come before the
        // two checks on them.
        EXPECT_EQ(OpenByNameAndCancel(c.name, found, answer), c.title);
        EXPECT_TRUE(found);
        EXPECT_EQ(answer.result, 1);
    }
    juxClearRegisteredEntries();
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, TanksSetupTest, JUX_SETUP_BACKENDS, SetupBackendName);

// Only an SQL trigger refuses a write.
class TanksSetupRefusedSaveTest : public TanksSetupTest {};

TEST_P(TanksSetupRefusedSaveTest, ARefusedSaveShowsTheGridsErrorAndTheListClosesAnyway) {
    // The trigger blocks inserts into fueltanks alone, so the list still loads and the counter can
    // still be raised. It must exist before the list saves, hence the ASSERT.
    ASSERT_EQ(
        m_env.Sql().ExecuteSQL(u"CREATE TRIGGER fueltanks_locked BEFORE INSERT ON fueltanks BEGIN SELECT "
                               u"RAISE(ABORT, 'the tanks are locked'); END",
                               0),
        1);
    App_TanksSetup list;
    const bool open = RunList(list, [&] {
        ClickCaption(u"Add");
        FillEditor({{u"tanknumber", u"T1"}});
        ClickCaption(u"OK");
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    // An ASSERT, because the lines below index the first box.
    ASSERT_EQ(Recorder().boxes.size(), 1u);
    EXPECT_EQ(Recorder().boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(Recorder().boxes[0].title, u"Error saving the changes");
    EXPECT_TRUE(Recorder().boxes[0].text.Contains(u"the tanks are locked", 0)) << BoxLines()[0];
    EXPECT_TRUE(StoredTanks().empty());
    // The number was drawn when the editor was accepted, before the save, so the refused insert
    // leaves it used.
    EXPECT_EQ(TankCounter(), "1");
}

// Parameters belong to a suite, so the derived class lets this test run on SQLite alone. The tests
// of TanksSetupTest are not repeated under it.
INSTANTIATE_TEST_SUITE_P(Sqlite, TanksSetupRefusedSaveTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SetupBackendName);

} // namespace
