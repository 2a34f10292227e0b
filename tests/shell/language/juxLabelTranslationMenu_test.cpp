// The label menu behind a right click on a caption, as the shell registers it: who is offered it, what
// "Reset To Default Text" and "Change Text" write, and the "Label Translations" dialog it opens; on the
// record-file database and on an SQLite file.
#include "shell/language/juxLabelTranslationMenu.h"

#include "platform/window/VirtualKey.h"
#include "shell/language/juxLabelTranslation.h"
#include "shell/language/juxLanguageLabelValuesDialog.h"
#include "tests/shell/language/LanguageDialogFixture.h"
#include "ui/controls/juxLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<juxMenuEntry> Items(std::initializer_list<const char16_t*> texts) {
    std::vector<juxMenuEntry> entries;
    for (const char16_t* text : texts) {
        juxMenuEntry entry;
        if (text == nullptr) {
            entry.kind = juxMenuEntry::Kind::Separator;
        } else {
            entry.text = juxString(text);
        }
        entries.push_back(entry);
    }
    return entries;
}

// The label's own menu, and the one the shell's hook adds to it.
const std::vector<juxMenuEntry> kLabelMenu = Items({u"Copy", nullptr, u"Change Language Text"});
const std::vector<juxMenuEntry> kTranslationMenu = Items({u"Change Text", u"Reset To Default Text"});
constexpr int kChangeText = 0;
constexpr int kResetText = 1;

class LabelTranslationMenuTest : public LanguageDialogTest {
  protected:
    // A frame runs its loop once: each run has a frame and a label of its own.
    struct Scene {
        TestFrame frame;
        juxLabel label;
    };

    // Runs a new frame holding a label of that text, with the steps.
    void RunScene(const juxString& text, const std::function<void(Scene&)>& steps) {
        Scene scene;
        scene.label.SetText(text);
        scene.frame.onBuild = [&scene] { PlaceInRow(scene.frame, {&scene.label}); };
        RunFrame(scene.frame, [&] { steps(scene); });
    }

    // A step: clicks entry index of the newest open menu, whose entries are those given.
    void Choose(const std::vector<juxMenuEntry>& entries, int index) {
        P().Then([this, &entries, index] {
            const platform::WindowId popup = NewestPopup(P());
            ASSERT_NE(popup, 0u) << "no menu is open";
            const platform::Point at = EntryMiddle(P(), popup, entries, index);
            P().Click(popup, at.x, at.y);
        });
    }
    // The steps of a right click on the label and "Change Language Text" in its menu.
    void OpenTranslationMenu(Scene& scene) {
        P().RightClick(scene.frame.GetHandle(), CellX(0), kCellY);
        Choose(kLabelMenu, 2);
    }
    // A step: with the label dialog open, runs the check and fills the fields (by index in
    // kLanguageNames), then leaves it.
    void AnswerLabelDialog(std::vector<std::pair<std::size_t, juxString>> texts, DialogExit exit,
                           std::function<void(juxLanguageLabelValuesDialog&)> check = {}) {
        P().Then([this, texts, exit, check] {
            auto* dialog = FindOpenDialog<juxLanguageLabelValuesDialog>(P());
            ASSERT_NE(dialog, nullptr) << "the label dialog is not open";
            if (check) {
                check(*dialog);
            }
            for (const auto& [index, text] : texts) {
                dialog->GetLanguageField(index).SetText(text);
            }
            LeaveDialog(P(), *dialog, exit);
        });
    }
    // Calls the menu for the label as a control does, inside the frame's loop, with the steps after it.
    int CallForLabel(const juxString& label, int showMenu, const std::function<void()>& steps) {
        int answer = -1;
        RunScene(label, [&](Scene& scene) {
            P().Then([&] {
                answer = EditLanguageLabelTranslation(&scene.label, juxPoint(200, 150), label, showMenu);
            });
            steps();
        });
        return answer;
    }
};

TEST_P(LabelTranslationMenuTest, NobodyWithoutTheRightOfTheLanguageCommandsIsOfferedTheMenu) {
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Nombre"}});
    struct Case {
        const char* who;
        bool loggedIn;
        std::vector<int UserRights::*> rights;
    };
    const Case cases[] = {
        {"nobody logged in, the rights still held", false, {&UserRights::OtherSetups}},
        {"a user without OtherSetups", true, {&UserRights::IsAdministrator, &UserRights::SetupRoles}},
    };
    for (const Case& c : cases) {
        UserRights rights;
        for (int UserRights::*right : c.rights) {
            rights.*right = 1;
        }
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(c.loggedIn ? 1 : 0);
        size_t popups = 99;
        // With a menu or a dialog open the next step would land in it; nothing else is scripted.
        EXPECT_EQ(CallForLabel(u"Name:", 1, [&] { P().Then([&] { popups = PopupCount(P()); }); }), 0)
            << c.who;
        EXPECT_EQ(popups, 0u) << c.who;
        EXPECT_EQ(CallForLabel(u"Name:", 0, [] {}), 0) << c.who << ", without the menu";
        EXPECT_EQ(Rows(kLanguageDictionaryTable).size(), 1u);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(LabelTranslationMenuTest, TheMenuOffersTheTwoCommandsAndADismissedMenuChangesNothing) {
    LogIn({&UserRights::OtherSetups});
    const juxMenuHandle mark = MenuMark();
    std::vector<juxMenuEntry> shown;
    const int answer = CallForLabel(u"Name:", 1, [&] {
        P().Then([&] { shown = NewestMenuEntries(mark); });
        P().Key(platform::vk::Escape);
    });
    EXPECT_EQ(answer, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, u"Change Text");
    EXPECT_EQ(shown[0].commandId, 2025);
    EXPECT_TRUE(shown[0].enabled);
    EXPECT_EQ(shown[1].text, u"Reset To Default Text");
    EXPECT_EQ(shown[1].commandId, 2026);
    EXPECT_TRUE(shown[1].enabled);
    EXPECT_TRUE(Rows(kLanguageDictionaryTable).empty());
}

TEST_P(LabelTranslationMenuTest, ResetToDefaultTextShowsTheLabelsOwnTextAtOnce) {
    AddRow(kLanguageSettingsTable, {{u"language_name", u"spanish"}});
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Nombre"}, {u"spanish", u"Nombre"}});
    LogIn({&UserRights::OtherSetups});
    ASSERT_EQ(TranslateLabel(u"Name:"), u"Nombre:");
    juxString shownAfter;
    RunScene(u"Name:", [&](Scene& scene) {
        OpenTranslationMenu(scene);
        Choose(kTranslationMenu, kResetText);
        P().Then([&] { shownAfter = TranslateLabel(scene.label.GetText()); });
    });
    EXPECT_EQ(shownAfter, u"Name:");
    EXPECT_EQ(Label(u"Name").Get(kTranslationColumn), u"Name");
    EXPECT_EQ(Label(u"Name").Get(u"spanish"), u"Nombre") << "the language texts stay";
}

TEST_P(LabelTranslationMenuTest, ChangeTextOpensTheDialogOfTheElevenLanguages) {
    LogIn({&UserRights::OtherSetups});
    std::vector<std::string> captions;
    RunScene(u"Customer's  Name:", [&](Scene& scene) {
        OpenTranslationMenu(scene);
        Choose(kTranslationMenu, kChangeText);
        AnswerLabelDialog({}, DialogExit::Ok, [&](juxLanguageLabelValuesDialog& dialog) {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Label Translations");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 550);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 450);
            EXPECT_EQ(dialog.GetLabelField().GetText(), u"Customer s Name");
            EXPECT_EQ(dialog.GetLabelField().IsEnabled(), 0);
            for (juxLabel* caption : ControlsOf<juxLabel>(dialog)) {
                captions.push_back(caption->GetText().ToUtf8());
            }
            EXPECT_EQ(ControlsOf<juxTextField>(dialog).size(), 12u);
        });
    });
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Label:", "English Translation:", "Spanish Translation:", "French Translation:",
                            "Italian Translation:", "German Translation:", "Arabic Translation:",
                            "Persian Translation:", "Turkish Translation:", "Chinese Translation:",
                            "Russian Translation:", "Other Translation:"}));
    // OK with every field empty adds the row, its English text the key.
    const std::vector<juxDictionary> rows = Rows(kLanguageDictionaryTable);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Get(kLabelColumn), u"Customer s Name");
    EXPECT_EQ(rows[0].Get(u"english"), u"Customer s Name");
}

TEST_P(LabelTranslationMenuTest, TheDialogShowsTheStoredTextsAndOkWritesWhatWasTyped) {
    AddRow(kLanguageSettingsTable, {{u"language_name", u"german"}});
    AddLabel({{kLabelColumn, u"Name"},
              {kTranslationColumn, u"Name"},
              {u"english", u"Name"},
              {u"spanish", u"Nombre"},
              {u"russian", u"Имя"}});
    LogIn({&UserRights::OtherSetups});
    std::vector<juxString> shown;
    // Without the menu the dialog opens at once.
    const int answer = CallForLabel(u"Name:", 0, [&] {
        AnswerLabelDialog({{4, u"Vorname"}}, DialogExit::Ok, [&](juxLanguageLabelValuesDialog& dialog) {
            for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
                shown.push_back(dialog.GetLanguageField(i).GetText());
            }
        });
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shown,
              (std::vector<juxString>{u"Name", u"Nombre", u"", u"", u"", u"", u"", u"", u"", u"Имя", u""}));
    EXPECT_EQ(Label(u"Name").Get(u"german"), u"Vorname");
    EXPECT_EQ(Label(u"Name").Get(u"spanish"), u"Nombre");
    EXPECT_EQ(Label(u"Name").Get(kTranslationColumn), u"Vorname");
    EXPECT_EQ(TranslateLabel(u"Name:"), u"Vorname:");

    // Cancel writes nothing and answers 0.
    const int cancelled = CallForLabel(u"Name:", 0, [&] {
        AnswerLabelDialog({{4, u"Rufname"}}, DialogExit::Cancel);
    });
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(Label(u"Name").Get(u"german"), u"Vorname");
    const int closed = CallForLabel(u"Name:", 0, [&] {
        AnswerLabelDialog({{4, u"Rufname"}}, DialogExit::CloseBox);
    });
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(TranslateLabel(u"Name:"), u"Vorname:");
    EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LabelTranslationMenuTest, JUX_LANGUAGE_BACKENDS, LanguageBackendName);

} // namespace
