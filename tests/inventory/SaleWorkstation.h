// One workstation of a station with several tills, as a process of its own over a shared database: the
// program's sale path with the inventory's stock mover and the customers' balance mover registered
// (never the sales tests' stand-ins), saving sales one after another. A sale is an invoice of 2-3 lines
// of the world's products for the walk-in or an account customer, followed in nine sales of ten by a
// payment (cash, check, part payments, a certificate this till sold before); every tenth sale also
// sells a certificate. What each step stored is written to the workstation's ledger, one line a
// document, so that the parent can hold the database against it:
//   "I|invoice|customer|total|item:quantity,item:quantity"   an invoice the save reported stored
//   "P|invoice|customer|amount"                              a payment SavePayment reported stored
//   "C|certificate|value"                                    a certificate sold
// Used by the tests of several workstations (tests/inventory/stock) and by the throughput benchmark
// (bench/inventory); it includes no test framework.
#pragma once

#include "core/juxApplication.h"
#include "customers/juxCustomerServices.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "inventory/juxInventoryServices.h"
#include "sales/invoices/Shared_InvoiceManager.h"
#include "sales/juxSalesRegistration.h"
#include "sales/payments/PaymentPosting.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The products ("SKU" + number as the SKU, unitPrice each) and account customers the sales draw from.
struct SaleWorld {
    std::vector<juxString> products;
    std::vector<juxString> customers;
    const char16_t* unitPrice = u"2.50";
    const char16_t* date = u"20260105";
};

// The rows a world needs, written into database (its tables made): every product with stock
// initialStock, every customer with a balance of 0.00, employee 7, and the counters of invoices,
// payments and certificates. True when every row was written.
inline bool WriteSaleWorld(juxDatabase& database, const SaleWorld& world, int initialStock) {
    const auto add = [&](const char16_t* table, const std::vector<std::pair<const char16_t*, juxString>>& values) {
        juxScopedRecordset rows(database);
        if (!rows.OpenActiveRows(table) || database.RecordsetAddRow(rows.Id(), -1) == 0) {
            return false;
        }
        for (const auto& [column, value] : values) {
            database.RecordsetSetFieldValue(rows.Id(), column, value, -1);
        }
        database.RecordsetSetFieldValue(rows.Id(), u"isActive", u"Y", -1);
        return database.RecordsetUpdate(rows.Id(), -1) != 0;
    };
    bool written = true;
    for (const juxString& product : world.products) {
        const juxString stock = juxString::FromInt(initialStock) + u".00";
        written = add(u"inventory", {{u"identityitemno", product},
                                     {u"scancode", u"SKU" + product},
                                     {u"itemdescription", u"Product " + product},
                                     {u"unitprice", world.unitPrice},
                                     {u"lastcost", u"1.00"},
                                     {u"actualinventory", stock},
                                     {u"calculatedinventory", stock}}) &&
                  written;
    }
    for (const juxString& customer : world.customers) {
        written = add(u"customers", {{u"identitycustomerno", customer},
                                     {u"firstname", u"Till"},
                                     {u"lastname", u"Customer " + customer},
                                     {u"customerbalance", u"0.00"}}) &&
                  written;
    }
    written = add(u"employee", {{u"identityemployeeno", u"7"}, {u"username", u"clerk1"}}) && written;
    for (const char16_t* counter : {u"IDENTITYINVOICENO", u"IDENTITYPAYMENTNO", u"IDENTITYCERTIFICATENO"}) {
        written = add(u"identitykeys", {{u"keyname", counter}, {u"keyvalue", u"1000"}}) && written;
    }
    return written;
}

// Makes database the application's database (not owned) with the modules' own services registered and
// employee 7 the current user; folder (existing) is the station's application folder, where the log
// and the field cipher's key are kept.
inline void AttachWorkstation(juxDatabase& database, const std::string& folder) {
    const juxString settingsPath = Utf8ToWide(folder + "/juxGas.ini");
    g_theApp().Init(u"GASSTATION", Utf8ToWide(folder), Utf8ToWide(folder), settingsPath);
    juxDatabase* own = &database;
    juxApplication::SetDatabaseFactory(
        [own](const juxDatabaseRequest&) { return juxDatabaseOwner(own, [](juxDatabase*) {}); });
    g_theApp().CreateDatabaseObject(settingsPath);
    juxApplication::SetDatabaseFactory({});
    juxRegisterSalesEntries();
    juxInstallInventoryServices();
    juxInstallCustomerServices();
    g_theApp().SetCurrentUser(u"7", u"clerk1");
}

class SaleWorkstation {
  public:
    SaleWorkstation(const SaleWorld& world, uint32_t seed, const std::string& ledgerPath)
        : m_world(world), m_random(seed), m_ledger(ledgerPath, std::ios::app) {}

    // Runs sales until count sales were tried or, with a deadline, the deadline passed; the number of
    // invoices the save reported stored.
    int Run(int count, std::chrono::steady_clock::time_point deadline = {}) {
        int stored = 0;
        for (int sale = 0; sale < count; ++sale) {
            if (deadline != std::chrono::steady_clock::time_point{} && std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            stored += OneSale(sale) ? 1 : 0;
        }
        m_ledger.flush();
        return stored;
    }

  private:
    int Draw(int below) { return static_cast<int>(m_random() % static_cast<uint32_t>(below)); }

    bool OneSale(int sale) {
        juxString walkIn;
        juxApplication::GetDefaultCustomerId(walkIn);
        const juxString customer =
            Draw(10) < 3 ? walkIn : m_world.customers[static_cast<size_t>(Draw(static_cast<int>(m_world.customers.size())))];
        Shared_InvoiceManager invoice;
        const juxString empty;
        invoice.SetHeader(m_world.date, u"7", customer, empty, empty, empty, empty, 0, empty, empty, empty, empty,
                          empty, empty, empty, empty, 0, 0, empty, empty, empty);
        std::string lines;
        const int lineCount = 2 + Draw(2);
        for (int line = 0; line < lineCount; ++line) {
            const juxString& product = m_world.products[static_cast<size_t>(Draw(static_cast<int>(m_world.products.size())))];
            const int quantity = 1 + Draw(3);
            int service = 0;
            invoice.AddLine(product, u"SKU" + product, empty, service, empty, u"Product " + product,
                            juxString::FromInt(quantity), m_world.unitPrice, m_world.unitPrice, u"1.00", u"0", u"0",
                            u"0", u"0", u"0.00", empty, empty, customer, u"7", m_world.date, empty, u"0.00", empty);
            lines += (line == 0 ? "" : ",") + product.ToUtf8() + ":" + std::to_string(quantity);
        }
        if (invoice.SaveInvoice() != 1) {
            return false;
        }
        INVOICEHEADERINFO header;
        invoice.GetHeader(header);
        const juxString number = invoice.GetInvoiceNumber();
        m_ledger << "I|" << number.ToUtf8() << "|" << customer.ToUtf8() << "|" << header.invoiceTotal.ToUtf8()
                 << "|" << lines << "\n";
        if (Draw(10) < 9) {
            Pay(customer, number, header.invoiceTotal.ToDouble());
        }
        if (sale % 10 == 9) {
            SellCertificate();
        }
        return true;
    }

    void Pay(const juxString& customer, const juxString& invoice, double total) {
        // Whole, half or a certificate's part.
        double amount = Draw(4) == 0 ? total / 2 : total;
        juxString type = Draw(3) == 0 ? u"CHECK" : u"CASH";
        juxString reference = type == u"CHECK" ? juxString(u"1001") : juxString();
        if (!m_certificates.empty() && Draw(3) == 0) {
            auto& [certificate, left] = m_certificates.back();
            amount = std::min(amount, left);
            type = juxApplication::GetPaymentTypeGiftCertificate();
            reference = certificate;
            left -= juxString::FromDouble(amount, 2).ToDouble();
            if (left < 0.01) {
                m_certificates.pop_back();
            }
        }
        const juxString amountText = juxString::FromDouble(amount, 2);
        if (amountText.ToDouble() < 0.01) {
            return;
        }
        juxString authorization;
        juxString transaction;
        if (SavePayment(customer, invoice, m_world.date, amountText, type, reference, u"", u"", u"", u"0",
                        authorization, transaction)) {
            m_ledger << "P|" << invoice.ToUtf8() << "|" << customer.ToUtf8() << "|" << amountText.ToUtf8() << "\n";
        }
    }

    // The certificate screen's store: a number from the counter, then its row.
    void SellCertificate() {
        juxDatabase* database = g_theApp().GetDatabase();
        juxString number;
        if (database == nullptr || NextIdentityValue(*database, u"IDENTITYCERTIFICATENO", number) != 1) {
            return;
        }
        juxScopedRecordset rows(*database);
        if (!rows.OpenActiveRows(u"gift_certificate", u"identitycertno", number) || database->RecordsetAddRow(rows.Id(), -1) == 0) {
            return;
        }
        const std::pair<const char16_t*, juxString> values[] = {
            {u"identitycertno", number},      {u"sdate", m_world.date},          {u"purchasevalue", u"25.00"},
            {u"redemptionvalue", u"25.00"},   {u"buyerfirstname", u"Till"},      {u"buyerlastname", u"Buyer"},
            {u"redeemerfirstname", u"Till"},  {u"redeemerlastname", u"Buyer"},   {u"expdate", u"00000000"},
            {u"isActive", u"Y"},
        };
        for (const auto& [column, value] : values) {
            database->RecordsetSetFieldValue(rows.Id(), column, value, -1);
        }
        if (database->RecordsetUpdate(rows.Id(), -1) != 0) {
            m_ledger << "C|" << number.ToUtf8() << "|25.00\n";
            m_certificates.emplace_back(number, 25.0);
        }
    }

    const SaleWorld& m_world;
    std::mt19937 m_random;
    std::ofstream m_ledger;
    // Certificates this till sold, with what is left to spend of each.
    std::vector<std::pair<juxString, double>> m_certificates;
};
