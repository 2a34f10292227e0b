// The "Marketing Mailing Labels" dialog: address labels for the active customers on the mailing list
// (includeinmailinglist "Y"), all of them or those of one zip code, one state, one telephone area code
// or a gender. "Filter" rebuilds the label sheet from the customers recordset opened at Build; "Print"
// is enabled only when the last filter found someone and prints the sheet on the printer the print
// dialog chooses. Changing the mode only enables its entries; the labels change at the next "Filter".
//
// A label is the customer's name, street, and the city line ("City, ST 12345"), or for an international
// address the second address line in its place.
#pragma once

#include "customers/marketing/ActiveCustomersRecordset.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/controls/juxTextField.h"
#include "output/labels/juxMailingLabels.h"
#include "ui/window/juxDialog.h"
#include "customers/marketing/CustomerFilterModes.h"

#include <cstdint>

class Shared_Marketing : public juxDialog {
  public:
    static constexpr int kPrintCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kFilterCommand = 3;

    Shared_Marketing();
    // Closes the recordset.
    ~Shared_Marketing() override;

    // 900 x 1000, the controls, and the active customers opened.
    void Build(WindowEvent* event) override;
    // Closes the recordset, then lets the dialog close.
    int CanClose(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // By command id: Print, Close, Filter, and the filter modes.
    void HandleAction(ActionEvent* event) override;

    // Replaces the labels with those of the matching customers; "Print" enabled when there is one.
    void FilterCustomers();
    // When the print dialog gives a printer: every label, then the job ends; the labels stay.
    void PrintLabels();

    juxMailingLabels& GetLabelSheet() { return m_labels; }
    juxButton& GetPrintButton() { return m_printButton; }
    juxRadioButton& GetModes() { return m_modes; }
    juxTextField& GetZipcodeField() { return m_zipcodeField; }
    juxTextField& GetStateField() { return m_stateField; }
    juxTextField& GetAreaCodeField() { return m_areaCodeField; }

  private:
    CustomerFilterEntries Entries() {
        return {&m_zipcodeField, &m_stateField, &m_areaCodeField, nullptr, &m_maleBox, &m_femaleBox};
    }
    bool Matches(int mode, const juxString& zipcode, const juxString& state, const juxString& areaCode);
    juxString Field(const char16_t* column);

    ActiveCustomersRecordset m_customers;
    juxLabel m_zipcodeCaption;
    juxLabel m_stateCaption;
    juxLabel m_areaCodeCaption;
    juxMailingLabels m_labels;
    juxRadioButton m_modes;
    juxButton m_filterButton;
    juxTextField m_zipcodeField;
    juxTextField m_areaCodeField;
    juxTextField m_stateField;
    juxCheckBox m_maleBox;
    juxCheckBox m_femaleBox;
    juxButton m_printButton;
    juxButton m_closeButton;
};
