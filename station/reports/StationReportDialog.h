// The shape of the station's report dialogs whose content is one grid: the grid, filled in its own local
// store, and the buttons "Print" (command 1, picture "print.gif"), "Close" (2, "close.gif") and
// "Show Report" (3, "reports.gif") from the images folder, all handled by the dialog itself: 1 prints
// the grid (PrintReportGrid), 2 closes, 3 runs ShowReport; other ids are ignored. A report reads the
// database and writes nothing.
#pragma once

#include "core/juxColor.h"
#include "core/juxRegisteredServices.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

#include <functional>

class StationReportDialog : public juxDialog {
  public:
    static constexpr int kPrintCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kShowReportCommand = 3;

    ~StationReportDialog() override;

    void HandleAction(ActionEvent* event) override;
    // Fills the grid for the range chosen on the screen.
    virtual void ShowReport() = 0;
    // The grid through the shared print command; an empty grid prints nothing.
    void PrintReport();

    juxTable& GetGrid() { return m_grid; }

  protected:
    StationReportDialog();

    // Captions, commands and pictures of the three buttons, their clicks sent to this dialog.
    void SetUpButtons();
    // A column of the grid (a text column unless kind says otherwise), typed into by nobody, with black
    // text and a store field of 255.
    void AddGridColumn(const juxString& key, const juxString& caption, int width, int alignment,
                       const juxColor& background, int kind = juxTable::KindText);

    juxTable m_grid;
    juxButton m_printButton;
    juxButton m_closeButton;
    juxButton m_showReportButton;
};

// The report buttons dressed as StationReportDialog dresses its own, for the report dialogs whose grid
// is of another kind; a dialog without "Show Report" passes null for it.
void SetUpReportButtons(juxActionHandler* handler, juxButton& print, juxButton& close, juxButton* showReport);
// A click on a report button: command 1 runs print, 2 closes the dialog, 3 runs show (when given); a
// null event and any other id do nothing.
void RunReportCommand(const ActionEvent* event, juxDialog& dialog, const std::function<void()>& print,
                      const std::function<void()>& show = {});
