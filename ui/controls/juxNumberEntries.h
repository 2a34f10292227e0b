// The check a screen runs before it stores or computes with the texts of its number fields (amounts,
// rates, quantities, volumes, ports): a text that is not a number is refused with a box that names its
// field, instead of being stored as typed or read as 0 (juxString::ToDouble takes the leading number of
// any text). The rule of what counts as a number is core's (core/juxNumberText.h).
#pragma once

#include "core/juxString.h"

#include <vector>

class juxComponent;

// One field's text and the name a refusal gives it ("Regular Unleaded Cost/Gallon"; a caption's colon
// is dropped).
struct juxNumberEntry {
    juxString text;
    juxString name;
};

enum class juxWholeNumbers { No, Yes };

// False after the error box "<name> must be a number." titled "Invalid entry", over owner, for the
// first entry whose text is neither empty (blanks only count as empty: nothing typed) nor a number;
// with juxWholeNumbers::Yes only digits pass. True when every entry passes.
bool juxCheckNumberEntries(juxComponent& owner, const std::vector<juxNumberEntry>& entries,
                           juxWholeNumbers whole = juxWholeNumbers::No);
