// The font chooser on the headless backend over the fonts installed for the screen (Liberation and
// Lato, scripts/packages/canvas.list): what it starts on, what comes back for each face and size, the
// faces it keeps when a face is not installed, and Cancel.
#include "ui/grids/dialogs/juxChoosers.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxFontChooserDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// The five in/out arguments of juxChooseFont in one value, so that a case can state the font
// before and after the call and compare the two at once.
struct Font {
    juxString face;
    double size = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Font. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Font& font, std::ostream* os) {
    *os << font.face.ToUtf8() << " " << font.size << " bold " << font.bold << " italic " << font.italic
        << " underline " << font.underline;
}

// Sizes are compared exactly, without a tolerance: what is expected is either a whole number or
// the very value handed in, such as 10.9 after Cancel.
bool operator==(const Font& a, const Font& b) {
    return a.face == b.face && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

// What the chooser showed when it opened.
struct Opening {
    juxString face;
    juxString family;
    juxString style;
    juxString size;
    juxNativeWindow owner = 0;
    juxString title;
};

// juxChooseFont over a frame with the font handed in; the user then does choice.
int Choose(Font& font, const FontChoice& choice, Opening& opening) {
    WindowPlatformScope scope;
    P& p = scope.Platform();
    TestFrame frame;
    // Neither of the chooser's answers (0 and 1), so a call that never returned shows up in the
    // caller's check.
    int result = -1;
    // This step stays inside juxChooseFont until the dialog is left. The next step therefore runs
    // while the chooser is open, and everything captured by reference is still alive.
    p.Then([&] { result = juxChooseFont(font.face, font.size, font.bold, font.italic, font.underline); });
    p.Then([&] {
        auto* dialog = FindOpenDialog<juxFontChooserDialog>(p);
        ASSERT_NE(dialog, nullptr);
        const platform::HeadlessPlatform::WindowInfo info = scope.Info(dialog->GetHandle());
        // Read before the choice is made, because answering the chooser changes these same fields.
        opening = {dialog->GetFace(),
                   dialog->GetFamilyList().GetSelectedText(),
                   dialog->GetFaceList().GetSelectedText(),
                   dialog->GetSizeField().GetValue(),
                   info.owner,
                   juxString(info.title)};
        AnswerFontChooser(p, choice);
    });
    // Queued before Run starts, since Run returns only when the frame is closed.
    p.RequestClose(frame.GetHandle());
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(opening.owner, frame.GetHandle()) << "over the main frame";
    EXPECT_EQ(opening.title, juxString(u"Font"));
    EXPECT_TRUE(scope.boxes.empty());
    return result;
}

// An accepted size loses its fraction (10.5 gives 10, 9.9 gives 9), only the bold styles set bold,
// and the underline comes back as 0. Leaving by Cancel or the close box writes nothing back.
TEST(juxChooseFontTest, TheChosenFaceSizeAndStyleComeBackByTheChoosersRules) {
    struct Case {
        const char* name;
        FontChoice choice;
        int result;
        Font after;
    };
    // The underline is set here so that both outcomes show: an accepted case brings back 0, a
    // cancelled one still has 1.
    const Font start{juxString(u"Liberation Sans"), 12.0, 0, 0, 1};
    const std::vector<Case> cases = {
        {"semibold is not bold", {u"Lato", u"Semibold", u"10.5"}, 1, {u"Lato", 10.0, 0, 0, 0}},
        {"heavy is not bold", {u"Lato", u"Heavy", u"11"}, 1, {u"Lato", 11.0, 0, 0, 0}},
        {"bold is bold", {u"Lato", u"Bold", u"9.9"}, 1, {u"Lato", 9.0, 1, 0, 0}},
        {"bold italic",
         {u"Liberation Serif", u"Bold Italic", u"14"},
         1,
         {u"Liberation Serif", 14.0, 1, 1, 0}},
        {"italic", {u"Liberation Mono", u"Italic", u"8.5"}, 1, {u"Liberation Mono", 8.0, 0, 1, 0}},
        {"untouched", {}, 1, {u"Liberation Sans", 12.0, 0, 0, 0}},
        {"Cancel changes nothing", {u"Lato", u"Bold", u"20", DialogExit::Cancel}, 0, start},
        {"the close box changes nothing", {u"Lato", u"Bold", u"20", DialogExit::CloseBox}, 0, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, as the chooser writes its answer into the font it is given.
        Font font = start;
        Opening opening;
        EXPECT_EQ(Choose(font, c.choice, opening), c.result);
        EXPECT_EQ(font, c.after);
        // The choice has no influence on the opening state: 12.0 without bold or italic opens as
        // Regular at "12" in each case.
        EXPECT_EQ(opening.family, juxString(u"Liberation Sans"));
        EXPECT_EQ(opening.style, juxString(u"Regular"));
        EXPECT_EQ(opening.size, juxString(u"12"));
    }
}

// Each case is cancelled, so only the opening state differs. The face is matched without regard to
// case and shown in its installed spelling, 10.9 shows as "10", and -3 leaves the size field
// empty.
TEST(juxChooseFontTest, ItStartsOnTheFaceSizeAndStyleHandedIn) {
    struct Case {
        const char* name;
        Font start;
        const char16_t* face;
        const char16_t* family;
        const char16_t* style;
        const char16_t* size;
    };
    // The table below keeps pointers from CStr() into this string, so it must live until the loop
    // is done.
    const juxString longest(u"Not An Installed Family Of 31 C");
    const juxString tooLong(u"Not An Installed Family Of 32 Ch");
    // The two names sit on either side of the length limit: 31 characters are shown, 32 are not.
    // These checks stop the test if an edit to a literal moves it off that edge.
    ASSERT_EQ(longest.GetLength(), 31);
    ASSERT_EQ(tooLong.GetLength(), 32);
    const std::vector<Case> cases = {
        {"bold italic, the fraction dropped",
         {u"liberation serif", 10.9, 1, 1, 0},
         u"Liberation Serif",
         u"Liberation Serif",
         u"Bold Italic",
         u"10"},
        {"italic only",
         {u"Liberation Sans", 8, 0, 1, 0},
         u"Liberation Sans",
         u"Liberation Sans",
         u"Italic",
         u"8"},
        {"a face the canvas maps stays chosen", {u"Arial", 9, 1, 0, 0}, u"Arial", u"Arial", u"Bold", u"9"},
        {"31 characters go in", {longest, 9, 0, 0, 0}, longest.CStr(), longest.CStr(), u"Regular", u"9"},
        {"32 characters leave the face empty", {tooLong, 9, 0, 0, 0}, u"", u"", u"Regular", u"9"},
        {"no face", {u"", 9, 0, 0, 0}, u"", u"", u"Regular", u"9"},
        {"a size no font has", {u"Lato", -3, 0, 0, 0}, u"Lato", u"Lato", u"Regular", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Font font = c.start;
        Opening opening;
        const FontChoice cancel{juxString(), juxString(), juxString(), DialogExit::Cancel};
        EXPECT_EQ(Choose(font, cancel, opening), 0);
        EXPECT_EQ(opening.face, juxString(c.face));
        EXPECT_EQ(opening.family, juxString(c.family));
        EXPECT_EQ(opening.style, juxString(c.style));
        EXPECT_EQ(opening.size, juxString(c.size));
        // Cancel must not hand back the tidied values either: "liberation serif" keeps its small
        // letters and 10.9 its fraction.
        EXPECT_EQ(font, c.start) << "cancelled";
    }
}

// An empty face on OK means "keep the one handed in", while style and size are still taken. In the
// first case bold 1, italic 0 turns into 0 and 1 by choosing Italic, and the 32-character name
// survives although the dialog could not show it.
TEST(juxChooseFontTest, AFaceLeftEmptyKeepsTheOneHandedInAndANotInstalledFaceComesBackAsIs) {
    const juxString tooLong(u"Not An Installed Family Of 32 Ch");
    struct Case {
        const char* name;
        Font start;
        FontChoice choice;
        Font after;
    };
    const std::vector<Case> cases = {
        {"32 characters, nothing chosen",
         {tooLong, 9, 1, 0, 0},
         {juxString(), u"Italic", u"9"},
         {tooLong, 9, 0, 1, 0}},
        {"32 characters, a family chosen", {tooLong, 9, 0, 0, 0}, {u"Lato", u"", u""}, {u"Lato", 9, 0, 0, 0}},
        {"a mapped face kept", {u"Arial", 10, 1, 1, 0}, {}, {u"Arial", 10, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Font font = c.start;
        Opening opening;
        EXPECT_EQ(Choose(font, c.choice, opening), 1);
        EXPECT_EQ(font, c.after);
    }
}

TEST(juxChooseFontTest, OkWithoutASizeWarnsAndTheChooserStaysOpen) {
    WindowPlatformScope scope;
    P& p = scope.Platform();
    Font font{u"Lato", 12, 0, 0, 0};
    bool openAfterOk = false;
    juxNativeWindow dialogWindow = 0;
    // Queued before the call at the end of the test, which does not return until the dialog is
    // closed.
    p.Then([&] {
        auto* dialog = FindOpenDialog<juxFontChooserDialog>(p);
        ASSERT_NE(dialog, nullptr);
        dialogWindow = dialog->GetHandle();
        dialog->GetSizeField().SetValue(juxString());
        p.Key(vk::Return);
        // Queued behind the key, so it looks for the dialog only after Return has been handled.
        p.Then([&] {
            auto* open = FindOpenDialog<juxFontChooserDialog>(p);
            openAfterOk = open != nullptr;
            // Had Return closed the dialog there would be nothing left to answer. Otherwise a size
            // is entered so that the second OK is accepted and the call returns.
            if (open != nullptr) {
                open->GetSizeField().SetValue(juxString(u"16"));
                LeaveDialog(p, *open, DialogExit::Ok);
            }
        });
    });
    EXPECT_EQ(juxChooseFont(font.face, font.size, font.bold, font.italic, font.underline), 1);
    EXPECT_TRUE(openAfterOk);
    ASSERT_EQ(scope.boxes.size(), 1u);
    EXPECT_EQ(scope.boxes[0].text, juxString(u"Please enter a font size"));
    EXPECT_EQ(scope.boxes[0].title, juxString(u"Font"));
    // The handle was noted while the dialog was open, as the dialog is gone by now.
    EXPECT_EQ(scope.boxes[0].owner, dialogWindow);
    EXPECT_EQ(font.size, 16.0);
}

TEST(juxChooseFontTest, GetFontIsTheSameChooser) {
    WindowPlatformScope scope;
    P& p = scope.Platform();
    // The answer is scripted first, because juxGetFont blocks until its dialog is left.
    ScriptFontChooserAnswer(p, {u"Liberation Mono", u"Bold", u"10"});
    Font font{u"Liberation Sans", 12, 0, 1, 1};
    EXPECT_EQ(juxGetFont(font.face, font.size, font.bold, font.italic, font.underline), 1);
    // Each argument differs from what was handed in, apart from the ones the style leaves at 0:
    // italic and underline go from 1 to 0, bold from 0 to 1.
    EXPECT_EQ(font, (Font{u"Liberation Mono", 10, 1, 0, 0}));
}

} // namespace
