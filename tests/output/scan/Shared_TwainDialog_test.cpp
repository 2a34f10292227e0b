// The Scan Photo dialog on the headless toolkit over the "test" backend: its layout, OK before a scan,
// one scan per dialog, Cancel, and a later scan that fails never handing over the earlier photo.
#include "output/scan/Shared_TwainDialog.h"

#include "tests/output/scan/ScanFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// Reads of 64 bytes: a transfer takes many steps, so it can be cancelled after the first.
SaneTestOptions SmallReads() {
    SaneTestOptions options;
    options.readLimit = 64;
    return options;
}

const std::string kNothingScanned = "Nothing scanned: No picture has been scanned yet";

// One Scan Photo dialog over a frame: the steps run while it is open, then it is left as they say.
struct ScanPhotoRun {
    // Starts at a value that no case expects, so a result that was not stored cannot pass for 0 or
    // 1.
    int result = -1;
    bool fileAfter = false;
    juxString path;
    juxString picture;
    std::vector<std::string> boxes;
};

// Builds the whole script before anything happens: Then and the steps queue work, and host.Run()
// plays it in the order queued. The first step opens the dialog, the caller's steps act on it, and
// the host frame closes last. The caller's steps must therefore end with the dialog closed.
ScanPhotoRun RunScanPhoto(WindowPlatformScope& scope,
                          const std::function<void(P&, Shared_TwainDialog&)>& steps) {
    P& p = scope.Platform();
    TestFrame host;
    Shared_TwainDialog dialog;
    ScanPhotoRun run;
    // Taken before the dialog runs, so the path is known however the dialog is left, and fileAfter
    // can be tested even when nothing was scanned.
    dialog.GetScannedFilePath(run.path);
    p.Then([&] { dialog.Run(&host); });
    steps(p, dialog);
    p.RequestClose(host.GetHandle());
    EXPECT_EQ(host.Run(), 1);
    EXPECT_EQ(p.GetScriptLength(), 0u) << "every step was used";
    run.result = dialog.GetResult();
    run.fileAfter = FileExists(run.path);
    run.picture = dialog.GetPicture().GetImage();
    // The scope collects boxes for as long as it lives, so a second run under the same scope has
    // to clear scope.boxes first or it would report the earlier ones too.
    run.boxes = BoxTexts(scope);
    return run;
}

// The step runs later, from host.Run(), so the dialog and the caption text must still exist then;
// the callers pass string literals. A failed ASSERT leaves just this lambda, and the steps queued
// behind it still run.
void ScriptClick(P& p, Shared_TwainDialog& dialog, const char16_t* caption) {
    p.Then([&p, &dialog, caption] {
        ASSERT_EQ(FindOpenDialog<Shared_TwainDialog>(p), &dialog) << "the dialog is open";
        juxComponent* button = FindByCaption(dialog, juxString(caption));
        ASSERT_NE(button, nullptr) << WideToUtf8(caption);
        ClickControl(p, dialog, *button);
    });
}

// Scan, the first device, the settings as given.
void ScriptScan(P& p, Shared_TwainDialog& dialog, SettingsExit exit) {
    ScriptClick(p, dialog, u"Scan");
    // An empty pick leaves the chooser's own preselection, which is the first row while no default
    // source is set.
    ScriptSourceChooser(p, juxString(), DialogExit::Ok);
    ScriptScanSettings(p, juxString(u"Color"), exit);
}

TEST(Shared_TwainDialogTest, IsLaidOutAsScanPhoto) {
    ScanStation station;
    SaneTestBackend backend;
    WindowPlatformScope scope;
    // Kept outside the script because the dialog is gone once RunScanPhoto returns; the step
    // copies out what the checks at the end compare.
    juxRect picture;
    std::vector<juxString> buttons;
    const ScanPhotoRun run = RunScanPhoto(scope, [&](P& p, Shared_TwainDialog& dialog) {
        p.Then([&] {
            const auto info = scope.Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Scan Photo...");
            // The reported bounds leave out the window frame, so its nominal size is added before
            // comparing with the outer 400 by 350.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 400);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 350);
            EXPECT_NE(FindByCaption(dialog, juxString(u"Picture:")), nullptr);
            for (juxButton* button : ControlsOf<juxButton>(dialog)) {
                buttons.push_back(button->GetText());
            }
            picture = dialog.GetPicture().GetBounds();
            // The numbers 1 and 2 equal Win32's IDOK and IDCANCEL.
            EXPECT_EQ(dialog.GetOkButton().GetCommandId(), 1);
            EXPECT_EQ(dialog.GetCancelButton().GetCommandId(), 2);
            EXPECT_EQ(dialog.GetScanButton().GetCommandId(), 3);
        });
        ScriptClick(p, dialog, u"Cancel");
    });
    // The order counts as well as the captions: the same three buttons listed differently would
    // fail.
    EXPECT_EQ(buttons, (std::vector<juxString>{u"Scan", u"OK", u"Cancel"}));
    EXPECT_GT(picture.width, 200);
    EXPECT_GT(picture.height, 150);
    EXPECT_EQ(run.result, 0);
}

// The result and the file are separate answers: Scan followed by Cancel gives 0 although the photo
// stays on disk, so a caller must go by the result and not by the file's existence.
TEST(Shared_TwainDialogTest, OkHandsOverOnlyAPhotoThisDialogScanned) {
    struct Case {
        const char* name;
        std::function<void(P&, Shared_TwainDialog&)> steps;
        int result;
        bool file;
        std::vector<std::string> boxes;
    };
    const std::vector<Case> cases = {
        {"OK before Scan stays open, then Cancel",
         [](P& p, Shared_TwainDialog& dialog) {
             // With nothing scanned, OK shows the message and keeps the dialog open, which is why
             // another click has to end it.
             ScriptClick(p, dialog, u"OK");
             ScriptClick(p, dialog, u"Cancel");
         },
         0,
         false,
         {kNothingScanned}},
        {"Scan, then OK",
         [](P& p, Shared_TwainDialog& dialog) {
             ScriptScan(p, dialog, SettingsExit::Scan);
             ScriptClick(p, dialog, u"OK");
         },
         1,
         true,
         {}},
        {"Scan, then Cancel",
         [](P& p, Shared_TwainDialog& dialog) {
             ScriptScan(p, dialog, SettingsExit::Scan);
             ScriptClick(p, dialog, u"Cancel");
         },
         0,
         true,
         {}},
        {"Scan works once",
         [](P& p, Shared_TwainDialog& dialog) {
             // Leaving the settings by Cancel makes no photo but still uses up the dialog's one
             // scan.
             ScriptScan(p, dialog, SettingsExit::Cancel);
             p.Then([&dialog] { EXPECT_EQ(dialog.GetScanButton().IsEnabled(), 0); });
             // A second press opens no chooser: the next step finds the dialog itself open.
             ScriptClick(p, dialog, u"Scan");
             ScriptClick(p, dialog, u"OK");
             ScriptClick(p, dialog, u"Cancel");
         },
         0,
         false,
         {kNothingScanned}},
        {"a cancelled transfer counts as no scan",
         [](P& p, Shared_TwainDialog& dialog) {
             // Two boxes result, in this order: the aborted transfer reports itself during Scan,
             // then OK finds nothing scanned.
             ScriptScan(p, dialog, SettingsExit::ScanAndCancelAfterOneStep);
             ScriptClick(p, dialog, u"OK");
             ScriptClick(p, dialog, u"Cancel");
         },
         0,
         false,
         {"JTWAIN: User aborted transfer or failure (acquire)", kNothingScanned}},
        {"the close box",
         [](P& p, Shared_TwainDialog& dialog) {
             // Wrapped in a step so that the handle is read once the dialog is running, not while
             // the script is being built.
             p.Then([&p, &dialog] { p.RequestClose(dialog.GetHandle()); });
         },
         0,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScanStation station;
        SaneTestBackend backend(SmallReads());
        WindowPlatformScope scope;
        const ScanPhotoRun run = RunScanPhoto(scope, c.steps);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.fileAfter, c.file);
        EXPECT_EQ(run.boxes, c.boxes);
        // The picture is set by the scan and not by OK, so the case that ends with Cancel expects
        // the path here too.
        EXPECT_EQ(run.picture, c.file ? run.path : juxString()) << "the picture shows what was scanned";
        if (c.file) {
            EXPECT_GT(DecodePicture(run.path).width, 0);
        }
    }
}

TEST(Shared_TwainDialogTest, AFailedScanAfterAnEarlierPhotoHandsOverNothing) {
    ScanStation station;
    SaneTestBackend backend;
    WindowPlatformScope scope;
    const ScanPhotoRun first = RunScanPhoto(scope, [](P& p, Shared_TwainDialog& dialog) {
        ScriptScan(p, dialog, SettingsExit::Scan);
        ScriptClick(p, dialog, u"OK");
    });
    // Without a first photo on disk, its absence after the second run would prove nothing.
    ASSERT_EQ(first.result, 1);
    ASSERT_TRUE(first.fileAfter) << "the first customer's photo";

    scope.boxes.clear();
    const ScanPhotoRun second = RunScanPhoto(scope, [](P& p, Shared_TwainDialog& dialog) {
        // Cancelled before a transfer starts, so no new photo can overwrite the old one; the file
        // is gone only if the dialog removed it.
        ScriptScan(p, dialog, SettingsExit::Cancel);
        ScriptClick(p, dialog, u"OK");
        ScriptClick(p, dialog, u"Cancel");
    });
    EXPECT_EQ(second.path, first.path) << "the same file name in the same run";
    EXPECT_FALSE(second.fileAfter) << "the earlier photo is gone";
    EXPECT_EQ(second.result, 0);
    EXPECT_EQ(second.boxes, (std::vector<std::string>{kNothingScanned}));
    EXPECT_EQ(second.picture, juxString());
}

} // namespace
