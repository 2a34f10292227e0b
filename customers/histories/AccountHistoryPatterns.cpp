// The columns, places and texts of the account charges, credits, payments and refunds histories.
#include "customers/histories/AccountHistoryPatterns.h"

#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"

#include <array>

namespace {

// Holds the four histories as constant data: arrays for the pane, the buttons and the columns,
// gathered by four functions into one pattern each. AccountHistoryDialog reads a pattern when it
// lays itself out, matches events, builds a view or asks before a deletion. The arrays depend on
// one another through plain numbers and names: a cell's row and column index the size arrays, and
// a column's key must be a name the dialog reads, fills or filters by.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;
constexpr int kFill = juxTablePanel::Fill;
using Button = AccountHistoryButton;

// The cell holds the customer number and shows the customer's name. The key stays the number's
// field because the base deletion reads it under that name.
constexpr AccountHistoryColumn kCustomerLookup = {u"identitycustomerno", u"Customer", 3, kLeft,
                                                  juxTable::KindChoice, true, u"customers",
                                                  u"identitycustomerno", u"customername"};

// ---- Charges and credits: one layout ------------------------------------------------------------------

constexpr std::array<int, 5> kChargeColumns = {kFill, 10, kFill, 10, 160};
// Rows 1 to 5 carry the calendars, 4 x 25 + 145 = 245 high, beside the buttons in rows 0 to 4. Row
// 6 is a gap and row 7 gives the grid what is left. A row added here shifts the cells of both the
// charges and the credits patterns.
constexpr std::array<int, 8> kChargeRows = {25, 25, 25, 25, 25, 145, 10, kFill};

// Cells are column, then row, so these buttons stand one below another in column 4. The closing
// true makes the command number the key; By Customer Type leaves it out and is matched by the
// button itself.
constexpr std::array<AccountHistoryButtonSpec, 5> kChargeButtons = {{
    {Button::All, u"All Charges", 4, u"reports.gif", {4, 0}, true},
    {Button::ByCustomer, u"By Customer", 5, u"reports.gif", {4, 1}, true},
    {Button::ByCustomerType, u"By Customer Type", 7, u"", {4, 2}},
    {Button::Delete, u"Delete Charge", 6, u"delete.gif", {4, 3}, true},
    {Button::Close, u"Close", 2, u"close.gif", {4, 4}, true},
}};
// The base deletion needs identitycustomerno and amount to be readable from the current row, so
// both belong in this list.
constexpr std::array<AccountHistoryColumn, 4> kChargeList = {{
    {u"sdate", u"Charge\nDate", 1, kLeft, juxTable::KindDate, false},
    kCustomerLookup,
    {u"itemdescription", u"Description", 3, kLeft, juxTable::KindText, false},
    {u"amount", u"Amount", 1, kRight, juxTable::KindNumber, false},
}};
// The summary fills customername and amount by these very keys; renaming one here would leave its
// column empty.
constexpr std::array<AccountHistoryColumn, 2> kChargeSummary = {{
    {u"customername", u"Customer", 3, kLeft, juxTable::KindText, true},
    {u"amount", u"Amount", 1, kRight, juxTable::KindNumber, false},
}};

// The same commands and cells as for the charges, with captions of its own, which lets the two
// histories share one layout.
constexpr std::array<AccountHistoryButtonSpec, 5> kCreditButtons = {{
    {Button::All, u"All Credits", 4, u"reports.gif", {4, 0}, true},
    {Button::ByCustomer, u"By Customer", 5, u"reports.gif", {4, 1}, true},
    {Button::ByCustomerType, u"By Customer Type", 7, u"", {4, 2}},
    {Button::Delete, u"Delete Credit", 6, u"delete.gif", {4, 3}, true},
    {Button::Close, u"Close", 2, u"close.gif", {4, 4}, true},
}};
// Customer and employee are stored as numbers and shown through lookups: the customer's name from
// customers, the user name from employee.
constexpr std::array<AccountHistoryColumn, 6> kCreditList = {{
    {u"sdate", u"Credit\nDate", 1, kLeft, juxTable::KindDate, false},
    {u"identitycustomerno", u"Customer\nNo.", 1, kLeft, juxTable::KindChoice, true, u"customers",
     u"identitycustomerno", u"customername"},
    {u"amount", u"Credit\nAmount", 1, kRight, juxTable::KindNumber, false},
    {u"reason", u"Reason\nFor Credit", 3, kLeft, juxTable::KindText, false},
    {u"identityemployeeno", u"Issued By\nEmployee", 1, kLeft, juxTable::KindChoice, true, u"employee",
     u"identityemployeeno", u"username"},
    {u"paymentMethod", u"Credit\nMethod", 1, kLeft, juxTable::KindText, false},
}};
// Takes the same two keys as the charges summary, because one method fills them both.
constexpr std::array<AccountHistoryColumn, 2> kCreditSummary = {{
    {u"customername", u"Customer", 1, kLeft, juxTable::KindText, true},
    {u"amount", u"Credit\nAmount", 1, kRight, juxTable::KindNumber, false},
}};

// ---- Payments -------------------------------------------------------------------------------------------

constexpr std::array<int, 5> kPaymentColumns = {kFill, 10, kFill, 10, 180};
// The calendars span rows 1 to 6, 4 x 25 + 125 + 25 = 250 high. The grid fills row 8, and row 10
// below it holds Change Date on the left and Close on the right.
constexpr std::array<int, 11> kPaymentRows = {25, 25, 25, 25, 25, 125, 25, 10, kFill, 10, 25};

// Command numbers have a meaning only within one pattern: 7 is Delete here but By Customer Type in
// the charges. The four buttons without true are matched by the control, so their numbers do not
// decide anything.
constexpr std::array<AccountHistoryButtonSpec, 7> kPaymentButtons = {{
    {Button::All, u"All Payments", 4, u"reports.gif", {4, 0}, true},
    {Button::ByCustomer, u"By Customer", 5, u"reports.gif", {4, 1}, true},
    {Button::ByCustomerType, u"By Customer Type", 9, u"reports.gif", {4, 2}},
    {Button::ByInvoice, u"By Invoice", 8, u"reports.gif", {4, 3}},
    {Button::Delete, u"Delete Payment", 7, u"delete.gif", {4, 4}},
    {Button::ChangeDate, u"Change Date of Selected Payment", 10, u"", {0, 10}},
    {Button::Close, u"Close", 2, u"close.gif", {4, 10}, true},
}};
// The payment's own number is not a column here, though the payment deletion reads it from the
// current row as IdentityPaymentNo.
constexpr std::array<AccountHistoryColumn, 7> kPaymentList = {{
    {u"sdate", u"Payment\nDate", 100, kLeft, juxTable::KindDate, false},
    {u"identitycustomerno", u"Customer", 100, kLeft, juxTable::KindChoice, true, u"customers",
     u"identitycustomerno", u"customername"},
    {u"IdentityInvoiceNo", u"Invoice#", 100, kLeft, juxTable::KindText, false},
    {u"amount", u"Payment\nAmount", 100, kRight, juxTable::KindNumber, false},
    {u"creditCardAdditionalFee", u"Credit Card\nFee", 100, kRight, juxTable::KindNumber, false},
    {u"paymenttype", u"Payment\nType", 100, kCentred, juxTable::KindText, false},
    {u"identityemployeeno", u"Received By\nEmployee", 100, kLeft, juxTable::KindChoice, true, u"employee",
     u"identityemployeeno", u"username"},
}};
// The third key must equal the pattern's secondTotal, since the summary writes the summed fee
// under that name.
constexpr std::array<AccountHistoryColumn, 3> kPaymentSummary = {{
    {u"customername", u"Customer", 300, kLeft, juxTable::KindText, true},
    {u"amount", u"Amount", 100, kRight, juxTable::KindNumber, false},
    {u"creditCardAdditionalFee", u"Credit Card\nFee", 100, kRight, juxTable::KindNumber, false},
}};

// ---- Refunds --------------------------------------------------------------------------------------------

constexpr std::array<int, 9> kRefundRows = {25, 25, 25, 25, 25, 25, 120, 10, kFill};

// Known by the buttons themselves; the commands only mirror the other histories'.
constexpr std::array<AccountHistoryButtonSpec, 6> kRefundButtons = {{
    {Button::All, u"All Refunds", 4, u"reports.gif", {4, 0}},
    {Button::ByCustomer, u"By Customer", 5, u"reports.gif", {4, 1}},
    {Button::ByCustomerType, u"By Customer Type", 7, u"", {4, 2}},
    {Button::PrintCheck, u"Print Check", 8, u"print.gif", {4, 3}},
    {Button::Delete, u"Delete Refund", 6, u"delete.gif", {4, 4}},
    {Button::Close, u"Close", 2, u"close.gif", {4, 5}},
}};
// Keeps identitycustomerno and amount for the base deletion. These columns also appear as soon as
// the window opens, because the refunds pattern sets an opening title.
constexpr std::array<AccountHistoryColumn, 6> kRefundList = {{
    {u"sdate", u"Refund\nDate", 1, kLeft, juxTable::KindDate, false},
    {u"identitycustomerno", u"Customer#", 1, kLeft, juxTable::KindChoice, true, u"customers",
     u"identitycustomerno", u"customername"},
    {u"amount", u"Refund\nAmount", 1, kRight, juxTable::KindNumber, false},
    {u"reason", u"Reason\nFor Refund", 3, kLeft, juxTable::KindText, false},
    {u"identityemployeeno", u"Issued By\nEmployee", 1, kLeft, juxTable::KindChoice, true, u"employee",
     u"identityemployeeno", u"username"},
    {u"paymentMethod", u"Refund\nMethod", 1, kLeft, juxTable::KindText, false},
}};
// The captions may differ from one history to another, but the two keys are those the summary
// fills.
constexpr std::array<AccountHistoryColumn, 2> kRefundSummary = {{
    {u"customername", u"Customer", 1, kLeft, juxTable::KindText, true},
    {u"amount", u"Refund\nAmount", 1, kRight, juxTable::KindNumber, false},
}};

} // namespace

// The pattern is built at the first call and lives until the program ends. It has to, because a
// dialog keeps a reference to it and not a copy; its spans likewise point at the arrays above.
const AccountHistoryPattern& AccountChargesPattern() {
    // Values are matched to the pattern's fields by position, so a field inserted in the middle of
    // the struct must be inserted in all four patterns. The nullptr after the summary means no
    // second total.
    static const AccountHistoryPattern pattern = {
        u"Customer Charges", u"customer_other_charges", kChargeColumns, kChargeRows, {0, 1, 1, 5}, {2, 1, 1, 5},
        kRight, {0, 7, 5, 1}, kChargeButtons, kChargeList, kChargeSummary, nullptr,
        u"Charges entered between ", u"Charges entered for customer# ", u" from ", u"Delete selected charge?"};
    return pattern;
}

const AccountHistoryPattern& CreditsPattern() {
    // Shares the pane sizes and cells of the charges; the table, the buttons, the columns and the
    // texts are its own.
    static const AccountHistoryPattern pattern = {
        u"Customer Credits History", u"credits", kChargeColumns, kChargeRows, {0, 1, 1, 5}, {2, 1, 1, 5},
        kRight, {0, 7, 5, 1}, kCreditButtons, kCreditList, kCreditSummary, nullptr,
        u"Credits issued between ", u"Credits issued to customer# ", u" from ", u"Delete selected credit?"};
    return pattern;
}

const AccountHistoryPattern& PaymentsPattern() {
    // The one pattern with a second total, so its summary adds up the card fee beside the amount.
    // The final nullptr is the missing delete question, which keeps the base deletion from acting
    // on payments.
    static const AccountHistoryPattern pattern = {
        u"Payment History", u"payments", kPaymentColumns, kPaymentRows, {0, 1, 1, 6}, {2, 1, 1, 6},
        kLeft, {0, 8, 5, 1}, kPaymentButtons, kPaymentList, kPaymentSummary, u"creditCardAdditionalFee",
        u"Payments received between ", u"Payments received from customer# [", u"] between ", nullptr};
    return pattern;
}

const AccountHistoryPattern& RefundsPattern() {
    // Uses the charge columns with its own nine rows: the calendars span rows 1 to 6, 5 x 25 + 120
    // = 245 high, and the grid sits in row 8. The last text is the opening title, which the other
    // three leave null.
    static const AccountHistoryPattern pattern = {
        u"Refund History", u"refunds", kChargeColumns, kRefundRows, {0, 1, 1, 6}, {2, 1, 1, 6},
        kLeft, {0, 8, 5, 1}, kRefundButtons, kRefundList, kRefundSummary, nullptr,
        u"Refunds issued between ", u"Refunds issued to customer# ", u" between ", u"Delete selected refund?",
        u"Refund History"};
    return pattern;
}
