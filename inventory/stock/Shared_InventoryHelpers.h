// The stock recount: calculatedinventory and onorderinventory of table inventory rebuilt from the
// history tables. An object answers, per product, four sums (sold, returned, received, on order), each
// loaded for every product at once by grouped queries on first use and kept for the object's life; the
// current-inventory report reads the same sums. The two static operations recount one product or every
// product and write the results as whole numbers ("12", "-3"); actualinventory is never touched.
//
// A package's stock moves through its members when it is sold or returned, so the recount carries the
// sold and returned count of each active package to its active members (the package's count times the
// member quantity, cut toward zero per package); the four sums themselves stay per line item.
#pragma once

#include "core/juxString.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// One product's whole-unit sums, under the item number as the history gave it.
struct ItemCountEntry {
    juxString itemNo;
    int32_t sold = 0;
    int32_t returned = 0;
    int32_t received = 0;
    int32_t onOrder = 0;
};

class Shared_InventoryHelpers {
  public:
    Shared_InventoryHelpers() = default;
    virtual ~Shared_InventoryHelpers() = default;
    Shared_InventoryHelpers(const Shared_InventoryHelpers&) = delete;
    Shared_InventoryHelpers& operator=(const Shared_InventoryHelpers&) = delete;

    // out := the product's sum (0 for an empty item number or a product without history). On order:
    // active purchase_order lines. Received: active received_inventory rows and active store_purchases
    // rows not booked to a department. Returned: active returns. Sold: active invoice_detail lines that
    // are neither voided ("V") nor returned ("R"), and active store_item_sales. Each table's grouped
    // sum is cut toward zero before the tables are added; a table that cannot be read adds nothing.
    void SumOnOrderQuantities(const juxString& itemNo, int& out);
    void SumReceivedQuantities(const juxString& itemNo, int& out);
    void SumReturnedQuantities(const juxString& itemNo, int& out);
    void SumSoldQuantities(const juxString& itemNo, int& out);

    // The index of the product's entry, item numbers compared by numeric value ("007" is "7"; a text
    // that is no number counts as 0). FindOrAddEntry inserts a zero entry in numeric order when there
    // is none, and answers -1 for an empty item number; FindEntry does the same.
    int FindOrAddEntry(const juxString& itemNo);
    int FindEntry(const juxString& itemNo);

    // Recounts the active product itemNo that is neither a service nor a package and writes its row:
    // calculated = whole initialinventory + received - sold + returned, on order = on-order sum -
    // received and not below 0. The outputs are filled only for such a product (sold and returned there
    // include the product's share of its packages); true when the row was written.
    static bool RecountItem(const juxString& itemNo, int& sold, int& onOrder, int& received, int& returned,
                            int& calculated);
    // Asks first; on yes recounts every active product that is neither a service nor a package and
    // writes all of them in one update, then tells whether that worked ("Done!" or "Database Error").
    static void RebuildAllItems();

  private:
    enum Sum { kSold, kReturned, kReceived, kOnOrder, kSumCount };

    void Answer(Sum sum, const juxString& itemNo, int& out);
    void Load(Sum sum);
    static int32_t& Field(ItemCountEntry& entry, Sum sum);

    // The members' shares of their packages' sold and returned counts; memberNo empty for every
    // member. Reads the active memberships and the active package rows once.
    struct PackageShares {
        int32_t sold = 0;
        int32_t returned = 0;
    };
    std::map<int64_t, PackageShares> LoadPackageShares(const juxString& memberNo);

    // The four sums of one product with its package shares, and the two results.
    struct Counts {
        int sold = 0;
        int onOrder = 0;
        int received = 0;
        int returned = 0;
        int calculated = 0;
    };
    Counts Count(const juxString& itemNo, const juxString& initialInventory,
                 const std::map<int64_t, PackageShares>& shares);

    std::vector<ItemCountEntry> m_cache;
    std::array<bool, kSumCount> m_loaded{};
};
