// The file dialog: its layout, OK with the name field or the browser's choice, and Cancel.
#include "ui/grids/dialogs/juxFileDialog.h"

#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxPaintEnvironment.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace {
constexpr int kInset = 20;
} // namespace

juxFileDialog::juxFileDialog() {
    SetTitle(juxString(u"Browse"));
}

juxFileDialog::~juxFileDialog() = default;

void juxFileDialog::SetMultiSelect(int flag) {
    m_browser.SetMultiSelect(flag);
}

// The flag is kept twice: the browser's copy governs what can be picked, the dialog's own whether
// Build places the name field and whether OK reads it. Set it before Build, which does not look at
// it again.
void juxFileDialog::SetFolderMode(int flag) {
    m_folderMode = flag;
    m_browser.SetFolderMode(flag);
}

void juxFileDialog::GetSelectedFiles(std::vector<juxString>& files) const {
    // The stored paths are handed out rather than the browser's, because AcceptPath may have
    // amended them.
    if (m_result == 1) {
        files = m_chosen;
        return;
    }
    m_browser.GetSelectedFiles(files);
}

void juxFileDialog::Build(WindowEvent*) {
    SetSize(kWidth, kHeight);
    SetCentered(1);
    // A dialog built again starts without the result and the paths of an earlier OK.
    m_result = 0;
    m_chosen.clear();

    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kOkCommand);
    m_okButton.SetActionHandler(this);
    m_okButton.SetImage(juxGetImagePath(juxString(u"ok.gif")), 0);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
    m_cancelButton.SetImage(juxGetImagePath(juxString(u"cancel.gif")), 0);
    m_nameLabel.SetText(juxString(u"File Name:"));

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    // Label, name field, gap, OK, gap, Cancel. The fixed columns take 345 in all and the name
    // field stretches; the browser spans all six in the stretching row, with a gap of 10 below it.
    for (int column : {120, juxTablePanel::Fill, 20, 100, 5, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_browser, 0, 0, 6, 1, -1);
    if (m_folderMode == 0) {
        pane->Add(&m_nameLabel, 0, 2, 1, 1, -1);
        pane->Add(&m_nameField, 1, 2, 1, 1, -1);
    }
    pane->Add(&m_okButton, 3, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 5, 2, 1, 1, -1);
    m_browser.SetActionHandler(this);
    m_browser.SetSelectionHandler(this);
}

void juxFileDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        OnOK();
    } else if (event->GetId() == kCancelCommand) {
        OnCancel();
    } else if (event->GetSourceId() == m_browser.GetId()) {
        OnOK();
    }
}

void juxFileDialog::HandleSelection(SelectionEvent* event) {
    if (event == nullptr || event->GetSourceId() != m_browser.GetId() || !UsesNameField()) {
        return;
    }
    const std::vector<juxFileBrowser::BrowserItem>& items = m_browser.GetItems();
    const int64_t index = event->GetIndex();
    // Clicks on folders leave the field alone, so a name already typed survives walking through
    // folders and is then looked for in the folder shown at OK.
    if (index >= 0 && index < static_cast<int64_t>(items.size()) &&
        items[static_cast<size_t>(index)].isFolder == 0) {
        m_nameField.SetText(items[static_cast<size_t>(index)].name);
    }
}

// The paths are gathered in a local list and stored only when all have passed, so a refusal leaves
// the dialog open with m_chosen and m_result untouched.
void juxFileDialog::OnOK() {
    std::vector<juxString> chosen;
    juxString name = m_nameField.GetText();
    // A name of blanks only thus counts as empty, and the browser's choice is taken instead.
    name.Trim();
    if (UsesNameField() && !name.IsEmpty()) {
        juxString path = TypedPath(name);
        if (!AcceptPath(path, true)) {
            return;
        }
        chosen.push_back(path);
    } else {
        m_browser.GetSelectedFiles(chosen);
        if (chosen.empty()) {
            WarnNothingSelected();
            return;
        }
        // Taken by reference, so that a path amended by an overriding AcceptPath is the one
        // stored. A single refused path refuses the whole selection.
        for (juxString& path : chosen) {
            if (!AcceptPath(path, false)) {
                return;
            }
        }
    }
    // Paths and result are in place before Close, since GetSelectedFiles switches to m_chosen as
    // soon as the result is 1.
    m_chosen = chosen;
    m_result = 1;
    Close();
}

void juxFileDialog::OnCancel() {
    m_result = 0;
    Close();
}

// Browser choices pass here unchecked. A relative name typed at the root list arrives as an empty
// path, which is no existing file and so gets the warning.
bool juxFileDialog::AcceptPath(juxString& path, bool typed) {
    if (typed && !IsExistingFile(path)) {
        WarnNothingSelected();
        return false;
    }
    return true;
}

void juxFileDialog::WarnNothingSelected() {
    ShowWarning(juxString(u"No file(s) selected."), juxString(u"No selected file(s)"));
}

bool juxFileDialog::UsesNameField() const {
    return m_folderMode == 0 && m_browser.IsMultiSelect() == 0;
}

// "a.txt" becomes "/srv/a.txt" in the folder "/srv" and "/a.txt" in "/", where no second slash is
// added. The root list has no folder to resolve against, hence the empty path.
juxString juxFileDialog::TypedPath(const juxString& name) const {
    if (name.StartsWith(u"/", 1)) {
        return name;
    }
    const juxString& folder = m_browser.GetFolder();
    if (folder.IsEmpty()) {
        return juxString();
    }
    return (folder.EndsWith(u"/", 1) ? folder : folder + u"/") + name;
}

bool juxFileDialog::IsExistingFile(const juxString& path) {
    std::error_code error;
    // With the error_code overload a missing or unreachable path gives false instead of an
    // exception. A symbolic link counts as what it points to.
    return !path.IsEmpty() && std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error);
}

bool juxFileDialog::IsExistingFolder(const juxString& path) {
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::is_directory(std::filesystem::path(path.ToUtf8()), error);
}
