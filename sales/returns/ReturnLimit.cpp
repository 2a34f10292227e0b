// What an original sale still lets a return take back, read from the sale's lines and its returns.
#include "sales/returns/ReturnLimit.h"

#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "sales/invoices/KeptInvoiceLines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char16_t* kRowsTable = u"returns";
// Quantities are typed texts added as doubles: a sum may miss a whole number by a rounding step.
constexpr double kTolerance = 1e-9;

// A quantity as the box names it: a whole number without decimals, otherwise with at most two.
juxString QuantityText(double quantity) {
    if (std::fabs(quantity - std::round(quantity)) < kTolerance) {
        return juxString::FromDouble(quantity, 0);
    }
    juxString text = juxString::FromDouble(quantity, 2);
    while (text.Right(1) == u"0") {
        text = text.Left(text.GetLength() - 1);
    }
    return text;
}

} // namespace

juxString ReturnExcessText(const ReturnExcess& excess) {
    const juxString what = excess.description.IsEmpty() ? u"item " + excess.itemNumber : excess.description;
    const juxString against = u" against invoice# " + excess.invoiceNumber + u".";
    // "Only 0 of" reads as a count the user could still use: with nothing left the box says so.
    if (excess.returnable < kTolerance) {
        return u"Nothing more of " + what + u" can be returned" + against;
    }
    return u"Only " + QuantityText(excess.returnable) + u" of " + what + u" can still be returned" + against;
}

int ReturnLimit::IndexOf(const juxString& itemNumber) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const SoldItem& item) { return item.itemNumber.EqualsNoCase(itemNumber); });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

bool ReturnLimit::Load(juxDatabase& database, const juxString& invoiceNumber, const juxString& excludedReturn) {
    m_invoiceNumber = invoiceNumber;
    m_items.clear();
    {
        // The sale's lines first: inside a save's unit they hold the sale, so two workstations returning
        // against it count one after the other.
        juxScopedRecordset lines(database);
        if (!OpenKeptInvoiceLines(database, lines, invoiceNumber)) {
            return false;
        }
        for (int more = database.RecordsetMoveFirst(lines.Id()); more == 1;
             more = database.RecordsetMoveNext(lines.Id())) {
            const juxString itemNumber = lines.GetFieldValue(u"identityitemno");
            int index = IndexOf(itemNumber);
            if (index < 0) {
                index = static_cast<int>(m_items.size());
                m_items.push_back(SoldItem{itemNumber, lines.GetFieldValue(u"itemdescription"), 0, 0});
            }
            m_items[static_cast<size_t>(index)].sold += lines.GetFieldValue(u"quantity").ToDouble();
        }
    }
    juxScopedRecordset returned(database);
    if (!returned.OpenActiveRows(kRowsTable, u"salesinvoiceno", invoiceNumber)) {
        m_items.clear();
        return false;
    }
    for (int more = database.RecordsetMoveFirst(returned.Id()); more == 1;
         more = database.RecordsetMoveNext(returned.Id())) {
        if (!excludedReturn.IsEmpty() && returned.GetFieldValue(u"identityinvoiceno") == excludedReturn) {
            continue;
        }
        const int index = IndexOf(returned.GetFieldValue(u"identityitemno"));
        if (index >= 0) {
            m_items[static_cast<size_t>(index)].returned += returned.GetFieldValue(u"quantity").ToDouble();
        }
    }
    return true;
}

std::optional<ReturnExcess> ReturnLimit::FindExcess(const std::vector<RETURNLINE>& lines) const {
    for (size_t index = 0; index < lines.size(); ++index) {
        const int found = IndexOf(lines[index].identityitemno);
        if (found < 0) {
            continue;
        }
        const SoldItem* item = &m_items[static_cast<size_t>(found)];
        // Each product is judged once, at its first line, by the sum of all its lines.
        bool seen = false;
        for (size_t earlier = 0; earlier < index && !seen; ++earlier) {
            seen = lines[earlier].identityitemno.EqualsNoCase(item->itemNumber);
        }
        if (seen) {
            continue;
        }
        double taken = 0;
        for (const RETURNLINE& line : lines) {
            if (line.identityitemno.EqualsNoCase(item->itemNumber)) {
                taken += line.quantity.ToDouble();
            }
        }
        const double returnable = std::max(0.0, item->sold - item->returned);
        if (taken > returnable + kTolerance) {
            return ReturnExcess{m_invoiceNumber, item->itemNumber,
                                item->description.IsEmpty() ? lines[index].itemdescription : item->description,
                                returnable};
        }
    }
    return std::nullopt;
}
