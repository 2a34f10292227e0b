// The field cipher of values stored enciphered (card numbers, social security numbers, passwords, the
// check column of the named counters, the SMTP password): the text as UTF-8, padded with zero bytes to
// whole 16-byte blocks, each block enciphered on its own with AES-128 under the installation key (no
// chaining, no initialisation vector), stored as base64. The empty text is stored empty. One block of
// text is stored as 24 characters, two as 44, three as 64.
//
// The key is the one installed through juxFieldKey::Install, or one given explicitly. Without a key
// nothing is enciphered: the enciphering calls then give the empty text (and false), so that a secret is
// never stored in the clear. Deciphering text that is not valid base64 or not enciphered under the key
// gives unreadable text, not an error, which callers use unchanged. Deciphered text ends at its first
// zero byte, which also drops the padding. The stored form is described in docs/formats/field-key.md.
#pragma once

#include "core/juxFieldKey.h"
#include "core/juxString.h"

#include <string>
#include <string_view>

// In place: text becomes its enciphered base64 form and result a copy of it. False without a key
// installed, or when a text that is not empty could not be enciphered (text and result then empty).
bool EncryptText(juxString& result, juxString& text);
// In place: base64 text becomes the deciphered plain text and result a copy of it. False without a key
// installed (text and result then empty).
bool DecryptText(juxString& result, juxString& text);

// Enciphered base64 form of a wide text, under the installed key (empty without one) or the given key.
// Without a key a text that is not empty is not enciphered: a line says so in the application log.
std::string EncryptToBase64(const juxString& wideText);
// The form for a value about to be stored: false when a text that is not empty could not be enciphered
// (no key installed, or the cipher refused), cipherText then empty; the caller fails its save rather
// than store nothing for a secret. The empty text gives true and the empty cipher text.
[[nodiscard]] bool EncryptToBase64(const juxString& wideText, std::string& cipherText);
std::string EncryptToBase64(const juxString& wideText, const juxFieldKey& key);
// Plain text of an enciphered base64 text, under the installed key (empty without one) or the given key.
juxString DecryptFromBase64(std::string_view base64Text);
juxString DecryptFromBase64(std::string_view base64Text, const juxFieldKey& key);

// The plain value of a stored secret that older databases may hold in the clear. The text counts as
// enciphered when it is exactly the base64 form of a whole, non-zero number of 16-byte blocks whose
// deciphered bytes are valid UTF-8 followed only by zero bytes: then the deciphered text. Anything else
// (the empty text included) is a plain value and comes back as it stands. Without a key installed a
// text of the enciphered form gives the empty text, never the cipher text as the value.
juxString ReadStoredSecret(const juxString& stored);
// The length in characters of the base64 cipher text of text (0 for the empty text): 24 up to 16 UTF-8
// bytes, 44 up to 32, 64 up to 48, 88 up to 64. A writer compares it with the width of its column.
int EncipheredLength(const juxString& text);

std::string JuxStringToUtf8(const juxString& text);
juxString Utf8ToJuxString(std::string_view bytes);
