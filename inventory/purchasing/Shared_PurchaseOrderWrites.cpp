// The purchase-order screen's writes: the first save, the void, the lines added to and removed from an
// order, and the suggested list.
#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "inventory/products/ProductRecords.h"
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"
#include "inventory/purchasing/OnOrderQuantity.h"
#include "inventory/purchasing/Shared_PurchaseOrder.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include <vector>

namespace {

// An order is one row here plus its lines in kLinesTable, tied together by identityorderno.
constexpr const char16_t* kHeaderTable = u"purchase_order_header";
constexpr const char16_t* kLinesTable = u"purchase_order";

juxString Today() {
    juxString today;
    GetTodayDate(today);
    return today;
}

juxString CurrentEmployee() {
    return g_theApp().GetCurrentUserNumber();
}

// Turns a zero-based position into the number shown to the user: index 0 reads "1".
juxString LineNumber(int index) {
    return juxString::FromInt(index + 1);
}

// One line of the on-screen document, held as text in the form GetLine hands it out. savedQuantity
// is the part of the quantity SaveOrder treats as already counted on order; AutoGenerateList
// leaves it empty and AddItem sets "0".
struct OrderLine {
    juxString itemNumber;
    juxString sku;
    juxString description;
    juxString quantity;
    juxString unitPrice;
    juxString date;
    juxString employee;
    juxString savedQuantity;
};

// Takes a copy of the document's lines, so later changes to the document do not show in the
// returned vector. An empty document gives an empty vector.
std::vector<OrderLine> LinesOf(const juxPurchaseOrderComponent& document) {
    std::vector<OrderLine> lines(static_cast<size_t>(document.GetLineCount()));
    for (size_t i = 0; i < lines.size(); ++i) {
        OrderLine& line = lines[i];
        document.GetLine(static_cast<int>(i), line.itemNumber, line.sku, line.description, line.quantity,
                         line.unitPrice, line.date, line.employee, line.savedQuantity);
    }
    return lines;
}

// The quantity typed for an order line: a whole number above 0.
bool IsValidQuantity(const juxString& quantity) {
    return quantity.ToLong() > 0;
}

// index is zero-based. AddItem passes the present line count, so with three lines on the order the
// message speaks of item 4, the place the new line would have taken.
void ShowInvalidQuantity(juxComponent& owner, int index) {
    owner.ShowError(u"Item " + LineNumber(index) +
                        u" quantity is invalid, please correct it and try saving again.",
                    u"Invalid quantity");
}

} // namespace

// Gives 1 only when there is a database and a key was drawn from it. SaveOrder relies on that:
// after a 1 it uses the database pointer without testing it again.
int Shared_PurchaseOrder::NextOrderNumber(juxString& out) {
    juxDatabase* database = g_theApp().GetDatabase();
    return database != nullptr && NextIdentityValue(*database, u"IDENTITYORDERNO", out) == 1 ? 1 : 0;
}

// Fills an unsaved order with products at or below their minimum. The lines go into the document
// alone; no table is written and no on-order count moves until SaveOrder. An order that already
// has a number is left untouched.
void Shared_PurchaseOrder::AutoGenerateList() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (HasOrderNumber() || database == nullptr) {
        return;
    }
    juxScopedRecordset products(*database);
    if (!products.OpenActiveRows(kInventoryTable)) {
        return;
    }
    const juxString today = Today();
    const juxString employee = CurrentEmployee();
    for (int more = database->RecordsetMoveFirst(products.Id()); more == 1;
         more = database->RecordsetMoveNext(products.Id())) {
        const int32_t minimum = products.GetFieldValue(u"minquantity").ToLong();
        const int32_t actual = products.GetFieldValue(u"actualinventory").ToLong();
        // Stock equal to the minimum still goes on to the calculation: with minimum 10, stock 10,
        // nothing on order and 5 wanted above the minimum, 5 are suggested.
        if (actual > minimum) {
            continue;
        }
        // Shortage, less what is already on its way, plus the reserve wanted above the minimum.
        // Minimum 10, stock 4, on order 3 and reserve 5 give 10 - 4 - 3 + 5 = 8. The sum is done
        // in 64 bits because extreme 32-bit field values could overflow it.
        const int64_t quantity = int64_t{minimum} - actual -
                                 products.GetFieldValue(u"onorderinventory").ToLong() +
                                 products.GetFieldValue(u"reorderlevel_aboveminimum").ToLong();
        // Open orders may already cover the need: minimum 10, stock 4, on order 12 and reserve 5
        // give -1, so no line is suggested.
        if (quantity <= 0) {
            continue;
        }
        const juxString quantityText = juxString::FromInt64(quantity);
        // The product's last cost serves as the expected price. The empty text near the end is
        // savedQuantity: nothing of this line has been counted on order yet.
        m_document.AddLine(products.GetFieldValue(u"identityitemno"), juxString(),
                           products.GetFieldValue(u"itemdescription"), quantityText,
                           products.GetFieldValue(u"lastcost"), today, employee, juxString(), 1);
    }
}

// Checks item number, description and quantity line by line and stops at the first fault, so the
// user sees one message at a time. An empty document passes here; SaveOrder turns it away
// beforehand.
bool Shared_PurchaseOrder::ValidateLines() {
    const std::vector<OrderLine> lines = LinesOf(m_document);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int index = static_cast<int>(i);
        if (lines[i].itemNumber.ToLong() <= 0) {
            ShowError(u"Item " + LineNumber(index) + u" is invalid, please correct it and try saving again.",
                      u"Invalid item#");
            return false;
        }
        if (lines[i].description.IsEmpty()) {
            ShowError(u"Item " + LineNumber(index) +
                          u" description cannot be blank, please correct it and try saving again.",
                      u"Invalid description");
            return false;
        }
        if (!IsValidQuantity(lines[i].quantity)) {
            ShowInvalidQuantity(*this, index);
            return false;
        }
    }
    return true;
}

// Makes the stored lines of an order match the document, by position: existing rows are
// overwritten, missing ones added and surplus ones trimmed. With 2 stored rows and 3 lines, two
// are overwritten and one is added; with 5 and 3, the last two go. The database must exist when
// this is called.
bool Shared_PurchaseOrder::WriteLines(const juxString& number, const juxString& orderDate) {
    juxDatabase& database = *g_theApp().GetDatabase();
    juxScopedRecordset rows(database);
    if (!rows.IsCreated() || !OpenOrderLines(rows.Id(), number)) {
        return false;
    }
    const uint32_t id = rows.Id();
    int64_t existing = 0;
    database.RecordsetGetRowCount(id, existing);
    // True while the cursor stands on an existing row that can be overwritten.
    bool onRow = database.RecordsetMoveFirst(id) == 1;
    int64_t written = 0;
    for (const OrderLine& line : LinesOf(m_document)) {
        // A line with neither description nor sku is passed over and takes up no row. SaveOrder
        // repeats this test when it adjusts the on-order counts; the two must stay alike, or a
        // line that was not written would be counted.
        if (line.description.IsEmpty() && line.sku.IsEmpty()) {
            continue;
        }
        if (!onRow) {
            database.RecordsetAddRow(id, 0);
        }
        // Each row carries the date of the order, not the line's own date, but keeps the employee
        // of the line. Weight is written blank so that an overwritten row does not hold on to an
        // old value.
        const std::pair<const char16_t*, juxString> values[] = {{u"identityemployeeno", line.employee},
                                                                {u"identitysupplierno", m_vendorNumber},
                                                                {u"identityorderno", number},
                                                                {u"identityitemno", line.itemNumber},
                                                                {u"weight", juxString()},
                                                                {u"partnumber", line.sku},
                                                                {u"itemdescription", line.description},
                                                                {u"sdate", orderDate},
                                                                {u"quantity", line.quantity},
                                                                {u"unitprice", line.unitPrice},
                                                                {u"isactive", juxString(u"Y")}};
        for (const auto& [column, value] : values) {
            database.RecordsetSetFieldValue(id, column, value, 0);
        }
        ++written;
        // Once the existing rows run out, onRow stays false and the cursor is not moved on again;
        // from then on each line gets a new row at the top of the loop.
        onRow = onRow && database.RecordsetMoveNext(id) == 1;
    }
    // Rows beyond the last one written belong to lines no longer in the document.
    if (existing > written) {
        database.RecordsetTrimToSize(id, written);
    }
    // The answer to the caller comes from this update, which follows the filling of the rows and
    // the trimming.
    return database.RecordsetUpdate(id, 0) != 0;
}

// Undoes the header SaveOrder wrote when its lines could not be stored. It reports nothing to the
// caller; if a step fails, the log entry names the order whose header is left over.
void Shared_PurchaseOrder::RemoveHeader(const juxString& number) {
    juxDatabase& database = *g_theApp().GetDatabase();
    juxScopedRecordset header(database);
    // The steps depend on each other from left to right: the row must be found before it is
    // deleted, and the deletion must be passed on by the update. The first failure drops through
    // to the log.
    if (header.OpenActiveRows(kHeaderTable, u"identityorderno", number) &&
        database.RecordsetMoveFirst(header.Id()) == 1 &&
        database.RecordsetDeleteCurrentRow(header.Id(), 0) != 0 &&
        database.RecordsetUpdate(header.Id(), 0) != 0) {
        return;
    }
    juxLogLine(u"Purchase order " + number + u" was left without its lines: its header could not be removed");
}

// Stores a new order in the sequence header, lines, on-order counts, then reloads it. The checks
// come before the number is drawn, so a rejected order uses up no number.
int Shared_PurchaseOrder::SaveOrder() {
    if (HasOrderNumber()) {
        // An order with a number counts as saved, and nothing is rewritten here. Its later changes
        // are stored at once by AddItem and DeleteItem.
        return 1;
    }
    if (m_document.GetLineCount() == 0) {
        ShowError(u"Order does not contain any items.", u"Blank orders cannot be saved.");
        return 0;
    }
    if (!ValidateLines()) {
        return 0;
    }
    // The number stays in a local until the lines are written; m_orderNumber takes it over only
    // then, so a failed save does not leave the screen with the number of an order that was not
    // stored.
    juxString number;
    if (NextOrderNumber(number) == 0) {
        return 0;
    }
    juxDatabase& database = *g_theApp().GetDatabase();
    const juxString orderDate = Today();
    {
        // The inner block ends this recordset before WriteLines runs and before RemoveHeader may
        // open the same row.
        juxScopedRecordset header(database);
        if (!header.OpenActiveRows(kHeaderTable, u"identityorderno", number)) {
            return 0;
        }
        // A row already present under this number is overwritten instead of getting a second
        // header beside it.
        if (database.RecordsetMoveFirst(header.Id()) != 1) {
            database.RecordsetAddRow(header.Id(), 0);
        }
        const std::pair<const char16_t*, juxString> values[] = {{u"identityorderno", number},
                                                                {u"identityemployeeno", CurrentEmployee()},
                                                                {u"identitysupplierno", m_vendorNumber},
                                                                {u"sdate", orderDate},
                                                                {u"isactive", juxString(u"Y")}};
        for (const auto& [column, value] : values) {
            database.RecordsetSetFieldValue(header.Id(), column, value, 0);
        }
        if (database.RecordsetUpdate(header.Id(), 0) == 0) {
            return 0;
        }
    }
    const bool written = WriteLines(number, orderDate);
    if (!written) {
        // A header without lines would be listed, printed and loaded as an empty order.
        RemoveHeader(number);
    } else {
        m_orderNumber = number;
        for (const OrderLine& line : LinesOf(m_document)) {
            if (line.description.IsEmpty() && line.sku.IsEmpty()) {
                continue;
            }
            // Counts the difference from what was counted before. A line added by AddItem with
            // quantity 12 and saved quantity "0" raises the item's on-order count by 12.
            UpdateOnOrderQuantity(line.itemNumber, line.quantity.ToLong() - line.savedQuantity.ToLong());
        }
    }
    SetOrderControls(1);
    m_voidOrderButton.SetEnabled(1);
    m_printButton.SetEnabled(1);
    if (!written) {
        return 0;
    }
    // The document has just been stored, so its changed mark is cleared before LoadOrder runs.
    m_document.ClearModified();
    LoadOrder(number);
    return 1;
}

// Takes an order out of use without deleting it: lines and header stay in their tables marked "N".
// The lines' quantities then leave the on-order counts and the screen is emptied. Declining the
// question or giving no reason returns 0 before anything is written.
int Shared_PurchaseOrder::VoidOrder() {
    if (!HasOrderNumber()) {
        return 0;
    }
    if (AskQuestion(u"Are you sure you want to void this purchase order?", u"Void Confirmation",
                    kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    juxString reason;
    int password = 0;
    // Cancelling the prompt is treated like an empty reason and gets the same message.
    if (juxGetString(this, u"Reason for voiding the order:", reason, password, u"Void Reason") == 0 ||
        reason.Trim().IsEmpty()) {
        ShowError(u"You must enter a reason for voinding the order", juxString());
        return 0;
    }
    juxDatabase& database = *g_theApp().GetDatabase();
    const juxString today = Today();
    // The lines go first: voided lines under a standing header can be voided again, while active lines
    // under a voided header would count as on order for ever.
    std::vector<std::pair<juxString, int32_t>> voided;
    {
        // Item and quantity of each line are collected while the rows are marked, but the counts
        // wait until the marking has been stored. If that update fails, the method leaves with
        // header and counts untouched.
        juxScopedRecordset lines(database);
        if (!lines.IsCreated() || !OpenOrderLines(lines.Id(), m_orderNumber)) {
            return 0;
        }
        for (int more = database.RecordsetMoveFirst(lines.Id()); more == 1;
             more = database.RecordsetMoveNext(lines.Id())) {
            database.RecordsetSetFieldValue(lines.Id(), u"isactive", u"N", 0);
            voided.emplace_back(lines.GetFieldValue(u"identityitemno"),
                                lines.GetFieldValue(u"quantity").ToLong());
        }
        // An order without active lines has nothing to update here and goes straight on to its
        // header.
        if (!voided.empty() && database.RecordsetUpdate(lines.Id(), 0) == 0) {
            return 0;
        }
    }
    {
        juxScopedRecordset header(database);
        if (header.OpenActiveRows(kHeaderTable, u"identityorderno", m_orderNumber)) {
            for (int more = database.RecordsetMoveFirst(header.Id()); more == 1;
                 more = database.RecordsetMoveNext(header.Id())) {
                // The header keeps who voided the order, when and why; the lines get the mark
                // alone.
                const std::pair<const char16_t*, juxString> values[] = {
                    {u"isactive", juxString(u"N")},
                    {u"note", reason},
                    {u"voideddate", today},
                    {u"voidedbyemployee", CurrentEmployee()}};
                for (const auto& [column, value] : values) {
                    database.RecordsetSetFieldValue(header.Id(), column, value, 0);
                }
            }
            database.RecordsetUpdate(header.Id(), 0);
        }
    }
    // Uses the quantities read from the table, not those on screen. A line of 12 lowers its item's
    // count by 12, and an item found on two lines is lowered once for each.
    for (const auto& [item, quantity] : voided) {
        UpdateOnOrderQuantity(item, -quantity);
    }
    m_document.Clear();
    // With the number gone the screen stands for a new, unsaved order again.
    m_orderNumber = juxString();
    SetOrderControls(0);
    return 1;
}

// Works in two ways. On an unsaved order the product just joins the document and waits for
// SaveOrder. On a saved one quantity and price are asked for, and the row is stored and counted
// before the line appears, so a failure leaves the document as it was.
int Shared_PurchaseOrder::AddItem() {
    juxString itemNumber;
    {
        // The block ends the picker before the next prompt opens, so the chosen number is copied
        // out first.
        Shared_ProductOnlySelectionDialog picker;
        picker.Show(this);
        if (picker.IsChosen() == 0) {
            return 0;
        }
        itemNumber = picker.GetChosenItemNo();
    }
    INVENTORYINFO product;
    if (!LoadInventoryInfo(itemNumber, product)) {
        return 0;
    }
    juxString quantity;
    // The last cost is a proposal: on a saved order the prompt shows it for editing, on an unsaved
    // one it goes into the line as it is.
    juxString unitPrice = product.lastcost;
    const juxString today = Today();
    // On an unsaved order this is skipped and the line starts with an empty quantity;
    // ValidateLines checks what has been entered when the order is saved.
    if (HasOrderNumber()) {
        if (juxGet2Strings(this, u"Quantity to order:", quantity, u"Cost pr unit:", unitPrice,
                           u"Enter quantity and expected price per unit...") == 0) {
            return 0;
        }
        // As at the first save: a line written with "-3" or "abc" would lower or garble the on-order count.
        if (!IsValidQuantity(quantity)) {
            ShowInvalidQuantity(*this, m_document.GetLineCount());
            return 0;
        }
        juxDatabase& database = *g_theApp().GetDatabase();
        juxScopedRecordset row(database);
        bool saved = row.IsCreated() && OpenOrderLines(row.Id(), m_orderNumber);
        if (saved) {
            // Adds one row to the order's opened lines and leaves the others alone, unlike
            // WriteLines, which goes through them from the first.
            database.RecordsetAddRow(row.Id(), 0);
            const std::pair<const char16_t*, juxString> values[] = {
                {u"identityemployeeno", CurrentEmployee()},
                {u"identitysupplierno", m_vendorNumber},
                {u"identityorderno", m_orderNumber},
                {u"identityitemno", product.identityitemno},
                {u"itemdescription", product.itemdescription},
                {u"weight", juxString()},
                {u"partnumber", juxString()},
                {u"sdate", today},
                {u"quantity", quantity},
                {u"unitprice", unitPrice},
                {u"isactive", juxString(u"Y")}};
            for (const auto& [column, value] : values) {
                database.RecordsetSetFieldValue(row.Id(), column, value, 0);
            }
            saved = database.RecordsetUpdate(row.Id(), 0) != 0;
        }
        if (!saved) {
            ShowError(u"Error saving the new item", u"Database Error");
            return 0;
        }
        // SaveOrder does no counting for an order that has a number, so the new quantity is
        // counted here, once the row is stored.
        UpdateOnOrderQuantity(product.identityitemno, quantity.ToLong());
    }
    // The saved quantity is "0" in both cases. For an unsaved order it makes SaveOrder count the
    // full quantity; for a saved one DeleteItem sees the 0 and falls back on the line's quantity.
    m_document.AddLine(product.identityitemno, product.scancode, product.itemdescription, quantity, unitPrice,
                       today, CurrentEmployee(), u"0", 1);
    return 1;
}

// Removes the selected line. On a saved order its row is deleted outright, not marked "N" as in
// VoidOrder, and the on-order count is lowered; on an unsaved order the document alone changes. No
// selection returns 0 without a message.
int Shared_PurchaseOrder::DeleteItem() {
    const int selected = m_document.GetSelectedLine();
    if (selected < 0) {
        return 0;
    }
    OrderLine line;
    if (m_document.GetLine(selected, line.itemNumber, line.sku, line.description, line.quantity,
                           line.unitPrice, line.date, line.employee, line.savedQuantity) == 0) {
        ShowError(u"Error retrieving selected item info.", u"Delete Item Error");
        return 0;
    }
    if (AskQuestion(u"Are you sure you want to delete the selected item?", u"Delete Confirmation",
                    kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    if (HasOrderNumber()) {
        juxDatabase& database = *g_theApp().GetDatabase();
        juxScopedRecordset row(database);
        bool deleted = false;
        if (row.IsCreated()) {
            // The row is found by its contents, as the document line holds no row key. Of two
            // identical lines just one is deleted, and it makes no difference which. If the values
            // on screen match no stored row, the deletion fails with the message below.
            const std::pair<const char16_t*, juxString> filters[] = {{u"identityorderno", m_orderNumber},
                                                                     {u"identityitemno", line.itemNumber},
                                                                     {u"itemdescription", line.description},
                                                                     {u"quantity", line.quantity},
                                                                     {u"unitprice", line.unitPrice}};
            for (const auto& [column, value] : filters) {
                database.RecordsetAddFilterColumn(row.Id(), column, u"=", value, 0, 0, 0);
            }
            database.RecordsetAddFilterColumn(row.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
            deleted = database.RecordsetOpen(row.Id(), kLinesTable) != 0 &&
                      database.RecordsetMoveFirst(row.Id()) == 1 &&
                      database.RecordsetDeleteCurrentRow(row.Id(), 0) != 0 &&
                      database.RecordsetUpdate(row.Id(), 0) != 0;
        }
        // The line stays in the document when its row could not be deleted, so the screen goes on
        // showing what is stored.
        if (!deleted) {
            ShowError(u"Error delete the selected item", u"Database Error");
            return 0;
        }
        // Takes back what was counted. A saved quantity of 5 lowers the count by 5; a line just
        // added by AddItem has saved quantity 0 and quantity 7, so 7 is used.
        const int32_t saved = line.savedQuantity.ToLong();
        UpdateOnOrderQuantity(line.itemNumber, -(saved > 0 ? saved : line.quantity.ToLong()));
    }
    m_document.DeleteSelectedLine();
    return 1;
}
