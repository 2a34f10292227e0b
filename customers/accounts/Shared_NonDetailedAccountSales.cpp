// The account sales list: its layout, the shown day loaded and saved, and Add, Modify and Delete.
#include "customers/accounts/Shared_NonDetailedAccountSales.h"

#include "core/Event.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "customers/accounts/Shared_NonDetailedAccountSale.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

#include <array>

namespace {

constexpr const char16_t* kChargesTable = u"customer_other_charges";
constexpr int kStoreWidth = 100;

struct GridColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int alignment;
    int kind;
};
// The keys are column names of the charges table. The buyer name, the day and the active mark have
// no visible column; other methods write them by key.
constexpr std::array<GridColumn, 4> kGridColumns = {{
    {u"identitycustomerno", u"Account Name", 200, 2, juxTable::KindChoice},
    {u"itemdescription", u"Description", 200, 1, juxTable::KindText},
    {u"amount", u"Sales\nAmount", 100, 1, juxTable::KindNumber},
    {u"enteredby", u"Entered By", 100, 1, juxTable::KindText},
}};

// Month/day/year whatever order the general setup shows dates in; a shorter text as it is.
juxString MonthDayYear(const juxString& day) {
    // Eight characters are the least that give both two-character pieces below, so anything
    // shorter would produce a broken date.
    if (day.GetLength() < 8) {
        return day;
    }
    // "20240315" gives "03" from position 4, "15" from position 6 and "2024" from the left:
    // "03/15/2024".
    return day.Mid(4, 2) + u"/" + day.Mid(6, 2) + u"/" + day.Left(4);
}

juxString CurrentValue(juxTable& grid, const char16_t* key) {
    juxString value;
    grid.GetValue(juxString(key), value);
    return value;
}

} // namespace

// The day must be known before Build, which loads whatever m_shownDay holds.
Shared_NonDetailedAccountSales::Shared_NonDetailedAccountSales() {
    GetTodayDate(m_shownDay);
}

Shared_NonDetailedAccountSales::~Shared_NonDetailedAccountSales() = default;

void Shared_NonDetailedAccountSales::Build(WindowEvent*) {
    SetSize(800, 500);
    SetCentered(1);
    SetTitle(juxString(u"Customer Other Charges"));
    // The entries hold references, so the loop below sets up the member buttons themselves. Their
    // order here is the order from left to right; the command numbers do not affect it.
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
    } buttons[] = {
        {m_addButton, u"Add", kAddCommand},
        {m_modifyButton, u"Modify", kModifyCommand},
        {m_deleteButton, u"Delete", kDeleteCommand},
        {m_previousDayButton, u"Previous Day", kPreviousDayCommand},
        {m_nextDayButton, u"Next Day", kNextDayCommand},
        {m_closeButton, u"Close", kCloseCommand},
    };
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // One column for each button entry; the grid above spans all six.
    for (int column = 0; column < 6; ++column) {
        pane->AddColumn(juxTablePanel::Fill);
    }
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(30);
    pane->Add(&m_grid, 0, 0, 6, 1, -1);
    int column = 0;
    for (const auto& entry : buttons) {
        entry.button.SetText(entry.caption);
        entry.button.SetCommandId(entry.command);
        entry.button.SetActionHandler(this);
        pane->Add(&entry.button, column++, 1, 1, 1, -1);
    }
    m_grid.SetMouseHandler(this);
    for (const GridColumn& c : kGridColumns) {
        m_grid.AddColumn(c.key, c.caption, c.width, c.alignment, 0, c.kind, juxString(), 0, 0,
                         juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                         kStoreWidth);
    }
    // Follows the loop because it refers to a column added there. The row keeps the customer
    // number while the column headed "Account Name" draws on customername from the customers
    // table.
    m_grid.SetColumnLookup(u"identitycustomerno", u"customers", u"identitycustomerno", u"customername", 1);
    LoadDay(m_shownDay);
}

// The date is taken by value, so it stays independent of m_shownDay, which the callers pass in and
// which is assigned below. The filters have to be in place before the table is opened.
void Shared_NonDetailedAccountSales::LoadDay(juxString date) {
    m_grid.Close();
    // Filters of an open that failed would otherwise join the next day's.
    m_grid.ClearFilters();
    m_grid.AddFilter(u"sdate", u"=", date, 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kChargesTable, 1);
    m_shownDay = date;
    m_grid.SetTitle(u"Customer Other Charges on " + MonthDayYear(m_shownDay));
    // Comes last so that nothing done while loading counts as an edit; SaveChanges then asks only
    // about what the user did afterwards.
    m_grid.ClearChanged();
}

bool Shared_NonDetailedAccountSales::SaveChanges() {
    if (m_grid.IsChanged() == 0) {
        m_grid.ClearChanged();
        return true;
    }
    if (AskQuestion(u"Save changes?", juxString(), kQuestionYesNo) != kAnswerYes) {
        m_grid.ClearChanged();
        return true;
    }
    // InsertAccountCharge leaves sdate unset, so new rows receive their day here, before the
    // write. Without the stamp, LoadDay's filter on sdate would not find them again.
    const int64_t rows = m_grid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        m_grid.SetCellValue(row, u"sdate", m_shownDay);
    }
    if (!m_grid.SaveChanges()) {
        // The changed flag is left set on this path, so the next attempt to leave the day asks and
        // tries again.
        ShowWarning(u"Error saving changes", u"Database Error");
        return false;
    }
    m_grid.ClearChanged();
    return true;
}

void Shared_NonDetailedAccountSales::ShowPreviousDay() {
    if (!SaveChanges()) {
        return;
    }
    // The day moves only after SaveChanges has returned, since that call stamps the rows with
    // m_shownDay. Moving it earlier would file the old day's charges under the new one.
    SubtractOneDay(m_shownDay);
    LoadDay(m_shownDay);
}

void Shared_NonDetailedAccountSales::ShowNextDay() {
    if (!SaveChanges()) {
        return;
    }
    AddOneDay(m_shownDay);
    LoadDay(m_shownDay);
}

void Shared_NonDetailedAccountSales::OnOK() {
    if (SaveChanges()) {
        Close();
    }
}

void Shared_NonDetailedAccountSales::OnCancel() {
    // Cancel does not discard silently: it asks the same question as Close, and answering no is
    // how the user drops the changes.
    OnOK();
}

int Shared_NonDetailedAccountSales::CanClose(WindowEvent*) {
    // OK, cancel and Close have asked already (the changed flag is clear then): no second question.
    return SaveChanges() ? 1 : 0;
}

void Shared_NonDetailedAccountSales::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kCloseCommand:
        OnOK();
        break;
    case kPreviousDayCommand:
        ShowPreviousDay();
        break;
    case kNextDayCommand:
        ShowNextDay();
        break;
    case kAddCommand:
        InsertAccountCharge();
        break;
    case kDeleteCommand:
        DeleteSelectedCharge();
        break;
    case kModifyCommand:
        UpdateAccountCharge();
        break;
    default:
        break;
    }
}

void Shared_NonDetailedAccountSales::HandleMouse(MouseEvent* event) {
    if (event != nullptr && event->GetClickCount() > 1) {
        UpdateAccountCharge();
    }
}

// Writes to whichever row is current, so the caller must have the right row selected first. The
// customer comes from the dialog's stored number, the other values from its fields.
void Shared_NonDetailedAccountSales::WriteSale(Shared_NonDetailedAccountSale& sale) {
    m_grid.SetValue(u"identitycustomerno", sale.GetCustomerNo());
    m_grid.SetValue(u"itemdescription", sale.GetDescriptionField().GetText());
    m_grid.SetValue(u"buyername", sale.GetBuyerNameField().GetText());
    m_grid.SetValue(u"amount", sale.GetAmountField().GetValue());
    m_grid.SetValue(u"enteredby", sale.GetEnteredByField().GetText());
}

void Shared_NonDetailedAccountSales::InsertAccountCharge() {
    Shared_NonDetailedAccountSale sale;
    sale.Show(this);
    // The order of the two tests matters: a row is appended only after the dialog was accepted, so
    // a cancelled Add leaves no blank row. If the append fails, nothing is written, which keeps
    // WriteSale from overwriting the row that was current before.
    if (sale.IsAccepted() != 1 || !m_grid.AppendRow(0)) {
        return;
    }
    WriteSale(sale);
    // Marks the new charge as active. Modify leaves this mark alone, because WriteSale does not
    // include it.
    m_grid.SetValue(u"isActive", u"Y");
}

void Shared_NonDetailedAccountSales::UpdateAccountCharge() {
    juxString customer;
    // Also serves as the test for a usable current row: when the value cannot be read, no dialog
    // opens.
    if (!m_grid.GetValue(u"identitycustomerno", customer)) {
        return;
    }
    Shared_NonDetailedAccountSale sale;
    // All values go in before Show. The customer goes through SetCustomerNo rather than the field,
    // because Build fills that field from the stored number.
    sale.SetCustomerNo(customer);
    sale.GetDescriptionField().SetText(CurrentValue(m_grid, u"itemdescription"));
    sale.GetAmountField().SetValue(CurrentValue(m_grid, u"amount"));
    sale.GetBuyerNameField().SetText(CurrentValue(m_grid, u"buyername"));
    sale.GetEnteredByField().SetText(CurrentValue(m_grid, u"enteredby"));
    sale.Show(this);
    if (sale.IsAccepted() == 1) {
        WriteSale(sale);
    }
}

void Shared_NonDetailedAccountSales::DeleteSelectedCharge() {
    int64_t row = 0;
    // The row number itself is not used; the call only makes sure there is a current row before
    // the user is asked about deleting it.
    if (!m_grid.GetCurrentRow(row)) {
        return;
    }
    if (AskQuestion(u"Are you sure you wish to delete the selected item?", u"Confirm Deletion",
                    kQuestionYesNo) == kAnswerYes) {
        m_grid.DeleteCurrentRow();
    }
}
