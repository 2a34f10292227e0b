// The drive and barcode dialogs on the headless backend: the drive dialog as the program's drive
// chooser (core's juxGetDrive, once the dialogs are installed) over a station root with two mount
// folders, and the barcode dialog typed into as a user or a scanner would.
#include "ui/grids/dialogs/juxGetValue.h"

#include "core/juxDriveChooser.h"
#include "platform/files/Win32File.h"
#include "platform/window/VirtualKey.h"
#include "support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxGetBarcodeDialog.h"
#include "ui/grids/dialogs/juxGetDriveDialog.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// A station root and two removable-mount parents with one medium each, the drive chooser installed;
// everything is put back afterwards.
class DriveDialogTest : public ::testing::Test {
  protected:
    // The folders are made first, so the mounts exist before their parents are registered. The
    // members are already set up when this body runs, so the station root is in the environment by
    // then.
    DriveDialogTest() {
        for (const std::string& folder : {Media() + "usb-stick/", Mnt() + "Backup/", Station()}) {
            EXPECT_TRUE(Win32File::CreateFolder(folder));
        }
        Win32File::SetRemovableMountFolders({Media(), Mnt()});
        // Before the platform scope, whose recorder then answers the warnings.
        juxInstallStandardDialogs();
    }
    // The mount folders and the chooser are settings that outlive a test, so they are cleared for
    // the next one. This body runs before the members are destroyed, so the file layer drops the
    // paths before the test folder goes.
    ~DriveDialogTest() override {
        Win32File::SetRemovableMountFolders({});
        juxSetDriveChooser(nullptr);
    }
    // These paths end in a slash, so a folder name can be appended directly, and they match the
    // form in which the dialog lists its drives.
    std::string Media() const { return m_folder.Path() + "/media/ann/"; }
    std::string Mnt() const { return m_folder.Path() + "/mnt/"; }
    std::string Station() const { return m_folder.Path() + "/station/"; }

    // Must stay ahead of m_root, whose initial value uses this folder's path; members are built in
    // the order they are declared.
    juxTestFolder m_folder;
    // Set without a closing slash, whereas the drive list is expected to show the station root
    // with one.
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path() + "/station"};
};

// Goes through the core function juxGetDrive, so it also shows that the installed chooser is the
// one called. OK is pressed twice, first with nothing chosen and then with a drive selected.
TEST_F(DriveDialogTest, OffersTheFileLayersDrivesInOrderAndHandsBackTheMountPoint) {
    WindowPlatformScope scope;
    P& p = scope.Platform();
    TestFrame frame;
    std::vector<juxString> offered;
    int selectedBefore = 0;
    platform::HeadlessPlatform::WindowInfo info;
    juxNativeWindow dialogWindow = 0;
    bool openAfterOk = false;
    juxString drive(u"unchanged");
    int result = -1;
    p.Then([&] { result = juxGetDrive(0, drive, juxString(u"Backup")); });
    p.Then([&] {
        auto* dialog = FindOpenDialog<juxGetDriveDialog>(p);
        ASSERT_NE(dialog, nullptr);
        dialogWindow = dialog->GetHandle();
        info = scope.Info(dialogWindow);
        juxComboBox& list = dialog->GetDriveList();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            juxString text;
            juxString value;
            list.GetItem(i, text, value);
            // The path shown in the list is also the value behind it.
            EXPECT_EQ(text, value);
            offered.push_back(text);
        }
        // Read before OK is pressed, as the second part of the test makes a selection.
        selectedBefore = list.GetSelectedIndex();
        LeaveDialog(p, *dialog, DialogExit::Ok);
        // Queued from within this step so that it runs after the first OK has been handled. The
        // dialog must still be open then, and this time a drive is chosen before OK.
        p.Then([&] {
            openAfterOk = FindOpenDialog<juxGetDriveDialog>(p) != nullptr;
            AnswerDriveDialog(p, Utf8ToWide(Mnt() + "Backup/"), DialogExit::Ok);
        });
    });
    p.RequestClose(frame.GetHandle());
    EXPECT_EQ(frame.Run(), 1);

    // The three paths share the test folder's prefix, so the order is decided after it: "media"
    // comes before "mnt" because e sorts before n, and "station" follows both.
    const std::vector<juxString> expected = {Utf8ToWide(Media() + "usb-stick/"),
                                             Utf8ToWide(Mnt() + "Backup/"), Utf8ToWide(Station())};
    EXPECT_EQ(offered, expected) << "the station root and each medium, sorted";
    EXPECT_EQ(selectedBefore, -1) << "none chosen at the start";
    EXPECT_EQ(info.title, u"Backup");
    EXPECT_EQ(info.owner, frame.GetHandle()) << "window 0 is the main frame";
    EXPECT_TRUE(openAfterOk);
    ASSERT_EQ(scope.boxes.size(), 1u);
    EXPECT_EQ(scope.boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(scope.boxes[0].text, juxString(u"Please select a drive"));
    EXPECT_EQ(scope.boxes[0].title, juxString(u"No drive selected"));
    EXPECT_EQ(scope.boxes[0].owner, dialogWindow);
    // The refused OK did not end the call; its one result comes from the second OK.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(drive, Utf8ToWide(Mnt() + "Backup/"));
}

// The caller passes the window of a dialog of its own, which must become the owner in place of the
// main frame. Neither way out may write the drive or raise the warning.
TEST_F(DriveDialogTest, LeftWithoutOkTheDriveStaysAndTheOwnerIsTheCallersWindow) {
    for (DialogExit exit : {DialogExit::Cancel, DialogExit::CloseBox}) {
        WindowPlatformScope scope;
        P& p = scope.Platform();
        TestFrame frame;
        TestDialog screen;
        juxNativeWindow owner = 0;
        juxNativeWindow screenWindow = 0;
        juxString drive(u"unchanged");
        int result = -1;
        p.Then([&] { screen.Show(&frame); });
        p.Then([&] {
            // The handle is saved first because screen is closed in this same step. juxGetDrive
            // holds the step until the next one has answered the drive dialog, so the screen
            // closes after the dialog that it owns.
            screenWindow = screen.GetHandle();
            result = juxGetDrive(screen.GetHandle(), drive, juxString(u"Copy"));
            screen.Close();
        });
        p.Then([&] {
            auto* dialog = FindOpenDialog<juxGetDriveDialog>(p);
            ASSERT_NE(dialog, nullptr);
            owner = scope.Info(dialog->GetHandle()).owner;
            // A real drive is passed along with the exit, so the unchanged result is not just due
            // to having no drive to return.
            AnswerDriveDialog(p, Utf8ToWide(Station()), exit);
        });
        p.RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(owner, screenWindow);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(drive, juxString(u"unchanged"));
        EXPECT_TRUE(scope.boxes.empty());
    }
}

// The code must come back exactly as typed, with no blanks trimmed, and an empty field must keep
// the dialog open with a warning.
TEST(juxGetBarcodeDialogTest, TheCodeComesBackAsTypedAndAnEmptyFieldWarns) {
    // When byEnter is true the Enter key ends the dialog and exit is not used. result and barcode
    // are the final outcome, after any warning has been escaped.
    struct Case {
        const char* name;
        const char16_t* typed;
        // After typing: Enter, or the OK button, or Cancel.
        DialogExit exit;
        bool byEnter;
        int result;
        const char16_t* barcode;
        bool warned;
    };
    // Three blanks are accepted while an empty text is not, so the check is on length and not on
    // visible content. The two empty cases expect 0 and "before" because the dialog stays open
    // after the warning and is then left by Escape.
    const std::vector<Case> cases = {
        {"leading blanks kept", u"  123", DialogExit::Ok, false, 1, u"  123", false},
        {"a scanner's Enter accepts at once", u"4006381333931", DialogExit::Ok, true, 1, u"4006381333931",
         false},
        {"blanks only are a code", u"   ", DialogExit::Ok, true, 1, u"   ", false},
        {"empty warns, then cancelled", u"", DialogExit::Ok, false, 0, u"before", true},
        {"empty by Enter warns too", u"", DialogExit::Ok, true, 0, u"before", true},
        {"Cancel", u"123", DialogExit::Cancel, false, 0, u"before", false},
        {"close box", u"123", DialogExit::CloseBox, false, 0, u"before", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        P& p = scope.Platform();
        TestFrame frame;
        juxString barcode(u"before");
        int result = -1;
        platform::HeadlessPlatform::WindowInfo info;
        juxString prompt;
        juxNativeWindow dialogWindow = 0;
        p.Then([&] { result = juxGetBarcode(nullptr, barcode, juxString(u"Scan the item's SKU")); });
        p.Then([&] {
            auto* dialog = FindOpenDialog<juxGetBarcodeDialog>(p);
            ASSERT_NE(dialog, nullptr);
            dialogWindow = dialog->GetHandle();
            info = scope.Info(dialogWindow);
            prompt = dialog->GetPromptLabel().GetText();
            // Typed without selecting the field first: the entry field must already take the keys
            // when the dialog opens, as a scanner needs.
            p.TypeText(c.typed);
            if (c.byEnter) {
                p.Key(vk::Return);
            } else {
                // dialog is captured by value because it is a local pointer of the enclosing step,
                // which has ended by the time this runs; p and c outlive it.
                p.Then([&p, dialog, &c] { LeaveDialog(p, *dialog, c.exit); });
            }
            // Runs after the chosen ending. A dialog still open here is right only for the cases
            // that warn, and Escape then lets juxGetBarcode return.
            p.Then([&] {
                if (FindOpenDialog<juxGetBarcodeDialog>(p) != nullptr) {
                    EXPECT_TRUE(c.warned) << "the dialog stayed open";
                    p.Key(vk::Escape);
                }
            });
        });
        p.RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(barcode, juxString(c.barcode));
        EXPECT_EQ(info.title, u"Scan the item's SKU");
        EXPECT_EQ(prompt, juxString(u"Scan the item's SKU")) << "the title is the prompt";
        if (c.warned) {
            ASSERT_EQ(scope.boxes.size(), 1u);
            EXPECT_EQ(scope.boxes[0].text, juxString(u"Please enter or scan the item"));
            EXPECT_EQ(scope.boxes[0].title, juxString(u"Missing Info"));
            EXPECT_EQ(scope.boxes[0].owner, dialogWindow);
        } else {
            EXPECT_TRUE(scope.boxes.empty());
        }
    }
}

} // namespace
