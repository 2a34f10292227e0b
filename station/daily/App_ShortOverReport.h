// The "Short/Over Report" dialog: the short/over panel of one business date over a Close button.
//
// Caller protocol: construct it on the caller's stack, SetDate with the day chosen (YYYYMMDD), Show it
// over the caller's window, destroy it when Show returns. It changes no data.
#pragma once

#include "station/daily/App_MiscellaneousDialogs_ShortOverReport.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

class App_ShortOverReport : public juxDialog {
  public:
    static constexpr int kCloseCommand = 1;

    App_ShortOverReport();
    ~App_ShortOverReport() override;

    // 1200 x 1000, centred, the panel over the Close button.
    void LayOut();
    // Computes the panel's report for date.
    void SetDate(const juxString& date);
    // The Close button's command closes the dialog; any other action is ignored.
    void HandleAction(ActionEvent* event) override;

    App_MiscellaneousDialogs_ShortOverReport& GetPanel() { return m_panel; }

  private:
    App_MiscellaneousDialogs_ShortOverReport m_panel;
    juxButton m_closeButton;
};
