// The "Product Options Setup" dialog: which option groups (rows of optionlist) one product offers at
// the counter. "All Options" lists the groups not attached, "Item Options" the attached ones in their
// stored order; the four arrow buttons move entries between the two lists, and OK rewrites the
// product's productoptions rows in place to hold exactly the "Item Options" entries in list order
// (surplus rows deleted, missing ones appended). Nothing reaches the table before OK.
//
// Each list entry shows a group's name and holds its identityoptionno as value; an attached group whose
// optionlist row is inactive or missing is listed in "Item Options" with an empty text and stays attached
// through the save. The product form constructs the dialog on its stack and calls ShowForItem. Opening
// needs the SetupProducts right.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxListBox.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class Shared_ProductOptionsSetupDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddOneCommand = 3;
    static constexpr int kRemoveOneCommand = 4;
    static constexpr int kAddAllCommand = 5;
    static constexpr int kRemoveAllCommand = 6;

    // The six buttons with the dialog as their handler, the product field disabled, empty lists.
    Shared_ProductOptionsSetupDialog();
    ~Shared_ProductOptionsSetupDialog() override;

    // A product number that is not a whole number of at least 1: the box "Invalid product Number" with
    // the number as its text, 0. Otherwise stores the number, shows the name, runs the dialog over
    // parent and answers its result (1 after a save).
    int ShowForItem(juxComponent* parent, const juxString& productNumber, const juxString& productName);

    // 700 x 500, centred, result 0: the name field over the two lists and their four buttons, OK and
    // Cancel; LoadOptionLists. Without SetupProducts: "No access allowed" and the dialog does not open.
    void Build(WindowEvent* event) override;
    // "All Options": the active groups not attached, in stored order. "Item Options": the product's
    // active attachments in stored order, each with its group's name (empty when the group is inactive
    // or missing). Both empty for a product number not above 0.
    void LoadOptionLists();

    // SaveProductOptions.
    void OnOK() override;
    // Result 0 and closes; the lists are dropped.
    void OnCancel() override;
    // ">" moves the highlighted entry of "All Options" to the end of "Item Options", "<" the other way
    // (nothing without a highlighted entry); ">>" and "<<" move every entry in list order and empty the
    // source list. OK to SaveProductOptions, Cancel to OnCancel.
    void HandleAction(ActionEvent* event) override;

    // Nothing for a product number not above 0. Writes "Item Options" over the product's rows; result 1
    // and closes when written. When the rows cannot be read or the update is refused: "Error saving
    // changes." and the dialog stays open with both lists as they were.
    void SaveProductOptions();

    void SetProductNumber(const juxString& number) { m_productNumber = number; }
    const juxString& GetProductNumber() const { return m_productNumber; }
    juxTextField& GetProductField() { return m_productField; }
    juxListBox& GetAllOptions() { return m_allOptions; }
    juxListBox& GetItemOptions() { return m_itemOptions; }
    juxButton& GetAddOneButton() { return m_addOneButton; }
    juxButton& GetRemoveOneButton() { return m_removeOneButton; }
    juxButton& GetAddAllButton() { return m_addAllButton; }
    juxButton& GetRemoveAllButton() { return m_removeAllButton; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    int GetResult() const { return m_result; }

  private:
    juxString m_productNumber;
    // Shows the product's name; display only.
    juxTextField m_productField;
    juxListBox m_allOptions;
    juxListBox m_itemOptions;
    juxButton m_addOneButton;
    juxButton m_removeOneButton;
    juxButton m_addAllButton;
    juxButton m_removeAllButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    // 1 after a successful save.
    int m_result = 0;
};
