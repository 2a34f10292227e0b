// The drive for a backup or a copy (juxGetDrive of core/juxDriveChooser.h, which this dialog serves
// once the dialogs are installed): a list of the file layer's drives (the station root and the
// removable media's mount points) under "Drive", under the caller's title. OK without a drive warns and
// stays open. Enter accepts (through the same check) and Escape cancels.
#pragma once

#include "core/Event.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGetDriveDialog : public juxGetValueDialog {
  public:
    juxGetDriveDialog();
    ~juxGetDriveDialog() override;

    // 500 x 160: "Drive", the list, a gap, the buttons (no images). The list is emptied and filled with
    // the drives' mount points (each as text and value) in sorted order, none selected.
    void Build(WindowEvent* event) override;
    // AcceptIfSelected.
    void OnOK() override;
    // The drive is the list's selected text; empty or blank, the warning "Please select a drive" / "No
    // drive selected" and the dialog stays open; else accepted and closed.
    void AcceptIfSelected();

    const juxString& GetDrive() const { return m_drive; }
    juxComboBox& GetDriveList() { return m_driveList; }

  private:
    juxComboBox m_driveList;
    juxLabel m_driveLabel;
    juxString m_drive;
};

// The drive chooser the dialogs register (juxSetDriveChooser): the dialog over the toolkit window of
// parent (over the main frame for 0 or a window the toolkit does not know) with the title; 1 and the
// chosen mount point (ending in "/") in drive when accepted, else 0 and drive untouched.
int juxRunDriveDialog(juxNativeWindow parent, juxString& drive, const juxString& title);
