// The "Payments made to vendors" screen: the active payments to vendors of the period of its two
// calendars, added, edited and deleted through the bill payment dialog and printed as the payables
// report. Each change is written at once; a deleted payment is removed from the table. Editing or
// deleting a payment of a vendor invoice (payment type "VENDORINVOICE", any case) recomputes that
// invoice once the change is written: after an edit that moved the payment to another vendor or
// invoice number, both the invoice it left and the one it now belongs to.
//
// Needs the current user's OtherSetups right.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <cstdint>

class Shared_Paidouts : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kCloseCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kEditCommand = 4;
    static constexpr int kDeleteCommand = 5;
    static constexpr int kPrintCommand = 6;

    // Both calendars on today.
    Shared_Paidouts();
    ~Shared_Paidouts() override;

    // Maximised, the calendars, grid and buttons laid out, today's payments; then the right test.
    void Build(WindowEvent* event) override;
    void OnOK() override { Accept(); }
    void OnCancel() override { Cancel(); }
    // By the control that fired.
    void HandleAction(ActionEvent* event) override;
    void HandleSelection(SelectionEvent* event) override;
    // A change of either calendar reloads the grid.
    void SelectionChanged(SelectionEvent* event);

    // The payments of the calendars' period; an end before the start shows the error box and leaves
    // the grid as it was.
    void LoadPayments();
    void AddPayment();
    void EditPayment();
    void DeletePayment();
    // The payables report of the calendars' period, after the same range check.
    void PrintPayables();
    void Accept();
    void Cancel();

    int IsAccepted() const { return m_accepted; }
    juxTable& GetGrid() { return m_grid; }
    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }

  private:
    // The calendars' dates; false after the error box when the end lies before the start.
    bool ReadPeriod(juxString& start, juxString& end);

    juxVerticalCalendar m_startCalendar;
    juxVerticalCalendar m_endCalendar;
    juxTable m_grid;
    juxButton m_addButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    juxButton m_printButton;
    juxButton m_closeButton;
    int32_t m_accepted = 0;
};
