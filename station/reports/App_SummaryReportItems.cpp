// The summary report's "Items Sales/Purchases": one row per store item sold, purchased or price-adjusted
// in the range, keyed by item number over the sales, the item purchases and the price adjustments, read
// one table after the other. Each amount is rounded to two decimals before the next step uses it.
#include "station/reports/App_SummaryReport.h"

#include "core/INVENTORYINFO.h"
#include "core/juxRegisteredServices.h"
#include "station/daily/PriceAdjustment.h"
#include "station/reports/SummarySection.h"

namespace {

constexpr const char16_t* kItemNo = u"ItemNo";
constexpr const char16_t* kItem = u"Item";
constexpr const char16_t* kPurchaseQuantity = u"Purchase Quantity";
constexpr const char16_t* kPurchaseAmount = u"Purchase Amount";
constexpr const char16_t* kSalesQuantity = u"Sales Quantity";
constexpr const char16_t* kSalesAmount = u"Sales Amount";
constexpr const char16_t* kAdjustments = u"Adjustments";

// The product's description; the number itself when no active product has it.
juxString ItemName(const juxString& number) {
    INVENTORYINFO item;
    return juxLoadInventoryInfo(number, item) ? item.itemdescription : number;
}

// The item's row; a new one gets its number, its name and zero on the sales and purchase sides.
int ItemRow(SummarySection& section, const juxString& number, bool& added) {
    const int row = section.FindOrAddRow(kItemNo, number, added);
    if (added) {
        section.SetCell(row, kItem, ItemName(number));
        section.SetCell(row, kPurchaseQuantity, u"0");
        section.SetCell(row, kPurchaseAmount, u"0.00");
        section.SetCell(row, kSalesQuantity, u"0");
        section.SetCell(row, kSalesAmount, u"0.00");
    }
    return row;
}

// A sold or purchased quantity and amount on one side of the item's row: a new row takes the quantity
// as stored, a row met before sums it into a whole number.
void AddSide(SummarySection& section, const juxString& number, const juxString& quantity, double amount,
             const char16_t* quantityCaption, const char16_t* amountCaption) {
    bool added = false;
    const int row = ItemRow(section, number, added);
    if (row < 0) {
        return;
    }
    if (added) {
        section.SetCell(row, quantityCaption, quantity);
        section.SetCell(row, amountCaption, juxString::FromDouble(amount, 2));
        return;
    }
    section.AddToCell(row, amountCaption, amount, 2);
    section.AddToCell(row, quantityCaption, quantity.ToDouble(), 0);
}

} // namespace

void App_SummaryReport::AddItemSalesAndPurchases() {
    const int L = SummarySection::kLeft;
    const int R = SummarySection::kRight;
    SummarySection section(*this, u"Items Sales/Purchases",
                           {{kItemNo, 0, L, 0, 0},
                            {kItem, 25, L, 0, 0},
                            {kPurchaseQuantity, 15, R, 1, 0},
                            {kPurchaseAmount, 15, R, 1, 1},
                            {kSalesQuantity, 15, R, 1, 0},
                            {kSalesAmount, 15, R, 1, 1},
                            {kAdjustments, 15, R, 1, 0}});
    if (!section.IsOpen()) {
        return;
    }
    section.ForEachRowInRange(u"store_item_sales", {}, [&section](juxScopedRecordset& sale) {
        const juxString quantity = sale.GetFieldValue(u"quantity");
        const double amount =
            SummarySection::TwoDecimals(sale.GetFieldValue(u"unitprice").ToDouble() * quantity.ToDouble());
        AddSide(section, sale.GetFieldValue(u"identityitemno"), quantity, amount, kSalesQuantity,
                kSalesAmount);
    });
    section.ForEachRowInRange(u"store_purchases", {{u"isdepartment", u"<>", u"Y"}},
                              [&section](juxScopedRecordset& purchase) {
                                  const juxString quantity = purchase.GetFieldValue(u"quantity");
                                  const double amount = SummarySection::TwoDecimals(
                                      quantity.ToDouble() * purchase.GetFieldValue(u"unitprice").ToDouble());
                                  AddSide(section, purchase.GetFieldValue(u"identityitemno"), quantity,
                                          amount, kPurchaseQuantity, kPurchaseAmount);
                              });
    section.ForEachRowInRange(u"price_adjustments", {}, [&section](juxScopedRecordset& adjusted) {
        // Whole packages and the units left over, as the adjustments entry and the dashboard charge them.
        const PriceAdjustment price = ComputePriceAdjustment(
            adjusted.GetFieldValue(u"soldunits"), adjusted.GetFieldValue(u"unitsperpackage"),
            adjusted.GetFieldValue(u"unitprice"), adjusted.GetFieldValue(u"packageprice"));
        double adjustment = 0.0;
        if (price.applies) {
            adjustment = SummarySection::TwoDecimals(SummarySection::TwoDecimals(price.packageValue) -
                                                     SummarySection::TwoDecimals(price.retailValue));
        }
        bool added = false;
        const int row = ItemRow(section, adjusted.GetFieldValue(u"identityitemno"), added);
        if (row >= 0) {
            section.AddToCell(row, kAdjustments, adjustment, 2);
        }
    });
}
