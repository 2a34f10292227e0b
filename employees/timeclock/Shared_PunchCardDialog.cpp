// The punch clock dialog: its layout, the login check and the write of the punch.
#include "employees/timeclock/Shared_PunchCardDialog.h"

#include "core/EMPLOYEEINFO.h"
#include "core/Event.h"
#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Records an employee's punch for today after checking the typed user name and password. Punch
// runs the steps in a fixed order: name, login, clock, then the recordset of that employee's rows
// of today, which it hands to PunchIn or PunchOut according to m_punchInMode. Both look for an
// open shift with MoveToOpenShift and write to the row it leaves current. Failures before the
// database step keep the dialog open for another try, while from there on the dialog closes
// whatever the outcome.
constexpr const char16_t* kPunchCardsTable = u"PunchCards";
constexpr const char16_t* kDateColumn = u"CreatedDate";
constexpr const char16_t* kEmployeeColumn = u"identityemployeeno";
constexpr const char16_t* kInColumn = u"punchInTime";
constexpr const char16_t* kOutColumn = u"punchOutTime";
constexpr const char16_t* kDatabaseErrorTitle = u"Database Error";

// Trimming makes a column that holds nothing but spaces count as empty, which the tests for an
// open shift and for an existing punch-in depend on.
juxString TrimmedField(juxDatabase& database, uint32_t recordset, const char16_t* column) {
    juxString value;
    database.RecordsetGetFieldValue(recordset, column, value);
    return value.Trim();
}

// Moves to the first row (first) or the next one whose trimmed punchOutTime is empty; false when there
// is none left.
bool MoveToOpenShift(juxDatabase& database, uint32_t recordset) {
    // The search restarts at the first row on each call, and a recordset without rows gives false
    // at once. On true the recordset stays on the open row, and the callers write to that row
    // without moving again. With the rows 0800-1200 and 1300-(empty), it stops on the second.
    for (int found = database.RecordsetMoveFirst(recordset); found != 0;
         found = database.RecordsetMoveNext(recordset)) {
        if (TrimmedField(database, recordset, kOutColumn).IsEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

// The mode is fixed for the dialog's life and selects the captions, the write and the wording of
// the error box.
Shared_PunchCardDialog::Shared_PunchCardDialog(int punchInMode) : m_punchInMode(punchInMode) {}

Shared_PunchCardDialog::~Shared_PunchCardDialog() = default;

void Shared_PunchCardDialog::Build(WindowEvent*) {
    const bool in = m_punchInMode != 0;
    SetSize(300, 210);
    SetTitle(juxString(in ? u"Punching In..." : u"Punching Out..."));
    SetCentered(1);

    m_punchButton.SetText(juxString(in ? u"Punch In" : u"Punch Out"));
    m_punchButton.SetCommandId(kPunchCommand);
    m_punchButton.SetActionHandler(this);
    // Enter punches, as OK would in another dialog; Escape takes Cancel by its caption.
    SetDefaultButton(&m_punchButton);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
    m_userNameLabel.SetText(juxString(u"Employee User Name:"));
    m_userNameLabel.SetAlignment(0);
    m_passwordLabel.SetText(juxString(u"Password:"));
    m_passwordLabel.SetAlignment(0);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 90, 90}) {
        pane->AddColumn(column);
    }
    // The row of 15 separates the fields from the buttons, which is why the buttons sit in row 5.
    for (int row : {25, 25, 25, 25, 15, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_userNameLabel, 0, 0, 3, 1, -1);
    pane->Add(&m_userNameField, 0, 1, 3, 1, -1);
    pane->Add(&m_passwordLabel, 0, 2, 3, 1, -1);
    pane->Add(&m_passwordField, 0, 3, 3, 1, -1);
    pane->Add(&m_punchButton, 1, 5, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 5, 1, 1, -1);

    m_passwordField.SetPasswordMode();
    // Both fields are emptied on each build, so the name and password typed in an earlier showing
    // do not come back.
    m_userNameField.SetText(juxString());
    m_passwordField.SetText(juxString());
}

void Shared_PunchCardDialog::OnOK() {
    Punch();
}

void Shared_PunchCardDialog::OnCancel() {
    Close();
}

void Shared_PunchCardDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The ids of the components decide here, not the command ids set in Build. A button added
    // later needs its own branch.
    const auto source = event->GetSourceId();
    if (source == m_punchButton.GetId()) {
        Punch();
    } else if (source == m_cancelButton.GetId()) {
        Close();
    }
}

void Shared_PunchCardDialog::Punch() {
    const juxString userName = m_userNameField.GetText();
    if (userName.IsEmpty()) {
        ShowWarning(juxString(u"Please select/enter your user name"), juxString(u"Error"));
        return;
    }
    // A new record: only the general setup decides whether an empty password is refused.
    EMPLOYEEINFO employee;
    employee.userpassword_required = 0;
    // The login check takes a rights object, but nothing here reads it afterwards.
    UserRights rights;
    rights.Clear();
    // On success the employee record supplies the identityemployeeno used for the filter and for a
    // new row, so the punch goes to the person who typed the login.
    if (!juxValidateUserLogin(userName, m_passwordField.GetText(), employee, rights)) {
        ShowError(juxString(u"Invalid password"), juxString(u"User/Password mismatch"));
        return;
    }
    juxString today;
    juxString now;
    GetTodayDate(today);
    GetCurrentTime(now);
    // The time text must have at least six characters, as in HHMMSS, before its first four are cut
    // off below: "093015" becomes "0930". This comes before any database access, so a bad clock
    // reading cannot end up in a row.
    if (now.GetLength() < 6) {
        ShowWarning(juxString(u"Error retrieving the current system time!"), juxString(u"System Error"));
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    // Stays false in three cases: no database, a recordset that could not be created and an open
    // that failed. One warning below covers them all. Once the rows are open, PunchIn and PunchOut
    // show their own boxes.
    bool opened = false;
    if (database != nullptr) {
        juxScopedRecordset recordset(*database);
        if (recordset.IsCreated()) {
            // The date filter has to be in place before the open, since it limits the rows that
            // the open delivers to those of today.
            database->RecordsetAddFilterColumn(recordset.Id(), kDateColumn, u"=", today, 0, 0, 0);
            opened = recordset.OpenActiveRows(kPunchCardsTable, kEmployeeColumn, employee.identityemployeeno);
            if (opened) {
                const juxString hhmm = now.Left(4);
                if (m_punchInMode != 0) {
                    PunchIn(recordset.Id(), employee.identityemployeeno, today, hhmm);
                } else {
                    PunchOut(recordset.Id(), hhmm);
                }
            }
        }
    }
    // The punches that could not be read are no punch at all: closing without a word would pass for one.
    if (!opened) {
        ShowWarning(juxString(m_punchInMode != 0 ? u"Error punching in!" : u"Error punching out!"),
                    juxString(kDatabaseErrorTitle));
    }
    Close();
}

void Shared_PunchCardDialog::PunchIn(uint32_t recordset, const juxString& employeeNumber,
                                     const juxString& today, const juxString& hhmm) {
    // Dereferenced without a test because Punch calls this after it has found the database pointer
    // non-null; PunchOut relies on the same.
    juxDatabase& database = *g_theApp().GetDatabase();
    const juxString failed(u"Error punching in!");
    // An open row that already has a punch-in time means the employee is still at work, and a
    // second punch is refused. An open row without one is completed instead of adding another row.
    // When the rows of today are all closed, as after 0800-1200, a punch at 1300 adds a second row
    // for the same day.
    if (MoveToOpenShift(database, recordset)) {
        if (!TrimmedField(database, recordset, kInColumn).IsEmpty()) {
            ShowError(juxString(u"This user is already punched in."), juxString(u"Cannot punch in again"));
            return;
        }
        database.RecordsetSetFieldValue(recordset, kInColumn, hhmm, -1);
    } else {
        if (database.RecordsetAddRow(recordset, -1) != 1) {
            ShowWarning(failed, juxString(kDatabaseErrorTitle));
            return;
        }
        // The new row gets the same date and employee number that the recordset was filtered by,
        // so that a later punch out finds it. punchOutTime is not set here: an empty one is what
        // marks the shift as open.
        database.RecordsetSetFieldValue(recordset, kDateColumn, today, -1);
        database.RecordsetSetFieldValue(recordset, kEmployeeColumn, employeeNumber, -1);
        database.RecordsetSetFieldValue(recordset, kInColumn, hhmm, -1);
    }
    // A punch that is not stored must not pass for done: the shift would be missing from the reports.
    if (database.RecordsetUpdate(recordset, -1) != 1) {
        ShowWarning(failed, juxString(kDatabaseErrorTitle));
    }
}

void Shared_PunchCardDialog::PunchOut(uint32_t recordset, const juxString& hhmm) {
    juxDatabase& database = *g_theApp().GetDatabase();
    if (!MoveToOpenShift(database, recordset)) {
        ShowError(juxString(u"This user is not punched in."), juxString(u"Cannot punch out user"));
        return;
    }
    // Written to the row where MoveToOpenShift stopped; its date, employee and punch-in time are
    // left alone. An open shift from 0800 closed with "1700" becomes 0800-1700.
    database.RecordsetSetFieldValue(recordset, kOutColumn, hhmm, -1);
    if (database.RecordsetUpdate(recordset, -1) != 1) {
        ShowWarning(juxString(u"Error punching out!"), juxString(kDatabaseErrorTitle));
    }
}

juxScreenAnswer OpenPunchCardDialog(juxComponent* parent, const juxScreenArguments& arguments) {
    Shared_PunchCardDialog dialog(arguments.mode);
    juxScreenAnswer answer;
    // The answer carries what Show returns. Punch closes the dialog in the same way after a stored
    // punch and after a failed one, so the result should not be read as proof of a stored punch.
    answer.result = dialog.Show(parent);
    return answer;
}
