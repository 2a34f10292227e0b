// The print dialog: its controls, its layout and its answer.
#include "ui/grids/dialogs/juxPrintDialog.h"

#include "platform/files/Win32File.h"
#include "platform/print/PrintDestination.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>
#include <set>

// Builds the modal print form from a copied request and turns its controls into an answer.
// juxRunPrintDialog creates the dialog and runs it; Build fills and lays out the controls, and
// OnOK checks them and stores the answer before handing over to the base class. The request steers
// both ends: its print-to-file state decides which rows Build adds and whether OnOK looks at the
// check box. The answer is copied out to the caller only when Run reports 1.
juxPrintDialog::juxPrintDialog(const PrintDialog::Request& request)
    : juxGetValueDialog(KeyOptions::EnterAndEscape), m_request(request) {
    SetTitle(juxString(u"Print"));
}

juxPrintDialog::~juxPrintDialog() = default;

// Adds the slash only where the folder lacks one, and names the file "print" when the job has no
// name: "/home/ann" with "report" gives "/home/ann/report.pdf", and with an empty job name
// "/home/ann/print.pdf".
std::string juxPrintDialog::DefaultFilePath(const std::string& jobName) {
    std::string folder = Win32File::GetHomeFolder();
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder + (jobName.empty() ? std::string("print") : jobName) + ".pdf";
}

void juxPrintDialog::Build(WindowEvent*) {
    const bool withFile = m_request.printToFile != PrintDialog::PrintToFile::Hidden;
    // The frame is sized before the list is filled, so the request is searched here;
    // filePrinterListed below comes to the same result. The 25 pixels added to the frame equal the
    // note's row, so the list keeps its height.
    const bool noteRow = std::find(m_request.destinations.begin(), m_request.destinations.end(),
                                   PrintDestination::kFilePrinterName) != m_request.destinations.end();
    BuildFrame(500, (withFile ? 410 : 330) + (noteRow ? 25 : 0));

    m_printerList.SetTitle(juxString(u"Printer:"));
    m_printerList.RemoveAllItems();
    std::set<std::string> listed;
    const std::string preselected = m_request.Preselected();
    // Stays 0, the first entry, when the preselected name is not among the destinations.
    int current = 0;
    for (const std::string& name : m_request.destinations) {
        // insert reports false for a name already seen, so a repeated printer is skipped while the
        // list keeps the request's order. Skipping makes list rows and request positions differ,
        // which is why current takes the index AddItem returns.
        if (!listed.insert(name).second) {
            continue;
        }
        const juxString text = Utf8ToWide(name);
        const int index = m_printerList.AddItem(text, text, 0);
        if (name == preselected) {
            current = index;
        }
    }
    m_printerList.SetFirstVisibleRow(current);

    m_copiesLabel.SetText(juxString(u"Copies:"));
    m_copiesLabel.SetAlignment(0);
    m_copies.SetRange(1, PrintDialog::kMostCopies, 1);
    m_copies.SetEditable(1);
    m_copies.SetValue(juxString(u"1"));

    // The file printer writes each job into its folder without asking: the dialog names the folder.
    const bool filePrinterListed = listed.count(PrintDestination::kFilePrinterName) != 0;
    m_filePrinterNote.SetText(filePrinterListed ? juxString(u"The File Printer writes each job into ") +
                                                      Utf8ToWide(PrintDestination::GetFilePrinterFolder())
                                                : juxString());
    m_filePrinterNote.SetAlignment(0);

    constexpr int fill = juxTablePanel::Fill;
    std::vector<int> rows = {fill, 10, 25};
    if (filePrinterListed) {
        rows.insert(rows.begin() + 1, 25);
    }
    // Row numbers follow from what was inserted. With the note and print to file the rows are
    // fill, 25, 10, 25, 10, 25, 25, 15, 25: copies in row 3, the check box in 5, the path in 6,
    // the buttons in 8. With neither, copies are in row 2 and the buttons in 4.
    const int copiesRow = filePrinterListed ? 3 : 2;
    if (withFile) {
        rows.insert(rows.end(), {10, 25, 25});
    }
    rows.insert(rows.end(), {15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 10, 20, 10);
    for (int column : {80, 100, fill, kButtonColumnWidth, kButtonColumnWidth}) {
        pane->AddColumn(column);
    }
    for (int row : rows) {
        pane->AddRow(row);
    }
    pane->Add(&m_printerList, 0, 0, 5, 1, -1);
    if (filePrinterListed) {
        pane->Add(&m_filePrinterNote, 0, 1, 5, 1, -1);
    }
    pane->Add(&m_copiesLabel, 0, copiesRow, 1, 1, -1);
    pane->Add(&m_copies, 1, copiesRow, 1, 1, -1);
    if (withFile) {
        const int enabled = m_request.printToFile == PrintDialog::PrintToFile::Offered ? 1 : 0;
        m_printToFile.SetText(juxString(u"Print to file"));
        m_printToFile.SetChecked(0);
        m_printToFile.SetEnabled(enabled);
        // Greyed, no file of that name is ever written: the job goes to the printer chosen, and the field
        // names the folder the file printer writes into instead of a path nothing uses.
        m_filePath.SetText(enabled != 0        ? Utf8ToWide(DefaultFilePath(m_request.jobName))
                           : filePrinterListed ? Utf8ToWide(PrintDestination::GetFilePrinterFolder())
                                               : juxString());
        m_filePath.SetEnabled(enabled);
        pane->Add(&m_printToFile, 0, copiesRow + 2, 5, 1, -1);
        pane->Add(&m_filePath, 0, copiesRow + 3, 5, 1, -1);
    }
    const int buttonRow = static_cast<int>(rows.size()) - 1;
    pane->Add(&GetOkButton(), 3, buttonRow, 1, 1, -1);
    pane->Add(&GetCancelButton(), 4, buttonRow, 1, 1, -1);
}

void juxPrintDialog::OnOK() {
    PrintDialog::Answer answer;
    juxString text;
    juxString value;
    // Without a selected printer the base OnOK is not reached, so the dialog is not accepted.
    if (m_printerList.GetSelectedItem(text, value) == 0) {
        return;
    }
    answer.destination = value.ToUtf8();
    // The field is editable, so the number is held to the range again here: a typed 0 becomes 1,
    // and 150 becomes kMostCopies.
    answer.copies = std::clamp(m_copies.GetValue().ToInt(), 1, PrintDialog::kMostCopies);
    if (m_request.printToFile == PrintDialog::PrintToFile::Offered && m_printToFile.IsChecked() != 0) {
        juxString path = m_filePath.GetText();
        path.Trim();
        if (path.IsEmpty()) {
            ShowWarning(juxString(u"Please enter the name of the file to print to."), juxString(u"Print"));
            return;
        }
        answer.printToFilePath = path.ToUtf8();
    }
    // Stored only after the checks have passed, so a refused OK leaves m_answer as it was, and
    // before the base call that accepts the dialog.
    m_answer = answer;
    juxGetValueDialog::OnOK();
}

bool juxRunPrintDialog(const PrintDialog::Request& request, PrintDialog::Answer& answer) {
    // Owned by the window the user prints from (a preview that is itself modal over the main frame), so
    // that closing the dialog gives that window the keyboard back rather than the frame it disables.
    platform::Platform* platform = juxGetPlatform();
    juxWindow* active = platform != nullptr
                            ? dynamic_cast<juxWindow*>(juxFindWindowProcedure(platform->GetActiveWindow()))
                            : nullptr;
    juxPrintDialog dialog(request);
    // Any result but 1 leaves the caller's answer untouched.
    if (dialog.Run(active) != 1) {
        return false;
    }
    answer = dialog.GetAnswer();
    return true;
}
