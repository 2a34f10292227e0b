// The summary report's "Assets": one row per active asset type, in the order of the asset types table,
// with the sum of its assets in the range, then one unnamed row per type number that no active type has.
// Amounts are summed as stored and rounded once, when the row is written.
#include "station/reports/App_SummaryReport.h"

#include "station/reports/SummarySection.h"

#include <vector>

namespace {

struct AssetEntry {
    juxString number;
    juxString name;
    double amount = 0.0;
};

// The first entry of that number, any case; a new unnamed one at the end when there is none.
AssetEntry& EntryOf(std::vector<AssetEntry>& entries, const juxString& number) {
    for (AssetEntry& entry : entries) {
        if (entry.number.EqualsNoCase(number)) {
            return entry;
        }
    }
    entries.push_back({number, juxString(), 0.0});
    return entries.back();
}

} // namespace

void App_SummaryReport::AddAssets() {
    SummarySection section(
        *this, u"Assets",
        {{u"Item", 70, SummarySection::kLeft, 0, 0}, {u"Amount", 30, SummarySection::kRight, 1, 1}});
    if (!section.IsOpen()) {
        return;
    }
    std::vector<AssetEntry> entries;
    SummarySection::ForEachActiveRow(u"assettypes", [&entries](juxScopedRecordset& type) {
        entries.push_back({type.GetFieldValue(u"identityassetno"), type.GetFieldValue(u"assettype"), 0.0});
    });
    section.ForEachRowInRange(u"assets", {}, [&entries](juxScopedRecordset& asset) {
        EntryOf(entries, asset.GetFieldValue(u"identityassetno")).amount +=
            asset.GetFieldValue(u"amount").ToDouble();
    });
    for (const AssetEntry& entry : entries) {
        const int row = section.AddRow();
        if (row < 0) {
            continue;
        }
        section.SetCell(row, u"Item", entry.name);
        section.SetCell(row, u"Amount", juxString::FromDouble(entry.amount, 2));
    }
}
