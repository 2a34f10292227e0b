// The customer activity panel: its layout, the day's grid, adding and deleting a charge, opening the
// payment, refund and credit screens and choosing a customer.
#include "station/daily/App_MiscellaneousDialogs_AccountCharges.h"

#include "core/CUSTOMERINFO.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "station/daily/DailyPanelParts.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

constexpr double kSmallestAmount = 0.05;

// The screen by its name; false when nobody registered it, after the "not part of this build yet" box
// that every other button of the program shows for a module still to come.
bool OpenIfRegistered(const char16_t* screen, juxComponent* parent, const juxScreenArguments& arguments,
                      juxScreenAnswer& answer) {
    // Starts as false, and juxOpenScreen receives its address to report whether the name was
    // known. The answer is replaced in either case, so callers that need it look at the returned
    // bool first.
    bool found = false;
    answer = juxOpenScreen(juxString(screen), parent, arguments, &found);
    return found;
}

} // namespace

// The table name goes to the base class, which also supplies the grid, the title and the date
// label that are set up here.
App_MiscellaneousDialogs_AccountCharges::App_MiscellaneousDialogs_AccountCharges() : DailyEntryPanel(kTable) {
    SetInsets(0, 0, 0, 0);
    // Six columns, the last taking the remaining width. The Add calls below count columns and rows
    // from zero, so changing this list or the row list means checking each of those positions.
    for (const int size : {120, 130, 130, 130, 130, Fill}) {
        AddColumn(size);
    }
    const int line = g_theApp().GetRowHeight();
    // Thirteen rows, 0 to 12. The grid starts at row 7 and spans four, that is three text lines
    // plus the Fill row, so it takes up the extra height when the panel grows.
    for (const int size : {28, 5, line, line, line, line, 10, line, line, line, Fill, 5, line}) {
        AddRow(size);
    }

    SetUpDailyHeading(m_titleLabel, DailyHeading::Title, juxString(u"CUSTOMER ACTIVITY"));
    SetUpDailyHeading(m_dateLabel, DailyHeading::Day, juxString());
    SetUpDailyCaption(m_customerCaption, juxString(u"Customer:"));
    SetUpDailyCaption(m_descriptionCaption, juxString(u"Description:"));
    SetUpDailyCaption(m_amountCaption, juxString(u"Amount:"));
    m_customerField.SetShowAddButton(1);
    // Makes this panel the receiver of the field's requests, which arrive in AddRequested and
    // LookupRequested.
    m_customerField.SetListHandler(this);
    const juxString add(u"add.gif");
    juxSetUpImageButton(m_addChargeButton, juxString(u"^ Add Charge"), kAddChargeCommand, add, this);
    juxSetUpImageButton(m_addPaymentButton, juxString(u"^ Add Payment"), kAddPaymentCommand, add, this);
    juxSetUpImageButton(m_addRefundButton, juxString(u"^ Add Refund"), kAddRefundCommand, add, this);
    juxSetUpImageButton(m_addCreditButton, juxString(u"^ Add Credit"), kAddCreditCommand, add, this);
    juxSetUpImageButton(m_deleteButton, juxString(u"Delete Charge"), kDeleteCommand, juxString(u"delete.gif"),
                        this);

    Add(&m_titleLabel, 0, 0, 6, 1, -1);
    Add(&m_customerCaption, 0, 2, 1, 1, -1);
    Add(&m_customerField, 1, 2, 2, 1, -1);
    Add(&m_dateLabel, 4, 2, 2, 1, -1);
    Add(&m_descriptionCaption, 0, 3, 1, 1, -1);
    Add(&m_descriptionField, 1, 3, 3, 1, -1);
    Add(&m_amountCaption, 0, 4, 1, 1, -1);
    m_amountField.SetFocusPress(juxFocusPress::SelectsAll);
    Add(&m_amountField, 1, 4, 1, 1, -1);
    Add(&m_addChargeButton, 1, 5, 1, 1, -1);
    Add(&m_addPaymentButton, 2, 5, 1, 1, -1);
    Add(&m_addRefundButton, 3, 5, 1, 1, -1);
    Add(&m_addCreditButton, 4, 5, 1, 1, -1);
    Add(&m_grid, 0, 7, 6, 4, -1);
    Add(&m_deleteButton, 0, 12, 2, 1, -1);

    m_grid.SetTitle(juxString(u"CUSTOMER CHARGES"));
    // The grid shows three columns, and the day is not among them; AddCharge has to set it itself
    // on a new row.
    AddDailyGridColumns(m_grid, {{u"identitycustomerno", u"Customer", 200, juxTable::KindChoice},
                                 {u"itemdescription", u"Description", 200, juxTable::KindText},
                                 {u"amount", u"Amount", 100, juxTable::KindText}});
    // The column holds the customer's number while the lookup into customers supplies the name to
    // show, so AddCharge stores the number and not the name.
    m_grid.SetColumnLookup(juxString(u"identitycustomerno"), juxString(u"customers"),
                           juxString(u"identitycustomerno"), juxString(u"customername"), 1);
    m_grid.SetMouseHandler(this);
}

App_MiscellaneousDialogs_AccountCharges::~App_MiscellaneousDialogs_AccountCharges() = default;

juxString App_MiscellaneousDialogs_AccountCharges::ChosenCustomer() {
    // The key is the customer number stored beside the visible name, as set by SetValue in the two
    // request methods. An empty key counts as no choice.
    const juxString customer = GetLookupKey(m_customerField);
    if (customer.IsEmpty()) {
        ShowError(juxString(u"A customer must be selected first!"), juxString(u"Please select a customer"));
    }
    return customer;
}

// The checks and the question all come before the grid is touched, so a refused entry or a no
// leaves no half-filled row behind.
void App_MiscellaneousDialogs_AccountCharges::AddCharge() {
    const juxString customer = ChosenCustomer();
    if (customer.IsEmpty()) {
        return;
    }
    // Read once, so the text that is checked, compared and finally stored is the same.
    const juxString amount = m_amountField.GetText();
    // Must come before the conversion below, which needs text already known to be a number.
    if (!juxCheckNumberEntries(*this, {{amount, m_amountCaption.GetText()}})) {
        return;
    }
    // 0.05 itself is accepted and 0.04 is refused; zero and negative amounts fall under the same
    // test.
    if (amount.ToDouble() < kSmallestAmount) {
        ShowError(juxString(u"An amount must be entered first!"), juxString(u"Please enter an amount"));
        return;
    }
    if (AskQuestion(juxString(u"Add amount as CHARGE?"), juxString(u"Confirm Charge"), kQuestionYesNo) !=
        kAnswerYes) {
        return;
    }
    // SetValue names no row, so the values below rely on the appended row being the current one.
    // Without a new row the method has to stop here, with the entry left as typed.
    if (!m_grid.AppendRow(0)) {
        return;
    }
    // Ties the charge to the panel's day, the day whose rows the grid lists.
    m_grid.SetValue(juxString(u"sdate"), GetDate());
    m_grid.SetValue(juxString(u"identitycustomerno"), customer);
    m_grid.SetValue(juxString(u"itemdescription"), m_descriptionField.GetText());
    m_grid.SetValue(juxString(u"amount"), amount);
    m_grid.SaveChanges();
    ClearEntry();
}

void App_MiscellaneousDialogs_AccountCharges::DeleteCharge() {
    // The entry is emptied only when DeleteDailyRow answers true; otherwise what was typed stays
    // in the fields.
    if (DeleteDailyRow(*this, m_grid)) {
        ClearEntry();
    }
}

// The common path of the three buttons. Only the screen's name and the payment flag differ, so the
// customer check is the same for each of them.
void App_MiscellaneousDialogs_AccountCharges::OpenCustomerScreen(const char16_t* screen, bool payment) {
    const juxString customer = ChosenCustomer();
    if (customer.IsEmpty()) {
        return;
    }
    juxScreenArguments arguments;
    arguments.number = customer;
    if (payment) {
        arguments.secondNumber = customer;
        // The amount travels as text with one decimal, 9999999.0, a figure high enough not to
        // limit an ordinary payment on account.
        arguments.amount = juxString::FromDouble(kPaymentAmountDue, 1);
    }
    juxScreenAnswer answer;
    // Neither the result nor the answer is used: those screens write their own rows, and nothing
    // on this panel is filled from them.
    OpenIfRegistered(screen, this, arguments, answer);
}

void App_MiscellaneousDialogs_AccountCharges::AddPayment() {
    OpenCustomerScreen(kPaymentScreen, true);
}

void App_MiscellaneousDialogs_AccountCharges::AddRefund() {
    OpenCustomerScreen(kRefundScreen, false);
}

void App_MiscellaneousDialogs_AccountCharges::AddCredit() {
    OpenCustomerScreen(kCreditScreen, false);
}

void App_MiscellaneousDialogs_AccountCharges::ClearEntry() {
    m_descriptionField.SetText(juxString());
    m_amountField.SetText(juxString());
}

void App_MiscellaneousDialogs_AccountCharges::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    // The add buttons are told apart by control id, so their command numbers play no part in this
    // choice.
    if (source == m_addChargeButton.GetId()) {
        AddCharge();
    } else if (source == m_addRefundButton.GetId()) {
        AddRefund();
    } else if (source == m_addPaymentButton.GetId()) {
        AddPayment();
    } else if (source == m_addCreditButton.GetId()) {
        AddCredit();
    } else if (event->GetId() == kDeleteCommand) {
        // Deletion is recognised by the command number instead of the source, so it is tested
        // last, after the four add buttons have been ruled out.
        DeleteCharge();
    }
}

// Opens the customer setup in pick mode and takes over the customer chosen there. The field
// changes only at the very end, so leaving early keeps the earlier choice.
void App_MiscellaneousDialogs_AccountCharges::AddRequested(juxComponent* control) {
    if (control != &m_customerField) {
        return;
    }
    juxScreenArguments arguments;
    arguments.selectMode = 1;
    arguments.pickMode = true;
    juxScreenAnswer answer;
    if (!OpenIfRegistered(kCustomerSetupScreen, GetWindow(), arguments, answer)) {
        return;
    }
    CUSTOMERINFO customer;
    // The answer brings just a number, and the record is loaded to get the name that goes with it.
    // If no record loads, the field stays as it was.
    if (juxLoadCustomerInfo(answer.picked, customer)) {
        m_customerField.SetValue(customer.customername, answer.picked);
    }
}

void App_MiscellaneousDialogs_AccountCharges::LookupRequested(juxComponent* control) {
    if (control != &m_customerField) {
        return;
    }
    Shared_ChoiceList choices;
    CUSTOMERINFO customer;
    // The choice list fills the record itself, so no second load is needed here. Any answer other
    // than 1 leaves the field alone.
    if (choices.ChooseCustomer(GetWindow(), customer) == 1) {
        m_customerField.SetValue(customer.customername, customer.identitycustomerno);
    }
}
