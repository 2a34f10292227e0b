// The active employees' grid of the schedule and labour tracking screens.
#include "employees/ActiveEmployeeGrid.h"

#include "ui/grids/table/juxTable.h"

void OpenActiveEmployeeGrid(juxTable& grid, int openFlag) {
    const struct {
        const char16_t* key;
        const char16_t* caption;
    } columns[] = {
        {u"firstname", u"First Name"},
        {u"lastname", u"Last Name"},
        // The employee keeps only the title's number; the lookup below shows its name.
        {u"IdentityJobTitleNo", u"Title"},
        {u"identityemployeeno", u"Employee#"},
    };
    for (const auto& column : columns) {
        // A text column paints its stored value; the title's column is a read-only choice column, which
        // paints the name its lookup gives.
        const bool title = juxString(column.key) == juxString(u"IdentityJobTitleNo");
        grid.AddColumn(column.key, column.caption, 100, 0, 0, title ? juxTable::KindChoice : juxTable::KindText,
                       juxString(), 9, 2,
                       juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                       255);
    }
    grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    grid.OpenTable(u"employee", openFlag);
    grid.SetColumnLookup(u"IdentityJobTitleNo", u"job_titles", u"identityjobtitleno", u"JobTitleName", 0);
}
