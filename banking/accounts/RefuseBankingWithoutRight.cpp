// The SetupAndManageBankAccounts test of the bank account screens.
#include "banking/accounts/RefuseBankingWithoutRight.h"

#include "core/UserRights.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "ui/window/juxDialog.h"

bool RefuseBankingWithoutRight(juxDialog& dialog) {
    if (juxCurrentUserHoldsRight(&UserRights::SetupAndManageBankAccounts)) {
        return false;
    }
    juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
    dialog.CancelOpen();
    return true;
}
