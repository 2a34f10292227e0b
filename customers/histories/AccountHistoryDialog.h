// The dialog over the whole screen in which the user looks back over a customer-account table within a
// range of dates: every row of the range, one picked customer's rows, or one total per customer of a
// picked customer type (those of at least 0.05). Rows whose isActive is "N" never show or count. The
// list views are bound to the table, so a deleted row leaves the table at once; the stored customer
// balance is not touched and follows at the next recalculation. The pattern says which table, columns,
// buttons and texts (AccountHistoryPatterns.h).
#pragma once

#include "customers/histories/AccountHistoryPattern.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

#include <array>

class AccountHistoryDialog : public juxDialog {
  public:
    explicit AccountHistoryDialog(const AccountHistoryPattern& pattern);
    ~AccountHistoryDialog() override;

    // Maximised, titled, laid out; the delete button disabled and the grid empty.
    void Build(WindowEvent* event) override;
    // OK and cancel both close: the dialog gives its caller nothing.
    void OnOK() override;
    void OnCancel() override;
    // Command 1 is OK; every other event runs the button it names, by its command or by the button.
    void HandleAction(ActionEvent* event) override;

    // Every row of the range.
    void ShowAll();
    // The rows of the customer picked in the customer setup; nothing when none is picked.
    void ShowByCustomer();
    // One row per active customer of the picked type whose total in the range is at least 0.05.
    void ShowByCustomerType();
    // After "Confirm...", the current row leaves the grid and the table; nothing in the summary.
    void DeleteSelected();

    juxTable& GetGrid() { return m_grid; }
    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }
    // Null for a button this history has not.
    juxButton* GetButton(AccountHistoryButton which);

  protected:
    // What a button does; a history with buttons of its own adds them.
    virtual void RunButton(AccountHistoryButton which);
    // Painting off, the held changes written, the columns removed.
    void BeginView();
    // The list columns with their lookups.
    void AddListColumns();
    // Binds the grid to the table with the filters already added and the active-row filter.
    void OpenList();
    // The title set, painting on, the delete button enabled or not.
    void EndView(const juxString& title, bool canDelete);
    juxString Start() const { return m_startCalendar.GetDate(); }
    juxString End() const { return m_endCalendar.GetDate(); }
    // " start-end" in display form, as the titles end.
    juxString RangeText() const;
    // The customer picked in the customer setup's pick mode; empty when none was.
    juxString PickCustomer();
    void AddDateFilters();

    const AccountHistoryPattern& Pattern() const { return m_pattern; }

  private:
    void AddColumns(std::span<const AccountHistoryColumn> columns);
    // Totals the customer's rows of the range; a total of at least 0.05 gets a row.
    void AddSummaryRow(const juxString& customer, const juxString& name);

    const AccountHistoryPattern& m_pattern;
    juxTable m_grid;
    juxVerticalCalendar m_startCalendar;
    juxVerticalCalendar m_endCalendar;
    juxLabel m_startLabel;
    juxLabel m_endLabel;
    std::array<juxButton, static_cast<size_t>(AccountHistoryButton::Count)> m_buttons;
};
