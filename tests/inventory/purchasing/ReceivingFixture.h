// The fixture of the receiving screens: the purchase-order fixture (a fresh database of the back-end given
// as the parameter, the headless window layer with the boxes recorded, vendor 20 "Fuel Co") with the
// tables of vendor invoices and paid-outs, vendor 4 "Gas Supply", products A (item 7, SKU "A7", last
// cost 2.50) and B (item 8, SKU "B8", 10.00), purchase order 12 for A x 8 and B x 4 (so 8 and 4 on
// order), employee 3 as the current user, and the two paid-out slots filled with a scripted bill-payment
// dialog and a saver that appends the paidouts row.
#pragma once

#include "core/BILLPAYMENTENTRY.h"
#include "core/juxRegisteredServices.h"
#include "inventory/purchasing/Shared_ReceivedInventory.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "schema/CardPaymentCashTables.h"
#include "tests/inventory/purchasing/PurchaseOrderFixture.h"

#include <algorithm>
#include <string>
#include <vector>

class ReceivingTest : public PurchaseOrderTest {
  protected:
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (std::span<const juxSchemaTable> group : {VendorPurchasingTables(), CardPaymentCashTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : {u"received_inventory_header", u"paidouts"}) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(*m_db, table);
                    }
                }
            }
        }
        AddRow(u"suppliers", {{u"identitysupplierno", u"4"},
                              {u"suppliername", u"Gas Supply"},
                              {u"supplieraddress", u"9 Oak Rd"},
                              {u"suppliercity", u"Enid"},
                              {u"supplierstate", u"OK"},
                              {u"supplierzipcode", u"73701"},
                              {u"suppliertelephone", u"5805550199"},
                              {u"isActive", u"Y"}});
        Product(u"7", u"A7", {{u"lastcost", u"2.50"}, {u"actualinventory", u"0"}, {u"onorderinventory", u"8"}});
        Product(u"8", u"B8", {{u"lastcost", u"10.00"}, {u"actualinventory", u"0"}, {u"onorderinventory", u"4"}});
        for (const auto& [item, quantity] : {std::pair{u"7", u"8"}, std::pair{u"8", u"4"}}) {
            AddRow(u"purchase_order", {{u"identityorderno", u"12"},
                                       {u"identityitemno", item},
                                       {u"itemdescription", u"Item " + Sku(item)},
                                       {u"quantity", quantity},
                                       {u"isActive", u"Y"}});
        }
        g_theApp().SetCurrentUser(u"3", u"clerk3");
        juxSetBillPaymentDialog([this](juxComponent*, BILLPAYMENTENTRY& entry) {
            m_paymentShown.push_back(entry.vendorNumber.ToUtf8() + "|" + entry.referenceNumber.ToUtf8() + "|" +
                                     entry.paymentDate.ToUtf8());
            entry.accepted = !m_paymentAmount.IsEmpty();
            entry.amount = m_paymentAmount;
            entry.reason = u"Invoice payment";
        });
        juxSetPaidoutSaver([this](const juxString& date, const juxString& vendor, const juxString& reference,
                                  const juxString& description, const juxString& amount, const juxString& employee,
                                  const juxString& type) {
            AddRow(u"paidouts", {{u"CreatedDate", date},
                                 {u"sdate", date},
                                 {u"identityvendorno", vendor},
                                 {u"referenceno", reference},
                                 {u"description", description},
                                 {u"amount", amount},
                                 {u"identityemployeeno", employee},
                                 {u"paymentType", type},
                                 {u"isActive", u"Y"}});
            return true;
        });
    }

    void TearDown() override {
        juxSetBillPaymentDialog({});
        juxSetPaidoutSaver({});
        PurchaseOrderTest::TearDown();
    }

    // One received line written as the screen writes it, past the screen.
    int Receive(const juxString& vendor, const juxString& order, const juxString& item, const juxString& quantity,
                const juxString& price, const juxString& date, const juxString& part, const juxString& term,
                const juxString& invoice) {
        juxString v = vendor, o = order, i = item, description = u"Item " + Sku(item), q = quantity, p = price,
                  sku = Sku(item), d = date, employee = u"3", pn = part, t = term, n = invoice;
        return Shared_ReceivedInventory::SaveShipment(v, o, i, description, q, p, sku, d, employee, pn, t, n);
    }
    static juxString Sku(const juxString& item) { return item == juxString(u"7") ? u"A7" : item == juxString(u"8") ? u"B8" : u"X"; }
    // A paid-out to the vendor naming the invoice.
    void Paidout(const juxString& vendor, const juxString& invoice, const juxString& amount,
                 const juxString& type = kVendorInvoicePaymentType, const juxString& active = u"Y") {
        AddRow(u"paidouts", {{u"identityvendorno", vendor},
                             {u"referenceno", invoice},
                             {u"amount", amount},
                             {u"paymentType", type},
                             {u"isActive", active}});
    }
    // The invoice rows: vendor, invoice, created, term, due, invoice total, payments total, paid, paid date.
    std::vector<std::string> Invoices() {
        return Trimmed(kVendorInvoiceTable, {u"identitysupplierno", u"invoicenumber", u"CreatedDate", u"paymentTerm",
                                             u"duedate", u"invoiceTotal", u"paymentsTotal", u"paid", u"paiddate"});
    }
    // actualinventory and onorderinventory of a product, "a/o".
    std::string StockOf(const juxString& item) {
        std::string stock = Stored(item, {u"actualinventory", u"onorderinventory"});
        std::replace(stock.begin(), stock.end(), '|', '/');
        return stock;
    }

    juxString m_paymentAmount; // empty: the scripted bill-payment dialog is cancelled
    std::vector<std::string> m_paymentShown;
};
