// The employee form's buttons: Cancel, the permissions, the photo, the job titles, and the ZIP codes.
#include "employees/records/Shared_EmployeeSetupForm.h"

#include "core/Event.h"
#include "core/LookupZipCode.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "employees/records/UserPermissions.h"
#include "output/scan/Shared_TwainDialog.h"
#include "ui/controls/juxListFormControllerPanel.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/juxWindow.h"

// Routes the form's events: buttons are told apart by their source control, ZIP code edits by the
// field they came from. Cancel leaves by way of the list controller, while the permission and
// photo actions first need an employee number above zero in the form. A new photo changes only the
// picture and its path field and marks the window changed, so the employee row itself waits for
// Save. A return from the rights screen with result 1 reloads the current user's rights.
void Shared_EmployeeSetupForm::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_saveButton.GetId()) {
        Save();
    } else if (source == m_cancelButton.GetId()) {
        if (juxListFormControllerPanel* controller = GetController()) {
            if (m_pickMode != 0) {
                // In pick mode the empty key tells the caller that no employee was chosen; Save
                // hands over a number in the same way.
                controller->SetSelectedKeyAndClose(juxString());
            } else {
                controller->ShowListView();
            }
        }
    } else if (source == m_permissions.GetId()) {
        OpenPermissions();
    } else if (source == m_importPhoto.GetId()) {
        ImportPhoto(0);
    } else if (source == m_capturePhoto.GetId()) {
        ImportPhoto(1);
    } else if (event->GetId() == kCapturePhotoCommand) {
        EditJobTitles();
    }
}

void Shared_EmployeeSetupForm::AddRequested(juxComponent* control) {
    if (control == &m_jobTitle) {
        EditJobTitles();
    }
}

void Shared_EmployeeSetupForm::HandleDataChange(ChangeEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_zip.GetId()) {
        FillFromZipCode(event->GetNewText(), m_city, m_state);
    } else if (event->GetSourceId() == m_contactZip.GetId()) {
        FillFromZipCode(event->GetNewText(), m_contactCity, m_contactState);
    }
}

// City and state change only when the lookup finds the code, so a partly typed or unknown ZIP code
// leaves what the user entered there.
void Shared_EmployeeSetupForm::FillFromZipCode(const juxString& zip, juxTextField& city, juxComboBox& state) {
    juxString foundCity;
    juxString foundState;
    if (LookupZipCode(zip.ToUtf8().c_str(), foundCity, foundState)) {
        city.SetText(foundCity);
        state.SelectByValue(foundState);
    }
}

void Shared_EmployeeSetupForm::OpenPermissions() {
    if (m_number.GetText().ToLong() < 1) {
        return;
    }
    if (!juxCurrentUserHoldsRight(&UserRights::SetupRoles)) {
        ShowError(u"No access allowed", u"Permission denied");
        return;
    }
    juxScreenArguments arguments;
    arguments.number = m_number.GetText();
    arguments.title = m_firstName.GetText() + u" " + m_lastName.GetText();
    if (juxOpenScreen(u"Shared_RoleSetup", this, arguments).result != 1) {
        return;
    }
    // A change of one's own rights counts at once.
    UserRights rights;
    // Read for the logged-in user, whichever employee was edited, so the two numbers need no
    // comparison. The whole set is replaced, not merged, so a right that was taken away goes too.
    LoadUserPermissions(g_theApp().GetCurrentUserNumber(), g_theApp().GetCurrentUserName(), rights);
    g_theApp().SetUserRights(rights);
}

void Shared_EmployeeSetupForm::ShowPhoto(const juxString& path) {
    // An empty path goes to the picture as it is; joined to the folder it would name the folder
    // itself. A path with a slash is already complete, as after an import, while "emp_7.gif" gets
    // the images folder in front.
    if (path.IsEmpty() || path.Contains(u"/", 1)) {
        m_picture.SetImage(path, 0);
        return;
    }
    m_picture.SetImage(g_theApp().GetImagesFolder() + u"/" + path, 0);
}

void Shared_EmployeeSetupForm::ImportPhoto(int fromScanner) {
    if (m_number.GetText().ToLong() <= 0) {
        return;
    }
    // Employee 7 gives "emp_7.gif", the same name the list's WriteCells stores in the photo
    // column. Change both together, or the row points to another file.
    const juxString name = juxString(u"emp_") + m_number.GetText() + u".gif";
    const juxString shown = TakeRecordPicture(this, name, fromScanner == 1);
    if (shown.IsEmpty()) {
        return;
    }
    m_picture.SetImage(shown, 0);
    m_photoPath.SetText(shown);
    if (juxWindow* window = GetWindow(); window != nullptr) {
        window->SetChanged(1);
    }
}
