// Where a caret lands one character back or forward in UTF-16 text: a surrogate pair (a character outside
// the Basic Multilingual Plane, such as an emoji) is one character, so the caret keys, Backspace and
// Delete of every editor step over both halves at once and never leave one alone. It does not know
// about combining marks or other clusters of several characters.
#pragma once

#include <string_view>

// The index one character before index: two units back over a whole surrogate pair, else one; 0 at the
// start. A lone half counts as a character of its own. index is clamped into the text first.
int juxCharacterStartBefore(std::u16string_view text, int index);
// The index one character after index, by the same rule; the length at the end.
int juxCharacterEndAfter(std::u16string_view text, int index);
