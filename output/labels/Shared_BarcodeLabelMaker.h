// The barcode label maker: one text printed as QR Code labels on address-label sheets (30 a sheet), by
// number of pages or, with its switch, by number of labels. Its sheet preview shows one sheet of the
// text. A modal dialog titled "Label Maker", shown by its caller with Show; every refusal is a warning
// and the dialog stays open with its fields as they were.
#pragma once

#include "output/labels/juxMailingLabels.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class Shared_BarcodeLabelMaker : public juxDialog {
  public:
    // Command ids of the buttons.
    static constexpr int kPreviewCommand = 1;
    static constexpr int kPrintCommand = 2;
    static constexpr int kCloseCommand = 3;
    static constexpr int kLayoutPreviewCommand = 4;
    static constexpr int kLabelsPerSheet = 30;

    Shared_BarcodeLabelMaker();
    ~Shared_BarcodeLabelMaker() override;

    // 800 x 1000: the text, the two counts and the switch above the preview, Print and Close below it.
    void Build(WindowEvent* event) override;
    // Only the dialog's own buttons and switch act; Enter in a field does nothing here.
    void HandleAction(ActionEvent* event) override;

    // A sheet of 30 labels of the text in the preview; warns when the text is empty.
    void Preview();
    // Checks the count and the text, prints the labels (the print dialog asks for the printer) and
    // previews again, also when the dialog was cancelled.
    void Print();

    juxMailingLabels& GetPreview() { return m_preview; }
    juxTextField& GetBarcodeText() { return m_barcodeText; }
    juxTextField& GetNumberOfPages() { return m_numberOfPages; }
    juxTextField& GetNumberOfLabels() { return m_numberOfLabels; }
    juxCheckBox& GetByLabels() { return m_byLabels; }
    juxButton& GetPreviewButton() { return m_layoutPreviewButton; }
    juxButton& GetPrintButton() { return m_printButton; }
    juxButton& GetCloseButton() { return m_closeButton; }

  private:
    // False (after the warning) when the barcode text is empty.
    bool TextGiven();
    // Painting off, the labels cleared, the address layout.
    void StartSheet();

    juxMailingLabels m_preview;
    juxLabel m_barcodeTextCaption;
    juxLabel m_pagesCaption;
    juxCheckBox m_byLabels;
    juxButton m_layoutPreviewButton;
    juxTextField m_barcodeText;
    juxTextField m_numberOfPages;
    juxTextField m_numberOfLabels;
    int m_addressLayout = 1;
    juxButton m_closeButton;
    juxButton m_printButton;
    // Never placed: the command it carries is kept.
    juxButton m_previewButton;
};
