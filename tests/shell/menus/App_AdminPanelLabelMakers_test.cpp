// The label makers with the output module's entries registered, as the program registers them: the
// reports tile's marketing and label entries and the dispatcher's label command open the real dialogs
// over their parent, and nothing else is reached.
#include "output/juxOutputRegistration.h"
#include "output/labels/Shared_BarcodeLabelMaker.h"
#include "output/labels/Shared_LabelMaker.h"
#include "tests/shell/menus/AdminPanelFixture.h"

namespace {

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
        Press(u"Reports", {u"Email/Mail Marketing and Label Printing", entry.text}, {}, {}, [&] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            opened = entry.isMaker(dialog);
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(dialog->GetHandle(), info));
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
    bool opened = false;
    // The look inside is scripted as the command starts, so it runs in the dialog's own loop.
    const Call openAndLook = [&](CommonMenusManager& manager, juxComponent* parent, int command) {
        P().Then([&] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            opened = IsOpen<Shared_LabelMaker>(dialog);
            if (dialog != nullptr) {
                P().RequestClose(dialog->GetHandle());
            }
        });
        return manager.HandleCommand(parent, command);
    };
    EXPECT_EQ(Run(2701, {}, {}, openAndLook), 1);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
