// The "Store Sales" dialog: the store sales of one day, one line per active department and under it one
// line per active product of that department. A department line takes the day's amount of the
// department, a product line the quantity sold and the unit price; the grid shows a product's amount
// itself. Save writes one store_department_sales row per department with an amount and one
// store_item_sales row per product with a quantity and a price, stamped with the day and the logged-in
// employee; the tax code and percent of a product come from its record.
//
// The day's rows are rewritten in place (KeptRowsRewrite.h): only the rows of products and departments
// that have a line take part, so the sales of a product or department that the screen does not show stay
// as they were. salespersonno is never written. The product rows are written first; when they fail the
// department rows are not touched.
//
// Caller protocol: the dashboard constructs it on its stack (the lines are loaded then), gives it the
// day with SetDate, shows it over its window, and reads the day's rows again when Show returns.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/grouped/juxGroupItemControl.h"
#include "ui/window/juxDialog.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class juxDatabase;
struct StoreLine;

class App_StoreSales : public juxDialog {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;

    static constexpr const char16_t* kItemSalesTable = u"store_item_sales";
    static constexpr const char16_t* kDepartmentSalesTable = u"store_department_sales";

    // Title "Store Sales"; loads the departments and products (the label says so when there is none).
    App_StoreSales();
    ~App_StoreSales() override;

    // 800 x 600, centred: the grid over the message label, Save and Cancel.
    void Build(WindowEvent* event) override;
    // Save runs OnSave, Cancel closes without saving; any other source is ignored.
    void HandleAction(ActionEvent* event) override;

    // day: YYYYMMDD. The caption "Store Sales for " + the day as shown, and the day's stored quantities,
    // unit prices and department amounts put into their lines as stored (of two rows of one line the
    // later wins; a row without a line changes nothing; stored product amounts are not read).
    void SetDate(const juxString& day);
    // Closes when SaveSales succeeded; else shows "Error saving changes" and stays open as typed. A typed
    // value that is not a number (CheckStoreNumbers) is refused before, with its own box only.
    void OnSave();
    // Checks, then writes the product rows and then the department rows; true when both were written
    // back. An empty day shows "Date not set!" and a failed check its box; nothing is written then.
    bool SaveSales();

    const juxString& GetDate() const { return m_date; }
    juxGroupItemControl& GetGrid() { return m_grid; }
    juxLabel& GetMessageLabel() { return m_messageLabel; }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    void FillStoredDay();
    bool SaveItemRows(juxDatabase& database, const std::vector<StoreLine>& items);
    bool SaveDepartmentRows(juxDatabase& database, const std::vector<StoreLine>& departments);
    // The day's active rows of table rewritten in place for lineCount lines and written back: each line's
    // row gets the day and the employee, then writeLine(recordset id, line) writes the rest.
    bool RewriteDayRows(juxDatabase& database, const char16_t* table, bool departments, size_t lineCount,
                        const std::function<void(uint32_t id, size_t line)>& writeLine);

    juxString m_date;
    juxGroupItemControl m_grid;
    juxLabel m_messageLabel;
    juxButton m_saveButton;
    juxButton m_cancelButton;
};
