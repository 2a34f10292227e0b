// The fuel taxes list: layout, Add, Modify and Delete.
#include "station/setup/App_FuelTaxes.h"

#include "core/juxMessageBox.h"
#include "station/setup/App_FuelTax.h"
#include "ui/controls/juxTablePanel.h"

namespace {

constexpr const char16_t* kNameColumn = u"taxName";
constexpr const char16_t* kRateColumn = u"taxRate";
constexpr const char16_t* kPercentageColumn = u"taxrate_is_percentage";
constexpr const char16_t* kIncludedColumn = u"includedInPrice";

juxString FlagText(int flag) {
    return juxString(flag != 0 ? u"Y" : u"N");
}

} // namespace

App_FuelTaxes::App_FuelTaxes() = default;

App_FuelTaxes::~App_FuelTaxes() = default;

void App_FuelTaxes::Build(WindowEvent*) {
    LayOutList(600, 500, u"Fuel Tax Setup", u"Taxes Setup", {100, 100, 100, juxTablePanel::Fill, 100, 100},
               {{&m_okButton, u"OK", kOkCommand, u"ok.gif", 4},
                {&m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", 5},
                {&m_addButton, u"Add", kAddCommand, u"add.gif", 0},
                {&m_modifyButton, u"Modify", kModifyCommand, u"edit.gif", 1},
                {&m_deleteButton, u"Delete", kDeleteCommand, u"delete.gif", 2}});
    constexpr int kLeft = 0;
    constexpr int kRight = 2;
    constexpr int kCentred = 4;
    // Relative widths: the grid shares its width in these proportions.
    AddGridColumn(u"taxname", u"Tax\nName", 2, kLeft, juxTable::KindText, 30);
    AddGridColumn(u"taxrate", u"Tax\nRate", 1, kRight, juxTable::KindText, 15);
    AddGridColumn(kPercentageColumn, u"Tax Rate\nIs Percentage", 1, kCentred, juxTable::KindCheck, 1);
    AddGridColumn(kIncludedColumn, u"Included\nIn Price", 1, kCentred, juxTable::KindCheck, 1);
    m_grid.OpenTable(kTable, 1);
}

void App_FuelTaxes::AddTax() {
    App_FuelTax editor;
    juxString name;
    double rate = 0.0;
    int percentage = 0;
    int included = 0;
    if (editor.RunNew(this, name, rate, percentage, included) == 0) {
        return;
    }
    if (!m_grid.AppendRow(0)) {
        return;
    }
    WriteTax(name, rate, percentage, included);
}

void App_FuelTaxes::ModifyTax() {
    juxString name;
    if (!m_grid.GetValue(kNameColumn, name)) {
        return;
    }
    juxString rateText;
    juxString percentageText;
    juxString includedText;
    m_grid.GetValue(kRateColumn, rateText);
    m_grid.GetValue(kPercentageColumn, percentageText);
    m_grid.GetValue(kIncludedColumn, includedText);
    double rate = rateText.ToDouble();
    int percentage = percentageText.EqualsNoCase(u"Y") ? 1 : 0;
    int included = includedText.EqualsNoCase(u"Y") ? 1 : 0;
    App_FuelTax editor;
    if (editor.RunEdit(this, name, rate, percentage, included) == 1) {
        WriteTax(name, rate, percentage, included);
    }
}

void App_FuelTaxes::DeleteTax() {
    juxString name;
    if (!m_grid.GetValue(kNameColumn, name)) {
        return;
    }
    if (AskQuestion(u"Are you sure you want to delete the selected tax?", u"Confirm Delete",
                    kQuestionYesNo) == kAnswerYes) {
        m_grid.DeleteCurrentRow();
    }
}

void App_FuelTaxes::WriteTax(const juxString& name, double rate, int percentage, int included) {
    m_grid.SetValue(kNameColumn, name);
    m_grid.SetValue(kRateColumn, juxString::FromDouble(rate, 6));
    m_grid.SetValue(kPercentageColumn, FlagText(percentage));
    m_grid.SetValue(kIncludedColumn, FlagText(included));
}
