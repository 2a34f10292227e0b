// The sales report dialog's two reports: the period's lines one by one, newest first, and the same
// lines summed per invoice. Both read the lines through one query; the category filter is applied in
// memory from the products read once per report, before the lines.
#include "reports/dialogs/Shared_SalesReport.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace {

// A key compared without regard to case.
std::u16string FoldedKey(const juxString& text) {
    juxString folded = text;
    folded.MakeLower();
    return std::u16string(folded.View());
}

// Which filters are on: a number filter when its value reads above 0, the SKU when it is not empty.
struct SalesFilters {
    SalesFilters(const juxString& employeeNumber, const juxString& categoryNumber,
                 const juxString& customerNumber, const juxString& skuText)
        : employee(employeeNumber), category(categoryNumber), customer(customerNumber), sku(skuText) {}
    bool EmployeeOn() const { return employee.ToLong() > 0; }
    bool CategoryOn() const { return category.ToLong() > 0; }
    bool CustomerOn() const { return customer.ToLong() > 0; }
    bool SkuOn() const { return !sku.IsEmpty(); }
    // The title's tail: for each filter that is on, in this order, its label and its value.
    juxString Describe(const char16_t* employeeLabel, const char16_t* categoryLabel,
                       const char16_t* customerLabel, const char16_t* skuLabel) const {
        juxString text;
        for (const auto& [on, label, value] :
             {std::tuple{EmployeeOn(), employeeLabel, &employee},
              std::tuple{CategoryOn(), categoryLabel, &category},
              std::tuple{CustomerOn(), customerLabel, &customer}, std::tuple{SkuOn(), skuLabel, &sku}}) {
            if (on) {
                text += juxString(label) + *value;
            }
        }
        return text;
    }

    juxString employee;
    juxString category;
    juxString customer;
    juxString sku;
};

// The period's bounds: an 8-character day is widened to its first and last millisecond.
juxString FromBound(const juxString& start) {
    return start.GetLength() == 8 ? start + u"000000000" : start;
}
juxString ToBound(const juxString& end) {
    return end.GetLength() == 8 ? end + u"235959999" : end;
}

// The sold lines last written in the period that pass the query's filters, sorted by the column; false
// when the query cannot run or finds nothing.
bool OpenPeriodLines(juxScopedRecordset& lines, juxDatabase& database, const juxString& start,
                     const juxString& end, const SalesFilters& filters, const char16_t* sortColumn,
                     int ascending) {
    if (!lines.IsCreated()) {
        return false;
    }
    const uint32_t id = lines.Id();
    database.RecordsetAddFilterColumn(id, u"updatedatetime", u">=", FromBound(start), 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"updatedatetime", u"<=", ToBound(end), 0, 0, 0);
    if (filters.EmployeeOn()) {
        database.RecordsetAddFilterColumn(id, u"identityemployeeno", u"=", filters.employee, 0, 0, 0);
    }
    if (filters.CustomerOn()) {
        database.RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", filters.customer, 0, 0, 0);
    }
    if (filters.SkuOn()) {
        database.RecordsetAddFilterColumn(id, u"scancode", u"=", filters.sku, 0, 0, 0);
    }
    database.RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"V", 0, 0, 0);
    database.RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"R", 0, 0, 0);
    if (database.RecordsetOpen(id, u"invoice_detail") != 1) {
        return false;
    }
    database.RecordsetSort(id, sortColumn, ascending, 0);
    return database.RecordsetMoveFirst(id) == 1;
}

// A line's amount before tax. The stored invoice charges the options price per unit, so it is part of
// the unit price here as well; the discount amount is the line's own.
double LineAmount(juxScopedRecordset& lines) {
    return lines.GetFieldValue(u"Quantity").ToDouble() * (lines.GetFieldValue(u"UnitPrice").ToDouble() +
                                                          lines.GetFieldValue(u"optionsprice").ToDouble()) -
           lines.GetFieldValue(u"discountamount").ToDouble();
}

// The category filter: a line passes when the filter is off, or when some (product, category) pair of
// the active products has the line's product number and the chosen category (both without regard to
// case). The products are read once, before the lines; a query that cannot run leaves no product in
// any category, and a product inactive or missing from inventory drops out.
class CategoryFilter {
  public:
    CategoryFilter(juxDatabase* database, const SalesFilters& filters)
        : m_on(filters.CategoryOn()), m_category(FoldedKey(filters.category)) {
        if (!m_on || database == nullptr) {
            return;
        }
        juxScopedRecordset products(*database);
        if (!products.OpenActiveRows(u"inventory") || database->RecordsetMoveFirst(products.Id()) != 1) {
            return;
        }
        do {
            m_categories[FoldedKey(products.GetFieldValue(u"identityitemno"))].insert(
                FoldedKey(products.GetFieldValue(u"identitycategoryno")));
        } while (database->RecordsetMoveNext(products.Id()) == 1);
    }
    bool Passes(const juxString& item) const {
        if (!m_on) {
            return true;
        }
        const auto found = m_categories.find(FoldedKey(item));
        return found != m_categories.end() && found->second.count(m_category) != 0;
    }

  private:
    bool m_on;
    std::u16string m_category;
    std::unordered_map<std::u16string, std::unordered_set<std::u16string>> m_categories;
};

// The employee's name in the line report: consecutive lines of one employee reuse the name found for
// the first; "0" is the administrator; otherwise the first item of the employee list with that value
// gives it, and a number no item has shows as itself.
class EmployeeNames {
  public:
    explicit EmployeeNames(const juxComboBox& list) {
        for (int index = 0; index < list.GetItemCount(); ++index) {
            juxString text;
            juxString value;
            list.GetItem(index, text, value);
            m_names.try_emplace(FoldedKey(value), text);
        }
    }
    const juxString& NameOf(const juxString& number) {
        if (m_rememberedSet && number.EqualsNoCase(m_rememberedNumber)) {
            return m_rememberedName;
        }
        m_rememberedSet = true;
        m_rememberedNumber = number;
        if (number == u"0") {
            m_rememberedName = juxString(u"Administrator");
        } else {
            const auto found = m_names.find(FoldedKey(number));
            m_rememberedName = found != m_names.end() ? found->second : number;
        }
        return m_rememberedName;
    }

  private:
    std::unordered_map<std::u16string, juxString> m_names;
    bool m_rememberedSet = false;
    juxString m_rememberedNumber;
    juxString m_rememberedName;
};

} // namespace

void Shared_SalesReport::RunSalesReport(const juxString& start, const juxString& end,
                                        const juxString& employee, const juxString& category,
                                        const juxString& customer) {
    juxDatabase* database = g_theApp().GetDatabase();
    const SalesFilters filters(employee, category, customer, m_skuField.GetText());
    const CategoryFilter categories(database, filters);
    StartGrid(false,
              u"Sales Report: Date Range [" + FormatStoredDate(start) + u"-" + FormatStoredDate(end) + u"]" +
                  filters.Describe(u" and Employee#=", u" and Category#=", u" and Customer#=", u" and SKU="));
    double total = 0;
    if (database != nullptr) {
        EmployeeNames names(m_employeeList);
        juxScopedRecordset lines(*database);
        for (bool more = OpenPeriodLines(lines, *database, start, end, filters, u"updatedatetime", 0); more;
             more = database->RecordsetMoveNext(lines.Id()) == 1) {
            if (!categories.Passes(lines.GetFieldValue(u"identityItemNo"))) {
                continue;
            }
            juxString amount;
            amount.SetDouble(LineAmount(lines), 2, -1, u'0');
            if (!m_grid.AppendRow(0)) {
                continue;
            }
            m_grid.SetValue(u"sdate", lines.GetFieldValue(u"sdate"));
            m_grid.SetValue(u"identityinvoiceno", lines.GetFieldValue(u"identityInvoiceNo"));
            m_grid.SetValue(u"identityemployeeno", names.NameOf(lines.GetFieldValue(u"identityEmployeeNo")));
            m_grid.SetValue(u"identitycustomerno", lines.GetFieldValue(u"identityCustomerNo"));
            m_grid.SetValue(u"itemdescription", lines.GetFieldValue(u"itemdescription"));
            m_grid.SetValue(u"quantity", lines.GetFieldValue(u"Quantity"));
            m_grid.SetValue(u"unitprice", lines.GetFieldValue(u"UnitPrice"));
            m_grid.SetValue(u"Subtotal", amount);
            // The total is the sum of the rounded amounts the rows show.
            total += amount.ToDouble();
        }
    }
    FinishGrid(total);
}

void Shared_SalesReport::RunSalesReportByInvoice(const juxString& start, const juxString& end,
                                                 const juxString& employee, const juxString& category,
                                                 const juxString& customer) {
    m_totalLine.SetText(juxString());
    juxDatabase* database = g_theApp().GetDatabase();
    const SalesFilters filters(employee, category, customer, m_skuField.GetText());
    const CategoryFilter categories(database, filters);
    StartGrid(true, u"Sales from " + FormatStoredDate(start) + u" to " + FormatStoredDate(end) +
                        filters.Describe(u" By Employee ", u" By Category ", u" By Customer ", u" By SKU "));
    double grandTotal = 0;
    struct Pending {
        juxString number;
        juxString date;
        juxString employee;
        juxString customer;
        double net = 0;
        double tax = 0;
    } pending;
    // An invoice is listed when its number reads above 0 and its lines add up to more than 0.
    const auto listPending = [&] {
        if (pending.number.ToLong() <= 0 || pending.net <= 0) {
            return;
        }
        if (!m_grid.AppendRow(0)) {
            return;
        }
        m_grid.SetValue(u"sdate", pending.date);
        m_grid.SetValue(u"identityinvoiceno", pending.number);
        m_grid.SetValue(u"identityemployeeno", pending.employee);
        m_grid.SetValue(u"identitycustomerno", pending.customer);
        m_grid.SetValue(u"total", juxString::FromDouble(pending.net + pending.tax, 2));
    };
    if (database != nullptr) {
        juxScopedRecordset lines(*database);
        for (bool more = OpenPeriodLines(lines, *database, start, end, filters, u"identityinvoiceno", 1);
             more; more = database->RecordsetMoveNext(lines.Id()) == 1) {
            if (!categories.Passes(lines.GetFieldValue(u"identityItemNo"))) {
                continue;
            }
            const juxString number = lines.GetFieldValue(u"identityInvoiceNo");
            const double amount = LineAmount(lines);
            const double tax = lines.GetFieldValue(u"taxamount").ToDouble();
            grandTotal += amount;
            if (number.EqualsNoCase(pending.number)) {
                pending.net += amount;
                pending.tax += tax;
            } else {
                listPending();
                pending.net = amount;
                pending.tax = tax;
                pending.number = number;
            }
            // An invoice is listed with the date, employee and customer of its last line.
            pending.date = lines.GetFieldValue(u"sdate");
            pending.employee = lines.GetFieldValue(u"identityEmployeeNo");
            pending.customer = lines.GetFieldValue(u"identityCustomerNo");
        }
        listPending();
    }
    FinishGrid(grandTotal);
}
