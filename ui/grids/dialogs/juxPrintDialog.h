// The print dialog of the program (title "Print"): the printers the printing layer offers, each once,
// the default one current; the number of copies (1 to 99); and, when the caller offers it, "Print to
// file" with the path of the PDF file to write (greyed when the caller offers it disabled, the field
// then naming the file printer's folder, where a job sent to the file printer really goes). Every
// page prints: there are no page ranges. The dialogs' install call registers juxRunPrintDialog as the
// printing layer's dialog (platform/print/PrintDialog.h).
#pragma once

#include "platform/print/PrintDialog.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxListBox.h"
#include "ui/controls/juxSpinner.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxPrintDialog : public juxGetValueDialog {
  public:
    explicit juxPrintDialog(const PrintDialog::Request& request);
    ~juxPrintDialog() override;

    // 500 x 330, 80 pixels more with print to file, 25 more when the file printer is listed (a line
    // naming the folder it writes into).
    void Build(WindowEvent* event) override;
    // Accepts with the current printer, the copies held to 1 .. 99, and the path when "Print to file"
    // is checked; a checked box with an empty path brings a warning and the dialog stays open.
    void OnOK() override;

    // What the user chose; meaningful once the dialog was accepted.
    const PrintDialog::Answer& GetAnswer() const { return m_answer; }
    // The path offered for print to file: the home folder, the job name, ".pdf".
    static std::string DefaultFilePath(const std::string& jobName);

    juxListBox& GetPrinterList() { return m_printerList; }
    juxSpinner& GetCopies() { return m_copies; }
    juxCheckBox& GetPrintToFile() { return m_printToFile; }
    juxTextField& GetFilePath() { return m_filePath; }
    juxLabel& GetFilePrinterNote() { return m_filePrinterNote; }

  private:
    PrintDialog::Request m_request;
    PrintDialog::Answer m_answer;
    juxLabel m_copiesLabel;
    juxLabel m_filePrinterNote;
    juxListBox m_printerList;
    juxSpinner m_copies;
    juxCheckBox m_printToFile;
    juxTextField m_filePath;
};

// The print dialog as the printing layer's provider: shown over the program's active window, else the
// main frame, or with no owner while there is neither; true with the answer when the user accepted.
bool juxRunPrintDialog(const PrintDialog::Request& request, PrintDialog::Answer& answer);
