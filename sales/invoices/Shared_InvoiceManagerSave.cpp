// The save of the invoice manager as one unit of work (juxDatabase::RunUnitOfWork): the header row,
// the line rows, the stock given back for the old rows and taken for the new ones, and the customer's
// balance moved by the change of the total are stored together or not at all. A new invoice's number is
// drawn before the unit, in the counter's own short transaction, and a fresh one on every press of
// Save: a failed save may leave a number unused, never one used twice. The unit may run again from the
// start (another workstation took a lock first), so its work shows nothing and starts each run afresh.
// Where a back-end cannot take back what a failed unit wrote, the save takes back what it can once the
// unit ended: a new invoice leaves no row under its number, a stored one gets its header columns back
// as they were read, and the next attempt gives back the stock read before the first.
#include "sales/invoices/Shared_InvoiceManager.h"

#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxLog.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/invoices/ComputeInvoiceLine.h"
#include "sales/invoices/DocumentMoves.h"
#include "sales/invoices/KeptInvoiceLines.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr const char16_t* kHeaderTable = u"invoice_header";
constexpr const char16_t* kDetailTable = u"invoice_detail";
constexpr const char16_t* kInvoiceCounter = u"IDENTITYINVOICENO";
// The key of a new invoice when rows were stored under "0": no stored row has it either.
constexpr const char16_t* kNewInvoiceKey = u"NEWINVOICE";

using ColumnValue = std::pair<const char16_t*, juxString>;

juxString Flag(int value) {
    return juxString(value != 0 ? u"Y" : u"N");
}

// The header columns a save writes from the header record, in the order it writes them.
std::vector<ColumnValue> HeaderColumns(const INVOICEHEADERINFO& header) {
    return {
        {u"sdate", header.sdate},
        {u"identityemployeeno", header.identityemployeeno},
        {u"identitycustomerno", header.identitycustomerno},
        {u"identityfobcodeno", header.identityfobcodeno},
        {u"identityshipcodeno", header.identityshipcodeno},
        {u"identityshipcompanyno", header.identityshipcompanyno},
        {u"requestedshipdate", header.requestedshipdate},
        {u"shiponrequesteddate", Flag(header.shiponrequesteddate)},
        {u"billtoaddressid", header.billtoaddressid},
        {u"shiptoname", header.shiptoname},
        {u"shiptoaddress", header.shiptoaddress},
        {u"shiptocity", header.shiptocity},
        {u"shiptostate", header.shiptostate},
        {u"shiptozipcode", header.shiptozipcode},
        {u"isinternationalshiptoaddress", header.isinternationalshiptoaddress},
        {u"shiptotelephone", header.shiptotelephone},
        {u"isTaxExempt", Flag(header.isTaxExempt)},
        {u"isQuote", Flag(header.isQuote)},
        {u"contactname", header.contactname},
        {u"contactemail", header.contactemail},
        {u"trackingno", header.trackingno},
    };
}

// A line's status keeps it out of every amount.
bool IsVoidedOrReturned(const INVOICELINEINFO& line) {
    return line.itemStatus.EqualsNoCase(u"V") || line.itemStatus.EqualsNoCase(u"R");
}

// The commission of a line of an invoice: a fixed amount per line (method "A") or the rate in percent of
// quantity x unit price, before discount and without options; "0" for a product that earns none.
juxString Commission(const INVOICELINEINFO& line, const INVENTORYINFO& product) {
    if (product.commissionable == 0) {
        return u"0";
    }
    const double rate = product.commissionrate.ToDouble();
    if (product.CommissionMethod.EqualsNoCase(u"A")) {
        return juxString::FromDouble(rate, 2);
    }
    return juxString::FromDouble(line.quantity.ToDouble() * line.unitprice.ToDouble() * rate / 100, 2);
}

juxString DatabaseText(juxDatabase& database) {
    juxString text;
    database.GetLastErrorText(text);
    return text.IsEmpty() ? text : u" (" + text + u")";
}

// Every row of table under the invoice number deleted (only the rows not marked inactive when
// onlyActive); true when none is left to delete.
bool DeleteRowsOfInvoice(juxDatabase& database, const char16_t* table, const juxString& number,
                         bool onlyActive) {
    juxScopedRecordset rows(database);
    if (!rows.IsCreated()) {
        return false;
    }
    database.RecordsetAddFilterColumn(rows.Id(), u"identityinvoiceno", u"=", number, 1, 0, 0);
    if (onlyActive) {
        database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 1, 0, 0);
    }
    if (!database.RecordsetOpen(rows.Id(), table)) {
        return false;
    }
    if (!database.RecordsetMoveFirst(rows.Id())) {
        return true;
    }
    if (!database.RecordsetTrimToSize(rows.Id(), 0)) {
        return false;
    }
    return database.RecordsetUpdate(rows.Id(), -1) != 0;
}

// The stored invoice's header columns set back to the values read before the save wrote them.
bool RestoreHeader(juxDatabase& database, const juxString& number, const std::vector<ColumnValue>& asRead) {
    juxScopedRecordset header(database);
    if (!header.OpenActiveRows(kHeaderTable, u"identityinvoiceno", number) ||
        !database.RecordsetMoveFirst(header.Id())) {
        return false;
    }
    bool changed = false;
    for (const auto& [column, value] : asRead) {
        if (header.GetFieldValue(column) != value) {
            database.RecordsetSetFieldValue(header.Id(), column, value, -1);
            changed = true;
        }
    }
    return !changed || database.RecordsetUpdate(header.Id(), -1) != 0;
}

} // namespace

// What one attempt wrote, and what must move once it is known to have gone through.
struct Shared_InvoiceManager::WrittenInvoice {
    enum class Stage { NotWritten, HeaderWritten, Written };
    Stage stage = Stage::NotWritten;
    juxString reason;
    juxString number;
    bool addedHeader = false;
    // Set once the stock to give back is known.
    bool collected = false;
    std::vector<StockMove> giveBack;
    std::vector<StockMove> take;
    juxString oldTotal = u"0";
    std::vector<ColumnValue> headerAsRead;
};

int Shared_InvoiceManager::SaveInvoice() {
    m_lastErrorText = juxString();
    m_numberDrawFailed = false;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        m_lastErrorText = u"SaveInvoice: no database is open";
        return 0;
    }
    const bool isNew = m_newInvoice != 0 && m_invoiceNumber.ToLong() == 0;
    // A header and rows without a number must never be stored.
    juxString number = m_invoiceNumber;
    if (isNew && NextIdentityValue(*database, kInvoiceCounter, number) != 1) {
        m_lastErrorText = u"SaveInvoice: unable to get a new invoice number";
        m_numberDrawFailed = true;
        return 0;
    }
    // The products of the lines, for their cost and commission: read before the unit, whose reads lock
    // what they find until it ends.
    std::vector<INVENTORYINFO> products(m_lines.size());
    for (size_t index = 0; index < m_lines.size(); ++index) {
        juxFindInventoryInfoByScancode(m_lines[index].scancode, products[index]);
    }
    WrittenInvoice written;
    const auto work = [&] {
        // Each run starts from what the screen holds: nothing of a run before is kept.
        written = WriteInvoice(*database, isNew, number, products);
        return written.stage == WrittenInvoice::Stage::Written && MoveStockAndBalance(written) ? 1 : 0;
    };
    if (database->RunUnitOfWork(u"invoice " + number, work) != 1) {
        // What a back-end that cannot roll a unit back kept of it; after a rollback nothing is left.
        if (written.stage != WrittenInvoice::Stage::NotWritten) {
            UndoFailedWrite(*database, written, isNew);
        }
        if (!isNew && written.collected) {
            m_stockToGiveBack = written.giveBack;
        }
        if (written.reason.IsEmpty()) {
            written.reason = u"the invoice could not be stored" + DatabaseText(*database);
        }
        m_lastErrorText = u"SaveInvoice: " + written.reason;
        juxLogLine(u"SaveInvoice: invoice " + number + u" was not stored: " + written.reason);
        return 0;
    }
    m_invoiceNumber = number;
    m_newInvoice = 0;
    m_stockToGiveBack.reset();
    return 1;
}

Shared_InvoiceManager::WrittenInvoice Shared_InvoiceManager::WriteInvoice(
    juxDatabase& database, bool isNew, const juxString& number, const std::vector<INVENTORYINFO>& products) {
    WrittenInvoice written;
    written.number = number;
    const bool quote = m_header.isQuote != 0;

    // Voided and returned rows are neither rewritten nor given back.
    std::optional<juxScopedRecordset> detailRows;
    std::optional<juxScopedRecordset> headerRows;
    // A new invoice opens both empty under the key "0" first: digits are compared on the bare indexed
    // column, so the unit's locking read holds only the index gap before the first number instead of
    // every row of both tables. Rows stored under "0" (no save writes them) send it to the other key.
    for (const juxString& key : isNew ? std::vector<juxString>{u"0", kNewInvoiceKey} : std::vector{m_invoiceNumber}) {
        detailRows.reset();
        headerRows.reset();
        detailRows.emplace(database);
        if (!detailRows->IsCreated()) {
            written.reason = u"unable to create a recordset" + DatabaseText(database);
            return written;
        }
        if (!OpenKeptInvoiceLines(database, *detailRows, key)) {
            written.reason = u"unable to open the invoice lines" + DatabaseText(database);
            return written;
        }
        headerRows.emplace(database);
        if (!headerRows->OpenActiveRows(kHeaderTable, u"identityinvoiceno", key)) {
            written.reason = u"unable to open the invoice header" + DatabaseText(database);
            return written;
        }
        if (!isNew || (database.RecordsetMoveFirst(detailRows->Id()) != 1 &&
                       database.RecordsetMoveFirst(headerRows->Id()) != 1)) {
            break;
        }
    }
    juxScopedRecordset& detail = *detailRows;
    juxScopedRecordset& header = *headerRows;
    const uint32_t headerId = header.Id();
    const uint32_t detailId = detail.Id();
    if (!database.RecordsetMoveFirst(headerId)) {
        if (!database.RecordsetAddRow(headerId, -1)) {
            written.reason = u"unable to add the invoice header" + DatabaseText(database);
            return written;
        }
        written.addedHeader = true;
    }
    database.RecordsetSetFieldValue(headerId, u"identityinvoiceno", written.number, -1);
    if (isNew) {
        database.RecordsetSetFieldValue(headerId, u"isActive", u"Y", -1);
    }

    // The stock of the stored rows; it comes back only once the new rows are written.
    if (m_stockToGiveBack) {
        written.giveBack = *m_stockToGiveBack;
    } else {
        for (int more = database.RecordsetMoveFirst(detailId); more == 1;
             more = database.RecordsetMoveNext(detailId)) {
            const int32_t quantity = detail.GetFieldValue(u"quantity").ToLong();
            if (quantity != 0) {
                written.giveBack.emplace_back(detail.GetFieldValue(u"identityitemno"), quantity);
            }
        }
    }
    written.collected = true;

    for (const auto& [column, value] : HeaderColumns(m_header)) {
        if (!written.addedHeader) {
            written.headerAsRead.emplace_back(column, header.GetFieldValue(column));
        }
        database.RecordsetSetFieldValue(headerId, column, value, -1);
    }

    // The stored rows are reused in their order; the rest are added or deleted.
    int64_t rows = 0;
    database.RecordsetGetRowCount(detailId, rows);
    const auto lineCount = static_cast<int64_t>(m_lines.size());
    // A line without its row would be left out of the stored invoice and its total.
    bool fitted = true;
    for (int64_t row = rows; row < lineCount && fitted; ++row) {
        fitted = database.RecordsetAddRow(detailId, -1) != 0;
    }
    if (fitted && rows > lineCount) {
        fitted = database.RecordsetTrimToSize(detailId, lineCount) != 0;
    }
    if (!fitted) {
        written.reason = u"unable to add the invoice lines" + DatabaseText(database);
        return written;
    }

    double invoiceSum = 0;
    if (database.RecordsetMoveFirst(detailId)) {
        for (size_t index = 0; index < m_lines.size(); ++index) {
            const INVOICELINEINFO& line = m_lines[index];
            const INVENTORYINFO& product = products[index];
            const juxString quantity = quote ? juxString(u"0") : line.quantity;
            const ColumnValue values[] = {
                {u"identityinvoiceno", written.number},
                {u"identityitemno", line.identityitemno},
                {u"identityemployeeno", line.identityemployeeno},
                {u"scancode", line.scancode},
                {u"partnumber", line.partnumber},
                {u"isService", Flag(line.isService)},
                {u"weight", line.weight},
                {u"itemdescription", line.itemdescription},
                {u"quantity", quantity},
                {u"unitprice", quote ? juxString(u"0") : line.unitprice},
                {u"wholesaleprice", line.wholesaleprice},
                {u"quoteQuantity", line.quoteQuantity},
                {u"quoteUnitPrice", line.quoteUnitPrice},
                {u"taxrate", line.taxrate},
                {u"discountpercent", line.discountpercent},
                {u"discountamount", line.discountamount},
                {u"duedate", line.duedate},
                {u"identitysalestaxno", line.identitysalestaxno},
                {u"identitycustomerno", line.identitycustomerno},
                {u"sdate", line.sdate},
                {u"itemoptions", line.itemoptions},
                {u"optionsprice", line.optionsprice},
                {u"isActive", u"Y"},
            };
            for (const auto& [column, value] : values) {
                database.RecordsetSetFieldValue(detailId, column, value, -1);
            }
            double discount = line.discountamount.ToDouble();
            double tax = 0;
            double lineTotal = 0;
            if (!quote && !IsVoidedOrReturned(line)) {
                // The options price counts per unit, as on screen.
                ComputeInvoiceLine(line.quantity.ToDouble(), line.unitprice.ToDouble(),
                                   line.optionsprice.ToDouble(), line.taxrate.ToDouble(),
                                   line.discountpercent.ToDouble(), discount, tax, lineTotal);
                invoiceSum += lineTotal;
            }
            database.RecordsetSetFieldValue(detailId, u"taxAmount", juxString::FromDouble(tax, 2), -1);
            // Replaces the text written above: the stored discount is the one taken off.
            database.RecordsetSetFieldValue(detailId, u"discountAmount", juxString::FromDouble(discount, 2),
                                            -1);
            database.RecordsetSetFieldValue(detailId, u"lastcost", product.lastcost, -1);
            database.RecordsetSetFieldValue(detailId, u"commissionamount",
                                            quote ? juxString(u"0") : Commission(line, product), -1);
            const int32_t whole = quantity.ToLong();
            if (!quote && whole != 0) {
                written.take.emplace_back(line.identityitemno, whole);
            }
            if (index + 1 < m_lines.size() && !database.RecordsetMoveNext(detailId)) {
                written.reason = u"unable to add the invoice lines" + DatabaseText(database);
                return written;
            }
        }
    }

    // A new row reads empty: the whole total is then added to the balance.
    written.oldTotal = header.GetFieldValue(u"invoiceTotal");
    if (!written.addedHeader) {
        written.headerAsRead.emplace_back(u"invoiceTotal", written.oldTotal);
    }
    if (!quote) {
        m_header.invoiceTotal = juxString::FromDouble(invoiceSum, 2);
        database.RecordsetSetFieldValue(headerId, u"invoiceTotal", m_header.invoiceTotal, -1);
    }

    if (!database.RecordsetUpdate(headerId, -1)) {
        written.reason = u"unable to write the invoice header" + DatabaseText(database);
        return written;
    }
    written.stage = WrittenInvoice::Stage::HeaderWritten;
    if (!database.RecordsetUpdate(detailId, -1)) {
        written.reason = u"unable to write the invoice lines" + DatabaseText(database);
        return written;
    }
    written.stage = WrittenInvoice::Stage::Written;
    return written;
}

void Shared_InvoiceManager::UndoFailedWrite(juxDatabase& database, const WrittenInvoice& written,
                                            bool isNew) {
    bool undone = true;
    if (written.addedHeader) {
        // A new invoice leaves no header under its number, inactive ones included: the voided-invoice
        // reports list those.
        undone = DeleteRowsOfInvoice(database, kHeaderTable, written.number, !isNew);
    } else {
        undone = RestoreHeader(database, written.number, written.headerAsRead);
    }
    if (isNew) {
        undone = DeleteRowsOfInvoice(database, kDetailTable, written.number, false) && undone;
    }
    if (!undone) {
        juxLogLine(u"SaveInvoice: invoice " + written.number +
                   u" could not be taken back after its lines were refused" + DatabaseText(database));
    }
}

bool Shared_InvoiceManager::MoveStockAndBalance(WrittenInvoice& written) const {
    std::vector<DocumentStockMove> moves = written.giveBack;
    if (m_header.isQuote == 0) {
        for (const auto& [item, quantity] : written.take) {
            moves.emplace_back(item, -quantity);
        }
    }
    if (!MoveDocumentStock(moves, written.reason)) {
        return false;
    }
    return m_header.isQuote != 0 ||
           MoveDocumentBalance(m_header.identitycustomerno,
                               m_header.invoiceTotal.ToDouble() - written.oldTotal.ToDouble(), written.reason);
}
