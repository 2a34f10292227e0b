// The money-out panel of one day: the paid-outs of table paidouts to vendors, listed in a grid bound to
// the day's rows, with a vendor, a description and an amount to add one more, and the deletion of the
// selected one. Each add or delete is written at once. The vendor stays chosen after an add, so several
// paid-outs to one vendor take one choice. Amounts are stored as typed, once they are numbers.
//
// Deletion needs the general setup's payment-deletion flag and the administrator or payment-deletion
// right of the logged-in user, then a confirmation. The vendor's "+" runs the vendor setup screen in
// pick mode (by its registered name), "..." the vendor search.
#pragma once

#include "core/juxString.h"
#include "station/daily/DailyEntryPanel.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxLookupField.h"
#include "ui/controls/juxTextField.h"

class App_MiscellaneousDialogs_Payouts : public DailyEntryPanel {
  public:
    static constexpr int kAddCommand = 1;
    static constexpr int kDeleteCommand = 2;
    static constexpr const char16_t* kTable = u"paidouts";
    // The screen "+" opens in pick mode; its answer's picked number is the new vendor.
    static constexpr const char16_t* kVendorSetupScreen = u"Shared_VendorSetup";

    // Builds every control and the grid's columns; nothing is read until SetDate.
    App_MiscellaneousDialogs_Payouts();
    ~App_MiscellaneousDialogs_Payouts() override;

    // Refuses a missing vendor, an amount that is not a number or one below 0.05 with an error box (each
    // its own); else appends the row, saves it
    // (the grid reports a failed save) and empties the entry.
    void AddPaidout();
    // The grid's current row, after the permission check and a yes/no confirmation.
    void DeletePaidout();
    // Empties the description and the amount; the vendor stays.
    void ClearEntry() override;

    // Command 1 adds, command 2 deletes.
    void HandleAction(ActionEvent* event) override;
    // The vendor field's "+" and "..." (or F4); another control's request is ignored.
    void AddRequested(juxComponent* control) override;
    void LookupRequested(juxComponent* control) override;

    juxLookupField& GetVendorField() { return m_vendorField; }
    juxTextField& GetDescriptionField() { return m_descriptionField; }
    juxTextField& GetAmountField() { return m_amountField; }

  private:
    juxLabel m_vendorCaption;
    juxLabel m_descriptionCaption;
    juxLabel m_amountCaption;
    juxLookupField m_vendorField;
    juxTextField m_descriptionField;
    juxTextField m_amountField;
    juxButton m_deleteButton;
    juxButton m_addButton;
};
