// The receipt preview dialog: its layout and its two commands.
#include "output/reports/juxHTMLTablePrinterDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr int kInset = 20;
constexpr int kButtonWidth = 80;
constexpr int kButtonGap = 15;
constexpr int kButtonHeight = 25;

} // namespace

juxHTMLTablePrinterDialog::juxHTMLTablePrinterDialog() {
    SetTitle(juxString(u"HTMLTablePrinter"));
    SetEnterAccepts(1);
    SetEscapeCancels(1);
}

juxHTMLTablePrinterDialog::~juxHTMLTablePrinterDialog() = default;

void juxHTMLTablePrinterDialog::Build(WindowEvent*) {
    SetSize(kWidth, kHeight);
    SetCentered(1);

    m_printButton.SetText(juxString(u"Print"));
    m_printButton.SetCommandId(kPrintCommand);
    m_printButton.SetImage(juxGetImagePath(juxString(u"ok.gif")), 0);
    // Both buttons report to this dialog, and HandleAction tells them apart by command id alone,
    // so the ids must differ.
    m_printButton.SetActionHandler(this);
    m_closeButton.SetText(juxString(u"Close"));
    m_closeButton.SetCommandId(kCloseCommand);
    m_closeButton.SetImage(juxGetImagePath(juxString(u"cancel.gif")), 0);
    m_closeButton.SetActionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    // The first column takes the width the two buttons leave, which keeps them at the right edge
    // when the dialog's width changes.
    for (int column : {juxTablePanel::Fill, kButtonWidth, kButtonWidth}) {
        pane->AddColumn(column);
    }
    // The middle row stays empty; it is the gap between preview and buttons, which is why the
    // buttons go into row 2.
    for (int row : {juxTablePanel::Fill, kButtonGap, kButtonHeight}) {
        pane->AddRow(row);
    }
    pane->Add(&m_printer, 0, 0, 3, 1, -1);
    pane->Add(&m_printButton, 1, 2, 1, 1, -1);
    pane->Add(&m_closeButton, 2, 2, 1, 1, -1);

    // The document may be spooled before the dialog is built. Drawing starts at the read position,
    // so it goes back to the first record.
    if (m_printer.IsSpoolOpen()) {
        m_printer.SetReadPosition(0);
        m_printer.Repaint();
    }
}

// The dialog stays open after printing, so the same document can be printed again.
void juxHTMLTablePrinterDialog::OnOK() {
    m_printer.Print();
}

void juxHTMLTablePrinterDialog::OnCancel() {
    Close();
}

void juxHTMLTablePrinterDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Other command ids are ignored.
    if (event->GetId() == kPrintCommand) {
        m_printer.Print();
    } else if (event->GetId() == kCloseCommand) {
        Close();
    }
}
