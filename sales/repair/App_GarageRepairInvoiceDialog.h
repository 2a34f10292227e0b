// The garage's "Repair Invoice" screen: the customer, the vehicle, the job start and completion dates,
// the odometer readings, the invoice number, the employee and a grid of item lines, laid out on screen
// only. It writes nothing to any table or file and reads only the customer chosen through its lookup;
// Save and Cancel both close it at once, and whatever was entered is lost with the screen. "Edit
// Invoice", "Add Item", "Edit Item" and Enter in the SKU field do nothing, so the grid gets no rows
// from the screen itself.
//
// Enter never presses Save here, as it never saves a document that lines are typed into: Save keeps
// nothing, so Enter after a reading would throw the whole screen away.
//
// The main window opens it by its registered name, runs it modally and reads nothing back.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <cstdint>

class App_GarageRepairInvoiceDialog : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kNewInvoiceCommand = 3;
    static constexpr int kEditInvoiceCommand = 4;
    static constexpr int kAddItemCommand = 5;
    static constexpr int kEditItemCommand = 6;
    static constexpr int kDeleteItemCommand = 7;
    static constexpr int kCustomerLookupCommand = 8;
    static constexpr int kVehicleCommand = 9;

    App_GarageRepairInvoiceDialog();
    ~App_GarageRepairInvoiceDialog() override;

    // Maximized and centred, titled "Repair Invoice", not accepted; the grid's local store open and
    // empty, the customer and vehicle fields disabled, both dates empty ("00000000").
    void Build(WindowEvent* event) override;
    // Event id 1 saves and closes, id 2 closes; then the buttons by their source, in the screen's order.
    void HandleAction(ActionEvent* event) override;
    // To the focused control, whatever it is (a field does nothing with it); a focused button is pressed,
    // as in every dialog. Never to the default button.
    void KeyEnter(KeyEvent* event) override;
    // The grid's clicks need nothing here.
    void HandleMouse(MouseEvent* event) override;
    // Accepted 1, closes. Nothing is stored.
    void SaveAndClose();

    // 1 once closed with Save; 0 after the build and after Cancel.
    int32_t IsAccepted() const { return m_accepted; }

    juxTable& GetGrid() { return m_grid; }
    juxTextField& GetCustomerField() { return m_customer; }
    juxTextField& GetVehicleField() { return m_vehicle; }
    juxTextField& GetOdometerInField() { return m_odometerIn; }
    juxTextField& GetOdometerOutField() { return m_odometerOut; }
    juxTextField& GetInvoiceNumberField() { return m_invoiceNumber; }
    juxTextField& GetEmployeeField() { return m_employee; }
    juxTextField& GetSkuField() { return m_sku; }
    juxDateTimeField& GetJobStartDateField() { return m_jobStartDate; }
    juxDateTimeField& GetJobCompletionDateField() { return m_jobCompletionDate; }

  private:
    void StartNewInvoice();
    void DeleteItem();
    void ChooseCustomer();
    void ShowVehicleInformation();

    juxTable m_grid;
    juxLabel m_customerLabel;
    juxLabel m_vehicleLabel;
    juxLabel m_jobStartDateLabel;
    juxLabel m_jobCompletionDateLabel;
    juxLabel m_odometerInLabel;
    juxLabel m_odometerOutLabel;
    juxLabel m_invoiceNumberLabel;
    juxLabel m_employeeLabel;
    juxLabel m_skuLabel;
    juxLabel m_enterToAddLabel;
    juxTextField m_customer;
    juxTextField m_vehicle;
    juxTextField m_odometerIn;
    juxTextField m_odometerOut;
    juxTextField m_invoiceNumber;
    juxTextField m_employee;
    juxTextField m_sku;
    juxDateTimeField m_jobStartDate;
    juxDateTimeField m_jobCompletionDate;
    juxSeparator m_separator;
    juxButton m_saveButton;
    juxButton m_cancelButton;
    juxButton m_newInvoiceButton;
    juxButton m_editInvoiceButton;
    juxButton m_addItemButton;
    juxButton m_editItemButton;
    juxButton m_deleteItemButton;
    juxButton m_customerLookupButton;
    juxButton m_vehicleButton;
    int32_t m_accepted = 0;
};
