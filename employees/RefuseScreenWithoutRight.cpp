// The right test of the employee screens.
#include "employees/RefuseScreenWithoutRight.h"

#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "ui/window/juxDialog.h"

bool RefuseScreenWithoutRight(juxDialog& dialog, int UserRights::*right) {
    if (juxCurrentUserHoldsRight(right)) {
        return false;
    }
    juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
    dialog.CancelOpen();
    return true;
}
