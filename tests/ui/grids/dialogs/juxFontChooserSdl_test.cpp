// The font chooser as a new user meets it, on a real X server through the SDL backend: it opens over a
// frame on the font handed in and lists the installed Liberation families; the user types a size,
// steps to another style with the keyboard and accepts with Enter, and that size and style come back.
// A screenshot of the chooser goes to the build folder.
#include "tests/support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "ui/grids/dialogs/juxChoosers.h"
#include "ui/grids/dialogs/juxFontChooserDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FontChooserSdlTest = SdlDialogTest;

TEST_F(FontChooserSdlTest, TheInstalledFamiliesAreListedAndTheChosenSizeAndStyleComeBack) {
    ScreenFrame frame(juxString(u"Printer Setup"), juxString(u"Receipt printer"));
    juxFontChooserDialog* shown = nullptr;
    std::vector<juxString> families;
    juxString styleBeforeEnter;
    bool typed = false;
    bool accepted = false;
    bool frameEnabled = true;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    int result = -1;
    juxString face(u"Liberation Sans");
    double size = 12;
    int bold = 0;
    int italic = 0;
    int underline = 1;

    // Enter once the style moved; failing that, the chooser is cancelled so that the test cannot hang.
    WhenReady accept(
        [&] { return shown != nullptr && shown->GetFaceList().GetSelectedText() == juxString(u"Bold"); },
        [&] {
            styleBeforeEnter = shown->GetFaceList().GetSelectedText();
            shown->Repaint();
            shot = CaptureWindow(*shown, screenshotError);
            accepted = Xdotool({"key", "Return"});
        },
        [&] {
            if (shown != nullptr) {
                styleBeforeEnter = shown->GetFaceList().GetSelectedText();
                shown->OnCancel();
            }
        });

    // In the size field: the size typed over; then Shift+Tab to the style list and Down twice, from
    // "Regular" past "Italic" to "Bold".
    WhenReady choose([&] { return Active<juxFontChooserDialog>() != nullptr; },
                     [&] {
                         shown = Active<juxFontChooserDialog>();
                         frameEnabled = m_platform->IsWindowEnabled(frame.GetHandle());
                         juxComboBox& list = shown->GetFamilyList();
                         for (int i = 0; i < list.GetItemCount(); ++i) {
                             juxString text;
                             juxString value;
                             list.GetItem(i, text, value);
                             families.push_back(text);
                         }
                         shown->Repaint();
                         typed = XdotoolClick(*shown, shown->GetSizeField()) && Xdotool({"key", "End"}) &&
                                 Xdotool({"key", "BackSpace", "BackSpace", "BackSpace", "BackSpace"}) &&
                                 Xdotool({"type", "14.5"}) && Xdotool({"key", "shift+Tab"}) &&
                                 Xdotool({"key", "Down", "Down"});
                         juxGetTimerManager().AddTimer(&accept, 4, 100);
                     },
                     [] { ADD_FAILURE() << "the font chooser never became active"; });

    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&choose, 2, 100);
        result = juxChooseFont(face, size, bold, italic, underline);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_TRUE(typed) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_FALSE(frameEnabled) << "the chooser opens over the frame, which it disables";
    for (const char16_t* family :
         {u"Liberation Mono", u"Liberation Sans", u"Liberation Sans Narrow", u"Liberation Serif"}) {
        EXPECT_NE(std::find(families.begin(), families.end(), juxString(family)), families.end())
            << juxString(family).ToUtf8() << " is listed";
    }
    EXPECT_EQ(styleBeforeEnter, juxString(u"Bold"));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(face, juxString(u"Liberation Sans"));
    EXPECT_EQ(size, 14.0) << "14.5 points, the fraction dropped";
    EXPECT_EQ(bold, 1);
    EXPECT_EQ(italic, 0);
    EXPECT_EQ(underline, 0);
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("font-chooser.png")));
}

} // namespace
