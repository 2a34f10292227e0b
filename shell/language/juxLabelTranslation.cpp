// The label hook's translation and the row of one label.
#include "shell/language/juxLabelTranslation.h"

#include "core/juxGlobals.h"
#include "db/juxDatabase.h"
#include "shell/language/juxLanguageSettings.h"
#include "db/juxScopedRecordset.h"

namespace {

// Opens the recordset on the rows of language_dictionary whose label equals key.
bool OpenLabelRow(juxDatabase& database, const juxScopedRecordset& recordset, const juxString& key) {
    return recordset.IsCreated() &&
           database.RecordsetAddFilterColumn(recordset.Id(), kLabelColumn, u"=", key, 0, 0, 0) &&
           database.RecordsetOpen(recordset.Id(), kLanguageDictionaryTable);
}

} // namespace

juxString TranslateLanguageLabel(const juxString& label) {
    if (!g_languageSettings().loaded) {
        LoadLanguageSettings();
    }
    if (label.IsEmpty()) {
        return juxString();
    }
    juxString trimmed(label);
    trimmed.Trim();
    // The key as the dictionary stores it: cut like its keys.
    const juxString key = juxDictionary::NormalizeKey(trimmed).Left(juxLanguageDictionary::MaxLength);
    const juxLanguageDictionary& dictionary = g_languageDictionary();
    if (!key.IsEmpty() && dictionary.Contains(key)) {
        juxString stored = dictionary.Get(key);
        stored.Trim();
        // A row that stores nothing, or its own key (the English default), is no translation: the
        // caption then stays as written instead of its lookup form.
        if (!stored.IsEmpty() && !stored.EqualsNoCase(key)) {
            juxString translated = dictionary.Translate(trimmed);
            translated.Trim();
            return translated;
        }
    }
    return trimmed;
}

void SetLabelTranslation(const juxString& label, const juxString& text) {
    juxDatabase* database = LoadedLanguageDatabase();
    if (database == nullptr) {
        return;
    }
    juxString trimmed(text);
    trimmed.Trim();
    const juxString key = juxDictionary::NormalizeKey(label);
    // An empty key would match or make a row that no label can reach.
    if (trimmed.IsEmpty() || key.IsEmpty()) {
        return;
    }
    {
        juxScopedRecordset recordset(*database);
        const uint32_t id = recordset.Id();
        if (OpenLabelRow(*database, recordset, key)) {
            bool haveRow = database->RecordsetMoveFirst(id) != 0;
            if (!haveRow && database->RecordsetAddRow(id, -1)) {
                haveRow = database->RecordsetSetFieldValue(id, kLabelColumn, key, -1) != 0;
            }
            if (haveRow) {
                database->RecordsetSetFieldValue(id, kTranslationColumn, text, -1);
                database->RecordsetUpdate(id, -1);
            }
        }
    }
    g_languageDictionary().SetTranslation(key, trimmed);
}

void LoadLabelTranslations(const juxString& key, juxDictionary& texts) {
    juxDatabase* database = LoadedLanguageDatabase();
    if (database == nullptr) {
        return;
    }
    texts.Clear();
    juxScopedRecordset recordset(*database);
    if (!OpenLabelRow(*database, recordset, key) || !database->RecordsetMoveFirst(recordset.Id())) {
        return;
    }
    for (const char16_t* language : kLanguageNames) {
        juxString text;
        database->RecordsetGetFieldValue(recordset.Id(), language, text);
        texts.Set(language, text);
    }
}

int SaveLabelTranslations(const juxString& key, const juxDictionary& texts) {
    juxDatabase* database = LoadedLanguageDatabase();
    // An empty key would match or make a row that no label can reach.
    if (database == nullptr || key.IsEmpty()) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!OpenLabelRow(*database, recordset, key)) {
        return 0;
    }
    if (!database->RecordsetMoveFirst(id)) {
        if (!database->RecordsetAddRow(id, -1)) {
            return 0;
        }
        database->RecordsetSetFieldValue(id, kLabelColumn, key, -1);
    }
    const juxString& activeLanguage = g_languageSettings().languageName;
    juxString translation;
    for (const char16_t* language : kLanguageNames) {
        juxString text = texts.Get(language);
        const bool english = juxString(language) == kEnglishLanguage;
        if (english && text.IsEmpty()) {
            text = juxDictionary::NormalizeKey(key);
        }
        if (english || !text.IsEmpty()) {
            database->RecordsetSetFieldValue(id, language, text, -1);
        }
        if (activeLanguage.EqualsNoCase(language)) {
            translation = text;
        }
    }
    database->RecordsetSetFieldValue(id, kTranslationColumn, translation, -1);
    g_languageDictionary().SetTranslation(key, translation);
    return database->RecordsetUpdate(id, -1);
}
