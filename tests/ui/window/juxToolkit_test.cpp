// The toolkit's one install call: after it alone, the clipboard of core works over the window layer,
// closing all windows closes every top-level window of the program (the main frame last), and start-up
// selects the colour scheme of "skin.txt".
#include "ui/window/juxToolkit.h"

#include "core/juxApplication.h"
#include "core/juxClipboard.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "core/juxLog.h"
#include "support/juxTestFolder.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxTooltip.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

namespace {

TEST(juxToolkitTest, TheClipboardWorksOverTheInstalledWindowLayer) {
    WindowPlatformScope scope;
    juxString text = u"unchanged";
    // Nothing has been copied yet, so the read reports 0.
    EXPECT_EQ(GetTextFromClipboard(text), 0);
    EXPECT_EQ(CopyTextToClipboard(u"Pump 4 \u00e9"), 1);
    std::u16string onPlatform;
    // Reads the platform directly, bypassing the core functions, to show that the copy reached the
    // window layer with its non-ASCII letter intact.
    ASSERT_TRUE(scope.Platform().GetClipboardText(onPlatform));
    EXPECT_EQ(onPlatform, u"Pump 4 \u00e9");
    EXPECT_EQ(GetTextFromClipboard(text), 1);
    EXPECT_EQ(text, u"Pump 4 \u00e9");
}

TEST(juxToolkitTest, CloseAllWindowsClosesTheDialogAndThePopupThenTheMainFrame) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    // Locals are destroyed in reverse order, so the frame outlives the component, hint and dialog
    // that are attached to it.
    TestFrame frame;
    juxComponent hintOwner;
    juxTooltip tooltip;
    TestDialog dialog;
    int dialogShown = -1;
    size_t windowsBeforeClose = 0;
    // Starts with the failing value, so the test cannot pass if the closing step never runs.
    bool frameClosedInsideTheCall = true;

    p.Then([&] {
        hintOwner.SetParent(&frame);
        tooltip.SetText(juxString(u"hint"));
        tooltip.Show(&hintOwner, 10, 10, 100, 40, 1);
        // A failed ASSERT leaves only this lambda; the dialog is then not shown and dialogShown
        // stays at -1, which fails below.
        ASSERT_NE(tooltip.GetPopup(), 0u);
        dialogShown = dialog.Show(&frame);
    });
    p.Then([&] {
        windowsBeforeClose = p.GetWindows().size();
        g_theApp().CloseAllWindows();
        // Read in the same step as the call, before the posted close can be handled; the count
        // reaches 1 only later.
        frameClosedInsideTheCall = frame.closed != 0;
    });
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(windowsBeforeClose, 3u) << "the frame, the hint and the dialog were open";
    EXPECT_EQ(dialogShown, 1);
    EXPECT_EQ(dialog.closeAsked, 1);
    EXPECT_EQ(dialog.closed, 1);
    EXPECT_EQ(tooltip.GetPopup(), 0u);
    EXPECT_FALSE(frameClosedInsideTheCall) << "the main frame's close is posted, not run inside the call";
    EXPECT_EQ(frame.closed, 1);
    EXPECT_EQ(p.GetWindows().size(), 0u);
    EXPECT_EQ(g_theApp().GetMainFrame(), &frame) << "the frame object lives on until its owner deletes it";
}

TEST(juxToolkitTest, ARefusingMainFrameStaysOpen) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    frame.allowClose = false;
    p.Then([&] { g_theApp().CloseAllWindows(); });
    // Counted in a step of its own, because the main frame's close is posted and a check right
    // after the call would find the window open in either case.
    p.Then([&] { EXPECT_EQ(p.GetWindows().size(), 1u); });
    // The frame must agree before the close request below, or it would refuse that one too and Run
    // would not return.
    p.Then([&] { frame.allowClose = true; });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(frame.closed, 1);
}

TEST(juxToolkitTest, StartUpSelectsTheColourSchemeOfTheSkinFile) {
    WindowPlatformScope scope;
    juxTestFolder folder;
    folder.Write("skin.txt", "3\n");
    const juxString applicationFolder = Utf8ToWide(folder.Path());
    juxApplication app;
    app.Init(u"GASSTATION", applicationFolder, applicationFolder + u"/images",
             applicationFolder + u"/juxGas.ini");
    // The 3 in the file selects scheme 1000.
    EXPECT_EQ(juxGetColorScheme(), 1000);

    // The scheme, log path, field key and date format provider are not held by the local app
    // object, so they are reset here to keep them from reaching later tests in the same process.
    juxSetColorScheme1002();
    juxSetApplicationLogPath(juxString());
    juxFieldKey::Uninstall();
    SetDateFormatPartsProvider({});
}

} // namespace
