// The money panels' shared day and grid.
#include "station/daily/DailyEntryPanel.h"

#include "station/daily/DailyPanelParts.h"

DailyEntryPanel::DailyEntryPanel(const char16_t* table) : m_table(table) {}

DailyEntryPanel::~DailyEntryPanel() = default;

void DailyEntryPanel::SetDate(const juxString& date) {
    m_date = date;
    ClearEntry();
    ShowDailyDay(m_dateLabel, m_grid, juxString(m_table), date);
}

void DailyEntryPanel::HandleMouse(MouseEvent*) {}
