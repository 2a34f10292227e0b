// The dialogs' one install call: the standard dialogs fill the slots they serve in the layers below, at
// start-up after the toolkit's own (juxInstallToolkit). Today that is core's message-box handler: the
// toolkit-drawn boxes (juxRunMessageBox); the drive chooser, the print dialog and the open-file dialog
// join it as they come.
#pragma once

void juxInstallStandardDialogs();
