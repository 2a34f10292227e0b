/*
 * Shows store sales in two modes that share one grid and one pair of calendars. By item, the grid
 * is bound to store_item_sales with date filters and reads the rows itself. By category, the
 * products, category names and sales are read into memory, summed per product and then merged into
 * local rows per category name. Each mode removes the columns the other left and builds its own
 * before opening the grid.
 */
#include "station/reports/App_StoreSalesByItemReport.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

#include <vector>

namespace {

constexpr int kCentred = 4;

constexpr const char16_t* kCategoryKey = u"categoryName";
constexpr const char16_t* kAmountKey = u"amount";

// One active product of the category mode, in the order the products were read.
struct CategorySalesLine {
    juxString itemNumber;
    juxString description;
    // Kept beside the name, because the name is overwritten while categories are still being
    // matched by number.
    juxString categoryNumber;
    juxString categoryName;
    // Stays 0 for a product without sales in the period, so its category still gets a row.
    double total = 0.0;
};

// The active products with a positive number, each named after its category's number for now.
std::vector<CategorySalesLine> ReadProducts(juxDatabase& database) {
    std::vector<CategorySalesLine> lines;
    juxScopedRecordset products(database);
    // A failed open gives an empty list, and the caller then skips the category names.
    if (!products.OpenActiveRows(u"inventory")) {
        return lines;
    }
    for (int more = database.RecordsetMoveFirst(products.Id()); more == 1;
         more = database.RecordsetMoveNext(products.Id())) {
        CategorySalesLine line;
        line.itemNumber = products.GetFieldValue(u"identityitemno");
        // Leaves out products whose number reads as zero or less.
        if (line.itemNumber.ToLong() <= 0) {
            continue;
        }
        line.description = products.GetFieldValue(u"itemdescription");
        line.categoryNumber = products.GetFieldValue(u"identitycategoryno");
        line.categoryName = line.categoryNumber;
        lines.push_back(line);
    }
    return lines;
}

// Each line takes the name of the active category of its number; the later of two rows of one number
// wins, and a number without a row stays the name.
void NameCategories(juxDatabase& database, std::vector<CategorySalesLine>& lines) {
    juxScopedRecordset categories(database);
    if (!categories.OpenActiveRows(u"categories")) {
        return;
    }
    for (int more = database.RecordsetMoveFirst(categories.Id()); more == 1;
         more = database.RecordsetMoveNext(categories.Id())) {
        const juxString number = categories.GetFieldValue(u"identitycategoryno");
        const juxString name = categories.GetFieldValue(u"categoryname");
        // Runs through all the lines without stopping, since many products can share a category.
        // Numbers are compared as text, so "5" and "05" would be different categories.
        for (CategorySalesLine& line : lines) {
            if (line.categoryNumber.EqualsNoCase(number)) {
                line.categoryName = name;
            }
        }
    }
}

// The active sales of the period added to their products' lines; a sale of a product without a line
// (inactive or removed) counts nowhere.
void AddSales(juxDatabase& database, const juxString& start, const juxString& end,
              std::vector<CategorySalesLine>& lines) {
    juxScopedRecordset sales(database);
    if (sales.IsCreated()) {
        // The filters have to be in place before the rows are opened. Both ends are included, so
        // equal dates select one day, and a start after the end selects nothing.
        database.RecordsetAddFilterColumn(sales.Id(), u"sdate", u">=", start, 0, 0, 0);
        database.RecordsetAddFilterColumn(sales.Id(), u"sdate", u"<=", end, 0, 0, 0);
    }
    if (!sales.OpenActiveRows(u"store_item_sales")) {
        return;
    }
    for (int more = database.RecordsetMoveFirst(sales.Id()); more == 1;
         more = database.RecordsetMoveNext(sales.Id())) {
        const juxString item = sales.GetFieldValue(u"identityitemno");
        for (CategorySalesLine& line : lines) {
            if (line.itemNumber.EqualsNoCase(item)) {
                line.total += sales.GetFieldValue(u"amount").ToDouble();
                // The first line with the item's number takes the sale, so an amount is never
                // counted twice.
                break;
            }
        }
    }
}

} // namespace

App_StoreSalesByItemReport::App_StoreSalesByItemReport() = default;

App_StoreSalesByItemReport::~App_StoreSalesByItemReport() = default;

void App_StoreSalesByItemReport::Build(WindowEvent*) {
    LayOutReport(u"Store Sales", u"Report Start Date:", u"Report End Date:",
                 {juxTablePanel::Fill, 10, juxTablePanel::Fill, 20, 180},
                 {25, 25, 200, 25, 25, 5, juxTablePanel::Fill});
    // The grid is titled by the mode that fills it.
    m_grid.SetTitle(juxString());
    // Set up after LayOutReport, giving both show buttons their own captions and commands for the
    // two modes.
    juxSetUpImageButton(m_showReportButton, u"Show Sales By Item", kShowByItemCommand, u"reports.gif",
                               this);
    juxSetUpImageButton(m_categoryButton, u"Show Sales By Category", kShowByCategoryCommand,
                               u"reports.gif", this);
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_startLabel, 0, 0, 1, 1, -1);
    // The calendars cover rows 1 to 4 beside the stacked buttons; the 200 high row 2 holds no
    // button and separates the show buttons from Print and Close.
    pane->Add(&m_startCalendar, 0, 1, 1, 4, -1);
    pane->Add(&m_endLabel, 2, 0, 1, 1, -1);
    pane->Add(&m_endCalendar, 2, 1, 1, 4, -1);
    pane->Add(&m_showReportButton, 4, 0, 1, 1, -1);
    pane->Add(&m_categoryButton, 4, 1, 1, 1, -1);
    pane->Add(&m_printButton, 4, 3, 1, 1, -1);
    pane->Add(&m_closeButton, 4, 4, 1, 1, -1);
    pane->Add(&m_grid, 0, 6, 5, 1, -1);
}

// Print and Close are told by their command, the two show buttons by the control that sent the
// event. An event matching none of them is ignored.
void App_StoreSalesByItemReport::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kPrintCommand) {
        PrintReport();
    } else if (event->GetId() == kCloseCommand) {
        Close();
    } else if (event->GetSourceId() == m_showReportButton.GetId()) {
        ShowSalesByItem();
    } else if (event->GetSourceId() == m_categoryButton.GetId()) {
        ShowSalesByCategory();
    }
}

// The general show request leads to the item mode; the category mode is reached through its own
// button.
void App_StoreSalesByItemReport::ShowReport() {
    ShowSalesByItem();
}

void App_StoreSalesByItemReport::ShowSalesByItem() {
    juxString start;
    juxString end;
    m_startCalendar.GetDateTo(start);
    m_endCalendar.GetDateTo(end);
    const juxColor white(255, 255, 255);

    m_grid.SetPaintEnabled(0);
    m_grid.RemoveAllColumns();
    m_grid.SetTitle(u"Store Sales By Item");
    AddGridColumn(u"sdate", u"Date", 1, kCentred, juxColor(192, 192, 192), juxTable::KindDate);
    AddGridColumn(u"identityitemno", u"Item", 2, kCentred, white, juxTable::KindChoice);
    AddGridColumn(u"quantity", u"Quantity", 1, kCentred, white);
    AddGridColumn(u"unitprice", u"Unit\nPrice", 1, kCentred, white);
    AddGridColumn(kAmountKey, u"Amount", 1, kCentred, white);
    // The cells hold item numbers; the lookup shows the description from inventory instead.
    m_grid.SetColumnLookup(u"identityitemno", u"inventory", u"identityitemno", u"itemdescription", 0);

    // Filters of an earlier run are dropped first, or the old range would go on narrowing the new
    // one.
    m_grid.ClearFilters();
    m_grid.AddFilter(u"sdate", u">=", start, 0, 0);
    m_grid.AddFilter(u"sdate", u"<=", end, 0, 0);
    m_grid.OpenTable(u"store_item_sales", 1);
    m_grid.SortByColumn(u"sdate", 1, 0);
    m_grid.SetPaintEnabled(1);
}

void App_StoreSalesByItemReport::ShowSalesByCategory() {
    juxString start;
    juxString end;
    m_startCalendar.GetDateTo(start);
    m_endCalendar.GetDateTo(end);

    std::vector<CategorySalesLine> lines;
    juxDatabase* database = g_theApp().GetDatabase();
    // Without a database the list stays empty, and the grid still changes to the category columns
    // but shows no rows.
    if (database != nullptr) {
        lines = ReadProducts(*database);
        if (!lines.empty()) {
            NameCategories(*database, lines);
        }
    }

    m_grid.SetPaintEnabled(0);
    // The item mode may have left the grid open on store_item_sales; it is closed before being
    // rebuilt for local rows.
    m_grid.Close();
    m_grid.RemoveAllColumns();
    m_grid.SetTitle(u"Store Sales By Category");
    const juxColor white(255, 255, 255);
    AddGridColumn(kCategoryKey, u"Category", 2, kCentred, white);
    AddGridColumn(kAmountKey, u"Sales\nTotal", 1, kCentred, white);
    m_grid.OpenLocal(0);

    if (database != nullptr) {
        AddSales(*database, start, end, lines);
    }
    // Merges the product lines by category name, so two category numbers with the same name share
    // a row. Lines of 10.50 and 4.25 under "Drinks" first add a row with 10.50, then raise it to
    // 14.75.
    for (const CategorySalesLine& line : lines) {
        // Only a row of this very name collects the line ("Drink" is not "Drinks").
        if (m_grid.FindExactRow(kCategoryKey, line.categoryName, 1)) {
            juxString amount;
            m_grid.GetValue(kAmountKey, amount);
            // A found row becomes the current one, so its amount is read back from the cell, added
            // to and written again with two decimals.
            m_grid.SetValue(kAmountKey, juxString::FromDouble(amount.ToDouble() + line.total, 2));
        } else if (m_grid.AppendRow(0)) {
            m_grid.SetValue(kCategoryKey, line.categoryName);
            m_grid.SetValue(kAmountKey, juxString::FromDouble(line.total, 2));
        }
    }
    // Appending and searching move the current row, so it is put back to the first.
    m_grid.SetCurrentRow(0);
    m_grid.SetPaintEnabled(1);
}
