/*
 * Checks label lookup by a reduced key, in which case, extra blanks, ampersands and a closing
 * colon do not count. SetTranslation stores a text under that key, and Translate finds it from any
 * spelling that reduces to the same one.
 */
#include "core/juxLanguageDictionary.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(juxLanguageDictionaryTest, TranslateStoredLabels) {
    juxLanguageDictionary dictionary;
    dictionary.SetTranslation(u"Name", u"Nom");
    EXPECT_EQ(dictionary.Translate(u"Name:"), u"Nom:");
    EXPECT_EQ(dictionary.Translate(u"NAME"), u"Nom");
    EXPECT_EQ(dictionary.Translate(u"  name  "), u"Nom");

    dictionary.SetTranslation(u"Name:", u"Nom:");
    // Both spellings share a key, so "Nom:" has replaced "Nom". The colon is not doubled, but the
    // label without one now shows it too.
    EXPECT_EQ(dictionary.Translate(u"Name:"), u"Nom:");
    EXPECT_EQ(dictionary.Translate(u"Name"), u"Nom:");

    dictionary.SetTranslation(u"Save & Close", u"  Enregistrer et fermer ");
    EXPECT_EQ(dictionary.Translate(u"Save  Close"), u"Enregistrer et fermer");
    EXPECT_EQ(dictionary.Translate(u"SAVE && CLOSE"), u"Enregistrer et fermer");
}

TEST(juxLanguageDictionaryTest, UntranslatedLabelsShowTheirKey) {
    const juxLanguageDictionary dictionary;
    EXPECT_EQ(dictionary.Translate(u"First  Name:"), u"First Name:");
    EXPECT_EQ(dictionary.Translate(u"Save & Close"), u"Save Close");
    EXPECT_EQ(dictionary.Translate(u"  "), u"");
    EXPECT_EQ(dictionary.Translate(u"&"), u"");
}

TEST(juxLanguageDictionaryTest, EmptyTranslationShowsEmpty) {
    juxLanguageDictionary dictionary;
    dictionary.SetTranslation(u"Fax", u"");
    EXPECT_TRUE(dictionary.Contains(u"Fax"));
    EXPECT_EQ(dictionary.Translate(u"Fax"), u"");
    // An empty translation differs from none: the key is not shown, and the label's colon is still
    // added.
    EXPECT_EQ(dictionary.Translate(u"Fax:"), u":");
}

TEST(juxLanguageDictionaryTest, SameTextInOtherCaseKeepsTheStoredOne) {
    juxLanguageDictionary dictionary;
    dictionary.SetTranslation(u"Name", u"Nom");
    // "NOM" differs from the stored "Nom" only in case, so it is not taken over; "Prénom" below
    // is.
    dictionary.SetTranslation(u"name", u"NOM");
    EXPECT_EQ(dictionary.Translate(u"Name"), u"Nom");
    dictionary.SetTranslation(u"Name", u"Prénom");
    EXPECT_EQ(dictionary.Translate(u"Name"), u"Prénom");
    dictionary.SetTranslation(u"label with no key &", u"x");
    dictionary.SetTranslation(u"&&", u"ignored");
    // The two are "Name" and the long label; "&&" leaves no key and is not stored.
    EXPECT_EQ(dictionary.GetCount(), 2);
}

TEST(juxLanguageDictionaryTest, LongLabelsAreTranslatedByTheirCutKey) {
    juxString label;
    label.Fill(u'L', 120);
    juxString text;
    text.Fill(u'T', 150);
    juxLanguageDictionary dictionary;
    dictionary.SetTranslation(label, text);
    const juxString shown = dictionary.Translate(label);
    EXPECT_EQ(shown.GetLength(), juxLanguageDictionary::MaxLength);
    EXPECT_EQ(shown, text.Left(juxLanguageDictionary::MaxLength));
    // The colon is added after the cut, so the result may be one character longer than MaxLength.
    EXPECT_EQ(dictionary.Translate(label + u":"), shown + u":");

    // Untranslated long labels show in full.
    juxString other;
    other.Fill(u'M', 120);
    EXPECT_EQ(dictionary.Translate(other), other);
}

} // namespace
