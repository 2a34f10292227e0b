// The product options setup: the list buttons and the save of the attached groups.
#include "sales/options/Shared_ProductOptionsSetupDialog.h"

#include "core/Event.h"
#include "db/juxDatabase.h"
#include "sales/pricing/ProductRows.h"

namespace {

// The highlighted entry of from, appended unsorted to to and removed from from; nothing without one.
void MoveSelectedEntry(juxListBox& from, juxListBox& to) {
    juxString text;
    juxString value;
    if (from.GetSelectedItem(text, value) == 0) {
        return;
    }
    to.AddItem(text, value, 0);
    from.RemoveSelectedItem();
}

// Every entry of from appended to to in list order; from ends empty.
void MoveEveryEntry(juxListBox& from, juxListBox& to) {
    juxString text;
    juxString value;
    for (int index = 0; from.GetItem(index, text, value) != 0; ++index) {
        to.AddItem(text, value, 0);
    }
    from.RemoveAllItems();
}

} // namespace

Shared_ProductOptionsSetupDialog::Shared_ProductOptionsSetupDialog() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxSetUpImageButton(m_addOneButton, u">", kAddOneCommand, juxString(), this);
    juxSetUpImageButton(m_removeOneButton, u"<", kRemoveOneCommand, juxString(), this);
    juxSetUpImageButton(m_addAllButton, u">>", kAddAllCommand, juxString(), this);
    juxSetUpImageButton(m_removeAllButton, u"<<", kRemoveAllCommand, juxString(), this);
    m_productField.SetEnabled(0);
    m_allOptions.SetTitle(juxString(u"All Options"));
    m_itemOptions.SetTitle(juxString(u"Item Options"));
}

Shared_ProductOptionsSetupDialog::~Shared_ProductOptionsSetupDialog() = default;

void Shared_ProductOptionsSetupDialog::OnOK() {
    SaveProductOptions();
}

void Shared_ProductOptionsSetupDialog::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_ProductOptionsSetupDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int source = event->GetSourceId();
    if (source == m_addOneButton.GetId()) {
        MoveSelectedEntry(m_allOptions, m_itemOptions);
    } else if (source == m_removeOneButton.GetId()) {
        MoveSelectedEntry(m_itemOptions, m_allOptions);
    } else if (source == m_addAllButton.GetId()) {
        MoveEveryEntry(m_allOptions, m_itemOptions);
    } else if (source == m_removeAllButton.GetId()) {
        MoveEveryEntry(m_itemOptions, m_allOptions);
    } else if (source == m_okButton.GetId()) {
        SaveProductOptions();
    } else if (source == m_cancelButton.GetId()) {
        OnCancel();
    }
}

void Shared_ProductOptionsSetupDialog::SaveProductOptions() {
    if (m_productNumber.ToInt() <= 0) {
        return;
    }
    const bool saved =
        RewriteProductRows(kProductOptionsTable, m_productNumber, m_itemOptions.GetItemCount(),
                           [this](juxDatabase& database, uint32_t id, int64_t row) {
                               juxString text;
                               juxString value;
                               m_itemOptions.GetItem(static_cast<int>(row), text, value);
                               database.RecordsetSetFieldValue(id, u"identityoptionno", value, -1);
                           });
    if (!saved) {
        // Also when the rows could not be read: nothing was written, so the dialog must not report a save.
        ShowError(juxString(u"Error saving changes."), juxString(u"Database Error"));
        return;
    }
    m_result = 1;
    Close();
}
