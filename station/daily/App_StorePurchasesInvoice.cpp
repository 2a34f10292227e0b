// The store purchases dialog: choosing and loading an invoice, saving and deleting it.
#include "station/daily/App_StorePurchases.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/KeptRowsRewrite.h"
#include "station/daily/PurchaseInvoiceParts.h"
#include "station/daily/StoreLine.h"

namespace {

constexpr const char16_t* kInvoiceKey = u"identityinvoiceno";
constexpr const char16_t* kDepartmentKey = u"identitydeptno";
constexpr const char16_t* kItemKey = u"identityitemno";
constexpr const char16_t* kIsDepartment = u"isDepartment";

bool IsDepartmentRow(juxScopedRecordset& row) {
    return row.GetFieldValue(kIsDepartment).EqualsNoCase(u"Y");
}

} // namespace

void App_StorePurchases::EditInvoice() {
    juxString invoiceNo;
    if (ChoosePurchaseInvoice(this, kHeaderTable, invoiceNo) == 1) {
        LoadInvoice(invoiceNo);
    }
}

void App_StorePurchases::LoadInvoice(const juxString& invoiceNo) {
    m_grid.SetTitle(juxString(u"Store Purchases from Invoice# ") + invoiceNo);
    m_grid.ClearValues();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    {
        juxScopedRecordset header(*database);
        if (!header.OpenActiveRows(kHeaderTable, kInvoiceKey, invoiceNo) ||
            database->RecordsetMoveFirst(header.Id()) != 1) {
            return;
        }
        m_invoiceDate = header.GetFieldValue(u"sdate");
        m_dateLabel.SetText(FormatStoredDate(m_invoiceDate));
        m_vendorNumber = header.GetFieldValue(u"identitysupplierno");
        m_vendorInvoiceField.SetText(header.GetFieldValue(u"supplier_invoiceno"));
    }
    m_deleteInvoiceButton.SetEnabled(1);
    m_invoiceNumberField.SetText(invoiceNo);
    m_newInvoice = 0;
    EnableEntry(true);

    juxScopedRecordset lines(*database);
    if (!lines.OpenActiveRows(kLinesTable, kInvoiceKey, invoiceNo)) {
        return;
    }
    const uint32_t id = lines.Id();
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        // Values go in as stored; the stored amount of a product line is not read: the grid computes it.
        if (IsDepartmentRow(lines)) {
            m_grid.SetAmount(lines.GetFieldValue(kDepartmentKey), u"Amount", lines.GetFieldValue(u"amount"));
        } else {
            const juxString key = lines.GetFieldValue(kItemKey);
            m_grid.SetQuantityOrPrice(key, u"Quantity", lines.GetFieldValue(u"quantity"));
            m_grid.SetQuantityOrPrice(key, u"UnitPrice", lines.GetFieldValue(u"unitprice"));
        }
    }
}

void App_StorePurchases::DeleteInvoice() {
    if (AskQuestion(u"Delete current invoice?", u"Confirm deletion", kQuestionYesNo) != kAnswerYes) {
        return;
    }
    const juxString invoiceNo = m_invoiceNumberField.GetText();
    juxDatabase* database = g_theApp().GetDatabase();
    // The lines go first: a header left behind can be loaded and deleted again, while lines left behind
    // by a deleted header would still count in the dashboard, the reports and the stock recount.
    if (database == nullptr || !DeleteInvoiceRows(*database, kLinesTable, invoiceNo, true) ||
        !DeleteInvoiceRows(*database, kHeaderTable, invoiceNo, false)) {
        ShowError(u"Error saving changes", u"Database error");
        return;
    }
    ClearEntry();
    EnableEntry(false);
    m_deleteInvoiceButton.SetEnabled(0);
}

bool App_StorePurchases::SaveInvoice() {
    std::vector<StoreLine> lines;
    if (!CheckInvoiceFields(*this, m_invoiceDate, m_vendorInvoiceField.GetText()) ||
        !CheckStoreLines(m_grid, *this, lines)) {
        return false;
    }
    // A new invoice's number is drawn here and is the number of the header, of every line and, once the
    // header is saved, of the field.
    juxString invoiceNo = m_invoiceNumberField.GetText();
    juxDatabase* database = g_theApp().GetDatabase();
    if (m_newInvoice != 0 && !TakeNewInvoiceNumber(*this, database, kCounter, m_vendorNumber, invoiceNo)) {
        return false;
    }
    if (database == nullptr || !SaveHeader(*database, invoiceNo)) {
        return false;
    }
    m_newInvoice = 0;
    m_invoiceNumberField.SetText(invoiceNo);
    return SaveLines(*database, invoiceNo, lines);
}

bool App_StorePurchases::SaveHeader(juxDatabase& database, const juxString& invoiceNo) {
    bool written = false;
    {
        juxScopedRecordset header(database);
        if (header.OpenActiveRows(kHeaderTable, kInvoiceKey, invoiceNo)) {
            const uint32_t id = header.Id();
            auto set = [&](const char16_t* column, const juxString& value) {
                database.RecordsetSetFieldValue(id, juxString(column), value, -1);
            };
            bool ready = true;
            if (database.RecordsetMoveFirst(id) != 1) {
                // Vendor and number are written only when the header is created.
                ready = database.RecordsetAddRow(id, -1) == 1;
                if (ready) {
                    set(u"identitysupplierno", m_vendorNumber);
                    set(kInvoiceKey, invoiceNo);
                }
            }
            if (ready) {
                set(u"sdate", m_invoiceDate);
                set(u"identityemployeeno", g_theApp().GetCurrentUserNumber());
                set(u"supplier_invoiceno", m_vendorInvoiceField.GetText());
                written = database.RecordsetUpdate(id, -1) == 1;
            }
        }
    }
    if (!written) {
        ShowError(u"Error saving the invoice!", u"Database Error");
    }
    return written;
}

bool App_StorePurchases::SaveLines(juxDatabase& database, const juxString& invoiceNo,
                                   const std::vector<StoreLine>& lines) {
    auto set = [&database](uint32_t id, const char16_t* column, const juxString& value) {
        database.RecordsetSetFieldValue(id, juxString(column), value, -1);
    };
    return RewriteKeptRowsOf(
        database, kLinesTable, kInvoiceKey, invoiceNo, lines.size(),
        [this](juxScopedRecordset& row) {
            const bool department = IsDepartmentRow(row);
            return HasStoreLine(m_grid, department,
                                row.GetFieldValue(department ? kDepartmentKey : kItemKey));
        },
        [&](uint32_t id, size_t index) {
            const StoreLine& line = lines[index];
            set(id, u"sdate", m_invoiceDate);
            set(id, kInvoiceKey, invoiceNo);
            if (line.isDepartment) {
                set(id, kDepartmentKey, line.key);
                set(id, kItemKey, juxString());
                set(id, u"quantity", juxString());
                set(id, u"unitprice", juxString());
                set(id, u"amount", juxString::FromDouble(line.amount, 2));
                set(id, kIsDepartment, u"Y");
            } else {
                set(id, kDepartmentKey, juxString());
                set(id, kItemKey, line.key);
                set(id, u"quantity", juxString::FromLong(line.quantity));
                set(id, u"unitprice", juxString::FromDouble(line.unitPrice, 2));
                set(id, u"amount", juxString::FromDouble(line.quantity * line.unitPrice, 2));
                set(id, kIsDepartment, u"N");
            }
        });
}
