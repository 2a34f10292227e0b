// The characters that typing produces, shared by both backends so that they deliver the same Text
// events for the same keys.
#pragma once

namespace platform {

// The code unit a Text event carries for a typed code unit with the Ctrl state. Ctrl with a letter
// gives the control codes 1-26 on most systems; they become the upper-case letter (65-90), so the
// toolkit sees the letter with Ctrl set. Every other code is kept: a character typed with AltGr, which
// some systems report with Ctrl held, still types ("@" stays 64).
char16_t TypedCharacter(char16_t code, bool ctrl);

// The character that a key-down of vk types while Ctrl is held without Alt: the letter for 'A'-'Z',
// 0 for every other key (systems type nothing for them).
char16_t CtrlLetterCharacter(int vk);

} // namespace platform
