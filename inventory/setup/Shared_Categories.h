// The list of the categories of one type: "STOCK" (product categories), "BANK" (bank transaction
// categories) or "PAIDOUT" (paid-out categories). New, Edit (also a double click on the grid), Delete
// (a soft delete), "Category Picture" and Close; each add or edit is written at once. The dialog tests
// no user right: its openers do.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class Shared_Categories : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kNewCommand = 3;
    static constexpr int kEditCommand = 4;
    static constexpr int kDeleteCommand = 5;
    static constexpr int kPictureCommand = 6;

    Shared_Categories();
    ~Shared_Categories() override;

    // The window and the grid take the title, the list shows the active categories of the type, and the
    // dialog runs modally over parent. Answers 1 only after the OK command, else 0.
    int ShowForType(juxComponent* parent, juxString title, juxString categoryType);

    // 550 x 420, centred: the grid over New, Edit, Delete, "Category Picture" and Close. OK is built
    // but not placed.
    void Build(WindowEvent* event) override;
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid edits the current category.
    void HandleMouse(MouseEvent* event) override;

    // Writes unsaved changes, then shows the type's active categories.
    void LoadList();
    // Asks for a name and colours; a name already listed (ignoring case) is refused with "Category
    // already exists". The number comes from "IDENTITYCATEGORYNO" before a row is added, so a counter
    // that fails leaves the grid as it was ("Error adding a new record to the database").
    void AddCategory();
    // The current category in the edit dialog; what was accepted is written, the picture name following
    // the new name.
    void EditCategory();
    // After "Confirm Deletion", isActive "N" and the list reloaded; products keep the number.
    void DeleteCategory();
    // A GIF picked by the user copied into the images folder under the category's picture name, and the
    // name written to the row (also when nothing was picked).
    void ChoosePicture();

    juxTable& GetGrid() { return m_grid; }
    const juxString& GetCategoryType() const { return m_categoryType; }
    int IsAccepted() const { return m_accepted; }

  private:
    // "You have no existing records." when the grid is empty; true when it has rows.
    bool HasRows();

    juxTable m_grid;
    juxString m_title;
    juxString m_categoryType;
    juxButton m_okButton;
    juxButton m_closeButton;
    juxButton m_newButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    juxButton m_pictureButton;
    int m_accepted = 0;
};
