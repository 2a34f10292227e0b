// The recount's sums, its cache and the two recount operations.
#include "inventory/stock/Shared_InventoryHelpers.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "inventory/products/ProductRecords.h"
#include "inventory/stock/StockMovements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Recomputes stock figures from the history tables. SourcesOf names the tables and filters behind
// each sum, Load reads them once into m_cache, and Answer looks products up there.
// LoadPackageShares works out what members moved through their packages, Count joins both into the
// results, and RecountItem or RebuildAllItems writes them. m_cache must stay sorted by numeric
// item number, because lookups are binary searches. m_loaded marks the sums already read, so an
// object does not see history added after that.
struct Filter {
    const char16_t* column;
    const char16_t* op;
    const char16_t* value;
};

// One grouped query of a sum; the filter on isActive "<>" "N" is added to every source.
struct Source {
    const char16_t* table;
    std::vector<Filter> filters;
};

const std::vector<Source>& SourcesOf(int sum) {
    static const std::vector<Source> sold = {
        {u"invoice_detail", {{u"itemStatus", u"<>", u"V"}, {u"itemStatus", u"<>", u"R"}}},
        {u"store_item_sales", {}},
    };
    static const std::vector<Source> returned = {{u"returns", {}}};
    static const std::vector<Source> received = {
        {u"received_inventory", {}},
        {u"store_purchases", {{u"isDepartment", u"<>", u"Y"}}},
    };
    static const std::vector<Source> onOrder = {{u"purchase_order", {}}};
    // Indexed by the Sum value, so the order here must follow the enum: sold 0, returned 1,
    // received 2, on order 3. kSumCount is not a valid argument.
    static const std::vector<Source>* const all[] = {&sold, &returned, &received, &onOrder};
    return *all[sum];
}

// Takes 64 bits so that callers can add first and limit afterwards: 2147483647 + 1 stays
// 2147483647 instead of wrapping. This works only if an operand is widened before the addition,
// hence the int64_t{...} in the callers.
int32_t Clamp(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The whole part, toward zero (a value beyond the range saturates, one that is no number is 0).
int64_t CutToWhole(double value) {
    // Clamping does not remove a NaN, and converting one to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // 2.7 gives 2 and -2.7 gives -2. The bound lies below 2^53, so a double holds it exactly, and
    // about 1000 values of that size still add up within int64_t.
    return static_cast<int64_t>(std::clamp(std::trunc(value), -9.0e15, 9.0e15));
}

// The first entry of the numerically sorted cache whose number is not below number.
std::vector<ItemCountEntry>::iterator FirstNotBelow(std::vector<ItemCountEntry>& cache, int64_t number) {
    // With entries 2, 10 and 30, looking for 10 gives the second entry, 11 the third and 31 the
    // end. The numbers are compared as integers because text order would put "10" before "2".
    return std::lower_bound(
        cache.begin(), cache.end(), number,
        [](const ItemCountEntry& entry, int64_t value) { return entry.itemNo.ToInt64() < value; });
}

// Case and surrounding blanks do not matter, so " y " marks a package too.
bool IsPackage(const juxString& groupitem) {
    return juxString(groupitem).Trim().EqualsNoCase(u"Y");
}

// The database's text for the last failure of the recordset, or of the database.
juxString LastErrorText(juxDatabase& database, const juxScopedRecordset& recordset) {
    juxString text;
    if (recordset.IsCreated()) {
        database.RecordsetGetLastErrorText(recordset.Id(), text);
    }
    // Covers a recordset that was never created as well as one that has no text to give.
    if (text.IsEmpty()) {
        database.GetLastErrorText(text);
    }
    return text;
}

} // namespace

// Returns a reference so that Load can add to the field and Answer can read it through the same
// switch; kOnOrder takes the default branch.
int32_t& Shared_InventoryHelpers::Field(ItemCountEntry& entry, Sum sum) {
    switch (sum) {
    case kSold:
        return entry.sold;
    case kReturned:
        return entry.returned;
    case kReceived:
        return entry.received;
    default:
        return entry.onOrder;
    }
}

int Shared_InventoryHelpers::FindOrAddEntry(const juxString& itemNo) {
    if (itemNo.IsEmpty()) {
        return -1;
    }
    // The cache is in ascending numeric order: the first entry not below the number is the one a scan
    // from the start would find, or the place of the new one.
    const int64_t number = itemNo.ToInt64();
    const auto place = FirstNotBelow(m_cache, number);
    if (place != m_cache.end() && place->itemNo.ToInt64() == number) {
        return static_cast<int>(place - m_cache.begin());
    }
    ItemCountEntry entry;
    entry.itemNo = itemNo;
    // Inserting at the found place keeps the order. It can shift or move the other entries, so
    // indexes, iterators and references taken earlier must not be used afterwards.
    const auto added = m_cache.insert(place, entry);
    return static_cast<int>(added - m_cache.begin());
}

int Shared_InventoryHelpers::FindEntry(const juxString& itemNo) {
    return FindOrAddEntry(itemNo);
}

void Shared_InventoryHelpers::Load(Sum sum) {
    // Set before anything is read, so each sum is tried once per object: after a failure later
    // calls answer from what was loaded and do not query again.
    m_loaded[sum] = true;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    for (const Source& source : SourcesOf(sum)) {
        // A new recordset for each source keeps the filters of one table out of the next query.
        juxScopedRecordset recordset(*database);
        if (!recordset.IsCreated()) {
            continue;
        }
        const uint32_t id = recordset.Id();
        database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
        for (const Filter& filter : source.filters) {
            database->RecordsetAddFilterColumn(id, filter.column, filter.op, filter.value, 0, 0, 0);
        }
        database->RecordsetAddGroupBy(id, u"identityItemNo");
        database->RecordsetAddAggregate(id, u"SUM", u"quantity");
        if (database->RecordsetOpen(id, source.table) == 0) {
            continue;
        }
        // The loop below adds up runs of equal item numbers, so equal numbers have to stand next
        // to each other.
        database->RecordsetSort(id, u"identityitemno", 1, 1);
        juxString current;
        int64_t total = 0;
        // Adds to the field instead of setting it, because a sum can have two sources: 5 from
        // invoice_detail and 3 from store_item_sales make 8 sold. Rows without an item number get
        // index -1 and are dropped.
        const auto addTotal = [&] {
            const int index = FindOrAddEntry(current);
            if (index >= 0) {
                int32_t& field = Field(m_cache[static_cast<size_t>(index)], sum);
                field = Clamp(int64_t{field} + total);
            }
        };
        bool any = false;
        for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
            const juxString itemNo = recordset.GetFieldValue(u"identityitemno");
            const int64_t quantity = CutToWhole(recordset.GetFieldValue(u"quantity").ToDouble());
            // The total belongs to the previous number, so it is posted before current changes.
            // Rows 7 with 4, 7 with 1 and 9 with 2 post 5 for item 7 here and leave 2 for item 9.
            // The any flag keeps the first row from posting an empty run.
            if (any && !itemNo.EqualsNoCase(current)) {
                addTotal();
                total = 0;
            }
            current = itemNo;
            total += quantity;
            any = true;
        }
        // The last run has no following row to post it.
        if (any) {
            addTotal();
        }
    }
}

void Shared_InventoryHelpers::Answer(Sum sum, const juxString& itemNo, int& out) {
    out = 0;
    if (!m_loaded[sum]) {
        Load(sum);
    }
    if (itemNo.IsEmpty()) {
        return;
    }
    // A product without history needs no entry of zeros: the rebuild asks for every product.
    const int64_t number = itemNo.ToInt64();
    const auto place = FirstNotBelow(m_cache, number);
    if (place != m_cache.end() && place->itemNo.ToInt64() == number) {
        // The entry may have been created by another sum; this field is then still 0, which is the
        // right answer.
        out = Field(*place, sum);
    }
}

void Shared_InventoryHelpers::SumOnOrderQuantities(const juxString& itemNo, int& out) {
    Answer(kOnOrder, itemNo, out);
}

void Shared_InventoryHelpers::SumReceivedQuantities(const juxString& itemNo, int& out) {
    Answer(kReceived, itemNo, out);
}

void Shared_InventoryHelpers::SumReturnedQuantities(const juxString& itemNo, int& out) {
    Answer(kReturned, itemNo, out);
}

void Shared_InventoryHelpers::SumSoldQuantities(const juxString& itemNo, int& out) {
    Answer(kSold, itemNo, out);
}

std::map<int64_t, Shared_InventoryHelpers::PackageShares>
Shared_InventoryHelpers::LoadPackageShares(const juxString& memberNo) {
    std::map<int64_t, PackageShares> shares;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return shares;
    }
    // The active package rows (a package holds no stock of its own, so it is found by its flag).
    std::set<int64_t> packages;
    {
        // The inner block ends this recordset's life before the memberships are opened.
        juxScopedRecordset rows(*database);
        if (!rows.OpenActiveRows(kInventoryTable, u"groupitem", u"Y")) {
            return shares;
        }
        for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1;
             more = database->RecordsetMoveNext(rows.Id())) {
            // The same test makes the recounts skip a row, so a product is not both treated as a
            // package here and recounted there.
            if (IsPackage(rows.GetFieldValue(u"groupitem"))) {
                packages.insert(rows.GetFieldValue(u"identityitemno").ToInt64());
            }
        }
    }
    if (packages.empty()) {
        return shares;
    }
    juxScopedRecordset members(*database);
    // RebuildAllItems passes an empty memberNo to get all memberships at once, RecountItem only
    // the number of its product.
    if (!members.OpenActiveRows(kInventoryGroupsTable, memberNo.IsEmpty() ? juxString() : u"identityitemno",
                                memberNo)) {
        return shares;
    }
    for (int more = database->RecordsetMoveFirst(members.Id()); more == 1;
         more = database->RecordsetMoveNext(members.Id())) {
        const juxString packageNo = members.GetFieldValue(u"identitygroupno");
        // A membership whose group is not among the active packages adds nothing.
        if (packages.count(packageNo.ToInt64()) == 0) {
            continue;
        }
        const double perPackage = members.GetFieldValue(u"quantity").ToDouble();
        int packageSold = 0;
        int packageReturned = 0;
        // Answered from the cache: the first call loads the sum for all products, and Count later
        // uses the same loaded sums.
        SumSoldQuantities(packageNo, packageSold);
        SumReturnedQuantities(packageNo, packageReturned);
        // A missing member starts with zero shares; one that belongs to several packages collects
        // them all.
        PackageShares& share = shares[members.GetFieldValue(u"identityitemno").ToInt64()];
        // A package sold 3 times with 1.5 of the member gives 4.5, cut to 4; another sold twice
        // with 2 gives 4, so the member's share is 8.
        share.sold = Clamp(share.sold + CutToWhole(packageSold * perPackage));
        share.returned = Clamp(share.returned + CutToWhole(packageReturned * perPackage));
    }
    return shares;
}

Shared_InventoryHelpers::Counts
Shared_InventoryHelpers::Count(const juxString& itemNo, const juxString& initialInventory,
                               const std::map<int64_t, PackageShares>& shares) {
    Counts counts;
    SumOnOrderQuantities(itemNo, counts.onOrder);
    SumReceivedQuantities(itemNo, counts.received);
    SumSoldQuantities(itemNo, counts.sold);
    SumReturnedQuantities(itemNo, counts.returned);
    const auto share = shares.find(itemNo.ToInt64());
    // An empty number would convert to 0 and could pick up the share stored under 0.
    if (!itemNo.IsEmpty() && share != shares.end()) {
        counts.sold = Clamp(int64_t{counts.sold} + share->second.sold);
        counts.returned = Clamp(int64_t{counts.returned} + share->second.returned);
    }
    // Starting with 10, 5 received, 8 sold and 1 returned give 8. The result may be negative when
    // more was sold than recorded as received.
    counts.calculated =
        Clamp(int64_t{initialInventory.ToLong()} + counts.received - counts.sold + counts.returned);
    // Until here onOrder holds everything ordered; now it becomes what is still to come. 20
    // ordered and 12 received leave 8, while 5 ordered and 9 received leave 0. Received includes
    // store purchases.
    counts.onOrder = Clamp(std::max<int64_t>(int64_t{counts.onOrder} - counts.received, 0));
    return counts;
}

bool Shared_InventoryHelpers::RecountItem(const juxString& itemNo, int& sold, int& onOrder, int& received,
                                          int& returned, int& calculated) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    // A new object starts with an empty cache, so each recount reads the history afresh.
    Shared_InventoryHelpers helpers;
    juxScopedRecordset product(*database);
    // The package flag is read only once the row is open. Leaving here keeps the caller's outputs
    // as they were.
    if (!OpenActiveProductRow(product, itemNo, u"isService") ||
        IsPackage(product.GetFieldValue(u"groupitem"))) {
        return false;
    }
    const uint32_t id = product.Id();
    const Counts counts =
        helpers.Count(itemNo, product.GetFieldValue(u"initialinventory"), helpers.LoadPackageShares(itemNo));
    sold = counts.sold;
    onOrder = counts.onOrder;
    received = counts.received;
    returned = counts.returned;
    calculated = counts.calculated;
    // The outputs are already filled, so false from here on means the counts are known but the row
    // was not written.
    if (database->RecordsetSetFieldValue(id, u"calculatedinventory", juxString::FromInt(calculated), 0) ==
        0) {
        return false;
    }
    database->RecordsetSetFieldValue(id, u"onorderinventory", juxString::FromInt(onOrder), 0);
    return database->RecordsetUpdate(id, 0) != 0;
}

void Shared_InventoryHelpers::RebuildAllItems() {
    if (juxAskQuestion(0, u"All users must be logged off the software before proceeding. Proceed?",
                       u"Continue with rebuilding the inventory?", kQuestionYesNo) != kAnswerYes) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        juxShowError(0, u"The inventory could not be rebuilt: no database is open", u"Database Error");
        return;
    }
    // One object serves the whole run, so the history is read once per sum and not once per
    // product.
    Shared_InventoryHelpers helpers;
    const std::map<int64_t, PackageShares> shares = helpers.LoadPackageShares(juxString());
    juxScopedRecordset products(*database);
    // Stays false if the recordset cannot be created, opened or updated, so one error message
    // below covers all three.
    bool written = false;
    if (products.IsCreated()) {
        const uint32_t id = products.Id();
        database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
        database->RecordsetAddFilterColumn(id, u"isService", u"<>", u"Y", 0, 0, 0);
        if (database->RecordsetOpen(id, kInventoryTable) != 0) {
            int changed = 0;
            for (int more = database->RecordsetMoveFirst(id); more == 1;
                 more = database->RecordsetMoveNext(id)) {
                if (IsPackage(products.GetFieldValue(u"groupitem"))) {
                    continue;
                }
                const Counts counts = helpers.Count(products.GetFieldValue(u"identityitemno"),
                                                    products.GetFieldValue(u"initialinventory"), shares);
                // The loop only sets values; the single RecordsetUpdate after it writes them.
                database->RecordsetSetFieldValue(id, u"calculatedinventory",
                                                 juxString::FromInt(counts.calculated), 0);
                database->RecordsetSetFieldValue(id, u"onorderinventory", juxString::FromInt(counts.onOrder),
                                                 0);
                ++changed;
            }
            // With no product to recount there is nothing to update, and that counts as success.
            written = changed == 0 || database->RecordsetUpdate(id, 0) != 0;
        }
    }
    if (!written) {
        // The error text is fetched while products still exists, since it is asked for by that
        // recordset's id.
        juxShowError(0, u"The inventory could not be rebuilt: " + LastErrorText(*database, products),
                     u"Database Error");
        return;
    }
    juxShowInformation(0, u"All items have been rebuilt successfully", u"Done!");
}
