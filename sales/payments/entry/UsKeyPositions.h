// What a key at a physical position types on a US keyboard: the character of the USB HID usage id with
// or without Shift, for the letters, the digits, the blank and the punctuation keys; 0 for any other key.
// A card reader sends the positions of a US keyboard whatever layout the station uses.
#pragma once

char16_t UsKeyboardCharacterAt(int position, bool shift);
