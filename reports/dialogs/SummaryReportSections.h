// The sections of the daily and monthly summary reports: sales of products and services, sales of
// services alone, purchases, returns, gift certificates sold, payments by type, credits and refunds, each
// one group of a collapsable grid, added after whatever the grid holds. They only read the application
// database; a table that cannot be read leaves its group without rows.
//
// Item rows are built in memory and written once, in column order, after the last record: a month holds
// tens of thousands of lines, and finding and rewriting rows in the grid record by record would walk the
// group and recompute every total each time. The grid ends with exactly the texts the record-by-record
// writes would leave.
#pragma once

#include "core/juxString.h"

class juxCollapsableGrid;

// Which rows a section reads: one business day (sdate) or the stamps of one month (updatedatetime).
struct SummaryPeriod {
    bool monthly = false;
    // Daily: YYYYMMDD. Monthly: the 17-character bounds, first and last millisecond of the month.
    juxString day;
    juxString lower;
    juxString upper;

    static SummaryPeriod Day(const juxString& day);
    // The month's first and last day (YYYYMMDD, the last always the 31st), widened to their first and
    // last millisecond.
    static SummaryPeriod Month(const juxString& firstDay, const juxString& lastDay);
};

// "Products and Services Sales", then "Services Sales".
void AddSummarySalesSections(juxCollapsableGrid& grid, const SummaryPeriod& period);
void AddSummaryPurchasesSection(juxCollapsableGrid& grid, const SummaryPeriod& period);
void AddSummaryReturnsSection(juxCollapsableGrid& grid, const SummaryPeriod& period);
// The daily form has the "Redeemed Value" column, the monthly one does not.
void AddSummaryGiftCertificateSection(juxCollapsableGrid& grid, const SummaryPeriod& period);
void AddSummaryPaymentsSection(juxCollapsableGrid& grid, const SummaryPeriod& period);
void AddSummaryCreditsSection(juxCollapsableGrid& grid, const SummaryPeriod& period);
void AddSummaryRefundsSection(juxCollapsableGrid& grid, const SummaryPeriod& period);
// Every section above, in the report's order.
void AddSummarySections(juxCollapsableGrid& grid, const SummaryPeriod& period);
