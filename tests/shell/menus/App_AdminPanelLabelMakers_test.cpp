// The label makers with the output module's entries registered, as the program registers them: the
// reports tile's marketing and label entries and the dispatcher's label command open the real dialogs
// over their parent, and nothing else is reached.
#include "output/juxOutputRegistration.h"
#include "output/labels/Shared_BarcodeLabelMaker.h"
#include "output/labels/Shared_LabelMaker.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/shell/menus/AdminPanelFixture.h"

namespace {

// Also takes null, for which the cast gives null and the answer is false. Each instance fits the
// isMaker pointer of the table below.
template <typename Maker> bool IsOpen(juxDialog* dialog) { return dynamic_cast<Maker*>(dialog) != nullptr; }

TEST_F(AdminPanelTest, TheLabelEntriesOpenTheLabelMakers) {
    juxRegisterOutputEntries();
    LogIn(Only(&UserRights::ViewReports));
    struct Entry {
        const char16_t* text;
        bool (*isMaker)(juxDialog*);
    };
    const Entry entries[] = {
        {u"Label Maker", IsOpen<Shared_LabelMaker>},
        {u"Barcode Label Maker", IsOpen<Shared_BarcodeLabelMaker>},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(juxString(entry.text).ToUtf8());
        bool opened = false;
        // A path of two levels: the first text has a submenu, so its entry is hovered, then
        // entry.text is looked up in that submenu and clicked.
        Press(u"Reports", {u"Email/Mail Marketing and Label Printing", entry.text}, {}, {}, [&] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            opened = entry.isMaker(dialog);
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(dialog->GetHandle(), info));
            // Both makers carry this same title, so only the isMaker cast tells "Label Maker" from
            // "Barcode Label Maker".
            EXPECT_EQ(info.title, u"Label Maker");
            P().RequestClose(dialog->GetHandle());
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(reached.empty());
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(AdminPanelTest, TheDispatchersLabelCommandOpensTheLabelMaker) {
    juxRegisterOutputEntries();
    LogIn(Only(&UserRights::ViewReports));
    TestFrame frame;
    int taken = 0;
    bool opened = false;
    P().Then([&] {
        CommonMenusManager manager;
        // Assigned only when HandleCommand returns, while the dialog's steps run inside that call.
        // Hence taken is checked after the frame's loop has ended.
        taken = manager.HandleCommand(&frame, 2701);
    });
    // In the label maker's own loop.
    P().Then([&] {
        juxDialog* dialog = FindOpenDialog<juxDialog>(P());
        // No ASSERT on null here: opened simply stays false, and the guard below skips the close.
        opened = IsOpen<Shared_LabelMaker>(dialog);
        if (dialog != nullptr) {
            P().RequestClose(dialog->GetHandle());
        }
    });
    // Queued after the close request, so it sees the state the label maker leaves behind, before
    // the frame itself is closed.
    P().Then([&] { EXPECT_EQ(FindOpenDialog<juxDialog>(P()), nullptr) << "a dialog is still open"; });
    P().RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
