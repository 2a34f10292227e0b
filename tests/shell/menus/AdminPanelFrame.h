// The administration panel over a whole frame, as the program shows it, for walks under Xvfb that
// start at its tiles.
#pragma once

#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"
#include "core/juxRightsGate.h"
#include "shell/menus/App_AdminPanel.h"
#include "tests/ui/window/OpenedFrame.h"
#include "ui/controls/juxButton.h"

// The administrator logged in with every right, as after the login card; LogOutAdministrator undoes it.
inline void LogInAdministrator() {
    UserRights rights;
    for (const UserRightsColumn& column : kUserRightsColumns) {
        rights.*column.flag = 1;
    }
    g_theApp().SetUserRights(rights);
    g_theApp().SetCurrentUser(u"1", u"ADMIN");
    juxSetUserLoggedIn(1);
}

inline void LogOutAdministrator() {
    juxSetUserLoggedIn(0);
    g_theApp().SetCurrentUser(juxString(), juxString());
    g_theApp().SetUserRights(UserRights());
}

class AdminPanelFrame : public OpenedFrame {
  public:
    explicit AdminPanelFrame(int width = 1100, int height = 800) : m_width(width), m_height(height) {
        SetTitle(juxString(u"juxGas"));
    }
    void Build(WindowEvent*) override {
        SetSize(m_width, m_height);
        juxTablePanel* pane = GetContentPane();
        pane->AddColumn(juxTablePanel::Fill);
        pane->AddRow(juxTablePanel::Fill);
        pane->Add(&panel, 0, 0, 1, 1, -1);
    }
    // The panel's tile with this caption; null when there is none.
    juxButton* Tile(const juxString& caption) {
        for (juxComponent* child : panel.GetChildren()) {
            auto* tile = dynamic_cast<juxButton*>(child);
            if (tile != nullptr && tile->GetText() == caption) {
                return tile;
            }
        }
        return nullptr;
    }
    App_AdminPanel panel;

  private:
    int m_width;
    int m_height;
};
