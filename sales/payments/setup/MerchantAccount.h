// The store's merchant account at the card gateway: one row of MerchantAccount, the first whose
// isActive differs from "N" in the order the database returns them (isdefault is not consulted). The
// transaction key is kept under the field cipher; a key an older database stored in the clear is read
// as it stands and enciphered at the next save.
#pragma once

#include "core/juxString.h"

// True when an account row exists; the outs then receive its login id, its key (deciphered) and its
// gateway code, and stay untouched otherwise. The recordset is closed on every path.
bool LoadMerchantAccount(juxString& loginId, juxString& transactionKey, juxString& gatewayCode);

// The widest key whose cipher text fits the password column (64 UTF-8 bytes make 88 characters).
bool MerchantKeyFits(const juxString& transactionKey);

// Writes login id, the enciphered key, isdefault "Y" and the gateway's name into the account in force,
// or into a new row when there is none. False when the table cannot be opened, no row can be appended,
// the key cannot be enciphered or the update fails; nothing is stored then.
bool StoreMerchantAccount(const juxString& loginId, const juxString& transactionKey);
