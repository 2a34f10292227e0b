// Code 93 encoder over full ASCII, with its two check characters C and K.
//
// Turns a UTF-8 text (zero-terminated) into a bar string (docs/formats/bar-string.md). Characters
// outside the 43 of the base set go as a shift character and a second character by the full-ASCII
// table. Nothing here draws.
#pragma once

#include "core/juxString.h"

#include <vector>

// 1 with the bar string stored; 0 (barString unchanged) when a byte from 128 up (non-ASCII text) is in
// the text, or the text is null. A non-zero check adds C and then K before the stop character.
int EncodeCode93(const char* text, juxString& barString, int check);

// The values (0 to 46) the text's characters encode as, without check characters; false when refused.
bool Code93MakeValues(const char* text, std::vector<int>& values);
