// The Language Setup dialog driven as a user would: the language list and the grid of one language,
// Add, Edit and Delete on the table, texts edited in place, and Save and Cancel of the settings; on the
// record-file database and on an SQLite file.
#include "shell/language/Shared_LanguageTableDialog.h"

#include "platform/window/VirtualKey.h"
#include "shell/language/juxLabelTranslation.h"
#include "tests/shell/language/LanguageDialogFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives the dialog through a script: each test queues its steps, RunDialog plays them inside the
// dialog's loop, and the checks after it read what is left in the tables, the recorded boxes and
// the translation state. Code written straight inside the steps lambda runs while the script is
// being built, before the dialog shows; only code inside P().Then, or in a helper that queues,
// runs in turn with the clicks. Rows written before RunDialog are the state the dialog opens on,
// and Rows and Label read the database itself rather than the dialog.
constexpr const char* kActivateHint =
    "In order to activate your preferred language, select Language Settings from under the Language menu, "
    "and then select the language that you want.";

class LanguageTableDialogTest : public LanguageDialogTest {
  protected:
    // Adds a row and replaces none, so call it at most once in a test, and before the dialog is
    // shown.
    void SetActiveLanguage(const juxString& language) {
        AddRow(kLanguageSettingsTable, {{u"language_name", language}});
    }
    // A step: the language picked in the list.
    void Pick(Shared_LanguageTableDialog& dialog, const juxString& language) {
        // The language is captured by value because callers pass a temporary that is gone when the
        // step is played; the dialog is a local of the test and outlives the loop. A failed ASSERT
        // in a step leaves that step only, and the later steps still play.
        P().Then([&dialog, language] { ASSERT_EQ(dialog.GetLanguageList().SelectByText(language), 1); });
    }
    // The steps of a button that asks for a text, and the answer typed into that dialog.
    void AnswerAfter(Shared_LanguageTableDialog& dialog, const juxString& button, const juxString& text,
                     DialogExit exit = DialogExit::Ok) {
        // The click has to be queued before the answer, since the answer's steps look for the text
        // dialog that the click opens.
        ClickCaption(dialog, button);
        ScriptGetValueAnswer(P(), {text}, exit);
    }
    // The grid's column captions.
    static std::vector<std::string> Captions(juxTable& grid) {
        std::vector<std::string> captions;
        for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
            captions.push_back(column.caption.ToUtf8());
        }
        return captions;
    }
    // The steps of a click on the row's translation cell and the text typed there.
    void TypeIntoCell(Shared_LanguageTableDialog& dialog, std::size_t row, const std::u16string& text) {
        P().Then([this, &dialog, row] {
            juxTable& grid = dialog.GetGrid();
            // Row rectangles exist only once the grid has been painted, so they are read when the
            // step plays, not when it is queued.
            ASSERT_GT(grid.GetRowRects().size(), row) << "the grid is painted with the row";
            // Column 1 is the translation; column 0, the label, is not editable. The click takes x
            // from the header cell and y from the row: a header at x 200, width 100 and a row at y
            // 40, height 20 give the point (250, 50).
            const juxRect& header = grid.GetColumns()[1].headerCellRect;
            const juxRect& line = grid.GetRowRects()[row];
            // Moves the clock on so that this click does not pair with the previous one as a
            // double click.
            P().Advance(600);
            P().Click(dialog.GetHandle(), header.x + header.width / 2, line.y + line.height / 2);
        });
        // Queued after the click's step, because the text goes to whatever that click has opened
        // for editing.
        P().TypeText(text);
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const juxDictionary& row : Rows(kLanguageDictionaryTable)) {
            labels.push_back(row.Get(kLabelColumn).ToUtf8());
        }
        // Sorting makes the result independent of stored order. The comparison is by byte, so
        // capitals come first: "Street" stands before "customer name".
        std::sort(labels.begin(), labels.end());
        return labels;
    }
};

TEST_P(LanguageTableDialogTest, WithoutAnActiveLanguageNothingIsShownUntilOneIsPicked) {
    AddLabel({{kLabelColumn, u"Name"}, {u"spanish", u"Nombre"}});
    AddLabel({{kLabelColumn, u"Street"}, {u"french", u"Rue"}});
    Shared_LanguageTableDialog dialog;
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Language Setup");
            // The bounds leave out the window frame; with the nominal frame added the dialog
            // measures 800 by 600.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
            EXPECT_EQ(dialog.GetLanguageList().GetSelectedText(), u"");
            EXPECT_TRUE(dialog.GetGrid().GetColumns().empty());
            EXPECT_EQ(dialog.GetGrid().IsBound(), 0);
            EXPECT_EQ(dialog.GetRightToLeftBox().IsChecked(), 0);
            std::vector<std::string> names;
            for (int i = 0; i < dialog.GetLanguageList().GetItemCount(); ++i) {
                juxString text;
                juxString value;
                dialog.GetLanguageList().GetItem(i, text, value);
                names.push_back(text.ToUtf8());
            }
            // The list is alphabetical, unlike the fields of the label dialog, which start with
            // English and Spanish.
            EXPECT_EQ(names,
                      (std::vector<std::string>{"arabic", "chinese", "english", "french", "german", "italian",
                                                "other", "persian", "russian", "spanish", "turkish"}));
        });
        Pick(dialog, u"spanish");
        P().Then([&] {
            juxTable& grid = dialog.GetGrid();
            EXPECT_EQ(Captions(grid), (std::vector<std::string>{"Software Label", "Spanish Translation"}));
            ASSERT_EQ(grid.GetColumns().size(), 2u);
            EXPECT_EQ(grid.GetColumns()[0].key, u"label");
            EXPECT_EQ(grid.GetColumns()[0].editable, 0);
            EXPECT_EQ(grid.GetColumns()[1].key, u"spanish");
            EXPECT_EQ(grid.GetColumns()[1].editable, 1);
            EXPECT_EQ(grid.GetTitle(), u"Spanish Translations");
            // "Street" has no Spanish text but still gets a row, so that it can be translated: 2
            // rows, not 1.
            EXPECT_EQ(grid.GetRowCount(), 2);
            EXPECT_EQ(GetLanguageName(), u"") << "a pick is not yet the active language";
        });
        ClickCaption(dialog, u"Cancel");
    });
    // Cancel ended the dialog itself, so RunDialog's last step found nothing left to close.
    EXPECT_FALSE(open);
    // BoxLines joins title and text with ": ", so a line that starts with ": " comes from a box
    // without a title.
    EXPECT_EQ(BoxLines(), std::vector<std::string>{std::string(": ") + kActivateHint});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(dialog.IsSaved(), 0);
    EXPECT_TRUE(Rows(kLanguageSettingsTable).empty()) << "Cancel writes nothing";
}

TEST_P(LanguageTableDialogTest, AddEditAndDeleteWriteTheTableAtOnce) {
    SetActiveLanguage(u"spanish");
    AddLabel({{kLabelColumn, u"Street"}, {u"spanish", u"Calle"}});
    Shared_LanguageTableDialog dialog;
    std::vector<std::vector<std::string>> seen;
    // Queues a snapshot of the stored labels. Labels must run inside the step; called directly it
    // would read the table before any click was played.
    const auto look = [&] { P().Then([&] { seen.push_back(Labels()); }); };
    // Holds for the first Delete, which therefore removes nothing.
    m_scope->SetQuestionAnswer(kAnswerNo);
    RunDialog(dialog, [&] {
        AnswerAfter(dialog, u"Add", u"Ignored", DialogExit::Cancel);
        look();
        // Add tidies the text before storing it: the double space becomes one and the colon goes,
        // leaving "customer name".
        AnswerAfter(dialog, u"Add", u"customer  name:");
        look();
        // The same label in other letters only selects its row.
        P().Then([&] { dialog.GetGrid().SetCurrentRow(0); });
        // Row 0 was made current just before, so finding "customer name" current afterwards shows
        // that Add moved the selection.
        AnswerAfter(dialog, u"Add", u"Customer Name");
        look();
        P().Then([&] {
            juxString current;
            ASSERT_TRUE(dialog.GetGrid().GetValue(kLabelColumn, current));
            EXPECT_EQ(current, u"customer name");
        });
        // Edit stores the text as typed.
        AnswerAfter(dialog, u"Edit", u"New  Label");
        look();
        ClickCaption(dialog, u"Delete");
        look();
        // Changed in a step of its own: set directly here, Yes would already be in force when the
        // first Delete is played.
        P().Then([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickCaption(dialog, u"Delete");
        look();
        ClickCaption(dialog, u"Cancel");
    });
    // One entry for each look: after the cancelled Add, the Add, the repeated Add, the Edit, the
    // refused Delete and the confirmed one. Edit renames the current row in place, so the count
    // stays at 2.
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{
                        {"Street"},
                        {"Street", "customer name"},
                        {"Street", "customer name"},
                        {"New  Label", "Street"},
                        {"New  Label", "Street"},
                        {"Street"},
                    }));
    EXPECT_EQ(Label(u"Street").Get(u"spanish"), u"Calle");
    const std::string question = "Confirm Deletion: Are you sure you wish to delete the selected label?";
    // Both Deletes ask, whatever the answer; the hint comes last, from Cancel.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{question, question, std::string(": ") + kActivateHint}));
}

TEST_P(LanguageTableDialogTest, EditAndDeleteOnAnEmptyGridSaySoAndAskNothing) {
    SetActiveLanguage(u"spanish");
    Shared_LanguageTableDialog dialog;
    const bool open = RunDialog(dialog, [&] {
        ClickCaption(dialog, u"Edit");
        ClickCaption(dialog, u"Delete");
        // Neither the OK nor the Cancel key closes the dialog.
        P().Key(platform::vk::Return);
        P().Key(platform::vk::Escape);
    });
    // Still open after both keys, so RunDialog ends it with the close box.
    EXPECT_TRUE(open);
    // Leaving by the close box adds no activation hint, unlike Cancel.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{": No existing labels.",
                                                    ": You have no existing labels to delete."}));
    EXPECT_TRUE(Rows(kLanguageDictionaryTable).empty());
}

TEST_P(LanguageTableDialogTest, TextsEditedInPlaceAreWrittenBeforeTheNextLanguageIsShown) {
    SetActiveLanguage(u"spanish");
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Name"}, {u"french", u"Nom"}});
    Shared_LanguageTableDialog dialog;
    juxString storedBeforeSwitch;
    RunDialog(dialog, [&] {
        TypeIntoCell(dialog, 0, u"Nombre");
        P().Then([&] {
            EXPECT_EQ(dialog.GetGrid().IsChanged(), 1);
            // Read from the database while the edit is pending in the grid, and kept for the check
            // after the loop.
            storedBeforeSwitch = Label(u"Name").Get(u"spanish");
        });
        Pick(dialog, u"french");
        P().Then([&] {
            EXPECT_EQ(Label(u"Name").Get(u"spanish"), u"Nombre") << "written by the switch";
            EXPECT_EQ(Captions(dialog.GetGrid()),
                      (std::vector<std::string>{"Software Label", "French Translation"}));
            juxString shown;
            ASSERT_TRUE(dialog.GetGrid().GetCellValue(0, u"french", shown));
            EXPECT_EQ(shown, u"Nom");
            // The switch wrote only the Spanish column. TranslateLabel still gives the text in
            // kTranslationColumn, "Name", with the caption's colon put back.
            EXPECT_EQ(TranslateLabel(u"Name:"), u"Name:") << "captions change only with Save";
        });
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_EQ(storedBeforeSwitch, u"") << "in-place edits wait for the switch";
    EXPECT_EQ(GetLanguageName(), u"spanish");
}

TEST_P(LanguageTableDialogTest, SaveWithoutALanguageAsksForOne) {
    Shared_LanguageTableDialog dialog;
    // No Cancel step is needed: the refused Save leaves the dialog open and RunDialog closes it.
    const bool open = RunDialog(dialog, [&] { ClickCaption(dialog, u"Save"); });
    EXPECT_TRUE(open);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Language not set: Please select the active language"});
    EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(dialog.IsSaved(), 0);
    EXPECT_TRUE(Rows(kLanguageSettingsTable).empty());
}

TEST_P(LanguageTableDialogTest, SaveMakesThePickedLanguageActiveWithItsDirectionAndTheGridsEdits) {
    SetActiveLanguage(u"spanish");
    AddLabel({{kLabelColumn, u"Name"},
              {kTranslationColumn, u"Nombre"},
              {u"spanish", u"Nombre"},
              {u"french", u"Nom"}});
    AddLabel({{kLabelColumn, u"Total"}, {kTranslationColumn, u"Importe"}, {u"spanish", u"Importe"}});
    AddLabel({{kLabelColumn, u"Street"}, {kTranslationColumn, u"Calle"}, {u"spanish", u"Calle"}});
    // Shows the Spanish text in force beforehand, so that "Nom:" at the end can be put down to
    // Save.
    ASSERT_EQ(TranslateLabel(u"Name:"), u"Nombre:");
    Shared_LanguageTableDialog dialog;
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] { EXPECT_EQ(dialog.GetLanguageList().GetSelectedText(), u"spanish"); });
        Pick(dialog, u"french");
        P().Then([&] {
            juxString label;
            // Makes sure row 1 is "Total" before text is typed into it; the rows follow the order
            // in which the labels were added, not the alphabet.
            ASSERT_TRUE(dialog.GetGrid().GetCellValue(1, kLabelColumn, label));
            ASSERT_EQ(label, u"Total");
        });
        TypeIntoCell(dialog, 1, u"Montant");
        ClickCaption(dialog, u"Right-To-Left Language");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.IsSaved(), 1);
    const std::vector<juxDictionary> settings = Rows(kLanguageSettingsTable);
    // Save replaces the Spanish settings row; a second row beside it would fail here.
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].Get(u"language_name"), u"french");
    EXPECT_EQ(settings[0].Get(u"is_right_to_left"), u"Y");
    // After a Save the same hint goes on with the notice about restarting.
    EXPECT_EQ(BoxLines(), std::vector<std::string>{std::string(": ") + kActivateHint +
                                                   " Changes you have made in this screen will only become "
                                                   "effective after restarting the program."});
    EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(TranslateLabel(u"Name:"), u"Nom:");
    EXPECT_EQ(TranslateLabel(u"Total:"), u"Montant:") << "the grid's edit counts at once";
    EXPECT_EQ(Label(u"Total").Get(u"french"), u"Montant");
    // The "Street" row has no French text, so Save leaves its kTranslationColumn at "Calle"
    // instead of emptying it.
    EXPECT_EQ(TranslateLabel(u"Street:"), u"Calle:") << "no French text: the previous translation stays";
    EXPECT_EQ(IsRightToLeftLanguage(), 1);
}

// Runs each test once per back-end. The value reaches LanguageTest::SetUp through GetParam, which
// starts that kind of database, and also gives the run its name.
INSTANTIATE_TEST_SUITE_P(Backends, LanguageTableDialogTest, JUX_LANGUAGE_BACKENDS, LanguageBackendName);

} // namespace
