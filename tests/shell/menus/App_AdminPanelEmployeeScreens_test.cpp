// The panel's ways to the employee module's schedule screens with the module's entries registered, as
// the program registers them: the tile "Job Titles" and the Employees popup's "Setup" and "Schedule"
// open the real dialogs over the panel, and nothing else is reached.
#include "employees/juxEmployeeRegistration.h"
#include "employees/records/Shared_EmployeeSetup.h"
#include "employees/schedule/Shared_EmployeeSchedule.h"
#include "employees/schedule/Shared_JobTitles.h"
#include "employees/timeclock/Shared_PunchCardRecordsDialog.h"
#include "tests/shell/menus/AdminPanelFixture.h"

namespace {

// Each row gets its own Press, and so its own frame. The check runs as a step while the dialog is
// still open, and the results are judged once Press has returned.
TEST_F(AdminPanelTest, TheJobTitlesTileAndTheSchedulePopupEntryOpenTheEmployeeScreens) {
    // Must come before the first Press: with the real entries registered a tile opens its dialog,
    // so the fixture's recorder stays empty.
    juxRegisterEmployeeEntries();
    LogIn(AllBut(&UserRights::ViewReports));
    const struct {
        const char16_t* tile;
        // Texts to choose in the tile's popup, one per level. Empty means the tile opens its
        // screen directly, and ChooseEntries then adds no step.
        std::vector<const char16_t*> path;
        const char16_t* title;
        bool (*isScreen)(juxDialog*);
    } entries[] = {
        {u"Job Titles",
         {},
         u"Job Title Setup",
         [](juxDialog* dialog) { return dynamic_cast<Shared_JobTitles*>(dialog) != nullptr; }},
        {u"Employees",
         {u"Setup"},
         u"Employee Setup",
         [](juxDialog* dialog) { return dynamic_cast<Shared_EmployeeSetup*>(dialog) != nullptr; }},
        {u"Employees",
         {u"Schedule"},
         u"Employee Schedule",
         [](juxDialog* dialog) { return dynamic_cast<Shared_EmployeeSchedule*>(dialog) != nullptr; }},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(juxString(entry.title).ToUtf8());
        // Reset for each row, so a dialog found for "Job Titles" cannot pass for a missing
        // "Setup".
        bool opened = false;
        Press(entry.tile, entry.path, {}, {}, [&] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            // A failed ASSERT leaves only this lambda. The test goes on, and opened, still false,
            // fails below as well.
            ASSERT_NE(dialog, nullptr);
            opened = entry.isScreen(dialog);
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(dialog->GetHandle(), info));
            EXPECT_EQ(info.title, entry.title);
            // The dialog has to be closed here, because the next step of Press expects none to be
            // open.
            P().RequestClose(dialog->GetHandle());
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(reached.empty());
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(AdminPanelTest, TheLaborTrackingTileOpensTheRecordsScreen) {
    juxRegisterEmployeeEntries();
    LogIn(AllBut(&UserRights::ViewReports));
    bool opened = false;
    Press(u"Labor Tracking", {}, {}, {}, [&] {
        juxDialog* dialog = FindOpenDialog<juxDialog>(P());
        ASSERT_NE(dialog, nullptr);
        // The cast gives null for a dialog of another class, so opened tells which screen came up
        // and not merely that one did.
        opened = dynamic_cast<Shared_PunchCardRecordsDialog*>(dialog) != nullptr;
        P().RequestClose(dialog->GetHandle());
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
