/*
 * Describes the stick reading history for the base class: one dated row per record with a column
 * for each grade.
 */
#include "station/reports/App_StickReadingsReport.h"

App_StickReadingsReport::App_StickReadingsReport() = default;

App_StickReadingsReport::~App_StickReadingsReport() = default;

// The flag false keeps inactive rows in the report.
StationHistoryReport::Description App_StickReadingsReport::Describe() const {
    return {u"Stick Readings History", u"stickreading", false, u"sdate",
            DateThenFigures({{u"regularstickreading", u"Regular\nUnleaded"},
                             {u"plusstickreading", u"Plus\nUnleaded"},
                             {u"superstickreading", u"Super\nUnleaded"},
                             {u"dieselstickreading", u"Diesel"}})};
}
