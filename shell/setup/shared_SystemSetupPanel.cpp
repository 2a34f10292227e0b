// The global settings panel: layout, loading, the checks of Save and the write of the row.
#include "shell/setup/shared_SystemSetupPanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxApplicationDatabase.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

#include <cstdint>

namespace {

// One weekday: its row text in the grid, the suffix of its four columns (none for Monday) and its
// fields in the record.
struct WeekdayHours {
    // Also the key by which loading and saving find the day's row in the grid, so it must match
    // the text stored there exactly.
    const char16_t* rowText;
    const char16_t* columnSuffix;
    // Pointers to members: setup.*day.startHour picks this day's field out of whichever record is
    // at hand, so one loop serves all the days when loading, collecting and writing.
    juxString GeneralSetupInfo::*startHour;
    juxString GeneralSetupInfo::*startMinute;
    juxString GeneralSetupInfo::*endHour;
    juxString GeneralSetupInfo::*endMinute;
};

// The order here is the order of the rows in the grid. The empty suffix makes Monday use the plain
// column "starthour", while Tuesday uses "starthourTuesday".
constexpr WeekdayHours kWeekdays[] = {
    {u"1-Monday", u"", &GeneralSetupInfo::starthour, &GeneralSetupInfo::startminute,
     &GeneralSetupInfo::endhour, &GeneralSetupInfo::endminute},
    {u"2-Tuesday", u"Tuesday", &GeneralSetupInfo::starthourTuesday, &GeneralSetupInfo::startminuteTuesday,
     &GeneralSetupInfo::endhourTuesday, &GeneralSetupInfo::endminuteTuesday},
    {u"3-Wednesday", u"Wednesday", &GeneralSetupInfo::starthourWednesday,
     &GeneralSetupInfo::startminuteWednesday, &GeneralSetupInfo::endhourWednesday,
     &GeneralSetupInfo::endminuteWednesday},
    {u"4-Thursday", u"Thursday", &GeneralSetupInfo::starthourThursday, &GeneralSetupInfo::startminuteThursday,
     &GeneralSetupInfo::endhourThursday, &GeneralSetupInfo::endminuteThursday},
    {u"5-Friday", u"Friday", &GeneralSetupInfo::starthourFriday, &GeneralSetupInfo::startminuteFriday,
     &GeneralSetupInfo::endhourFriday, &GeneralSetupInfo::endminuteFriday},
    {u"6-Saturday", u"Saturday", &GeneralSetupInfo::starthourSaturday, &GeneralSetupInfo::startminuteSaturday,
     &GeneralSetupInfo::endhourSaturday, &GeneralSetupInfo::endminuteSaturday},
    {u"7-Sunday", u"Sunday", &GeneralSetupInfo::starthourSunday, &GeneralSetupInfo::startminuteSunday,
     &GeneralSetupInfo::endhourSunday, &GeneralSetupInfo::endminuteSunday},
};

// These three keys name columns of the grid only. The table keeps hour and minute in separate
// columns, whose names WriteSettings puts together from the suffixes above.
constexpr const char16_t* kDayColumn = u"dayofweek";
constexpr const char16_t* kStartColumn = u"starttime";
constexpr const char16_t* kEndColumn = u"endtime";

// Shown when the box is ticked; it only informs and does not undo the tick.
constexpr const char16_t* kPaymentDeletionWarning =
    u"Even though this flag is now checked, employees will not be able to delete payments unless they are "
    u"given that permission under the Employee Setup screen";
constexpr const char16_t* kNotSaved = u"Error saving information";

constexpr int kRight = 2;
constexpr int kCellFontSize = 9;
constexpr int kStoreWidth = 255;

// The record holds flags as numbers, the table as the letters Y and N; any value other than 0
// becomes Y.
juxString YesNo(int32_t flag) {
    return juxString(flag != 0 ? u"Y" : u"N");
}

void SetCaption(juxLabel& label, const char16_t* text, int alignment) {
    label.SetText(juxString(text));
    label.SetAlignment(alignment);
}

} // namespace

shared_SystemSetupPanel::shared_SystemSetupPanel() {
    BuildControls();
}

shared_SystemSetupPanel::~shared_SystemSetupPanel() = default;

void shared_SystemSetupPanel::BuildControls() {
    const int rowHeight = g_theApp().GetRowHeight();
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    for (int column : {400, Fill, 100, 100}) {
        AddColumn(column);
    }
    // The first row follows the application's row height: at a height of 25 it is 9 * 25 + 15 =
    // 240 pixels. The fill row takes what is left.
    for (int row : {9 * rowHeight + 15, 10, Fill, 10, 30}) {
        AddRow(row);
    }
    BuildHoursGrid();
    BuildSettingsPanel();
    m_notePanel.SetTitledBorder(juxString(u"Invoice Note"));
    m_notePanel.AddColumn(Fill);
    m_notePanel.AddRow(Fill);
    m_notePanel.Add(&m_invoiceNote, 0, 0, 1, 1, -1);

    Add(&m_hoursGrid, 0, 0, 1, 1, -1);
    // The note spans rows 2 to 4 and so reaches down beside the buttons, while the settings panel
    // ends with row 2 and leaves row 4 of the right-hand columns to Save and Close.
    Add(&m_notePanel, 0, 2, 1, 3, -1);
    Add(&m_settingsPanel, 1, 0, 3, 3, -1);
    Add(&m_saveButton, 2, 4, 1, 1, -1);
    Add(&m_closeButton, 3, 4, 1, 1, -1);
    // Has to come last: the values go into the weekday rows, the date lists and the spinners,
    // which must have their rows, items and ranges by then.
    LoadSettings();
}

void shared_SystemSetupPanel::BuildHoursGrid() {
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    m_hoursGrid.SetTitle(juxString(u"Business Hours"));
    m_hoursGrid.SetSortingEnabled(0);
    m_hoursGrid.AddColumn(kDayColumn, u"Day of Week", 100, 0, 0, juxTable::KindText, juxString(),
                          kCellFontSize, 0, white, black, 1, 0, 0, 0, 0, juxString(), juxString(),
                          kStoreWidth);
    // The comparison with kStartColumn inside the loop compares addresses, not texts. It works
    // because the loop runs over the very same constants; a key passed in from elsewhere with
    // equal text could miss it.
    for (const char16_t* key : {kStartColumn, kEndColumn}) {
        m_hoursGrid.AddColumn(key, key == kStartColumn ? u"Start\nTime" : u"End\nTime", 100, 0, 1,
                              juxTable::KindMasked, u"##:##", kCellFontSize, 0, white, black, 1, 0, 0, 0, 0,
                              juxString(), juxString(), kStoreWidth);
    }
    // Creates the fixed seven rows with the day text only; LoadSettings fills in the times.
    // SetValue has no row argument, so it relies on the row just appended being the current one.
    for (const WeekdayHours& day : kWeekdays) {
        m_hoursGrid.AppendRow(0);
        m_hoursGrid.SetValue(kDayColumn, day.rowText);
    }
}

void shared_SystemSetupPanel::BuildSettingsPanel() {
    const int rowHeight = g_theApp().GetRowHeight();
    juxTablePanel& panel = m_settingsPanel;
    // Column 0 holds the captions. The two columns of 10 pixels carry the slashes between the
    // three date lists, and the margin captions and spinners share the same columns further down.
    for (int column : {140, 90, 10, 90, 10, 80, Fill}) {
        panel.AddColumn(column);
    }
    // Rows 0 to 16 all have the same height; the rows that get no control serve as spacing between
    // the groups.
    for (int row = 0; row < 17; ++row) {
        panel.AddRow(rowHeight);
    }

    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    const char16_t* headerTexts[] = {u"Input Formats", u"Employee Settings", u"Printer Settings"};
    const int headerRows[] = {0, 6, 11};
    // The loop is bounded by the array of labels, so the two local tables need an entry for each
    // label; a further header needs a text and a row in both.
    for (size_t i = 0; i < m_headers.size(); ++i) {
        m_headers[i].SetText(juxString(headerTexts[i]));
        m_headers[i].SetFont(fontName, juxApplication::GetDefaultFontSize() + 2, 1, 0);
        m_headers[i].SetForegroundColor(juxColor(255, 255, 255));
        m_headers[i].SetBackgroundColor(juxColor(92, 92, 92));
        panel.Add(&m_headers[i], 1, headerRows[i], 6, 1, -1);
    }

    SetCaption(m_dateCaption, u"Date Format:", kRight);
    panel.Add(&m_dateCaption, 0, 1, 1, 1, -1);
    for (size_t i = 0; i < m_dateParts.size(); ++i) {
        juxComboBox& list = m_dateParts[i];
        // Emptied first so that the list holds exactly the three entries added below.
        list.RemoveAllItems();
        // The first text is what the user sees, the second the value that is stored and later
        // passed to SelectByValue; the defaults in LoadSettings use the same capital spelling.
        list.AddItem(u"Year", u"YEAR", 1);
        list.AddItem(u"Month", u"MONTH", 1);
        list.AddItem(u"Day", u"DAY", 1);
        // Lists 0, 1 and 2 land in columns 1, 3 and 5; the separators below take columns 2 and 4
        // between them.
        panel.Add(&list, 1 + 2 * static_cast<int>(i), 1, 1, 1, -1);
    }
    for (size_t i = 0; i < m_separators.size(); ++i) {
        SetCaption(m_separators[i], u"/", 0);
        panel.Add(&m_separators[i], 2 + 2 * static_cast<int>(i), 1, 1, 1, -1);
    }
    SetCaption(m_telephoneCaption, u"Telephone Format:", kRight);
    panel.Add(&m_telephoneCaption, 0, 2, 1, 1, -1);
    panel.Add(&m_telephoneField, 1, 2, 3, 1, -1);
    // The example is the same mask that LoadSettings falls back to when no settings can be loaded.
    SetCaption(m_telephoneExample, u"Ex. (###) ###-####", 0);
    panel.Add(&m_telephoneExample, 4, 2, 3, 1, -1);
    m_maskHint.SetText(
        juxString(u"Use # to indicate a digit, anything else will be treated as a mask character."));
    SetCaption(m_currencyNameCaption, u"Currency Name:", kRight);
    panel.Add(&m_currencyNameCaption, 0, 3, 1, 1, -1);
    panel.Add(&m_currencyNameField, 1, 3, 2, 1, -1);
    SetCaption(m_currencySymbolCaption, u"Currency Symbol:", kRight);
    panel.Add(&m_currencySymbolCaption, 0, 4, 1, 1, -1);
    panel.Add(&m_currencySymbolField, 1, 4, 3, 1, -1);

    SetCaption(m_weeksCaption, u"Weeks Per Schedule:", kRight);
    panel.Add(&m_weeksCaption, 0, 7, 1, 1, -1);
    // From 1 to 4 in steps of 1; the fallback of "1" in LoadSettings lies inside this range.
    m_weeksSpinner.SetRange(1, 4, 1);
    panel.Add(&m_weeksSpinner, 1, 7, 1, 1, -1);
    m_paymentDeletionBox.SetText(juxString(u"Allow Deletion of Payments"));
    // The one check box with a handler, because ticking it brings up the note about permissions.
    // The others are simply read when the settings are saved.
    m_paymentDeletionBox.SetActionHandler(this);
    panel.Add(&m_paymentDeletionBox, 1, 8, 6, 1, -1);
    m_loginPasswordBox.SetText(juxString(u"Prompt employee for password during login"));
    panel.Add(&m_loginPasswordBox, 1, 9, 6, 1, -1);

    // Left, top, right, bottom: caption, its cell and the spinner's column.
    const struct {
        // A reference, so that the loop below sets up and places the member labels themselves and
        // not copies of them.
        juxLabel& caption;
        const char16_t* text;
        int column;
        int row;
    } margins[] = {
        {m_leftMarginCaption, u"Printer Margins:    LEFT:", 0, 12},
        {m_topMarginCaption, u"TOP:", 3, 12},
        {m_rightMarginCaption, u"RIGHT:", 0, 13},
        {m_bottomMarginCaption, u"BOTTOM:", 3, 13},
    };
    // Caption i belongs to spinner i, and loading and saving use the same indexes: 0 left, 1 top,
    // 2 right, 3 bottom. Reordering the table alone would put the captions beside the wrong
    // values.
    for (size_t i = 0; i < m_marginSpinners.size(); ++i) {
        SetCaption(margins[i].caption, margins[i].text, kRight);
        panel.Add(&margins[i].caption, margins[i].column, margins[i].row, 1, 1, -1);
        m_marginSpinners[i].SetRange(0, 99, 1);
        // A caption in column 0 has its spinner right beside it in column 1. One in column 3 has
        // it in column 5, past the narrow column 4.
        panel.Add(&m_marginSpinners[i], margins[i].column == 0 ? 1 : 5, margins[i].row, 1, 1, -1);
    }

    m_feeCaption.SetText(juxString(u"Credit Card Fee %:"));
    panel.Add(&m_feeCaption, 0, 15, 1, 1, -1);
    m_feeField.SetFocusPress(juxFocusPress::SelectsAll);
    panel.Add(&m_feeField, 1, 15, 1, 1, -1);
    m_applyFeeBox.SetText(juxString(u"Apply Credit Card Fee"));
    panel.Add(&m_applyFeeBox, 3, 15, 3, 1, -1);

    // These two boxes are given no cell here, but they still carry their flags from LoadSettings
    // to CollectSettings, so a save writes back the values that were loaded.
    m_autoShipBox.SetText(juxString(u"Automatically ship invoices when saved"));
    m_standardDialogsBox.SetText(juxString(u"Use Standard File Dialogs"));
}

void shared_SystemSetupPanel::LoadSettings() {
    GeneralSetupInfo setup;
    // Any answer but 1 means that there are no usable settings, and the panel starts from the
    // values below. Fields not named here, such as the hours and the margins, stay as the record
    // has them.
    if (g_theApp().LoadGeneralSetup(setup) != 1) {
        setup.invoicenote = juxString();
        setup.autoshipinvoices = 0;
        // The three parts differ from each other and none of the required texts below is empty, so
        // these defaults pass the matching checks in CheckInput.
        setup.dateformatpart1 = u"MONTH";
        setup.dateformatpart2 = u"DAY";
        setup.dateformatpart3 = u"YEAR";
        setup.telephoneformat = u"(###) ###-####";
        setup.currencyname = u"Dollar";
        setup.currencysymbol = u"$";
        setup.useStandardDialogs = 0;
        setup.weeksPerSchedule = u"1";
    }
    for (const WeekdayHours& day : kWeekdays) {
        // The row is looked up by its day text and made current for the two SetValue calls. A day
        // whose row is not found is skipped, so its times do not end up in another day's row.
        if (m_hoursGrid.FindExactRow(kDayColumn, day.rowText, 1)) {
            // Hour and minute are separate fields in the record but one text in the grid, under
            // the mask ##:##. CollectSettings splits them again.
            m_hoursGrid.SetValue(kStartColumn,
                                 FormatHourMinute(setup.*day.startHour, setup.*day.startMinute));
            m_hoursGrid.SetValue(kEndColumn, FormatHourMinute(setup.*day.endHour, setup.*day.endMinute));
        }
    }
    // The values are matched against YEAR, MONTH and DAY. A list left without a selection is
    // caught by CheckInput at the next save.
    m_dateParts[0].SelectByValue(setup.dateformatpart1);
    m_dateParts[1].SelectByValue(setup.dateformatpart2);
    m_dateParts[2].SelectByValue(setup.dateformatpart3);
    m_telephoneField.SetText(setup.telephoneformat);
    m_currencyNameField.SetText(setup.currencyname);
    m_currencySymbolField.SetText(setup.currencysymbol);
    m_invoiceNote.SetText(setup.invoicenote);
    m_weeksSpinner.SetValue(setup.weeksPerSchedule);
    // Any flag other than 0 is brought to 1 for the check box, here and for the boxes below.
    m_autoShipBox.SetChecked(setup.autoshipinvoices != 0 ? 1 : 0);
    m_standardDialogsBox.SetChecked(setup.useStandardDialogs != 0 ? 1 : 0);
    m_paymentDeletionBox.SetChecked(setup.allowpaymentdeletion != 0 ? 1 : 0);
    m_loginPasswordBox.SetChecked(setup.employeePasswordRequired != 0 ? 1 : 0);
    m_applyFeeBox.SetChecked(setup.creditcardApplyeFee != 0 ? 1 : 0);
    m_marginSpinners[0].SetValue(setup.printerMarginsLeft);
    m_marginSpinners[1].SetValue(setup.printerMarginsTop);
    m_marginSpinners[2].SetValue(setup.printerMarginsRight);
    m_marginSpinners[3].SetValue(setup.printerMarginsBottom);
    m_feeField.SetText(setup.creditcardFeePercent);
}

void shared_SystemSetupPanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The sender is told by its control id and not by a command number, as the check box was given
    // none.
    if (event->GetSourceId() == m_paymentDeletionBox.GetId()) {
        // Only ticking shows the note; clearing the box is silent.
        if (m_paymentDeletionBox.IsChecked() != 0) {
            juxShowInformation(this, juxString(kPaymentDeletionWarning), juxString(u"Warning"));
        }
    } else if (event->GetSourceId() == m_saveButton.GetId()) {
        SaveSettings();
    } else if (event->GetSourceId() == m_closeButton.GetId()) {
        Close();
    }
}

// Stops at the first entry that fails, after one box about it, so the user sees a single message
// per attempt. It only reads the controls, and the typed values stay for correction.
bool shared_SystemSetupPanel::CheckInput() {
    const juxString parts[3] = {m_dateParts[0].GetSelectedValue(), m_dateParts[1].GetSelectedValue(),
                                m_dateParts[2].GetSelectedValue()};
    // Tested before the comparison of the pairs, because two lists without a selection would
    // otherwise be reported as equal parts instead of missing ones.
    if (parts[0].IsEmpty() || parts[1].IsEmpty() || parts[2].IsEmpty()) {
        juxShowError(this, juxString(u"Please select a valid date format"),
                     juxString(u"Missing date format"));
        return false;
    }
    const struct {
        int first;
        int second;
        const char16_t* text;
    } pairs[] = {
        {0, 1, u"Date part1 cannot be the same as date part 2"},
        {0, 2, u"Date part1 cannot be the same as date part 3"},
        {1, 2, u"Date part2 cannot be the same as date part 3"},
    };
    // The three pairs cover every combination of the parts. MONTH, DAY, MONTH passes the first
    // pair and fails at the second, whose text names parts 1 and 3.
    for (const auto& pair : pairs) {
        if (parts[pair.first].EqualsNoCase(parts[pair.second])) {
            juxShowError(this, juxString(pair.text), juxString(u"invalid date format"));
            return false;
        }
    }
    // Blanks count as text here, as they are stored.
    const struct {
        // Holds the field by reference; its text is read in the loop.
        const juxTextField& field;
        const char16_t* title;
        const char16_t* text;
    } required[] = {
        {m_telephoneField, u"invalid telephone format", u"Telephone format is not specified"},
        {m_currencyNameField, u"invalid currency name", u"Currency name is not specified"},
        {m_currencySymbolField, u"invalid currency symbol", u"Currency Symbol is not specified"},
    };
    for (const auto& entry : required) {
        if (entry.field.GetText().IsEmpty()) {
            juxShowError(this, juxString(entry.text), juxString(entry.title));
            return false;
        }
    }
    // "abc" would read as 0 and pass the range.
    if (!juxCheckNumberEntries(*this, {{m_feeField.GetText(), juxString(u"Credit Card Fee %")}})) {
        return false;
    }
    // Both ends of the range are allowed: 0 and 50 pass, 50.5 is refused.
    const double fee = m_feeField.GetText().ToDouble();
    if (fee < 0.0 || fee > 50.0) {
        juxShowError(this, juxString(u"Additional Credit Card Fee Percentage cannot be over 50 percent"),
                     juxString());
        return false;
    }
    // Each back-end would otherwise keep a different prefix of a longer text.
    const struct {
        // The text is copied into the table because GetText is called while the table is built;
        // the check covers the same texts that CollectSettings reads afterwards.
        juxString text;
        const char16_t* name;
        int limit;
    } lengths[] = {
        {m_telephoneField.GetText(), u"Telephone Format", kMaxTelephoneFormat},
        {m_currencyNameField.GetText(), u"Currency Name", kMaxCurrencyName},
        {m_currencySymbolField.GetText(), u"Currency Symbol", kMaxCurrencySymbol},
        {m_feeField.GetText(), u"Credit Card Fee %", kMaxFeeText},
        {m_invoiceNote.GetText(), u"Invoice Note", kMaxInvoiceNote},
    };
    for (const auto& entry : lengths) {
        // The limit itself is allowed: with a limit of 20, a text of 20 characters passes and one
        // of 21 is refused. The box names the field and its limit.
        if (entry.text.GetLength() > entry.limit) {
            juxString text;
            text.Format(u"%s is too long: at most %d characters.", entry.name, entry.limit);
            juxShowError(this, text, juxString(u"Invalid entry"));
            return false;
        }
    }
    return true;
}

// The reverse of LoadSettings. It checks nothing itself, so SaveSettings calls it only after
// CheckInput has passed.
void shared_SystemSetupPanel::CollectSettings(GeneralSetupInfo& setup) {
    for (const WeekdayHours& day : kWeekdays) {
        // A day without a row keeps the four fields that the record came with, and the loop goes
        // on to the next day.
        if (!m_hoursGrid.FindExactRow(kDayColumn, day.rowText, 1)) {
            continue;
        }
        juxString start;
        juxString end;
        m_hoursGrid.GetValue(kStartColumn, start);
        m_hoursGrid.GetValue(kEndColumn, end);
        // Turns the one text of the grid back into the two fields, hour and minute, that the table
        // stores.
        SplitHourMinute(start, setup.*day.startHour, setup.*day.startMinute);
        SplitHourMinute(end, setup.*day.endHour, setup.*day.endMinute);
    }
    setup.invoicenote = m_invoiceNote.GetText();
    setup.allowpaymentdeletion = m_paymentDeletionBox.IsChecked() != 0 ? 1 : 0;
    setup.useStandardDialogs = m_standardDialogsBox.IsChecked() != 0 ? 1 : 0;
    setup.autoshipinvoices = m_autoShipBox.IsChecked() != 0 ? 1 : 0;
    setup.employeePasswordRequired = m_loginPasswordBox.IsChecked() != 0 ? 1 : 0;
    // The stored value, such as MONTH, is taken and not the text shown in the list.
    setup.dateformatpart1 = m_dateParts[0].GetSelectedValue();
    setup.dateformatpart2 = m_dateParts[1].GetSelectedValue();
    setup.dateformatpart3 = m_dateParts[2].GetSelectedValue();
    setup.telephoneformat = m_telephoneField.GetText();
    setup.currencyname = m_currencyNameField.GetText();
    setup.currencysymbol = m_currencySymbolField.GetText();
    setup.weeksPerSchedule = m_weeksSpinner.GetValue();
    setup.printerMarginsLeft = m_marginSpinners[0].GetValue();
    setup.printerMarginsTop = m_marginSpinners[1].GetValue();
    setup.printerMarginsRight = m_marginSpinners[2].GetValue();
    setup.printerMarginsBottom = m_marginSpinners[3].GetValue();
    // The fee is kept as the text typed, not as the number CheckInput computed from it, so "2.50"
    // is passed on as "2.50".
    setup.creditcardFeePercent = m_feeField.GetText();
    setup.creditcardApplyeFee = m_applyFeeBox.IsChecked() != 0 ? 1 : 0;
}

// Writes the whole record into one row of the settings table. False when there is no database,
// when the table cannot be opened, when no row can be had or when the update fails; SaveSettings
// shows the warning.
bool shared_SystemSetupPanel::WriteSettings(const GeneralSetupInfo& setup) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    // None of the returns below closes the recordset by hand; that is left to this local object,
    // which therefore has to live until after the update.
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!recordset.OpenActiveRows(kGeneralSetupTable)) {
        return false;
    }
    // The first active row is reused, and a row is added only when there is none to move to.
    // Repeated saves thus change the same row instead of piling up new ones.
    if (!database->RecordsetMoveFirst(id) && !database->RecordsetAddRow(id, -1)) {
        return false;
    }
    // Sets one column of the row chosen above. The values are handed over one by one, and the
    // single RecordsetUpdate at the end writes them together.
    const auto set = [database, id](const juxString& column, const juxString& value) {
        database->RecordsetSetFieldValue(id, column, value, -1);
    };
    // Column names are built from a fixed stem and the day's suffix: Friday's start goes to
    // "starthourFriday" and "startminuteFriday", Monday's to "starthour" and "startminute".
    for (const WeekdayHours& day : kWeekdays) {
        set(u"starthour" + juxString(day.columnSuffix), setup.*day.startHour);
        set(u"endhour" + juxString(day.columnSuffix), setup.*day.endHour);
        set(u"startminute" + juxString(day.columnSuffix), setup.*day.startMinute);
        set(u"endminute" + juxString(day.columnSuffix), setup.*day.endMinute);
    }
    set(u"invoicenote", setup.invoicenote);
    set(u"autoshipinvoices", YesNo(setup.autoshipinvoices));
    set(u"useStandardDialogs", YesNo(setup.useStandardDialogs));
    set(u"allowpaymentdeletion", YesNo(setup.allowpaymentdeletion));
    set(u"employeePasswordRequired", YesNo(setup.employeePasswordRequired));
    set(u"dateformatpart1", setup.dateformatpart1);
    set(u"dateformatpart2", setup.dateformatpart2);
    set(u"dateformatpart3", setup.dateformatpart3);
    set(u"telephoneformat", setup.telephoneformat);
    set(u"currencyname", setup.currencyname);
    set(u"currencysymbol", setup.currencysymbol);
    set(u"weeksPerSchedule", setup.weeksPerSchedule);
    set(u"printerMarginsLeft", setup.printerMarginsLeft);
    set(u"printerMarginsTop", setup.printerMarginsTop);
    set(u"printerMarginsRight", setup.printerMarginsRight);
    set(u"printerMarginsBottom", setup.printerMarginsBottom);
    set(u"creditcardFeePercent", setup.creditcardFeePercent);
    set(u"creditcardApplyeFee", YesNo(setup.creditcardApplyeFee));
    // The answer of the update decides whether the save counts; SaveSettings applies the settings
    // to the program only on true.
    return database->RecordsetUpdate(id, -1) != 0;
}

// Runs check, collect, write and apply in this order. 1 once the settings are stored and in use; 0
// after a refused entry or a failed write, with the window still open.
int shared_SystemSetupPanel::SaveSettings() {
    if (!CheckInput()) {
        return 0;
    }
    // Starts as a new record, not as the one loaded earlier. A setting added to WriteSettings
    // therefore has to be filled in CollectSettings as well, or each save would overwrite the
    // stored value with the record's initial one.
    GeneralSetupInfo setup;
    CollectSettings(setup);
    if (!WriteSettings(setup)) {
        juxShowWarning(this, juxString(kNotSaved), juxString(u"Error"));
        return 0;
    }
    // Applied only after the write succeeded, so the running program does not work with settings
    // that the table did not take.
    g_theApp().ApplyGeneralSetup(setup);
    Close();
    return 1;
}
