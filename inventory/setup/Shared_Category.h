// The small "Category" dialog that edits one category: its name and the two colours of its icon. The
// caller fills the name field, the colours and the check box before Show and reads them back when the
// dialog was accepted; the dialog itself writes nothing to the database.
#pragma once

#include "core/juxColor.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class Shared_Category : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kSetColorsCommand = 3;

    // The colours start as the colour scheme's default background and text colours.
    Shared_Category();
    ~Shared_Category() override;

    // 450 x 200, centred, titled "Category": the name field, the "Icon Colors" preview with "Set Colors",
    // OK and Cancel. The "Report Separately" box is built but not placed.
    void Build(WindowEvent* event) override;
    // The preview's colours become the dialog's, the dialog is accepted and closes.
    void OnOK() override;
    void OnCancel() override;
    // OK, Cancel, and "Set Colors": the colour picker on the preview's colours, which it takes when the
    // picker answers 1.
    void HandleAction(ActionEvent* event) override;

    void SetColors(const juxColor& background, const juxColor& text);
    const juxColor& GetBackground() const { return m_background; }
    const juxColor& GetTextColor() const { return m_textColor; }
    int IsAccepted() const { return m_accepted; }

    juxTextField& GetNameField() { return m_nameField; }
    juxCheckBox& GetReportSeparatelyBox() { return m_reportSeparatelyBox; }
    juxLabel& GetPreview() { return m_preview; }

  private:
    juxLabel m_nameCaption;
    juxTextField m_nameField;
    juxLabel m_preview;
    juxButton m_setColorsButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxCheckBox m_reportSeparatelyBox;
    juxColor m_background;
    juxColor m_textColor;
    int m_accepted = 0;
};
