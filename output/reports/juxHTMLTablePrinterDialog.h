// The receipt preview: a modal dialog holding a table printer, which paints the document's first page,
// with Print (command 1, Enter too), which prints and leaves the dialog open, and Close (command 2,
// Escape too). The caller builds the document through GetPrinter, shows the dialog and destroys it
// afterwards, which deletes the printer's spool file.
#pragma once

#include "output/reports/juxHTMLTablePrinter.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

class juxHTMLTablePrinterDialog : public juxDialog {
  public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 800;
    static constexpr int kPrintCommand = 1;
    static constexpr int kCloseCommand = 2;

    // Title "HTMLTablePrinter", shown translated.
    juxHTMLTablePrinterDialog();
    ~juxHTMLTablePrinterDialog() override;

    // 1000 x 800, centred: the printer over the whole width, Print and Close under its right end.
    void Build(WindowEvent* event) override;
    // Prints.
    void OnOK() override;
    // Closes.
    void OnCancel() override;
    // Command 1 prints, command 2 closes; others are ignored.
    void HandleAction(ActionEvent* event) override;

    juxHTMLTablePrinter& GetPrinter() { return m_printer; }
    juxButton& GetPrintButton() { return m_printButton; }
    juxButton& GetCloseButton() { return m_closeButton; }

  private:
    juxHTMLTablePrinter m_printer;
    juxButton m_printButton;
    juxButton m_closeButton;
};
