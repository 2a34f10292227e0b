// The form card of a list-and-form setup screen: the Save (command 1) and Cancel (command 2) buttons of
// its layout and what they do. Save runs the screen's own checks (Save); a record that passes goes to
// the list through the controller (SaveThroughController), and once the list wrote it the list shows
// again. Cancel shows the list without saving.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxFormPanel.h"
#include "ui/window/juxActionHandler.h"

class juxListFormControllerPanel;
class juxObject;

class juxSetupFormPanel : public juxFormPanel, public juxActionHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;

    // The two buttons with their captions and commands, this form their handler; the screen's form
    // places them.
    juxSetupFormPanel();
    ~juxSetupFormPanel() override;

    void HandleAction(ActionEvent* event) override;
    // The screen's checks; a record that passes goes to SaveThroughController.
    virtual void Save() = 0;
    juxButton& GetSaveButton() { return m_saveButton; }

  protected:
    // The controller's SaveRecord (0 without a controller); the list shows again when it answered
    // non-zero. Answers what SaveRecord answered.
    int SaveThroughController(juxObject& record);
    juxListFormControllerPanel* GetController() const;

    juxButton m_saveButton;
    juxButton m_cancelButton;
};
