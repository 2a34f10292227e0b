// The "End Of Day Summary Report" dialog: one day's purchases, sales, credits, refunds, returns, late
// fees, paid bills and collected taxes, then the payments by payment type and in total, in one list
// under a calendar strip; picking a day refills the list at once. Print shows the same figures in the
// report preview ("Daily Summary Report"), with the payments total also after the sales.
//
// A row counts on the day of its last change (updatedatetime), not on its business date; the figures
// are the period totals of that one day. It reads and writes nothing else.
#pragma once

#include "core/juxProperty.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxHorizontalCalendar.h"
#include "ui/controls/juxSeries.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <vector>

class Shared_EndOfDaySummaryReport : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kCloseCommand = 1;
    static constexpr int kPrintCommand = 2;

    // The calendar on today.
    Shared_EndOfDaySummaryReport();
    ~Shared_EndOfDaySummaryReport() override;

    // 800 x 600, centred, laid out, then the calendar's day summed; taller when the list needs it to show
    // every row at once, up to what the screen holds.
    void Build(WindowEvent* event) override;
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    // By the command id: Close closes, Print shows the preview.
    void HandleAction(ActionEvent* event) override;
    void HandleSelection(SelectionEvent* event) override;
    // A day picked on the calendar is summed.
    void SelectionChanged(SelectionEvent* event);

    // The day's totals into the list ("YYYYMMDD"); a text of another length changes nothing.
    void FillSummary(const juxString& date);
    // The preview of the figures last filled; nothing is read again.
    void PrintSummary();

    const juxString& GetShownDate() const { return m_shownDate; }
    juxHorizontalCalendar& GetCalendar() { return m_calendar; }
    juxSeries& GetList() { return m_list; }

  private:
    // One line of the list or the report: the activity and its amount text.
    struct Line {
        juxString activity;
        juxString amount;
    };
    // The lines in the list's order; with the payments total after the sales when forReport.
    std::vector<Line> Lines(bool forReport) const;
    // The height that shows every row of the list, the totals included, never below 800 x 600.
    void GrowToShowEveryRow();

    juxString m_shownDate;
    juxString m_sales;
    juxString m_purchases;
    juxString m_returns;
    juxString m_payments;
    juxString m_refunds;
    juxString m_credits;
    juxString m_lateFees;
    juxString m_paidouts;
    juxString m_collectedTaxes;
    std::vector<juxProperty> m_paymentTypes;
    juxHorizontalCalendar m_calendar;
    juxSeries m_list;
    juxButton m_closeButton;
    juxButton m_printButton;
};
