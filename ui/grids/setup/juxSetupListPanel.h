// The list card of a list-and-form setup screen: a grid bound to the screen's table over the buttons
// New, Edit, Delete, Select and Close. New shows the empty form, Edit (and a double click) shows the
// current row in the form, Delete removes the current row after a question (ConfirmAndDeleteSelectedRow),
// Close closes the screen. In select mode the Select button shows, and Select and a double click hand
// the current row's key to the controller and close the screen; otherwise Select edits.
//
// A screen's list derives from it: its constructor gives the grid its title and columns and binds it,
// and it implements the showing of a row in the form, the texts of its refusals and SaveRecord, which
// starts with StartSavedRow.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxListPanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxMouseHandler.h"

#include <cstdint>
#include <initializer_list>

class juxDatabase;
class juxListFormControllerPanel;

class juxSetupListPanel : public juxListPanel, public juxActionHandler, public juxMouseHandler {
  public:
    static constexpr int kNewCommand = 1;
    static constexpr int kEditCommand = 2;
    static constexpr int kDeleteCommand = 3;
    static constexpr int kSelectCommand = 4;
    static constexpr int kCloseCommand = 5;

    // The buttons and the layout: insets 0; columns 100, 100, 100, fill, 100, 100; rows fill, 10, 30; the
    // grid across row 0, New, Edit and Delete in columns 0 to 2 and Select and Close in columns 4 and 5
    // of row 2. Not in select mode: the Select button is hidden.
    juxSetupListPanel();
    ~juxSetupListPanel() override;
    // The same with a row of the given height above: rows topRowHeight, 10, fill, 10, 30, the grid in row
    // 2 and the buttons in row 4; the screen's list places its own controls in row 0.
    explicit juxSetupListPanel(int topRowHeight);

    // Stores the flag; the Select button shows only while it is set.
    void SetSelectMode(int selectMode);
    int GetSelectMode() const { return m_selectMode; }

    // Commands 1 New, 2 Edit, 3 Delete, 4 Select, 5 Close.
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid selects in select mode and edits otherwise; single clicks do nothing.
    void HandleMouse(MouseEvent* event) override;

    // No rows: "No records found" / "You have no existing records to edit."; no current row: "Nothing
    // selected" / "You have no records selected."; else the row is remembered as the one being edited
    // and shown in the form (ShowRowInForm).
    void EditSelected();
    // No rows: "No records found" with NoRowsToSelectText(); no current row or a negative one: "No record
    // selected" / "Please select a record first!"; else the row's SelectKeyColumn() value goes to the
    // controller, which closes the screen.
    void SelectCurrent();

    juxTable& GetGrid() { return m_grid; }
    // The row EditSelected remembered; -1 before the first edit.
    int64_t GetEditRow() const { return m_editRow; }
    juxButton& GetSelectButton() { return m_selectButton; }

  protected:
    // The counter draw of db/sql (NextIdentityValue), handed in because this layer sits below it.
    using NextValueFunction = int (*)(juxDatabase& database, const juxString& counter, juxString& value);

    // The row a SaveRecord writes. A record whose number is below 1 is new: the next value of counter
    // is drawn from the application database, a row is appended, and the number goes into number and
    // into the row's numberColumn. No database or a failed draw shows counterFailure in a "Database
    // error" box. Otherwise the row EditSelected remembered is made current. False when a step fails,
    // with nothing written; a number drawn stays drawn when no row can be appended.
    bool StartSavedRow(juxString& number, NextValueFunction nextValue, const juxString& counter,
                       const juxString& numberColumn, const juxString& counterFailure);
    // The controller that owns the list; null before the screen registered it.
    juxListFormControllerPanel* GetController() const;
    // A text column of the grid at font size 9, not typed into; of another kind where asked (a choice
    // column shows what its lookup gives for the stored value).
    void AddTextColumn(const juxString& key, const juxString& caption, int width,
                       int kind = juxTable::KindText);
    // The images of the five buttons, left to right, each a file of the images folder.
    void SetButtonImages(const char16_t* newImage, const char16_t* editImage, const char16_t* deleteImage,
                         const char16_t* selectImage, const char16_t* closeImage);

    // Builds the screen's record from the current row and shows it (ShowEditForm).
    virtual void ShowRowInForm(int64_t row) = 0;
    virtual juxString NoRowsToSelectText() const = 0;
    virtual juxString SelectKeyColumn() const = 0;

    juxTable m_grid;

  private:
    // The columns and rows, the grid in row gridRow and the buttons two rows below it.
    void LayOut(std::initializer_list<int> rows, int gridRow);

    juxButton m_newButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    juxButton m_selectButton;
    juxButton m_closeButton;
    int32_t m_selectMode = 0;
    int64_t m_editRow = -1;
};
