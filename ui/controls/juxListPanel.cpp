// The setup list's New.
#include "ui/controls/juxListPanel.h"

#include "ui/controls/juxListFormControllerPanel.h"

void juxListPanel::NewRecord() {
    if (juxListFormControllerPanel* controller = GetLayoutOwner()) {
        controller->ShowNewForm();
    }
}
