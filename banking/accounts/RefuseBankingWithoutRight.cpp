// The right test of the banking screens.
#include "banking/accounts/RefuseBankingWithoutRight.h"

#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "ui/window/juxDialog.h"

bool RefuseBankingWithoutRight(juxDialog& dialog, int UserRights::*right) {
    if (juxCurrentUserHoldsRight(right)) {
        return false;
    }
    juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
    dialog.CancelOpen();
    return true;
}
