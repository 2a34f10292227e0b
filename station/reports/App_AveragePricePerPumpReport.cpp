/*
 * Fills a grid with one day's sales per pump and grade and the average price that follows from
 * them. Build lays out the dialog and fills it once; later a change of day arrives at
 * HandleSelection and passes through SelectionChanged to Refresh, which empties the grid before
 * FillGrid adds to it. FillGrid collects the pump numbers first and then calls SumFuelSalesOfDay
 * once per pump, so the sales are read again for each pump. The chosen day is not stored here but
 * asked of the calendar at each fill.
 */
#include "station/reports/App_AveragePricePerPumpReport.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxScopedRecordset.h"
#include "station/recon/FuelReconciliation.h"
#include "station/reports/StationReportDialog.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"

#include <array>
#include <vector>

namespace {

constexpr int kLeftAligned = 0;
constexpr int kRightAligned = 2;

// The captions also serve as column keys: SetCellValue finds its column by the same text AddColumn
// was given, so both must use these constants.
constexpr const char16_t* kGradeCaption = u"Fuel Type";
constexpr const char16_t* kGallonsCaption = u"Gallons/Litres Sold";
constexpr const char16_t* kAmountCaption = u"Amount Sold";
constexpr const char16_t* kAverageCaption = u"Average Price Per Gallon/Litre";

// The active pumps' numbers in the order read, each once (compared as the grid compares group names).
std::vector<juxString> ReadPumpNumbers() {
    std::vector<juxString> numbers;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return numbers;
    }
    juxScopedRecordset pumps(*database);
    if (!pumps.OpenActiveRows(u"fuelpumps")) {
        return numbers;
    }
    for (int more = database->RecordsetMoveFirst(pumps.Id()); more == 1;
         more = database->RecordsetMoveNext(pumps.Id())) {
        juxString number;
        // A row whose number cannot be read is passed over; the loop's own step still moves to the
        // next row.
        if (database->RecordsetGetFieldValue(pumps.Id(), u"pumpnumber", number) != 1) {
            continue;
        }
        bool seen = false;
        for (const juxString& known : numbers) {
            // The first spelling met is kept. SumFuelSales also ignores case in pump numbers, so
            // that one group covers sales stored under either spelling.
            seen = seen || known.EqualsNoCase(number);
        }
        // A repeated number would add its columns and rows to the first one's group a second time.
        if (!seen) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

struct GradeLine {
    juxString name;
    int32_t gallons = 0;
    double dollars = 0.0;
};

} // namespace

App_AveragePricePerPumpReport::App_AveragePricePerPumpReport() = default;

App_AveragePricePerPumpReport::~App_AveragePricePerPumpReport() = default;

void App_AveragePricePerPumpReport::Build(WindowEvent*) {
    SetSize(1024, 738);
    SetTitle(u"Daily Price Average By Pump and Grade Report");
    SetUpReportButtons(this, m_printButton, m_closeButton, nullptr);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Three columns by five rows. The rows of height 5 are spacers, which is why the controls sit
    // in rows 0, 2 and 4; the calendar and grid span all three columns.
    for (int width : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {130, 5, juxTablePanel::Fill, 5, 30}) {
        pane->AddRow(height);
    }
    pane->Add(&m_calendar, 0, 0, 3, 1, -1);
    pane->Add(&m_grid, 0, 2, 3, 1, -1);
    pane->Add(&m_printButton, 1, 4, 1, 1, -1);
    pane->Add(&m_closeButton, 2, 4, 1, 1, -1);
    m_calendar.SetSelectionHandler(this);
    // The first fill is made directly, without waiting for a selection event.
    Refresh();
}

void App_AveragePricePerPumpReport::HandleAction(ActionEvent* event) {
    RunReportCommand(event, *this, [this] { PrintReport(); });
}

void App_AveragePricePerPumpReport::HandleSelection(SelectionEvent* event) {
    SelectionChanged(event);
}

void App_AveragePricePerPumpReport::SelectionChanged(SelectionEvent* event) {
    // Events from other sources are ignored by comparing ids.
    if (event != nullptr && event->GetSourceId() == m_calendar.GetId()) {
        Refresh();
    }
}

void App_AveragePricePerPumpReport::Refresh() {
    juxString day;
    m_calendar.GetDateTo(day);
    // Painting stays off while the grid is emptied and rebuilt. FillGrid's early return for no
    // pumps comes back here, so painting is switched on again in that case too.
    m_grid.SetPaintEnabled(0);
    m_grid.Clear();
    m_grid.SetTitle(u"Average Price Per Pump and Grade Report on " + FormatStoredDate(day));
    FillGrid();
    m_grid.SetPaintEnabled(1);
}

void App_AveragePricePerPumpReport::FillGrid() {
    const std::vector<juxString> pumps = ReadPumpNumbers();
    if (pumps.empty()) {
        ShowError(u"There are no fuel pumps currently setup in the system", u"No pumps loaded");
        return;
    }
    juxString day;
    m_calendar.GetDateTo(day);
    for (const juxString& pump : pumps) {
        const juxString group = u"Fuel Price Average on Pump " + pump;
        // A negative result means the group was not added, so the pump is skipped before any sales
        // are read for it.
        if (m_grid.AddGroup(group) < 0) {
            continue;
        }
        m_grid.AddColumn(group, kGradeCaption, 30, kLeftAligned, 0, 0);
        m_grid.AddColumn(group, kGallonsCaption, 20, kRightAligned, 1, 0);
        m_grid.AddColumn(group, kAmountCaption, 20, kRightAligned, 1, 0);
        m_grid.AddColumn(group, kAverageCaption, 30, kRightAligned, 1, 0);

        std::array<GradeLine, 4> lines;
        int32_t regularShare = 0;
        int32_t superShare = 0;
        int32_t plusBlended = 0;
        // The indices are crossed on purpose: the function hands out regular first, while the grid
        // lists plus first, so regular goes to lines[1] and plus to lines[0]. The shares are
        // received because the signature requires them but are not shown; blended gallons stay on
        // the plus line.
        SumFuelSalesOfDay(day, lines[1].gallons, lines[1].dollars, lines[0].gallons, lines[0].dollars,
                          lines[2].gallons, lines[2].dollars, lines[3].gallons, lines[3].dollars,
                          regularShare, superShare, plusBlended, pump);
        lines[0].name = plusBlended == 1 ? u"Plus (BLENDED)" : u"Plus";
        lines[1].name = u"Regular";
        lines[2].name = u"Super";
        lines[3].name = u"Diesel";
        for (const GradeLine& line : lines) {
            const int row = m_grid.AddRow(group);
            if (row < 0) {
                continue;
            }
            m_grid.SetCellValue(group, row, kGradeCaption, line.name);
            m_grid.SetCellValue(group, row, kGallonsCaption, juxString::FromInt(line.gallons));
            m_grid.SetCellValue(group, row, kAmountCaption, juxString::FromDouble(line.dollars, 2));
            // Without gallons there is no average, and the test also prevents a division by zero;
            // the cell is left unset. For example, 150.00 dollars over 40 gallons gives 3.75.
            if (line.gallons > 0) {
                m_grid.SetCellValue(group, row, kAverageCaption,
                                    juxString::FromDouble(line.dollars / line.gallons, 2));
            }
        }
    }
}

void App_AveragePricePerPumpReport::PrintReport() {
    m_grid.Print();
}
