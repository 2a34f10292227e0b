// The "Select Times" dialog: the start and the end of a working period on one weekday, picked from the
// quarter-hours of the station's business hours for that weekday (the general setup; the whole day when
// it cannot be loaded). OK hands the times back only when the end is later than the start. The lists
// keep the order of their texts, so 10:00a comes before 9:00a.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_ScheduleHours : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // 1 Monday ... 7 Sunday; any other weekday is Monday.
    explicit Shared_ScheduleHours(int weekday);
    ~Shared_ScheduleHours() override;

    // Shows the dialog over the parent's window. True after a validated OK, with the chosen times in
    // the four arguments; false otherwise, the arguments as they were. The values passed in are not
    // shown: the lists start from the business hours.
    bool Run(juxComponent* parent, int& startHour, int& startMinute, int& endHour, int& endMinute);

    // 400 x 330, centred; both lists filled from the business hours, the hours label set.
    void Build(WindowEvent* event) override;
    // Command 1 validates, 2 closes.
    void HandleAction(ActionEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // Reads both lists (nothing selected reads as 00:00); an end not later than the start is refused
    // with a warning and the dialog stays open, else the times are kept and the dialog closes.
    void Validate();

    int GetWeekday() const { return m_weekday; }
    // 1 once OK passed validation.
    int IsAccepted() const { return m_accepted; }
    juxComboBox& GetStartList() { return m_startList; }
    juxComboBox& GetEndList() { return m_endList; }
    juxLabel& GetHoursLabel() { return m_hoursLabel; }

  private:
    int m_weekday = 1;
    int m_startHour = 0;
    int m_startMinute = 0;
    int m_endHour = 0;
    int m_endMinute = 0;
    juxComboBox m_startList;
    juxComboBox m_endList;
    juxLabel m_hoursLabel;
    juxLabel m_businessHoursCaption;
    juxLabel m_startCaption;
    juxLabel m_endCaption;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
};
