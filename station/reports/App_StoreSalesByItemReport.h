// The "Store Sales" report: the store product sales of a period chosen on two calendars, in one of two
// modes chosen by a button. "Show Sales By Item" binds the grid to every store_item_sales row of the
// period (whatever its isActive), sorted by date, each product shown by its description; "Show Sales By
// Category" fills the grid's local store with one row per category of the active products and the sales
// total of the period of its active products. The report menu's "Store Sales By Item and Category Report"
// opens it.
#pragma once

#include "station/reports/StationRangeReportDialog.h"

class App_StoreSalesByItemReport : public StationRangeReportDialog {
  public:
    static constexpr int kShowByItemCommand = 3;
    static constexpr int kShowByCategoryCommand = 4;

    // The controls; both calendars on today; nothing is read before Build.
    App_StoreSalesByItemReport();
    ~App_StoreSalesByItemReport() override;

    // 1024 x 768, titled "Store Sales": the two calendars side by side at the top, the four buttons
    // stacked at the right, the grid below across the width, without columns or rows.
    void Build(WindowEvent* event) override;
    // 1 prints, 2 closes; otherwise the source decides: the item or the category button runs its mode.
    void HandleAction(ActionEvent* event) override;
    // The item mode (what the inherited Show Report command runs).
    void ShowReport() override;

    // Each rebuilds the grid's columns and rows for the two calendars' dates.
    void ShowSalesByItem();
    void ShowSalesByCategory();

  private:
    juxButton m_categoryButton;
};
