// The option setup's selections: adding, editing and deleting rows of the grid bound to the selected
// group's optiondetail rows, each change saved at once, and the one default per group.
#include "sales/options/Shared_OptionSetup.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/options/OptionTables.h"
#include "sales/options/Shared_OptionSelectionEditDialog.h"

void Shared_OptionSetup::AddSelection() {
    juxString key;
    juxString caption;
    if (!SelectedGroup(key, caption)) {
        return;
    }
    juxString name;
    juxString priceDifference;
    juxString weightDifference;
    juxString quantity;
    int isDefault = 0;
    Shared_OptionSelectionEditDialog editor;
    if (editor.ShowForSelection(this, name, priceDifference, weightDifference, quantity, isDefault) != 1) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    juxString number;
    if (database == nullptr || NextIdentityValue(*database, u"IDENTITYOPTIONSELECTIONNO", number) != 1) {
        return;
    }
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    m_grid.SetCellValue(row, kGroupColumn, key);
    m_grid.SetCellValue(row, kSelectionColumn, number);
    WriteSelection(row, name, priceDifference, weightDifference, quantity, isDefault);
    if (isDefault != 0) {
        ClearOtherDefaults(number);
    }
    m_grid.SaveChanges();
}

void Shared_OptionSetup::EditSelection(int64_t row) {
    juxString name;
    if (!m_grid.GetCellValue(row, kNameColumn, name)) {
        return;
    }
    juxString number;
    juxString priceDifference;
    juxString weightDifference;
    juxString quantity;
    juxString flag;
    m_grid.GetCellValue(row, kSelectionColumn, number);
    m_grid.GetCellValue(row, kPriceDifferenceColumn, priceDifference);
    m_grid.GetCellValue(row, kWeightDifferenceColumn, weightDifference);
    m_grid.GetCellValue(row, kQuantityColumn, quantity);
    m_grid.GetCellValue(row, kDefaultColumn, flag);
    int isDefault = flag.EqualsNoCase(u"Y") ? 1 : 0;
    Shared_OptionSelectionEditDialog editor;
    if (editor.ShowForSelection(this, name, priceDifference, weightDifference, quantity, isDefault) != 1) {
        return;
    }
    WriteSelection(row, name, priceDifference, weightDifference, quantity, isDefault);
    if (isDefault != 0) {
        ClearOtherDefaults(number);
    }
    m_grid.SaveChanges();
}

void Shared_OptionSetup::DeleteSelection(int64_t row) {
    if (AskQuestion(juxString(u"Delete selected option selection?"), juxString(u"Confirm Deletion"),
                    kQuestionYesNo) != kAnswerYes) {
        return;
    }
    if (m_grid.DeleteRow(row)) {
        m_grid.SaveChanges();
    }
}

void Shared_OptionSetup::ClearOtherDefaults(const juxString& selectionNumber) {
    const int64_t rows = m_grid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        juxString number;
        m_grid.GetCellValue(row, kSelectionColumn, number);
        if (!number.EqualsNoCase(selectionNumber)) {
            m_grid.SetCellValue(row, kDefaultColumn, u"N");
        }
    }
}

void Shared_OptionSetup::WriteSelection(int64_t row, const juxString& name, const juxString& priceDifference,
                                        const juxString& weightDifference, const juxString& quantity,
                                        int isDefault) {
    m_grid.SetCellValue(row, kNameColumn, name);
    m_grid.SetCellValue(row, kPriceDifferenceColumn, priceDifference);
    m_grid.SetCellValue(row, kWeightDifferenceColumn, weightDifference);
    m_grid.SetCellValue(row, kQuantityColumn, quantity);
    m_grid.SetCellValue(row, kDefaultColumn, isDefault != 0 ? u"Y" : u"N");
}
