// The dialogs' one install call: the standard dialogs fill the slots they serve in the layers below, at
// start-up after the toolkit's own (juxInstallToolkit): core's message-box handler (the toolkit-drawn
// boxes, juxRunMessageBox) and the printing layer's print dialog (juxRunPrintDialog); the drive chooser
// and the open-file dialog join them as they come.
#pragma once

void juxInstallStandardDialogs();
