// The small editor "Fuel Pump": a pump's number and location. It only collects the two texts; the
// pumps setup reads them after Show and writes them into its grid. A number is refused only when it is
// empty once the blanks at its ends are removed; the texts are handed on as typed, blanks included.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class App_Pump : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    App_Pump();
    ~App_Pump() override;

    // 400 x 170, centred; the window marked unchanged.
    void Build(WindowEvent* event) override;
    // Command 1 checks the number and closes, 2 closes (not accepted).
    void HandleAction(ActionEvent* event) override;
    void OnOK() override;

    // 1 after a valid OK, else 0 (also from Build on).
    int IsAccepted() const { return m_accepted; }
    juxTextField& GetNumberField() { return m_numberField; }
    juxTextField& GetLocationField() { return m_locationField; }

  private:
    juxLabel m_locationCaption;
    juxLabel m_numberCaption;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
    juxTextField m_numberField;
    juxTextField m_locationField;
};
