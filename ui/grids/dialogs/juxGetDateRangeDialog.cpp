// The date-range dialog's layout and its check of the range.
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"

#include "ui/controls/juxTablePanel.h"

// Lets the user pick two dates and accepts them only in order. The stored dates start as the
// calendars' own dates, which works because the calendars are declared before the strings and so
// are constructed first. After that the stored dates change only in AcceptIfValid, once the range
// has passed its check.
juxGetDateRangeDialog::juxGetDateRangeDialog()
    : juxGetValueDialog(KeyOptions::EnterAndEscape), m_startDate(m_startCalendar.GetDate()),
      m_endDate(m_endCalendar.GetDate()) {}

juxGetDateRangeDialog::~juxGetDateRangeDialog() = default;

void juxGetDateRangeDialog::Build(WindowEvent*) {
    SetSize(700, 400);
    SetCentered(1);
    BuildButtons(ButtonImages::None);
    SetTitle(juxString(u"Please select the start and end dates"));
    m_startLabel.SetText(juxString(u"Start Date"));
    m_startLabel.SetAlignment(4);
    m_endLabel.SetText(juxString(u"End Date"));
    m_endLabel.SetAlignment(4);
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, 20, fill, 5, 80}, {25, 25, fill}, {10, 10, 10, 10});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_startLabel, 0, 0, 1, 1, -1);
    // Each calendar spans rows 1 and 2 (25 plus the fill row), which leaves row 1 free for Cancel
    // in column 4.
    pane->Add(&m_startCalendar, 0, 1, 1, 2, -1);
    pane->Add(&m_endLabel, 2, 0, 1, 1, -1);
    pane->Add(&m_endCalendar, 2, 1, 1, 2, -1);
    pane->Add(&GetOkButton(), 4, 0, 1, 1, -1);
    pane->Add(&GetCancelButton(), 4, 1, 1, 1, -1);
}

void juxGetDateRangeDialog::OnOK() {
    AcceptIfValid();
}

void juxGetDateRangeDialog::AcceptIfValid() {
    const juxString start = m_startCalendar.GetDate();
    const juxString end = m_endCalendar.GetDate();
    // Eight-digit dates order as their texts do.
    if (start.CompareNoCase(end) > 0) {
        // For example, "20240301" against "20240228" compares greater at the sixth digit and is
        // refused, while two equal dates compare as 0 and pass.
        ShowWarning(juxString(u"Start date cannot be after the end date"), juxString(u"Invalid date range"));
        return;
    }
    // Stored only after the check, so a refused range leaves the previous pair in place.
    m_startDate = start;
    m_endDate = end;
    juxGetValueDialog::OnOK();
}
