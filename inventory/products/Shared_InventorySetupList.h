// The list card of the products and services setup: the active rows of table inventory of one kind
// (services: isService "Y"; products: every other isService) with the columns "SKU", "Description" and
// "Price", filtered by a STOCK category over the grid, and the writer of a product row. Edit reads the
// current row into an INVENTORYINFO for the form; Select hands over the row's identityitemno; Delete
// removes the row from the table.
//
// The write of an existing product does not undo stock that moved while it was on show: each of the
// four stock columns still holding, in the form, the value the row had when Edit loaded it is written
// with the value stored at the moment of the save; a value the user changed is written as typed.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/setup/juxSetupListPanel.h"

#include <memory>

class INVENTORYINFO;

class Shared_InventorySetupList : public juxSetupListPanel {
  public:
    static constexpr int kFilterCommand = 6;
    // The chooser's value of "Show All".
    static constexpr const char16_t* kShowAllCategories = u"ShowAllCategories";

    // The grid "Products" or "Services" bound to every active row of the kind.
    explicit Shared_InventorySetupList(int services);
    ~Shared_InventorySetupList() override;

    // Binds the grid to the active rows of the kind; a categoryNo above 0 keeps only that category's.
    void LoadList(const juxString& categoryNo);

    // The setup list's commands, and 6 Filter.
    void HandleAction(ActionEvent* event) override;

    // record: an INVENTORYINFO. An empty name: the warning "Error" / "Please enter an item name". A
    // number below 1 takes the next "IDENTITYITEMNO" ("Database error" / "Error generating a new item#"
    // when none comes) into the record and a new row, with the picture name "item_" + SKU; an existing
    // one is written into the row Edit opened. 1 once the grid wrote the row.
    int SaveRecord(juxObject* record) override;

    juxComboBox& GetCategoryChooser() { return m_categories; }
    juxButton& GetFilterButton() { return m_filter; }
    juxLabel& GetFilterLabel() { return m_filterLabel; }

  protected:
    void ShowRowInForm(int64_t row) override;
    juxString NoRowsToSelectText() const override;
    juxString SelectKeyColumn() const override;

  private:
    // Every column but the number into the grid's current row.
    void WriteCells(const INVENTORYINFO& product);
    // For an existing product: the stock columns the user left as loaded take the stored values.
    void TakeStoredStock(INVENTORYINFO& product);

    const int m_services;
    // The four stock values of the row as Edit read it (the grid may see later writes on some back-ends).
    std::unique_ptr<INVENTORYINFO> m_loadedStock;
    juxLabel m_filterLabel;
    juxComboBox m_categories;
    juxButton m_filter;
};
