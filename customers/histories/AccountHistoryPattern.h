// What one account history shows: its table, its window, its buttons and their places, the columns of
// its list and of its customer-type summary, and the texts of its titles. The charges, credits and
// payments histories and the refund history are four of these over the one dialog, AccountHistoryDialog.
#pragma once

#include <span>

struct AccountHistoryColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int alignment;
    int kind;
    bool grey;
    // A choice list: the shown column of the lookup table's row with the cell's value as its key.
    const char16_t* lookupTable = nullptr;
    const char16_t* lookupKey = nullptr;
    const char16_t* lookupText = nullptr;
};

// A control's cell in the content pane.
struct AccountHistoryCell {
    int column;
    int row;
    int columnSpan = 1;
    int rowSpan = 1;
};

// The dialog's buttons; a history without one of them leaves its caption empty.
enum class AccountHistoryButton {
    All,
    ByCustomer,
    ByCustomerType,
    ByInvoice,
    PrintCheck,
    Delete,
    ChangeDate,
    Close,
    Count
};

struct AccountHistoryButtonSpec {
    AccountHistoryButton which;
    const char16_t* caption;
    int command;
    const char16_t* image; // empty: none
    AccountHistoryCell cell;
    // The handler knows the button by its command id; otherwise by the button itself.
    bool byCommand = false;
};

struct AccountHistoryPattern {
    const char16_t* windowTitle;
    const char16_t* table;
    std::span<const int> paneColumns;
    std::span<const int> paneRows;
    AccountHistoryCell startCalendar;
    AccountHistoryCell endCalendar;
    int endLabelAlignment;
    AccountHistoryCell grid;
    std::span<const AccountHistoryButtonSpec> buttons;
    std::span<const AccountHistoryColumn> listColumns;
    std::span<const AccountHistoryColumn> summaryColumns;
    // Summed per customer into the summary's "amount" column and, when set, into its second total.
    const char16_t* secondTotal;
    // Titles: all + start + "-" + end; customerBefore + number + customerAfter + start + "-" + end.
    const char16_t* allTitle;
    const char16_t* customerBefore;
    const char16_t* customerAfter;
    const char16_t* deleteQuestion;
    // When set, the dialog opens with the list's columns under this grid title.
    const char16_t* openingTitle = nullptr;
};
