/*
 * Runs a dialog that repeats one text as QR Code labels, on screen or on paper. HandleAction flips
 * the two count fields, previews, or hands the event to the shared command helper. Preview and
 * Print fill the same label control, so a print run uses up the sheet on show and has to rebuild
 * it. Both go through StartSheet, which leaves painting off until its caller turns it on again.
 */
#include "output/labels/Shared_BarcodeLabelMaker.h"

#include "output/labels/LabelMakerParts.h"
#include "output/labels/juxDrawBarcode.h"
#include "ui/controls/juxTablePanel.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 1000;
constexpr int kInset = 20;

} // namespace

Shared_BarcodeLabelMaker::Shared_BarcodeLabelMaker() {
    SetTitle(juxString(u"Label Maker"));
}

Shared_BarcodeLabelMaker::~Shared_BarcodeLabelMaker() = default;

void Shared_BarcodeLabelMaker::Build(WindowEvent*) {
    SetSize(kWidth, kHeight);
    m_barcodeTextCaption.SetText(juxString(u"Barcode Text:"));
    m_pagesCaption.SetText(juxString(u"Number of Pages:"));
    m_byLabels.SetText(juxString(u"or Number of Labels:"));
    m_byLabels.SetAlignment(2);
    m_byLabels.SetActionHandler(this);
    SetUpLabelMakerButton(m_layoutPreviewButton, u"Preview", kLayoutPreviewCommand, nullptr, this);
    SetUpLabelMakerButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    SetUpLabelMakerButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    SetUpLabelMakerButton(m_previewButton, u"Preview", kPreviewCommand, u"preview.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    // The Add calls below name these columns and rows by index from 0, so inserting one shifts
    // every later position. Rows 1, 4 and 6 hold no control and act as gaps.
    for (const int column : {220, 80, 120, juxTablePanel::Fill, 90, 90}) {
        pane->AddColumn(column);
    }
    for (const int row : {25, 25, 25, 25, 5, juxTablePanel::Fill, 5, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_barcodeTextCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_barcodeText, 1, 0, 2, 1, -1);
    pane->Add(&m_pagesCaption, 0, 2, 1, 1, -1);
    pane->Add(&m_numberOfPages, 1, 2, 1, 1, -1);
    pane->Add(&m_byLabels, 0, 3, 1, 1, -1);
    pane->Add(&m_numberOfLabels, 1, 3, 1, 1, -1);
    pane->Add(&m_layoutPreviewButton, 4, 0, 2, 1, -1);
    pane->Add(&m_preview, 0, 5, 6, 1, -1);
    pane->Add(&m_printButton, 4, 7, 1, 1, -1);
    pane->Add(&m_closeButton, 5, 7, 1, 1, -1);
    // Matches an unticked switch: pages can be typed, labels cannot. HandleAction keeps exactly
    // one of the two enabled from then on.
    m_numberOfPages.SetEnabled(1);
    m_numberOfLabels.SetEnabled(0);
}

void Shared_BarcodeLabelMaker::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_byLabels.GetId()) {
        const int byLabels = m_byLabels.IsChecked();
        m_numberOfLabels.SetEnabled(byLabels != 0 ? 1 : 0);
        m_numberOfPages.SetEnabled(byLabels != 0 ? 0 : 1);
        return;
    }
    // Handled here because the shared helper below is given only the other three buttons.
    if (source == m_layoutPreviewButton.GetId()) {
        m_addressLayout = 1;
        Preview();
        return;
    }
    RunLabelMakerCommand(*this, *event, m_previewButton, m_printButton, m_closeButton);
}

bool Shared_BarcodeLabelMaker::TextGiven() {
    if (m_barcodeText.GetText().IsEmpty()) {
        ShowWarning(juxString(u"Please enter the barcode text."), juxString(u"Missing Information"));
        return false;
    }
    return true;
}

// Clearing comes before any adding, or the labels of the last preview would be printed with the
// new ones.
void Shared_BarcodeLabelMaker::StartSheet() {
    m_preview.SetPaintEnabled(0);
    m_preview.ClearLabels();
    m_preview.SetAddressLayout();
}

void Shared_BarcodeLabelMaker::Preview() {
    if (!TextGiven()) {
        return;
    }
    const juxString text = m_barcodeText.GetText();
    StartSheet();
    for (int i = 0; i < kLabelsPerSheet; ++i) {
        m_preview.AddBarcodeLabel(text, kBarcodeQrCode, 1);
    }
    m_preview.SetPaintEnabled(1);
}

// The count is checked before the text, so with both missing the user sees only the count warning.
// Both checks come before StartSheet, so a refusal leaves the preview as it was.
void Shared_BarcodeLabelMaker::Print() {
    const bool byLabels = m_byLabels.IsChecked() != 0;
    const int count = byLabels ? m_numberOfLabels.GetText().ToLong() : m_numberOfPages.GetText().ToLong();
    if (count < 1) {
        ShowWarning(juxString(byLabels ? u"Please enter the number of labels you wish to print"
                                       : u"Please enter the number of pages you wish to print"),
                    juxString());
        return;
    }
    if (!TextGiven()) {
        return;
    }
    const juxString text = m_barcodeText.GetText();
    StartSheet();
    // Widened before multiplying: 100,000,000 pages make 3,000,000,000 labels, beyond a 32-bit
    // int. By labels, 45 prints one sheet of 30 and one of 15; by pages, 2 gives 60 and two full
    // sheets.
    const int64_t total = byLabels ? count : static_cast<int64_t>(count) * kLabelsPerSheet;
    PrintLabelSheets(m_preview, total, kLabelsPerSheet,
                     [&] { m_preview.AddBarcodeLabel(text, kBarcodeQrCode, 1); });
    m_preview.SetPaintEnabled(1);
    // The print round clears the control after each sheet, so the preview is filled afresh.
    Preview();
}
