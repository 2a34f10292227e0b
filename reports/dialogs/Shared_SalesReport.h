// The "Sales Report" dialog: a period picked on two calendars, optional filters (one employee, one stock
// category, one customer, one SKU) and "Show Report", which fills the grid with one of two reports over
// the invoice lines last written in the period: every sold line, newest first (the line report), or,
// with "Group by Invoice" ticked, one row per invoice in invoice-number order with its total including
// tax (the invoice report). A line's amount is quantity x (unit price + options price) - discount amount,
// without tax; the line under the grid shows the period's sales without taxes. "Print" prints the grid
// under the company's name, address and telephone.
//
// The dialog keeps no report state of its own: the rows live in the grid, the total only as the text of
// the total line. It only reads the application database.
//
// Caller protocol: construct it on the caller's stack, Show it over the caller's window, destroy it when
// Show returns.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

class Shared_SalesReport : public juxDialog, public juxSelectionHandler {
  public:
    Shared_SalesReport();
    ~Shared_SalesReport() override;

    // 1000 x 700: the two calendars, the filters in the two right-hand columns, the grid below, the
    // total line with "Print" and "Close" at the foot. Fills the three filter lists once.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // "Show Report", "Print" and "Close" by their component ids; other sources are ignored.
    void HandleAction(ActionEvent* event) override;
    // The dialog takes no selection events.
    void HandleSelection(SelectionEvent*) override {}

    // The calendars' period, or the error box when the end date lies before the start date; then the
    // report the group box asks for, with the three lists' chosen values.
    void ShowSalesReport();
    // The reports for the stored dates start and end (YYYYMMDD, whole days) and the employee, category
    // and customer numbers (a filter is on when its number reads above 0); both read the SKU field.
    void RunSalesReport(const juxString& start, const juxString& end, const juxString& employee,
                        const juxString& category, const juxString& customer);
    void RunSalesReportByInvoice(const juxString& start, const juxString& end, const juxString& employee,
                                 const juxString& category, const juxString& customer);

    juxTable& GetGrid() { return m_grid; }
    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }
    juxComboBox& GetEmployeeList() { return m_employeeList; }
    juxComboBox& GetCategoryList() { return m_categoryList; }
    juxComboBox& GetCustomerList() { return m_customerList; }
    juxTextField& GetSkuField() { return m_skuField; }
    juxCheckBox& GetGroupBox() { return m_groupBox; }
    juxLabel& GetTotalLine() { return m_totalLine; }

  private:
    // Empties the grid and gives it the columns, the title and an open row store, painting off.
    void StartGrid(bool byInvoice, const juxString& title);
    // Writes the total into the total line and the grid's subtitle, makes the first row current and
    // paints the grid again.
    void FinishGrid(double total);

    juxTable m_grid;
    juxLabel m_startCaption;
    juxVerticalCalendar m_startCalendar;
    juxLabel m_endCaption;
    juxVerticalCalendar m_endCalendar;
    juxLabel m_filterHeading;
    juxLabel m_employeeCaption;
    juxComboBox m_employeeList;
    juxLabel m_categoryCaption;
    juxComboBox m_categoryList;
    juxLabel m_customerCaption;
    juxComboBox m_customerList;
    juxLabel m_skuCaption;
    juxTextField m_skuField;
    juxLabel m_totalLine;
    juxCheckBox m_groupBox;
    juxButton m_showReportButton;
    juxButton m_printButton;
    juxButton m_closeButton;
};
