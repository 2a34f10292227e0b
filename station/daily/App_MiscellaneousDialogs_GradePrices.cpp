// The fuel prices panel: its layout, the day's grid, saving, editing and deleting a price change.
#include "station/daily/App_MiscellaneousDialogs_GradePrices.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "station/daily/DailyPanelParts.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxNumberEntries.h"

#include <vector>

namespace {

constexpr int kCentred = 4;
// The grid rows of the five grades, one below the other with a gap before Propane.
constexpr int kGradeRows[] = {5, 6, 7, 8, 10};
constexpr const char16_t* kGradeCaptions[] = {u"Regular:", u"Plus:", u"Super:", u"Diesel:", u"Propane:"};
constexpr int kPricesPerGrade = 4;

// "Regular Self Cash" for the first price field: the grade, then the service and the payment of the
// field's column.
juxString PriceName(size_t field) {
    static constexpr const char16_t* kGrades[] = {u"Regular", u"Plus", u"Super", u"Diesel", u"Propane"};
    static constexpr const char16_t* kKinds[] = {u" Self Cash", u" Self Credit", u" Full Cash",
                                                 u" Full Credit"};
    return juxString(kGrades[field / kPricesPerGrade]) + kKinds[field % kPricesPerGrade];
}

bool IsValidTime(int32_t hour, int32_t minute) {
    if (hour == 0) {
        return minute >= 1 && minute <= 59;
    }
    return hour >= 1 && hour <= 23 && minute >= 0 && minute <= 59;
}

} // namespace

const std::array<const char16_t*, App_MiscellaneousDialogs_GradePrices::kPriceCount>
    App_MiscellaneousDialogs_GradePrices::kPriceColumns = {
        u"regselfcash",     u"regselfcredit",     u"regfullcash",     u"regfullcredit",
        u"plusselfcash",    u"plusselfcredit",    u"plusfullcash",    u"plusfullcredit",
        u"superselfcash",   u"superselfcredit",   u"superfullcash",   u"superfullcredit",
        u"dieselselfcash",  u"dieselselfcredit",  u"dieselfullcash",  u"dieselfullcredit",
        u"propaneselfcash", u"propaneselfcredit", u"propanefullcash", u"propanefullcredit",
};

App_MiscellaneousDialogs_GradePrices::App_MiscellaneousDialogs_GradePrices() {
    SetInsets(0, 0, 0, 0);
    for (const int size : {140, Fill, Fill, Fill, Fill, Fill, 100}) {
        AddColumn(size);
    }
    const int line = g_theApp().GetRowHeight();
    for (const int size : {28,   5, line, line, 5,    line, line, line, line, 5,
                           line, 5, line, 10,   line, 20,   line, Fill, 5,    line}) {
        AddRow(size);
    }

    SetUpDailyHeading(m_titleLabel, DailyHeading::Title, juxString(u"FUEL PRICES"));
    SetUpDailyHeading(m_dateLabel, DailyHeading::Day, juxString());
    Add(&m_titleLabel, 0, 0, 7, 1, -1);
    Add(&m_dateLabel, 5, 2, 2, 1, -1);

    // "Self Services" over the first two price columns, "Full Service" over the other two, and the
    // payment kind over each.
    const char16_t* const headings[] = {u"Self Services", u"Full Service", u"Cash",
                                        u"Credit",        u"Cash",         u"Credit"};
    for (size_t i = 0; i < m_headingLabels.size(); ++i) {
        juxLabel& label = m_headingLabels[i];
        label.SetText(juxString(headings[i]));
        label.SetAlignment(kCentred);
        if (i < 2) {
            Add(&label, 1 + static_cast<int>(i) * 2, 2, 2, 1, -1);
        } else {
            Add(&label, 1 + static_cast<int>(i) - 2, 3, 1, 1, -1);
        }
    }
    for (size_t grade = 0; grade < m_gradeLabels.size(); ++grade) {
        SetUpDailyCaption(m_gradeLabels[grade], juxString(kGradeCaptions[grade]));
        Add(&m_gradeLabels[grade], 0, kGradeRows[grade], 1, 1, -1);
        for (int price = 0; price < kPricesPerGrade; ++price) {
            m_priceFields[grade * kPricesPerGrade + static_cast<size_t>(price)].SetFocusPress(
                juxFocusPress::SelectsAll);
            Add(&m_priceFields[grade * kPricesPerGrade + static_cast<size_t>(price)], 1 + price,
                kGradeRows[grade], 1, 1, -1);
        }
    }
    juxSetUpImageButton(m_saveButton, juxString(u"Save"), kSaveCommand, juxString(u"save.gif"), this);
    Add(&m_saveButton, 6, 5, 1, 1, -1);

    SetUpDailyCaption(m_hourCaption, juxString(u"Price Change Hour:"));
    SetUpDailyCaption(m_minuteCaption, juxString(u"Minute:"));
    Add(&m_hourCaption, 0, 12, 1, 1, -1);
    m_hourField.SetFocusPress(juxFocusPress::SelectsAll);
    m_minuteField.SetFocusPress(juxFocusPress::SelectsAll);
    Add(&m_hourField, 1, 12, 1, 1, -1);
    Add(&m_minuteCaption, 2, 12, 1, 1, -1);
    Add(&m_minuteField, 3, 12, 1, 1, -1);

    Add(&m_grid, 0, 14, 7, 4, -1);
    juxSetUpImageButton(m_editButton, juxString(u"Edit Selection"), kEditCommand, juxString(u"edit.gif"),
                        this);
    juxSetUpImageButton(m_deleteButton, juxString(u"Delete"), kDeleteCommand, juxString(u"delete.gif"), this);
    Add(&m_editButton, 0, 19, 1, 1, -1);
    Add(&m_deleteButton, 6, 19, 1, 1, -1);

    m_grid.SetTitle(juxString(u"Day's Invoice"));
    AddDailyGridColumns(m_grid, {{u"stime", u"Price Change\nTime", 100, juxTable::KindText},
                                 {u"regselfcash", u"Regular\nSelf Cash", 100, juxTable::KindText},
                                 {u"plusselfcash", u"Plus\nSelf Cash", 100, juxTable::KindText},
                                 {u"superselfcash", u"Super\nSelf Cash", 100, juxTable::KindText},
                                 {u"dieselselfcash", u"Diesel\nSelf Cash", 100, juxTable::KindText},
                                 {u"propaneselfcash", u"Propane\nSelf Cash", 100, juxTable::KindText}});
    m_grid.SetMouseHandler(this);
}

App_MiscellaneousDialogs_GradePrices::~App_MiscellaneousDialogs_GradePrices() = default;

void App_MiscellaneousDialogs_GradePrices::SetDate(const juxString& date) {
    m_date = date;
    ClearEntry();
    m_dateLabel.SetText(FormatStoredDate(date));
    ReloadGrid();
}

void App_MiscellaneousDialogs_GradePrices::ReloadGrid() {
    m_grid.Close();
    m_grid.ClearRows();
    OpenDailyGrid(m_grid, juxString(kTable), m_date);
}

void App_MiscellaneousDialogs_GradePrices::SavePrices() {
    // The time is read as whole numbers and every price is stored as typed: letters in either would be
    // read as 0 or as their leading digits.
    std::vector<juxNumberEntry> entries = {{m_hourField.GetText(), m_hourCaption.GetText()},
                                           {m_minuteField.GetText(), m_minuteCaption.GetText()}};
    for (size_t i = 0; i < m_priceFields.size(); ++i) {
        entries.push_back({m_priceFields[i].GetText(), PriceName(i)});
    }
    if (!juxCheckNumberEntries(*this, entries)) {
        return;
    }
    const int32_t hour = m_hourField.GetText().ToLong();
    const int32_t minute = m_minuteField.GetText().ToLong();
    // "7.5" would be read as 7: a part of an hour or minute is no time.
    const bool whole = !m_hourField.GetText().Contains(u".", 1) && !m_minuteField.GetText().Contains(u".", 1);
    if (!whole || !IsValidTime(hour, minute)) {
        ShowError(juxString(u"The price change time is invalid!"),
                  juxString(u"Please enter a valid price change time"));
        return;
    }
    // From the numbers, not the typed texts: "007" or " 7" would not fit the four-character key, and
    // two spellings of one time would make two rows.
    juxString time;
    time.Format(u"%02d%02d", hour, minute);

    const juxString& existing = m_editing != 0 ? m_editedTime : time;
    if (!m_grid.FindExactRow(juxString(u"stime"), existing, 1) && !m_grid.AppendRow(0)) {
        return;
    }
    m_grid.SetValue(juxString(u"sdate"), m_date);
    m_grid.SetValue(juxString(u"stime"), time);
    m_grid.SetValue(juxString(u"identityemployeeno"), g_theApp().GetCurrentUserNumber());
    for (size_t i = 0; i < kPriceColumns.size(); ++i) {
        m_grid.SetValue(juxString(kPriceColumns[i]), m_priceFields[i].GetText());
    }
    if (!m_grid.SaveChanges()) {
        // The grid would keep the refused row with its new time: a retry would no longer find the edited
        // row by its old one and would write the entry twice. The stored rows come back; the entry stays.
        ReloadGrid();
        return;
    }
    ClearEntry();
    // A new time was appended below the others.
    m_grid.SortByColumn(juxString(u"stime"), 1, 0);
}

void App_MiscellaneousDialogs_GradePrices::DeletePrices() {
    if (DeleteDailyRow(*this, m_grid)) {
        ClearEntry();
    }
}

void App_MiscellaneousDialogs_GradePrices::EditSelection() {
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row)) {
        return;
    }
    ClearEntry();
    juxString time;
    m_grid.GetValue(juxString(u"stime"), time);
    m_editing = 1;
    m_editedTime = time;
    if (time.GetLength() == 4) {
        m_hourField.SetText(time.Left(2));
        m_minuteField.SetText(time.Right(2));
    }
    for (size_t i = 0; i < kPriceColumns.size(); ++i) {
        juxString price;
        m_grid.GetValue(juxString(kPriceColumns[i]), price);
        m_priceFields[i].SetText(price);
    }
}

void App_MiscellaneousDialogs_GradePrices::ClearEntry() {
    m_hourField.SetText(juxString());
    m_minuteField.SetText(juxString());
    for (juxTextField& field : m_priceFields) {
        field.SetText(juxString());
    }
    m_editing = 0;
    m_editedTime = juxString();
}

void App_MiscellaneousDialogs_GradePrices::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kSaveCommand:
        SavePrices();
        break;
    case kDeleteCommand:
        DeletePrices();
        break;
    case kEditCommand:
        EditSelection();
        break;
    default:
        break;
    }
}

void App_MiscellaneousDialogs_GradePrices::HandleMouse(MouseEvent*) {}
