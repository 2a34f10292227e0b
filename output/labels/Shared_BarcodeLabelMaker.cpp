#include "output/labels/Shared_BarcodeLabelMaker.h"

#include "core/Event.h"
#include "output/labels/LabelSheetPrinting.h"
#include "output/labels/juxDrawBarcode.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 1000;
constexpr int kInset = 20;

void SetUpButton(juxButton& button, const char16_t* caption, int command, const char16_t* image,
                 juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(command);
    if (image != nullptr) {
        button.SetImage(juxGetImagePath(juxString(image)), 0);
    }
    button.SetActionHandler(handler);
}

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
    SetUpButton(m_layoutPreviewButton, u"Preview", kLayoutPreviewCommand, nullptr, this);
    SetUpButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    SetUpButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    SetUpButton(m_previewButton, u"Preview", kPreviewCommand, u"preview.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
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
    m_numberOfPages.SetEnabled(1);
    m_numberOfLabels.SetEnabled(0);
}

void Shared_BarcodeLabelMaker::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Component ids share the range of the command ids: the source tells a button from a field's Enter.
    const int64_t source = event->GetSourceId();
    if (source == m_byLabels.GetId()) {
        const int byLabels = m_byLabels.IsChecked();
        m_numberOfLabels.SetEnabled(byLabels != 0 ? 1 : 0);
        m_numberOfPages.SetEnabled(byLabels != 0 ? 0 : 1);
        return;
    }
    if (source == m_layoutPreviewButton.GetId()) {
        m_addressLayout = 1;
        Preview();
        return;
    }
    if (source != m_previewButton.GetId() && source != m_printButton.GetId() &&
        source != m_closeButton.GetId()) {
        return;
    }
    switch (event->GetId()) {
    case kPreviewCommand:
        Preview();
        break;
    case kPrintCommand:
        Print();
        break;
    case kCloseCommand:
        Close();
        break;
    default:
        break;
    }
}

void Shared_BarcodeLabelMaker::Preview() {
    const juxString text = m_barcodeText.GetText();
    if (text.IsEmpty()) {
        ShowWarning(juxString(u"Please enter the barcode text."), juxString(u"Missing Information"));
        return;
    }
    m_preview.SetPaintEnabled(0);
    m_preview.ClearLabels();
    m_preview.SetAddressLayout();
    for (int i = 0; i < kLabelsPerSheet; ++i) {
        m_preview.AddBarcodeLabel(text, kBarcodeQrCode, 1);
    }
    m_preview.SetPaintEnabled(1);
}

void Shared_BarcodeLabelMaker::Print() {
    const bool byLabels = m_byLabels.IsChecked() != 0;
    const int count = byLabels ? m_numberOfLabels.GetText().ToLong() : m_numberOfPages.GetText().ToLong();
    if (count < 1) {
        ShowWarning(juxString(byLabels ? u"Please enter the number of labels you wish to print"
                                       : u"Please enter the number of pages you wish to print"),
                    juxString());
        return;
    }
    const juxString text = m_barcodeText.GetText();
    if (text.IsEmpty()) {
        ShowWarning(juxString(u"Please enter the barcode text."), juxString(u"Missing Information"));
        return;
    }
    m_preview.SetPaintEnabled(0);
    m_preview.ClearLabels();
    m_preview.SetAddressLayout();
    const int64_t total = byLabels ? count : static_cast<int64_t>(count) * kLabelsPerSheet;
    PrintLabelSheets(m_preview, total, kLabelsPerSheet,
                     [&] { m_preview.AddBarcodeLabel(text, kBarcodeQrCode, 1); });
    m_preview.SetPaintEnabled(1);
    Preview();
}
