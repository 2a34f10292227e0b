// What the daily and the monthly summary dialogs share: their Print and Close buttons and the commands of
// those buttons.
#pragma once

class ActionEvent;
class juxActionHandler;
class juxButton;
class juxCollapsableGrid;
class juxComponent;

inline constexpr int kSummaryPrintCommand = 1;
inline constexpr int kSummaryCloseCommand = 2;

// "Print" (1) and "Close" (2), with the images folder's print.gif and close.gif, reporting to handler.
void SetUpSummaryReportButtons(juxActionHandler* handler, juxButton& print, juxButton& close);
// 1 prints the grid on the report printer, 2 closes the dialog; other ids do nothing.
void RunSummaryReportCommand(const ActionEvent* event, juxCollapsableGrid& grid, juxComponent& dialog);
