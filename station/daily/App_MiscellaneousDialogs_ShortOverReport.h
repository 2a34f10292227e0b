// The short/over panel: for one business date, what the station should hold at the end of the day
// (fuel sales, store sales by item and by department, minus the money paid out and the price
// adjustments, plus customer payments, minus refunds) beside what it actually holds (the day's asset
// entries), and below the left grid the three totals Should Have, Have and Short/Over = Have - Should
// Have. Totals are summed unrounded and rounded once when shown.
//
// Both grids keep their rows in their own local store. The computation only reads the database; a
// table that cannot be opened counts as empty, a recordset that cannot be created leaves its line out.
#pragma once

#include "station/daily/ShortOverDepartmentLine.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxActionHandler.h"

#include <vector>

class juxDatabase;

class App_MiscellaneousDialogs_ShortOverReport : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr const char16_t* kDescriptionKey = u"description";
    static constexpr const char16_t* kAmountKey = u"amount";

    // Lays out the title, the date, the two grids and the three read-only totals; the grids' local
    // stores are open and empty.
    App_MiscellaneousDialogs_ShortOverReport();
    ~App_MiscellaneousDialogs_ShortOverReport() override;

    // Nothing on the panel acts.
    void HandleAction(ActionEvent*) override {}

    // Recomputes and shows the whole report for date (YYYYMMDD): only that date's lines remain.
    void ComputeShortOver(const juxString& date);
    // Empties both grids and the three totals.
    void ClearReport();

    const juxString& GetDate() const { return m_date; }
    juxTable& GetShouldHaveGrid() { return m_shouldHaveGrid; }
    juxTable& GetHaveGrid() { return m_haveGrid; }
    juxLabel& GetTitleLabel() { return m_titleLabel; }
    juxLabel& GetDateLabel() { return m_dateLabel; }
    juxTextField& GetShouldHaveField() { return m_shouldHaveField; }
    juxTextField& GetHaveField() { return m_haveField; }
    juxTextField& GetShortOverField() { return m_shortOverField; }

  private:
    // The should-have sections in their order; each adds its lines and its share of shouldHave.
    void AddShouldHaveLines(juxDatabase& database, double& shouldHave);
    // The department section's list: the general line, then one per separately reported department
    // without an active product, in the department table's order.
    static std::vector<ShortOverDepartmentLine> ListDepartmentLines(juxDatabase& database);
    // One have line per asset entry of the day; answers their sum.
    double AddHaveLines(juxDatabase& database);
    void AppendLine(juxTable& grid, const juxString& description, const juxString& amount);

    juxTable m_shouldHaveGrid;
    juxTable m_haveGrid;
    juxLabel m_haveLabel;
    juxLabel m_shouldHaveLabel;
    juxLabel m_shortOverLabel;
    juxString m_date;
    juxLabel m_titleLabel;
    juxLabel m_dateLabel;
    juxTextField m_shouldHaveField;
    juxTextField m_haveField;
    juxTextField m_shortOverField;
};
