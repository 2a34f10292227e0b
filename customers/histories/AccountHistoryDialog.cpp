// The account history dialog: layout, the list and summary views, and the deletion of a listed row.
#include "customers/histories/AccountHistoryDialog.h"

#include "core/juxApplication.h"
#include "core/Event.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "customers/setup/Shared_CustomerSetup.h"
#include "customers/setup/Shared_CustomerTypes.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Lays out a history window from its pattern and fills one grid with either table rows or computed
// totals. A button event passes through HandleAction to the virtual RunButton, which picks the
// view or the deletion. A list view runs BeginView, the columns, the filters, OpenList and EndView
// in that order, while the summary opens a local grid and appends its own rows. The views share
// the grid and the two calendars, whose dates are read while a view is being built.
constexpr int kLeft = 0;
constexpr int kOkCommand = 1;
// Compared with the summed amount: a customer at 0.04 gets no summary row, one at 0.06 does, and a
// negative total is left out too.
constexpr double kSmallestTotal = 0.05;

void Place(juxTablePanel& pane, juxComponent& control, const AccountHistoryCell& cell) {
    pane.Add(&control, cell.column, cell.row, cell.columnSpan, cell.rowSpan, -1);
}

} // namespace

AccountHistoryDialog::AccountHistoryDialog(const AccountHistoryPattern& pattern) : m_pattern(pattern) {}

AccountHistoryDialog::~AccountHistoryDialog() = default;

// The array has a slot for every enum value, whether or not this history uses it. The pattern
// decides: a button it does not list gives null, so callers must test the result.
juxButton* AccountHistoryDialog::GetButton(AccountHistoryButton which) {
    for (const AccountHistoryButtonSpec& spec : m_pattern.buttons) {
        if (spec.which == which) {
            return &m_buttons[static_cast<size_t>(which)];
        }
    }
    return nullptr;
}

void AccountHistoryDialog::Build(WindowEvent*) {
    SetMaximized();
    SetTitle(juxString(m_pattern.windowTitle));
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The pane's columns and rows are defined before any control is placed, since the cells below
    // refer to them by index.
    for (const int size : m_pattern.paneColumns) {
        pane->AddColumn(size);
    }
    for (const int size : m_pattern.paneRows) {
        pane->AddRow(size);
    }
    m_startLabel.SetText(juxString(u"Start Date:"));
    m_startLabel.SetAlignment(kLeft);
    m_endLabel.SetText(juxString(u"End Date:"));
    m_endLabel.SetAlignment(m_pattern.endLabelAlignment);
    for (juxLabel* label : {&m_startLabel, &m_endLabel}) {
        label->SetFont(u"Arial", 10, 1, 0);
    }
    pane->Add(&m_startLabel, 0, 0, 1, 1, -1);
    Place(*pane, m_startCalendar, m_pattern.startCalendar);
    pane->Add(&m_endLabel, 2, 0, 1, 1, -1);
    Place(*pane, m_endCalendar, m_pattern.endCalendar);
    for (const AccountHistoryButtonSpec& spec : m_pattern.buttons) {
        juxButton& button = m_buttons[static_cast<size_t>(spec.which)];
        juxSetUpImageButton(button, juxString(spec.caption), spec.command, juxString(spec.image), this);
        Place(*pane, button, spec.cell);
    }
    Place(*pane, m_grid, m_pattern.grid);
    // A pattern with an opening title shows its column headings before any view is chosen; no
    // table is bound yet, so there are no rows.
    if (m_pattern.openingTitle != nullptr) {
        m_grid.RemoveAllColumns();
        m_grid.SetTitle(juxString(m_pattern.openingTitle));
        AddListColumns();
    }
    // No row can be selected yet. EndView enables the button once a list view is open.
    if (juxButton* remove = GetButton(AccountHistoryButton::Delete)) {
        remove->SetEnabled(0);
    }
}

void AccountHistoryDialog::OnOK() {
    Close();
}

void AccountHistoryDialog::OnCancel() {
    Close();
}

void AccountHistoryDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Tested before the pattern's buttons, so a button spec must not use command 1 with byCommand
    // set: it would close the dialog instead.
    if (event->GetId() == kOkCommand) {
        OnOK();
        return;
    }
    for (const AccountHistoryButtonSpec& spec : m_pattern.buttons) {
        const juxButton& button = m_buttons[static_cast<size_t>(spec.which)];
        // A spec without byCommand is matched by the control's own id and its command number is
        // ignored. In the charges history, command 5 runs By Customer, while By Customer Type is
        // known by its button although it carries command 7.
        if (spec.byCommand ? event->GetId() == spec.command : event->GetSourceId() == button.GetId()) {
            RunButton(spec.which);
            return;
        }
    }
}

void AccountHistoryDialog::RunButton(AccountHistoryButton which) {
    switch (which) {
    case AccountHistoryButton::All:
        ShowAll();
        break;
    case AccountHistoryButton::ByCustomer:
        ShowByCustomer();
        break;
    case AccountHistoryButton::ByCustomerType:
        ShowByCustomerType();
        break;
    case AccountHistoryButton::Delete:
        DeleteSelected();
        break;
    case AccountHistoryButton::Close:
        Close();
        break;
    // ByInvoice, PrintCheck and ChangeDate land here and do nothing; a history that shows them
    // handles them in its override before calling this one.
    default:
        break;
    }
}

// Must be paired with EndView, which turns painting back on. Callers therefore put their questions
// to the user, and leave if there is no answer, before calling this.
void AccountHistoryDialog::BeginView() {
    m_grid.SetPaintEnabled(0);
    // Edits still held belong to the old view, so they are written before its columns and filters
    // go.
    m_grid.SaveChanges();
    m_grid.RemoveAllColumns();
    // Without this the filters of the previous view would go on narrowing the next one.
    m_grid.ClearFilters();
}

void AccountHistoryDialog::AddColumns(std::span<const AccountHistoryColumn> columns) {
    const juxColor grey(192, 192, 192);
    const juxColor white(255, 255, 255);
    for (const AccountHistoryColumn& column : columns) {
        m_grid.AddColumn(juxString(column.key), juxString(column.caption), column.width, column.alignment, 0,
                         column.kind, juxString(), 0, 0, column.grey ? grey : white, juxColor(0, 0, 0), 1, 0,
                         0, 0, 0, juxString(), juxString(), 255);
    }
}

void AccountHistoryDialog::AddListColumns() {
    AddColumns(m_pattern.listColumns);
}

void AccountHistoryDialog::AddDateFilters() {
    // Both ends are included, so with the same day in both calendars the view shows that day's
    // rows.
    m_grid.AddFilter(u"sdate", u">=", Start(), 0, 0);
    m_grid.AddFilter(u"sdate", u"<=", End(), 0, 0);
}

void AccountHistoryDialog::OpenList() {
    // Added here so that every list view leaves out inactive rows without its caller having to
    // remember it. Filters of the caller's own must be in place before this method, because the
    // next line opens the table.
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(juxString(m_pattern.table), 0);
    // The choices load from the lookup tables once the grid is bound.
    for (const AccountHistoryColumn& column : m_pattern.listColumns) {
        if (column.lookupTable != nullptr) {
            m_grid.SetColumnLookup(juxString(column.key), juxString(column.lookupTable),
                                   juxString(column.lookupKey), juxString(column.lookupText), 1);
        }
    }
}

void AccountHistoryDialog::EndView(const juxString& title, bool canDelete) {
    m_grid.SetTitle(title);
    m_grid.SetPaintEnabled(1);
    if (juxButton* remove = GetButton(AccountHistoryButton::Delete)) {
        // The summary passes false because its rows are computed totals and stand for no single
        // table row.
        remove->SetEnabled(canDelete ? 1 : 0);
    }
    m_grid.Repaint();
}

juxString AccountHistoryDialog::RangeText() const {
    return FormatStoredDate(Start()) + u"-" + FormatStoredDate(End());
}

juxString AccountHistoryDialog::PickCustomer() {
    Shared_CustomerSetup setup(1);
    setup.Show(this);
    const juxString number = setup.GetSelectedCustomerNo();
    // A number that reads as zero or less means nothing was picked and becomes the empty string,
    // which is what ShowByCustomer tests for.
    return number.ToInt() <= 0 ? juxString() : number;
}

void AccountHistoryDialog::ShowAll() {
    BeginView();
    AddListColumns();
    AddDateFilters();
    OpenList();
    EndView(juxString(m_pattern.allTitle) + RangeText(), true);
}

void AccountHistoryDialog::ShowByCustomer() {
    // Asked before BeginView, so leaving the picker without a customer keeps the present view and
    // its filters.
    const juxString number = PickCustomer();
    if (number.IsEmpty()) {
        return;
    }
    BeginView();
    AddListColumns();
    m_grid.AddFilter(u"identitycustomerno", u"=", number, 0, 0);
    AddDateFilters();
    OpenList();
    // With customer 12 the payments pattern gives "Payments received from customer# [12] between "
    // followed by the range; the brackets come from the pattern's texts.
    EndView(juxString(m_pattern.customerBefore) + number + m_pattern.customerAfter + RangeText(), true);
}

void AccountHistoryDialog::ShowByCustomerType() {
    Shared_CustomerTypes types;
    types.Show(this);
    if (types.GetResult() == 0) {
        return;
    }
    const juxString type = types.GetSelectedType();
    BeginView();
    AddColumns(m_pattern.summaryColumns);
    // The grid is opened without a table, as the totals exist nowhere in the database and the rows
    // are appended one by one.
    m_grid.OpenLocal(0);
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset customers(*database);
        // The move to the first row must succeed before the loop, which handles a row before
        // moving on. With no customers of the type the grid stays empty, and EndView still runs to
        // restore painting.
        if (customers.OpenActiveRows(u"customers", u"customertype", type) &&
            database->RecordsetMoveFirst(customers.Id()) == 1) {
            do {
                AddSummaryRow(customers.GetFieldValue(u"identitycustomerno"),
                              customers.GetFieldValue(u"customername"));
            } while (database->RecordsetMoveNext(customers.Id()) == 1);
        }
    }
    EndView(juxString(u"Customer Type: [") + type + u"] between " + RangeText(), false);
}

void AccountHistoryDialog::AddSummaryRow(const juxString& customer, const juxString& name) {
    // The pointer is not tested here because the one caller has already found the database to be
    // there.
    juxDatabase& database = *g_theApp().GetDatabase();
    juxScopedRecordset rows(database);
    if (!rows.IsCreated()) {
        return;
    }
    // The same range and active-row conditions as in the list views, so a total agrees with the
    // rows listed for that customer.
    database.RecordsetAddFilterColumn(rows.Id(), u"identitycustomerno", u"=", customer, 0, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"sdate", u">=", Start(), 0, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"sdate", u"<=", End(), 0, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    if (database.RecordsetOpen(rows.Id(), juxString(m_pattern.table)) != 1 ||
        database.RecordsetMoveFirst(rows.Id()) != 1) {
        return;
    }
    double total = 0;
    double second = 0;
    do {
        total += rows.GetFieldValue(u"amount").ToDouble();
        if (m_pattern.secondTotal != nullptr) {
            second += rows.GetFieldValue(juxString(m_pattern.secondTotal)).ToDouble();
        }
    } while (database.RecordsetMoveNext(rows.Id()) == 1);
    // The total is tested first, so a customer below the limit leaves no blank row behind. The
    // limit looks at amount alone; the second total does not bring a customer in.
    if (total < kSmallestTotal || !m_grid.AppendRow(0)) {
        return;
    }
    m_grid.SetValue(u"customername", name);
    // Amounts of 12.50 and 7.25 come out as 19.75, with two decimals.
    m_grid.SetValue(u"amount", juxString::FromDouble(total, 2));
    if (m_pattern.secondTotal != nullptr) {
        m_grid.SetValue(juxString(m_pattern.secondTotal), juxString::FromDouble(second, 2));
    }
}

void AccountHistoryDialog::DeleteSelected() {
    // A pattern without a question ends here before anything is asked; the payments pattern has
    // none, since that history deletes in its own way.
    if (m_pattern.deleteQuestion == nullptr ||
        AskQuestion(juxString(m_pattern.deleteQuestion), juxString(u"Confirm..."), kQuestionYesNo) !=
            kAnswerYes) {
        return;
    }
    juxString customer;
    juxString amount;
    // Doubles as a guard: the summary has no identitycustomerno column, and where either field
    // cannot be read nothing is deleted.
    if (!m_grid.GetValue(u"identitycustomerno", customer) || !m_grid.GetValue(u"amount", amount)) {
        return;
    }
    if (m_grid.DeleteCurrentRow()) {
        // Writes the deletion to the table at once instead of leaving it held until the next view
        // saves the grid.
        m_grid.SaveChanges();
    }
}
