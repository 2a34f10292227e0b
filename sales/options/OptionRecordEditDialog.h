// What the two small edit dialogs of the option setup share: a name field that OK requires, the OK and
// Cancel buttons, the result, and the frame of their layout (400 wide, centred, insets 20, the columns
// 100, fill, 80, 80, with OK and Cancel in the last row under the two narrow columns). Each dialog adds
// its own fields and places them in the rows above.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <initializer_list>

class juxTablePanel;

class OptionRecordEditDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // missingNameText: the error shown when OK finds the name field empty.
    explicit OptionRecordEditDialog(const juxString& missingNameText);
    ~OptionRecordEditDialog() override;

    // Refuses an empty name ("Missing value") and stays open; else result 1 and closes.
    void OnOK() override;
    // Result 0 and closes.
    void OnCancel() override;
    // OK to OnOK, Cancel to OnCancel.
    void HandleAction(ActionEvent* event) override;

    int GetResult() const { return m_result; }
    juxTextField& GetNameField() { return m_nameField; }

  protected:
    // Result 0, then the dialog run modally over parent; the result.
    int RunOver(juxComponent* parent);
    // From Build: size, title, centred, result 0 and the panel's frame with rows of these heights. The
    // content pane, for the dialog's own controls.
    juxTablePanel* LayOutFrame(int height, const juxString& title, std::initializer_list<int> rows);
    // From Build, after the dialog's own controls: OK and Cancel into the last row.
    void PlaceButtons();

    juxTextField m_nameField;

  private:
    juxString m_missingNameText;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_result = 0;
    // The row of OK and Cancel.
    int m_lastRow = 0;
};
