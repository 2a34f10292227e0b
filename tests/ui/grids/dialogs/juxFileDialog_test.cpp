// The file dialog over a real folder tree, run modally over a frame on the headless backend: OK with
// nothing chosen, folder mode, a double click on a file, multi-selection, and a typed name; then the
// file layer's open-file dialog (the dialog as the provider the dialogs' install call registers),
// reached through juxFile::ShowOpenDialog as its callers reach it.
#include "ui/grids/dialogs/juxFileDialog.h"

#include "core/juxFile.h"
#include "platform/files/Win32File.h"
#include "tests/support/juxTestPrinters.h"
#include "tests/ui/grids/dialogs/FileTreeFixture.h"
#include "ui/grids/dialogs/juxOpenFileDialog.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Script = std::function<void(platform::HeadlessPlatform& p)>;

// The button's bounds are used as a place in the dialog's own window, so this fits buttons laid
// out directly in the dialog.
void ClickButton(platform::HeadlessPlatform& p, juxDialog& dialog, const juxButton& button) {
    ClickAt(p, dialog.GetHandle(), button.GetBounds());
}

// The click gives the field the focus so that the typed text lands in it. Nothing is cleared
// first: a caller that finds a name in the field has to empty it, or the new text joins the old.
void TypeName(platform::HeadlessPlatform& p, juxFileDialog& dialog, const std::u16string& name) {
    ClickAt(p, dialog.GetHandle(), dialog.GetNameField().GetBounds());
    p.TypeText(name);
}

// The fixture queues the showing of the dialog, the script and the closing of the frame, then
// enters the frame's loop, which plays them in that order. Since the dialog is modal, the script
// runs while Show is still waiting. Each script therefore has to end the dialog itself, by a
// choice or by Cancel, before the frame is asked to close.
class FileDialogTest : public ::testing::Test {
  protected:
    // Shows the dialog over the frame and plays the script inside its loop; the frame closes after it.
    void Run(juxFileDialog& dialog, const Script& script) {
        auto& p = scope.Platform();
        p.Then([&] { dialog.Show(&frame); });
        p.Then([&] {
            // If the dialog did not open, the ASSERT leaves this step before the script can send
            // clicks to a window handle of 0.
            ASSERT_NE(dialog.GetHandle(), 0u) << "the dialog is open";
            script(p);
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_NE(dialog.IsEnded(), 0) << "the script ended the dialog";
    }

    std::vector<juxString> Files(const juxFileDialog& dialog) {
        std::vector<juxString> files;
        dialog.GetSelectedFiles(files);
        return files;
    }

    // The recorder keeps its boxes for the whole test, so index counts the warnings so far: 0 for
    // the first and 1 for the second. The size is asserted first because the checks below read
    // that element.
    void ExpectNothingSelectedWarning(size_t index) {
        ASSERT_GT(scope.boxes.size(), index);
        EXPECT_EQ(scope.boxes[index].kind, juxMessageBoxKind::Warning);
        EXPECT_EQ(scope.boxes[index].text, juxString(u"No file(s) selected."));
        EXPECT_EQ(scope.boxes[index].title, juxString(u"No selected file(s)"));
    }

    FileTree tree;
    // The scope provides the platform on which the frame opens, so it is built before the frame
    // and destroyed after it.
    WindowPlatformScope scope;
    TestFrame frame;
};

TEST_F(FileDialogTest, OkWithNothingChosenWarnsAndStaysOpen) {
    juxFileDialog dialog;
    Run(dialog, [&](platform::HeadlessPlatform& p) {
        EXPECT_EQ(dialog.GetTitle(), juxString(u"Browse"));
        EXPECT_EQ(dialog.GetBrowser().GetFolder(), juxString()) << "the root list";
        // In the root list nothing counts as chosen, so OK gives the warning and does not end the
        // dialog.
        ClickButton(p, dialog, dialog.GetOkButton());
        p.Then([&] {
            ExpectNothingSelectedWarning(0);
            EXPECT_EQ(dialog.IsEnded(), 0);
            dialog.GetBrowser().SetFolder(tree.WideTree());
            dialog.GetBrowser().Repaint();
            // Item 2 is the folder beta. A single click makes it current without opening it, and
            // outside folder mode that is still no choice.
            ClickItem(p, dialog.GetHandle(), dialog.GetBrowser(), 2);
            ClickButton(p, dialog, dialog.GetOkButton());
            p.Then([&] {
                ExpectNothingSelectedWarning(1);
                EXPECT_EQ(dialog.IsEnded(), 0) << "a folder is no file";
                // Cancel is needed here because the two refused OKs have left the dialog open, and
                // Run expects it to have ended.
                ClickButton(p, dialog, dialog.GetCancelButton());
            });
        });
    });
    EXPECT_EQ(dialog.GetResult(), 0);
}

TEST_F(FileDialogTest, FolderModeWarnsAtTheRootListAndReturnsTheFolderShown) {
    juxFileDialog dialog;
    // The mode is set before the dialog is shown, and the name field is then found without a
    // parent.
    dialog.SetFolderMode(1);
    Run(dialog, [&](platform::HeadlessPlatform& p) {
        EXPECT_EQ(dialog.GetNameField().GetParent(), nullptr) << "no name field in folder mode";
        ClickButton(p, dialog, dialog.GetOkButton());
        p.Then([&] {
            ExpectNothingSelectedWarning(0);
            dialog.GetBrowser().SetFolder(tree.WideTree());
            dialog.GetBrowser().Repaint();
            // The double click opens Alpha instead of ending the dialog. OK then returns Alpha as
            // the folder shown, with no item marked in it.
            DoubleClickItem(p, dialog.GetHandle(), dialog.GetBrowser(), 1);
            ClickButton(p, dialog, dialog.GetOkButton());
        });
    });
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(Files(dialog), std::vector<juxString>{tree.WidePath("Alpha")});
}

TEST_F(FileDialogTest, ADoubleClickOnAFileEndsWithThatOnePath) {
    juxFileDialog dialog;
    dialog.GetBrowser().SetFolder(tree.WideTree());
    Run(dialog, [&](platform::HeadlessPlatform& p) {
        // Item 6 is Banana.TXT. The script never presses OK: the double click alone has to end the
        // dialog with result 1.
        DoubleClickItem(p, dialog.GetHandle(), dialog.GetBrowser(), 6);
    });
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(Files(dialog), std::vector<juxString>{tree.WidePath("Banana.TXT")});
    EXPECT_TRUE(scope.boxes.empty());
}

TEST_F(FileDialogTest, MultiSelectionReturnsTheMarkedFilesInDisplayOrder) {
    juxFileDialog dialog;
    dialog.SetMultiSelect(1);
    dialog.GetBrowser().SetFolder(tree.WideTree());
    Run(dialog, [&](platform::HeadlessPlatform& p) {
        juxFileBrowser& browser = dialog.GetBrowser();
        // The files are clicked in the order 8, 4, 6 and have to come back as 4, 6, 8, so a result
        // in click order would fail.
        ClickItem(p, dialog.GetHandle(), browser, 8);
        ClickItem(p, dialog.GetHandle(), browser, 4, {.ctrl = true});
        ClickItem(p, dialog.GetHandle(), browser, 6, {.ctrl = true});
        p.Then(
            [&] { EXPECT_EQ(dialog.GetNameField().GetText(), juxString()) << "no name with several files"; });
        ClickButton(p, dialog, dialog.GetOkButton());
    });
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(Files(dialog), (std::vector<juxString>{tree.WidePath(".hidden"), tree.WidePath("Banana.TXT"),
                                                     tree.WidePath("Zeta.txt")}));
}

TEST_F(FileDialogTest, ATypedNameIsTakenInTheFolderShownWhenTheFileExists) {
    juxFileDialog dialog;
    dialog.GetBrowser().SetFolder(tree.WideTree());
    Run(dialog, [&](platform::HeadlessPlatform& p) {
        ClickItem(p, dialog.GetHandle(), dialog.GetBrowser(), 7);
        p.Then([&] {
            EXPECT_EQ(dialog.GetNameField().GetText(), juxString(u"c.log")) << "a click on a file names it";
            // The click has put "c.log" into the field, and TypeName only adds text, so the field
            // is emptied before the next name is typed.
            dialog.GetNameField().SetText(juxString());
        });
        // OK goes by the typed name: although c.log was the file clicked last, a missing.txt that
        // does not exist brings the warning and not c.log.
        TypeName(p, dialog, u"missing.txt");
        ClickButton(p, dialog, dialog.GetOkButton());
        p.Then([&] {
            ExpectNothingSelectedWarning(0);
            EXPECT_EQ(dialog.IsEnded(), 0);
            dialog.GetNameField().SetText(juxString());
        });
        // A typed name may lead through a subfolder; it is joined to the folder shown, which gives
        // old.data/inside.txt below the tree.
        TypeName(p, dialog, u"old.data/inside.txt");
        ClickButton(p, dialog, dialog.GetOkButton());
    });
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(Files(dialog), std::vector<juxString>{tree.WidePath("old.data/inside.txt")});
}

// The open-file dialog: the dialogs' install call registers it before the scope replaces the message
// boxes with its recorder.
class OpenDialogTest : public ::testing::Test {
  protected:
    struct Outcome {
        bool answer = false;
        // The list starts with an entry on purpose: an empty list after a cancelled dialog then
        // proves that the call emptied it.
        std::vector<juxString> paths{juxString(u"not emptied")};
    };

    // Calls juxFile::ShowOpenDialog from inside the frame's loop and plays the script in the dialog.
    Outcome Run(bool mustExist, const juxString& title, const juxString& initialName,
                const juxString& extension, const juxString& folder,
                const std::function<void(platform::HeadlessPlatform&, juxOpenFileDialog&)>& script) {
        // outcome and the arguments are held by reference in the queued steps, which is sound
        // because frame.Run plays them before this method returns. The frame is local, so a test
        // can call Run several times, each time with a new one.
        Outcome outcome;
        TestFrame frame;
        auto& p = scope.Platform();
        // The call returns only once the dialog is closed, so the next step, which looks for the
        // dialog, plays while this one is still waiting. The frame is not passed on, and the owner
        // check below shows that the dialog finds it by itself.
        p.Then([&] {
            outcome.answer =
                juxFile::ShowOpenDialog(0, outcome.paths, mustExist, title, initialName, extension, folder);
        });
        p.Then([&] {
            juxOpenFileDialog* dialog = OpenDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(scope.Info(dialog->GetHandle()).owner, frame.GetHandle()) << "over the main frame";
            script(p, *dialog);
        });
        p.RequestClose(frame.GetHandle());
        // This method returns a value, and gtest's ASSERT macros compile only in functions that
        // return void, hence EXPECT here.
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(OpenDialog(), nullptr);
        return outcome;
    }

    // ShowOpenDialog creates its dialog out of the test's reach, so it is looked up among the open
    // windows. The dynamic_cast gives null for other kinds of window, and the result is null when
    // no such dialog is open.
    juxOpenFileDialog* OpenDialog() {
        for (platform::WindowId window : scope.Platform().GetWindows()) {
            if (auto* dialog = dynamic_cast<juxOpenFileDialog*>(juxFindWindowProcedure(window))) {
                return dialog;
            }
        }
        return nullptr;
    }

    // Ties the provider to the life of one test: the destructor puts an empty one in its place, so
    // that later tests in the same process do not inherit the dialog.
    struct Installed {
        Installed() { juxInstallStandardDialogs(); }
        ~Installed() { Win32File::SetOpenDialogProvider({}); }
    };

    FileTree tree;
    // Has to stay ahead of scope, as members are built in the order of declaration. The other way
    // round the install call would run last, after the recorder is in place, and the tests that
    // read scope.boxes depend on that recorder.
    Installed installed;
    WindowPlatformScope scope;
};

TEST_F(OpenDialogTest, TitleFolderAndNameComeFromTheRequest) {
    // With nothing in the request, the dialog falls back to its default title, which must reach
    // the window as well as the dialog object, and to the root list.
    const Outcome untitled =
        Run(false, juxString(), juxString(), juxString(), juxString(),
            [&](platform::HeadlessPlatform& p, juxOpenFileDialog& dialog) {
                EXPECT_EQ(dialog.GetTitle(), juxString(u"Please select or enter a file name"));
                EXPECT_EQ(scope.Info(dialog.GetHandle()).title, u"Please select or enter a file name");
                EXPECT_EQ(dialog.GetBrowser().GetFolder(), juxString());
                ClickButton(p, dialog, dialog.GetCancelButton());
            });
    EXPECT_FALSE(untitled.answer);
    EXPECT_TRUE(untitled.paths.empty());

    const Outcome named =
        Run(true, juxString(u"Name of the file to import:"), juxString(u"langfile.jlg"), juxString(u"jlg"),
            tree.WideTree(), [&](platform::HeadlessPlatform& p, juxOpenFileDialog& dialog) {
                EXPECT_EQ(dialog.GetTitle(), juxString(u"Name of the file to import:"));
                EXPECT_EQ(dialog.GetBrowser().GetFolder(), tree.WideTree());
                EXPECT_EQ(dialog.GetNameField().GetText(), juxString(u"langfile.jlg"));
                // Closing the window has to count as a cancel: the answer is false and the list of
                // paths is emptied.
                p.RequestClose(dialog.GetHandle());
            });
    EXPECT_FALSE(named.answer) << "the close box";
    EXPECT_TRUE(named.paths.empty());

    juxString longName;
    // A name of 300 characters arrives in the field with 259. The same call hands in a folder that
    // does not exist, for which the browser shows the root list.
    longName.Fill(u'n', 300);
    const Outcome cut = Run(false, juxString(), longName, juxString(), tree.WidePath("missing"),
                            [&](platform::HeadlessPlatform& p, juxOpenFileDialog& dialog) {
                                EXPECT_EQ(dialog.GetNameField().GetText().GetLength(), 259);
                                EXPECT_EQ(dialog.GetBrowser().GetFolder(), juxString()) << "a missing folder";
                                ClickButton(p, dialog, dialog.GetCancelButton());
                            });
    EXPECT_FALSE(cut.answer);
}

TEST_F(OpenDialogTest, OkTakesOneCheckedPathAndWarnsOtherwise) {
    tree.Write("langfile.jlg");
    struct Case {
        const char* name;
        bool mustExist;
        std::u16string typed;
        // The path the dialog answers, empty for a warning that names warned (the dialog then stays open).
        std::string answered;
        std::string warned;
    };
    // "langfile" becomes langfile.jlg before the file is looked for, and the warning for "nothere"
    // names nothere.jlg for the same reason. Without mustExist the folder still has to exist, so
    // "gone/new" is refused with the folder gone in the warning. "old.data" already has an
    // extension and matches a folder. The absolute path is taken as it is, not joined to the
    // folder shown.
    const std::vector<Case> cases = {
        {"the default extension is added", true, u"langfile", tree.Path("langfile.jlg"), ""},
        {"a typed extension stays", true, u"langfile.jlg", tree.Path("langfile.jlg"), ""},
        {"mustExist and a missing file", true, u"nothere", "", tree.Path("nothere.jlg")},
        {"a new name in an existing folder", false, u"Alpha/new", tree.Path("Alpha/new.jlg"), ""},
        {"a new name in a missing folder", false, u"gone/new", "", tree.Path("gone")},
        {"a folder is no file", false, u"old.data", "", tree.Path("old.data")},
        {"an absolute path", false, Utf8ToWide(tree.Path("beta/x.jlg")).Str(), tree.Path("beta/x.jlg"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One scope serves all the cases, so the warnings of the case before are dropped; the
        // checks below count from zero.
        scope.boxes.clear();
        const Outcome outcome =
            Run(c.mustExist, juxString(u"Import"), juxString(), juxString(u"jlg"), tree.WideTree(),
                [&](platform::HeadlessPlatform& p, juxOpenFileDialog& dialog) {
                    TypeName(p, dialog, c.typed);
                    ClickButton(p, dialog, dialog.GetOkButton());
                    p.Then([&] {
                        // Only a refused name leaves the dialog open. After an accepted one it has
                        // already ended, so the step must not touch dialog in that case.
                        if (c.answered.empty()) {
                            ASSERT_EQ(scope.boxes.size(), 1u);
                            EXPECT_EQ(scope.boxes[0].kind, juxMessageBoxKind::Warning);
                            EXPECT_EQ(scope.boxes[0].title, juxString(u"Import"));
                            EXPECT_TRUE(scope.boxes[0].text.Contains(Utf8ToWide(c.warned), 1))
                                << scope.boxes[0].text.ToUtf8();
                            EXPECT_EQ(dialog.IsEnded(), 0) << "stays open";
                            // Lets ShowOpenDialog return, since the warning alone does not close
                            // the dialog. The outcome is then that of a cancel.
                            ClickButton(p, dialog, dialog.GetCancelButton());
                        }
                    });
                });
        if (c.answered.empty()) {
            EXPECT_FALSE(outcome.answer);
            EXPECT_TRUE(outcome.paths.empty());
        } else {
            EXPECT_TRUE(scope.boxes.empty());
            EXPECT_TRUE(outcome.answer);
            EXPECT_EQ(outcome.paths, std::vector<juxString>{Utf8ToWide(c.answered)});
        }
    }
}

TEST_F(OpenDialogTest, ADoubleClickedFileIsTheAnswer) {
    // The request names langfile.jlg, but item 5 is apple.txt. Its path is returned with its own
    // extension, and the default "jlg" is not added.
    const Outcome outcome =
        Run(true, juxString(), juxString(u"langfile.jlg"), juxString(u"jlg"), tree.WideTree(),
            [&](platform::HeadlessPlatform& p, juxOpenFileDialog& dialog) {
                DoubleClickItem(p, dialog.GetHandle(), dialog.GetBrowser(), 5);
            });
    EXPECT_TRUE(outcome.answer);
    EXPECT_EQ(outcome.paths, std::vector<juxString>{tree.WidePath("apple.txt")})
        << "the click renamed the choice";
}

} // namespace
