// The dialogs' one install call: the standard dialogs fill the slots they serve in the layers below, at
// start-up after the toolkit's own (juxInstallToolkit): core's message-box handler (the toolkit-drawn
// boxes, juxRunMessageBox), the printing layer's print dialog (juxRunPrintDialog), the file layer's
// open-file dialog (juxRunOpenFileDialog, Win32File::SetOpenDialogProvider) and core's drive chooser
// (juxRunDriveDialog).
// The controls' one-line input dialog (juxAskForString) is juxGetString.
#pragma once

void juxInstallStandardDialogs();
