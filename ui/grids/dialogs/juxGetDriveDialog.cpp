// The drive dialog: the file layer's drives, the check of the choice, and the registered chooser.
#include "ui/grids/dialogs/juxGetDriveDialog.h"

#include "core/juxFile.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxWindow.h"
#include "ui/window/juxWindowSystem.h"

#include <vector>

// Offers the file layer's drives in a list and accepts once one is selected. Build refills the
// list from juxFile, AcceptIfSelected stores the selected text, and juxRunDriveDialog wraps the
// whole run for callers that hold only a native window handle.
juxGetDriveDialog::juxGetDriveDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxGetDriveDialog::~juxGetDriveDialog() = default;

void juxGetDriveDialog::Build(WindowEvent*) {
    SetSize(500, 160);
    SetCentered(1);
    BuildButtons(ButtonImages::None);
    m_driveLabel.SetText(juxString(u"Drive"));
    m_driveLabel.SetAlignment(0);
    // Emptied first, so that building again does not list the drives twice.
    m_driveList.RemoveAllItems();
    std::vector<juxFile::FileEntry> drives;
    juxFile::GetDriveList(drives);
    for (const juxFile::FileEntry& drive : drives) {
        // The folder is converted from UTF-8 to the toolkit's wide text. The same string serves as
        // text and value, so the selected text is itself the mount point.
        const juxString mountPoint = Utf8ToWide(drive.GetFolder());
        m_driveList.AddItem(mountPoint, mountPoint, 1);
    }
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, fill, kButtonColumnWidth, kButtonColumnWidth}, {25, 25, 10, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_driveLabel, 0, 0, 4, 1, -1);
    pane->Add(&m_driveList, 0, 1, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 3, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 3, 1, 1, -1);
}

void juxGetDriveDialog::OnOK() {
    AcceptIfSelected();
}

void juxGetDriveDialog::AcceptIfSelected() {
    m_drive = m_driveList.GetSelectedText();
    // Only a copy is trimmed for the blank test; m_drive keeps the text exactly as the list gave
    // it.
    juxString trimmed = m_drive;
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        ShowWarning(juxString(u"Please select a drive"), juxString(u"No drive selected"));
        return;
    }
    juxGetValueDialog::OnOK();
}

int juxRunDriveDialog(juxNativeWindow parent, juxString& drive, const juxString& title) {
    // A handle of 0 skips the lookup, and the cast gives null when the procedure found is not a
    // juxWindow. Run then gets a null parent in either case.
    juxWindow* window = parent != 0 ? dynamic_cast<juxWindow*>(juxFindWindowProcedure(parent)) : nullptr;
    juxGetDriveDialog dialog;
    dialog.SetTitle(title);
    if (dialog.Run(window) != 1) {
        return 0;
    }
    // Reached only after AcceptIfSelected let the dialog close, so the drive is not blank.
    drive = dialog.GetDrive();
    return 1;
}
