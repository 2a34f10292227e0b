// The dialogs' install call.
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include "core/juxMessageBox.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

void juxInstallStandardDialogs() {
    juxSetMessageBoxHandler(&juxRunMessageBox);
}
