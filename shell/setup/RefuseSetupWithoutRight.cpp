// The OtherSetups test of the lookup setups.
#include "shell/setup/RefuseSetupWithoutRight.h"

#include "core/UserRights.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "ui/window/juxDialog.h"

bool RefuseSetupWithoutRight(juxDialog& dialog) {
    if (juxCurrentUserHoldsRight(&UserRights::OtherSetups)) {
        return false;
    }
    juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
    dialog.CancelOpen();
    return true;
}
