// The contracts of the registered services the point of sale calls, as checks over the worked sale's
// tables (tests/sales/WorkedSale.h: AddWorkedSaleRows on tables, which the application database
// shows). Each check calls the registered slot, so it runs with the stand-ins of the sales tests and
// with the module's own service once that module registers it.
#pragma once

#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "db/sql/juxDbSQL.h"
#include "tests/db/sql/SqlTestDatabase.h"
#include "tests/support/CountingDatabase.h"
#include "tests/sales/WorkedSale.h"
#include "tests/schema/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The stock mover adds the signed whole quantity to actualinventory and calculatedinventory; 0 changes
// nothing; an unknown product is refused.
inline void ExpectStockMoverContract(juxDatabase& tables) {
    EXPECT_TRUE(juxAdjustInventoryQuantity(u"101", -3));
    EXPECT_TRUE(juxAdjustInventoryQuantity(u"103", 2));
    EXPECT_TRUE(juxAdjustInventoryQuantity(u"102", 0));
    EXPECT_FALSE(juxAdjustInventoryQuantity(u"999", 1));
    // Compared as numbers: the stock texts may carry decimals ("7.00").
    std::vector<std::string> stock;
    for (const std::string& row :
         ReadRows(tables, u"inventory", {u"identityitemno", u"actualinventory", u"calculatedinventory"})) {
        std::string numbers;
        for (size_t start = 0; start <= row.size();) {
            const size_t end = std::min(row.find('|', start), row.size());
            numbers += (start == 0 ? "" : "|") +
                       std::to_string(juxString(Utf8ToWide(row.substr(start, end - start))).ToInt64());
            start = end + 1;
        }
        stock.push_back(numbers);
    }
    stock.resize(3);
    EXPECT_EQ(stock, (std::vector<std::string>{"101|7|7", "102|100|100", "103|2|2"}));
}

// The balance mover adds the signed amount to customerbalance with two decimals; an empty, unknown or
// inactive customer has nothing to move and moves nothing.
inline void ExpectBalanceMoverContract(juxDatabase& tables) {
    const auto balances = [&] {
        return ReadRows(tables, u"customers", {u"identitycustomerno", u"customerbalance"});
    };
    EXPECT_TRUE(juxUpdateCustomerBalance(kWorkedSaleCustomer, 68.818775));
    EXPECT_EQ(balances(), (std::vector<std::string>{"5001|68.82", "5002|0.00", "5003|0.00"}));
    EXPECT_TRUE(juxUpdateCustomerBalance(kWorkedSaleCustomer, -70.0));
    EXPECT_EQ(balances(), (std::vector<std::string>{"5001|-1.18", "5002|0.00", "5003|0.00"}));
    // No number, a customer not on file and an inactive one: nothing to move, which is no failure.
    EXPECT_TRUE(juxUpdateCustomerBalance(u"", 5.0));
    EXPECT_TRUE(juxUpdateCustomerBalance(u"4999", 5.0));
    EXPECT_TRUE(juxUpdateCustomerBalance(u"5003", 5.0));
    EXPECT_EQ(balances(), (std::vector<std::string>{"5001|-1.18", "5002|0.00", "5003|0.00"}));
}

// On a server two workstations move one balance: the mover adds to the balance the other committed,
// even when this connection's transaction began (and so took its view of the rows) before that commit.
// The application database is a connection of its own for the call, then tables again.
inline void ExpectBalanceMoverAddsToTheCommittedBalance(juxDatabase& tables, const SqlTestDatabase& server,
                                                        const juxString& settingsPath) {
    juxDbSQL own;
    juxDbSQL other;
    ASSERT_EQ(server.Open(own), 1);
    ASSERT_EQ(server.Open(other), 1);
    juxDatabase* app = &own;
    juxApplication::SetDatabaseFactory(
        [app](const juxDatabaseRequest&) { return juxDatabaseOwner(app, [](juxDatabase*) {}); });
    g_theApp().CreateDatabaseObject(settingsPath);
    juxApplication::SetDatabaseFactory({});
    const auto balance = [](juxDatabase& database) {
        return ReadRows(database, u"customers", {u"identitycustomerno", u"customerbalance"}).front();
    };
    EXPECT_EQ(balance(own), "5001|0.00");
    ASSERT_EQ(other.ExecuteSQL(u"UPDATE customers SET customerbalance='40.00' WHERE identitycustomerno='5001'", 0),
              1);
    ASSERT_EQ(other.CommitTransaction(0), 1);
    EXPECT_TRUE(juxUpdateCustomerBalance(kWorkedSaleCustomer, -30.0));
    EXPECT_EQ(balance(other), "5001|10.00");
    AttachCountingDatabase(tables, settingsPath);
    own.CloseDatabase();
    other.CloseDatabase();
}

// The payments of an invoice: only its active rows, also of its customer when the customer number is
// positive; 0 when there are none. The payment total of the invoice's header follows them.
inline void ExpectPaymentsContract(juxDatabase& tables) {
    const auto pay = [&](const char16_t* invoice, const char16_t* customer, const char16_t* amount,
                         const char16_t* active) {
        AddRow(tables, u"payments",
               {{u"identityinvoiceno", invoice},
                {u"identitycustomerno", customer},
                {u"amount", amount},
                {u"paymenttype", u"CASH"},
                {u"isActive", active}});
    };
    pay(u"1234", kWorkedSaleCustomer, u"20.00", u"Y");
    pay(u"1234", u"99999999", u"15.50", u"Y");
    pay(u"1234", kWorkedSaleCustomer, u"5.00", u"N");
    pay(u"1235", kWorkedSaleCustomer, u"7.00", u"Y");
    struct Case {
        const char16_t* customer;
        const char16_t* invoice;
        double total;
    };
    const Case cases[] = {{u"0", u"1234", 35.5},
                          {u"", u"1234", 35.5},
                          {kWorkedSaleCustomer, u"1234", 20.0},
                          {u"0", u"1235", 7.0},
                          {u"0", u"1236", 0.0}};
    for (const Case& c : cases) {
        double total = -1.0;
        EXPECT_TRUE(juxLoadPayments(c.customer, c.invoice, total));
        EXPECT_DOUBLE_EQ(total, c.total)
            << juxString(c.customer).ToUtf8() << " " << juxString(c.invoice).ToUtf8();
    }
    AddRow(
        tables, u"invoice_header",
        {{u"identityinvoiceno", u"1234"}, {u"identitycustomerno", kWorkedSaleCustomer}, {u"isActive", u"Y"}});
    EXPECT_TRUE(juxUpdateInvoicePaymentTotal(u"1234"));
    EXPECT_FALSE(juxUpdateInvoicePaymentTotal(u"1236"));
    EXPECT_EQ(ReadRows(tables, u"invoice_header", {u"identityinvoiceno", u"paymentTotal"}),
              std::vector<std::string>{"1234|35.50"});
}

// The product finders: the first active row of that code, with its tax percent; the reserved SKU
// "SHIPPING" never by scan code; a miss leaves the record as it was.
inline void ExpectProductFindersContract(juxDatabase& tables) {
    AddRow(tables, u"inventory",
           {{u"identityitemno", u"301"},
            {u"scancode", u"SHIPPING"},
            {u"manufacturercode", u"M-301"},
            {u"vendorcode", u"V-301"},
            {u"unitprice", u"5.00"},
            {u"identitysalestaxno", u"1"},
            {u"isActive", u"Y"}});
    AddRow(tables, u"inventory",
           {{u"identityitemno", u"302"},
            {u"scancode", u"3002"},
            {u"vendorcode", u"V-302"},
            {u"isActive", u"N"}});
    struct Case {
        bool (*find)(const juxString&, INVENTORYINFO&);
        const char16_t* code;
        const char* item; // nullptr: not found
        const char* taxPercent;
    };
    const Case cases[] = {
        {juxFindInventoryInfoByScancode, u"1001", "101", "8.25"},
        {juxFindInventoryInfoByScancode, u"2001", "103", "0"},
        {juxFindInventoryInfoByScancode, u"SHIPPING", nullptr, nullptr},
        {juxFindInventoryInfoByScancode, u"3002", nullptr, nullptr},
        {juxFindInventoryInfoByManufacturerCode, u"M-301", "301", "8.25"},
        {juxFindInventoryInfoByVendorCode, u"V-301", "301", "8.25"},
        {juxFindInventoryInfoByVendorCode, u"V-302", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.code).ToUtf8());
        INVENTORYINFO record;
        record.itemdescription = u"kept";
        const bool found = c.find(c.code, record);
        EXPECT_EQ(found, c.item != nullptr);
        if (c.item != nullptr) {
            EXPECT_EQ(record.identityitemno.ToUtf8(), c.item);
            EXPECT_EQ(record.taxpercent.ToUtf8(), c.taxPercent);
        } else {
            EXPECT_EQ(record.itemdescription, u"kept");
        }
    }
    INVENTORYINFO service;
    ASSERT_TRUE(juxLoadInventoryInfo(u"103", service));
    EXPECT_EQ(service.isService, 1);
    EXPECT_EQ(service.unitprice, u"40.00");
}
