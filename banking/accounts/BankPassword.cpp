// Reading and storing a bank account's password.
#include "banking/accounts/BankPassword.h"

#include "core/juxFieldCipher.h"

juxString ReadBankPassword(const juxString& stored) {
    if (stored.GetLength() <= kBankPasswordMaximumCharacters) {
        return stored;
    }
    juxString text = stored;
    juxString plain;
    DecryptText(plain, text);
    return plain;
}

juxString StoreBankPassword(const juxString& plain) {
    juxString text = plain;
    juxString stored;
    EncryptText(stored, text);
    return stored;
}
