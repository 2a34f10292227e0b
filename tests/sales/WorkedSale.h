// The worked sale every point-of-sale test rings up: customer 5001 (not tax exempt, no tax override, not
// wholesale), tax code 1 at 8.25 % and tax code 2 at 0 %, and three lines:
//
// | line | SKU | item | price | quantity | discount % | tax % | options price |
// |---|---|---|---|---|---|---|---|
// | A | 1001 | 101 | 12.50 | 2 | 10 | 8.25 | 0 |
// | B | 1002 | 102 | 1.99 | 3 | 0 | 8.25 | 0 |
// | S | 2001 (a service) | 103 | 40.00 | 1 | 5 | 0 | 0 |
//
// with its three variants (B at the volume price 1.79, as three lines or one; B with options of 1.50) and
// the figures each must give. Rows for the tables (the sale fixture, AddWorkedSaleRows) and the lines for
// a document come from here, so every test of a sale agrees on one sale.
#pragma once

#include "db/juxDatabase.h"
#include "sales/documents/qvInvoice.h"
#include "tests/schema/TableRows.h"

#include <string>
#include <vector>

inline constexpr const char16_t* kWorkedSaleCustomer = u"5001";
// The current user of the sale tests (an employee row of the fixture).
inline constexpr const char16_t* kSaleClerkNumber = u"7";
inline constexpr const char16_t* kSaleClerkName = u"clerk1";
// The invoice counter's value in the fixture: the first invoice saved is 1001.
inline constexpr const char16_t* kSaleInvoiceCounter = u"1000";

// One product of the sale as its inventory row holds it.
struct WorkedSaleItem {
    const char16_t* itemNumber;
    const char16_t* sku;
    const char16_t* description;
    const char16_t* unitPrice;
    const char16_t* taxCode;
    const char16_t* taxPercent;
    int service;
    const char16_t* wholesalePrice = u"";
    const char16_t* lastCost = u"";
    const char16_t* stock = u"0";
    // "Y" with a rate in percent of quantity x unit price, or with method "A" a fixed amount per line.
    const char16_t* commissionable = u"N";
    const char16_t* commissionRate = u"";
    const char16_t* commissionMethod = u"";
    const char16_t* manufacturerCode = u"";
    const char16_t* vendorCode = u"";
};

inline const std::vector<WorkedSaleItem>& WorkedSaleItems() {
    static const std::vector<WorkedSaleItem> items = {
        {u"101", u"1001", u"Widget A", u"12.50", u"1", u"8.25", 0, u"11.00", u"8.00", u"10", u"Y", u"5", u"",
         u"M-101", u"V-101"},
        {u"102", u"1002", u"Bolt B", u"1.99", u"1", u"8.25", 0, u"1.50", u"1.00", u"100"},
        {u"103", u"2001", u"Service S", u"40.00", u"2", u"0", 1, u"", u"", u"0", u"Y", u"3.00", u"A"},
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

// The sale fixture, written through the database interface into tables the caller made (the sales
// fixture makes them):
// - taxcodes 1 "State Tax" 8.25 % and 2 "No Tax" 0 %;
// - customers 5001 "Northside Fleet" (balance 0.00, not tax exempt, no override, not wholesale), 5002
//   "Lakeview Taxis" (wholesale, its own rate of 8.875 %) and 5003, inactive; no row for the walk-in
//   customer "99999999";
// - the products of WorkedSaleItems (101 with 10 in stock, 102 with 100, the service 103 with 0);
// - the volume price of 102 from 3 at 1.79 (wholesale 1.40), and its option group 1 "Finish" (one
//   choice) with selection 11 "Chrome" at +1.50;
// - employee 7 "clerk1", and the counter "IDENTITYINVOICENO" at 1000.
inline void AddWorkedSaleRows(juxDatabase& database) {
    AddRow(database, u"taxcodes",
           {{u"identitysalestaxno", u"1"},
            {u"taxname", u"State Tax"},
            {u"taxpercent", u"8.25"},
            {u"isActive", u"Y"}});
    AddRow(
        database, u"taxcodes",
        {{u"identitysalestaxno", u"2"}, {u"taxname", u"No Tax"}, {u"taxpercent", u"0"}, {u"isActive", u"Y"}});
    AddRow(database, u"customers",
           {{u"identitycustomerno", kWorkedSaleCustomer},
            {u"customername", u"Northside Fleet"},
            {u"customerbalance", u"0.00"},
            {u"email", u"fleet@example.test"},
            {u"tax_exempt", u"N"},
            {u"override_defaulttax", u"N"},
            {u"wholesalecustomer", u"N"},
            {u"isActive", u"Y"}});
    AddRow(database, u"customers",
           {{u"identitycustomerno", u"5002"},
            {u"customername", u"Lakeview Taxis"},
            {u"customerbalance", u"0.00"},
            {u"tax_exempt", u"N"},
            {u"override_defaulttax", u"Y"},
            {u"taxrate", u"8.875"},
            {u"wholesalecustomer", u"y"},
            {u"isActive", u"Y"}});
    AddRow(database, u"customers",
           {{u"identitycustomerno", u"5003"},
            {u"customername", u"Closed Account"},
            {u"customerbalance", u"0.00"},
            {u"isActive", u"N"}});
    for (const WorkedSaleItem& item : WorkedSaleItems()) {
        AddRow(database, u"inventory",
               {{u"identityitemno", item.itemNumber},
                {u"scancode", item.sku},
                {u"manufacturercode", item.manufacturerCode},
                {u"vendorcode", item.vendorCode},
                {u"itemdescription", item.description},
                {u"unitprice", item.unitPrice},
                {u"wholesaleprice", item.wholesalePrice},
                {u"lastcost", item.lastCost},
                {u"identitysalestaxno", item.taxCode},
                {u"isService", item.service ? u"Y" : u"N"},
                {u"commissionable", item.commissionable},
                {u"commissionrate", item.commissionRate},
                {u"commissionMethod", item.commissionMethod},
                {u"actualinventory", item.stock},
                {u"calculatedinventory", item.stock},
                {u"isActive", u"Y"}});
    }
    AddRow(database, u"volumediscount",
           {{u"identityitemno", u"102"},
            {u"fromqty", u"3"},
            {u"unitprice", u"1.79"},
            {u"wholesaleprice", u"1.40"},
            {u"isActive", u"Y"}});
    AddRow(
        database, u"optionlist",
        {{u"identityoptionno", u"1"}, {u"name", u"Finish"}, {u"ismultiselect", u"N"}, {u"isActive", u"Y"}});
    AddRow(database, u"optiondetail",
           {{u"identityselectionno", u"11"},
            {u"identityoptionno", u"1"},
            {u"name", u"Chrome"},
            {u"pricediff", u"1.50"},
            {u"isActive", u"Y"}});
    AddRow(database, u"productoptions",
           {{u"identityitemno", u"102"}, {u"identityoptionno", u"1"}, {u"isActive", u"Y"}});
    AddRow(database, u"employee",
           {{u"identityemployeeno", kSaleClerkNumber}, {u"username", kSaleClerkName}, {u"isActive", u"Y"}});
    AddRow(database, u"identitykeys",
           {{u"keyname", u"IDENTITYINVOICENO"}, {u"keyvalue", kSaleInvoiceCounter}, {u"isActive", u"Y"}});
}
