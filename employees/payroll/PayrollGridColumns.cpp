// The payroll grids' columns.
#include "employees/payroll/PayrollGridColumns.h"

namespace {

constexpr int kStoreWidth = 50;

} // namespace

void AddPayrollGridColumn(juxTable& grid, const char16_t* key, const juxString& caption, int width,
                          int alignment, int kind, int visible) {
    grid.AddColumn(juxString(key), caption, width, alignment, 0, kind, juxString(), 9, 2,
                   juxColor(255, 255, 255), juxColor(0, 0, 0), visible, 0, 0, 0, 0, juxString(), juxString(),
                   kStoreWidth);
}

void AddPayrollAmountColumns(juxTable& grid, const PayrollNames& captions) {
    for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
        juxString caption;
        if (i == 0) {
            caption = juxString(u"Gross\nPay");
        } else if (i == 1) {
            caption = juxString(u"Net\nPay");
        } else {
            caption = captions[i - 2];
        }
        AddPayrollGridColumn(grid, kPayrollAmountColumns[i], caption, 1, kPayrollRight, juxTable::KindText,
                             1);
    }
}
