// The stored form of a bank account's password (column userpassword of table bank): the field cipher's
// base64 text, or empty for an account without a password. A stored value of at most 10 characters is
// an older password kept in plain text; no cipher text is that short, so the two never mix.
#pragma once

#include "core/juxString.h"

// The longest password the account dialog takes, in characters and in UTF-8 bytes: one block of the
// field cipher (24 characters of base64), which is what the column holds.
inline constexpr int kBankPasswordMaximumCharacters = 10;
inline constexpr int kBankPasswordMaximumBytes = 16;

// The plain password of a stored value: a value of at most 10 characters as it is, any other value
// deciphered (unreadable text for a value that is not cipher text under the installed key).
juxString ReadBankPassword(const juxString& stored);
// The value to store for a plain password: its cipher text, empty for an empty password (and without an
// installed key, so that a password is never stored in the clear).
juxString StoreBankPassword(const juxString& plain);
