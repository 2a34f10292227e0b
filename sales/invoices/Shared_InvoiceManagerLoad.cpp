// The invoice manager's load and void of a stored invoice. A void is one unit of work
// (juxDatabase::RunUnitOfWork): the lines written as voided, their stock given back, the header written
// as voided and the customer's balance given back the invoice total are stored together or not at all,
// so a refused void can be tried again without anything counted twice. Where a back-end cannot take
// back what a failed unit wrote, the lines are set back by the work itself.
#include "sales/invoices/Shared_InvoiceManager.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "sales/invoices/ComputeInvoiceLine.h"
#include "sales/invoices/DocumentMoves.h"
#include "sales/invoices/KeptInvoiceLines.h"

#include <utility>
#include <vector>

namespace {

constexpr const char16_t* kHeaderTable = u"invoice_header";
constexpr const char16_t* kDetailTable = u"invoice_detail";

bool IsSet(const juxString& flag) {
    return flag.EqualsNoCase(u"Y");
}

// One line row as read before the void marked it, to set it back when the write was refused part way.
struct LineAsRead {
    juxString rowKey;
    juxString isActive;
    juxString itemStatus;
};

// The SQL back-ends write back every row but a refused one: the rows already written are set back to
// what they held, found by their row key (the record-file database writes all or nothing and has none).
void RestoreLines(juxDatabase& database, const juxString& number, const std::vector<LineAsRead>& lines) {
    bool restored = true;
    for (const LineAsRead& line : lines) {
        if (line.rowKey.IsEmpty()) {
            continue;
        }
        juxScopedRecordset row(database);
        if (!row.IsCreated()) {
            restored = false;
            continue;
        }
        database.RecordsetAddFilterColumn(row.Id(), u"juxuid", u"=", line.rowKey, 1, 0, 0);
        if (!database.RecordsetOpen(row.Id(), kDetailTable) || !database.RecordsetMoveFirst(row.Id())) {
            restored = false;
            continue;
        }
        if (row.GetFieldValue(u"isActive") == line.isActive &&
            row.GetFieldValue(u"itemStatus") == line.itemStatus) {
            continue;
        }
        database.RecordsetSetFieldValue(row.Id(), u"isActive", line.isActive, -1);
        database.RecordsetSetFieldValue(row.Id(), u"itemStatus", line.itemStatus, -1);
        restored = database.RecordsetUpdate(row.Id(), -1) != 0 && restored;
    }
    if (!restored) {
        juxLogLine(u"VoidInvoiceRows: the lines of invoice " + number +
                   u" could not all be set back after their void was refused");
    }
}

} // namespace

int Shared_InvoiceManager::LoadInvoice(const juxString& invoiceNumber) {
    Reset();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset lines(*database);
    if (!OpenKeptInvoiceLines(*database, lines, invoiceNumber)) {
        return 0;
    }
    juxScopedRecordset header(*database);
    if (!header.OpenActiveRows(kHeaderTable, u"identityinvoiceno", invoiceNumber) ||
        !database->RecordsetMoveFirst(header.Id())) {
        return 0;
    }

    INVOICEHEADERINFO record;
    record.identityinvoiceno = invoiceNumber;
    const std::pair<const char16_t*, juxString INVOICEHEADERINFO::*> texts[] = {
        {u"CreatedDate", &INVOICEHEADERINFO::CreatedDate},
        {u"sdate", &INVOICEHEADERINFO::sdate},
        {u"identityemployeeno", &INVOICEHEADERINFO::identityemployeeno},
        {u"identitycustomerno", &INVOICEHEADERINFO::identitycustomerno},
        {u"invoiceTotal", &INVOICEHEADERINFO::invoiceTotal},
        {u"paymentTotal", &INVOICEHEADERINFO::paymentTotal},
        {u"identityfobcodeno", &INVOICEHEADERINFO::identityfobcodeno},
        {u"identityshipcodeno", &INVOICEHEADERINFO::identityshipcodeno},
        {u"identityshipcompanyno", &INVOICEHEADERINFO::identityshipcompanyno},
        {u"requestedshipdate", &INVOICEHEADERINFO::requestedshipdate},
        {u"billtoaddressid", &INVOICEHEADERINFO::billtoaddressid},
        {u"shiptoname", &INVOICEHEADERINFO::shiptoname},
        {u"shiptoaddress", &INVOICEHEADERINFO::shiptoaddress},
        {u"shiptocity", &INVOICEHEADERINFO::shiptocity},
        {u"shiptostate", &INVOICEHEADERINFO::shiptostate},
        {u"shiptozipcode", &INVOICEHEADERINFO::shiptozipcode},
        {u"isinternationalshiptoaddress", &INVOICEHEADERINFO::isinternationalshiptoaddress},
        {u"shiptotelephone", &INVOICEHEADERINFO::shiptotelephone},
        {u"contactname", &INVOICEHEADERINFO::contactname},
        {u"contactemail", &INVOICEHEADERINFO::contactemail},
        {u"trackingno", &INVOICEHEADERINFO::trackingno},
    };
    for (const auto& [column, field] : texts) {
        record.*field = header.GetFieldValue(column);
    }
    record.shiponrequesteddate = IsSet(header.GetFieldValue(u"shiponrequesteddate")) ? 1 : 0;
    record.isTaxExempt = IsSet(header.GetFieldValue(u"isTaxExempt")) ? 1 : 0;
    record.isQuote = IsSet(header.GetFieldValue(u"isQuote")) ? 1 : 0;

    std::vector<INVOICELINEINFO> loaded;
    const std::pair<const char16_t*, juxString INVOICELINEINFO::*> lineTexts[] = {
        {u"identityitemno", &INVOICELINEINFO::identityitemno},
        {u"identityemployeeno", &INVOICELINEINFO::identityemployeeno},
        {u"scancode", &INVOICELINEINFO::scancode},
        {u"partnumber", &INVOICELINEINFO::partnumber},
        {u"weight", &INVOICELINEINFO::weight},
        {u"itemdescription", &INVOICELINEINFO::itemdescription},
        {u"quantity", &INVOICELINEINFO::quantity},
        {u"unitprice", &INVOICELINEINFO::unitprice},
        {u"wholesaleprice", &INVOICELINEINFO::wholesaleprice},
        {u"lastcost", &INVOICELINEINFO::lastcost},
        {u"quoteQuantity", &INVOICELINEINFO::quoteQuantity},
        {u"quoteUnitPrice", &INVOICELINEINFO::quoteUnitPrice},
        {u"taxrate", &INVOICELINEINFO::taxrate},
        {u"discountpercent", &INVOICELINEINFO::discountpercent},
        {u"discountamount", &INVOICELINEINFO::discountamount},
        {u"taxamount", &INVOICELINEINFO::taxamount},
        {u"duedate", &INVOICELINEINFO::duedate},
        {u"identitysalestaxno", &INVOICELINEINFO::identitysalestaxno},
        {u"identitycustomerno", &INVOICELINEINFO::identitycustomerno},
        {u"sdate", &INVOICELINEINFO::sdate},
        {u"itemoptions", &INVOICELINEINFO::itemoptions},
        {u"optionsPrice", &INVOICELINEINFO::optionsprice},
        {u"itemStatus", &INVOICELINEINFO::itemStatus},
    };
    for (int more = database->RecordsetMoveFirst(lines.Id()); more == 1;
         more = database->RecordsetMoveNext(lines.Id())) {
        INVOICELINEINFO line;
        for (const auto& [column, field] : lineTexts) {
            line.*field = lines.GetFieldValue(column);
        }
        line.isService = IsSet(lines.GetFieldValue(u"isService")) ? 1 : 0;
        if (record.isQuote != 0) {
            line.quantity = line.quoteQuantity;
            line.unitprice = line.quoteUnitPrice;
        }
        // The line rule of the screen and the save, from the discount the save stored.
        double discount = line.discountamount.ToDouble();
        double tax = 0;
        double lineTotal = 0;
        ComputeInvoiceLine(line.quantity.ToDouble(), line.unitprice.ToDouble(), line.optionsprice.ToDouble(),
                           line.taxrate.ToDouble(), line.discountpercent.ToDouble(), discount, tax,
                           lineTotal);
        line.lineTotal = juxString::FromDouble(lineTotal, 2);
        loaded.push_back(std::move(line));
    }

    m_header = std::move(record);
    m_lines = std::move(loaded);
    m_invoiceNumber = invoiceNumber;
    m_newInvoice = 0;
    return 1;
}

int Shared_InvoiceManager::VoidInvoice() {
    if (m_newInvoice != 0 || m_invoiceNumber.ToLong() < 1) {
        return 0;
    }
    if (VoidInvoiceRows(m_invoiceNumber) == 0) {
        return 0;
    }
    return Reset();
}

namespace {

// The work of a void's unit; false with reason set when a step failed.
bool VoidRows(juxDatabase& database, const juxString& invoiceNumber, juxString& reason) {
    std::vector<std::pair<juxString, int>> giveBack;
    {
        juxScopedRecordset lines(database);
        if (!lines.IsCreated()) {
            reason = u"unable to create a recordset";
            return false;
        }
        // Every active line, voided and returned ones too.
        database.RecordsetAddFilterColumn(lines.Id(), u"identityinvoiceno", u"=", invoiceNumber, 1, 0, 0);
        database.RecordsetAddFilterColumn(lines.Id(), u"isActive", u"<>", u"N", 1, 0, 0);
        if (!database.RecordsetOpen(lines.Id(), kDetailTable)) {
            reason = u"unable to open the invoice lines";
            return false;
        }
        std::vector<LineAsRead> asRead;
        // Only the SQL back-ends key their rows: the record file has no such column to be asked for.
        const bool keyed = database.IsSqlDatabase() != 0;
        for (int more = database.RecordsetMoveFirst(lines.Id()); more == 1;
             more = database.RecordsetMoveNext(lines.Id())) {
            asRead.push_back({keyed ? lines.GetFieldValue(u"juxuid") : juxString(),
                              lines.GetFieldValue(u"isActive"), lines.GetFieldValue(u"itemStatus")});
            const int quantity = lines.GetFieldValue(u"quantity").ToLong();
            if (quantity != 0) {
                giveBack.emplace_back(lines.GetFieldValue(u"identityitemno"), quantity);
            }
            database.RecordsetSetFieldValue(lines.Id(), u"isActive", u"N", -1);
            database.RecordsetSetFieldValue(lines.Id(), u"itemStatus", u"V", -1);
        }
        if (!database.RecordsetUpdate(lines.Id(), -1)) {
            reason = u"unable to write the invoice lines";
            RestoreLines(database, invoiceNumber, asRead);
            return false;
        }
    }
    if (!MoveDocumentStock(giveBack, reason)) {
        return false;
    }

    juxScopedRecordset header(database);
    if (!header.OpenActiveRows(kHeaderTable, u"identityinvoiceno", invoiceNumber) ||
        !database.RecordsetMoveFirst(header.Id())) {
        // Lines without a header: they are voided, there is no total to give back.
        return true;
    }
    const bool quote = IsSet(header.GetFieldValue(u"isQuote"));
    const juxString customer = header.GetFieldValue(u"identitycustomerno");
    const juxString total = header.GetFieldValue(u"invoiceTotal");
    juxString today;
    GetTodayDate(today);
    database.RecordsetSetFieldValue(header.Id(), u"isActive", u"N", -1);
    database.RecordsetSetFieldValue(header.Id(), u"voideddate", today, -1);
    database.RecordsetSetFieldValue(header.Id(), u"voidedbyemployee", g_theApp().GetCurrentUserNumber(), -1);
    if (!database.RecordsetUpdate(header.Id(), -1)) {
        reason = u"the header could not be marked voided";
        return false;
    }
    // The save added the total to the balance; the voided invoice is no longer owed.
    return quote || MoveDocumentBalance(customer, -total.ToDouble(), reason);
}

} // namespace

int VoidInvoiceRows(const juxString& invoiceNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxString reason;
    const int voided = database->RunUnitOfWork(u"void of invoice " + invoiceNumber, [&] {
        reason = juxString();
        return VoidRows(*database, invoiceNumber, reason) ? 1 : 0;
    });
    if (voided != 1) {
        juxString text;
        database->GetLastErrorText(text);
        juxLogLine(u"VoidInvoiceRows: invoice " + invoiceNumber + u" was not voided: " +
                   (reason.IsEmpty() ? text : reason + (text.IsEmpty() ? juxString() : u" (" + text + u")")));
    }
    return voided == 1 ? 1 : 0;
}
