// The end-of-day summary: its layout, the day's totals and their preview.
#include "banking/cash/Shared_EndOfDaySummaryReport.h"

#include "core/Event.h"
#include "core/juxDateTime.h"
#include "db/juxDbCache.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "reports/totals/PeriodTotals.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/Win32Window.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;
constexpr const char16_t* kActivity = u"Activity";
constexpr const char16_t* kTotal = u"Total";

juxString TwoDecimals(double amount) {
    return juxString::FromDouble(amount, 2);
}

// The rule between the activities and the payments.
juxString Hyphens(int count) {
    juxString line;
    for (int i = 0; i < count; ++i) {
        line += u"-";
    }
    return line;
}

} // namespace

Shared_EndOfDaySummaryReport::Shared_EndOfDaySummaryReport() = default;

Shared_EndOfDaySummaryReport::~Shared_EndOfDaySummaryReport() = default;

// The pane's rows, the list's being the one that fills: the calendar, a gap, the list, a gap, the
// buttons.
constexpr int kPaneRows[] = {150, 15, juxTablePanel::Fill, 15, 30};
constexpr int kInset = 20;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

void Shared_EndOfDaySummaryReport::Build(WindowEvent*) {
    SetSize(kWidth, kHeight);
    SetTitle(juxString(u"End Of Day Summary Report"));
    SetCentered(1);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    m_calendar.SetSelectionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    for (int width : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : kPaneRows) {
        pane->AddRow(height);
    }
    pane->Add(&m_calendar, 0, 0, 3, 1, -1);
    pane->Add(&m_list, 0, 2, 3, 1, -1);
    pane->Add(&m_printButton, 1, 4, 1, 1, -1);
    pane->Add(&m_closeButton, 2, 4, 1, 1, -1);

    m_list.SetTitle(u"Summary Report");
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    m_list.AddColumn(kActivity, 60, kCentred, white, black, 0);
    m_list.AddColumn(kTotal, 40, kRight, white, black, 0);
    FillSummary(m_calendar.GetDate());
    GrowToShowEveryRow();
}

void Shared_EndOfDaySummaryReport::GrowToShowEveryRow() {
    // The list has no scroll bar: the payment types and the total under them would hide below its last
    // line. The placement holds the height to the screen; past that Down still reaches the rest.
    // A table panel lays its rows out a pixel inside its edges and leaves a pixel between them.
    int fixed = 2 * kInset + 2 + static_cast<int>(std::size(kPaneRows)) - 1;
    for (const int height : kPaneRows) {
        fixed += height != juxTablePanel::Fill ? height : 0;
    }
    // The pane is the client area, a pixel larger than the outer size less the nominal frame.
    const int needed = fixed + m_list.GetHeightShowingEveryRow(GetDrawingSurface(this)) +
                       Win32Window::kNominalFrameHeight - 1;
    SetSize(kWidth, std::max(kHeight, needed));
}

void Shared_EndOfDaySummaryReport::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kCloseCommand:
        Close();
        break;
    case kPrintCommand:
        PrintSummary();
        break;
    default:
        break;
    }
}

void Shared_EndOfDaySummaryReport::HandleSelection(SelectionEvent* event) {
    SelectionChanged(event);
}

void Shared_EndOfDaySummaryReport::SelectionChanged(SelectionEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_calendar.GetId()) {
        FillSummary(m_calendar.GetDate());
    }
}

void Shared_EndOfDaySummaryReport::FillSummary(const juxString& date) {
    if (date.GetLength() != 8) {
        return;
    }
    const juxString none;
    double total = 0.0;
    GetSalesTotal(total, date, date, none, none);
    m_sales = TwoDecimals(total);
    total = 0.0;
    GetPurchasesTotal(total, date, date, none);
    m_purchases = TwoDecimals(total);
    total = 0.0;
    GetReturnsTotal(total, date, date, none, none);
    m_returns = TwoDecimals(total);
    total = 0.0;
    GetPaymentsTotal(total, m_paymentTypes, date, date, none, none);
    m_payments = TwoDecimals(total);
    total = 0.0;
    GetRefundsTotal(total, date, date, none, none, none);
    m_refunds = TwoDecimals(total);
    total = 0.0;
    GetCreditsTotal(total, date, date, none, none, none);
    m_credits = TwoDecimals(total);
    total = 0.0;
    GetLateFeesTotal(total, date, date, none);
    m_lateFees = TwoDecimals(total);
    total = 0.0;
    GetPaidoutsTotal(total, date, date, none);
    m_paidouts = TwoDecimals(total);
    total = 0.0;
    GetCollectedTaxesTotal(date, date, total);
    m_collectedTaxes = TwoDecimals(total);

    m_list.RemoveAllRows();
    m_list.SetTitle(u"Summary Report for " + FormatStoredDate(date));
    for (const Line& line : Lines(false)) {
        const int row = m_list.AddRow();
        m_list.SetCell(row, kActivity, line.activity);
        m_list.SetCell(row, kTotal, line.amount);
    }
    m_shownDate = date;
}

std::vector<Shared_EndOfDaySummaryReport::Line> Shared_EndOfDaySummaryReport::Lines(bool forReport) const {
    std::vector<Line> lines = {{u"Purchases", m_purchases}, {u"Sales", m_sales}};
    if (forReport) {
        lines.push_back({u"Payments", m_payments});
    }
    lines.insert(lines.end(), {{u"Credits", m_credits},
                               {u"Refunds", m_refunds},
                               {u"Returns", m_returns},
                               {u"Late Fees", m_lateFees},
                               {u"Paid Bills", m_paidouts},
                               {u"Collected Taxes", m_collectedTaxes},
                               {Hyphens(117), Hyphens(118)},
                               {u"PAYMENTS", juxString()}});
    for (const juxProperty& type : m_paymentTypes) {
        lines.push_back({type.name, TwoDecimals(type.number)});
    }
    lines.push_back({Hyphens(117), Hyphens(118)});
    lines.push_back({u"Total Payments", m_payments});
    return lines;
}

void Shared_EndOfDaySummaryReport::PrintSummary() {
    // The cache outlives the preview that reads it.
    juxDbCache cache;
    juxMasterDetailReportDialog preview;
    const juxColor grey(58, 58, 58);
    preview.AddHeaderLine(u"Courier New", 14, juxString(), u"Daily Summary Report", grey, grey);
    preview.AddHeaderLine(u"Courier New", 14, juxString(), FormatStoredDate(m_shownDate), grey, grey);
    preview.AddHeaderLine(u"Courier New", 8, juxString(), juxString(), grey, grey);
    preview.AddColumn(u"activity", kActivity, 2, kLeft, juxMasterDetailReport::KindText, juxString(), 2, 0);
    // Text, not number: the amounts are two-decimal texts already, and a number column would show the
    // rule and the "PAYMENTS" heading as amounts of 0.00.
    preview.AddColumn(u"amount", kTotal, 1, kRight, juxMasterDetailReport::KindText, juxString(), 2, 0);
    uint32_t id = 0;
    cache.CreateRecordset(id);
    cache.RecordsetAddColumn(id, u"activity", 80);
    cache.RecordsetAddColumn(id, u"amount", 20);
    cache.RecordsetOpen(id, juxString());
    for (const Line& line : Lines(true)) {
        if (cache.RecordsetAddRow(id, -1) != 1) {
            continue;
        }
        cache.RecordsetSetFieldValue(id, u"activity", line.activity, -1);
        cache.RecordsetSetFieldValue(id, u"amount", line.amount, -1);
    }
    preview.SetDataSource(&cache, id);
    preview.Show(this);
    cache.RecordsetClose(id);
}
