// The text field on the headless backend: focus, typing and the one change report, the edit notice,
// pasting, word selection, drag scrolling on the virtual clock, the context menu, password mode, the
// keyboard button and Enter.
#include "ui/controls/juxTextField.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/FieldFixture.h"
#include "tests/ui/window/MenuFixture.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace vk = platform::vk;
using Scene = FieldScene<juxTextField>;

// The two flags are positional, shift first and control second, so swapping them would turn every
// Ctrl+V in the cases below into Shift+V.
constexpr platform::Modifiers kShift{true, false};
constexpr platform::Modifiers kCtrl{false, true};
// The field's text starts 3 pixels into it: x 4 in the window.
constexpr int kTextLeft = 4;

// The case tables hold plain std::u16string, while the field and its events hand out juxString.
// This bridges the two, so that expected and actual values are compared as the same type.
juxString J(const std::u16string& text) {
    return juxString(std::u16string_view(text));
}

// Looks the handler up by address among all records of the global timer list. The drag test uses
// it to tell a scrolling that has ended from one whose ticks merely no longer move the caret.
bool HasTimers(const juxTimerHandler* handler) {
    const std::vector<juxTimerRecord>& records = g_timerRecords();
    return std::any_of(records.begin(), records.end(),
                       [handler](const juxTimerRecord& record) { return record.handler == handler; });
}

// Chooses entry index of the context menu open on the newest popup.
void ChooseMenuEntry(platform::HeadlessPlatform& p, int entry) {
    // The popup is looked up inside a queued step, since the right click that opens the menu is
    // itself only queued when this function is called. The click queued from here then goes to the
    // popup's own coordinates, not to the frame's.
    p.Then([&p, entry] {
        const platform::WindowId popup = NewestPopup(p);
        ASSERT_NE(popup, 0u) << "the context menu is open";
        // Aims at the middle of the entry: the border, the full height of the entries above, then
        // half an entry. Entry 1 is thus hit one and a half entry heights below the border. The
        // tests count on Copy being entry 0 and Paste entry 1.
        const int y =
            juxMenuTracker::kBorder + juxMenuTracker::kItemHeight * entry + juxMenuTracker::kItemHeight / 2;
        p.Click(popup, 40, y);
    });
}

// Each case moves the focus by Tab alone: out, in, out, then in and out once more. The start text
// is set while the other control has the focus, so that coming back takes it as the text a later
// change is measured against.
TEST(juxTextFieldTest, TabbingInSelectsAllTypingReplacesAndLeavingReportsOnceIgnoringCase) {
    struct Case {
        std::u16string start;
        std::u16string typed;
        size_t reports;
    };
    // In the first case "Diesel" becomes "x", which is one report. In the second the field really
    // holds "DIESEL" afterwards, but this differs from "diesel" only in case, so leaving reports
    // nothing.
    const std::vector<Case> cases = {
        {u"Diesel", u"x", 1},
        {u"diesel", u"DIESEL", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start.begin(), c.start.end()));
        Scene f;
        auto& p = f.P();
        f.Run([&] {
            // From the field, focused as the window opened, to the other control and back.
            p.Key(vk::Tab);
            p.Then([&] { f.field.SetText(J(c.start)); });
            p.Key(vk::Tab);
            p.Then([&] {
                ASSERT_EQ(f.field.IsFocused(), 1);
                EXPECT_TRUE(f.field.HasSelection());
                // With everything selected the caret stands behind the last character, at 6 for
                // "Diesel". The first typed character then replaces the selection and the others
                // are appended to it.
                EXPECT_EQ(f.field.GetSelectedText(), J(c.start)) << "the whole text is selected";
                EXPECT_EQ(f.field.GetCaret(), static_cast<int>(c.start.size()));
            });
            p.TypeText(c.typed);
            p.Then([&] {
                EXPECT_EQ(f.field.GetText(), J(c.typed)) << "the first character replaced the text";
                EXPECT_TRUE(f.changes.events.empty()) << "nothing is reported while typing";
            });
            p.Key(vk::Tab);
            p.Then([&] {
                // The other control has gained the focus twice by now, at the first Tab and at
                // this third one. The count shows that the Tab really left the field before the
                // reports are looked at.
                EXPECT_EQ(f.other.focusGained, 2);
                ASSERT_EQ(f.changes.events.size(), c.reports);
                if (c.reports == 1) {
                    const ChangeEvent& change = f.changes.events[0];
                    EXPECT_EQ(change.GetPreviousText(), J(c.start));
                    EXPECT_EQ(change.GetNewText(), J(c.typed));
                    EXPECT_EQ(change.GetSourceId(), f.field.GetId());
                    EXPECT_EQ(change.GetId(), f.field.GetId());
                }
                EXPECT_EQ(f.frame.IsChanged(), 0) << "the field never marks its window changed";
            });
            // Back and away again without typing: the reported text is the new measure.
            p.Key(vk::Tab);
            // The count is cumulative: the first case must still have its single event after this
            // second visit. Were "x" still measured against "Diesel", leaving again would add
            // another one.
            p.Key(vk::Tab);
            p.Then([&] { EXPECT_EQ(f.changes.events.size(), c.reports); });
        });
    }
}

// The edit notice: one event per edit of the user's that changed the text, with the text before and
// after it, whatever key or menu made it; keys that change nothing and a text set from code send none, and
// the one report at the focus loss comes as before.
TEST(juxTextFieldTest, EachEditThatChangesTheTextSendsOneEditNoticeAndTheFocusLossStillReportsOnce) {
    using Notices = std::vector<std::pair<std::u16string, std::u16string>>;
    using P = platform::HeadlessPlatform;
    // One way of editing, with the notices it must cause in order, each as the text before and
    // after, and the text left at the end. The edit only queues steps; the checks are queued
    // behind it.
    struct Case {
        const char* name;
        std::function<void(P&, Scene&)> edit;
        Notices notices;
        std::u16string text;
    };
    struct Press {
        int key;
        platform::Modifiers modifiers{};
    };
    // The keys, then the text typed.
    const auto keys = [](std::vector<Press> presses, std::u16string typed = u"") {
        // The presses and the typed text are captured by value, because the returned function is
        // stored in the case table and runs long after the arguments of keys are gone.
        return [presses, typed](P& p, Scene&) {
            for (const Press& press : presses) {
                p.Key(press.key, press.modifiers);
            }
            p.TypeText(typed);
        };
    };
    // Each notice starts where the one before ended: typing "cd" behind "ab" gives "ab" to "abc",
    // then "abc" to "abcd". Replacing a selection is a single edit, so "z" over the selected "ab"
    // goes straight from "ab" to "z" without an empty text in between.
    const std::vector<Case> cases = {
        {"typed characters", keys({{vk::End}}, u"cd"), {{u"ab", u"abc"}, {u"abc", u"abcd"}}, u"abcd"},
        {"a character over the whole text selected", keys({{'A', kCtrl}}, u"z"), {{u"ab", u"z"}}, u"z"},
        {"Backspace", keys({{vk::End}, {vk::Back}}), {{u"ab", u"a"}}, u"a"},
        {"Delete of the selection", keys({{'A', kCtrl}, {vk::Delete}}), {{u"ab", u""}}, u""},
        {"Ctrl+V", keys({{vk::End}, {'V', kCtrl}}), {{u"ab", u"abx"}}, u"abx"},
        {"Shift+Insert", keys({{vk::End}, {vk::Insert, kShift}}), {{u"ab", u"abx"}}, u"abx"},
        {"the menu's Paste",
         [](P& p, Scene& f) {
             p.Key(vk::End);
             p.RightClick(f.Frame(), 50, Scene::kY);
             ChooseMenuEntry(p, 1);
         },
         {{u"ab", u"abx"}},
         u"abx"},
        {"Backspace at the start, Delete at the end",
         keys({{vk::Home}, {vk::Back}, {vk::End}, {vk::Delete}}),
         {},
         u"ab"},
        {"caret keys, Ctrl+A and Ctrl+C", keys({{vk::Left, kShift}, {'A', kCtrl}, {'C', kCtrl}}), {}, u"ab"},
        {"a text set from code",
         [](P& p, Scene& f) { p.Then([&f] { f.field.SetText(u"xyz"); }); },
         {},
         u"xyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene f;
        auto& p = f.P();
        RecordingChangeHandler edits;
        f.field.SetEditHandler(&edits);
        f.Run([&] {
            // The edit handler is already installed here, so a notice sent for this text would
            // appear as an extra first entry and fail the comparison below. The clipboard text "x"
            // is what the three pasting cases insert.
            f.field.SetText(u"ab");
            p.SetClipboardText(u"x");
            c.edit(p, f);
            p.Then([&] {
                Notices notices;
                for (const ChangeEvent& notice : edits.events) {
                    notices.emplace_back(notice.GetPreviousText().View(), notice.GetNewText().View());
                    EXPECT_EQ(notice.GetSourceId(), f.field.GetId());
                }
                EXPECT_EQ(notices, c.notices);
                EXPECT_EQ(f.field.GetText(), J(c.text));
                EXPECT_TRUE(f.changes.events.empty()) << "no report before the focus leaves";
            });
            p.Key(vk::Tab);
            p.Then([&] {
                EXPECT_EQ(edits.events.size(), c.notices.size()) << "the focus loss sends no notice";
                // Comparing the texts is not enough to expect a report: the text set from code
                // ends as "xyz", which differs from "ab", and still none may come. Only a case
                // with notices, that is with an edit of the user's, counts as changed.
                const bool changed = !c.notices.empty() && c.text != u"ab";
                ASSERT_EQ(f.changes.events.size(), changed ? 1u : 0u);
                if (changed) {
                    EXPECT_EQ(f.changes.events[0].GetPreviousText(), juxString(u"ab"));
                    EXPECT_EQ(f.changes.events[0].GetNewText(), J(c.text));
                }
            });
        });
    }
}

// The typed digits make the caret's place visible in the text. A press that places the caret past
// the end lets the digit be appended, whereas a selection kept by the press is replaced by it.
TEST(juxTextFieldTest, ThePressThatGivesTheFocusPlacesTheCaretOrKeepsTheTextSelectedAsTold) {
    struct Case {
        juxFocusPress press;
        // After the focusing press, a further press, and the first press after code moved the focus.
        std::vector<std::u16string> texts;
    };
    // With PlacesCaret each press goes to the end, so "15" grows to "157", "1578" and "15789".
    // With SelectsAll the focusing press keeps "15" selected and "7" replaces it, the next press
    // places the caret and gives "78", and the press after RequestFocus counts as a focusing one
    // again, so "9" replaces everything.
    const Case cases[] = {
        {juxFocusPress::PlacesCaret, {u"157", u"1578", u"15789"}},
        {juxFocusPress::SelectsAll, {u"7", u"78", u"9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.press));
        Scene f;
        auto& p = f.P();
        f.field.SetFocusPress(c.press);
        std::vector<std::u16string> texts;
        // Reading the text is queued like the typing, so every call notes the state at its own
        // place in the sequence. The list is compared as a whole after the run.
        const auto record = [&] { p.Then([&] { texts.emplace_back(f.field.GetText().View()); }); };
        f.Run([&] {
            // The text is set and the focus then moved away, so that the click below is really the
            // press that brings the focus back.
            p.Then([&] { f.field.SetText(u"15"); });
            p.Key(vk::Tab);
            // Past the end of the text, which a placed caret so ends.
            p.Click(f.Frame(), 150, Scene::kY);
            p.TypeText(u"7");
            record();
            // Moves the virtual clock on, so that the next press at the same spot is a single
            // click of its own and not the second half of a double click, which would select text
            // instead of placing the caret.
            p.Advance(600);
            p.Click(f.Frame(), 150, Scene::kY);
            p.TypeText(u"8");
            record();
            p.Key(vk::Tab);
            p.Then([&] { f.field.RequestFocus(); });
            p.Advance(600);
            p.Click(f.Frame(), 150, Scene::kY);
            p.TypeText(u"9");
            record();
        });
        EXPECT_EQ(texts, c.texts);
    }
}

// All three ways of pasting must give the same result, so the path is the only thing that varies.
// The brackets show both where the text went in and that nothing around it was touched.
TEST(juxTextFieldTest, PastingTurnsTabsIntoFourBlanksAndDropsCarriageReturnsOnEveryPath) {
    enum class Path { CtrlV, ShiftInsert, Menu };
    for (Path path : {Path::CtrlV, Path::ShiftInsert, Path::Menu}) {
        SCOPED_TRACE(static_cast<int>(path));
        Scene f;
        auto& p = f.P();
        f.Run([&] {
            f.field.SetText(juxString(u"[]"));
            p.SetClipboardText(u"a\tb\r\nc");
            // The caret between the brackets.
            p.Key(vk::Home);
            p.Key(vk::Right);
            switch (path) {
            case Path::CtrlV:
                p.Key('V', kCtrl);
                break;
            case Path::ShiftInsert:
                p.Key(vk::Insert, kShift);
                break;
            case Path::Menu:
                // The caret has to survive the right click. If the click moved it, the text would
                // not land between the brackets and the shared expectation below would fail for
                // this path alone.
                p.RightClick(f.Frame(), 50, Scene::kY);
                ChooseMenuEntry(p, 1);
                break;
            }
            p.Then([&] {
                EXPECT_EQ(f.field.GetText(), juxString(u"[a    b\nc]"));
                // The pasted text has 8 characters after the conversion: a, four blanks, b, the
                // line feed and c. Together with the opening bracket before it, this puts the
                // caret at 9.
                EXPECT_EQ(f.field.GetCaret(), 9) << "behind the pasted text";
                EXPECT_EQ(f.Clipboard(), u"a\tb\r\nc") << "the clipboard keeps its text";
            });
        });
    }
}

// The x positions are computed from the measured character widths, as the test cannot assume fixed
// ones. Each aims at the middle of a character, so that rounding cannot move the click to its
// neighbour.
TEST(juxTextFieldTest, DoubleClickSelectsTheWordTheBlanksOrAfterTheEndEverything) {
    const juxString text(u"fill up  tank");
    FieldTextWidths widths;
    struct Case {
        int x;
        std::u16string selected;
    };
    // Index 5 is the "u" of "up", 7 the first of the two blanks before "tank" and 0 the "f" of
    // "fill". The last x lies 10 pixels behind the drawn text, where no character is hit.
    const std::vector<Case> cases = {
        {widths.MiddleOf(text, 5, kTextLeft), u"up"},
        {widths.MiddleOf(text, 7, kTextLeft), u"  "},
        {widths.MiddleOf(text, 0, kTextLeft), u"fill"},
        {kTextLeft + widths.Of(text) + 10, u"fill up  tank"},
    };
    Scene f;
    auto& p = f.P();
    f.Run([&] {
        f.field.SetText(text);
        for (const Case& c : cases) {
            // One scene serves all cases, so the clock has to move on between them; otherwise two
            // neighbouring double clicks could be taken for one longer series of clicks.
            p.Advance(600);
            p.DoubleClick(f.Frame(), c.x, Scene::kY);
            p.Then([&] {
                EXPECT_EQ(f.field.GetSelectedText(), J(c.selected)) << "at x " << c.x;
                EXPECT_EQ(f.field.GetCaret(), f.field.GetSelectionEnd()) << "the caret ends the selection";
            });
        }
    });
}

// Runs two rounds in one window. The first follows three single ticks, a return over the text and
// a release; the second lets the scrolling run until the start of the text ends it. Each round
// hands its remaining steps on as a function, because they depend on a scroll position known only
// while the loop runs.
TEST(juxTextFieldTest, DraggingLeftOfTheFieldExtendsTheSelectionOneCharacterPerTick) {
    const juxString text(u"0123456789abcdefghijklmnopqrstuvwxyzABCD");
    FieldTextWidths widths;
    Scene f;
    auto& p = f.P();
    const auto w = f.Frame();
    int first = 0;
    // Into the field again (scrolled to the end of the text), a press on the third visible character,
    // the mouse left of the window; then the next steps.
    const auto pressThirdAndLeave = [&](std::function<void()> next) {
        p.Key(vk::End);
        p.Key(vk::Tab);
        p.Key(vk::Tab);
        p.Advance(600);
        p.Then([&, next] {
            first = f.field.GetFirstVisible();
            // The first round moves the caret down to first - 4, which must stay above 0.
            // Otherwise reaching the start of the text would end the scrolling, and the release
            // could not be shown to do so.
            ASSERT_GT(first, 5) << "the text is scrolled to its end";
            // The widths are measured on the text from the first visible character on, because
            // that one is drawn at the left edge. Index 2 in this rest is index first + 2 in the
            // whole text, where the anchor is expected.
            p.MouseDown(w, widths.MiddleOf(text.Mid(first, text.GetLength()), 2, kTextLeft), Scene::kY);
            p.MouseMove(w, -20, Scene::kY);
            p.Then([&, next] {
                EXPECT_EQ(f.field.GetCaret(), first) << "the caret follows the mouse to the first visible";
                EXPECT_EQ(f.field.GetAnchor(), first + 2);
                EXPECT_EQ(f.field.GetSelectedText(), text.Mid(first, 2));
                next();
            });
        });
    };
    // Called from within the loop, so first already holds the measured value when the loop's end
    // is worked out. The caret starts at first and needs that many ticks to reach 0; the three
    // further ones show that it does not run past the start.
    const auto runToTheStart = [&] {
        for (int tick = 0; tick < first + 3; ++tick) {
            p.Advance(25);
        }
        p.Then([&] {
            EXPECT_EQ(f.field.GetCaret(), 0);
            EXPECT_EQ(f.field.GetSelectedText(), text.Left(first + 2));
            // Checked before the mouse button is released, so it is the caret's arrival at 0 that
            // must have removed the timer and not the release.
            EXPECT_FALSE(HasTimers(&f.field)) << "the caret at 0 ends the scrolling";
        });
        p.MouseUp(w, -20, Scene::kY);
        p.RequestClose(w);
    };
    // If first is 20, the three ticks put the caret at 19, 18 and 17, while the selection's end
    // stays at 22. The caret is the moving end here, so the selection's start moves along with it.
    const auto tickReturnAndRelease = [&] {
        for (int tick = 1; tick <= 3; ++tick) {
            p.Advance(25);
            p.Then([&, tick] {
                EXPECT_EQ(f.field.GetCaret(), first - tick) << "tick " << tick;
                EXPECT_EQ(f.field.GetFirstVisible(), first - tick) << "the view follows the caret";
                EXPECT_EQ(f.field.GetSelectionStart(), first - tick);
                EXPECT_EQ(f.field.GetSelectionEnd(), first + 2);
            });
        }
        // The mouse back over the text: the caret goes under it and the scrolling stops.
        p.MouseMove(w, kTextLeft + 1, Scene::kY);
        // Two ticks pass with the mouse inside the field. The caret stays at first - 3, the first
        // visible character, which lies right under the mouse after three ticks of scrolling.
        p.Advance(25);
        p.Advance(25);
        p.Then([&] {
            EXPECT_EQ(f.field.GetCaret(), first - 3);
            EXPECT_FALSE(HasTimers(&f.field));
        });
        // Out again, then released: no tick moves the caret afterwards.
        p.MouseMove(w, -20, Scene::kY);
        // One tick outside takes the caret from first - 3 to first - 4, which proves that the
        // scrolling had started again before the release ends it.
        p.Advance(25);
        p.MouseUp(w, -20, Scene::kY);
        p.Then([&] {
            EXPECT_EQ(f.field.GetCaret(), first - 4);
            EXPECT_FALSE(HasTimers(&f.field)) << "the release stops the scrolling";
        });
        p.Advance(25);
        p.Then([&] {
            EXPECT_EQ(f.field.GetCaret(), first - 4);
            // The second round starts from the End key again, so the view scrolls back and first
            // is measured anew before runToTheStart uses it.
            pressThirdAndLeave(runToTheStart);
        });
    };
    f.RunUntilClosed([&] {
        f.field.SetText(text);
        pressThirdAndLeave(tickReturnAndRelease);
    });
}

// The number of entries is read off the popup's height, so the test needs no access to the menu's
// contents. Paste being the missing entry shows as a difference of exactly one entry height.
TEST(juxTextFieldTest, TheMenuOffersPasteOnlyWhileEnabledAndADisabledFieldIsFramedInGrey) {
    Scene f;
    auto& p = f.P();
    int enabledHeight = 0;
    int disabledHeight = 0;
    const auto menuHeight = [&](int& height) {
        p.RightClick(f.Frame(), 50, Scene::kY);
        p.Then([&] {
            const platform::WindowId popup = NewestPopup(p);
            ASSERT_NE(popup, 0u);
            height = f.scope.Info(popup).bounds.height;
            // The menu is closed by a key sent to the popup itself, so that the next right click
            // opens a new one and NewestPopup cannot find the old.
            p.Key(vk::Escape, {}, popup);
        });
    };
    f.Run([&] {
        menuHeight(enabledHeight);
        p.Then([&] { f.field.SetEnabled(0); });
        menuHeight(disabledHeight);
        p.Then([&] {
            EXPECT_EQ(enabledHeight - disabledHeight, juxMenuTracker::kItemHeight) << "one entry fewer: Copy";
        });
    });
    TestSurface surface(210, 40);
    juxTextField disabled;
    disabled.SetEnabled(0);
    PaintAt(disabled, juxRect(1, 1, 200, 30));
    disabled.Paint(&surface.Surface(), juxRect(1, 1, 200, 30));
    // The two points are opposite corners of the field: it starts at 1, 1 and is 200 by 30 pixels,
    // so its last pixel is at 200, 30.
    EXPECT_EQ(surface.At(1, 1), juxColor(128, 128, 128));
    EXPECT_EQ(surface.At(200, 30), juxColor(128, 128, 128));
}

TEST(juxTextFieldTest, APasswordFieldShowsStarsAlsoInTheSelectionAndNeverCopies) {
    // Drawn focused with everything selected, "abcd" in password mode looks exactly like "****".
    const juxRect bounds(1, 1, 200, 30);
    juxTextField password;
    password.SetPasswordMode();
    password.SetText(juxString(u"abcd"));
    juxTextField stars;
    stars.SetText(juxString(u"****"));
    std::vector<std::unique_ptr<TestSurface>> drawn;
    for (juxTextField* field : {&password, &stars}) {
        // There is no window here to move the focus, so the application is told the focused id and
        // the field is notified by hand. The id comes first, since painting and selecting are
        // meant to find the field focused.
        g_theApp().SetFocusedComponentId(field->GetId());
        field->FocusGained(nullptr);
        ASSERT_TRUE(field->HasSelection());
        drawn.push_back(std::make_unique<TestSurface>(210, 40));
        PaintAt(*field, bounds);
        field->Paint(&drawn.back()->Surface(), bounds);
    }
    // The application object is shared with the other tests, so the id of a field that lives only
    // in this one is taken back.
    g_theApp().SetFocusedComponentId(0);
    EXPECT_EQ(password.GetShownText(), juxString(u"****"));
    int differing = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 210; ++x) {
            differing += drawn[0]->At(x, y) == drawn[1]->At(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two empty surfaces would be equal as well. Finding the selection's colour proves that the
    // comparison was made on fields drawn with their selection.
    EXPECT_GT(drawn[0]->CountColor(juxSchemeSelectionColor()), 0) << "the selection is drawn";

    enum class Path { CtrlC, CtrlInsert, Menu };
    // The runs without password mode are the counterpart: they prove that each path really copies,
    // so that an unchanged clipboard in password mode means a refusal and not a key that did
    // nothing.
    for (bool passwordMode : {true, false}) {
        for (Path path : {Path::CtrlC, Path::CtrlInsert, Path::Menu}) {
            SCOPED_TRACE(testing::Message()
                         << "password " << passwordMode << ", path " << static_cast<int>(path));
            Scene f;
            auto& p = f.P();
            f.Run([&] {
                if (passwordMode) {
                    f.field.SetPasswordMode();
                }
                f.field.SetText(juxString(u"secret"));
                p.SetClipboardText(u"before");
                p.Key('A', kCtrl);
                switch (path) {
                case Path::CtrlC:
                    p.Key('C', kCtrl);
                    break;
                case Path::CtrlInsert:
                    p.Key(vk::Insert, kCtrl);
                    break;
                case Path::Menu:
                    p.RightClick(f.Frame(), 50, Scene::kY);
                    ChooseMenuEntry(p, 0);
                    break;
                }
                p.Then([&] {
                    // The selection itself still hands out the clear text in password mode, so the
                    // stars are a matter of showing and the copying has to be refused separately.
                    EXPECT_EQ(f.field.GetSelectedText(), juxString(u"secret"));
                    EXPECT_EQ(f.Clipboard(), passwordMode ? u"before" : u"secret");
                });
            });
        }
    }
}

// Of the 200 pixels 3 are lost in any case, which leaves 197, and the button takes another 25,
// which leaves 172. It needs all three conditions, and each is switched off once on its own.
TEST(juxTextFieldTest, TheKeyboardButtonTakes25PixelsOfAnEnabledFieldWhileTheTouchFlagIsOn) {
    const juxRect bounds(1, 1, 200, 30);
    const auto textWidth = [&](int enabled, int touch, int button) {
        g_theApp().SetOnScreenKeyboard(touch);
        juxTextField field;
        field.SetKeyboardButton(button);
        field.SetEnabled(enabled);
        PaintAt(field, bounds);
        // The touch flag belongs to the whole application, so it is set back to 1 for the field at
        // the end of this test and for the tests after it. The width is read afterwards and still
        // is the one laid out by the painting.
        g_theApp().SetOnScreenKeyboard(1);
        return field.GetTextArea().width;
    };
    EXPECT_EQ(textWidth(0, 1, 1), 197) << "3 pixels less than the field without the button";
    EXPECT_EQ(textWidth(1, 1, 1), 172);
    EXPECT_EQ(textWidth(1, 0, 1), 197) << "the touch flag off";
    EXPECT_EQ(textWidth(1, 1, 0), 197) << "the field's own flag off";
    juxTextField field;
    PaintAt(field, bounds);
    // The button ends one pixel before the field's right edge: the field covers x 1 to 200, and 25
    // pixels starting at 175 reach 199.
    EXPECT_EQ(field.GetKeyboardRect(), juxRect(175, 1, 25, 30));
}

// The caret is first placed inside the word, at 2, to show that the press on the button is not
// also taken as a press into the text.
TEST(juxTextFieldTest, TheKeyboardButtonOpensTheKeyboardOkReplacesTheTextAndCancelKeepsIt) {
    FieldTextWidths widths;
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        Scene f;
        auto& p = f.P();
        RecordingChangeHandler edits;
        f.field.SetEditHandler(&edits);
        f.RunUntilClosed([&] {
            f.field.SetText(juxString(u"Diesel"));
            p.Click(f.Frame(), widths.MiddleOf(juxString(u"Diesel"), 2, kTextLeft), Scene::kY);
            p.Then([&] { ASSERT_EQ(f.field.GetCaret(), 2); });
            p.Advance(600);
            f.ClickKeyboardButton();
            p.Then([&] {
                juxKeyboardDialog* keyboard = OpenKeyboard(p);
                ASSERT_NE(keyboard, nullptr) << "the press opened the keyboard";
                EXPECT_EQ(f.field.GetCaret(), 2) << "the press did not move the caret";
                EXPECT_EQ(keyboard->GetKind(), juxKeyboardDialog::kPlainText);
                EXPECT_EQ(keyboard->GetLimit(), 9);
                EXPECT_EQ(keyboard->GetTextEntry().GetText(), juxString(u"Diesel"));
                // The character lands behind "Diesel" although the field's caret stands at 2, so
                // the keyboard's entry works with a caret of its own.
                PressKey(p, *keyboard, u"X");
                ClickButton(p, *keyboard, accept ? keyboard->GetOkButton() : keyboard->GetCancelButton());
                // Queued behind the key and the button press, when the dialog has been closed.
                // From here on the keyboard pointer is no longer used; the dialog is looked up
                // again instead.
                p.Then([&] {
                    EXPECT_EQ(OpenKeyboard(p), nullptr);
                    EXPECT_EQ(f.field.GetText(), accept ? juxString(u"DieselX") : juxString(u"Diesel"));
                    EXPECT_TRUE(f.changes.events.empty()) << "no report before the focus leaves";
                    ASSERT_EQ(edits.events.size(), accept ? 1u : 0u) << "OK is one edit, Cancel none";
                    if (accept) {
                        EXPECT_EQ(edits.events[0].GetPreviousText(), juxString(u"Diesel"));
                        EXPECT_EQ(edits.events[0].GetNewText(), juxString(u"DieselX"));
                    }
                });
                // Accepting in the keyboard sends the edit notice at once, but the change report
                // still waits for the focus to leave, just as after typing.
                p.Key(vk::Tab);
                p.Then([&] {
                    ASSERT_EQ(f.changes.events.size(), accept ? 1u : 0u);
                    if (accept) {
                        EXPECT_EQ(f.changes.events[0].GetPreviousText(), juxString(u"Diesel"));
                        EXPECT_EQ(f.changes.events[0].GetNewText(), juxString(u"DieselX"));
                    }
                });
                p.RequestClose(f.Frame());
            });
        });
    }
}

// With "abc" in the field, the key Q makes four characters, shown as four stars in the keyboard,
// while OK puts "abcQ" into the field.
TEST(juxTextFieldTest, APasswordFieldOpensAKeyboardThatEchoesStarsAndHandsBackTheClearText) {
    Scene f;
    auto& p = f.P();
    f.RunUntilClosed([&] {
        f.field.SetPasswordMode();
        f.field.SetText(juxString(u"abc"));
        f.ClickKeyboardButton();
        p.Then([&] {
            juxKeyboardDialog* keyboard = OpenKeyboard(p);
            ASSERT_NE(keyboard, nullptr);
            EXPECT_EQ(keyboard->GetKind(), juxKeyboardDialog::kPassword);
            EXPECT_EQ(keyboard->GetTextEntry().IsPasswordMode(), 1);
            PressKey(p, *keyboard, u"Q");
            // This check runs after the key has arrived but before OK is clicked. It asks for the
            // open keyboard again rather than keep the pointer from the outer step.
            p.Then([&p] {
                juxKeyboardDialog* open = OpenKeyboard(p);
                ASSERT_NE(open, nullptr);
                EXPECT_EQ(open->GetTextEntry().GetShownText(), juxString(u"****"));
            });
            ClickButton(p, *keyboard, keyboard->GetOkButton());
            p.Then([&] { EXPECT_EQ(f.field.GetText(), juxString(u"abcQ")); });
            p.RequestClose(f.Frame());
        });
    });
}

TEST(juxTextFieldTest, EnterSendsTheTextEvenWhenItIsEmpty) {
    Scene f;
    auto& p = f.P();
    f.Run([&] {
        for (const char16_t* text : {u"", u"Premium"}) {
            // The text is captured by value, because the loop has moved on by the time the step
            // runs. Both steps would otherwise refer to a variable that no longer exists.
            p.Then([&f, text] { f.field.SetText(juxString(text)); });
            p.Key(vk::Return);
        }
        p.Then([&] {
            // The empty text must yield an event of its own. If Enter were ignored there, only
            // "Premium" would arrive and the count would be 1.
            ASSERT_EQ(f.actions.events.size(), 2u);
            EXPECT_EQ(f.actions.events[0].GetText(), juxString());
            EXPECT_EQ(f.actions.events[1].GetText(), juxString(u"Premium"));
            EXPECT_EQ(f.actions.events[1].GetId(), f.field.GetId());
            EXPECT_EQ(f.actions.events[1].GetSourceId(), f.field.GetId());
            EXPECT_EQ(f.field.GetText(), juxString(u"Premium")) << "Enter does not change the text";
        });
    });
}

} // namespace
