// The setup form's Save and Cancel.
#include "ui/grids/setup/juxSetupFormPanel.h"

#include "core/Event.h"
#include "ui/controls/juxListFormControllerPanel.h"

juxSetupFormPanel::juxSetupFormPanel() {
    m_saveButton.SetText(juxString(u"Save"));
    m_saveButton.SetCommandId(kSaveCommand);
    m_saveButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
}

juxSetupFormPanel::~juxSetupFormPanel() = default;

juxListFormControllerPanel* juxSetupFormPanel::GetController() const {
    return GetLayoutOwner();
}

// Serves both buttons, since the constructor made this form their handler; the command id tells
// them apart, and other ids are ignored.
void juxSetupFormPanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kSaveCommand) {
        Save();
    } else if (event->GetId() == kCancelCommand) {
        if (juxListFormControllerPanel* controller = GetController()) {
            controller->ShowListView();
        }
    }
}

int juxSetupFormPanel::SaveThroughController(juxObject& record) {
    juxListFormControllerPanel* controller = GetController();
    const int saved = controller != nullptr ? controller->SaveRecord(&record) : 0;
    // A non-zero answer can only have come from a controller, so the pointer needs no second check
    // here. After 0 the view is not switched, so the record can be corrected and saved again.
    if (saved != 0) {
        controller->ShowListView();
    }
    return saved;
}
