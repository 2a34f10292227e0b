/*
 * Shows one grade's reconciliation day by day for a month, with a running sum of the differences.
 * Build fills the grade list from kGrades and makes the grid's columns; ShowReport turns the
 * chosen name back into a grade through the same table, asks for the month and builds one
 * reconciliation row per day. The difference is worked out here from the row's two endings, so
 * that unmeasured days can be kept out of the sum.
 */
#include "station/reports/App_MonthlyFuelReconReport.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "station/recon/FuelReconciliation.h"
#include "station/reports/FuelFigureColumn.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include <array>

namespace {

constexpr int kCentred = 4;
constexpr int kRightAligned = 2;

struct GradeName {
    const char16_t* name;
    FuelGrade grade;
};
// Each name is both the list entry and the text ShowReport matches, so a renamed grade needs
// changing only here.
constexpr std::array<GradeName, kFuelGradeCount> kGrades = {{
    {u"Regular", kRegularGrade},
    {u"Plus", kPlusGrade},
    {u"Super", kSuperGrade},
    {u"Diesel", kDieselGrade},
}};

// Pads a single digit, so 7 gives "07" and 12 stays "12"; the date keys need days of equal length.
juxString TwoDigits(int number) {
    juxString text = juxString::FromInt(number);
    return text.GetLength() < 2 ? juxString(u"0") + text : text;
}

// Works on a copy because Trim changes the text it is called on. Text made only of blanks counts
// as blank.
bool IsBlank(const juxString& text) {
    juxString trimmed = text;
    trimmed.Trim();
    return trimmed.IsEmpty();
}

} // namespace

App_MonthlyFuelReconReport::App_MonthlyFuelReconReport() = default;

App_MonthlyFuelReconReport::~App_MonthlyFuelReconReport() = default;

void App_MonthlyFuelReconReport::Build(WindowEvent*) {
    SetSize(1024, 768);
    SetTitle(u"Single-Grade Monthly Recon Report");
    SetUpButtons();
    for (const GradeName& grade : kGrades) {
        m_gradeList.AddItem(grade.name, grade.name, 1);
    }
    m_gradeLabel.SetText(u"Grade:");
    m_gradeLabel.SetAlignment(kRightAligned);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {100, 160, 140, juxTablePanel::Fill, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {g_theApp().GetRowHeight(), 5, juxTablePanel::Fill}) {
        pane->AddRow(height);
    }
    pane->Add(&m_gradeLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_gradeList, 1, 0, 1, 1, -1);
    pane->Add(&m_showReportButton, 2, 0, 1, 1, -1);
    pane->Add(&m_printButton, 5, 0, 1, 1, -1);
    pane->Add(&m_closeButton, 6, 0, 1, 1, -1);
    pane->Add(&m_grid, 0, 2, 7, 1, -1);

    const juxColor grey(192, 192, 192);
    const juxColor white(255, 255, 255);
    m_grid.SetTitle(u"Tank Reconciliation Report");
    AddGridColumn(u"date", u"Date", 80, kCentred, grey);
    for (const FuelFigureColumn& column : kFuelFigureColumns) {
        AddGridColumn(column.key, column.caption, 80, kCentred, white);
    }
    AddGridColumn(u"diff", u"DIFF+/-", 80, kCentred, grey);
    AddGridColumn(u"mtddiff", u"MTD\nDIFF", 80, kCentred, white);
    m_grid.OpenLocal(1);
}

void App_MonthlyFuelReconReport::ShowReport() {
    const juxString gradeText = m_gradeList.GetSelectedText();
    if (gradeText.IsEmpty()) {
        ShowError(u"Please select a fuel grade first!", u"No grade selected");
        return;
    }
    // The list is filled from kGrades, so its entries find their grade; a text matching none would
    // leave regular.
    FuelGrade grade = kRegularGrade;
    for (const GradeName& candidate : kGrades) {
        if (gradeText.EqualsNoCase(candidate.name)) {
            grade = candidate.grade;
        }
    }

    m_grid.SetPaintEnabled(0);
    m_grid.ClearRows();
    juxString yearMonth;
    int month = 0;
    int year = 0;
    // A result other than 1 means no month was chosen; painting is turned on again before leaving.
    if (juxGetMonth(this, yearMonth, month, year, juxString()) != 1) {
        m_grid.SetPaintEnabled(1);
        return;
    }

    const juxString monthText = TwoDigits(month);
    const juxString yearText = juxString::FromInt(year);
    int64_t monthToDate = 0;
    const int days = DaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        FuelReconRow row;
        // The picker's year and month text with the two-digit day appended is the key of the day's
        // figures.
        BuildFuelReconRow(yearMonth + TwoDigits(day), row);
        // A day whose row cannot be added is left out of the running sum as well.
        if (!m_grid.AppendRow(0)) {
            continue;
        }
        m_grid.SetValue(u"date", monthText + u"/" + TwoDigits(day) + u"/" + yearText);
        for (const FuelFigureColumn& column : kFuelFigureColumns) {
            m_grid.SetValue(column.key, row.At(grade, column.item));
        }
        // A figure drawn from a reading that was not taken is no difference at all: it is left empty
        // and does not move the month's sum.
        juxString difference;
        if (!IsBlank(row.At(grade, FuelReconRow::Starting)) &&
            !IsBlank(row.At(grade, FuelReconRow::ActualEnding))) {
            // Stick reading less calculated ending, widened before subtracting so the result
            // cannot overflow. With 4950 read and 5000 calculated the day gives -50, and a sum of
            // 20 so far becomes -30.
            const int64_t value =
                static_cast<int64_t>(row.At(grade, FuelReconRow::ActualEnding).ToLong()) -
                static_cast<int64_t>(row.At(grade, FuelReconRow::CalculatedEnding).ToLong());
            monthToDate += value;
            difference = juxString::FromInt64(value);
        }
        m_grid.SetValue(u"diff", difference);
        // Written on unmeasured days too, where it repeats the sum of the day before.
        m_grid.SetValue(u"mtddiff", juxString::FromInt64(monthToDate));
    }
    m_grid.SetTitle(gradeText + u" Grade Recon Report");
    m_grid.SetPaintEnabled(1);
}
