// The edit item dialog: its employee list, layout and the two ways out.
#include "sales/items/Shared_InvoiceEditItem.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxTablePanel.h"

// Edits one sale or return line by copying it into controls and back. The caller presets the
// public value fields, Build copies them into the controls, and SaveAndClose copies the controls
// back and sets saved to 1. Cancelling only sets saved to 0, so the presets survive. The employee
// list is loaded here, in the constructor, because Build can select the preset employee only in a
// list that is already filled.
Shared_InvoiceEditItem::Shared_InvoiceEditItem() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    LoadEmployees();
}

Shared_InvoiceEditItem::~Shared_InvoiceEditItem() = default;

void Shared_InvoiceEditItem::LoadEmployees() {
    // A repeated call replaces the list instead of adding each employee twice. Without a database
    // or an employee table the list stays empty and the dialog still works.
    m_employeeList.RemoveAllItems();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset employees(*database);
    if (!employees.OpenActiveRows(u"employee")) {
        return;
    }
    const uint32_t id = employees.Id();
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        // The text is for display, such as "Ann Lee"; the employee number is the item's value.
        // Selecting and saving go by that number, so two employees of the same name stay distinct.
        m_employeeList.AddItem(employees.GetFieldValue(u"firstname") + u" " +
                                   employees.GetFieldValue(u"lastname"),
                               employees.GetFieldValue(u"identityemployeeno"), 1);
    }
}

void Shared_InvoiceEditItem::Build(WindowEvent*) {
    SetSize(520, 280);
    SetTitle(juxString(u"Edit Item"));
    SetCentered(1);
    const struct {
        juxLabel* label;
        const char16_t* text;
    } captions[] = {
        {&m_skuCaption, u"SKU:"},
        {&m_descriptionCaption, u"Item Name:"},
        {&m_quantityCaption, u"Quantity:"},
        {&m_unitPriceCaption, u"Unit Price:"},
        {&m_discountCaption, u"Discount percent:"},
        {&m_employeeCaption, u"Employee:"},
    };
    for (const auto& caption : captions) {
        caption.label->SetText(juxString(caption.text));
    }
    // SKU and item name are shown in bordered labels, not in input fields, so the user can't
    // change them.
    for (juxLabel* value : {&m_skuValue, &m_descriptionValue}) {
        value->SetAlignment(0);
        value->SetBorder(1);
    }
    m_quantityField.SetNumeric(0);
    m_unitPriceField.SetNumeric(2);
    m_discountField.SetNumeric(2);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {150, 100, juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    // The row of height 5 is a gap between the employee list in row 5 and the buttons in row 7.
    for (int height : {25, 25, 25, 25, 25, 25, 5, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_skuCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_skuValue, 1, 0, 2, 1, -1);
    pane->Add(&m_descriptionCaption, 0, 1, 1, 1, -1);
    pane->Add(&m_descriptionValue, 1, 1, 4, 1, -1);
    pane->Add(&m_quantityCaption, 0, 2, 1, 1, -1);
    pane->Add(&m_quantityField, 1, 2, 1, 1, -1);
    pane->Add(&m_unitPriceCaption, 0, 3, 1, 1, -1);
    pane->Add(&m_unitPriceField, 1, 3, 1, 1, -1);
    pane->Add(&m_discountCaption, 0, 4, 1, 1, -1);
    pane->Add(&m_discountField, 1, 4, 1, 1, -1);
    pane->Add(&m_employeeCaption, 0, 5, 1, 1, -1);
    pane->Add(&m_employeeList, 1, 5, 3, 1, -1);
    pane->Add(&m_okButton, 3, 7, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 7, 1, 1, -1);

    // The presets are read once, here. A value field changed after Build isn't shown, and
    // SaveAndClose overwrites it with what the control holds.
    m_skuValue.SetText(sku);
    m_quantityField.SetValue(quantity);
    m_unitPriceField.SetValue(unitPrice);
    m_descriptionValue.SetText(description);
    m_discountField.SetValue(discountPercent);
    // An empty number, or one of no listed employee, leaves no selection.
    if (m_employeeList.SelectByValue(employeeNo) == 0) {
        m_employeeList.SelectByText(juxString());
    }
    // Resets the flag of an earlier showing; from here only SaveAndClose sets it to 1.
    saved = 0;
}

void Shared_InvoiceEditItem::OnOK() {
    SaveAndClose();
}

void Shared_InvoiceEditItem::OnCancel() {
    CloseCancelled();
}

void Shared_InvoiceEditItem::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_okButton.GetId()) {
        SaveAndClose();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        CloseCancelled();
    }
}

void Shared_InvoiceEditItem::SaveAndClose() {
    // All fields are copied before Close, so the caller finds them complete once the dialog has
    // ended. The texts are taken over as the controls give them, without a range check.
    sku = m_skuValue.GetText();
    quantity = m_quantityField.GetValue();
    unitPrice = m_unitPriceField.GetValue();
    description = m_descriptionValue.GetText();
    discountPercent = m_discountField.GetValue();
    // This replaces the preset number even when nothing is selected: a line preset with "17",
    // whose employee is no longer active, comes back with an empty employeeNo after OK.
    employeeNo = m_employeeList.GetSelectedValue();
    saved = 1;
    Close();
}

void Shared_InvoiceEditItem::CloseCancelled() {
    // The controls are not read here, so whatever the user typed is dropped.
    saved = 0;
    Close();
}
