// The payroll entries screen: its layout, the entries of a date and the three entry actions.
#include "employees/payroll/Shared_PayrollEntries.h"

#include "core/Event.h"
#include "employees/payroll/PayrollGridColumns.h"
#include "employees/payroll/Shared_PayrollEntry.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"

namespace {

constexpr const char16_t* kEmployeeColumn = u"identityemployeeno";
constexpr const char16_t* kNoRecordsTitle = u"No records found";

// The current row's ten amounts into the dialog's fields.
void PresetAmounts(juxTable& grid, Shared_PayrollEntry& entry) {
    for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
        juxString value;
        grid.GetValue(juxString(kPayrollAmountColumns[i]), value);
        entry.GetAmountField(i).SetText(value);
    }
}

// The dated entry as the dialog hands it back, into the current row.
void WriteEntry(juxTable& grid, Shared_PayrollEntry& entry, const juxString& date) {
    juxString name;
    juxString number;
    entry.GetEmployeeField().GetValue(name, number);
    grid.SetValue(juxString(u"sdate"), date);
    grid.SetValue(juxString(u"CreatedDate"), date);
    grid.SetValue(juxString(kEmployeeColumn), number);
    for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
        grid.SetValue(juxString(kPayrollAmountColumns[i]), entry.GetAmountField(i).GetText());
    }
}

} // namespace

Shared_PayrollEntries::Shared_PayrollEntries() = default;

Shared_PayrollEntries::~Shared_PayrollEntries() = default;

void Shared_PayrollEntries::Build(WindowEvent*) {
    SetSize(900, 600);
    SetTitle(juxString(u"Payroll Entries"));
    SetCentered(1);
    SetMaximized();
    SetKeysGoToFocusedControl(1);
    m_accepted = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_addButton, u"Add Entry", kAddCommand, u"add.gif", this);
    juxSetUpImageButton(m_editButton, u"Edit Entry", kEditCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete Entry", kDeleteCommand, u"delete.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, juxTablePanel::Fill, juxTablePanel::Fill, 100,
                       juxTablePanel::Fill, juxTablePanel::Fill}) {
        pane->AddColumn(column);
    }
    for (int row : {130, 5, juxTablePanel::Fill, 5, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_calendar, 0, 0, 6, 1, -1);
    pane->Add(&m_grid, 0, 2, 6, 1, -1);
    pane->Add(&m_addButton, 0, 4, 1, 1, -1);
    pane->Add(&m_editButton, 1, 4, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 4, 1, 1, -1);
    pane->Add(&m_okButton, 4, 4, 1, 1, -1);
    pane->Add(&m_closeButton, 5, 4, 1, 1, -1);

    AddPayrollGridColumn(m_grid, kEmployeeColumn, juxString(u"Payee"), 2, kPayrollLeft, juxTable::KindChoice,
                         1);
    AddPayrollAmountColumns(m_grid, PayrollCaptions());
    m_grid.SetColumnLookup(juxString(kEmployeeColumn), juxString(u"employee"), juxString(kEmployeeColumn),
                           juxString(u"lastname"), 1);
    m_calendar.SetSelectionHandler(this);
    LoadEntries(m_calendar.GetDate());
}

void Shared_PayrollEntries::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        Accept();
        break;
    case kCloseCommand:
        Cancel();
        break;
    case kAddCommand:
        AddEntry();
        break;
    case kEditCommand:
        EditEntry();
        break;
    case kDeleteCommand:
        DeleteEntry();
        break;
    default:
        break;
    }
}

void Shared_PayrollEntries::HandleSelection(SelectionEvent* event) {
    SelectionChanged(event);
}

void Shared_PayrollEntries::SelectionChanged(SelectionEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_calendar.GetId()) {
        LoadEntries(m_calendar.GetDate());
    }
}

int Shared_PayrollEntries::LoadEntries(const juxString& date) {
    if (m_grid.IsChanged()) {
        m_grid.SaveChanges();
    }
    m_grid.Close();
    // Filters of an open that failed would otherwise join the next date's.
    m_grid.ClearFilters();
    m_grid.AddFilter(u"sdate", u"=", date, 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(juxString(kPayrollEntriesTable), 1);
    return 1;
}

void Shared_PayrollEntries::AddEntry() {
    Shared_PayrollEntry entry;
    entry.Show(GetWindow());
    if (entry.IsAccepted() != 1) {
        return;
    }
    if (!m_grid.AppendRow(0)) {
        ShowWarning(juxString(u"The payroll entry could not be added."), juxString(u"Warning"));
        return;
    }
    WriteEntry(m_grid, entry, m_calendar.GetDate());
    m_grid.SaveChanges();
}

void Shared_PayrollEntries::EditEntry() {
    if (m_grid.GetRowCount() <= 0) {
        ShowWarning(juxString(u"There are no payroll entries to edit."), juxString(kNoRecordsTitle));
        return;
    }
    juxString number;
    if (!m_grid.GetValue(juxString(kEmployeeColumn), number)) {
        return;
    }
    Shared_PayrollEntry entry;
    number.Trim();
    entry.GetEmployeeField().SetValue(number, number);
    PresetAmounts(m_grid, entry);
    entry.Show(GetWindow());
    if (entry.IsAccepted() == 1) {
        WriteEntry(m_grid, entry, m_calendar.GetDate());
        m_grid.SaveChanges();
    }
}

void Shared_PayrollEntries::DeleteEntry() {
    if (m_grid.GetRowCount() <= 0) {
        ShowWarning(juxString(u"There are no payroll entries to delete."), juxString(kNoRecordsTitle));
        return;
    }
    if (AskQuestion(juxString(u"Are you sure you wish to delete the selected payroll entry?"),
                    juxString(u"Confirm Deletion"), 5) != 1) {
        return;
    }
    juxString active;
    if (!m_grid.GetValue(juxString(u"isActive"), active)) {
        return;
    }
    if (active.CompareNoCase(juxString(u"N")) != 0) {
        m_grid.SetValue(juxString(u"isActive"), juxString(u"N"));
        if (m_grid.SaveChanges()) {
            LoadEntries(m_calendar.GetDate());
        }
    }
}

void Shared_PayrollEntries::Accept() {
    m_accepted = 1;
    Close();
}

void Shared_PayrollEntries::Cancel() {
    m_accepted = 0;
    Close();
}
