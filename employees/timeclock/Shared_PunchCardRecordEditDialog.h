// The "Punching In/Out record..." editor of one punch record: its day and its start and end times. The
// caller sets the three texts before Show and takes them back only when the editor was accepted; the
// editor writes nothing itself. OK needs a date, a start earlier than the end (compared as the typed
// digits), and two times of four digits from 00:00 to 23:59; a shift over midnight is two records, and
// an open shift cannot be stored here.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_PunchCardRecordEditDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_PunchCardRecordEditDialog();
    ~Shared_PunchCardRecordEditDialog() override;

    // 400 x 200, centred, not accepted; the fields show the three texts (a stored 0930 as 09:30, an
    // empty date as no date).
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // "OK" validates, "Cancel" cancels; told apart by the source's component id.
    void HandleAction(ActionEvent* event) override;

    // Each refusal warns, titled "Error", and leaves the editor open with what was typed; otherwise the
    // three texts are taken from the fields, the editor is accepted and closes.
    void Validate();
    // Not accepted; closes.
    void Cancel();

    int IsAccepted() const { return m_accepted; }
    // "YYYYMMDD".
    const juxString& GetRecordDate() const { return m_recordDate; }
    void SetRecordDate(const juxString& date) { m_recordDate = date; }
    // HHMM.
    const juxString& GetInTime() const { return m_inTime; }
    void SetInTime(const juxString& time) { m_inTime = time; }
    const juxString& GetOutTime() const { return m_outTime; }
    void SetOutTime(const juxString& time) { m_outTime = time; }

    juxDateTimeField& GetDateField() { return m_dateField; }
    juxMaskedField& GetInField() { return m_inField; }
    juxMaskedField& GetOutField() { return m_outField; }

  private:
    juxLabel m_dateLabel;
    juxLabel m_inLabel;
    juxLabel m_outLabel;
    juxDateTimeField m_dateField;
    juxMaskedField m_inField;
    juxMaskedField m_outField;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
    juxString m_recordDate;
    juxString m_inTime;
    juxString m_outTime;
};

// True for four digits HHMM forming a time from 0000 to 2359.
bool IsPunchTime(const juxString& time);
