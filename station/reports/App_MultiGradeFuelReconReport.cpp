#include "station/reports/App_MultiGradeFuelReconReport.h"

#include "station/reports/FuelRangeRow.h"
#include "ui/controls/juxTablePanel.h"

#include <array>

namespace {

constexpr int kRightAligned = 2;
constexpr int kCentred = 4;

constexpr const char16_t* kLabelKey = u"ValueType";

// The grade columns, in FuelGrade order.
struct GradeColumn {
    const char16_t* key;
    const char16_t* caption;
};
constexpr std::array<GradeColumn, kFuelGradeCount> kGradeColumns = {{
    {u"Regular", u"Regular\nUnleaded"},
    {u"Plus", u"Plus\nUnleaded"},
    {u"Super", u"Super\nUnleaded"},
    {u"Diesel", u"Diesel"},
}};

// The rows, in order: the label and the figure of each grade's reconciliation it shows.
struct FigureRow {
    const char16_t* label;
    FuelReconRow::Item item;
};
constexpr std::array<FigureRow, 7> kRows = {{
    {u"Starting ", FuelReconRow::Starting},
    {u"Sold ", FuelReconRow::Sales},
    {u"Blended Sold ", FuelReconRow::BlendedSales},
    {u"Purchased ", FuelReconRow::Purchases},
    {u"Calculated Ending ", FuelReconRow::CalculatedEnding},
    {u"Stick Reading ", FuelReconRow::ActualEnding},
    {u"DIFF +/- ", FuelReconRow::Diff},
}};

} // namespace

App_MultiGradeFuelReconReport::App_MultiGradeFuelReconReport() = default;

App_MultiGradeFuelReconReport::~App_MultiGradeFuelReconReport() = default;

void App_MultiGradeFuelReconReport::Build(WindowEvent*) {
    LayOutCalendarsAboveGrid(u"Multi-Grade Fuel Recon Report");

    AddGridColumn(kLabelKey, juxString(), 2, kRightAligned, juxColor(192, 192, 192));
    for (const GradeColumn& column : kGradeColumns) {
        AddGridColumn(column.key, column.caption, 1, kCentred, juxColor(255, 255, 255));
    }
    m_grid.OpenLocal(1);
    for (const FigureRow& row : kRows) {
        if (m_grid.AppendRow(0)) {
            m_grid.SetValue(kLabelKey, row.label);
        }
    }
}

void App_MultiGradeFuelReconReport::ShowReport() {
    juxString start;
    juxString end;
    m_startCalendar.GetDateTo(start);
    m_endCalendar.GetDateTo(end);
    m_grid.SetPaintEnabled(0);
    FuelReconRow figures;
    if (BuildFuelRangeRow(start, end, figures)) {
        // Blended plus is drawn from the regular and super tanks, which carry its gallons as their
        // shares, and holds no stock of its own: a book ending for it would be a negative stock. Its
        // ending and DIFF stay empty, as the daily reconciliation and the summary leave them.
        figures.At(kPlusGrade, FuelReconRow::CalculatedEnding) = juxString();
        figures.At(kPlusGrade, FuelReconRow::Diff) = juxString();
    }

    for (int64_t line = 0; line < m_grid.GetRowCount(); ++line) {
        juxString label;
        m_grid.GetCellValue(line, kLabelKey, label);
        label.Trim();
        for (const FigureRow& row : kRows) {
            // The grid's store gives its texts back without their trailing blank.
            juxString wanted(row.label);
            wanted.Trim();
            if (!label.EqualsNoCase(wanted)) {
                continue;
            }
            for (int index = 0; index < kFuelGradeCount; ++index) {
                const auto grade = static_cast<FuelGrade>(index);
                // Only regular and super have a share: the other two cells stay as they are.
                if (row.item == FuelReconRow::BlendedSales && grade != kRegularGrade &&
                    grade != kSuperGrade) {
                    continue;
                }
                m_grid.SetCellValue(line, kGradeColumns[index].key, figures.At(grade, row.item));
            }
        }
    }
    m_grid.SetPaintEnabled(1);
}
