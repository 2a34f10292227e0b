// The month dialog's layout and answer.
#include "ui/grids/dialogs/juxMonthlyCalendarDialog.h"

#include "ui/controls/juxTablePanel.h"

// Lets the user pick a month and hands it back only when accepted. Run copies the caller's values
// into members, OnOK overwrites them from the calendar, and Run copies them out when the flag is
// 1, so cancelling leaves the caller's variables untouched.
juxMonthlyCalendarDialog::juxMonthlyCalendarDialog() : juxGetValueDialog(KeyOptions::EnterAndEscape) {}

juxMonthlyCalendarDialog::~juxMonthlyCalendarDialog() = default;

void juxMonthlyCalendarDialog::Build(WindowEvent*) {
    SetSize(330, 280);
    SetCentered(1);
    BuildButtons(ButtonImages::None);
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, fill, 80, 80}, {fill, 30}, {20, 20, 20, 20});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_calendar, 0, 0, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 1, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 1, 1, 1, -1);
}

void juxMonthlyCalendarDialog::OnOK() {
    // Read before the base method, which sets the flag and closes the dialog.
    m_calendar.GetYearMonth(m_yearMonth, m_year, m_month);
    juxGetValueDialog::OnOK();
}

int juxMonthlyCalendarDialog::Run(juxComponent* parent, juxString& yearMonth, int& month, int& year) {
    m_yearMonth = yearMonth;
    m_month = month;
    m_year = year;
    // A null parent also ends here, with nothing shown.
    if (RunOverParent(parent) != 1) {
        return 0;
    }
    yearMonth = m_yearMonth;
    month = m_month;
    year = m_year;
    return 1;
}
