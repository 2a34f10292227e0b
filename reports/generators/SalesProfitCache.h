// The figures of one report run: one SalesProfitRow per product sold in the period, in ascending item
// number, collected from one grouped query of the invoice lines and then looked up by item number in a
// hash map. Beside them the run keeps the active products (one query of inventory, in database order,
// indexed by item number), which serve the cost of lines recorded without one and the product lists of
// the collectors, so no collector opens inventory again.
//
// A cache is empty when the run starts and is filled by the first CollectProfitRows of the run
// (ProfitCollectors.h). The profit by employee report reads the period's lines once, grouped also by
// employee, and gives each employee a cache of its own over those lines (ForEmployee), so that an
// employee's figures never come from another employee's query.
#pragma once

#include "core/juxString.h"
#include "reports/generators/SalesProfitRow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// An active product as the collectors need it.
struct ProfitProduct {
    juxString itemNo;
    juxString sku;
    juxString description;
    juxString categoryNo;
    double lastCost = 0;
};

// The active products of the run, in the order the database returns them.
class ProfitProducts {
  public:
    // One query of inventory (isActive not "N"); none when it cannot be read.
    void Load();
    // The product of that number (compared without regard to case); nullptr when none is active.
    const ProfitProduct* Find(const juxString& itemNo) const;
    const std::vector<ProfitProduct>& All() const { return m_products; }

  private:
    std::vector<ProfitProduct> m_products;
    std::unordered_map<std::u16string, size_t> m_index;
};

// One group of counted invoice lines that agree in every input of the line arithmetic, with the number
// of lines in it; so a group's figures are the line count times those of one of its lines.
struct ProfitLineGroup {
    juxString itemNo;
    juxString employeeNo; // read only when the query was grouped by employee
    double quantity = 0;
    double unitPrice = 0;
    double optionsPrice = 0;
    double taxRate = 0;
    double discountPercent = 0;
    double discountAmount = 0;
    double lastCost = 0;
    int64_t lines = 1;
};

// True when the number, read as a whole number, is above 0: only then does it filter.
bool FiltersByNumber(const juxString& number);

// The counted lines of the period (stamps between the widened bounds; isActive not "N", itemStatus
// neither "V" nor "R"), grouped, sorted by item number as numbers. employeeNo filters when it is above 0;
// byEmployee adds the employee to the grouping. Nothing when the query cannot be run.
std::vector<ProfitLineGroup> ReadProfitLineGroups(const juxString& start, const juxString& end,
                                                  const juxString& employeeNo, bool byEmployee);

class SalesProfitCache {
  public:
    SalesProfitCache();

    // A fresh cache for one employee of the profit by employee report: the products of this cache
    // and the period's lines grouped by employee, read once into this cache (ReadLinesByEmployee).
    SalesProfitCache ForEmployee() const;
    // Reads the period's lines grouped by employee, for ForEmployee.
    void ReadLinesByEmployee(const juxString& start, const juxString& end);

    // The products, loaded on first use.
    const ProfitProducts& Products();

    bool IsEmpty() const { return m_rows.empty(); }
    // The employee filter of the first row; empty when the cache is empty.
    juxString FilledFor() const { return m_rows.empty() ? juxString() : m_rows.front().employeeFilter; }
    void Clear();
    // Fills the empty cache for the employee filter from the lines it holds or, without any, from one
    // query of the period; the marker row "NOVALID" when nothing is collected.
    void Fill(const juxString& start, const juxString& end, const juxString& employeeFilter);
    // The first row of that item number (compared without regard to case); nullptr when none.
    const SalesProfitRow* Find(const juxString& itemNo) const;
    const std::vector<SalesProfitRow>& Rows() const { return m_rows; }

  private:
    void Append(const SalesProfitRow& row);
    void Collect(const std::vector<ProfitLineGroup>& groups, const juxString& employeeFilter);

    std::shared_ptr<ProfitProducts> m_products;
    bool m_productsLoaded = false;
    std::shared_ptr<const std::vector<ProfitLineGroup>> m_linesByEmployee;
    std::vector<SalesProfitRow> m_rows;
    std::unordered_map<std::u16string, size_t> m_index;
};
