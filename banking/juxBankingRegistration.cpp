// Each banking screen adds its line here as it comes.
#include "banking/juxBankingRegistration.h"

#include "banking/accounts/Shared_BankAccountsList.h"
#include "core/juxRegisteredServices.h"

void juxRegisterBankingEntries() {
    juxRegisterScreen(u"Shared_BankAccountsList", juxOpenOnStack<Shared_BankAccountsList>);
}
