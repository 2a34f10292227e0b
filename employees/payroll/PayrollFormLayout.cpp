// The payroll dialogs' shared frame.
#include "employees/payroll/PayrollFormLayout.h"

juxTablePanel* LayOutPayrollForm(juxDialog& dialog, const char16_t* title, int height, int fieldRows,
                                 juxButton& ok, juxButton& cancel) {
    dialog.SetTitle(juxString(title));
    dialog.SetSize(400, height);
    dialog.SetCentered(1);
    juxSetUpImageButton(ok, u"OK", 1, u"ok.gif", &dialog);
    juxSetUpImageButton(cancel, u"Cancel", 2, u"cancel.gif", &dialog);
    juxTablePanel* pane = dialog.GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 150, 100, 100, juxTablePanel::Fill}) {
        pane->AddColumn(column);
    }
    for (int row = 0; row < fieldRows; ++row) {
        pane->AddRow(25);
    }
    pane->AddRow(15);
    pane->AddRow(30);
    pane->Add(&ok, 2, fieldRows + 1, 1, 1, -1);
    pane->Add(&cancel, 3, fieldRows + 1, 1, 1, -1);
    return pane;
}
