// The profit and pool margin dialog: layout, the day's figures and the saving of the costs.
#include "station/daily/App_ProfitsPoolMargin.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/FuelSalesGrades.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/controls/juxTablePanel.h"

#include <vector>

namespace {

// Shows and edits the fuel costs of one day and derives profit and margin for each grade from
// them. SetDate keeps the date and runs LoadDay, which fills costs, volumes and sales and then
// calls ComputeProfits. The text fields are the working state: the computation reads its inputs
// from them and writes its results back into them. Saving goes through OnSave, which checks the
// typed costs before SaveCosts writes them to the row of the kept date. One grade index runs
// through kFuelSalesGrades, kCostColumns and m_gradeFields, so their orders must agree.
constexpr const char16_t* kFuelCostTable = u"fuelcost";
// The cost column of each grade, in the order of kFuelSalesGrades.
constexpr std::array<const char16_t*, App_ProfitsPoolMargin::kGrades> kCostColumns = {
    u"regularcost", u"pluscost", u"supercost", u"dieselcost"};
// In the order of GradeField, because OnSave looks up a caption by the field's enum value and
// Build places captions and fields with the same column offset.
constexpr const char16_t* kCaptions[] = {u"Cost/Gal", u"Volume", u"Sales", u"Profit", u"Margin"};

constexpr int kRight = 2;
constexpr int kCentredCode = 4;

double NumberIn(const juxTextField& field) {
    return field.GetText().ToDouble();
}

} // namespace

App_ProfitsPoolMargin::App_ProfitsPoolMargin() {
    SetTitle(juxString(u"Profit and Pool Margin"));
}

App_ProfitsPoolMargin::~App_ProfitsPoolMargin() = default;

void App_ProfitsPoolMargin::Build(WindowEvent*) {
    SetSize(700, 340);
    SetCentered(1);
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);

    juxString font;
    juxApplication::GetDefaultFontName(font);
    m_dateTitle.SetFont(font, 14, 1, 0);
    for (size_t grade = 0; grade < kGrades; ++grade) {
        m_gradeLabels[grade].SetText(juxString(kFuelSalesGrades[grade].name) + u":");
        m_gradeLabels[grade].SetAlignment(kRight);
    }
    for (size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i].SetText(juxString(kCaptions[i]));
        m_captions[i].SetAlignment(kCentredCode);
    }
    m_totalLabel.SetText(juxString(u"Total:"));
    m_totalLabel.SetAlignment(kRight);

    juxTablePanel* pane = GetContentPane();
    // Without a content pane the controls are set up but not placed.
    if (pane == nullptr) {
        return;
    }
    pane->SetInsets(20, 20, 20, 20);
    const int fill = juxTablePanel::Fill;
    for (int width : {20, 100, fill, fill, fill, fill, fill, 20}) {
        pane->AddColumn(width);
    }
    // Row 3 holds the captions, rows 5, 7, 9 and 11 the grades, row 13 the totals and row 15 the
    // buttons. The filling first and last rows take up the spare height.
    for (int height : {fill, 30, 10, 25, 5, 25, 2, 25, 2, 25, 2, 25, 5, 25, 10, 25, fill}) {
        pane->AddRow(height);
    }
    pane->Add(&m_dateTitle, 1, 1, 6, 1, -1);
    for (size_t i = 0; i < m_captions.size(); ++i) {
        pane->Add(&m_captions[i], 2 + static_cast<int>(i), 3, 1, 1, -1);
    }
    for (size_t grade = 0; grade < kGrades; ++grade) {
        // Skips the spacing row between grades: grade 0 lands on row 5, grade 3 on row 11.
        const int row = 5 + 2 * static_cast<int>(grade);
        pane->Add(&m_gradeLabels[grade], 1, row, 1, 1, -1);
        for (size_t field = 0; field < m_gradeFields[grade].size(); ++field) {
            juxTextField& control = m_gradeFields[grade][field];
            // Only the costs are typed; the figures are right-aligned.
            if (field != Cost) {
                control.SetEnabled(0);
                control.SetAlignment(kRight);
            }
            control.SetFocusPress(juxFocusPress::SelectsAll);
            pane->Add(&control, 2 + static_cast<int>(field), row, 1, 1, -1);
        }
    }
    pane->Add(&m_totalLabel, 2, 13, 3, 1, -1);
    m_totalProfitField.SetEnabled(0);
    m_totalMarginField.SetEnabled(0);
    // Columns 5 and 6 put the totals under Profit (2 + 3) and Margin (2 + 4).
    pane->Add(&m_totalProfitField, 5, 13, 1, 1, -1);
    pane->Add(&m_totalMarginField, 6, 13, 1, 1, -1);
    pane->Add(&m_saveButton, 5, 15, 1, 1, -1);
    pane->Add(&m_cancelButton, 6, 15, 1, 1, -1);
}

void App_ProfitsPoolMargin::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_saveButton.GetId()) {
        OnSave();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        Close();
    }
}

// SaveCosts writes to m_date, so calling LoadDay directly with another day changes the figures
// shown but not the row that a save goes to.
void App_ProfitsPoolMargin::SetDate(const juxString& date) {
    m_date = date;
    m_dateTitle.SetText(u"Date: " + FormatStoredDate(date));
    LoadDay(date);
}

void App_ProfitsPoolMargin::ClearFields() {
    for (auto& grade : m_gradeFields) {
        for (juxTextField& field : grade) {
            field.SetText(juxString());
        }
    }
    m_totalProfitField.SetText(juxString());
    m_totalMarginField.SetText(juxString());
}

void App_ProfitsPoolMargin::LoadDay(const juxString& date) {
    // Clearing first keeps the costs of a previously shown day from staying on screen when this
    // date has no cost row.
    ClearFields();
    std::array<double, kGrades> gallons{};
    std::array<double, kGrades> dollars{};
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset costs(*database);
        // Only the first active cost row of the date is read, the same one SaveCosts updates.
        if (costs.OpenActiveRows(kFuelCostTable, u"sdate", date) &&
            database->RecordsetMoveFirst(costs.Id()) == 1) {
            for (size_t grade = 0; grade < kGrades; ++grade) {
                m_gradeFields[grade][Cost].SetText(costs.GetFieldValue(kCostColumns[grade]));
            }
        }
        juxScopedRecordset sales(*database);
        if (sales.OpenActiveRows(kFuelSalesTable, u"sdate", date)) {
            // Adds up every active sales row of the date, so a day stored in several rows shows
            // its sum.
            for (int more = database->RecordsetMoveFirst(sales.Id()); more == 1;
                 more = database->RecordsetMoveNext(sales.Id())) {
                for (size_t grade = 0; grade < kGrades; ++grade) {
                    gallons[grade] += sales.GetFieldValue(kFuelSalesGrades[grade].gallonsColumn).ToDouble();
                    dollars[grade] += sales.GetFieldValue(kFuelSalesGrades[grade].moneyColumn).ToDouble();
                }
            }
        }
    }
    // Runs even without a database or sales rows; the sums are then 0 and are shown as such.
    for (size_t grade = 0; grade < kGrades; ++grade) {
        m_gradeFields[grade][Volume].SetText(juxString::FromDouble(gallons[grade], 3));
        m_gradeFields[grade][Sales].SetText(juxString::FromDouble(dollars[grade], 2));
    }
    // Has to come after the fields are filled, since it takes its inputs from their texts.
    ComputeProfits();
}

void App_ProfitsPoolMargin::ComputeProfits() {
    // Every figure comes from the texts shown, so the margins divide the rounded profits.
    double totalProfit = 0.0;
    double totalVolume = 0.0;
    for (auto& fields : m_gradeFields) {
        const double volume = NumberIn(fields[Volume]);
        // With sales 100.00, cost 2.999 and volume 30.000 the profit is 100 - 89.97 = 10.03, and
        // the margin 10.03 / 30 is shown as 0.33.
        const double profit = NumberIn(fields[Sales]) - NumberIn(fields[Cost]) * volume;
        fields[Profit].SetText(juxString::FromDouble(profit, 2));
        // A grade without volume gets a plain 0, which avoids dividing by zero.
        fields[Margin].SetText(volume > 0.0 ? juxString::FromDouble(NumberIn(fields[Profit]) / volume, 2)
                                            : juxString(u"0"));
    }
    for (auto& fields : m_gradeFields) {
        totalProfit += NumberIn(fields[Profit]);
        totalVolume += NumberIn(fields[Volume]);
    }
    m_totalProfitField.SetText(juxString::FromDouble(totalProfit, 2));
    // The overall margin is weighted by volume, not averaged over the grades: profits of 10.03 and
    // 5.00 on 30 and 20 gallons give 15.03 / 50, shown as 0.301.
    m_totalMarginField.SetText(totalVolume > 0.0 ? juxString::FromDouble(totalProfit / totalVolume, 3)
                                                 : juxString(u"0"));
}

bool App_ProfitsPoolMargin::SaveCosts() {
    juxDatabase* database = g_theApp().GetDatabase();
    // Refuses to write before a date of eight characters has been set.
    if (m_date.GetLength() != 8 || database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kFuelCostTable, u"sdate", m_date)) {
        return false;
    }
    const uint32_t id = recordset.Id();
    // A row is added only when the date has none, so repeated saves update the same row instead of
    // piling up duplicates.
    if (database->RecordsetMoveFirst(id) != 1 && database->RecordsetAddRow(id, -1) != 1) {
        return false;
    }
    database->RecordsetSetFieldValue(id, u"sdate", m_date, -1);
    database->RecordsetSetFieldValue(id, u"identityemployeeno", g_theApp().GetCurrentUserNumber(), -1);
    for (size_t grade = 0; grade < kGrades; ++grade) {
        // Stores the text itself, not a converted number; OnSave has checked it beforehand, but a
        // direct call to SaveCosts skips that check.
        database->RecordsetSetFieldValue(id, kCostColumns[grade], m_gradeFields[grade][Cost].GetText(), -1);
    }
    return database->RecordsetUpdate(id, -1) != 0;
}

void App_ProfitsPoolMargin::OnSave() {
    // A cost that is no number would be read as 0 by every later figure of the day.
    std::vector<juxNumberEntry> costs;
    for (size_t grade = 0; grade < kGrades; ++grade) {
        // The second part names the field to the user, for example "Regular Cost/Gal".
        costs.push_back({m_gradeFields[grade][Cost].GetText(),
                         juxString(kFuelSalesGrades[grade].name) + u" " + kCaptions[Cost]});
    }
    if (!juxCheckNumberEntries(*this, costs)) {
        return;
    }
    // Closes only after a successful write, so a failure leaves the typed costs on screen for
    // another try.
    if (SaveCosts()) {
        Close();
        return;
    }
    ShowError(juxString(u"Error saving changes"), juxString(u"Database error"));
}
