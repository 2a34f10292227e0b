// The dialogs' install call.
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include "core/juxDriveChooser.h"
#include "core/juxMessageBox.h"
#include "platform/files/Win32File.h"
#include "platform/print/PrintDialog.h"
#include "ui/controls/juxStringInput.h"
#include "ui/grids/dialogs/juxGetDriveDialog.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/grids/dialogs/juxOpenFileDialog.h"
#include "ui/grids/dialogs/juxPrintDialog.h"

// Hands the layers below plain function pointers to the dialogs, so that their code can ask for a
// message box, printer, file, drive or line of text without including a dialog class; no call here
// uses another's result.
void juxInstallStandardDialogs() {
    juxSetMessageBoxHandler(&juxRunMessageBox);
    PrintDialog::SetProvider(&juxRunPrintDialog);
    Win32File::SetOpenDialogProvider(&juxRunOpenFileDialog);
    juxSetDriveChooser(&juxRunDriveDialog);
    juxSetStringInputDialog(&juxGetString);
}
