// The texts of single labels: what a control shows for a label (the translation half of the label hook
// that the shell registers with the toolkit), and the reading and writing of one label's row of table
// language_dictionary, in the active language and in all eleven languages.
//
// A label's key is juxDictionary::NormalizeKey of its text; g_languageDictionary maps keys to the texts
// of the active language. Like the settings operations (juxLanguageSettings.h), these load the settings
// first while they are not loaded, and without a database object return without effect.
#pragma once

#include "core/juxDictionary.h"
#include "core/juxString.h"

// The label in the active language; works on memory only once the settings are loaded. The label's
// stored translation (trimmed, ending in ":" when the label does) when its key is in the dictionary
// with a text that is not blank and is not the key itself (ignoring case); otherwise the label itself,
// trimmed. The empty text for an empty label. Never adds a row or an entry.
juxString TranslateLanguageLabel(const juxString& label);

// Stores text as the translation of the label: untrimmed in the label's row (a new row under the key
// when there is none), trimmed in g_languageDictionary. A blank text, or a label whose key is empty,
// changes nothing.
void SetLabelTranslation(const juxString& label, const juxString& text);

// Empties texts and, when the key has a row, fills it with the row's eleven language texts under their
// language names (kLanguageNames).
void LoadLabelTranslations(const juxString& key, juxDictionary& texts);

// Writes the eleven language texts of texts (keyed by language name) into the key's row, adding the row
// when there is none; the key is used exactly as given. english is always written (the key's normal
// form when its text is empty); another language only when its text is not empty, so an empty text
// never clears a stored one. translation gets the active language's text (empty when no language is
// active), in the table and in g_languageDictionary. Answers RecordsetUpdate's result, 0 when it
// stopped before (no database object, an empty key, no recordset, a failed open or added row).
int SaveLabelTranslations(const juxString& key, const juxDictionary& texts);
