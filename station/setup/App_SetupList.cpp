// The setup lists' common layout, button commands, double click and saving.
#include "station/setup/App_SetupList.h"

#include "core/Event.h"
#include "core/juxColor.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

// Gives the setup lists one layout and one route from button commands to actions. A derived list
// passes its sizes and buttons to LayOutList, adds its columns and opens its table; commands then
// reach its own AddRecord and ModifyRecord through virtual calls. A double click takes the same
// path as the Modify button. Saving is left to the grid, which holds the pending changes.
App_SetupList::~App_SetupList() = default;

void App_SetupList::LayOutList(int width, int height, const juxString& title, const juxString& gridTitle,
                               std::initializer_list<int> columnWidths,
                               std::initializer_list<ButtonPlace> buttons) {
    SetSize(width, height);
    SetTitle(title);
    SetCentered(1);
    for (const ButtonPlace& place : buttons) {
        juxSetUpImageButton(*place.button, place.caption, place.commandId, place.image, this);
    }
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int columnWidth : columnWidths) {
        pane->AddColumn(columnWidth);
    }
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(30);
    // The grid spans as many columns as there are widths: {100, 100, Fill, 100, 100} gives a span
    // of 5, and the button columns then run from 0 to 4.
    pane->Add(&m_grid, 0, 0, static_cast<int>(columnWidths.size()), 1, -1);
    for (const ButtonPlace& place : buttons) {
        pane->Add(place.button, place.column, 1, 1, 1, -1);
    }
    m_grid.SetTitle(gridTitle);
    m_grid.SetMouseHandler(this);
}

void App_SetupList::AddGridColumn(const juxString& key, const juxString& caption, int width, int alignment,
                                  int kind, int storeWidth) {
    // Only the key, caption, width, alignment, kind and store width vary between lists; the other
    // arguments are fixed here so that the columns look alike.
    m_grid.AddColumn(key, caption, width, alignment, 0, kind, juxString(), 0, 0, juxColor(255, 255, 255),
                     juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), storeWidth);
}

void App_SetupList::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        SaveAndClose();
        break;
    case kCancelCommand:
        Close();
        break;
    case kAddCommand:
        AddRecord();
        break;
    case kModifyCommand:
        ModifyRecord();
        break;
    case kDeleteCommand:
        DeleteRecord();
        break;
    default:
        break;
    }
}

void App_SetupList::HandleMouse(MouseEvent* event) {
    // The count must be exactly 2, so an event reporting a third click does not open the editor
    // again.
    if (event != nullptr && event->GetClickCount() == 2) {
        ModifyRecord();
    }
}

void App_SetupList::SaveAndClose() {
    if (m_grid.IsChanged() != 0) {
        // A failure has shown the grid's error box; the list closes all the same.
        m_grid.SaveChanges();
    }
    Close();
}
