// The toolkit's message boxes on the headless backend, reached through core's message-box calls as
// every screen reaches them: each kind offers its buttons and answers the codes of the design (closing
// the box gives 4 for a question), Enter presses the focused button, Escape cancels where a box can be
// cancelled and answers No to a Yes/No question, the box is owned by the caller's window (disabled meanwhile)
// or by none, and its title and text are shown as given, the text wrapped to the box.
#include "ui/grids/dialogs/juxMessageBoxDialog.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

// The message box open on the platform, null when none is.
juxMessageBoxDialog* OpenBox(const platform::HeadlessPlatform& p) {
    // Asks for the object behind each window and keeps the first that is a message box. Frames and
    // windows without an object fail the cast and are passed over.
    for (platform::WindowId window : p.GetWindows()) {
        if (auto* box = dynamic_cast<juxMessageBoxDialog*>(juxFindWindowProcedure(window))) {
            return box;
        }
    }
    return nullptr;
}

// Takes the index in the order of GetButtons and clicks the middle of that button, so that
// rounding at its edges does not matter. A button at x 50 that is 100 wide is clicked at 100.
void ClickButton(platform::HeadlessPlatform& p, int index) {
    juxMessageBoxDialog* box = OpenBox(p);
    ASSERT_NE(box, nullptr);
    const std::vector<juxButton*> buttons = box->GetButtons();
    // Guards the access below. A negative index turns into a huge number in the cast and fails
    // here as well.
    ASSERT_LT(static_cast<size_t>(index), buttons.size());
    const juxRect bounds = buttons[static_cast<size_t>(index)]->GetBounds();
    p.Click(box->GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// Copies the captions out, so that they can still be compared when the box and its buttons are
// gone.
std::vector<juxString> Captions(juxMessageBoxDialog& box) {
    std::vector<juxString> captions;
    for (juxButton* button : box.GetButtons()) {
        captions.push_back(button->GetText());
    }
    return captions;
}

struct BoxCase {
    const char* name;
    juxMessageBoxKind kind;
    // Used for questions only; the other kinds carry 0 here and their calls do not take it.
    int questionKind;
    // In the order of GetButtons, which is also the order ClickButton counts in.
    std::vector<const char16_t*> captions;
    // What the user does once the box is open.
    std::function<void(platform::HeadlessPlatform& p)> act;
    int expected;
};

// Each case opens one box through the call for its kind, notes the captions, does what the case
// says and compares the answer. The same act can give different answers: closing gives kAnswerOk
// for an error but kAnswerOther for a question, and Escape gives kAnswerNo only where the question
// has no Cancel.
TEST(juxMessageBoxDialogTest, EachKindOffersItsButtonsAndAnswersItsCodes) {
    using P = platform::HeadlessPlatform;
    using Kind = juxMessageBoxKind;
    // These helpers return the act to be run later, so the index and the key are captured by
    // value.
    auto click = [](int index) { return [index](P& p) { ClickButton(p, index); }; };
    auto key = [](int vk) { return [vk](P& p) { p.Key(vk); }; };
    auto close = [](P& p) { p.RequestClose(OpenBox(p)->GetHandle()); };
    const std::vector<const char16_t*> ok = {u"OK"};
    const std::vector<const char16_t*> yesNo = {u"Yes", u"No"};
    const std::vector<const char16_t*> yesNoCancel = {u"Yes", u"No", u"Cancel"};
    const std::vector<const char16_t*> okCancel = {u"OK", u"Cancel"};
    const std::vector<BoxCase> cases = {
        {"information OK", Kind::Information, 0, ok, click(0), kAnswerOk},
        {"warning Enter", Kind::Warning, 0, ok, key(vk::Return), kAnswerOk},
        {"error Escape", Kind::Error, 0, ok, key(vk::Escape), kAnswerOk},
        {"error closed", Kind::Error, 0, ok, close, kAnswerOk},
        {"yes/no Yes", Kind::Question, kQuestionYesNo, yesNo, click(0), kAnswerYes},
        {"yes/no No", Kind::Question, kQuestionYesNo, yesNo, click(1), kAnswerNo},
        {"yes/no Enter presses the first button", Kind::Question, kQuestionYesNo, yesNo, key(vk::Return),
         kAnswerYes},
        {"yes/no Tab then Enter presses No", Kind::Question, kQuestionYesNo, yesNo,
         [](P& p) {
             p.Key(vk::Tab);
             p.Key(vk::Return);
         },
         kAnswerNo},
        {"yes/no Space on the focused button", Kind::Question, kQuestionYesNo, yesNo, key(vk::Space),
         kAnswerYes},
        {"yes/no Escape answers No", Kind::Question, kQuestionYesNo, yesNo, key(vk::Escape), kAnswerNo},
        {"yes/no closed gives 4", Kind::Question, kQuestionYesNo, yesNo, close, kAnswerOther},
        {"yes/no/cancel No", Kind::Question, kQuestionYesNoCancel, yesNoCancel, click(1), kAnswerNo},
        {"yes/no/cancel Cancel", Kind::Question, kQuestionYesNoCancel, yesNoCancel, click(2), kAnswerOther},
        {"yes/no/cancel Escape", Kind::Question, kQuestionYesNoCancel, yesNoCancel, key(vk::Escape),
         kAnswerOther},
        {"ok/cancel OK", Kind::Question, kQuestionOkCancel, okCancel, click(0), kAnswerOk},
        {"ok/cancel Cancel", Kind::Question, kQuestionOkCancel, okCancel, click(1), kAnswerOther},
        {"ok/cancel closed", Kind::Question, kQuestionOkCancel, okCancel, close, kAnswerOther},
        {"another kind asks yes or no", Kind::Question, 0, yesNo, click(1), kAnswerNo},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        // Comes after the scope is set up, as in the other tests here that have one, so that the
        // calls below open the toolkit's own boxes.
        juxInstallStandardDialogs();
        auto& p = scope.Platform();
        std::vector<juxString> captions;
        // Queued before the box is shown: the call below blocks in the box's loop, and that loop
        // runs this step.
        p.Then([&] {
            juxMessageBoxDialog* box = OpenBox(p);
            ASSERT_NE(box, nullptr);
            // Taken before the act, which closes the box.
            captions = Captions(*box);
            c.act(p);
        });
        // Stands for no answer yet, so a call that was not made cannot pass as one.
        int answer = -1;
        switch (c.kind) {
        case Kind::Information:
            answer = juxShowInformation(juxNativeWindow{0}, juxString(u"Saved."), juxString(u"Vendors"));
            break;
        case Kind::Warning:
            answer = juxShowWarning(juxNativeWindow{0}, juxString(u"Low stock."), juxString(u"Vendors"));
            break;
        case Kind::Error:
            answer = juxShowError(juxNativeWindow{0}, juxString(u"Failed."), juxString(u"Vendors"));
            break;
        case Kind::Question:
            // The kind of question picks the buttons. The last case passes 0, which matches none
            // of the named kinds there, and gets Yes and No.
            answer = juxAskQuestion(juxNativeWindow{0}, juxString(u"Delete?"), juxString(u"Vendors"),
                                    c.questionKind);
            break;
        }
        EXPECT_EQ(answer, c.expected);
        std::vector<juxString> expectedCaptions;
        for (const char16_t* caption : c.captions) {
            expectedCaptions.emplace_back(caption);
        }
        EXPECT_EQ(captions, expectedCaptions);
        EXPECT_EQ(OpenBox(p), nullptr);
        // No frame runs in this test, so the list of windows must be empty once the box is closed,
        // not merely free of message boxes.
        EXPECT_TRUE(p.GetWindows().empty()) << "the box's window is gone";
    }
}

// The question is asked from a control inside the frame, and the box has to be owned by the
// frame's window. While the box is open the frame takes no input; after the answer it does again.
TEST(juxMessageBoxDialogTest, TheCallersWindowOwnsTheBoxAndIsDisabledMeanwhile) {
    WindowPlatformScope scope;
    juxInstallStandardDialogs();
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl control;
    // The control needs its place in the frame before it asks, as the owner of the box follows
    // from the window the control is in.
    frame.onBuild = [&] { PlaceInRow(frame, {&control}); };
    int answer = -1;
    platform::HeadlessPlatform::WindowInfo boxInfo;
    // Starts as true so that the check for false fails if the step that reads it never ran.
    bool frameEnabledDuring = true;
    p.Then([&] {
        // Blocks until the box is answered; the step after this one answers it by clicking No, the
        // button at index 1.
        answer = control.AskQuestion(juxString(u"Save changes?"), juxString(u"Customers"), kQuestionYesNo);
    });
    p.Then([&] {
        juxMessageBoxDialog* box = OpenBox(p);
        ASSERT_NE(box, nullptr);
        boxInfo = scope.Info(box->GetHandle());
        frameEnabledDuring = scope.Info(frame.GetHandle()).enabled;
        ClickButton(p, 1);
    });
    // The frame has to be enabled again before it is asked to close.
    p.Then([&] { EXPECT_TRUE(scope.Info(frame.GetHandle()).enabled); });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(answer, kAnswerNo);
    EXPECT_EQ(boxInfo.kind, platform::WindowKind::Dialog);
    EXPECT_EQ(boxInfo.owner, frame.GetHandle());
    EXPECT_FALSE(frameEnabledDuring);
    EXPECT_EQ(boxInfo.title, u"Customers");
}

// Code below the toolkit shows boxes on the main frame through juxMainFrameOwner, which the toolkit's
// install call answers: the frame's window while a main frame exists, none before and after.
TEST(juxMessageBoxDialogTest, BoxesOnTheMainFrameAreOwnedByItOnceItExists) {
    WindowPlatformScope scope;
    juxInstallStandardDialogs();
    // No main frame exists yet, so a box shown now would have no owner.
    EXPECT_EQ(juxMainFrameOwner(), 0u);
    auto& p = scope.Platform();
    platform::HeadlessPlatform::WindowInfo info;
    size_t buttons = 0;
    {
        // The inner block ends the frame's life, which is what lets the last check of the test see
        // the owner go back to 0.
        TestFrame frame;
        // The owner is asked for when the step runs, with the frame already open. Asked for
        // outside the step it would be too early to tell whether the running frame is found.
        p.Then([&] { juxShowWarning(juxMainFrameOwner(), juxString(u"Outdated."), juxString(u"Warning")); });
        p.Then([&] {
            juxMessageBoxDialog* box = OpenBox(p);
            ASSERT_NE(box, nullptr);
            info = scope.Info(box->GetHandle());
            // Counted before the click, which closes the box.
            buttons = box->GetButtons().size();
            ClickButton(p, 0);
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(info.owner, frame.GetHandle());
        EXPECT_EQ(buttons, 1u) << "a warning offers OK only";
    }
    EXPECT_EQ(juxMainFrameOwner(), 0u);
}

TEST(juxMessageBoxDialogTest, WithoutAnOwnerTheBoxIsAWindowOfItsOwn) {
    WindowPlatformScope scope;
    juxInstallStandardDialogs();
    auto& p = scope.Platform();
    platform::HeadlessPlatform::WindowInfo info;
    // Queued ahead of the call, which returns only when Return has pressed OK.
    p.Then([&] {
        info = scope.Info(OpenBox(p)->GetHandle());
        p.Key(vk::Return);
    });
    // The cast picks the overload that takes a component and hands it none, where the other tests
    // pass a window handle of 0.
    EXPECT_EQ(juxShowInformation(static_cast<juxComponent*>(nullptr), juxString(u"Done."), juxString()),
              kAnswerOk);
    EXPECT_EQ(info.owner, 0u);
    // A box without an owner is a window of kind Frame; the one owned by a frame in the test above
    // is of kind Dialog.
    EXPECT_EQ(info.kind, platform::WindowKind::Frame);
    EXPECT_EQ(info.title, u"") << "an empty title gives an empty caption";
}

TEST(juxMessageBoxDialogTest, TitleAndTextAreShownAsGivenAndTheTextWrapsToTheBox) {
    juxPaintEnvironment environment;
    // A translation that would turn this very title into another word. The title still has to read
    // "Vendors", which shows that boxes do not send it through the label translation.
    environment.translateLabel = [](const juxString& label) {
        return label == juxString(u"Vendors") ? juxString(u"Lieferanten") : label;
    };
    juxSetPaintEnvironment(environment);
    WindowPlatformScope scope;
    juxInstallStandardDialogs();
    auto& p = scope.Platform();
    juxString text;
    // Forty times "pump " makes 200 characters, enough to need more than one line.
    for (int i = 0; i < 40; ++i) {
        text = text + u"pump ";
    }
    text = text + u"\r\nlast line";
    std::vector<juxString> lines;
    std::u16string title;
    p.Then([&] {
        juxMessageBoxDialog* box = OpenBox(p);
        ASSERT_NE(box, nullptr);
        lines = box->GetLines();
        title = scope.Info(box->GetHandle()).title;
        p.Key(vk::Escape);
    });
    juxShowWarning(juxNativeWindow{0}, text, juxString(u"Vendors"));
    // The paint environment is shared by the whole program, so it is put back before the checks: a
    // failing ASSERT leaves the test at once and would skip anything after it.
    juxSetPaintEnvironment(juxPaintEnvironment{});
    EXPECT_EQ(title, u"Vendors");
    // At least two lines for the wrapped words and one for "last line".
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), juxString(u"last line")) << "the text's own line break is kept";
    TestSurface measure(10, 10);
    // The widths compare with kTextWidth only as long as this is the font the box wraps its text
    // in.
    measure.Surface().SetFont(juxString(u"Arial"), 9, 0, 0, 0);
    juxString joined;
    // Leaves out the last line, which is checked on its own above.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_LE(measure.Surface().GetTextWidth(lines[i]), juxMessageBoxDialog::kTextWidth);
        // Wrapping drops the blank at the end of each line, so one is added back. Lines "pump
        // pump" and "pump" join to "pump pump pump ", which ends in a blank just as the text does
        // before its line break.
        joined = joined + lines[i] + u" ";
    }
    EXPECT_EQ(joined.Str() + u"\r\nlast line", text.Str()) << "no word lost or split";
}

// There is no WindowPlatformScope here, so no box can open. The question must return without
// waiting, with the same answer as a Yes/No box that is closed.
TEST(juxMessageBoxDialogTest, WithoutAWindowLayerTheBoxIsLoggedAndAnsweredAsClosed) {
    juxInstallStandardDialogs();
    EXPECT_EQ(
        juxAskQuestion(juxNativeWindow{0}, juxString(u"Delete?"), juxString(u"Vendors"), kQuestionYesNo),
        kAnswerOther);
    // The handler outlives the test, so the installed one is replaced by an empty one at the end.
    juxSetMessageBoxHandler({});
}

} // namespace

namespace {

// The messages of the program's start-up, first-run and rebuild paths, as those paths word them, each
// laid out in its box: every line, drawn where the box draws it, keeps all of its ink (nothing clipped at
// the box's right edge), the text stands inside the box and the box inside the screen.
TEST(juxMessageBoxDialogTest, StartUpFirstRunAndRebuildMessagesFitTheirBoxes) {
    // Contains no blank, so wrapping between words cannot shorten it. It is the hardest piece to
    // fit, above all on the screen 400 wide.
    const juxString longPath(
        u"/home/station/.local/share/juxGas/a-rather-long-folder-name-for-this-station/juxGas.ini");
    struct Case {
        juxString text;
        platform::Size screen;
    };
    const std::vector<Case> cases = {
        {juxString(u"Would you like to setup your employees now?"), {1280, 1024}},
        {juxString(u"Would you like to setup your tax rates now?"), {1280, 1024}},
        {juxString(u"There are no fuel pumps currently setup in the system"), {1280, 1024}},
        {juxString(u"/home/station/juxGas/juxGas.jdb.bak\n The system will next attempt to rebuild the "
                   u"database, press OK to continue."),
         {1280, 1024}},
        {juxString(u"Unable to open the database\nMake sure the application settings file ") + longPath +
             u" is configured with the correct database path/name",
         {1280, 1024}},
        {juxString(u"Unable to open the database\nMake sure the application settings file ") + longPath +
             u" is configured with the correct database path/name",
         {400, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.ToUtf8() + " on a screen " + std::to_string(c.screen.width) + " wide");
        // The scope is given the size of the screen, against which the box is measured below.
        WindowPlatformScope scope(c.screen);
        juxInstallStandardDialogs();
        auto& p = scope.Platform();
        // The checks run in this step because the box and its layout exist only until Return is
        // pressed at the end of it.
        p.Then([&] {
            juxMessageBoxDialog* box = OpenBox(p);
            ASSERT_NE(box, nullptr);
            const platform::Rect outer = scope.Info(box->GetHandle()).bounds;
            EXPECT_GE(outer.x, 0);
            EXPECT_LE(outer.x + outer.width, c.screen.width) << "the box stays inside the screen";
            std::vector<juxComponent*> parts;
            box->GetContentPane()->GetShowingChildren(parts);
            juxComponent* body = nullptr;
            for (juxComponent* part : parts) {
                // The body is recognised by its class name among the showing children; other parts
                // leave the pointer as it was.
                body = part->GetClassName() == juxString(u"juxMessageBoxBody") ? part : body;
            }
            ASSERT_NE(body, nullptr);
            EXPECT_LE(body->GetX() + body->GetWidth(), box->GetClientWidth()) << "the text inside the box";
            // The body holds the icon, a gap and the text side by side, so the text gets what the
            // first two leave over.
            const int textWidth =
                body->GetWidth() - juxMessageBoxDialog::kIconSize - juxMessageBoxDialog::kIconGap;
            for (const juxString& line : box->GetLines()) {
                // The surface is 40 pixels wider than the text column, so ink is cut by the
                // rectangle passed to DrawText and not by the edge of the surface.
                TestSurface inBox(textWidth + 40, 30);
                TestSurface unbounded(2000, 30);
                // Both surfaces get the same font and black text, so their pixel counts differ
                // only if one of them loses ink.
                for (TestSurface* surface : {&inBox, &unbounded}) {
                    surface->Surface().SetFont(juxString(kDefaultComponentFontName),
                                               kDefaultComponentFontSize, 0, 0, 0);
                    surface->Surface().SetTextColor(juxColor(0, 0, 0));
                }
                inBox.Surface().DrawText(line, juxRect(0, 0, textWidth, 26), 0, 1, 1);
                unbounded.Surface().DrawText(line, juxRect(0, 0, 2000, 26), 0, 1, 1);
                // Each line is drawn once in the box's width and once with 2000 pixels of room.
                // Equal counts of pixels that are not white mean that nothing was cut off; a
                // single missing pixel fails the check.
                EXPECT_EQ(inBox.CountNotWhite(), unbounded.CountNotWhite()) << "clipped: " << line.ToUtf8();
            }
            // Presses OK, which lets the juxShowWarning call below return and the next case begin.
            p.Key(vk::Return);
        });
        juxShowWarning(juxNativeWindow{0}, c.text, juxString(u"Connection Error"));
    }
}

} // namespace
