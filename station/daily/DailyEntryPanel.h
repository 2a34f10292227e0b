// What the money panels of the miscellaneous dialogs (price adjustments, paid-outs, account charges)
// share: the day's grid over one table of the day, the title and the shown day as headings, SetDate that
// shows a day, and the grid's clicks, which need nothing. Each panel lays out, fills and handles its own
// entry fields and buttons.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxListHandler.h"
#include "ui/window/juxMouseHandler.h"

class DailyEntryPanel : public juxTablePanel,
                        public juxActionHandler,
                        public juxListHandler,
                        public juxMouseHandler {
  public:
    ~DailyEntryPanel() override;

    // date "YYYYMMDD": shown beside the fields, the entry emptied, the grid bound to the day's rows.
    void SetDate(const juxString& date);
    // Empties the entry fields; what stays chosen is the panel's own rule.
    virtual void ClearEntry() = 0;

    // The grid's clicks need nothing here.
    void HandleMouse(MouseEvent* event) override;

    const juxString& GetDate() const { return m_date; }
    juxTable& GetGrid() { return m_grid; }
    juxLabel& GetDateLabel() { return m_dateLabel; }

  protected:
    // table: the day's table the grid shows (a literal, kept for the panel's life).
    explicit DailyEntryPanel(const char16_t* table);

    juxTable m_grid;
    juxLabel m_titleLabel;
    juxLabel m_dateLabel;

  private:
    const char16_t* m_table;
    juxString m_date;
};
