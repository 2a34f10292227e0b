// The frame of the inventory's small pickers (the product picker, the purchase-order line picker): a
// 900 x 500 dialog, centred, with a read-only grid over a Select button (command 3) and "Cancel"
// (command 2). The Select button, OK, a double click on a row and Return in the grid pick the grid's
// current row by its identityitemno; Cancel and the close box leave nothing picked. A picker gives its
// texts and columns and loads the grid; its opener reads IsPicked and GetPickedItemNo after Show.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class GridPickDialog : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kCancelCommand = 2;
    static constexpr int kSelectCommand = 3;

    // What the picker says: its window title, the Select button's caption, and the boxes of a pick
    // without a current row (an error) and of a row whose number is not above 0 (a warning).
    struct Texts {
        const char16_t* title;
        const char16_t* selectCaption;
        const char16_t* noRowText;
        const char16_t* noRowTitle;
        const char16_t* invalidText;
        const char16_t* invalidTitle;
    };

    explicit GridPickDialog(const Texts& texts);
    ~GridPickDialog() override;

    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid while it has a current row picks it.
    void HandleMouse(MouseEvent* event) override;
    // In the grid: PickCurrentRow, the Select button's answer; elsewhere as in every dialog.
    void KeyEnter(KeyEvent* event) override;

    // The current row: its number kept; picked and closed when it is above 0, else the boxes.
    void PickCurrentRow();
    // Nothing picked; closes.
    void CancelPick();

    int IsPicked() const { return m_picked; }
    const juxString& GetPickedItemNo() const { return m_pickedItemNo; }
    juxTable& GetGrid() { return m_grid; }
    juxButton& GetSelectButton() { return m_selectButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  protected:
    // Size, centring, title and the layout: the grid over the two buttons; nothing picked.
    void BuildPickLayout();
    // A plain text column in font size 9, black on white; alignment 0 left, 2 right.
    void AddTextColumn(const char16_t* key, const char16_t* caption, int width, int alignment);

    juxTable m_grid;

  private:
    Texts m_texts;
    juxButton m_selectButton;
    juxButton m_cancelButton;
    int m_picked = 0;
    juxString m_pickedItemNo;
};
