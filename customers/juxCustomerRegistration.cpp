// Each customers screen that the shell opens adds its line here as it comes.
#include "customers/juxCustomerRegistration.h"

#include "core/juxRegisteredServices.h"
#include "customers/setup/Shared_CustomerConsentTermsSetup.h"

void juxRegisterCustomerEntries() {
    juxRegisterScreen(u"Shared_CustomerConsentTermsSetup", juxOpenOnStack<Shared_CustomerConsentTermsSetup>);
}
