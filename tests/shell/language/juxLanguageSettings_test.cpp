// The language settings row in memory and back, and the switch of the active language over the
// dictionary table, on the record-file database and on an SQLite file.
#include "shell/language/juxLanguageSettings.h"

#include "shell/language/juxLabelTranslation.h"
#include "tests/shell/language/LanguageTestDatabase.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

namespace {

using LanguageSettingsTest = LanguageTest;

TEST_P(LanguageSettingsTest, AnEmptySettingsTableGivesTheDefaults) {
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Nombre"}, {u"spanish", u"Nombre"}});
    // Nothing loads the settings explicitly; asking for a setting is enough to have them loaded.
    EXPECT_FALSE(IsLanguageRightToLeft());
    EXPECT_EQ(GetLanguageName(), u"");
    EXPECT_EQ(g_languageSettings().dateFormat, u"MM/DD/YYYY");
    EXPECT_EQ(g_languageSettings().rightToLeft, u"N");
    EXPECT_EQ(TranslateLanguageLabel(u"Name:"), u"Nombre:")
        << "translations come from the translation column";
}

TEST_P(LanguageSettingsTest, TheStoredRowIsLoadedAndRightToLeftIgnoresCase) {
    struct Case {
        const char16_t* stored;
        bool rightToLeft;
    };
    // Only the single letter Y, in either case, means right to left; "Yes" and an empty text do
    // not.
    const Case cases[] = {{u"Y", true}, {u"y", true}, {u"N", false}, {u"", false}, {u"Yes", false}};
    for (const Case& c : cases) {
        DeleteAllRows(kLanguageSettingsTable);
        AddRow(kLanguageSettingsTable, {{u"language_name", u"arabic"},
                                        {u"is_right_to_left", c.stored},
                                        {u"date_format", u"DD/MM/YYYY"}});
        // Changing the row is not enough, since settings already loaded stay in memory. After the
        // reset the next getter reads the new row.
        ResetLanguageState();
        EXPECT_EQ(IsLanguageRightToLeft(), c.rightToLeft) << juxString(c.stored).ToUtf8();
        EXPECT_EQ(GetLanguageName(), u"arabic");
        // This reads memory directly and loads nothing itself, so it has to come after the getters
        // above.
        EXPECT_EQ(g_languageSettings().dateFormat, u"DD/MM/YYYY");
    }
}

TEST_P(LanguageSettingsTest, SavingIntoAnEmptyTableAddsTheRowThenSwitchesTheTranslations) {
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Name"}, {u"french", u"Nom"}});
    // Loading comes first so that a later load on demand cannot replace the name set in memory
    // below.
    LoadLanguageSettings();
    // Set in memory only, so that the switch seen afterwards is the save's own.
    g_languageSettings().languageName = u"french";
    SetRightToLeftLanguage(1);
    EXPECT_EQ(Rows(kLanguageDictionaryTable)[0].Get(kTranslationColumn), u"Name");
    EXPECT_TRUE(Rows(kLanguageSettingsTable).empty()) << "memory only until saved";

    // The save does two things: it stores the settings row, and it copies the French texts into
    // the translation column, which turns "Name" into "Nom".
    SaveLanguageSettings();
    const std::vector<juxDictionary> settings = Rows(kLanguageSettingsTable);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].Get(u"language_name"), u"french");
    EXPECT_EQ(settings[0].Get(u"is_right_to_left"), u"Y");
    EXPECT_EQ(settings[0].Get(u"date_format"), u"MM/DD/YYYY");
    EXPECT_EQ(Rows(kLanguageDictionaryTable)[0].Get(kTranslationColumn), u"Nom");
    EXPECT_EQ(TranslateLanguageLabel(u"Name:"), u"Nom:");

    // A second save rewrites the one row.
    SetRightToLeftLanguage(0);
    SaveLanguageSettings();
    ASSERT_EQ(Rows(kLanguageSettingsTable).size(), 1u);
    EXPECT_EQ(Rows(kLanguageSettingsTable)[0].Get(u"is_right_to_left"), u"N");
    // Forgetting the state makes the last two checks read what the second save stored, not what
    // memory still held.
    ResetLanguageState();
    EXPECT_FALSE(IsLanguageRightToLeft());
    EXPECT_EQ(GetLanguageName(), u"french");
}

// A frame that counts its own paints.
class PaintCountingFrame : public TestFrame {
  public:
    // Counts the call and passes it on, so the frame still paints as a TestFrame does.
    void Paint(juxDrawable* surface, juxRect rect) override {
        ++paints;
        TestFrame::Paint(surface, rect);
    }
    int paints = 0;
};

TEST_P(LanguageSettingsTest, SwitchingTheLanguageRewritesTheTableOnceAndRepaintsTheMainFrame) {
    // Stored labels are keys; the last row's label is not, as a hand-made table may hold.
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Nom"}, {u"spanish", u"Nombre"}});
    AddLabel({{kLabelColumn, u"Street"}, {kTranslationColumn, u"Rue"}, {u"english", u"Street"}});
    AddLabel(
        {{kLabelColumn, u"Save & Close"}, {kTranslationColumn, u"Enregistrer"}, {u"spanish", u"Guardar"}});
    LoadLanguageSettings();
    const auto translations = [this] {
        std::vector<juxString> texts;
        for (const juxDictionary& row : Rows(kLanguageDictionaryTable)) {
            texts.push_back(row.Get(kTranslationColumn));
        }
        return texts;
    };

    WindowPlatformScope scope;
    PaintCountingFrame frame;
    g_theApp().SetMainFrame(&frame);
    // A start value that no count can give: if the step below never ran, the check for one repaint
    // would fail.
    int repaints = -1;
    // The step holds references to locals of this test, so it has to run before they go out of
    // scope. The close requested after it lets Run return.
    scope.Platform().Then([&] {
        // Reset inside the step, so that only the switch itself is counted and not the loading or
        // the set-up of the frame.
        Counting().ResetCounts();
        const int before = frame.paints;
        // The name is given with a capital while the column is "spanish": case does not matter in
        // finding the column.
        SetActiveLanguageColumn(u"Spanish");
        repaints = frame.paints - before;
    });
    scope.Platform().RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    // The application holds a pointer to this local frame. Clearing it keeps the later switches in
    // this test from reaching a frame that has closed.
    g_theApp().SetMainFrame(nullptr);
    EXPECT_EQ(repaints, 1);
    // One update serves all three rows.
    EXPECT_EQ(Counting().updates, 1);
    // A row without a Spanish text keeps the translation it had.
    EXPECT_EQ(translations(), (std::vector<juxString>{u"Nombre", u"Rue", u"Guardar"}));
    EXPECT_EQ(TranslateLanguageLabel(u"Name"), u"Nombre");

    // A row without an English text gets its label's key.
    Counting().ResetCounts();
    SetActiveLanguageColumn(u"english");
    EXPECT_EQ(Counting().updates, 1);
    // No English text is stored for "Save & Close", so it gets its key, "Save Close", without the
    // ampersand; "Name" is its own key.
    EXPECT_EQ(translations(), (std::vector<juxString>{u"Name", u"Street", u"Save Close"}));
    // The stored translation is now only the label's key, which counts as no translation, so the
    // caption keeps its ampersand.
    EXPECT_EQ(TranslateLanguageLabel(u"Save & Close"), u"Save & Close");

    // No such language: no recordset at all.
    Counting().ResetCounts();
    SetActiveLanguageColumn(u"latin");
    // An unknown language is turned away before the table is touched, so the translations stay as
    // the English switch left them.
    EXPECT_EQ(Counting().created, 0);
    EXPECT_EQ(translations(), (std::vector<juxString>{u"Name", u"Street", u"Save Close"}));
}

TEST_P(LanguageSettingsTest, SetLanguageNameKeepsTheNameAndSwitchesToIt) {
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Name"}, {u"german", u"Größe"}});
    // An empty name selects no column, so the stored translations stay in use.
    SetLanguageName(u"");
    EXPECT_EQ(GetLanguageName(), u"");
    EXPECT_EQ(TranslateLanguageLabel(u"Name"), u"Name");
    SetLanguageName(u"German");
    // The name is kept as it was given, capital included, although the column is "german".
    EXPECT_EQ(GetLanguageName(), u"German");
    EXPECT_EQ(TranslateLanguageLabel(u"Name"), u"Größe");
    EXPECT_TRUE(Rows(kLanguageSettingsTable).empty()) << "the name is written only by a save";
}

TEST_P(LanguageSettingsTest, WithoutADatabaseTheSettingsStayUnloaded) {
    AddRow(kLanguageSettingsTable, {{u"language_name", u"persian"}, {u"is_right_to_left", u"Y"}});
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Name"}, {u"persian", u"نام"}});
    DetachDatabase();
    // None of these calls may leave a trace in memory. A name or flag kept now could hide the
    // stored row once the database is back.
    LoadLanguageSettings();
    SetRightToLeftLanguage(1);
    SetLanguageName(u"persian");
    SetActiveLanguageColumn(u"persian");
    SaveLanguageSettings();
    EXPECT_FALSE(IsLanguageRightToLeft());
    EXPECT_EQ(GetLanguageName(), u"");
    // Staying unloaded is what lets the first getter after AttachDatabase read the stored row.
    EXPECT_EQ(g_languageSettings().loaded, 0);

    AttachDatabase();
    EXPECT_TRUE(IsLanguageRightToLeft());
    EXPECT_EQ(GetLanguageName(), u"persian");
    // Loading a settings row that names Persian does not rewrite the translations, and the switch
    // asked for while detached is not made up for later.
    EXPECT_EQ(Rows(kLanguageDictionaryTable)[0].Get(kTranslationColumn), u"Name");
}

INSTANTIATE_TEST_SUITE_P(Backends, LanguageSettingsTest, JUX_LANGUAGE_BACKENDS, LanguageBackendName);

} // namespace
