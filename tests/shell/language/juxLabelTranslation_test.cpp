// What a caption shows and how the texts of one label are read and written, on the record-file
// database and on an SQLite file with the tables the schema builder makes.
#include "shell/language/juxLabelTranslation.h"

#include "tests/shell/language/LanguageTestDatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using LabelTranslationTest = LanguageTest;

struct TranslateCase {
    juxString label;
    // The one row of the dictionary table: its label and translation.
    std::optional<std::pair<juxString, juxString>> row;
    juxString shown;
};

TEST_P(LabelTranslationTest, CaptionShowsTheStoredTranslationOrTheLabelAsWritten) {
    const juxString longLabel = juxString(u"Total ") + juxString(std::u16string(114, u'x'));
    const juxString longKey = juxDictionary::NormalizeKey(longLabel).Left(juxLanguageDictionary::MaxLength);
    const TranslateCase cases[] = {
        {u"", std::pair<juxString, juxString>{u"Name", u"Nombre"}, u""},
        {u"Name:", std::pair<juxString, juxString>{u"Name", u"Nombre"}, u"Nombre:"},
        {u"Name", std::pair<juxString, juxString>{u"Name", u"Nombre:"}, u"Nombre:"},
        {u"  Name  ", std::pair<juxString, juxString>{u"Name", u"  Nombre "}, u"Nombre"},
        {u"Street:", std::pair<juxString, juxString>{u"Street", u"Straße"}, u"Straße:"},
        // Untranslated labels keep their apostrophes, ampersands and letters outside ASCII.
        {u"Customer's Name:", std::nullopt, u"Customer's Name:"},
        {u"Save & Close", std::nullopt, u"Save & Close"},
        {u"Größe:", std::nullopt, u"Größe:"},
        {u"  Total  ", std::nullopt, u"Total"},
        // A row with an empty translation, or one that stores its own key, translates nothing.
        {u"Price:", std::pair<juxString, juxString>{u"Price", u""}, u"Price:"},
        {u"Save & Close", std::pair<juxString, juxString>{u"Save Close", u"save close"}, u"Save & Close"},
        {u"Customer's Name:", std::pair<juxString, juxString>{u"Customer s Name", u"Nombre del cliente"},
         u"Nombre del cliente:"},
        // A long label is found under its key cut as the dictionary cuts its keys.
        {longLabel, std::pair<juxString, juxString>{longKey, u"Gesamt"}, u"Gesamt"},
    };
    for (const TranslateCase& c : cases) {
        DeleteAllRows(kLanguageDictionaryTable);
        if (c.row) {
            AddLabel({{kLabelColumn, c.row->first}, {kTranslationColumn, c.row->second}});
        }
        ResetLanguageState();
        EXPECT_EQ(TranslateLanguageLabel(c.label), c.shown) << c.label.ToUtf8();
        // Showing a label never adds a row.
        EXPECT_EQ(Rows(kLanguageDictionaryTable).size(), c.row ? 1u : 0u) << c.label.ToUtf8();
    }
}

TEST_P(LabelTranslationTest, AfterTheFirstLoadCaptionsReadNoTable) {
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Nombre"}});
    EXPECT_EQ(TranslateLanguageLabel(u"Name:"), u"Nombre:");
    EXPECT_EQ(g_languageSettings().loaded, 1);
    Counting().ResetCounts();
    for (int i = 0; i < 10000; ++i) {
        TranslateLanguageLabel(i % 2 == 0 ? u"Name:" : u"Missing label");
    }
    EXPECT_EQ(Counting().created, 0);
    EXPECT_EQ(Counting().opened, 0);
}

TEST_P(LabelTranslationTest, SetLabelTranslationStoresTheTextAsGivenAndShowsItTrimmed) {
    // A blank text changes nothing, neither the table nor memory.
    SetLabelTranslation(u"Name:", u"   ");
    EXPECT_TRUE(Rows(kLanguageDictionaryTable).empty());
    EXPECT_EQ(TranslateLanguageLabel(u"Name:"), u"Name:");

    // A label without a row gets one under its key. The SQL back-ends trim what they read, so the text
    // is checked as the table was given it.
    SetLabelTranslation(u"Customer's Name:", u"  Nombre ");
    ASSERT_EQ(Rows(kLanguageDictionaryTable).size(), 1u);
    EXPECT_EQ(Counting().lastValues.Get(kTranslationColumn), u"  Nombre ");
    EXPECT_EQ(Counting().updates, 1);
    if (!m_env.IsSql()) {
        EXPECT_EQ(Label(u"Customer s Name").Get(kTranslationColumn), u"  Nombre ");
    }
    EXPECT_EQ(g_languageDictionary().Get(u"Customer s Name"), u"Nombre");
    EXPECT_EQ(TranslateLanguageLabel(u"Customer's Name:"), u"Nombre:");

    // A label with a row has that row changed.
    SetLabelTranslation(u"Customer's  Name", u"Cliente");
    ASSERT_EQ(Rows(kLanguageDictionaryTable).size(), 1u);
    EXPECT_EQ(Label(u"Customer s Name").Get(kTranslationColumn), u"Cliente");
    EXPECT_EQ(TranslateLanguageLabel(u"Customer's Name"), u"Cliente");

    // A label with no key has no row to reach.
    SetLabelTranslation(u"&&", u"Y");
    EXPECT_EQ(Rows(kLanguageDictionaryTable).size(), 1u);
}

juxDictionary Texts(std::initializer_list<LanguageColumnValue> values) {
    juxDictionary texts;
    for (const auto& [language, text] : values) {
        texts.Set(language, text);
    }
    return texts;
}

TEST_P(LabelTranslationTest, SaveLabelTranslationsKeepsStoredTextsAnEmptyFieldWouldClear) {
    AddLabel({{kLabelColumn, u"Total Due"},
              {kTranslationColumn, u"Total dû"},
              {u"french", u"Total dû"},
              {u"german", u"Gesamt fällig"}});
    LoadLanguageSettings();
    g_languageSettings().languageName = u"Spanish";
    Counting().ResetCounts();
    EXPECT_EQ(SaveLabelTranslations(u"Total Due", Texts({{u"spanish", u"Total a pagar"}, {u"french", u""}})),
              1);
    EXPECT_EQ(Counting().updates, 1);
    const juxDictionary row = Label(u"Total Due");
    EXPECT_EQ(row.Get(u"english"), u"Total Due") << "an empty English text stores the key";
    EXPECT_EQ(row.Get(u"spanish"), u"Total a pagar");
    EXPECT_EQ(row.Get(u"french"), u"Total dû");
    EXPECT_EQ(row.Get(u"german"), u"Gesamt fällig");
    EXPECT_EQ(row.Get(kTranslationColumn), u"Total a pagar");
    EXPECT_EQ(TranslateLanguageLabel(u"Total Due:"), u"Total a pagar:");
    EXPECT_EQ(Rows(kLanguageDictionaryTable).size(), 1u);

    // With no active language the translation is emptied and the caption shows the label.
    g_languageSettings().languageName = u"";
    EXPECT_EQ(SaveLabelTranslations(u"Save Close", Texts({{u"english", u"Save and Close"}})), 1);
    EXPECT_EQ(Label(u"Save Close").Get(u"english"), u"Save and Close");
    EXPECT_EQ(Label(u"Save Close").Get(kTranslationColumn), u"");
    EXPECT_EQ(TranslateLanguageLabel(u"Save & Close"), u"Save & Close");

    // An empty key reaches no row.
    EXPECT_EQ(SaveLabelTranslations(u"", Texts({{u"english", u"Nothing"}})), 0);
    EXPECT_EQ(Rows(kLanguageDictionaryTable).size(), 2u);

    // The answer is the update's.
    Counting().failUpdates = true;
    EXPECT_EQ(SaveLabelTranslations(u"Total Due", Texts({{u"spanish", u"Importe"}})), 0);
    EXPECT_EQ(Label(u"Total Due").Get(u"spanish"), u"Total a pagar");
}

TEST_P(LabelTranslationTest, LoadLabelTranslationsGivesTheElevenTextsOfTheRow) {
    AddLabel({{kLabelColumn, u"Name"}, {u"english", u"Name"}, {u"spanish", u"Nombre"}, {u"russian", u"Имя"}});
    juxDictionary texts = Texts({{u"latin", u"nomen"}});
    LoadLabelTranslations(u"Street", texts);
    EXPECT_EQ(texts.GetCount(), 0) << "a label without a row gives an empty dictionary";

    LoadLabelTranslations(u"Name", texts);
    EXPECT_EQ(texts.GetCount(), static_cast<int>(kLanguageNames.size()));
    EXPECT_EQ(texts.Get(u"spanish"), u"Nombre");
    EXPECT_EQ(texts.Get(u"russian"), u"Имя");
    EXPECT_TRUE(texts.Contains(u"other"));
    EXPECT_EQ(texts.Get(u"other"), u"");
}

TEST_P(LabelTranslationTest, WithoutADatabaseNothingHappensUntilOneExists) {
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"Nombre"}});
    DetachDatabase();
    EXPECT_EQ(TranslateLanguageLabel(u" Name: "), u"Name:");
    SetLabelTranslation(u"Street", u"Calle");
    EXPECT_EQ(SaveLabelTranslations(u"Street", Texts({{u"english", u"Street"}})), 0);
    juxDictionary texts = Texts({{u"english", u"kept"}});
    LoadLabelTranslations(u"Name", texts);
    EXPECT_EQ(texts.Get(u"english"), u"kept");
    EXPECT_EQ(g_languageSettings().loaded, 0);
    EXPECT_EQ(g_languageDictionary().GetCount(), 0);

    AttachDatabase();
    EXPECT_EQ(TranslateLanguageLabel(u"Name:"), u"Nombre:");
    EXPECT_EQ(g_languageSettings().loaded, 1);
    EXPECT_EQ(Rows(kLanguageDictionaryTable).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, LabelTranslationTest, JUX_LANGUAGE_BACKENDS, LanguageBackendName);

} // namespace
