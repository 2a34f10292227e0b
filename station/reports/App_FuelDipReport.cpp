/*
 * Lays out two calendars and a grid, then fills the grid with one row per fuel grade from one set
 * of range figures. Build and ShowReport both walk kFuelFigureColumns, so the columns made and the
 * cells written share their keys; "Grade" and "diff" stand outside that table and are handled by
 * hand in both. Build has to run first, since it adds the columns and opens the local grid that
 * ShowReport fills.
 */
#include "station/reports/App_FuelDipReport.h"

#include "core/juxDateTime.h"
#include "station/reports/FuelFigureColumn.h"
#include "station/reports/FuelRangeRow.h"
#include "ui/controls/juxTablePanel.h"

#include <array>

namespace {

constexpr int kCentred = 4;

// Indexed by the FuelGrade value, so the order here has to follow that enumeration.
constexpr std::array<const char16_t*, kFuelGradeCount> kGradeNames = {u"Regular Unleaded", u"Plus Unleaded",
                                                                      u"Super Unleaded", u"Diesel"};

} // namespace

App_FuelDipReport::App_FuelDipReport() = default;

App_FuelDipReport::~App_FuelDipReport() = default;

void App_FuelDipReport::Build(WindowEvent*) {
    LayOutReport(u"Fuel Dip Report", u"Start Date:", u"End Date:", {250, 10, juxTablePanel::Fill, 100, 100},
                 {25, juxTablePanel::Fill, 25, juxTablePanel::Fill, 10, 30});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_startLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_startCalendar, 0, 1, 1, 1, -1);
    pane->Add(&m_endLabel, 0, 2, 1, 1, -1);
    pane->Add(&m_endCalendar, 0, 3, 1, 1, -1);
    pane->Add(&m_showReportButton, 0, 5, 1, 1, -1);
    // Spans columns 2 to 4 and rows 0 to 3; row 4 is a gap of 10 above the buttons in row 5.
    pane->Add(&m_grid, 2, 0, 3, 4, -1);
    pane->Add(&m_printButton, 3, 5, 1, 1, -1);
    pane->Add(&m_closeButton, 4, 5, 1, 1, -1);

    const juxColor white(255, 255, 255);
    AddGridColumn(u"Grade", u"Grade", 100, kCentred, white);
    for (const FuelFigureColumn& column : kFuelFigureColumns) {
        AddGridColumn(column.key, column.caption, 80, kCentred, white);
    }
    AddGridColumn(u"diff", u"DIFF+/-", 80, kCentred, juxColor(192, 192, 192));
    m_grid.OpenLocal(1);
}

void App_FuelDipReport::ShowReport() {
    m_grid.SetPaintEnabled(0);
    m_grid.ClearRows();
    const juxString start = m_startCalendar.GetDate();
    const juxString end = m_endCalendar.GetDate();
    // The stored dates are compared as text, so their order as text has to be their order in time.
    // Equal dates pass, which allows a range of one day.
    if (end.CompareNoCase(start) < 0) {
        // Each way out has to turn painting on again, or the grid would stay frozen.
        m_grid.SetPaintEnabled(1);
        ShowError(u"Please select an end date that is >= the start date", u"Invalid date range");
        return;
    }
    FuelReconRow figures;
    const bool plusBlended = BuildFuelRangeRow(start, end, figures);
    m_grid.SetTitle(u"Fuel Dip Report for date range " + FormatStoredDate(start) + u"-" +
                    FormatStoredDate(end));

    for (int index = 0; index < kFuelGradeCount; ++index) {
        const auto grade = static_cast<FuelGrade>(index);
        // Blended plus is drawn from the regular and super tanks; their rows carry its gallons.
        if (grade == kPlusGrade && plusBlended) {
            continue;
        }
        // SetValue names no row and writes to the current one, so a failed append skips the grade.
        if (!m_grid.AppendRow(0)) {
            continue;
        }
        m_grid.SetValue(u"Grade", kGradeNames[index]);
        for (const FuelFigureColumn& column : kFuelFigureColumns) {
            juxString text = figures.At(grade, column.item);
            // Only regular and super have a share; plus and diesel show none.
            if (column.item == FuelReconRow::BlendedSales && text.IsEmpty()) {
                text = u"0";
            }
            m_grid.SetValue(column.key, text);
        }
        m_grid.SetValue(u"diff", figures.At(grade, FuelReconRow::Diff));
    }
    m_grid.SetPaintEnabled(1);
}
