// The day hours picker: its lists of quarter-hours and the check of the chosen period.
#include "employees/schedule/Shared_ScheduleHours.h"

#include "core/Event.h"
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "ui/controls/juxTablePanel.h"

#include <array>

namespace {

// The general setup's business hours of each weekday, Monday first: start hour, start minute, end
// hour, end minute.
using HoursColumns = std::array<juxString GeneralSetupInfo::*, 4>;
// Lets the user pick a start and an end time from the quarter-hours of one weekday's business
// hours. Run copies the caller's times into members, shows the dialog and, after an accepted OK,
// copies the members back. Build fills both lists from the general setup through the member
// pointers below, one row per weekday. Validate turns the two selected "HH:MM" values back into
// numbers with ReadTime and sets m_accepted when the end is later. That flag is how Validate
// reports to Run, so Build has to clear it before the user can act.
constexpr std::array<HoursColumns, 7> kBusinessHours = {{
    {&GeneralSetupInfo::starthour, &GeneralSetupInfo::startminute, &GeneralSetupInfo::endhour,
     &GeneralSetupInfo::endminute},
    {&GeneralSetupInfo::starthourTuesday, &GeneralSetupInfo::startminuteTuesday,
     &GeneralSetupInfo::endhourTuesday, &GeneralSetupInfo::endminuteTuesday},
    {&GeneralSetupInfo::starthourWednesday, &GeneralSetupInfo::startminuteWednesday,
     &GeneralSetupInfo::endhourWednesday, &GeneralSetupInfo::endminuteWednesday},
    {&GeneralSetupInfo::starthourThursday, &GeneralSetupInfo::startminuteThursday,
     &GeneralSetupInfo::endhourThursday, &GeneralSetupInfo::endminuteThursday},
    {&GeneralSetupInfo::starthourFriday, &GeneralSetupInfo::startminuteFriday,
     &GeneralSetupInfo::endhourFriday, &GeneralSetupInfo::endminuteFriday},
    {&GeneralSetupInfo::starthourSaturday, &GeneralSetupInfo::startminuteSaturday,
     &GeneralSetupInfo::endhourSaturday, &GeneralSetupInfo::endminuteSaturday},
    {&GeneralSetupInfo::starthourSunday, &GeneralSetupInfo::startminuteSunday,
     &GeneralSetupInfo::endhourSunday, &GeneralSetupInfo::endminuteSunday},
}};

// "09:00": the value of an item, and each half of the hours label.
juxString TimeValue(int hour, int minute) {
    // Both parts are zero-padded, so 9 and 5 give "09:05". Build uses this form for the item
    // values and again for SelectByValue, so the padding must stay the same in both places for an
    // item to be found.
    juxString text;
    text.Format(u"%02d:%02d", hour, minute);
    return text;
}

// "9:00a", "12:15p", "0:30a": the text of an item.
juxString TimeText(int hour, int minute) {
    // Hours above 12 lose 12, so 13 shows as "1:00p", while 12 stays as it is and gets "p". Hour 0
    // is not turned into 12 and shows as "0:00a".
    const int dialHour = hour > 12 ? hour - 12 : hour;
    juxString text;
    text.Format(u"%d:%02d%s", dialHour, minute, hour < 12 ? u"a" : u"p");
    return text;
}

// The hour and minute of an item's value; "00:00" when nothing is selected.
void ReadTime(const juxComboBox& list, int& hour, int& minute) {
    juxString value = list.GetSelectedValue();
    if (value.IsEmpty()) {
        // The fallback makes an empty selection an ordinary time. With both lists empty, start and
        // end are both 00:00, which Validate refuses because they are equal.
        value = u"00:00";
    }
    const int colon = value.Find(u":", 0, 1);
    if (colon < 0) {
        // A value without a colon is taken as a whole hour: "9" gives 9 and 0.
        hour = value.ToInt();
        minute = 0;
        return;
    }
    hour = value.Left(colon).ToInt();
    // For "09:30" the colon is at 2, so the hour is Left(2), "09", and the minute is the 5 - 2 - 1
    // = 2 characters from position 3, "30".
    minute = value.Mid(colon + 1, value.GetLength() - colon - 1).ToInt();
}

} // namespace

// The range is enforced here because Build uses m_weekday - 1 as an index into the seven rows of
// kBusinessHours without another test: 0 or 8 becomes 1 and reads the first row.
Shared_ScheduleHours::Shared_ScheduleHours(int weekday)
    : m_weekday(weekday >= 1 && weekday <= 7 ? weekday : 1) {}

Shared_ScheduleHours::~Shared_ScheduleHours() = default;

bool Shared_ScheduleHours::Run(juxComponent* parent, int& startHour, int& startMinute, int& endHour,
                               int& endMinute) {
    m_startHour = startHour;
    m_startMinute = startMinute;
    m_endHour = endHour;
    m_endMinute = endMinute;
    Show(parent);
    // The outcome is read straight after Show, so this relies on Show returning once the dialog
    // has closed. The caller's variables are not touched before this test, which is what leaves
    // them unchanged after a cancel.
    if (m_accepted != 1) {
        return false;
    }
    startHour = m_startHour;
    startMinute = m_startMinute;
    endHour = m_endHour;
    endMinute = m_endMinute;
    return true;
}

void Shared_ScheduleHours::Build(WindowEvent*) {
    SetSize(400, 330);
    SetTitle(juxString(u"Select Times"));
    SetCentered(1);
    // Cleared on each build, so that an OK from an earlier showing of the same object does not
    // count for this one.
    m_accepted = 0;
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kOkCommand);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
    m_businessHoursCaption.SetText(juxString(u"Business Hours"));
    m_businessHoursCaption.SetAlignment(1);
    m_hoursLabel.SetAlignment(1);
    m_startCaption.SetText(juxString(u"Start Time"));
    m_startCaption.SetAlignment(2);
    m_endCaption.SetText(juxString(u"End Time"));
    m_endCaption.SetAlignment(2);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {100, juxTablePanel::Fill, 100}) {
        pane->AddColumn(column);
    }
    // The row of 10 is an empty gap between the business hours at the top and the two lists, which
    // is why the lists start at row 3.
    for (int row : {25, 25, 10, 25, 25}) {
        pane->AddRow(row);
    }
    pane->Add(&m_businessHoursCaption, 0, 0, 3, 1, -1);
    pane->Add(&m_hoursLabel, 0, 1, 3, 1, -1);
    pane->Add(&m_startCaption, 0, 3, 1, 1, -1);
    pane->Add(&m_startList, 1, 3, 1, 1, -1);
    pane->Add(&m_okButton, 2, 3, 1, 1, -1);
    pane->Add(&m_endCaption, 0, 4, 1, 1, -1);
    pane->Add(&m_endList, 1, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 4, 1, 1, -1);

    // Emptied first, so that a second build of the same object does not list its times twice.
    m_startList.RemoveAllItems();
    m_endList.RemoveAllItems();
    GeneralSetupInfo setup;
    // Used when the setup cannot be loaded: 0:00 to 23:45 gives 24 x 4 = 96 items in each list.
    std::array<juxString, 4> hours = {u"0", u"0", u"23", u"45"};
    if (g_theApp().LoadGeneralSetup(setup) == 1) {
        const HoursColumns& columns = kBusinessHours[static_cast<size_t>(m_weekday - 1)];
        for (size_t i = 0; i < hours.size(); ++i) {
            hours[i] = setup.*columns[i];
        }
    }
    const int startHour = hours[0].ToInt();
    const int startMinute = hours[1].ToInt();
    const int endHour = hours[2].ToInt();
    const int endMinute = hours[3].ToInt();
    for (int hour = startHour; hour <= endHour; ++hour) {
        // The first and last hour may be partial, and the hours between get quarters 0 to 3. With
        // 08:30 to 17:00, hour 8 starts at 30 / 15 = 2 and gives 8:30 and 8:45, while hour 17 ends
        // at 0 / 15 = 0 and gives just 5:00p. When both fall in the same hour, both limits apply
        // to it. An end hour before the start hour leaves the lists empty.
        const int firstQuarter = hour == startHour ? startMinute / 15 : 0;
        const int lastQuarter = hour == endHour ? endMinute / 15 : 3;
        for (int quarter = firstQuarter; quarter <= lastQuarter; ++quarter) {
            const juxString text = TimeText(hour, 15 * quarter);
            const juxString value = TimeValue(hour, 15 * quarter);
            m_startList.AddItem(text, value, 1);
            m_endList.AddItem(text, value, 1);
        }
    }
    // The lists open on the full business period, not on the times given to Run.
    const juxString start = TimeValue(startHour, startMinute);
    const juxString end = TimeValue(endHour, endMinute);
    m_startList.SelectByValue(start);
    m_endList.SelectByValue(end);
    m_hoursLabel.SetText(start + u" - " + end);
}

void Shared_ScheduleHours::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
}

void Shared_ScheduleHours::OnOK() {
    Validate();
}

// m_accepted keeps the 0 from Build, so Run returns false.
void Shared_ScheduleHours::OnCancel() {
    Close();
}

void Shared_ScheduleHours::Validate() {
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    ReadTime(m_startList, startHour, startMinute);
    ReadTime(m_endList, endHour, endMinute);
    // Compares hours first and minutes just when the hours are equal: 9:45 to 10:00 passes
    // although 45 is greater than 0, and 9:30 to 9:30 is refused. The comparison uses the parsed
    // numbers because positions in the lists follow the text order, not the time of day.
    if (startHour > endHour || (startHour == endHour && startMinute >= endMinute)) {
        ShowWarning(juxString(u"Ending time cannot be prior to starting time."), juxString(u"Error"));
        return;
    }
    // Stored after the check has passed, so a refused choice leaves the members as they were. The
    // flag has to be set before Close, as Run reads it once Show returns.
    m_startHour = startHour;
    m_startMinute = startMinute;
    m_endHour = endHour;
    m_endMinute = endMinute;
    m_accepted = 1;
    Close();
}
