// The "Received Inventory Viewer": received lines of every vendor and invoice (all of them, those entered
// in a period, or those of one product) with their quantity, unit price and date editable in place.
// Such edits move no stock: saving them offers to rebuild every product's counts. Each vendor invoice
// among the edited lines is recomputed after every successful write, so its total and its place on the
// unpaid list follow the edit at once.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

#include <vector>

class Shared_ReceivedInventoryViewer : public juxDialog {
  public:
    static constexpr int kShowAllCommand = 3;
    static constexpr int kByDateRangeCommand = 4;
    static constexpr int kByProductCommand = 5;
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_ReceivedInventoryViewer();
    ~Shared_ReceivedInventoryViewer() override;

    // Maximized "Received Inventory Viewer"; the grid stays empty until a selection is made.
    void Build(WindowEvent* event) override;
    void HandleAction(ActionEvent* event) override;
    // Save: nothing changed closes at once; otherwise writes, recomputes the invoices, offers the rebuild
    // and closes; a failed write keeps the dialog open with the edits.
    void OnOK() override;
    // Over edits, offers to write them (no rebuild question); closes whatever the answer.
    void OnCancel() override;

    void ShowAll();
    void ByDateRange();
    void ByProduct();

    juxTable& GetGrid() { return m_grid; }
    juxButton& GetButton(int command);

  private:
    // A line as it was loaded, to tell the edited ones at save time.
    struct LoadedLine {
        juxString vendor;
        juxString invoice;
        juxString quantity;
        juxString unitPrice;
        juxString date;
    };
    static LoadedLine ReadLine(juxTable& grid, int64_t row);
    // The grid bound to received_inventory under title with the filters given plus isActive "<>" "N".
    void Select(const juxString& title, const std::vector<juxTable::Filter>& filters);
    // Writes the edits; on success recomputes each vendor invoice among the edited lines once.
    bool WriteEdits();

    juxTable m_grid;
    juxButton m_showAllButton;
    juxButton m_byDateButton;
    juxButton m_byProductButton;
    juxButton m_saveButton;
    juxButton m_cancelButton;
    std::vector<LoadedLine> m_loaded;
};
