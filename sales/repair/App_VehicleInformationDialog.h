// The small "Vehicle Information" dialog of the repair invoice screen: the vehicle's VIN, make, model,
// engine size and year, typed in and handed back to nobody. OK and Cancel close it at once without
// checking a field; "Show Vehicle Info" only asks for a VIN when there is none. It reads and writes no
// table, and what was typed is lost when its opener destroys it.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class App_VehicleInformationDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kShowVehicleInfoCommand = 3;

    App_VehicleInformationDialog();
    ~App_VehicleInformationDialog() override;

    // 360 x 370, centred, titled "Vehicle Information", not accepted.
    void Build(WindowEvent* event) override;
    // Event id 1 closes accepted, id 2 closes not accepted; "Show Vehicle Info" with an empty VIN shows
    // the error "Please enter the vehicle vin#" (no title) and otherwise does nothing.
    void HandleAction(ActionEvent* event) override;
    // Accepted 1, closes.
    void CloseWithOK();
    // Accepted 0, closes.
    void CloseWithCancel();

    // 1 once closed with OK; 0 after the build and after Cancel.
    int32_t IsAccepted() const { return m_accepted; }
    juxTextField& GetVinField() { return m_vin; }
    juxTextField& GetMakeField() { return m_make; }
    juxTextField& GetModelField() { return m_model; }
    juxTextField& GetEngineSizeField() { return m_engineSize; }
    juxTextField& GetYearField() { return m_year; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    juxButton& GetShowVehicleInfoButton() { return m_showVehicleInfoButton; }

  private:
    juxLabel m_vinLabel;
    juxLabel m_makeLabel;
    juxLabel m_modelLabel;
    juxLabel m_engineSizeLabel;
    juxLabel m_yearLabel;
    juxTextField m_vin;
    juxTextField m_make;
    juxTextField m_model;
    juxTextField m_engineSize;
    juxTextField m_year;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxButton m_showVehicleInfoButton;
    int32_t m_accepted = 0;
};
