// Translation of screen labels through the dictionary of the active language.
#include "core/juxLanguageDictionary.h"

// Stores and finds screen texts under one key, the normalized label cut to MaxLength.
// SetTranslation gets it from this method, while Translate builds it in two steps because it shows
// the uncut key when nothing is stored. Both ways must stay equal, or stored texts are no longer
// found.
juxString juxLanguageDictionary::LookupKey(const juxString& label) {
    return NormalizeKey(label).Left(MaxLength);
}

juxString juxLanguageDictionary::Translate(const juxString& label) const {
    juxString trimmed(label);
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        return juxString();
    }
    const bool endsWithColon = trimmed.EndsWith(u":", 1);
    const juxString key = NormalizeKey(trimmed);
    if (key.IsEmpty()) {
        return juxString();
    }
    const juxString lookup = key.Left(MaxLength);
    juxString result;
    // Asks for the key, not for a non-empty text: a label stored with an empty text shows as
    // empty, not as its key.
    if (Contains(lookup)) {
        result = Get(lookup);
        result.Trim();
        // For "Name:" a stored "Nom" gives "Nom:", and a stored "Nom:" stays as it is.
        if (endsWithColon && !result.EndsWith(u":", 0)) {
            result += u':';
        }
        return result;
    }
    // Untranslated labels show in full, not cut to the key length.
    result = key;
    if (endsWithColon) {
        result += u':';
    }
    return result;
}

void juxLanguageDictionary::SetTranslation(const juxString& label, const juxString& text) {
    const juxString key = LookupKey(label);
    if (key.IsEmpty()) {
        return;
    }
    const juxString cutText = text.Left(MaxLength);
    if (!cutText.IsEmpty() && Get(key).EqualsNoCase(cutText)) {
        return;
    }
    Set(key, cutText);
}
