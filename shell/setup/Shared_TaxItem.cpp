// The tax type dialog: layout and the hand-back of the two fields.
#include "shell/setup/Shared_TaxItem.h"

#include "core/juxApplication.h"
#include "ui/controls/juxTablePanel.h"

Shared_TaxItem::Shared_TaxItem() = default;

Shared_TaxItem::~Shared_TaxItem() = default;

int Shared_TaxItem::Edit(juxComponent* parent, juxString& name, juxString& rate) {
    // Both fields are filled before the dialog runs; Build lays them out but sets neither text
    // itself.
    m_nameField.SetText(name);
    m_rateField.SetValue(rate);
    Show(parent);
    // The early return comes before the copy back, so a cancelled run cannot alter the caller's
    // strings.
    if (IsAccepted() == 0) {
        return 0;
    }
    name = m_nameField.GetText();
    rate = m_rateField.GetValue();
    return 1;
}

void Shared_TaxItem::Build(WindowEvent*) {
    SetSize(400, 160);
    SetTitle(juxString(u"Tax Type"));
    SetCentered(1);
    // Drops an acceptance left from an earlier run of the same object; otherwise Edit could take a
    // Cancel for an OK.
    ClearAccepted();

    m_nameCaption.SetText(juxString(u"Tax Name:"));
    m_nameCaption.SetAlignment(2);
    m_rateCaption.SetText(juxString(u"Tax Rate:"));
    m_rateCaption.SetAlignment(2);
    m_rateField.SetNumeric(2);
    m_rateField.SetHint(juxString(u"Example: Enter 7.5 for a seven and a half percent tax."));
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kAcceptCommand);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCloseCommand);
    m_cancelButton.SetActionHandler(this);

    const int rowHeight = g_theApp().GetRowHeight();
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Of the 400 pixels, 40 go to the insets and 280 to the fixed columns, which leaves at most 80
    // for the fill column that holds the rate field. The name field spans the last three columns.
    for (int column : {120, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(column);
    }
    // Row 2 is a gap of 10 pixels, so the buttons stand in row 3.
    for (int row : {rowHeight, rowHeight, 10, rowHeight}) {
        pane->AddRow(row);
    }
    pane->Add(&m_nameCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_nameField, 1, 0, 3, 1, -1);
    pane->Add(&m_rateCaption, 0, 1, 1, 1, -1);
    pane->Add(&m_rateField, 1, 1, 1, 1, -1);
    pane->Add(&m_okButton, 2, 3, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 3, 1, 1, -1);
}
