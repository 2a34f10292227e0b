#include "sales/returns/StoredReturn.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/invoices/ComputeInvoiceLine.h"
#include "sales/invoices/DocumentMoves.h"
#include "sales/invoices/FormatRatePercent.h"
#include "sales/returns/ReturnLimit.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr const char16_t* kHeaderTable = u"returns_header";
constexpr const char16_t* kRowsTable = u"returns";
constexpr const char16_t* kReturnCounter = u"IDENTITYINVOICENO";

juxString Cents(const juxString& text) {
    return juxString::FromDouble(text.ToDouble(), 2);
}

// The whole quantity of each item of lines times sign, added to the moves of that item (first
// appearance order).
void AddMoves(std::vector<std::pair<juxString, int>>& moves, const std::vector<RETURNLINE>& lines, int sign) {
    for (const RETURNLINE& line : lines) {
        const int quantity = static_cast<int>(line.quantity.ToLong()) * sign;
        bool found = false;
        for (auto& [item, amount] : moves) {
            if (item == line.identityitemno) {
                amount += quantity;
                found = true;
                break;
            }
        }
        if (!found) {
            moves.emplace_back(line.identityitemno, quantity);
        }
    }
}

// Runs work as the unit of work named name; when it fails, the log and an error box (shown after the
// unit ended) say what was not stored and why. A work that refused the return itself (refusal set)
// stores nothing and shows its own box instead.
bool RunReturnUnit(juxDatabase& database, const juxString& name, juxString& reason,
                   const std::function<bool()>& work, std::optional<ReturnExcess>* refusal = nullptr) {
    const int stored = database.RunUnitOfWork(name, [&] {
        reason = juxString();
        if (refusal != nullptr) {
            refusal->reset();
        }
        return work() ? 1 : 0;
    });
    if (stored == 1) {
        return true;
    }
    if (refusal != nullptr && refusal->has_value()) {
        juxShowError(juxMainFrameOwner(), ReturnExcessText(**refusal), kReturnExcessTitle);
        return false;
    }
    juxString text;
    database.GetLastErrorText(text);
    if (reason.IsEmpty()) {
        reason = text.IsEmpty() ? juxString(u"the database did not store it") : text;
    } else if (!text.IsEmpty()) {
        reason += u" (" + text + u")";
    }
    juxLogLine(u"StoredReturn: " + name + u" was not stored: " + reason);
    juxShowError(juxMainFrameOwner(), u"The " + name + u" was not stored:\n" + reason, u"Database Error");
    return false;
}

RETURNLINE ReadLine(juxScopedRecordset& rows) {
    RETURNLINE line;
    line.identityitemno = rows.GetFieldValue(u"identityitemno");
    line.scancode = rows.GetFieldValue(u"scancode");
    line.partnumber = rows.GetFieldValue(u"partnumber");
    line.itemdescription = rows.GetFieldValue(u"itemdescription");
    line.quantity = rows.GetFieldValue(u"quantity");
    line.unitprice = rows.GetFieldValue(u"unitprice");
    line.optionsprice = rows.GetFieldValue(u"optionsprice");
    line.taxrate = rows.GetFieldValue(u"taxrate");
    line.discountpercent = rows.GetFieldValue(u"discountPercent");
    line.sdate = rows.GetFieldValue(u"sdate");
    line.identityemployeeno = rows.GetFieldValue(u"identityemployeeno");
    return line;
}

} // namespace

double ReturnLinesTotal(const std::vector<RETURNLINE>& lines) {
    double total = 0;
    for (const RETURNLINE& line : lines) {
        double discount = 0;
        double tax = 0;
        double lineTotal = 0;
        ComputeInvoiceLine(line.quantity.ToDouble(), line.unitprice.ToDouble(), line.optionsprice.ToDouble(),
                           line.taxrate.ToDouble(), line.discountpercent.ToDouble(), discount, tax, lineTotal);
        total += lineTotal;
    }
    return total;
}

bool NextReturnNumber(juxString& number) {
    juxDatabase* database = g_theApp().GetDatabase();
    return database != nullptr && NextIdentityValue(*database, kReturnCounter, number) == 1;
}

void StoredReturn::Start(const juxString& customer) {
    // A copy first: customer may be this object's own.
    juxString kept = customer;
    *this = StoredReturn();
    m_customer = std::move(kept);
}

void StoredReturn::SetOriginalInvoice(const juxString& invoiceNumber) {
    // As the column stores it, so the rows that name the sale are found by one text.
    const int64_t number = invoiceNumber.ToInt64();
    m_originalInvoice = number > 0 ? juxString::FromInt64(number) : juxString();
}

bool StoredReturn::IsWalkIn() const {
    return m_customer == juxApplication::WalkInCustomerId;
}

StoredReturn::SaveResult StoredReturn::Save(const std::vector<RETURNLINE>& lines) {
    m_firstSave = false;
    const bool isNew = m_number.ToLong() == 0;
    if (isNew && lines.empty()) {
        juxShowError(juxMainFrameOwner(), u"Invoice does not contain any items.", u"Blank invoice cannot be saved.");
        return SaveResult::NotSaved;
    }
    if (m_customer.ToLong() == 0) {
        juxShowError(juxMainFrameOwner(), u"Unable to determine the selected customer.", u"Cannot save returns.");
        return SaveResult::NotSaved;
    }
    if (isNew && m_drawnNumber.ToLong() == 0 && !NextReturnNumber(m_drawnNumber)) {
        return SaveResult::NotSaved;
    }
    const juxString number = isNew ? m_drawnNumber : m_number;
    juxString today;
    GetTodayDate(today);
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return SaveResult::NotSaved;
    }
    const double total = ReturnLinesTotal(lines);
    juxString reason;
    std::optional<ReturnExcess> excess;
    // Rows, stock and balance are one unit; what this object holds changes only once it was stored.
    const bool stored = RunReturnUnit(*database, u"return " + number, reason, [&] {
        if (!m_originalInvoice.IsEmpty()) {
            // Read inside the unit, so a return saved meanwhile at another workstation counts.
            ReturnLimit limit;
            if (!limit.Load(*database, m_originalInvoice, number)) {
                reason = u"unable to read the original sale " + m_originalInvoice;
                return false;
            }
            excess = limit.FindExcess(lines);
            if (excess) {
                return false;
            }
        }
        if (!WriteRows(number, lines)) {
            reason = u"unable to write the return";
            return false;
        }
        std::vector<StockMove> moves;
        AddMoves(moves, lines, 1);
        AddMoves(moves, m_lines, -1);
        return MoveDocumentStock(moves, reason) && MoveBalance(-(total - m_total), reason);
    }, &excess);
    if (!stored) {
        return SaveResult::NotSaved;
    }
    m_number = number;
    m_drawnNumber = juxString();
    m_date = today;
    m_lines = lines;
    m_total = total;
    m_firstSave = isNew;
    return SaveResult::Saved;
}

bool StoredReturn::WriteRows(const juxString& number, const std::vector<RETURNLINE>& lines) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxString today;
    GetTodayDate(today);
    juxScopedRecordset rows(*database);
    juxScopedRecordset header(*database);
    if (!rows.OpenActiveRows(kRowsTable, u"identityinvoiceno", number) ||
        !header.OpenActiveRows(kHeaderTable, u"identityinvoiceno", number)) {
        return false;
    }
    if (!database->RecordsetMoveFirst(header.Id()) && !database->RecordsetAddRow(header.Id(), -1)) {
        return false;
    }
    const std::pair<const char16_t*, juxString> headerValues[] = {
        {u"identityinvoiceno", number},
        {u"identityemployeeno", g_theApp().GetCurrentUserNumber()},
        {u"identitycustomerno", m_customer},
        {u"sdate", today},
        {u"isActive", u"Y"},
    };
    for (const auto& [column, value] : headerValues) {
        database->RecordsetSetFieldValue(header.Id(), column, value, -1);
    }
    if (database->RecordsetUpdate(header.Id(), -1) == 0) {
        return false;
    }

    // The rows a return already has are reused in their order; the rest are added or deleted.
    int64_t count = 0;
    database->RecordsetGetRowCount(rows.Id(), count);
    const auto wanted = static_cast<int64_t>(lines.size());
    for (int64_t row = count; row < wanted; ++row) {
        if (database->RecordsetAddRow(rows.Id(), -1) == 0) {
            return false;
        }
    }
    if (count > wanted && database->RecordsetTrimToSize(rows.Id(), wanted) == 0) {
        return false;
    }
    if (wanted > 0 && database->RecordsetMoveFirst(rows.Id())) {
        for (size_t index = 0; index < lines.size(); ++index) {
            const RETURNLINE& line = lines[index];
            double discount = 0;
            double tax = 0;
            double lineTotal = 0;
            ComputeInvoiceLine(line.quantity.ToDouble(), line.unitprice.ToDouble(),
                               line.optionsprice.ToDouble(), line.taxrate.ToDouble(),
                               line.discountpercent.ToDouble(), discount, tax, lineTotal);
            const std::pair<const char16_t*, juxString> values[] = {
                {u"identityinvoiceno", number},
                {u"salesinvoiceno", m_originalInvoice.IsEmpty() ? juxString(u"0") : m_originalInvoice},
                {u"identityemployeeno", line.identityemployeeno},
                {u"identitycustomerno", m_customer},
                {u"identityitemno", line.identityitemno},
                {u"scancode", line.scancode},
                {u"partnumber", line.partnumber},
                {u"weight", juxString()},
                {u"itemdescription", line.itemdescription},
                {u"sdate", line.sdate},
                {u"quantity", line.quantity},
                {u"unitprice", Cents(line.unitprice)},
                {u"optionsprice", Cents(line.optionsprice)},
                {u"taxamount", juxString::FromDouble(tax, 2)},
                // The rates keep the precision the total was reached with, so the rebuild counts the same.
                {u"taxrate", FormatRatePercent(line.taxrate.ToDouble())},
                {u"discountPercent", FormatRatePercent(line.discountpercent.ToDouble())},
                {u"discountamount", juxString::FromDouble(SubtractedInvoiceDiscount(discount), 2)},
                {u"isActive", u"Y"},
            };
            for (const auto& [column, value] : values) {
                database->RecordsetSetFieldValue(rows.Id(), column, value, -1);
            }
            if (index + 1 < lines.size() && database->RecordsetMoveNext(rows.Id()) != 1) {
                return false;
            }
        }
    }
    return database->RecordsetUpdate(rows.Id(), -1) != 0;
}

bool StoredReturn::Load(const juxString& number) {
    const juxString customer = m_customer;
    Start(customer);
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || number.ToLong() == 0) {
        return false;
    }
    juxScopedRecordset header(*database);
    if (!header.OpenActiveRows(kHeaderTable, u"identityinvoiceno", number) ||
        !database->RecordsetMoveFirst(header.Id())) {
        return false;
    }
    m_customer = header.GetFieldValue(u"identitycustomerno");
    m_date = header.GetFieldValue(u"sdate");
    m_number = number;
    juxScopedRecordset rows(*database);
    if (rows.OpenActiveRows(kRowsTable, u"identityinvoiceno", number)) {
        for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1;
             more = database->RecordsetMoveNext(rows.Id())) {
            if (m_lines.empty()) {
                SetOriginalInvoice(rows.GetFieldValue(u"salesinvoiceno"));
            }
            m_lines.push_back(ReadLine(rows));
        }
    }
    m_total = ReturnLinesTotal(m_lines);
    return true;
}

bool StoredReturn::Void() {
    if (m_number.ToLong() == 0) {
        return false;
    }
    if (IsWalkIn()) {
        juxShowError(juxMainFrameOwner(), u"Walk-in customer returns cannot be voided", juxString());
        return false;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    bool headerVoided = false;
    juxString reason;
    // Rows, stock, balance and header are one unit.
    const bool stored = RunReturnUnit(*database, u"void of return " + m_number, reason, [&] {
        headerVoided = false;
        std::vector<RETURNLINE> voided;
        {
            juxScopedRecordset rows(*database);
            if (!rows.OpenActiveRows(kRowsTable, u"identityinvoiceno", m_number)) {
                reason = u"unable to open the return's rows";
                return false;
            }
            for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1;
                 more = database->RecordsetMoveNext(rows.Id())) {
                voided.push_back(ReadLine(rows));
                database->RecordsetSetFieldValue(rows.Id(), u"isActive", u"N", -1);
            }
            if (!voided.empty() && database->RecordsetUpdate(rows.Id(), -1) == 0) {
                reason = u"unable to write the return's rows";
                return false;
            }
        }
        std::vector<StockMove> moves;
        AddMoves(moves, voided, -1);
        if (!MoveDocumentStock(moves, reason) || !MoveBalance(ReturnLinesTotal(voided), reason)) {
            return false;
        }
        juxScopedRecordset header(*database);
        if (!header.OpenActiveRows(kHeaderTable, u"identityinvoiceno", m_number) ||
            !database->RecordsetMoveFirst(header.Id())) {
            // Voided meanwhile at another workstation: nothing was left to void.
            return true;
        }
        database->RecordsetSetFieldValue(header.Id(), u"isActive", u"N", -1);
        if (database->RecordsetUpdate(header.Id(), -1) == 0) {
            reason = u"unable to write the return's header";
            return false;
        }
        headerVoided = true;
        return true;
    });
    if (!stored) {
        return false;
    }
    Start(m_customer);
    return headerVoided;
}

bool StoredReturn::MoveBalance(double amount, juxString& reason) const {
    return IsWalkIn() || MoveDocumentBalance(m_customer, amount, reason);
}
