// The import dialog's save: each preview row to its insert, the refused rows with their reasons, and the
// report of the result.
#include "inventory/import/Shared_ImportDialog.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxNumberText.h"
#include "customers/records/CustomerRecords.h"
#include "db/juxDatabase.h"
#include "inventory/import/ImportColumnMappings.h"
#include "inventory/products/ProductWrites.h"
#include "inventory/setup/DepartmentRecords.h"
#include "output/reports/juxScreenReportDialog.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr const char16_t* kDepartmentKey = u"identitydeptno";
// The most a card or reference number may hold: its cipher text must fit customers.creditcardno.
constexpr size_t kCardNumberBytes = 64;

juxString DatabaseError() {
    juxString text;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        database->GetLastErrorText(text);
    }
    return u"Database error: " + text;
}

// The department number of the name, found among the active departments or added; false when the
// department could not be added (InsertDepartment has shown why).
bool DepartmentNumber(juxComponent* parent, juxString name, juxString& number) {
    name.Trim();
    if (name.IsEmpty()) {
        name = u"NODEPT";
    }
    DEPARTMENTINFO department;
    if (FindDepartmentInfoByName(name, department)) {
        number = department.identitydeptno;
        return true;
    }
    return InsertDepartment(parent, name, number);
}

// The value of a cell as its column stores it; fault receives why a row with it is refused, or stays
// empty. An empty date is no fault: it is stored as today's.
juxString CheckedValue(const char16_t* column, ImportCheck check, juxString value, juxString& fault) {
    if (check == ImportCheck::None) {
        return value;
    }
    if (value.Trimmed().IsEmpty()) {
        if (check != ImportCheck::Date) {
            return value;
        }
        juxString today;
        GetTodayDate(today);
        return today;
    }
    if (check == ImportCheck::Number) {
        if (!juxIsDecimalNumber(value)) {
            fault = juxNotANumberText(column);
        }
        return value.Trimmed();
    }
    const juxString stored = DateTextToStoredDate(value.Trimmed());
    // A day 0 passes IsValidDateText but is no day a file could have meant.
    if (stored.GetLength() != 8 || !IsValidDateText(stored) || stored.Mid(6, 2).ToInt() < 1) {
        fault = juxString(column) + u" must be a date.";
    }
    return stored;
}

// Fills the record's fields from the mapped cells of one preview row, each value as its column stores
// it; the answer is why the row is refused (the first mapped column whose value fails its check), or
// empty.
template <typename Record>
juxString ReadRecord(juxTable& preview, int64_t row, const std::vector<juxProperty>& mapped,
                     std::span<const ImportColumn<Record>> columns, Record& record) {
    juxString fault;
    for (const juxProperty& mapping : mapped) {
        for (const ImportColumn<Record>& column : columns) {
            if (mapping.value != column.key || column.field == nullptr) {
                continue;
            }
            juxString value;
            preview.GetCellValue(row, mapping.value, value);
            juxString refused;
            record.*column.field = CheckedValue(column.displayName, column.check, value, refused);
            if (fault.IsEmpty()) {
                fault = refused;
            }
        }
    }
    return fault;
}

// The key text of a refused row: both parts, or the one that is there.
juxString KeyText(const juxString& first, const juxString& second) {
    if (first.IsEmpty() || second.IsEmpty()) {
        return first + second;
    }
    return first + u" " + second;
}

} // namespace

int Shared_ImportDialog::SaveToDatabase() {
    m_result = ImportResult();
    if (m_mappings.empty()) {
        return 0;
    }
    if (m_previewGrid.GetRowCount() < 1) {
        juxShowError(Owner(), u"No data to be saved", juxString());
        return 0;
    }
    if (m_importType.EqualsNoCase(u"PRODUCTS")) {
        SaveProducts();
        return 1;
    }
    if (m_importType.EqualsNoCase(u"CUSTOMERS")) {
        SaveCustomers();
        return 1;
    }
    return 0;
}

void Shared_ImportDialog::Refuse(int64_t row, const juxString& key, const juxString& reason) {
    ++m_result.refused;
    m_result.refusals.push_back({static_cast<int>(row + 1), key, reason});
}

std::vector<juxProperty> Shared_ImportDialog::MappedColumns() const {
    std::vector<juxProperty> mapped;
    for (const juxProperty& mapping : m_mappings) {
        if (IsMapped(mapping)) {
            mapped.push_back(mapping);
        }
    }
    return mapped;
}

void Shared_ImportDialog::SaveProducts() {
    const std::vector<juxProperty> mapped = MappedColumns();
    const bool departmentMapped = std::any_of(mapped.begin(), mapped.end(), [](const juxProperty& mapping) {
        return mapping.value == kDepartmentKey;
    });
    const int64_t rows = m_previewGrid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        INVENTORYINFO product;
        product.identitycategoryno = u"1";
        product.isService = 0;
        product.groupitem = 0;
        product.taxable = 0;
        product.commissionable = 0;
        product.allowModifiers = 1;
        const juxString fault = ReadRecord(m_previewGrid, row, mapped, ProductImportColumns(), product);
        const juxString key = KeyText(product.scancode, product.itemdescription);
        // Refused before its department is looked for, so a header line adds no department.
        if (!fault.IsEmpty()) {
            Refuse(row, key, fault);
            continue;
        }
        juxString department;
        if (departmentMapped) {
            m_previewGrid.GetCellValue(row, kDepartmentKey, department);
        }
        if (!DepartmentNumber(this, department, product.identitydeptno)) {
            Refuse(row, key, u"The department could not be added");
            continue;
        }
        juxString error;
        if (InsertInventoryInfo(product, error)) {
            ++m_result.taken;
        } else {
            Refuse(row, key, error.IsEmpty() ? DatabaseError() : error);
        }
    }
}

void Shared_ImportDialog::SaveCustomers() {
    using Kind = ImportedCustomerOutcome::Kind;
    const std::vector<juxProperty> mapped = MappedColumns();
    const int64_t rows = m_previewGrid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        CUSTOMERINFO customer;
        const juxString fault = ReadRecord(m_previewGrid, row, mapped, CustomerImportColumns(), customer);
        if (customer.customername.IsEmpty()) {
            customer.customername = customer.customerfirstname + u" " + customer.customerlastname;
        }
        const juxString key = KeyText(customer.customerfirstname, customer.customerlastname);
        if (!fault.IsEmpty()) {
            Refuse(row, key, fault);
            continue;
        }
        // Never cut: a cut number would be a different card.
        if (customer.creditcardno.ToUtf8().size() > kCardNumberBytes) {
            Refuse(row, key, u"The card or reference number is too long.");
            continue;
        }
        ImportedCustomerOutcome outcome;
        InsertImportedCustomer(customer, &outcome);
        switch (outcome.kind) {
        case Kind::Inserted:
            ++m_result.taken;
            break;
        case Kind::AlreadyThere:
            Refuse(row, key, u"A customer with the same first name, last name and address already exists");
            break;
        case Kind::Refused:
            Refuse(row, key, outcome.reason);
            break;
        case Kind::Failed:
            Refuse(row, key, DatabaseError());
            break;
        }
    }
}

void Shared_ImportDialog::ShowImportResult() {
    if (m_result.refused == 0) {
        juxShowInformation(Owner(), juxString::FromInt(m_result.taken) + u" row(s) imported.", u"Import completed");
        return;
    }
    juxScreenReportDialog report;
    report.AddLine(u"Rows imported:", juxString::FromInt(m_result.taken));
    report.AddLine(u"Rows refused:", juxString::FromInt(m_result.refused));
    report.AddLine(u"SEPARATOR", u"SEPARATOR");
    for (const ImportRefusal& refusal : m_result.refusals) {
        report.AddLine(u"Row " + juxString::FromInt(refusal.row) + u" " + refusal.key, refusal.reason);
    }
    report.Show(this);
}
