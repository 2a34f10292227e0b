// The calendar dialog's layout and answer.
#include "ui/grids/dialogs/juxCalendarDialog.h"

#include "ui/controls/juxTablePanel.h"

juxCalendarDialog::juxCalendarDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxCalendarDialog::~juxCalendarDialog() = default;

void juxCalendarDialog::Build(WindowEvent*) {
    BuildFrame(360, 400);
    SetTitle(juxString(u"Calendar"));
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, fill, kButtonColumnWidth, kButtonColumnWidth}, {fill, 10, 25}, {20, 20, 20, 20});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_calendar, 0, 0, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 2, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 2, 1, 1, -1);
}

void juxCalendarDialog::OnOK() {
    m_calendar.GetDateParts(m_year, m_month, m_day);
    m_calendar.GetDateTo(m_date);
    juxGetValueDialog::OnOK();
}

int juxCalendarDialog::Run(juxComponent* parent, juxString& date, int& day, int& month, int& year) {
    m_date = date;
    m_day = day;
    m_month = month;
    m_year = year;
    if (RunOverParent(parent) != 1) {
        return 0;
    }
    date = m_date;
    day = m_day;
    month = m_month;
    year = m_year;
    return 1;
}
