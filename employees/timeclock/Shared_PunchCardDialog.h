// The punch clock: an employee types their own user name and password, checked as the login checks
// them, and opens (punch in) or closes (punch out) their shift of today in table PunchCards. One row
// is one shift of one employee on one day: CreatedDate "YYYYMMDD", punchInTime and punchOutTime as
// HHMM (seconds dropped), punchOutTime empty while the shift is open. Only rows of today are looked
// at, so a shift left open on an earlier day is closed in Labor Tracking instead; the clock acts on the
// first open row of today in recordset order.
//
// No right is tested: the typed login is the check, so anybody may punch while another user is logged
// in. The name, an empty name aside, goes to the check as typed.
#pragma once

#include "core/juxRegisteredServices.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_PunchCardDialog : public juxDialog {
  public:
    static constexpr int kPunchCommand = 1;
    static constexpr int kCancelCommand = 2;

    // Non-zero: punch in; 0: punch out.
    explicit Shared_PunchCardDialog(int punchInMode);
    ~Shared_PunchCardDialog() override;

    // 300 x 210, centred, "Punching In..." or "Punching Out..."; both fields empty, the password's
    // characters painted as "*".
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // The punch button punches, "Cancel" closes; told apart by the source's component id.
    void HandleAction(ActionEvent* event) override;

    // An empty user name, a refused login or an unreadable clock leave the dialog open after their box
    // and write nothing. Afterwards the dialog always closes, after the box of what went wrong if
    // anything did: already punched in, not punched in, or a row that could not be written.
    void Punch();

    int GetPunchInMode() const { return m_punchInMode; }
    juxTextField& GetUserNameField() { return m_userNameField; }
    juxTextField& GetPasswordField() { return m_passwordField; }

  private:
    // The write of a punch on the recordset of the employee's rows of today, with its box when it
    // could not be done; the dialog closes after either.
    void PunchIn(uint32_t recordset, const juxString& employeeNumber, const juxString& today,
                 const juxString& hhmm);
    void PunchOut(uint32_t recordset, const juxString& hhmm);

    int32_t m_punchInMode = 0;
    juxLabel m_userNameLabel;
    juxLabel m_passwordLabel;
    juxTextField m_userNameField;
    juxTextField m_passwordField;
    juxButton m_punchButton;
    juxButton m_cancelButton;
};

// The opener the employees module registers as "Shared_PunchCardDialog": the clock over parent in the
// mode of arguments.mode (1 punch in, 0 punch out).
juxScreenAnswer OpenPunchCardDialog(juxComponent* parent, const juxScreenArguments& arguments);
