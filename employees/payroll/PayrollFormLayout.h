// The frame the payroll setup and entry dialogs share: 400 wide, centred, Enter pressing OK and Escape
// Cancel as on the other forms (a focused button takes Enter itself), a pane with insets of 20 and the
// columns fill, 150, 100, 100, fill, a row of 25 per field, an empty row of 15 and the row of OK (command 1)
// and Cancel (command 2) under columns 2 and 3.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxDialog.h"

// The pane, for the caller's labels and fields in rows 0 to fieldRows - 1.
juxTablePanel* LayOutPayrollForm(juxDialog& dialog, const char16_t* title, int height, int fieldRows,
                                 juxButton& ok, juxButton& cancel);
