#include "inventory/purchasing/ReceivedLineColumns.h"

#include "core/juxColor.h"
#include "ui/grids/table/juxTable.h"

void AddReceivedLineColumns(juxTable& grid, ReceivedLinesGrid kind) {
    grid.SetTitle(juxString(u"Received Inventory"));
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    const int amounts = kind == ReceivedLinesGrid::Viewer ? 1 : 0;
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int kind;
        int editable;
    } columns[] = {{u"scancode", u"Sku", 2, juxTable::KindText, 0},
                   {u"partnumber", u"Part\nNumber", 2, juxTable::KindText, 0},
                   {u"itemdescription", u"Description", 3, juxTable::KindText, 0},
                   {u"quantity", u"Quantity", 2, juxTable::KindText, amounts},
                   {u"unitprice", u"Unit\nPrice", 2, juxTable::KindText, amounts},
                   {u"sdate", u"Date", 2, juxTable::KindDate, 1},
                   {u"invoicenumber", u"Invoice\nNumber", 2, juxTable::KindText, 0},
                   {u"paymentterm", u"Payment\nTerm", 2, juxTable::KindText, 0}};
    for (const auto& column : columns) {
        if (kind == ReceivedLinesGrid::Viewer && juxString(column.key) == u"paymentterm") {
            continue;
        }
        grid.AddColumn(column.key, column.caption, column.width, 0, column.editable, column.kind, juxString(),
                       0, 0, white, black, 1, 0, 0, 0, 0, juxString(), juxString(), 0);
    }
}
