// The address label maker: one name and address printed on every label of address-label sheets (30 a
// sheet) or return-address-label sheets (80 a sheet), by number of pages. Choosing a label type
// previews a sheet at once. A modal dialog titled "Label Maker", shown by its caller with Show; every
// refusal is a warning and the dialog stays open with its fields as they were.
#pragma once

#include "output/labels/juxMailingLabels.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class Shared_LabelMaker : public juxDialog {
  public:
    static constexpr int kPreviewCommand = 1;
    static constexpr int kPrintCommand = 2;
    static constexpr int kCloseCommand = 3;
    // The values of the label type options.
    static constexpr int kAddressLabels = 1001;
    static constexpr int kReturnAddressLabels = 1002;

    Shared_LabelMaker();
    ~Shared_LabelMaker() override;

    // 800 x 1000: name, address, city, state, zipcode and pages beside the label type, the preview
    // below, Print and Close at the bottom.
    void Build(WindowEvent* event) override;
    // Only the dialog's own buttons and options act; Enter in a field does nothing here.
    void HandleAction(ActionEvent* event) override;

    // One sheet of the address in the preview; warns at the first empty field.
    void Preview();
    // Checks the pages and the fields, prints the sheets (the print dialog asks for the printer) and
    // previews again, also when the dialog was cancelled.
    void Print();

    juxMailingLabels& GetPreview() { return m_preview; }
    juxRadioButton& GetLabelType() { return m_labelType; }
    juxTextField& GetName() { return m_name; }
    juxTextField& GetAddress() { return m_address; }
    juxTextField& GetCity() { return m_city; }
    juxTextField& GetState() { return m_state; }
    juxTextField& GetZipcode() { return m_zipcode; }
    juxTextField& GetNumberOfPages() { return m_numberOfPages; }
    juxButton& GetPrintButton() { return m_printButton; }
    juxButton& GetCloseButton() { return m_closeButton; }
    int GetAddressLayout() const { return m_addressLayout; }

  private:
    // False (after the warning) at the first empty field.
    bool FieldsFilled();
    int LabelsPerSheet() const;
    void SetSheetLayout();
    void AddAddressLabel();

    juxMailingLabels m_preview;
    juxRadioButton m_labelType;
    juxLabel m_nameCaption;
    juxLabel m_addressCaption;
    juxLabel m_cityCaption;
    juxLabel m_pagesCaption;
    juxTextField m_name;
    juxTextField m_address;
    juxTextField m_city;
    juxTextField m_state;
    juxTextField m_zipcode;
    juxTextField m_numberOfPages;
    int m_addressLayout = 1;
    juxButton m_closeButton;
    juxButton m_printButton;
    // Never placed: the command it carries is kept.
    juxButton m_previewButton;
};
