// The language settings of the database kept in memory for the whole run, and the switch of the active
// language: the first row of table language_settings (the active language, its reading direction and a
// date pattern) and the refill of g_languageDictionary from table language_dictionary, whose translation
// column holds each label's text in the active language.
//
// Every operation works on the application's database (g_theApp().GetDatabase()). Without one it
// returns without effect and the settings stay unloaded, so the first call after a database exists
// loads them. Except SaveLanguageSettings (which writes what memory holds), every operation loads the
// settings first while they are not loaded. A recordset that cannot be created or opened skips the
// table work. Nothing here shows a message. The user-interface thread alone uses this state; nothing is
// locked. The texts of single labels and the label hook are in juxLabelTranslation.h.
#pragma once

#include "core/juxString.h"

#include <array>

class juxDatabase;

// The two tables and their columns.
inline constexpr const char16_t* kLanguageSettingsTable = u"language_settings";
inline constexpr const char16_t* kLanguageDictionaryTable = u"language_dictionary";
inline constexpr const char16_t* kLabelColumn = u"label";
inline constexpr const char16_t* kTranslationColumn = u"translation";

// The eleven language names in the order every screen and file lists them. Each is a value that
// language_settings.language_name may hold and the name of that language's column of
// language_dictionary.
inline constexpr std::array<const char16_t*, 11> kLanguageNames = {
    u"english", u"spanish", u"french",  u"italian", u"german", u"arabic",
    u"persian", u"turkish", u"chinese", u"russian", u"other"};
inline constexpr const char16_t* kEnglishLanguage = u"english";

// The settings in memory, one object beside g_languageDictionary (g_languageSettings).
struct juxLanguageSettings {
    static constexpr const char16_t* DefaultDateFormat = u"MM/DD/YYYY";

    // 1 once LoadLanguageSettings found a database to read.
    int loaded = 0;
    // The active language: one of kLanguageNames or empty.
    juxString languageName;
    // "Y" when the active language reads right to left (any case), else "N".
    juxString rightToLeft;
    // Loaded and written back with the settings; shown dates follow the general setup, not this.
    juxString dateFormat;
};

juxLanguageSettings& g_languageSettings();

// The application's database once the settings are loaded (loading them when they are not); null
// without a database object. The first step of every operation but the loading and the saving.
juxDatabase* LoadedLanguageDatabase();

// The canonical (lower-case) language name that name equals ignoring case; nullptr for none.
const char16_t* FindLanguageName(const juxString& name);

// Reads the first row of language_settings into memory ("N" and DefaultDateFormat when there is none;
// the language name keeps its value then), marks the settings loaded and loads the dictionary.
void LoadLanguageSettings();
// Empties g_languageDictionary and fills it with each row's label and translation.
void LoadLanguageDictionary();
// Writes memory into the first row of language_settings (adding it to an empty table); when that
// update succeeded, switches the translations to the active language (SetActiveLanguageColumn).
void SaveLanguageSettings();

// True when the right-to-left setting is "Y", ignoring case.
bool IsLanguageRightToLeft();
juxString GetLanguageName();
// Memory only, until SaveLanguageSettings: "Y" for a non-zero flag, else "N".
void SetRightToLeftLanguage(int flag);
// Memory only for the name (an empty name is ignored); then SetActiveLanguageColumn with it.
void SetLanguageName(const juxString& name);
// Copies the named language's column into translation for every row that has a text there (for
// english, a row without one gets its label's key), in one update of the whole table; then reloads the
// dictionary and repaints the main frame. A name that is none of kLanguageNames changes nothing.
void SetActiveLanguageColumn(const juxString& name);
