// The product options setup: opening, layout, the loading of both lists, the list buttons and the save
// of the attached groups.
#include "sales/options/Shared_ProductOptionsSetupDialog.h"

#include "core/Event.h"
#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "db/juxDatabase.h"
#include "sales/options/OptionTables.h"
#include "sales/options/ProductHasOptions.h"
#include "sales/pricing/ProductRows.h"
#include "ui/controls/juxTablePanel.h"

#include <utility>
#include <vector>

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
}

Shared_ProductOptionsSetupDialog::~Shared_ProductOptionsSetupDialog() = default;

int Shared_ProductOptionsSetupDialog::ShowForItem(juxComponent* parent, const juxString& productNumber,
                                                  const juxString& productName) {
    if (!CheckProductNumber(parent != nullptr ? *parent : *this, productNumber)) {
        return 0;
    }
    m_productNumber = productNumber;
    m_productField.SetText(productName);
    Show(parent);
    return m_result;
}

void Shared_ProductOptionsSetupDialog::Build(WindowEvent*) {
    SetSize(700, 500);
    SetTitle(juxString(u"Product Options Setup"));
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width :
         {juxTablePanel::Fill, juxTablePanel::Fill, 10, 45, 10, juxTablePanel::Fill, juxTablePanel::Fill}) {
        pane->AddColumn(width);
    }
    for (int height : {25, 10, juxTablePanel::Fill, 45, 45, 45, 45, juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_productField, 0, 0, 7, 1, -1);
    pane->Add(&m_allOptions, 0, 2, 2, 6, -1);
    pane->Add(&m_addOneButton, 3, 3, 1, 1, -1);
    pane->Add(&m_removeOneButton, 3, 4, 1, 1, -1);
    pane->Add(&m_addAllButton, 3, 5, 1, 1, -1);
    pane->Add(&m_removeAllButton, 3, 6, 1, 1, -1);
    pane->Add(&m_itemOptions, 5, 2, 2, 6, -1);
    pane->Add(&m_okButton, 5, 9, 1, 1, -1);
    pane->Add(&m_cancelButton, 6, 9, 1, 1, -1);
    m_allOptions.SetTitle(juxString(u"All Options"));
    m_itemOptions.SetTitle(juxString(u"Item Options"));
    LoadOptionLists();
    if (!juxCurrentUserHoldsRight(&UserRights::SetupProducts)) {
        juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

void Shared_ProductOptionsSetupDialog::LoadOptionLists() {
    m_allOptions.RemoveAllItems();
    m_itemOptions.RemoveAllItems();
    if (m_productNumber.ToLong() < 1) {
        return;
    }
    // The attachments in stored order: group number, then the name its optionlist row gives it.
    std::vector<std::pair<juxString, juxString>> attached;
    for (const juxString& group : ReadAttachedGroups(m_productNumber)) {
        attached.emplace_back(group, juxString());
    }
    ForEachActiveOptionGroup([&](juxScopedRecordset& row, const juxString& group) {
        const juxString name = row.GetFieldValue(kNameColumn);
        for (auto& [number, shownName] : attached) {
            if (number.EqualsNoCase(group)) {
                shownName = name;
                return;
            }
        }
        m_allOptions.AddItem(name, group, 0);
    });
    for (const auto& [number, name] : attached) {
        m_itemOptions.AddItem(name, number, 0);
    }
}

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
