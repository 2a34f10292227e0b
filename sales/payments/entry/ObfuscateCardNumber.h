// A card number as it may be shown: only its last four letters or digits; every earlier letter or digit
// becomes "X", and blanks, dashes and other separators stay where they are. A text of four letters or
// digits or fewer is unchanged.
#pragma once

#include "core/juxString.h"

void ObfuscateCardNumber(juxString& cardNumber);
