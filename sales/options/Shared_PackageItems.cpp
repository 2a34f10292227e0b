// The members of one package product: layout, binding, adding, removing and the save.
#include "sales/options/Shared_PackageItems.h"

#include "core/Event.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

#include <cstdint>
#include <utility>

namespace {

constexpr const char16_t* kMembersTable = u"inventory_groups";
constexpr const char16_t* kPackageColumn = u"identitygroupno";
constexpr const char16_t* kMemberColumn = u"identityitemno";
constexpr const char16_t* kQuantityColumn = u"quantity";

} // namespace

Shared_PackageItems::Shared_PackageItems() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, juxString(), this);
    juxSetUpImageButton(m_addButton, u"Add Item", kAddCommand, juxString(), this);
    juxSetUpImageButton(m_deleteButton, u"Delete Item", kDeleteCommand, juxString(), this);
}

Shared_PackageItems::~Shared_PackageItems() = default;

int Shared_PackageItems::ShowForItem(juxComponent* parent, juxString packageNumber, juxString packageName) {
    m_packageNumber = std::move(packageNumber);
    m_nameField.SetText(packageName);
    Show(parent);
    return m_result;
}

void Shared_PackageItems::Build(WindowEvent*) {
    SetSize(500, 450);
    SetTitle(juxString(u"Package Items"));
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, 100, juxTablePanel::Fill, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {30, juxTablePanel::Fill, 30}) {
        pane->AddRow(height);
    }
    m_nameLabel.SetText(juxString(u"Package Name"));
    m_nameLabel.SetAlignment(2);
    pane->Add(&m_nameLabel, 0, 0, 2, 1, -1);
    pane->Add(&m_nameField, 2, 0, 2, 1, -1);
    pane->Add(&m_grid, 0, 1, 4, 1, -1);
    pane->Add(&m_addButton, 0, 2, 1, 1, -1);
    pane->Add(&m_deleteButton, 1, 2, 1, 1, -1);
    pane->Add(&m_okButton, 3, 2, 1, 1, -1);

    m_grid.SetTitle(juxString(u"Package Items"));
    const juxColor grey(192, 192, 192);
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    m_grid.AddColumn(kMemberColumn, u"Item", 300, 0, 0, juxTable::KindChoice, juxString(), 9, 0, grey, black,
                     1, 0, 0, 0, 0, juxString(), juxString(), 0);
    m_grid.AddColumn(kQuantityColumn, u"Quantity", 70, 2, 1, juxTable::KindNumber, juxString(), 9, 0, white,
                     black, 1, 0, 0, 0, 0, juxString(), juxString(), 0);
    // The package number as a text condition: a numeric condition's value would be read as the name of
    // another column on the record-file database and select no member at all.
    m_grid.AddFilter(kPackageColumn, u"=", m_packageNumber, 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kMembersTable, 0);
    m_grid.SetColumnLookup(kMemberColumn, u"inventory", u"identityitemno", u"itemdescription", 0);
    m_grid.Repaint();
}

void Shared_PackageItems::OnOK() {
    SaveItems();
}

void Shared_PackageItems::OnCancel() {
    Close();
}

void Shared_PackageItems::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        SaveItems();
        break;
    case kAddCommand:
        AddItem();
        break;
    case kDeleteCommand:
        DeleteItem();
        break;
    default:
        break;
    }
}

void Shared_PackageItems::AddItem() {
    Shared_ChoiceList list;
    list.SetTitle(juxString(u"Please select the item you wish to add to this package"));
    list.SetTable(juxString(u"inventory"));
    // A package holds no packages, itself included.
    list.AddFilterColumn(juxString(u"isActive"), juxString(u"<>"), juxString(u"N"), 0);
    list.AddFilterColumn(juxString(u"groupitem"), juxString(u"<>"), juxString(u"Y"), 0);
    list.AddGridColumn(juxString(u"identityitemno"), juxString(u"Item#"), 100, 1);
    list.AddGridColumn(juxString(u"itemdescription"), juxString(u"Item Name"), 300, 1);
    list.SetKeyColumn(juxString(u"identityitemno"));
    juxString number;
    if (list.Choose(this, number) == 0) {
        return;
    }
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    m_grid.SetCellValue(row, kMemberColumn, number.Trimmed());
    m_grid.SetCellValue(row, kPackageColumn, m_packageNumber);
    m_grid.SetCellValue(row, kQuantityColumn, juxString(u"1"));
}

void Shared_PackageItems::DeleteItem() {
    int64_t row = -1;
    juxString member;
    if (!m_grid.GetCurrentRow(row) || !m_grid.GetCellValue(row, kMemberColumn, member)) {
        return;
    }
    if (AskQuestion(juxString(u"Are you sure you wish to delete selected item?"),
                    juxString(u"Confirm Deletion"), kQuestionYesNo) == kAnswerYes) {
        m_grid.DeleteCurrentRow();
    }
}

void Shared_PackageItems::SaveItems() {
    if (m_grid.IsChanged() == 0) {
        m_result = 1;
        Close();
        return;
    }
    if (AskQuestion(juxString(u"Save changes?"), juxString(), kQuestionYesNo) != kAnswerYes) {
        // The grid's recordset closes with the dialog unwritten.
        m_result = 1;
        Close();
        return;
    }
    const int64_t rowCount = m_grid.GetRowCount();
    for (int64_t row = 0; row < rowCount; ++row) {
        m_grid.SetCellValue(row, kPackageColumn, m_packageNumber);
    }
    if (!m_grid.SaveChanges()) {
        ShowWarning(juxString(u"Error saving changes"), juxString(u"Database Error"));
        return;
    }
    m_result = 1;
    Close();
}
