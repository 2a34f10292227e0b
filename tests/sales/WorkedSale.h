// The worked sale every point-of-sale test rings up: customer 5001 (not tax exempt, no tax override, not
// wholesale), tax code 1 at 8.25 % and tax code 2 at 0 %, and three lines:
//
// | line | SKU | item | price | quantity | discount % | tax % | options price |
// |---|---|---|---|---|---|---|---|
// | A | 1001 | 101 | 12.50 | 2 | 10 | 8.25 | 0 |
// | B | 1002 | 102 | 1.99 | 3 | 0 | 8.25 | 0 |
// | S | 2001 (a service) | 201 | 40.00 | 1 | 5 | 0 | 0 |
//
// with its three variants (B at the volume price 1.79, as three lines or one; B with options of 1.50) and
// the figures each must give. Rows for the tables and the lines for a document come from here, so every
// test of a sale agrees on one sale.
#pragma once

#include "db/juxDatabase.h"
#include "sales/documents/qvInvoice.h"
#include "tests/schema/TableRows.h"

#include <string>
#include <vector>

inline constexpr const char16_t* kWorkedSaleCustomer = u"5001";

// One product of the sale as its inventory row holds it.
struct WorkedSaleItem {
    const char16_t* itemNumber;
    const char16_t* sku;
    const char16_t* description;
    const char16_t* unitPrice;
    const char16_t* taxCode;
    const char16_t* taxPercent;
    int service;
};

inline const std::vector<WorkedSaleItem>& WorkedSaleItems() {
    static const std::vector<WorkedSaleItem> items = {
        {u"101", u"1001", u"Motor oil 1 qt", u"12.50", u"1", u"8.25", 0},
        {u"102", u"1002", u"Candy bar", u"1.99", u"1", u"8.25", 0},
        {u"201", u"2001", u"Oil change labour", u"40.00", u"2", u"0", 1},
    };
    return items;
}

enum class WorkedSaleVariant {
    Plain,
    // B as three lines of quantity 1 at the volume price 1.79.
    Volume,
    // B with an options price of 1.50.
    Options,
    // B as one line of 3 at 1.79 with options of 1.50.
    VolumeAndOptions,
};

// One line of the sale as a document holds it.
struct WorkedSaleLine {
    const char16_t* sku;
    const char16_t* quantity;
    const char16_t* unitPrice;
    double discountPercent;
    double optionsPrice;

    const WorkedSaleItem& Item() const {
        for (const WorkedSaleItem& item : WorkedSaleItems()) {
            if (juxString(item.sku) == sku) {
                return item;
            }
        }
        return WorkedSaleItems().front();
    }
};

// What the sale must show: each line's total text and the footer.
struct WorkedSaleFigures {
    std::vector<std::string> lineTotals;
    std::string subtotal;
    std::string discount;
    std::string tax;
    std::string total;
};

inline std::vector<WorkedSaleLine> WorkedSaleLines(WorkedSaleVariant variant) {
    const WorkedSaleLine a = {u"1001", u"2", u"12.50", 10, 0};
    const WorkedSaleLine s = {u"2001", u"1", u"40.00", 5, 0};
    switch (variant) {
    case WorkedSaleVariant::Volume: {
        const WorkedSaleLine b = {u"1002", u"1", u"1.79", 0, 0};
        return {a, b, b, b, s};
    }
    case WorkedSaleVariant::Options:
        return {a, {u"1002", u"3", u"1.99", 0, 1.50}, s};
    case WorkedSaleVariant::VolumeAndOptions:
        return {a, {u"1002", u"3", u"1.79", 0, 1.50}, s};
    case WorkedSaleVariant::Plain:
        break;
    }
    return {a, {u"1002", u"3", u"1.99", 0, 0}, s};
}

inline WorkedSaleFigures WorkedSaleExpected(WorkedSaleVariant variant) {
    switch (variant) {
    case WorkedSaleVariant::Volume:
        // The shown line totals add up to 68.18: the footer sums the unrounded values.
        return {{"24.36", "1.94", "1.94", "1.94", "38.00"}, "70.37", "4.50", "2.30", "68.17"};
    case WorkedSaleVariant::Options:
        return {{"24.36", "11.33", "38.00"}, "75.47", "4.50", "2.72", "73.69"};
    case WorkedSaleVariant::VolumeAndOptions:
        return {{"24.36", "10.68", "38.00"}, "74.87", "4.50", "2.67", "73.04"};
    case WorkedSaleVariant::Plain:
        break;
    }
    return {{"24.36", "6.46", "38.00"}, "70.97", "4.50", "2.35", "68.82"};
}

// The sale's lines added to document in order, each with its item's number, description, tax code and
// rate and service flag.
inline void AddWorkedSaleLines(qvInvoice& document, WorkedSaleVariant variant) {
    for (const WorkedSaleLine& line : WorkedSaleLines(variant)) {
        const WorkedSaleItem& item = line.Item();
        document.AddLine(item.itemNumber, line.sku, juxString(), item.description, line.quantity,
                         line.unitPrice, juxString(), juxString(), item.taxCode,
                         juxString(item.taxPercent).ToDouble(), line.discountPercent, juxString(),
                         line.optionsPrice, item.service, u"20260105", u"12", juxString(), 0);
    }
}

// The sale's rows: the two tax codes, customer 5001 with a balance of 0.00, and the three products with
// 10 in stock each.
inline void AddWorkedSaleRows(juxDatabase& database) {
    AddRow(database, u"taxcodes",
           {{u"identitysalestaxno", u"1"},
            {u"taxname", u"State"},
            {u"taxpercent", u"8.25"},
            {u"isActive", u"Y"}});
    AddRow(
        database, u"taxcodes",
        {{u"identitysalestaxno", u"2"}, {u"taxname", u"Exempt"}, {u"taxpercent", u"0"}, {u"isActive", u"Y"}});
    AddRow(database, u"customers",
           {{u"identitycustomerno", kWorkedSaleCustomer},
            {u"customername", u"Jane Roe"},
            {u"customerbalance", u"0.00"},
            {u"tax_exempt", u"N"},
            {u"override_defaulttax", u"N"},
            {u"wholesalecustomer", u"N"},
            {u"isActive", u"Y"}});
    for (const WorkedSaleItem& item : WorkedSaleItems()) {
        AddRow(database, u"inventory",
               {{u"identityitemno", item.itemNumber},
                {u"scancode", item.sku},
                {u"itemdescription", item.description},
                {u"unitprice", item.unitPrice},
                {u"identitysalestaxno", item.taxCode},
                {u"isService", item.service ? u"Y" : u"N"},
                {u"actualinventory", u"10"},
                {u"calculatedinventory", u"10"},
                {u"isActive", u"Y"}});
    }
}
