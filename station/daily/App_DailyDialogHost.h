// The modal dialog that hosts one of the dashboard's daily entry panels: the panel fills the dialog
// above a "Close" button. The dashboard constructs it, hands it the chosen day (SetDate, passed on to
// the panel), shows it and reads closedByButton after Show returns: it reloads its list only when the
// Close button ended the dialog, not when the close box did. The panel saves each entry at once, so no
// way of closing loses a row.
//
// Panel is a juxTablePanel built whole in its own constructor with SetDate(const juxString& date), the
// day as "YYYYMMDD". Each host class derives from this with its title and size.
#pragma once

#include "core/Event.h"
#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

inline constexpr int kDailyDialogCloseCommand = 2;

// Size and title of the host, the Close button (its command, "close.gif", its clicks to the host) and the
// layout: the panel over four columns above an empty row and the button at the right.
void LayOutDailyDialogHost(juxDialog& host, juxComponent& panel, juxButton& closeButton,
                           const juxString& title, int width, int height);

template <typename Panel> class App_DailyDialogHost : public juxDialog {
  public:
    App_DailyDialogHost(const char16_t* title, int width, int height) {
        LayOutDailyDialogHost(*this, m_panel, m_closeButton, juxString(title), width, height);
    }
    ~App_DailyDialogHost() override = default;

    // Called once, before Show.
    void SetDate(const juxString& date) { m_panel.SetDate(date); }

    // The Close button marks the dialog closed by it and ends the modal run; other events are ignored.
    void HandleAction(ActionEvent* event) override {
        if (event == nullptr || event->GetSourceId() != m_closeButton.GetId()) {
            return;
        }
        closedByButton = 1;
        Close();
    }

    Panel& GetPanel() { return m_panel; }
    juxButton& GetCloseButton() { return m_closeButton; }

  private:
    Panel m_panel;
    juxButton m_closeButton;

  public:
    // 0 after construction, 1 once the Close button closed the dialog.
    int closedByButton = 0;
};
