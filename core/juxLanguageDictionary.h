// The translation table of every text shown on screen: for each label (by its normalized key, see
// juxDictionary::NormalizeKey) the text of the active language. The language code fills it from table
// language_dictionary; every control asks Translate for the text to show.
//
// Keys and texts are kept to their first MaxLength characters; a longer label is looked up by the same
// cut key, so it can be translated like any other.
#pragma once

#include "core/juxDictionary.h"
#include "core/juxString.h"

class juxLanguageDictionary : public juxDictionary {
  public:
    static constexpr int MaxLength = 99;

    // The text to show for a label: its stored translation trimmed, else the label's normalized key;
    // a label ending in ":" gets a ":" at the end of the result when it has none. An empty or blank
    // label (or one that normalizes to nothing) gives the empty text.
    juxString Translate(const juxString& label) const;
    // Stores text (cut, not trimmed) as the translation of label; an empty text is stored as well.
    // Nothing happens for a label with an empty key or when the same non-empty text is stored already.
    void SetTranslation(const juxString& label, const juxString& text);

  private:
    static juxString LookupKey(const juxString& label);
};
