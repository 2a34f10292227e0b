// The departments: the three readers and writers other screens call, on the record-file database, an
// SQLite file and the MariaDB test server, and the department setup driven as a user would: new, edit,
// delete, the refusals, the "Report Separately" box of a new department, select mode, the dialog opened
// by name and its layout.
#include "inventory/setup/DepartmentRecords.h"
#include "inventory/setup/Shared_DepartmentSetup.h"

#include "InventorySetupFixture.h"
#include "core/juxRegisteredServices.h"
#include "inventory/juxInventoryRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks departments in two ways: by calling the functions that read and insert them, and by
// driving the setup window, where a list and a form take turns. The seed is an active row with its
// columns filled, an active one whose name holds a quote and a backslash, and an inactive one.
// Departments() renders the table itself and View() a loaded record, in the same field order. With
// the counter at 10, the first department stored becomes 11.
class DepartmentsTest : public InventorySetupTest {
  protected:
    void SetUp() override {
        InventorySetupTest::SetUp();
        // A fatal failure or a skip in the base set-up ends only that function, so it has to be
        // asked for here; otherwise the rows below would be added without a prepared database.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddDepartment(u"1", u"Grocery", u"Y",
                      {{u"reportedseparately", u"y"}, {u"manager", u"Ann"}, {u"location", u"Aisle 1"},
                       {u"description", u"Dry goods"}});
        // The quote and the backslash test how names reach the database: a quote ends an SQL
        // string, and MariaDB by default treats a backslash as an escape where SQLite does not.
        AddDepartment(u"2", u"Men's \\ Wear", u"Y", {{u"manager", u"Bob"}, {u"location", u"Back"}});
        AddDepartment(u"3", u"Tobacco", u"N");
    }
    // number|name|manager|location|note|flag of every stored row.
    std::vector<std::string> Departments() {
        // Inactive rows are included, so Tobacco appears as "3|Tobacco||||". The flag is the
        // stored text, such as y, Y, N or nothing, where View() gives 1 or 0.
        return Rows(u"department", {u"identitydeptno", u"deptdescription", u"manager", u"location",
                                    u"description", u"reportedseparately"});
    }
    static std::string View(const DEPARTMENTINFO& d) {
        return d.identitydeptno.ToUtf8() + "|" + d.deptdescription.ToUtf8() + "|" + d.manager.ToUtf8() + "|" +
               d.location.ToUtf8() + "|" + d.description.ToUtf8() + "|" + std::to_string(d.reportedseparately);
    }
    // A record with recognisable texts in it. A reader that finds nothing must hand it back
    // unchanged, which View() shows as "before|typed|m|||0".
    static DEPARTMENTINFO Before() {
        DEPARTMENTINFO record;
        record.identitydeptno = u"before";
        record.deptdescription = u"typed";
        record.manager = u"m";
        return record;
    }
    void TypeDepartment(Shared_DepartmentSetup& setup, const std::u16string& name, const std::u16string& location,
                        const std::u16string& note) {
        // The fields are typed over one after the other. An empty text still clears its field, so
        // nothing from an earlier entry is left in it.
        TypeInto(setup, setup.GetForm().GetNameField(), name);
        TypeInto(setup, setup.GetForm().GetLocationField(), location);
        TypeInto(setup, setup.GetForm().GetNoteField(), note);
    }
    void Click(Shared_DepartmentSetup& setup, const juxString& caption) {
        ClickIn<Shared_DepartmentSetup>(caption);
        (void)setup;
    }
};

TEST_P(DepartmentsTest, TheReadersAnswerOnlyForActiveDepartments) {
    const struct {
        const char16_t* number;
        bool found;
        std::string record;
    } byNumber[] = {
        {u"1", true, "1|Grocery|Ann|Aisle 1|Dry goods|1"},
        {u"0", false, "before|typed|m|||0"},
        {u"99", false, "before|typed|m|||0"},
        {u"3", false, "before|typed|m|||0"},
    };
    for (const auto& c : byNumber) {
        SCOPED_TRACE(juxString(c.number).ToUtf8());
        DEPARTMENTINFO record = Before();
        EXPECT_EQ(LoadDepartmentInfo(c.number, record), c.found);
        EXPECT_EQ(View(record), c.record);
        DEPARTMENTINFO slotRecord = Before();
        // Unlike the category name's slot, this one passes on whether the department was found.
        EXPECT_EQ(juxLoadDepartmentInfo(c.number, slotRecord), c.found) << "through the slot";
        EXPECT_EQ(View(slotRecord), c.record);
    }
    const struct {
        const char16_t* name;
        bool found;
        std::string record;
    } byName[] = {
        {u"Men's \\ Wear", true, "2|typed|Bob|Back||0"},
        {u"Grocery", true, "1|typed|Ann|Aisle 1|Dry goods|1"},
        {u"Tobacco", false, "before|typed|m|||0"},
        {u"Men's", false, "before|typed|m|||0"},
    };
    for (const auto& c : byName) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        DEPARTMENTINFO record = Before();
        // A hit fills the number and the other columns but not deptdescription, so the name still
        // reads "typed", as in "2|typed|Bob|Back||0".
        EXPECT_EQ(FindDepartmentInfoByName(c.name, record), c.found);
        EXPECT_EQ(View(record), c.record) << "the name stays as it was";
    }
}

// Tobacco can be added because the department that has this name is inactive; a second row of the
// name is then stored. An empty name is refused without a box, so the caller gets only the false
// result. Each refusal leaves the number at "kept".
TEST_P(DepartmentsTest, InsertDepartmentRefusesTheNameOfAnActiveDepartmentOnly) {
    const struct {
        const char16_t* name;
        bool added;
        std::vector<std::string> boxes;
        std::string number;
    } cases[] = {
        {u"Grocery", false, {"Duplicate department name: Department name already exists"}, "kept"},
        {u"Men's \\ Wear", false, {"Duplicate department name: Department name already exists"}, "kept"},
        {u"", false, {}, "kept"},
        {u"Tobacco", true, {}, "11"},
        {u"Car Wash", true, {}, "12"},
    };
    // The table is not reset between the cases: the refusals draw no number, so Tobacco gets 11
    // and Car Wash 12, and the order of the cases matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        m_scope->boxes.clear();
        juxString number = u"kept";
        EXPECT_EQ(InsertDepartment(nullptr, c.name, number), c.added);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(number.ToUtf8(), c.number);
    }
    const std::vector<std::string> rows = Departments();
    // Three seeded rows and two added ones. The test stops here on another count, because the next
    // lines index rows 3 and 4.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3], "11|Tobacco||||") << "only the name and the number are written";
    EXPECT_EQ(rows[4], "12|Car Wash||||");
    DEPARTMENTINFO record;
    // The reader answers only for active departments, so finding 11 shows that the insert made the
    // row active, which the columns of Departments() do not tell.
    ASSERT_TRUE(LoadDepartmentInfo(u"11", record));
    EXPECT_EQ(View(record), "11|Tobacco||||0");
    EXPECT_EQ(Counter(u"IDENTITYDEPTNO"), "12");
}

// With the counter row gone no number can be drawn. The insert then reports the error in a box,
// returns false, keeps the caller's number and leaves the three seeded rows alone.
TEST_P(DepartmentsTest, InsertDepartmentReportsAFailedWrite) {
    ClearTable(u"identitykeys");
    juxString number = u"kept";
    EXPECT_FALSE(InsertDepartment(nullptr, u"Car Wash", number));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database Error: Error adding the new department"});
    EXPECT_EQ(number, u"kept");
    EXPECT_EQ(Departments().size(), 3u);
}

TEST_P(DepartmentsTest, TheSetupAddsEditsAndDeletesDepartments) {
    Shared_DepartmentSetup setup(0);
    std::vector<std::string> listed;
    std::vector<int> boxOnNew;
    const bool open = Run(setup, [&] {
        Step([&] {
            ExpectWindow(setup, u"Department Setup", 700, 400);
            EXPECT_EQ(setup.GetList().GetSelectButton().IsShowing(), 0);
            // Read before any change; the inactive Tobacco is not listed.
            listed = GridRows(setup.GetList().GetGrid(), {u"deptdescription"});
        });
        // Grocery is reported separately; the form of a new department starts with the box clear.
        ClickRow(setup, setup.GetList().GetGrid(), 0);
        // Opening Grocery first puts a check in the box, so the later look at a new department
        // proves that the form is reset and not merely still blank. Cancel leaves the row as it
        // was, with its lower-case y.
        Click(setup, u"Edit");
        Step([&] { boxOnNew.push_back(setup.GetForm().GetReportSeparatelyBox().IsChecked()); });
        Click(setup, u"Cancel");
        Click(setup, u"New");
        Step([&] { boxOnNew.push_back(setup.GetForm().GetReportSeparatelyBox().IsChecked()); });
        // An empty name is refused by the form; two departments of one name are both stored.
        Click(setup, u"Save");
        // No second New is needed: after the refusal the form is still open, and the typing goes
        // on in it.
        TypeDepartment(setup, u"Grocery", u"Front", u"Second grocery");
        Click(setup, u"Report Separately");
        Click(setup, u"Save");
        Click(setup, u"New");
        TypeDepartment(setup, u"Grocery", u"", u"");
        Click(setup, u"Save");
        // An edit keeps the number and the manager, which the form does not show.
        ClickRow(setup, setup.GetList().GetGrid(), 1, true);
        TypeInto(setup, setup.GetForm().GetLocationField(), u"Aisle 9");
        Click(setup, u"Save");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(listed, (std::vector<std::string>{"Grocery", "Men's \\ Wear"}));
    EXPECT_EQ(boxOnNew, (std::vector<int>{1, 0}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Please enter a department name"});
    // The setup stores Grocery twice, which InsertDepartment would refuse. Saving writes the flag
    // as Y or N, so row 2 goes from an empty flag to N, while row 1, opened but cancelled, keeps
    // its y.
    EXPECT_EQ(Departments(), (std::vector<std::string>{
                                 "1|Grocery|Ann|Aisle 1|Dry goods|y", "2|Men's \\ Wear|Bob|Aisle 9||N",
                                 "3|Tobacco||||", "11|Grocery||Front|Second grocery|Y", "12|Grocery||||N"}));
    // The two adds took 11 and 12; the refused save and the edit drew nothing.
    EXPECT_EQ(Counter(u"IDENTITYDEPTNO"), "12");
}

TEST_P(DepartmentsTest, TheListRefusesAnEmptyNameAndDeleteRemovesTheRow) {
    Shared_DepartmentSetup setup(0);
    Run(setup, [&] {
        Step([&] {
            DEPARTMENTINFO unnamed;
            // Called on the list directly, past the form's own check. The unnamed record is
            // refused with a box and a null record without one, which is why a single error line
            // is expected.
            EXPECT_EQ(setup.GetList().SaveRecord(&unnamed), 0);
            EXPECT_EQ(setup.GetList().SaveRecord(nullptr), 0);
        });
        // The one click serves both deletes: No keeps the row and its selection. After Yes the row
        // is gone from the table itself, whereas a deleted category stays with isActive at N.
        ClickRow(setup, setup.GetList().GetGrid(), 1);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        Click(setup, u"Delete");
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        Click(setup, u"Delete");
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Error: Please enter a department name",
                              "Confirm Deletion: Are you sure you want to delete the selected record?",
                              "Confirm Deletion: Are you sure you want to delete the selected record?"}));
    EXPECT_EQ(Departments(), (std::vector<std::string>{"1|Grocery|Ann|Aisle 1|Dry goods|y", "3|Tobacco||||"}));
}

// In select mode a double click or Select hands back the number of the second row, "2", and closes
// the window. Otherwise Select is hidden and a double click opens the form. The case with the
// empty list comes last because it clears the table, which would leave nothing to pick for any
// case after it.
TEST_P(DepartmentsTest, SelectModePicksByDoubleClickOrSelectAndOtherwiseEdits) {
    juxRegisterInventoryEntries();
    const struct {
        const char* name;
        int selectMode;
        bool emptyList;
        bool useSelectButton;
        int selectShowing;
        std::string picked;
        std::vector<std::string> boxes;
        int formShowing;
    } cases[] = {
        {"select mode, double click", 1, false, false, 1, "2", {}, 0},
        {"select mode, Select", 1, false, true, 1, "2", {}, 0},
        {"not select mode, double click edits", 0, false, false, 0, "", {}, 1},
        {"select mode, empty list",
         1,
         true,
         true,
         1,
         "",
         {"No records found: There are no existing departments to select; please click on the <New> button to "
          "add a department first."},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        if (c.emptyList) {
            ClearTable(u"department");
        }
        TestFrame frame;
        // Starts as "unset", so an empty result has to come from the call itself and not from a
        // value nobody wrote.
        juxScreenAnswer answer{-1, u"unset"};
        int selectShowing = -1;
        int formShowing = -1;
        Step([&] {
            juxScreenArguments arguments;
            arguments.selectMode = c.selectMode;
            answer = juxOpenScreen(u"Shared_DepartmentSetup", &frame, arguments);
        });
        Step([&] {
            auto* setup = FindOpenDialog<Shared_DepartmentSetup>(P());
            ASSERT_NE(setup, nullptr);
            selectShowing = setup->GetList().GetSelectButton().IsShowing();
            const std::vector<juxRect>& lines = setup->GetList().GetGrid().GetRowRects();
            if (c.useSelectButton) {
                // With an empty list there is no line to click, so Select is pressed with nothing
                // chosen and brings up the box.
                if (lines.size() > 1) {
                    P().Click(setup->GetHandle(), lines[1].x + lines[1].width / 2, lines[1].y + lines[1].height / 2);
                }
                // Select is pressed in a further step, so that the click on the row has taken
                // effect before it.
                P().Then([this, setup] {
                    P().Advance(600);
                    ClickControl(P(), *setup, setup->GetList().GetSelectButton());
                });
            } else {
                ASSERT_GT(lines.size(), 1u);
                P().Advance(600);
                P().DoubleClick(setup->GetHandle(), lines[1].x + lines[1].width / 2, lines[1].y + lines[1].height / 2);
            }
        });
        Step([&] {
            // After a pick the window has already closed and is not found, so formShowing keeps
            // -1, which the last check counts as 0. In the other cases the window is still open
            // and has to be closed here, or the frame could not end.
            if (auto* setup = FindOpenDialog<Shared_DepartmentSetup>(P())) {
                formShowing = setup->GetForm().IsShowing();
                P().RequestClose(setup->GetHandle());
            }
        });
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(selectShowing, c.selectShowing);
        EXPECT_EQ(answer.picked.ToUtf8(), c.picked);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(formShowing == 1 ? 1 : 0, c.formShowing);
    }
}

TEST_P(DepartmentsTest, TheListAndFormLayouts) {
    // Opened in select mode, as Select is hidden otherwise and would be absent from the captions.
    Shared_DepartmentSetup setup(1);
    Run(setup, [&] {
        Step([&] {
            Shared_DepartmentSetupList& list = setup.GetList();
            const juxRect grid = list.GetGrid().GetBounds();
            const juxRect panel = list.GetBounds();
            EXPECT_NEAR(grid.width, panel.width, 4);
            EXPECT_NEAR(grid.height, panel.height - 40, 6) << "rows fill, 10, 30";
            std::vector<std::string> captions;
            // Save and Cancel belong to the form and are not among the captions, so the search
            // through the whole window sees just the panel now showing.
            for (juxButton* button : ControlsOf<juxButton>(setup)) {
                captions.push_back(button->GetText().ToUtf8());
                EXPECT_NEAR(button->GetBounds().height, 30, 1);
                EXPECT_NEAR(button->GetBounds().y, panel.y + panel.height - 30, 1);
            }
            EXPECT_EQ(captions, (std::vector<std::string>{"New", "Edit", "Delete", "Select", "Close"}));
            // Select starts 200 before the panel's right edge, which leaves room for Close after
            // it.
            EXPECT_NEAR(list.GetSelectButton().GetBounds().x + 200, panel.x + panel.width, 3);
        });
        Click(setup, u"New");
        Step([&] {
            Shared_DepartmentSetupForm& form = setup.GetForm();
            EXPECT_NEAR(form.GetNameField().GetBounds().width, 240, 3);
            EXPECT_NEAR(form.GetNoteField().GetBounds().width, 360, 4);
            EXPECT_EQ(form.GetLocationField().GetBounds().x, form.GetNameField().GetBounds().x);
            const std::vector<juxTextField*> fields = ControlsOf<juxTextField>(setup);
            EXPECT_EQ(fields.size(), 3u);
            // The manager's field exists but is not one of the three in the window, so an edit can
            // only carry the manager along, not change it.
            EXPECT_EQ(std::count(fields.begin(), fields.end(), &form.GetManagerField()), 0) << "built, not placed";
            EXPECT_NE(FindByCaption(setup, u"Report Separately"), nullptr);
            EXPECT_NE(FindByCaption(setup, u"Department"), nullptr);
        });
    });
}

// The names with a quote and a backslash make the run over each back-end count, since their rules
// for such characters differ.
INSTANTIATE_TEST_SUITE_P(Backends, DepartmentsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
