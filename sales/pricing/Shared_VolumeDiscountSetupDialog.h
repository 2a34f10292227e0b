// The "Product Discounts Setup" dialog: the quantity prices of one product (rows of volumediscount),
// listed in a local grid in stored order, added and changed through the "Volume Discount" dialog and
// removed with the grid's row buttons. Nothing reaches the table before OK, which rewrites the product's
// rows in place in grid order (surplus rows deleted, missing ones appended) with the texts as typed.
//
// The product form constructs it on its stack, stores the product number, puts the product's name into
// the name label and shows it; a product number not above 0 makes Add, Edit and OK do nothing.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxTableListener.h"

#include <cstdint>

class Shared_VolumeDiscountSetupDialog : public juxDialog, public juxTableListener {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCommand = 3;

    // The grid's columns, its local store and its row buttons; no rows.
    Shared_VolumeDiscountSetupDialog();
    ~Shared_VolumeDiscountSetupDialog() override;

    // 700 x 500, centred, result 0: the grid titled after the name label over Add, OK and Cancel; loads
    // the product's rows.
    void Build(WindowEvent* event) override;
    // SaveDiscounts.
    void OnOK() override;
    // Result 0 and closes; the grid's changes are dropped.
    void OnCancel() override;
    // OK to SaveDiscounts, Cancel to OnCancel, Add to AddDiscount.
    void HandleAction(ActionEvent* event) override;
    // The row buttons: Edit to EditDiscount, "X" to DeleteDiscount.
    void EditRowRequested(juxTable* table, int64_t row) override;
    void DeleteRowRequested(juxTable* table, int64_t row) override;
    void ButtonCellClicked(juxTable*, int64_t, const juxString&) override {}

    // Empties the grid, then appends the product's active rows in stored order (none for a product
    // number not above 0).
    void LoadDiscounts();
    // The edit dialog with three empty texts; its texts become a new last row on OK.
    void AddDiscount();
    // The edit dialog with the row's texts; they go back into the row on OK.
    void EditDiscount(int64_t row);
    // Asks "Delete selected discount?"; on yes the row leaves the grid (the table is not touched).
    void DeleteDiscount(int64_t row);
    // Writes the grid over the product's rows; result 1 and closes when written. When the rows cannot be
    // read or the update is refused: "Error saving changes." and the dialog stays open as it was.
    void SaveDiscounts();

    // The product's number stored, its name put into the caption label, the dialog run modally over
    // parent; its result flag.
    int ShowForItem(juxComponent* parent, const juxString& productNumber, const juxString& productName);

    void SetProductNumber(const juxString& number) { m_productNumber = number; }
    const juxString& GetProductNumber() const { return m_productNumber; }
    // The caller puts the product's name here; the label is never placed, only read for the title.
    juxLabel& GetNameLabel() { return m_nameLabel; }
    juxTable& GetGrid() { return m_grid; }
    int GetResult() const { return m_result; }

  private:
    bool HasProduct() const { return m_productNumber.ToInt() > 0; }
    void WriteRow(int64_t row, const juxString& fromQuantity, const juxString& regularPrice,
                  const juxString& wholesalePrice);

    juxString m_productNumber;
    juxLabel m_nameLabel;
    // Created and never shown.
    juxLabel m_hiddenLabel;
    juxTable m_grid;
    juxButton m_addButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_result = 0;
};
