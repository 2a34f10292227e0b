/*
 * Describes the department sales history for the base class as date, department and amount.
 */
#include "station/reports/App_StoreSalesByDepartmentReport.h"

App_StoreSalesByDepartmentReport::App_StoreSalesByDepartmentReport() = default;

App_StoreSalesByDepartmentReport::~App_StoreSalesByDepartmentReport() = default;

// The department number is matched in the department table, and its description is shown in its
// place.
StationHistoryReport::Description App_StoreSalesByDepartmentReport::Describe() const {
    return {
        u"Store Sales By Department",
        u"store_department_sales",
        false,
        u"sdate",
        {ShownDate(),
         Lookup(u"identitydeptno", u"Department", 3, u"department", u"identitydeptno", u"deptdescription"),
         Text(u"salesamount", u"Amount", 1, kCentred)}};
}
