// The "Customer Other Charges" list: the charges put on customers' accounts on one business day, with
// Add, Modify, Delete and the previous and next day. The day's added, changed and deleted charges stay
// in the grid until the day is left (another day, OK, cancel, Close or the close box), when "Save
// changes?" decides whether they are written; a failed write keeps the list on the day with its changes.
// Saving changes no stored customer balance: the charges count when balances are rebuilt.
//
// Caller protocol: construct it on the caller's stack (it opens on today), Show it, destroy it.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class Shared_NonDetailedAccountSale;

class Shared_NonDetailedAccountSales : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kCloseCommand = 1;
    static constexpr int kPreviousDayCommand = 2;
    static constexpr int kNextDayCommand = 3;
    static constexpr int kAddCommand = 4;
    static constexpr int kDeleteCommand = 5;
    static constexpr int kModifyCommand = 6;

    Shared_NonDetailedAccountSales();
    ~Shared_NonDetailedAccountSales() override;

    // 800 x 500, centred: the grid over the six buttons, then the shown day loaded.
    void Build(WindowEvent* event) override;
    // SaveChanges, then closed when the day may be left.
    void OnOK() override;
    void OnCancel() override;
    // The close box: the same question; a failed save keeps the dialog open.
    int CanClose(WindowEvent* event) override;
    // By command id: 1 OnOK, 2 previous day, 3 next day, 4 Add, 5 Delete, 6 Modify; others nothing.
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid modifies the current charge.
    void HandleMouse(MouseEvent* event) override;

    // Binds the grid to the active charges of the day (YYYYMMDD), dropping what it held, and shows it.
    void LoadDay(juxString date);
    // True when the shown day may be left: nothing to save, the user declined (the changes are dropped)
    // or the changes were written with every row stamped with the shown day; false when writing failed.
    bool SaveChanges();
    void ShowPreviousDay();
    void ShowNextDay();
    // Add and Modify through the account sale dialog; the grid only, until the day is saved.
    void InsertAccountCharge();
    void UpdateAccountCharge();
    // After "Are you sure ...?" the current row goes; it leaves the table when the day is saved.
    void DeleteSelectedCharge();

    const juxString& GetShownDay() const { return m_shownDay; }
    juxTable& GetGrid() { return m_grid; }

  private:
    // The sale's fields into the grid's current row.
    void WriteSale(Shared_NonDetailedAccountSale& sale);

    juxString m_shownDay;
    juxTable m_grid;
    juxButton m_addButton;
    juxButton m_modifyButton;
    juxButton m_deleteButton;
    juxButton m_previousDayButton;
    juxButton m_nextDayButton;
    juxButton m_closeButton;
};
