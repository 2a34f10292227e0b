// The common menu command dispatcher: turns a command id of the administration panel or the main window
// into an action (a setup screen, a list, a report, a tool or a small operation), behind the current
// user's right where the command has one. A caller constructs one on its stack for one event.
//
// The screens and reports belong to the modules above the shell; they are reached by name through the
// registered entries (core/juxRegisteredServices.h), so the shell includes none of their headers. A name
// nobody registered shows the "Not available" box; the command still counts as taken.
//
// Every handler answers 1 when the id is one of its own (also when the command was refused for lack of a
// right, or the user cancelled a question on the way) and 0 at once for any other id. A refused command
// shows the error box "Permission denied" on the main frame, whatever the parent.
#pragma once

class juxComponent;

class CommonMenusManager {
  public:
    CommonMenusManager();
    virtual ~CommonMenusManager();
    CommonMenusManager(const CommonMenusManager&) = delete;
    CommonMenusManager& operator=(const CommonMenusManager&) = delete;

    // Asks the handlers below in their order; 1 for the first that took the command, 0 when none did.
    // The parent is the component over which the screens open.
    int HandleCommand(juxComponent* parent, int command);

    // Reports, marketing and labels (2002 to 2706), behind ViewReports except 2407 and 2706.
    int HandleReportCommand(juxComponent* parent, int command);
    // 3601: the due customers report.
    int HandleDueCustomersCommand(juxComponent* parent, int command);
    // 2801 to 2828, each behind its own right but 2812, 2817 and 2818.
    int HandleSetupCommand(juxComponent* parent, int command);
    // 2901 to 2903.
    int HandleBankingCommand(juxComponent* parent, int command);
    // 3004 and 3005 set the database object's option flag to 1 and 0; 3006 rebuilds the invoice totals.
    int HandleUtilityCommand(juxComponent* parent, int command);
    // 3701.
    int HandleImportCommand(juxComponent* parent, int command);
    // 3102 to 3107.
    int HandleInventoryCommand(juxComponent* parent, int command);
    // 3204 to 3206.
    int HandlePayrollCommand(juxComponent* parent, int command);
    // 3301 the language setup (OtherSetups), 3302 the export of the language file, 3303 its import
    // (OtherSetups, since it writes the shared dictionary), 3304 nothing.
    int HandleLanguageCommand(juxComponent* parent, int command);
    // 3401 the loan calculator, 3402 the calendar, 3403 the desktop's calculator.
    int HandleToolsCommand(juxComponent* parent, int command);
};
