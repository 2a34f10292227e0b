// The list/form controller: registering the two cards and routing the screen's requests to them.
#include "ui/controls/juxListFormControllerPanel.h"

#include "ui/controls/juxFormPanel.h"
#include "ui/controls/juxListPanel.h"

namespace {
constexpr const char16_t* kListView = u"ListView";
constexpr const char16_t* kFormView = u"FormView";
} // namespace

juxListFormControllerPanel::juxListFormControllerPanel() = default;
juxListFormControllerPanel::~juxListFormControllerPanel() = default;

void juxListFormControllerPanel::SetListView(juxListPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    m_listView = panel;
    panel->SetLayoutOwner(this);
    AddCard(juxString(kListView), panel);
}

void juxListFormControllerPanel::SetFormView(juxFormPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    m_formView = panel;
    panel->SetLayoutOwner(this);
    AddCard(juxString(kFormView), panel);
}

void juxListFormControllerPanel::ShowListView() {
    if (m_listView != nullptr) {
        ShowCard(juxString(kListView), 1);
    }
}

void juxListFormControllerPanel::ShowFormView() {
    if (m_formView != nullptr) {
        ShowCard(juxString(kFormView), 1);
    }
}

void juxListFormControllerPanel::ShowNewForm() {
    if (m_formView == nullptr) {
        return;
    }
    m_formView->ClearForm();
    ShowCard(juxString(kFormView), 1);
}

void juxListFormControllerPanel::ShowEditForm(juxObject* record) {
    if (record == nullptr || m_formView == nullptr) {
        return;
    }
    m_formView->LoadRecord(record);
    ShowCard(juxString(kFormView), 1);
}

int juxListFormControllerPanel::SaveRecord(juxObject* record) {
    return m_listView != nullptr ? m_listView->SaveRecord(record) : 0;
}

void juxListFormControllerPanel::SetSelectedKeyAndClose(const juxString& key) {
    m_selectedKey = key;
    Close();
}
