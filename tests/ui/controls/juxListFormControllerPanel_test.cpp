// The list/form controller: harmless before its panels are registered, the order of ClearForm and the
// card switch, an absent record, and the selected key read by the opener of a pick dialog.
#include "ui/controls/juxListFormControllerPanel.h"

#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxFormPanel.h"
#include "ui/controls/juxListPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Carries nothing but a key, so a test can tell which record reached the form or the list through
// the plain juxObject pointer.
struct Record : juxObject {
    explicit Record(juxString k) : key(std::move(k)) {}
    juxString key;
};

// A form that records its calls and which card showed at each.
struct RecordingForm : juxFormPanel {
    // IsShowing is read at the moment of the call, so the log holds the order of the form's work
    // and the card switch, not just that both took place.
    void ClearForm() override { calls.push_back(IsShowing() ? "clear while showing" : "clear while hidden"); }
    void LoadRecord(juxObject* record) override {
        // The cast is used without a null check, so this form may be given Record objects only.
        loaded = dynamic_cast<Record*>(record)->key;
        calls.push_back(IsShowing() ? "load while showing" : "load while hidden");
    }
    std::vector<std::string> calls;
    juxString loaded;
};

struct RecordingList : juxListPanel {
    int SaveRecord(juxObject* record) override {
        saved = dynamic_cast<Record*>(record)->key;
        // Differs from the 0 that a controller without a list returns, so the test can tell the
        // list's own answer came through.
        return 7;
    }
    juxString saved;
};

TEST(juxListFormControllerPanelTest, EveryOperationIsHarmlessBeforeItsPanelIsRegistered) {
    // There is no platform scope and no frame in this test, so the calls have to get by without a
    // window as well.
    juxListFormControllerPanel controller;
    Record record(juxString(u"1"));
    controller.ShowListView();
    controller.ShowFormView();
    controller.ShowNewForm();
    controller.ShowEditForm(&record);
    EXPECT_EQ(controller.SaveRecord(&record), 0);
    controller.SetListView(nullptr);
    controller.SetFormView(nullptr);
    EXPECT_TRUE(controller.GetCards().empty()) << "null panels change nothing";
    EXPECT_EQ(controller.GetClassName(), juxString(u"juxCardPanel")) << "keeps the card panel's class name";
}

TEST(juxListFormControllerPanelTest, RoutesNewEditAndSaveToItsPanels) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    juxListFormControllerPanel controller;
    RecordingList list;
    RecordingForm form;
    frame.onBuild = [&] {
        juxTablePanel* pane = frame.GetContentPane();
        pane->AddColumn(300);
        pane->AddRow(200);
        // The controller joins the pane before its panels are registered, so both setters run on a
        // control that already has a parent.
        pane->Add(&controller, 0, 0, 1, 1, -1);
        controller.SetListView(&list);
        controller.SetFormView(&form);
    };
    p.Then([&] {
        EXPECT_EQ(list.GetLayoutOwner(), &controller);
        EXPECT_EQ(form.GetLayoutOwner(), &controller);
        EXPECT_TRUE(list.IsShowing()) << "the list, registered first, shows first";
        controller.ShowEditForm(nullptr);
        EXPECT_TRUE(list.IsShowing()) << "no record: not even a card switch";
        EXPECT_TRUE(form.calls.empty());

        // Gives the first entry of form.calls; ShowEditForm below gives the second. Going back to
        // the list in between hides the form again, so the load can also be seen to come before
        // the switch.
        controller.ShowNewForm();
        EXPECT_TRUE(form.IsShowing());
        controller.ShowListView();
        EXPECT_TRUE(list.IsShowing());
        Record record(juxString(u"42"));
        controller.ShowEditForm(&record);
        EXPECT_TRUE(form.IsShowing());
        EXPECT_EQ(form.loaded, juxString(u"42"));
        EXPECT_EQ(controller.SaveRecord(&record), 7) << "the list's answer";
        EXPECT_EQ(list.saved, juxString(u"42"));
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    // The whole log is compared, so the call with a null record, the return to the list and the
    // save must have left no entry of their own.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"clear while hidden", "load while hidden"}))
        << "the form is filled before it is shown";
}

TEST(juxListFormControllerPanelTest, APickDialogClosesWithTheSelectedKey) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    TestDialog dialog;
    juxListFormControllerPanel controller;
    RecordingList list;
    dialog.onBuild = [&] {
        juxTablePanel* pane = dialog.GetContentPane();
        pane->AddColumn(300);
        pane->AddRow(200);
        pane->Add(&controller, 0, 0, 1, 1, -1);
        // No form is registered here: choosing a key needs only the list.
        controller.SetListView(&list);
    };
    juxString chosen;
    p.Then([&] {
        // Show returns only after the dialog has closed. The next step therefore runs while this
        // one waits, and the key is read after the close, so the controller has to keep it until
        // then.
        dialog.Show(&frame);
        chosen = controller.GetSelectedKey();
    });
    // Runs inside the dialog's loop.
    p.Then([&] { controller.SetSelectedKeyAndClose(juxString(u"42")); });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(chosen, juxString(u"42"));
    EXPECT_EQ(dialog.closed, 1);
}

} // namespace
