// Whether a list of texts holds one equal to the text without regard to letter case.
#pragma once

#include "core/juxString.h"

#include <vector>

// False for an empty list.
bool ContainsText(const std::vector<juxString>& texts, const juxString& text);
