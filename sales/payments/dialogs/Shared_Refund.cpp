// The customer refund dialog's layout.
#include "sales/payments/dialogs/Shared_Refund.h"

#include "ui/controls/juxTablePanel.h"

// Lays out the refund dialog on a grid of three columns and nine rows: captions on the left, entry
// controls beside them, and the buttons at the bottom. The base class supplies the shared fields
// and buttons; this class adds the refund-by group and the reference field.
Shared_Refund::Shared_Refund() : CustomerAccountEntryDialog(u"refund") {}

Shared_Refund::~Shared_Refund() = default;

void Shared_Refund::Build(WindowEvent*) {
    SetSize(420, 310);
    SetTitle(juxString(u"Customer Refund"));
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    // Row 7, 10 high, is left empty as a gap, which is why the buttons sit in row 8. A row
    // inserted above must shift the row numbers below.
    for (int row : {25, 25, 25, 25, 25, 25, 25, 10, 25}) {
        pane->AddRow(row);
    }
    AddCaption(u"Customer", 0);
    AddCaption(u"Refund Date", 1);
    AddCaption(u"Refund Amount", 2);
    AddCaption(u"Refund Reason", 3);
    AddCaption(u"Refund By", 4);
    AddCaption(u"Refund By Check or Credit", 5);
    AddCaption(u"Refund Method:", 6);
    pane->Add(&m_customer, 1, 0, 2, 1, -1);
    pane->Add(&m_date, 1, 1, 2, 1, -1);
    pane->Add(&m_amount, 1, 2, 1, 1, -1);
    pane->Add(&m_reason, 1, 3, 2, 1, -1);
    pane->Add(&m_refundBy, 1, 4, 1, 1, -1);
    pane->Add(&m_reference, 1, 5, 2, 1, -1);
    pane->Add(&m_method, 1, 6, 2, 1, -1);
    pane->Add(&m_okButton, 1, 8, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 8, 1, 1, -1);
    PrepareEntries();
}
