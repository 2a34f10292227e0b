// One report, marketing or label command as a row: the ViewReports test when it has one, the questions
// it asks in order, and the report it runs or the screen it opens. The dispatcher's report commands and
// the administration panel's Reports menu are tables of such rows. What the questions give lands in the
// report's argument record by kind (a period in start and end, a date, an employee, a product in item, a
// category), so a report reads the fields it takes and the rest stay empty.
#pragma once

#include <array>

class juxComponent;

enum class juxReportStep {
    None,
    Period, // the date range under the row's period title
    Date,
    Employee,
    Product,
    // Not tested: a cancelled pick leaves the category empty and the command goes on.
    StockCategory,
    PickList1,
    PickList2,
    PickList3,
    // Asks nothing: the period from 1900-01-01 to 2300-12-31, the whole history.
    WholeHistory,
};

enum class juxReportTarget { Nothing, Report, Screen, BarcodeLabels };

struct juxReportCommandRow {
    int command;
    bool viewReports; // the ViewReports test comes first
    std::array<juxReportStep, 2> steps;
    const char16_t* periodTitle;
    juxReportTarget target;
    const char16_t* name;
};

// The dispatcher's row of that command; null for an id it does not have.
const juxReportCommandRow* juxFindReportCommandRow(int command);

// Runs the row over the parent: the rights test (the refusal box on the main frame), the questions in
// their order (a cancel ends it, but for the stock category's), then the report or the screen. The
// labels print without a parent: one label of every active item.
void juxRunReportCommandRow(juxComponent* parent, const juxReportCommandRow& row);
