// The administration panel: the page "System Administration" from which an administrator reaches every
// setup screen, tool and report. It is a grid of tiles (buttons with a caption and a picture) under a
// large title. A tile opens a screen through the registered entries (core/juxRegisteredServices.h) with
// the panel as parent, hands a command id to the menu dispatcher (CommonMenusManager), opens a popup menu
// below itself (Language Setup, Employees, Utility Tools, Products and Services, Reports) or, for Exit,
// tells the exit listener. The main window owns the one panel and shows it only to administrators, so
// no tile and no entry tests a right of its own; the commands handed on meet the dispatcher's tests,
// and three profit reports of the Reports menu test ViewReports.
//
// Every command runs to its end inside the press: the screen, popup or dispatcher it makes lives on
// that call's stack.
#pragma once

#include "shell/menus/App_AdminPopupMenu.h"
#include "shell/menus/ExitEventListener.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxActionHandler.h"

#include <array>
#include <vector>

class App_AdminPanel : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr int kTileCount = 39;

    // The panel's popup menus.
    enum class Popup { Language, Employees, UtilityTools, ProductsAndServices, Reports };

    // Builds the title and the tiles and lays out the grid; the panel is complete on return.
    App_AdminPanel();
    ~App_AdminPanel() override;

    // Not owned; null: Exit does nothing.
    void SetExitListener(ExitEventListener* listener) { m_exitListener = listener; }

    // The title's text and font, and each tile's caption, action handler and picture (the images folder
    // + "/" + its file name; a missing picture draws nothing).
    void Build();
    // Insets 10; eleven columns (30, then fill and 10 four times, fill, 30) and twenty-one rows (fill,
    // then 50 and 5 nine times, 50, fill); the title over row 0, each tile in its cell.
    void PlaceTiles();

    void HandleAction(ActionEvent* event) override { OnAction(event); }
    // Runs the command of the tile whose component id is the event's source id; any other source does
    // nothing.
    void OnAction(ActionEvent* event);

    // The popup's entries in their order, as shown.
    static const std::vector<App_AdminMenuEntry>& PopupEntries(Popup popup);

  private:
    void RunTile(size_t index);
    void RunPopup(Popup popup, const juxButton& tile);
    // The chosen entry of one of the small popups, or of the Reports menu.
    void RunPopupCommand(Popup popup, int id);
    void RunReportsCommand(int id);
    // The Reports menu's entries (App_AdminPanelReports.cpp).
    static const std::vector<App_AdminMenuEntry>& ReportsMenuEntries();

    ExitEventListener* m_exitListener = nullptr;
    juxLabel m_title;
    std::array<juxButton, kTileCount> m_tiles;
};
