// The frame of the inventory's small pickers.
#include "inventory/products/GridPickDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

// Only the buttons are set up here; a picker calls BuildPickLayout for the window and grid. Both
// buttons report to HandleAction, which tells them apart by the command ids given here. Texts
// holds bare pointers, so the strings behind them must live as long as the dialog, as literals do.
GridPickDialog::GridPickDialog(const Texts& texts) : m_texts(texts) {
    m_selectButton.SetText(juxString(m_texts.selectCaption));
    m_selectButton.SetCommandId(kSelectCommand);
    m_selectButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
}

GridPickDialog::~GridPickDialog() = default;

void GridPickDialog::BuildPickLayout() {
    SetSize(900, 500);
    SetCentered(1);
    SetTitle(juxString(m_texts.title));
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    for (int height : {rowHeight, 5, juxTablePanel::Fill, 10, rowHeight}) {
        pane->AddRow(height);
    }
    // The grid covers all three columns and rows 0 to 2. Row 3 is the gap of 10, and the buttons
    // stand in row 4 in the two columns of width 100, so a change to the row or column lists must
    // be matched in these positions.
    pane->Add(&m_grid, 0, 0, 3, 3, -1);
    pane->Add(&m_selectButton, 1, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 4, 1, 1, -1);
    m_grid.SetMouseHandler(this);
    m_picked = 0;
}

void GridPickDialog::AddTextColumn(const char16_t* key, const char16_t* caption, int width, int alignment) {
    m_grid.AddColumn(key, caption, width, alignment, 0, juxTable::KindText, juxString(), 9, 0,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                     255);
}

void GridPickDialog::OnOK() {
    PickCurrentRow();
}

void GridPickDialog::OnCancel() {
    CancelPick();
}

void GridPickDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kSelectCommand) {
        PickCurrentRow();
    } else if (event->GetId() == kCancelCommand) {
        CancelPick();
    }
}

void GridPickDialog::HandleMouse(MouseEvent* event) {
    int64_t row = -1;
    // A double click without a current row is dropped here without a word; PickCurrentRow would
    // answer it with the error box.
    if (event == nullptr || event->GetClickCount() <= 1 || !m_grid.GetCurrentRow(row) || row < 0) {
        return;
    }
    PickCurrentRow();
}

void GridPickDialog::KeyEnter(KeyEvent* event) {
    // A grid keeps Enter in other dialogs; here the list only offers rows to pick, so Enter picks the
    // current one as the Select button does (unless a choice list of the grid is open and takes it).
    juxComponent* focused = FindFocusedComponent();
    if (focused == &m_grid && m_grid.IsEnabled() != 0 && m_grid.IsShowing() != 0 &&
        m_grid.WantsEscape() == 0) {
        PickCurrentRow();
        return;
    }
    juxDialog::KeyEnter(event);
}

void GridPickDialog::PickCurrentRow() {
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row) || row < 0) {
        ShowError(m_texts.noRowText, m_texts.noRowTitle);
        return;
    }
    // The number is stored before it is tested, and CancelPick does not clear it, so
    // GetPickedItemNo means something only while IsPicked is 1. A row with "0" shows the warning
    // and leaves the dialog open for another choice; a row with "12" is picked and closes it.
    m_grid.GetCellValue(row, u"identityitemno", m_pickedItemNo);
    if (m_pickedItemNo.ToLong() <= 0) {
        ShowWarning(m_texts.invalidText, m_texts.invalidTitle);
        return;
    }
    m_picked = 1;
    Close();
}

void GridPickDialog::CancelPick() {
    m_picked = 0;
    Close();
}
