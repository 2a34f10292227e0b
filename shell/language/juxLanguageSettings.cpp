// Loading and saving the language settings, and switching the active language column.
#include "shell/language/juxLanguageSettings.h"

#include "core/juxApplication.h"
#include "core/juxDictionary.h"
#include "core/juxGlobals.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/window/juxFrame.h"

namespace {

// The settings columns with the member each one fills.
struct SettingsColumn {
    const char16_t* column;
    juxString juxLanguageSettings::*field;
};

constexpr SettingsColumn kSettingsColumns[] = {
    {u"language_name", &juxLanguageSettings::languageName},
    {u"is_right_to_left", &juxLanguageSettings::rightToLeft},
    {u"date_format", &juxLanguageSettings::dateFormat},
};

} // namespace

juxLanguageSettings& g_languageSettings() {
    static juxLanguageSettings settings;
    return settings;
}

juxDatabase* LoadedLanguageDatabase() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database != nullptr && !g_languageSettings().loaded) {
        LoadLanguageSettings();
    }
    return database;
}

const char16_t* FindLanguageName(const juxString& name) {
    for (const char16_t* language : kLanguageNames) {
        if (name.EqualsNoCase(language)) {
            return language;
        }
    }
    return nullptr;
}

void LoadLanguageSettings() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxLanguageSettings& settings = g_languageSettings();
    settings.rightToLeft = u"N";
    settings.dateFormat = juxLanguageSettings::DefaultDateFormat;
    {
        juxScopedRecordset recordset(*database);
        const uint32_t id = recordset.Id();
        if (recordset.IsCreated() && database->RecordsetOpen(id, kLanguageSettingsTable) &&
            database->RecordsetMoveFirst(id)) {
            for (const SettingsColumn& column : kSettingsColumns) {
                juxString value;
                // A column the table lacks keeps the value memory has.
                if (database->RecordsetGetFieldValue(id, column.column, value)) {
                    settings.*column.field = value;
                }
            }
        }
    }
    // Set before the dictionary loads, which would otherwise come back here.
    settings.loaded = 1;
    LoadLanguageDictionary();
}

void LoadLanguageDictionary() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    if (!g_languageSettings().loaded) {
        LoadLanguageSettings();
        return;
    }
    juxLanguageDictionary& dictionary = g_languageDictionary();
    dictionary.Clear();
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!recordset.IsCreated() || !database->RecordsetOpen(id, kLanguageDictionaryTable)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(id); more; more = database->RecordsetMoveNext(id)) {
        juxString label;
        juxString translation;
        database->RecordsetGetFieldValue(id, kLabelColumn, label);
        database->RecordsetGetFieldValue(id, kTranslationColumn, translation);
        dictionary.SetTranslation(label, translation);
    }
}

void SaveLanguageSettings() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    int updated = 0;
    {
        juxScopedRecordset recordset(*database);
        const uint32_t id = recordset.Id();
        if (!recordset.IsCreated() || !database->RecordsetOpen(id, kLanguageSettingsTable)) {
            return;
        }
        if (!database->RecordsetMoveFirst(id) && !database->RecordsetAddRow(id, -1)) {
            return;
        }
        const juxLanguageSettings& settings = g_languageSettings();
        for (const SettingsColumn& column : kSettingsColumns) {
            database->RecordsetSetFieldValue(id, column.column, settings.*column.field, -1);
        }
        updated = database->RecordsetUpdate(id, -1);
    }
    if (updated) {
        SetActiveLanguageColumn(g_languageSettings().languageName);
    }
}

bool IsLanguageRightToLeft() {
    LoadedLanguageDatabase();
    return g_languageSettings().rightToLeft.EqualsNoCase(u"Y");
}

juxString GetLanguageName() {
    LoadedLanguageDatabase();
    return g_languageSettings().languageName;
}

void SetRightToLeftLanguage(int flag) {
    if (LoadedLanguageDatabase() == nullptr) {
        return;
    }
    g_languageSettings().rightToLeft = flag != 0 ? u"Y" : u"N";
}

void SetLanguageName(const juxString& name) {
    if (LoadedLanguageDatabase() == nullptr || name.IsEmpty()) {
        return;
    }
    g_languageSettings().languageName = name;
    SetActiveLanguageColumn(name);
}

void SetActiveLanguageColumn(const juxString& name) {
    juxDatabase* database = LoadedLanguageDatabase();
    if (database == nullptr) {
        return;
    }
    const char16_t* language = FindLanguageName(name);
    if (language == nullptr) {
        return;
    }
    const bool english = juxString(language) == kEnglishLanguage;
    {
        juxScopedRecordset recordset(*database);
        const uint32_t id = recordset.Id();
        if (recordset.IsCreated() && database->RecordsetOpen(id, kLanguageDictionaryTable)) {
            bool changed = false;
            for (int more = database->RecordsetMoveFirst(id); more; more = database->RecordsetMoveNext(id)) {
                juxString text;
                database->RecordsetGetFieldValue(id, language, text);
                if (text.IsEmpty() && english) {
                    juxString label;
                    database->RecordsetGetFieldValue(id, kLabelColumn, label);
                    text = juxDictionary::NormalizeKey(label);
                }
                // Without a text in the new language a row keeps the previous language's.
                if (!text.IsEmpty() && database->RecordsetSetFieldValue(id, kTranslationColumn, text, -1)) {
                    changed = true;
                }
            }
            // Every changed row reaches the table in one pass.
            if (changed) {
                database->RecordsetUpdate(id, -1);
            }
        }
    }
    LoadLanguageDictionary();
    if (juxFrame* frame = g_theApp().GetMainFrame()) {
        frame->Repaint();
    }
}
